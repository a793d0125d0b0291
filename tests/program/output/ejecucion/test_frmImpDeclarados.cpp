#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/program/shell/DanarBase.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

QString Emitida(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}
// A declared record whose issue date is no date.
QString Defectuosa() { return Prueba::Emitida().En(178, "F-9").En(101, "20141399"); }
QString Linea(char primero) { return QString(QChar(primero)) + QString(499, u' '); }

const char* const kFalloFecha =
    "3 --- \" valor = \"20141399\" - Descripci\xF3n = \"'Fecha  de expedici\xF3n' no es correcto\"";

class ImportWindow : public VentanasEjecucionPrueba {
 protected:
  QWidget* Abrir(const QStringList& lineas) {
    return VentanasEjecucionPrueba::Abrir("frmImpDeclarados_718", lineas);
  }
  void Importar() { Boton("cmdImportar")->click(); }
};

TEST_F(ImportWindow, ShowsTheReturnItImportsInto) {
  Abrir({});
  EXPECT_EQ(ventana_->windowTitle(), QString::fromUtf8("Importación de soporte"));
  EXPECT_EQ(Texto("txtNifDeclarante"), "12345678Z");
  EXPECT_EQ(Texto("txtNombreDeclarante"), "DECLARANTE DE PRUEBA");
  EXPECT_EQ(Texto("txtEjercicio"), "2014");
  EXPECT_EQ(Texto("txtPeriodo"), "ENERO");
  EXPECT_EQ(Texto("txtTipo"), "SUSTITUTIVA");
  EXPECT_EQ(Texto("txtCodInt"), "1");
  EXPECT_EQ(Texto("lblCodInt"), "Cod Int");
  EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  EXPECT_EQ(qobject_cast<ctrSelFichero*>(objGeneral().ctlSelFichero)->RutaFichero(),
            objSelFichero().RutaPorDefecto);
}

TEST_F(ImportWindow, ImportsTheCorrectRecordsAndWritesTheFaultsOfTheOthers) {
  Abrir({Prueba::Declarante(), Emitida(1), Defectuosa(), Emitida(2), Linea('0')});
  Importar();
  // The declarant record and the unclassified last line count nowhere.
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 2, 0, 1}));
  EXPECT_EQ(Guardados(), 2);
  EXPECT_EQ(Errores(), QByteArray("Linea  --- ") + kFalloFecha + "\r\n");
  EXPECT_TRUE(Boton("cmdEditarErrores")->isEnabled());
  for (const char* barra : {"bpgTotal", "bpgDeclaImp", "bpgDeclaErr"})
    EXPECT_EQ(Prueba::Hijo<QProgressBar>(ventana_, QString::fromLatin1(barra))->maximum(), 6);
  // Finished: one button, reading Cerrar, between the places of the two.
  EXPECT_EQ(Texto("cmdImportar"), "Cerrar");
  EXPECT_FALSE(Boton("cmdCerrar")->isVisible());
  EXPECT_TRUE(Boton("cmdImportar")->isEnabled());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

TEST_F(ImportWindow, SpeaksBasqueAndPrefixesItsFaultLinesSo) {
  IdiomaPrueba euskera(kEuskera);
  Abrir({Prueba::Declarante(), Emitida(1), Defectuosa()});
  EXPECT_EQ(ventana_->windowTitle(), "Euskarria inportatzea");
  EXPECT_EQ(Texto("cmdImportar"), "Inportatu");
  EXPECT_EQ(Texto("labelImportados"), "ZUZENAK:");
  EXPECT_EQ(Texto("txtPeriodo"), "URTARRILA");
  Importar();
  EXPECT_EQ(Contadores(), (std::vector<int>{2, 2, 1, 0, 1}));
  EXPECT_TRUE(Errores().startsWith("Lerroa --- 3 --- "));
  EXPECT_EQ(Texto("cmdImportar"), "Itxi");
}

TEST_F(ImportWindow, AStateLayoutFileIsCutAndItsFaultsExplainTmp) {
  Abrir({Prueba::Declarante().Texto() + Emitida(1) + Linea('9')});
  Importar();
  EXPECT_TRUE(objImportacion().Estatal);
  EXPECT_EQ(Contadores(), (std::vector<int>{2, 1, 1, 0, 1}));
  const QByteArray errores = Errores();
  EXPECT_TRUE(errores.startsWith(" \r\n" + TablaCadenas::Texto(401).toLatin1() + "\r\n"));
  EXPECT_TRUE(errores.endsWith(QByteArray(150, '*') + "\r\n\r\nLinea  --- 3 --- \" valor = \"9\" "
                                                      "- Descripci\xF3n = \"Registro "
                                                      "desconocido\"\r\n"));
}

