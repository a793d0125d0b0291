// The returns window's results and details panels driven as a user does.
#include <QDir>
#include <QProcess>

#include "program/returns/ListadosPorNombre.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"
#include "tests/program/shell/Regional.h"

namespace {

using Prueba::Hijo;

class PanelesDeclaracionTest : public VentanaDeclaracionesTest {
 protected:
  // A record of book `libro` with its four amounts in hundredths.
  void Registro(int32_t csci, const char* libro, qint64 bimp, qint64 cuota = 0, qint64 imptf = 0,
                qint64 coste = 0) {
    bases_.EjecutarMod(QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL, BIMP, "
                                      "CUOTA, IMPTF, BASEIMPCOSTE) VALUES (%1, '22222222J', "
                                      "'X', '%2', %3, %4, %5, %6)")
                           .arg(csci)
                           .arg(QLatin1String(libro))
                           .arg(bimp)
                           .arg(cuota)
                           .arg(imptf)
                           .arg(coste));
  }
  static QString Caja(QWidget* v, const QString& nombre) {
    return Hijo<CajaNum>(v, nombre)->text();
  }
  // Types `texto` into a range box and leaves it, as the user does with Tab.
  static void Rango(QWidget* v, const QString& nombre, const QString& texto) {
    auto* caja = Hijo<CajaNum>(v, nombre);
    caja->setFocus();
    caja->setText(texto);
    Hijo<QWidget>(v, QStringLiteral("cmdCerrarDet"))->setFocus();
    QCoreApplication::processEvents();
  }
};

TEST_F(PanelesDeclaracionTest, ResultsShowTwoDecimalsAndBlankZeros) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  Registro(csci, "E", 1234567, 0, 100);
  Registro(csci, "R", 0);
  for (int i = 0; i < 1233; ++i) Registro(csci, "U", 0);
  QWidget* v = Abrir();
  Pulsar(v, "cmdResultados");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
  EXPECT_FALSE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
  EXPECT_EQ(Caja(v, "cnuFEND"), "1");
  EXPECT_EQ(Caja(v, "cnuFEBI"), "12.345,67");
  EXPECT_EQ(Caja(v, "cnuFECU"), "");
  EXPECT_EQ(Caja(v, "cnuFEBIC"), "1,00");
  // A group whose amounts are all zero shows its count only.
  EXPECT_EQ(Caja(v, "cnuFRND"), "1");
  for (const char* vacia : {"cnuFRBI", "cnuFRCU", "cnuFRBIC", "cnuFRITF", "cnuBIND", "cnuBIBI"})
    EXPECT_EQ(Caja(v, vacia), "") << vacia;
  EXPECT_EQ(Caja(v, "cnuOIND"), "1.233");
  EXPECT_EQ(Caja(v, "cnuTOTALND"), "1.235");
  EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuTOTALND"))->isEnabled());
  EXPECT_TRUE(Hijo<CajaNum>(v, QStringLiteral("cnuTOTALND"))->FontBold());
  EXPECT_EQ(Texto(v, "txtResEje"), "2014");
  Pulsar(v, "cmdCerrarRtados");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
}

TEST_F(PanelesDeclaracionTest, ResultsPrintedAsAPictureOfTheWindowToPdf) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  Registro(csci, "E", 1234567);
  QWidget* v = Abrir();
  Pulsar(v, "cmdResultados");
  const QString pdf = bases_.Ruta(QStringLiteral("resultados.pdf"));
  PonerSalidaPdf(pdf);
  Pulsar(v, "cmdImpResultados");
  PonerSalidaPdf({});
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
  // The buttons hidden for the picture are back.
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("cmdImpResultados"))->isVisible());
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("cmdDeclarante"))->isVisible());
  // One page carrying the picture of the window, in the window's proportions.
  QProcess lector;
  lector.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  ASSERT_TRUE(lector.waitForFinished(20000));
  const QStringList lineas =
      QString::fromUtf8(lector.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lineas.size(), 3);
  const QStringList imagen = lineas[2].simplified().split(u' ');
  EXPECT_EQ(imagen[0], "1");
  EXPECT_EQ(imagen[2], "image");
  EXPECT_NEAR(imagen[3].toDouble() / imagen[4].toDouble(),
              static_cast<double>(v->width()) / v->height(), 0.01);
}

TEST_F(PanelesDeclaracionTest, ReturnWithoutRecordsHasEmptyCountsAndClosedRanges) {
  Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  EXPECT_EQ(Caja(v, "cnuDetTotal"), "");
  for (const auto& s : PeticionDetalles::kSecciones) {
    const QString sufijo = QString::fromLatin1(s.sufijo);
    EXPECT_EQ(Caja(v, QStringLiteral("cnuDetTotal") + sufijo), "");
    EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDe") + sufijo)->isEnabled());
    EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetA") + sufijo)->isEnabled());
  }
}

TEST_F(PanelesDeclaracionTest, RangesAreCorrectedAndRequestedInTheFixedOrder) {
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  for (int i = 0; i < 120; ++i) Registro(csci, "E", 100);
  for (int i = 0; i < 12; ++i) Registro(csci, "U", 100);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  EXPECT_EQ(Caja(v, "cnuDetTotalExp"), "120");
  EXPECT_EQ(Caja(v, "cnuDetTotal"), "132");
  EXPECT_TRUE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDeExp"))->isEnabled());
  EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDeRec"))->isEnabled());
  // The book U section typed first still comes after book E.
  Rango(v, "cnuDetAIntra", QStringLiteral("10"));
  Rango(v, "cnuDetDeExp", QStringLiteral("150"));
  EXPECT_EQ(Caja(v, "cnuDetDeExp"), "120");
  EXPECT_EQ(Caja(v, "cnuDetAExp"), "120");
  static Kendrum::Valor pedida;
  pedida = {};
  ListadosPorNombre::Registrar(QStringLiteral("ImprimirListadoDetalles"),
                               [](const Kendrum::Valor& p) { pedida = p; });
  Pulsar(v, "cmdImprimirDet");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kListado);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  ASSERT_TRUE(pedida.EsMatriz());
  const Kendrum::Matriz& p = pedida.matriz();
  ASSERT_EQ(p.UBound(2), 1);
  EXPECT_EQ(p(0, 0).Texto(), "exp");
  EXPECT_EQ(p(1, 0).Entero32(), 119);
  EXPECT_EQ(p(2, 0).Entero32(), 119);
  EXPECT_EQ(p(3, 0).Texto(), "120");
  EXPECT_EQ(p(0, 1).Texto(), "int");
  EXPECT_EQ(p(1, 1).Entero32(), 0);
  EXPECT_EQ(p(2, 1).Entero32(), 9);
  // "de" 20 and then "a" 5: leaving "a" makes it 20.
  Rango(v, "cnuDetDeExp", QStringLiteral("20"));
  Rango(v, "cnuDetAExp", QStringLiteral("5"));
  EXPECT_EQ(Caja(v, "cnuDetAExp"), "20");
  Pulsar(v, "cmdCerrarDet");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
}

}  // namespace
