// The returns window's results and details panels driven as a user does.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>

#include "program/resources/TablaCadenas.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/ventanas/Enganche.h"
#include "tests/program/output/PdfPrueba.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"
#include "tests/support/program/Regional.h"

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
  // An issued invoice of 100.00 to `nif`, every field stored.
  void Emitida(int32_t csci, const char* nif) {
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, "
                       "CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, "
                       "IDFACTURA, NODEREG) VALUES (%1, '%2', '', 'CLIENTE', '', 0, '', 'E', 'A', "
                       "20140115, 0, 2100, 10000, 0, 0, 0, 'F-%2', '')")
            .arg(csci)
            .arg(QLatin1String(nif)));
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

TEST_F(PanelesDeclaracionTest, ResultsPrintedToPdfKeepTheirTextsWithTwoDecimalsAndBlankZeros) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  Registro(csci, "E", 1234567, 0, 100);
  Registro(csci, "R", 0);
  QWidget* v = Abrir();
  Pulsar(v, "cmdResultados");
  const QString pdf = bases_.Ruta(QStringLiteral("resultados.pdf"));
  PonerSalidaPdf(pdf);
  Pulsar(v, "cmdImpResultados");
  PonerSalidaPdf({});
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
  // The buttons left off the page are back.
  for (const char* boton : {"cmdImpResultados", "cmdCerrarRtados", "cmdDeclarante"})
    EXPECT_TRUE(Hijo<QWidget>(v, QString::fromLatin1(boton))->isVisible()) << boton;

  const QStringList paginas = Prueba::PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  const QString& pagina = paginas[0];
  for (const QString& texto :
       {QStringLiteral("11111111H"), QStringLiteral("EMPRESA"), TablaCadenas::Texto(423).trimmed(),
        TablaCadenas::Texto(304).trimmed(), QStringLiteral("12.345,67"), QStringLiteral("1,00"),
        QStringLiteral("2014")})
    EXPECT_TRUE(pagina.contains(texto)) << texto.toStdString() << "\n" << pagina.toStdString();
  // Zero amounts are blank, and the hidden buttons are not printed.
  EXPECT_FALSE(pagina.contains(QStringLiteral("0,00"))) << pagina.toStdString();
  EXPECT_FALSE(pagina.contains(TablaCadenas::Texto(201))) << pagina.toStdString();
  // Nor does a count read 0: the counts row shows 1, 1 and the total 2, the
  // groups without records blank.
  const QRegularExpression ceroSuelto(QStringLiteral("(^|\\s)0(\\s|$)"));
  EXPECT_FALSE(pagina.contains(ceroSuelto)) << pagina.toStdString();
}

TEST_F(PanelesDeclaracionTest, GuardarWritesTheRangesShownToTheChosenFile) {
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  for (const char* nif : {"22222222J", "33333333P", "44444444A"}) Emitida(csci, nif);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  Rango(v, "cnuDetAExp", QStringLiteral("2"));
  QString ofrecida;
  QString indicacion;
  Prueba::CuandoAparezca(QStringLiteral("frmSelFichero_718"), [&](QWidget* w) {
    ofrecida = Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
    indicacion = Hijo<QLabel>(w, QStringLiteral("labelDescripcionRuta"))->text();
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  Pulsar(v, "cmdGrabarDet");
  RutaTelematica = telematica;
  const QString ruta = bases_.Ruta(QStringLiteral("Detalles.txt"));
  EXPECT_EQ(QDir::cleanPath(ofrecida), QDir::cleanPath(ruta));
  EXPECT_EQ(indicacion, TablaCadenas::Texto(294));
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  QFile fichero(ruta);
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  const QByteArray listado = fichero.readAll();
  EXPECT_TRUE(listado.contains("22222222J"));
  EXPECT_TRUE(listado.contains("33333333P"));
  EXPECT_FALSE(listado.contains("44444444A"));
}

TEST_F(PanelesDeclaracionTest, GuardarCancelledWritesNothing) {
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  Emitida(Declaracion(csde_, 2014, 1, "1", 1), "22222222J");
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  Rango(v, "cnuDetAExp", QStringLiteral("1"));
  Prueba::CuandoAparezca(QStringLiteral("frmSelFichero_718"), [](QWidget* w) {
    Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
  });
  Pulsar(v, "cmdGrabarDet");
  RutaTelematica = telematica;
  EXPECT_FALSE(QFile::exists(bases_.Ruta(QStringLiteral("Detalles.txt"))));
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kDetalles);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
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
  // The listing asked for is caught instead of printed; the output folder's
  // hand-overs are back at the end.
  struct ListadoPedido final : SalidaDeclaracion {
    SalidaDeclaracion& real = Enganche<SalidaDeclaracion>::Actual();
    Kendrum::Valor pedida;
    ~ListadoPedido() override { Enganche<SalidaDeclaracion>::Registrar(real); }
    void PrepararImpresion(const DatosImpresion& d) override { real.PrepararImpresion(d); }
    void PrepararImportacion(const DatosImportacion& d) override { real.PrepararImportacion(d); }
    bool EnviarDeclaracionTelematica(QWidget* w) override {
      return real.EnviarDeclaracionTelematica(w);
    }
    void ImprimirListadoDetalles(const Kendrum::Valor& p) override { pedida = p; }
    void GrabarDetalles(const Kendrum::Valor& p) override { real.GrabarDetalles(p); }
  } salida;
  Enganche<SalidaDeclaracion>::Registrar(salida);
  const Kendrum::Valor& pedida = salida.pedida;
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
