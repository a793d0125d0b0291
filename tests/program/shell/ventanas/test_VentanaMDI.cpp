/*
 * Drives working windows through their life inside the main window's document area: opening by
 * name, coming forward, unloading, swapping, closing by the close box and regaining the focus. One
 * test window class, registered under two names, notes what happens to it in globals that outlive
 * it, and the tests steer it through a handler and two flags. Unloads are deferred, so a test
 * acts, checks what still holds, calls Esperar and only then checks that the window is gone. A
 * QPointer watches each window that may be deleted.
 */
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/TeclasVentana.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

// What the test windows went through, by window name.
struct Historia {
  int activaciones = 0;
  int cierresConMarco = 0;
};
// Kept outside the windows so that the counts can still be read once a window is deleted. Asking
// for a name not yet noted adds it with zero counts.
QHash<QString, Historia> historias;
// Counts the windows built, which tells a window brought forward from one built anew.
int cargas = 0;

// A working window with two boxes under key preview and a button whose
// handler `alPulsar` the test chooses; its close box unloads it only when
// `descargarConMarco` is set.
class VentanaPrueba : public VentanaMDI {
 public:
  explicit VentanaPrueba(QWidget* padre) : VentanaMDI(padre) {
    ++cargas;
    resize(Pixeles(4500), Pixeles(3000));
    primera_ = new CajaTexto(this);
    primera_->setGeometry(RectanguloTwips(120, 120, 1500, 315));
    segunda_ = new CajaTexto(this);
    segunda_->setGeometry(RectanguloTwips(120, 600, 1500, 315));
    boton_ = new QPushButton(this);
    boton_->setObjectName(QStringLiteral("cmdAccion"));
    boton_->setGeometry(RectanguloTwips(120, 1200, 1500, 400));
    // The handler is looked up at each click, so a test can set it after the window is open.
    // Without one, the click does nothing.
    connect(boton_, &QPushButton::clicked, this, [this] {
      if (alPulsar) alPulsar(this);
    });
    new TeclasVentana(this);
  }

  std::function<void(VentanaPrueba*)> alPulsar;
  bool descargarConMarco = false;
  bool fallarConMarco = false;
  CajaTexto* primera_;
  CajaTexto* segunda_;
  QPushButton* boton_;

 protected:
  // The call is counted before anything else, so that a call that throws counts too. A fault takes
  // precedence over unloading, and with neither flag set the window simply stays open.
  void CerrarConMarco() override {
    ++historias[objectName()].cierresConMarco;
    if (fallarConMarco) throw Kendrum::Fallo(5, kOrigenVertalo, QStringLiteral("sin cerrar"));
    if (descargarConMarco) Descargar();
  }
  void Form_Activate() override { ++historias[objectName()].activaciones; }
};

// Both names build the same class, so the tests tell the two windows apart by their object name.
VERTALO_REGISTRAR_VENTANA(VentanaPrueba, "frmPruebaUna_718")
VERTALO_REGISTRAR_VENTANA(VentanaPrueba, "frmPruebaOtra_718")

const QString kUna = QStringLiteral("frmPruebaUna_718");
const QString kOtra = QStringLiteral("frmPruebaOtra_718");

class VentanaMDIPrueba : public PrincipalPrueba {
 protected:
  // The counts are global and would carry over from the previous test, so they are cleared before
  // any window opens.
  void SetUp() override {
    PrincipalPrueba::SetUp();
    historias.clear();
    cargas = 0;
    Abrir();
    Prueba::Activar(ventana_.get());
  }

