#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclaraciones.h"
#include "tests/library/data/MensajesGrabados.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;

namespace {

class DuplicarTest : public PruebaDeclaraciones::Fixture {
 protected:
  int32_t Duplicar(int32_t origen) {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones")
        ->DuplicarDeclaracion(origen, 2, 2016, 7, 6, "1", "S", "", Valor(1));
  }

  // The return's records with their own data, keys left out, in key order:
  // equal for a faithful copy.
  QString Contenido(int csci) {
    QString texto;
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      texto += QString::number(Contar(tabla, csci)) + "#";
    return texto + Consultar(
                       "SELECT group_concat(o.NIF || o.NOMBRE || o.CNIPR || o.CDTL || o.CDO || "
                       "o.FDE || o.BIMP || "
                       "o.CUOTA || o.IMPTF || o.BASEIMPCOSTE || o.IDFACTURA || o.NODEREG || "
                       "coalesce(e.NOFAC || e.IIA || e.IFR || e.CRE || e.REFCAT || e.MC_CC || "
                       "e.MAR, '-') || "
                       "coalesce(r.NOFAC || r.IIA || r.CD || r.MP_CC || r.IP, '-') || "
                       "coalesce(b.PAD || b.RAD || b.IDBIEN, '-') || coalesce(u.TOI || u.PDE || "
                       "u.OFOD, '-'), '|') "
                       "FROM (SELECT * FROM tOperadores WHERE CSCI = ? ORDER BY CSDO) o "
                       "LEFT JOIN tdpfe e ON e.CSDO = o.CSDO AND e.CSCI = o.CSCI "
                       "LEFT JOIN tdpfr r ON r.CSDO = o.CSDO AND r.CSCI = o.CSCI "
                       "LEFT JOIN tdpbi b ON b.CSDO = o.CSDO AND b.CSCI = o.CSCI "
                       "LEFT JOIN tdpdoi u ON u.CSDO = o.CSDO AND u.CSCI = o.CSCI",
                       {csci})
                       .toString();
  }

  Prueba::MensajesGrabados mensajes;
};

TEST_F(DuplicarTest, CopiesEveryRecordWithItsOwnDataIncludingThoseWithout) {
  const int origen = Declaracion(7);
  int i = 0;
  for (const char* libro : {"E", "F", "R", "S", "I", "J", "U"}) {
    DatosPropios(origen, InsertarDeclarado(origen, {.cdtl = libro, .bimp = 100.0 * ++i}), libro);
  }
  InsertarDeclarado(origen, {.cdtl = "X", .bimp = 5});  // a book without own data
  InsertarDeclarado(origen, {.cdtl = "E", .bimp = 6});  // an E record whose own data is missing
  const QString antes = Contenido(origen);

  const int32_t nueva = Duplicar(origen);
  EXPECT_EQ(nueva, Consultar("SELECT max(CSCI) FROM TDeclaraciones").toInt());
  EXPECT_EQ(Consultar("SELECT CSDE || EJERCICIO || PERNUM || PERDAD || SECDECI || SUST || DANT "
                      "FROM TDeclaraciones WHERE CSCI = ?",
                      {nueva})
                .toString(),
            "7201661"
            "2S1");
  EXPECT_EQ(Contar("tOperadores", nueva), 9);
  EXPECT_EQ(Contenido(nueva), antes);
  EXPECT_EQ(Contenido(origen), antes) << "the source return is not changed";
  EXPECT_TRUE(mensajes.textos.empty());
}

TEST_F(DuplicarTest, EmptyReturnGivesAnEmptyCopy) {
  const int origen = Declaracion(7);
  const int32_t nueva = Duplicar(origen);
  EXPECT_GT(nueva, origen);
  EXPECT_EQ(Contar("TDeclaraciones", nueva), 1);
  EXPECT_EQ(Contar("tOperadores", nueva), 0);
}

TEST_F(DuplicarTest, FaultInTheMiddleLeavesNoNewReturn) {
  const int origen = Declaracion(7);
  for (const char* libro : {"E", "R", "U"})
    DatosPropios(origen, InsertarDeclarado(origen, {.cdtl = libro}), libro);
  // The second record's own data cannot be copied.
  Ejecutar("CREATE TRIGGER parar BEFORE INSERT ON tdpfr BEGIN SELECT RAISE(ABORT, 'parado'); END");
  const QVariant maximo = Consultar("SELECT max(CSDO) FROM tOperadores");

  try {
    Duplicar(origen);
    FAIL() << "a failed copy must be a fault";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cDeclaraciones.DuplicarDeclaracion ")) << f.what();
  }
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclaraciones").toInt(), 1);
  EXPECT_EQ(Consultar("SELECT max(CSDO) FROM tOperadores"), maximo);
  EXPECT_EQ(Consultar("SELECT count(*) FROM tdpfe").toInt(), 1);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_EQ(mensajes.textos[0], "Se ha producido un error copiando datos propios del declarado");
  EXPECT_EQ(mensajes.titulos[0], "Kendrum");
}

}  // namespace
