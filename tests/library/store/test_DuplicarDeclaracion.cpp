#include <QStringList>

#include <algorithm>
#include <string>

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

  // The records of the return in the order of their keys, each as its name and
  // the tag its own data carries ('-' for none), and the own-data rows of each
  // table: equal for a copy that gave every record its own own data.
  QString Etiquetas(int csci) {
    QString texto;
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      texto += QString::number(Contar(tabla, csci)) + "#";
    return texto +
           Consultar(QStringLiteral("SELECT group_concat(o.NOMBRE || '=' || coalesce(e.IIA, r.IIA, "
                                    "b.IDE, u.DESBIEN, '-'), '|') FROM "
                                    "(SELECT * FROM tOperadores WHERE CSCI = ? ORDER BY CSDO) o "
                                    "LEFT JOIN tdpfe e ON e.CSDO = o.CSDO AND e.CSCI = o.CSCI "
                                    "LEFT JOIN tdpfr r ON r.CSDO = o.CSDO AND r.CSCI = o.CSCI "
                                    "LEFT JOIN tdpbi b ON b.CSDO = o.CSDO AND b.CSCI = o.CSCI "
                                    "LEFT JOIN tdpdoi u ON u.CSDO = o.CSDO AND u.CSCI = o.CSCI"),
                     {csci})
               .toString();
  }

  // The first entry of Etiquetas where `a` and `b` differ, both shown; empty
  // when they are equal.
  static std::string PrimeraDiferencia(const QString& a, const QString& b) {
    const QStringList x = a.split(u'|');
    const QStringList y = b.split(u'|');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
      if (x.value(i) != y.value(i))
        return QStringLiteral("entry %1: %2 / %3").arg(i).arg(x.value(i), y.value(i)).toStdString();
    return {};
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

// Tens of thousands of records, some with consecutive keys, one deleted, then
// interleaved with another return's, every one with own data of its own:
// each copy must carry the own data of the record it copies, in every run of
// keys.
TEST_F(DuplicarTest, EachCopyCarriesTheOwnDataOfItsOwnRecordWhateverTheKeys) {
  const int origen = Declaracion(7);
  const int otra = Declaracion(8);
  constexpr int kRegistros = 45000;
  constexpr int kSeguidos = 20000;
  Ejecutar(QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
               "INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CNIPR, CDTL, CDO, BIMP) "
               "SELECT CASE WHEN i >= ? AND i % 3 = 0 THEN ? ELSE ? END, '12345678Z', "
               "'N' || i, 0, substr('EFRSIJXU', 1 + i % 8, 1), 'A', i FROM n"),
           {kRegistros, kSeguidos, otra, origen});
  const QString deLibros = QStringLiteral(" FROM tOperadores WHERE CDTL IN (%1)");
  Ejecutar(QStringLiteral("INSERT INTO tdpfe (CSCI, CSDO, IIA) SELECT CSCI, CSDO, NOMBRE") +
           deLibros.arg(QStringLiteral("'E', 'F'")));
  Ejecutar(QStringLiteral("INSERT INTO tdpfr (CSCI, CSDO, IIA) SELECT CSCI, CSDO, NOMBRE") +
           deLibros.arg(QStringLiteral("'R', 'S'")));
  Ejecutar(QStringLiteral("INSERT INTO tdpbi (CSCI, CSDO, IDE) SELECT CSCI, CSDO, NOMBRE") +
           deLibros.arg(QStringLiteral("'I', 'J'")));
  Ejecutar(QStringLiteral("INSERT INTO tdpdoi (CSCI, CSDO, DESBIEN) SELECT CSCI, CSDO, NOMBRE") +
           deLibros.arg(QStringLiteral("'U'")));
  // A hole in the run of consecutive keys, as a deleted record leaves it.
  Ejecutar(QStringLiteral("DELETE FROM tdpfe WHERE IIA = 'N17000'"));
  Ejecutar(QStringLiteral("DELETE FROM tOperadores WHERE NOMBRE = 'N17000'"));
  const QString antes = Etiquetas(origen);
  ASSERT_TRUE(antes.contains(QStringLiteral("|N44999=N44999")));
  ASSERT_TRUE(antes.contains(QStringLiteral("|N6=-|"))) << "a book without own data";

  const int32_t nueva = Duplicar(origen);
  EXPECT_EQ(PrimeraDiferencia(Etiquetas(nueva), antes), "");
  const int copiados = Contar("tOperadores", nueva);
  EXPECT_EQ(copiados, Contar("tOperadores", origen));
  EXPECT_EQ(Consultar("SELECT max(CSDO) - min(CSDO) + 1 FROM tOperadores WHERE CSCI = ?", {nueva})
                .toInt(),
            copiados)
      << "the copies take consecutive keys";
  EXPECT_EQ(PrimeraDiferencia(Etiquetas(origen), antes), "") << "the source return is not changed";
  EXPECT_TRUE(mensajes.textos.empty());
}

// Own-data rows that are not the record's own (in the table of another book,
// or under another return) stay behind.
TEST_F(DuplicarTest, OnlyTheOwnDataOfTheRecordsBookAndReturnIsCopied) {
  const int origen = Declaracion(7);
  const int otra = Declaracion(8);
  const int emitida = InsertarDeclarado(origen, {.cdtl = "E"});
  DatosPropios(origen, emitida, "E");
  DatosPropios(origen, emitida, "R");
  DatosPropios(otra, InsertarDeclarado(origen, {.cdtl = "U"}), "U");

  const int32_t nueva = Duplicar(origen);
  EXPECT_EQ(Contar("tOperadores", nueva), 2);
  EXPECT_EQ(Contar("tdpfe", nueva), 1);
  EXPECT_EQ(Contar("tdpfr", nueva), 0);
  EXPECT_EQ(Contar("tdpdoi", nueva), 0);
  EXPECT_EQ(Consultar("SELECT CSDO FROM tdpfe WHERE CSCI = ?", {nueva}),
            Consultar("SELECT min(CSDO) FROM tOperadores WHERE CSCI = ?", {nueva}));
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
