#pragma once
// Fresh copies of the two databases the build made, in a temporary folder
// that goes away with the object, so every test starts from the shipped state.

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

namespace Prueba {

// The folder of the built program (executables, Tablas/, Ayuda/).
QString CarpetaEjecucion();
// A file of the source tree, by its path from the root.
QString ArchivoFuente(const QString& ruta);

class BasesPrueba {
 public:
  BasesPrueba();
  ~BasesPrueba();
  BasesPrueba(const BasesPrueba&) = delete;
  BasesPrueba& operator=(const BasesPrueba&) = delete;

  QString mod() const { return mod_; }
  QString lec() const { return lec_; }
  QString carpeta() const { return dir_.path(); }
  // A path in the temporary folder.
  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }

  // Adds empty returns with these keys to the user database copy: records
  // are stored only into a return that exists.
  void CrearDeclaraciones(std::initializer_list<int> claves) const;
  // Runs SQL directly on the user database copy (fixtures, checks).
  void EjecutarMod(const QString& sql) const;
  // The first column of the first row of a query on the user database copy.
  QString ConsultarMod(const QString& sql) const;

 private:
  QTemporaryDir dir_;
  QString mod_;
  QString lec_;
};

}  // namespace Prueba
