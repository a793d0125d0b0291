#pragma once
// The program's door to the reference database (code descriptions, the web
// addresses) and to the preferences stored in the user database.

#include <QString>

#include <cstdint>

#include "library/data/Registro.h"
#include "library/data/Valor.h"

namespace Kendrum {

class cDatosGenerales : public Objeto {
 public:
  QString mdbmod;
  QString mdblec;

  int32_t NumeroDeclarantes();
  // Runs query text that the program itself builds; its rows as a table, null
  // when there are none.
  Valor CargarResultado(const QString& strCadena);
  QString ObtenerDescriVia(const QString& strCod, int32_t lngIdioma);
  QString ObtenerNombreProvincia(const QString& strCod, int32_t lngIdioma);
  QString ObtenerDesClave(const QString& strCod, const QString& strMoneda, int32_t lngIdioma);
  QString ObtenerDesPais(const QString& strCodPais, int32_t lngIdioma);
  QString ObtenerDesMedioCobro(const QString& strCodigo, int32_t lngIdioma);
  QString RecogerRutaURL();
  bool ValidaNifCif(const QString& Cadena, bool blnSinLetra);
  QString ObtenerIdioma();
  int16_t ObtenerActOnline();
  void CambiarIdioma(const QString& sidioma);
  Valor GuardarActOnline(int16_t intActOnline);
  QString ObtenerURLAct();

 private:
  void AbrirLectura();
  void AbrirUsuario();
};

}  // namespace Kendrum