  QMdiArea* Area() const { return ventana_->AreaDocumentos(); }
  VentanaPrueba* Mostrar(const QString& nombre) {
    // The cast is unchecked: it holds because both names used here are registered to
    // VentanaPrueba.
    return static_cast<VentanaPrueba*>(MostrarVentana(nombre));
  }
  QWidget* Activa() const {
    QMdiSubWindow* marco = Area()->activeSubWindow();
    return marco ? marco->widget() : nullptr;
  }
  // Lets the deferred unloads run, and the deletions after them.
  static void Esperar() {
    // The first call runs the pending unloads. It does not by itself deliver the deletions asked
    // for with deleteLater outside a running event loop, so these are then sent explicitly; in the
    // other order, deletions posted by the unloads would be left waiting.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(VentanaMDIPrueba, OpensInTheDocumentAreaFramedToItsSize) {
  VentanaPrueba* una = Mostrar(kUna);
  ASSERT_NE(una, nullptr);
  EXPECT_EQ(una->objectName(), kUna);
  auto* marco = qobject_cast<QMdiSubWindow*>(una->parentWidget());
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->mdiArea(), Area());
  EXPECT_TRUE(una->isVisible());
  // The size is that of the window itself, as its constructor set it, and not that of the frame
  // around it.
  EXPECT_EQ(una->size(), QSize(Pixeles(4500), Pixeles(3000)));
  EXPECT_EQ(Activa(), una);
  EXPECT_EQ(historias[kUna].activaciones, 1);
}

TEST_F(VentanaMDIPrueba, ASecondOpenBringsTheOpenWindowForward) {
  VentanaPrueba* una = Mostrar(kUna);
  VentanaPrueba* otra = Mostrar(kOtra);
  EXPECT_EQ(Activa(), otra);
  // The open window is found whatever the case of the name, so three requests leave two subwindows
  // and two constructions.
  EXPECT_EQ(Mostrar(QStringLiteral("FRMPRUEBAUNA_718")), una);
  EXPECT_EQ(Activa(), una);
  EXPECT_EQ(Area()->subWindowList().size(), 2);
  EXPECT_EQ(cargas, 2);
  // One activation came from the first opening and one from being brought forward.
  EXPECT_EQ(historias[kUna].activaciones, 2);
}

TEST_F(VentanaMDIPrueba, AWindowUnloadedFromItsOwnHandlerGoesAfterTheHandler) {
  VentanaPrueba* una = Mostrar(kUna);
  QPointer<VentanaPrueba> vigilada(una);
  bool seguiaAbierta = false;
  // The second Descargar checks that asking twice is harmless. The lines after it use the window,
  // which must stay alive and visible, though already marked as unloading, until the handler
  // returns.
  una->alPulsar = [&seguiaAbierta](VentanaPrueba* v) {
    v->Descargar();
    v->Descargar();
    v->setWindowTitle(QStringLiteral("sigue"));
    seguiaAbierta = v->isVisible() && v->Descargando();
  };
  // click() runs the handler before it returns, so no deferred unload has had its turn when the
  // next checks are made.
  una->boton_->click();
  EXPECT_TRUE(seguiaAbierta);
  ASSERT_FALSE(vigilada.isNull());
  Esperar();
  EXPECT_TRUE(vigilada.isNull());
  EXPECT_TRUE(Area()->subWindowList().isEmpty());
}

TEST_F(VentanaMDIPrueba, OpeningAWindowOnItsWayOutOpensAFreshOne) {
  VentanaPrueba* vieja = Mostrar(kUna);
  QPointer<VentanaPrueba> vigilada(vieja);
  // The window is only marked here, and it is still in the area when its name is asked for again.
  // It must not be the one brought forward.
  vieja->Descargar();
  VentanaPrueba* nueva = Mostrar(kUna);
  EXPECT_NE(nueva, vieja);
  Esperar();
  EXPECT_TRUE(vigilada.isNull());
  EXPECT_EQ(Area()->subWindowList().size(), 1);
  EXPECT_EQ(Activa(), nueva);
}

TEST_F(VentanaMDIPrueba, ASwapClosesTheWindowThenOpensTheOtherAfterTheHandler) {
  VentanaPrueba* una = Mostrar(kUna);
  QPointer<VentanaPrueba> vigilada(una);
  una->alPulsar = [](VentanaPrueba* v) { v->Cambiar(kOtra); };
  una->boton_->click();
  // One subwindow means that the other window has not been opened yet. After Esperar there is
  // again one, but now it is the other.
  EXPECT_EQ(Area()->subWindowList().size(), 1);
  Esperar();
  EXPECT_TRUE(vigilada.isNull());
  ASSERT_EQ(Area()->subWindowList().size(), 1);
  EXPECT_EQ(Activa()->objectName(), kOtra);
}

