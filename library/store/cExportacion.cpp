/*
 * Answers an export's queries about one return, each on the database named by mdbmod. The two
 * Obtener members finish their query inside EnBase; the two Leer members open the base and hand
 * back a reader that fetches rows after they have returned.
 */
#include "library/store/cExportacion.h"

#include "library/data/EnBase.h"
#include "library/data/Fallo.h"
#include "library/store/cTDeclaraciones.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cExportacion, "Kendrum.cExportacion")

Valor cExportacion::ObtenerTotalesPorDeclaracion(int32_t lngCodDecl) {
  return ConLugar(QStringLiteral("cExportacion.ObtenerTotalesPorDeclaracion "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      cTDeclaraciones t;
      t.datTDeclaraciones_CodDecla = lngCodDecl;
      return t.ObtenerTotalesPorDeclaracion();
    });
  });
}

Valor cExportacion::ObtenerDeclaradosParaFichero(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cExportacion.ObtenerDeclaradosParaFichero "), [&] {
    // The Kendrum:: prefix picks the free function; without it the name would mean this member,
    // which would call itself without end.
    return EnBase(bd718mod, mdbmod,
                  [&] { return Kendrum::ObtenerDeclaradosParaFichero(lngDeclaracion); });
  });
}

std::unique_ptr<LectorDeclaradosFichero> cExportacion::LeerDeclaradosParaFichero(
    int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cExportacion.LeerDeclaradosParaFichero "), [&] {
    // Opened before the reader is built and not closed here.
    AbrirBase(bd718mod, mdbmod);
    return std::make_unique<LectorDeclaradosFichero>(lngDeclaracion);
  });
}

std::unique_ptr<LectorNifsDeclarados> cExportacion::LeerNifsDeclarados(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cExportacion.LeerNifsDeclarados "), [&] {
    AbrirBase(bd718mod, mdbmod);
    return std::make_unique<LectorNifsDeclarados>(lngDeclaracion);
  });
}

}  // namespace Kendrum
