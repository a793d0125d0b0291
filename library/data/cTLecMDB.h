#pragma once
// Reads the code tables of the reference database: one description per call,
// in Spanish (language 0) or Basque (any other value).

#include <QString>

#include <cstdint>

namespace Kendrum {

class cTLecMDB {
 public:
  int32_t datTIdioma = 0;
  QString datTMoneda;
  QString datTClaveCod;
  QString datTPaisCod;
  QString datTMC_Codigo;
  QString datTViaCod;
  QString datTProvCod;

  QString ObtenerDesClave() const;
  QString ObtenerNombreProvincia() const;
  QString ObtenerDescriVia() const;
  QString ObtenerDesPais() const;
  QString ObtenerMC() const;
  QString RecogerRutaURL() const;
  QString URLAct() const;

 private:
  QString Descripcion(const QString& tabla, const QString& clave, const QString& columnaCas,
                      const QString& columnaEus, const QString& codigo) const;
};

}  // namespace Kendrum
