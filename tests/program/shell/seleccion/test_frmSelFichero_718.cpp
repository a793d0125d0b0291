/*
 * Drives the file selection window, and its browsing control alone, as a user would, and checks
 * the paths left in the shared objSelFichero(). The path offered goes from RutaPorDefecto to the
 * lblRuta box; browsing changes the box, and accepting stores the result in RutaFichero and
 * RutaPorDefecto. Modal windows block their caller, so the handler that answers one is queued with
 * CuandoAparezca before the exec() or click that opens it.
 */
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// objSelFichero() outlives each test, so it is reset on both sides: a path or a cancelar left by
// one test would otherwise become the starting state of the next.
class SeleccionFichero : public ::testing::Test {
 protected:
  void SetUp() override { objSelFichero() = cSelFichero(); }
  void TearDown() override { objSelFichero() = cSelFichero(); }

  // Shows the window modally, runs `accion` on it, and returns when it closed.
  static void Elegir(const std::function<void(QWidget*)>& accion) {
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), accion);
    frmSelFichero_718 ventana;
    ventana.exec();
  }
  // lblRuta is a line edit, so the lookup has to ask for QLineEdit.
  static QString Mostrada(QWidget* w) {
    return Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
  }
};

TEST_F(SeleccionFichero, AcceptingWithoutBrowsingReturnsThePathOfferedWhichBecomesTheNextDefault) {
  cSelFichero& sel = objSelFichero();
  sel.RutaPorDefecto = QStringLiteral("/home/u/telematica/LR15_03.txt");
  // Starts as true so that the check for false below proves the window cleared it.
  sel.cancelar = true;
  QString mostrada;
  Elegir([&](QWidget* w) {
    // Read while the window is open; it is a local of Elegir and is gone once that returns.
    mostrada = Mostrada(w);
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  EXPECT_EQ(mostrada, QStringLiteral("/home/u/telematica/LR15_03.txt"));
  EXPECT_FALSE(sel.cancelar);
  EXPECT_EQ(sel.RutaFichero, QStringLiteral("/home/u/telematica/LR15_03.txt"));
  EXPECT_EQ(sel.RutaPorDefecto, sel.RutaFichero);
}

TEST_F(SeleccionFichero, CancelarAndTheCloseBoxBothCancelAndKeepThePathOffered) {
  // The first pass presses cmdCancelar, the second closes the window. The second also starts with
  // cancelar still true from the first, which gives the check inside the handler its force.
  for (const bool cierre : {false, true}) {
    cSelFichero& sel = objSelFichero();
    sel.RutaPorDefecto = QStringLiteral("/home/u/telematica/Detalles.txt");
    // A stale path, different from the one offered: finding the offered path here after a cancel
    // shows that the window replaced it.
    sel.RutaFichero = QStringLiteral("/anterior.txt");
    Elegir([&](QWidget* w) {
      EXPECT_FALSE(objSelFichero().cancelar);  // a new control clears it
      if (cierre)
        w->close();
      else
        Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
    });
    EXPECT_TRUE(sel.cancelar) << cierre;
    EXPECT_EQ(sel.RutaFichero, QStringLiteral("/home/u/telematica/Detalles.txt"));
    EXPECT_EQ(sel.RutaPorDefecto, QStringLiteral("/home/u/telematica/Detalles.txt"));
  }
}

TEST_F(SeleccionFichero, CaptionsInTheInterfaceLanguageAndTheControlStored) {
  // Both languages keep a caption at the same distance from their base, so one set of offsets
  // serves for the two passes.
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // Never shown: building the window is enough to set the captions and to register the control
    // in objGeneral().
    frmSelFichero_718 ventana;
    EXPECT_EQ(ventana.lblTitulo()->text(), TablaCadenas::Texto(base + 289));
    EXPECT_EQ(ventana.labelDescripcionRuta()->text(), TablaCadenas::Texto(base + 290));
    EXPECT_EQ(Hijo<QPushButton>(&ventana, QStringLiteral("cmdAceptar"))->text(),
              TablaCadenas::Texto(base + 106));
    EXPECT_EQ(Hijo<QPushButton>(&ventana, QStringLiteral("cmdCancelar"))->text(),
              TablaCadenas::Texto(base + 107));
    QWidget* control = ventana.findChild<QWidget*>(QStringLiteral("ctrSelFichero"));
    // ASSERT rather than EXPECT, since the pointer is dereferenced below.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(objGeneral().ctlSelFichero, control);
    EXPECT_EQ(control->pos(), QPoint(Pixeles(50), Pixeles(900)));
    EXPECT_TRUE(ventana.rect().contains(control->geometry()));
  }
  // Each pass destroyed its window at the end of the loop body, so a pointer still stored here
  // would dangle.
  EXPECT_EQ(objGeneral().ctlSelFichero, nullptr);
}

// Answers the file dialog: types `ruta` as its file name and accepts, or
// cancels when it is empty.
void ContestarDialogo(const QString& ruta) {
  // `ruta` is captured by value because the handler runs after this function has returned.
  CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
    auto* dialogo = static_cast<QFileDialog*>(w);
    if (ruta.isEmpty()) {
      dialogo->reject();
      return;
    }
    Hijo<QLineEdit>(dialogo, QStringLiteral("fileNameEdit"))->setText(ruta);
    // QFileDialog declares accept() protected while QDialog has it public; the call is virtual, so
    // the file dialog's own accept() still runs.
    static_cast<QDialog*>(dialogo)->accept();
  });
}

