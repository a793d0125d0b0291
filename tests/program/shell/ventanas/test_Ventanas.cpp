/*
 * Checks the main window's caption and single instance, the closing of all windows but one, the
 * end of the event loop when the main window closes, and the start window's texts and minimum
 * time. Small windows that count their close events show which ones were reached. Several tests
 * change globals such as the language base, the database path or the version. Deletions on close
 * are deferred, so the tests send them explicitly before checking that a window is gone.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/frmInicio_718.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/ventanas/CerrarFormularios.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// A window that counts the times its closing ran.
class Ventana : public QWidget {
 public:
  // The counter belongs to the test, which can read it after the window is deleted; it must
  // outlive the window.
  explicit Ventana(const char* nombre, int* cierres) : cierres_(cierres) {
    setObjectName(QString::fromLatin1(nombre));
  }

 protected:
  void closeEvent(QCloseEvent* evento) override {
    ++*cierres_;
    evento->accept();
  }

 private:
  int* cierres_;
};

TEST(MDI718, CaptionedWithString127InTheCurrentLanguage) {
  // The same caption has one number per language: 127 for kCastellano and 10127 for kEuskera.
  for (const auto& [base, id] : {std::pair{kCastellano, 127}, std::pair{kEuskera, 10127}}) {
    IdiomaPrueba idioma(base);
    MDI718 principal;
    EXPECT_EQ(principal.windowTitle(), TablaCadenas::Texto(id));
    EXPECT_EQ(principal.objectName(), QStringLiteral("MDI718"));
    EXPECT_EQ(MDI718::Instancia(), &principal);
  }
  // The last window was destroyed at the end of its loop pass, and the instance pointer must not
  // go on pointing to it.
  EXPECT_EQ(MDI718::Instancia(), nullptr);
}

TEST(MDI718, AfterAChangeOfLanguageItsCaptionsAreSetAgain) {
  IdiomaPrueba idioma(kCastellano);
  MDI718 principal;
  BaseIdioma = kEuskera;
  // The title was set in kCastellano when the window was built, so it has to be looked up again to
  // become text 10127.
  principal.AñadirCaptions();
  EXPECT_EQ(principal.windowTitle(), TablaCadenas::Texto(10127));
}

TEST(CerrarFormularios, ClosesEveryWindowButTheOneNamed) {
  int cierresA = 0, cierresB = 0, cierresC = 0, cierresP = 0;
  Ventana principal("MDI718", &cierresP);
  auto* area = new QMdiArea(&principal);
  principal.show();
  auto* a = new Ventana("frmA_718", &cierresA);
  // This window deletes itself on closing, so the walk over the windows must withstand that.
  // `vigilaA` shows the deletion.
  a->setAttribute(Qt::WA_DeleteOnClose);
  a->show();
  // This one sits inside the window that is spared, and must be closed all the same.
  area->addSubWindow(new Ventana("frmB_718", &cierresB))->show();
  Ventana c("frmC_718", &cierresC);  // hidden: loaded but not shown
  QPointer<Ventana> vigilaA(a);

  CerrarFormularios(QStringLiteral("MDI718"));
  EXPECT_EQ(cierresA, 1);
  EXPECT_EQ(cierresB, 1);
  EXPECT_EQ(cierresC, 1);
  EXPECT_EQ(cierresP, 0);
  EXPECT_TRUE(principal.isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vigilaA.isNull());

  // It shares the counter of the first window, which already stands at 1: if it still does
  // afterwards, this window was spared. The main window, no longer the one named, is closed this
  // time.
  Ventana d("frmD_718", &cierresA);
  d.show();
  CerrarFormularios(QStringLiteral("frmD_718"));
  EXPECT_EQ(cierresA, 1);
  EXPECT_EQ(cierresP, 1);
}

TEST(MDI718, ClosingItClosesEveryOtherWindow) {
  int cierresA = 0, cierresB = 0;
  // Built on the heap because WA_DeleteOnClose deletes it; a local object would be destroyed
  // twice.
  auto* principal = new MDI718;
  principal->setAttribute(Qt::WA_DeleteOnClose);
  principal->show();
  // A top-level window with no tie to the main one, so Qt's parent tree would not close it.
  Ventana a("frmA_718", &cierresA);
  a.show();
  principal->AreaDocumentos()->addSubWindow(new Ventana("frmB_718", &cierresB))->show();
  principal->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(cierresA, 1);
  EXPECT_EQ(cierresB, 1);
  EXPECT_EQ(MDI718::Instancia(), nullptr);
}

TEST(MDI718, ClosingItEndsTheProgramsEventLoop) {
  // Its first activation reads the declarants for the menus.
  Prueba::BasesPrueba bases;
  // The path is global, so it is kept here and put back at the end for the tests that follow.
  const QString anterior = RutaMdbMod;
  RutaMdbMod = bases.mod();
  auto* principal = new MDI718;
  principal->setAttribute(Qt::WA_DeleteOnClose);
  principal->show();
  // The close waits for the loop to start; called directly, it would come before there was a loop
  // to end.
  QTimer::singleShot(0, principal, &QWidget::close);
  QTimer reserva;  // ends the loop only if closing did not
  reserva.setSingleShot(true);
  // The code 7 tells this way out from the normal one, which returns 0, so a close that does not
  // end the loop fails after five seconds instead of hanging.
  QObject::connect(&reserva, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  reserva.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  // The loop's end also posted Qt's own quit for the last window closed;
  // left queued, it would end the event loops of the tests after this one
  // in the same process as soon as they start.
  QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MDI718::Instancia(), nullptr);
  RutaMdbMod = anterior;
}

QString TextoDe(const QWidget& ventana, const char* etiqueta) {
  const auto* control = ventana.findChild<QLabel*>(QString::fromLatin1(etiqueta));
  // A missing label gives a text that no expected caption equals, so the comparison fails and
  // shows it, with no null pointer followed.
  return control ? control->text() : QStringLiteral("<none>");
}

TEST(frmInicio_718, BilingualTextsVersionAndItsRealMinimumTime) {
  IdiomaPrueba idioma(kEuskera);
  VersionPrograma = QStringLiteral("1.17.1");
  frmInicio_718 inicio;
  QElapsedTimer reloj;
  // Started after the constructor, so the time measured is that of Form_Load alone, which returns
  // only once the minimum has passed.
  reloj.start();
  inicio.Form_Load();
  EXPECT_EQ(frmInicio_718::TiempoMinimoMs, 3000);
  EXPECT_GE(reloj.elapsed(), 3000);
  EXPECT_TRUE(inicio.isVisible());
  EXPECT_EQ(TextoDe(inicio, "lblTitulo"), QStringLiteral("Modelo 718/718 eredua"));
  EXPECT_EQ(TextoDe(inicio, "lblTitulo1"),
            TablaCadenas::Texto(103) + u'/' + TablaCadenas::Texto(10103));
  // The main description is in the current language, here text 10104, and the second one in the
  // other, text 104.
  EXPECT_EQ(TextoDe(inicio, "lblDescripcion"), TablaCadenas::Texto(10104));
  EXPECT_EQ(TextoDe(inicio, "lblDescripcion1"), TablaCadenas::Texto(104));
  EXPECT_EQ(TextoDe(inicio, "lblVersion"), QStringLiteral("Bertsioa/Versión 1.17.1"));
  // The status label exists from the start but stays hidden until MostrarEstado gives it a text.
  EXPECT_FALSE(inicio.findChild<QLabel*>(QStringLiteral("LblAct"))->isVisible());
  EXPECT_FALSE(TextoDe(inicio, "lblcopy").isEmpty());

  inicio.MostrarEstado(TablaCadenas::Texto(BaseIdioma + 400));
  EXPECT_TRUE(inicio.findChild<QLabel*>(QStringLiteral("LblAct"))->isVisible());
  EXPECT_EQ(TextoDe(inicio, "LblAct"), QStringLiteral("Datu-basea trinkotzen ..."));
  // The version is global and would otherwise reach the tests that run later.
  VersionPrograma.clear();
}

}  // namespace