TEST_F(VentanaMDIPrueba, TheCloseBoxAsksTheWindowWhichMayStayOpen) {
  VentanaPrueba* una = Mostrar(kUna);
  QPointer<VentanaPrueba> vigilada(una);
  auto* marco = qobject_cast<QMdiSubWindow*>(una->parentWidget());
  // Neither flag is set, so CerrarConMarco only counts the call and the frame must refuse to
  // close.
  marco->close();
  Esperar();
  EXPECT_EQ(historias[kUna].cierresConMarco, 1);
  ASSERT_FALSE(vigilada.isNull());
  EXPECT_TRUE(una->isVisible());

  // The same window now unloads itself when asked, so the second close raises the count to 2 and
  // removes it.
  una->descargarConMarco = true;
  marco->close();
  Esperar();
  EXPECT_EQ(historias[kUna].cierresConMarco, 2);
  EXPECT_TRUE(vigilada.isNull());
}

TEST_F(VentanaMDIPrueba, AFaultOfTheCloseBoxGoesToTheErrorWindowAndTheWindowStays) {
  VentanaPrueba* una = Mostrar(kUna);
  QPointer<VentanaPrueba> vigilada(una);
  una->fallarConMarco = true;
  QStringList informe;
  // Set up before the close, because the error window appears in the course of it. The callback
  // reads the boxes while they exist and then closes the window.
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&informe](QWidget* e) {
    for (const char* caja : {"txtError_0", "txtError_1"})
      informe << Prueba::Hijo<QLineEdit>(e, QString::fromLatin1(caja))->text();
    e->close();
  });
  qobject_cast<QMdiSubWindow*>(una->parentWidget())->close();
  Esperar();
  // The first box holds the window's name and the second the failing procedure,
  // "frmPruebaUna_718.Form_QueryUnload".
  EXPECT_EQ(informe, QStringList({kUna, kUna + QStringLiteral(".Form_QueryUnload")}));
  ASSERT_FALSE(vigilada.isNull());
  EXPECT_TRUE(una->isVisible());
}

TEST_F(VentanaMDIPrueba, ClosingTheMainWindowClosesEveryWindowAskingNothing) {
  QPointer<VentanaPrueba> una(Mostrar(kUna));
  QPointer<VentanaPrueba> otra(Mostrar(kOtra));
  ventana_->close();
  Esperar();
  // Both windows are gone although CerrarConMarco was never called: left to decide, they would
  // have stayed open, as `descargarConMarco` is not set.
  EXPECT_EQ(historias[kUna].cierresConMarco, 0);
  EXPECT_EQ(historias[kOtra].cierresConMarco, 0);
  EXPECT_TRUE(una.isNull());
  EXPECT_TRUE(otra.isNull());
}

TEST_F(VentanaMDIPrueba, EnterMovesBetweenTheFieldsOfADocumentWindow) {
  VentanaPrueba* una = Mostrar(kUna);
  una->primera_->setFocus();
  ASSERT_EQ(Prueba::Foco(), una->primera_);
  Prueba::Teclear(Prueba::Foco(), QStringLiteral("abc"));
  Prueba::PulsarEnter(Prueba::Foco());
  EXPECT_EQ(Prueba::Foco(), una->segunda_);
  // The text was typed in lower case, and the box holds it in capitals.
  EXPECT_EQ(una->primera_->text(), QStringLiteral("ABC"));
}

// The user goes to another application and back: the keyboard is again in
// the box where it was, not in the window's first one. The window system
// tells the program first that it is active again, then which window is.
TEST_F(VentanaMDIPrueba, TheFocusComesBackToItsBoxWhenTheProgramIsActiveAgain) {
  VentanaPrueba* una = Mostrar(kUna);
  // The second box is chosen because a focus that fell back to the first one would then show.
  una->segunda_->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(Prueba::Foco(), una->segunda_);
  Prueba::OtraAplicacion(ventana_.get());
  EXPECT_EQ(Prueba::Foco(), una->segunda_);
}

}  // namespace