TEST_F(SeleccionFichero, BrowsingShowsTheFileChosenAndCancellingTheDialogChangesNothing) {
  QTemporaryDir dir;
  // Never created on disk: the dialog has to take a name that does not exist yet.
  const QString elegido = dir.filePath(QStringLiteral("nuevo.txt"));
  objSelFichero().RutaPorDefecto = dir.filePath(QStringLiteral("LR15.txt"));
  QString trasCancelar, trasElegir, rutaAntesDeAceptar;
  Elegir([&](QWidget* w) {
    auto* explorar = Hijo<QPushButton>(w, QStringLiteral("cmdExplorar"));
    ContestarDialogo(QString());
    explorar->click();
    trasCancelar = Mostrada(w);
    ContestarDialogo(elegido);
    explorar->click();
    trasElegir = Mostrada(w);
    // Taken between browsing and accepting: the box already shows nuevo.txt while RutaFichero
    // still holds LR15.txt, so only cmdAceptar commits the choice.
    rutaAntesDeAceptar = objSelFichero().RutaFichero;
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  EXPECT_EQ(trasCancelar, dir.filePath(QStringLiteral("LR15.txt")));
  EXPECT_EQ(trasElegir, elegido);
  EXPECT_EQ(rutaAntesDeAceptar, dir.filePath(QStringLiteral("LR15.txt")));
  EXPECT_EQ(objSelFichero().RutaFichero, elegido);
  EXPECT_EQ(objSelFichero().RutaPorDefecto, elegido);
}

TEST_F(SeleccionFichero, EveryFileChosenIsSignalledAndACancelledDialogIsNot) {
  QTemporaryDir dir;
  QWidget ventana;
  // The control works in a plain widget, without frmSelFichero_718; the parent owns it and deletes
  // it.
  auto* control = new ctrSelFichero(&ventana);
  QStringList oidas;
  QObject::connect(control, &ctrSelFichero::RutaElegida,
                   [&](const QString& ruta) { oidas << ruta; });
  ventana.show();
  // The empty path in the middle makes ContestarDialogo cancel, so three clicks must give two
  // signals, LR17_1 and LR17_2, in that order.
  for (const QString& ruta : {dir.filePath(QStringLiteral("LR17_1.txt")), QString(),
                              dir.filePath(QStringLiteral("LR17_2.txt"))}) {
    ContestarDialogo(ruta);
    Hijo<QPushButton>(control, QStringLiteral("cmdExplorar"))->click();
  }
  EXPECT_EQ(control->RutaFichero(), dir.filePath(QStringLiteral("LR17_2.txt")));
  EXPECT_EQ(oidas, (QStringList{dir.filePath(QStringLiteral("LR17_1.txt")),
                                dir.filePath(QStringLiteral("LR17_2.txt"))}));
}

}  // namespace
