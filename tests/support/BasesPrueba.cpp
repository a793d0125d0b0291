/*
 * Copies both databases out of the run folder's Tablas into the object's temporary folder, and
 * runs a test's SQL on the 718Mod.mdb copy. Each statement goes through ConBase, which opens a
 * SQLite connection of its own and drops it afterwards, so nothing stays open between calls. A
 * failed copy, open or statement throws std::runtime_error, which ends the test with the reason.
 */
#include "tests/support/BasesPrueba.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

#include "library/data/cConexionDAO.h"

namespace Prueba {

QString CarpetaEjecucion() { return QStringLiteral(M718_RUN_DIR); }

QString ArchivoFuente(const QString& ruta) { return QStringLiteral(M718_SOURCE_DIR) + u'/' + ruta; }

namespace {

void Copiar(const QString& nombre, const QString& destino) {
  const QString origen = CarpetaEjecucion() + QStringLiteral("/Tablas/") + nombre;
  if (!QFile::copy(origen, destino))
    throw std::runtime_error(("cannot copy " + origen).toStdString());
  // QFile::copy carries the source's permissions over, so a copy of a read-only file could not be
  // written without this.
  QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

// The result is default-constructed first and assigned later, so `cuerpo` must return a value:
// EjecutarMod returns a 0 nobody reads.
template <class F>
auto ConBase(const QString& ruta, F&& cuerpo) {
  const QString nombre = QStringLiteral("prueba-directa");
  decltype(cuerpo(std::declval<QSqlDatabase&>())) resultado{};
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    if (!base.open()) throw std::runtime_error("cannot open test database");
    resultado = cuerpo(base);
    base.close();
  }
  // Qt wants no QSqlDatabase handle alive when a connection is removed, hence the inner block that
  // ends `base` first.
  QSqlDatabase::removeDatabase(nombre);
  return resultado;
}

}  // namespace

BasesPrueba::BasesPrueba() {
  mod_ = dir_.filePath(QStringLiteral("718Mod.mdb"));
  lec_ = dir_.filePath(QStringLiteral("718Lec.mdb"));
  Copiar(QStringLiteral("718Mod.mdb"), mod_);
  Copiar(QStringLiteral("718Lec.mdb"), lec_);
}

BasesPrueba::~BasesPrueba() {
  // Runs before the member dir_ is destroyed, so the files are closed before their folder is
  // deleted.
  Kendrum::cConexionDAO::CerrarArchivo(mod_);
  Kendrum::cConexionDAO::CerrarArchivo(lec_);
}

void BasesPrueba::EjecutarMod(const QString& sql) const {
  ConBase(mod_, [&](QSqlDatabase& base) {
    QSqlQuery q(base);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " " + sql).toStdString());
    return 0;
  });
}

void BasesPrueba::CrearDeclaraciones(std::initializer_list<int> claves) const {
  for (const int clave : claves)
    EjecutarMod(QStringLiteral("INSERT INTO TDeclaraciones (CSCI, CSDE, EJERCICIO, PERNUM) "
                               "VALUES (%1, 1, 2014, 1)")
                    .arg(clave));
}

QString BasesPrueba::ConsultarMod(const QString& sql) const {
  return ConBase(mod_, [&](QSqlDatabase& base) {
    QSqlQuery q(base);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " " + sql).toStdString());
    // No row gives a null QString, and a NULL value also reads as empty.
    return q.next() ? q.value(0).toString() : QString();
  });
}

}  // namespace Prueba