TEST_F(ImportWindow, AnEmptyFileLeavesEveryCounterAtZeroAndFinishes) {
  Abrir({});
  Importar();
  EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Prueba::Hijo<QProgressBar>(ventana_, QStringLiteral("bpgTotal"))->maximum(), 1);
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  EXPECT_EQ(Texto("cmdImportar"), "Cerrar");
}

TEST_F(ImportWindow, AMissingFileIsToldAndTheWindowStays) {
  Abrir({});
  QFile::remove(objSelFichero().RutaPorDefecto);
  AceptarMensaje();
  Importar();
  EXPECT_EQ(mensaje_, "El fichero seleccionado no existe");
  EXPECT_EQ(tituloMensaje_, QString::fromUtf8("Error en la importación"));
  Esperar();
  EXPECT_FALSE(Cerrada());
  EXPECT_EQ(Texto("cmdImportar"), "Importar");
}

TEST_F(ImportWindow, CancelMidRunIsAnsweredAtOnceAndKeepsWhatWasImported) {
  QStringList lineas{Prueba::Declarante()};
  for (int i = 1; i <= 60000; ++i) lineas << Emitida(i);
  Abrir(lineas);
  // The user presses Cancel at a moment of the run; the click waits for the
  // window system's next turn. The run must stop within 0.2 s of it.
  constexpr int kPulsacionMs = 300;
  QElapsedTimer reloj;
  Prueba::AlOcultarse detenida(reloj);
  int barraAlCancelar = 0, lineasAlCancelar = 0;
  QTimer::singleShot(kPulsacionMs, [&] {
    barraAlCancelar = BarraDeProgreso().bpgGeneral()->value();
    lineasAlCancelar = Texto("labelNoTotal").toInt();
    BarraDeProgreso().installEventFilter(&detenida);
    Prueba::Hijo<QPushButton>(&BarraDeProgreso(), QStringLiteral("cmdCancelar"))->click();
  });
  reloj.start();
  Importar();
  BarraDeProgreso().removeEventFilter(&detenida);
  EXPECT_GT(barraAlCancelar, 0);
  EXPECT_GT(lineasAlCancelar, 0);
  ASSERT_GE(detenida.momento, 0);
  EXPECT_LT(detenida.momento - kPulsacionMs, 200);
  const std::vector<int> contadores = Contadores();
  EXPECT_GE(contadores[0], lineasAlCancelar);
  EXPECT_LT(contadores[1], 60000);
  EXPECT_GT(contadores[2], 0);
  EXPECT_EQ(Guardados(), contadores[2]);
  EXPECT_EQ(Texto("cmdImportar"), "Cerrar");
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

TEST_F(ImportWindow, ADamagedDatabaseIsToldAsAFailedImportAndTheWindowCloses) {
  Abrir({Prueba::Declarante(), Emitida(1), Emitida(2)});
  Prueba::DanarBase(bases_.mod());
  AceptarMensaje();
  Importar();
  EXPECT_TRUE(mensaje_.startsWith(TablaCadenas::Texto(310) + u' ')) << mensaje_.toStdString();
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(309));
  Esperar();
  EXPECT_TRUE(Cerrada());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

TEST_F(ImportWindow, LeavingMakesTheRunDeclarantCurrentAgainAndOpensTheReturnsWindow) {
  Abrir({Prueba::Declarante(), Emitida(1)});
  Importar();
  objDeclarante().NIF.clear();
  Importar();  // the one button left now reads Cerrar
  Esperar();
  EXPECT_TRUE(Cerrada());
  EXPECT_EQ(objDeclarante().CODDEC, 1);
  EXPECT_EQ(objDeclarante().NIF, "12345678Z");
  EXPECT_EQ(objDeclarante().Modo, cDeclarante::kAbierto);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  bool declaraciones = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    declaraciones |= w->objectName() == u"frmDeclaraciones_718" && w->isVisible();
  EXPECT_TRUE(declaraciones);
}

TEST_F(ImportWindow, ADeclarantThatCannotBeReadAgainIsToldAndTheWindowStillLeaves) {
  Abrir({});
  // A column left empty by another program: the declarant no longer loads.
  bases_.EjecutarMod(QStringLiteral("UPDATE TDeclarante SET viad = NULL"));
  bool avisado = false;
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&avisado](QWidget* w) {
    avisado = true;
    w->close();
  });
  Boton("cmdCerrar")->click();
  Esperar();
  EXPECT_TRUE(avisado);
  EXPECT_TRUE(Cerrada());
}

}  // namespace
