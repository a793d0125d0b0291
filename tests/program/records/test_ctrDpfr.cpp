/*
 * Runs the ctrDpfr panel alone in a bare container and checks both directions between its controls
 * and the shared record: what a showing loads, and what typing, leaving a box or choosing from a
 * list writes back. SetUp seeds one record, which a test may alter before Mostrar sets the
 * exercise and key, builds the panel and shows it. The helpers that look up controls need that
 * panel, so they come after Mostrar. The Modificado flag is shared too, and tests clear it between
 * actions to tell which of them marked the record.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "program/records/ctrDpfr.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/listas/ElementosLista.h"
#include "tests/program/records/RegistrosPrueba.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/Teclas.h"

namespace {

// The panel created by name into a container of its own, as the record
// editor creates it, on a record of book R with payment data.
class PanelRecibidas : public RegistrosPrueba {
 protected:
  // The zeros in NOFAC and CD are there to show as empty boxes. The payment fields all start with
  // a value, so a key that clears them leaves a visible difference.
  void SetUp() override {
    RegistrosPrueba::SetUp();
    objDeclarado().CDTL = QStringLiteral("R");
    cDpfr& r = objDpfr();
    r.NOFAC = 0;
    r.NOREG = 3;
    r.IIA = QStringLiteral("DE 1 A 3");
    r.setCD(0);
    r.FMP = 20140301;
    r.setIP(12.5);
    r.MP = QStringLiteral("C");
    r.MP_CC = QStringLiteral("ES12");
    r.MAR = QStringLiteral("S");
  }

  void TearDown() override {
    // The container takes the panel with it as its Qt child, so no panel is left alive while the
    // base fixture is taken down.
    contenedor_.reset();
    RegistrosPrueba::TearDown();
  }

  // Creates the panel (it stays hidden until the container is shown).
  ctrDpfr* Crear(int32_t ejercicio, const char* clave) {
    // Exercise and key go into the globals before the panel exists, so they are in place for its
    // construction and its first showing.
    objListaDeclaraciones().Ejercicio = ejercicio;
    objDeclarado().CDO = QString::fromLatin1(clave);
    // A second call in one test replaces the container and so deletes the earlier panel. Pointers
    // to its controls must not be kept across calls.
    contenedor_ = std::make_unique<QWidget>();
    contenedor_->resize(700, 240);
    panel_ = new ctrDpfr(contenedor_.get());
    panel_->setObjectName(QStringLiteral("ctrdatosdet"));
    return panel_;
  }

  ctrDpfr* Mostrar(int32_t ejercicio, const char* clave) {
    Crear(ejercicio, clave);
    // Tests that move the focus or send keys need an active window, not just a visible one.
    Prueba::Activar(contenedor_.get());
    return panel_;
  }

  template <class T = QLineEdit>
  T* Hijo(const char* nombre) const {
    T* hijo = panel_->findChild<T*>(QLatin1String(nombre));
    // Names the missing control in the output before the caller uses the null pointer. ASSERT_NE
    // does not compile in a function that returns a value.
    EXPECT_NE(hijo, nullptr) << nombre;
    return hijo;
  }

  // displayText gives what the user sees, which for an empty date is "__/__/____".
  QString Texto(const char* caja) const { return Hijo(caja)->displayText(); }
  // Visibility is asked relative to the panel, so the answer depends on the control and the
  // parents between them, not on whether the panel itself is on screen.
  bool Visible(const char* control) const { return Hijo<QWidget>(control)->isVisibleTo(panel_); }

  // Gives the box the focus, types `texto` over its content, and leaves it.
  void Escribir(const char* caja, const QString& texto) {
    QLineEdit* c = Hijo(caja);
    c->setFocus(Qt::TabFocusReason);
    // Lets whatever the box does on gaining the focus finish first, so it cannot undo the
    // selection made next.
    QCoreApplication::processEvents();
    c->selectAll();
    // An empty text has no keys to type, so the selected content is removed with Delete. Any other
    // text replaces the selection as it is typed.
    if (texto.isEmpty())
      Prueba::Pulsar(c, Qt::Key_Delete);
    else
      Prueba::Teclear(c, texto);
    Salir(c);
  }

  // Moves the focus out of `caja`, as Tab does.
  void Salir(QWidget* caja) {
    // The box must hold the focus first, or moving it elsewhere would send this box no focus-out.
    caja->setFocus(Qt::TabFocusReason);
    // The focus goes to txtIIA, except when txtIIA is the box being left: focusing it again would
    // change nothing, so cnuCD takes its place.
    Hijo<QWidget>("txtIIA") == caja ? Hijo<QWidget>("cnuCD")->setFocus(Qt::TabFocusReason)
                                    : Hijo<QWidget>("txtIIA")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  // Clicks `picker` and chooses the entry of `codigo` in the list it opens.
  void Elegir(const char* picker, const QString& codigo) {
    // Registered before the click, because the list window only comes up as a result of it.
    Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [codigo](QWidget* w) {
      auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("lsvLista"));
      // An empty codigo matches the entry without a code, which is how a test clears a field. If
      // nothing matches, the current entry stays as it was when Enter is pressed.
      for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (CodigoElemento(lista->topLevelItem(i)) == codigo)
          lista->setCurrentItem(lista->topLevelItem(i));
      Prueba::PulsarEnter(lista);
    });
    QTest::mouseClick(Hijo<BotonLista>(picker), Qt::LeftButton);
  }

  std::unique_ptr<QWidget> contenedor_;
  ctrDpfr* panel_ = nullptr;
  // The expected texts are written for this locale: 1234.56 shows as "1.234,56".
  Prueba::Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
};

// The two flags are separate: exercise 2014 with an empty key has the picker enabled while the
// frame stays hidden.
struct CasoClave {
  int32_t ejercicio;
  const char* clave;
  bool marco;   // the payment frame is shown
  bool picker;  // the means-of-payment picker is enabled
};

class PanelPorEjercicioYClave : public PanelRecibidas,
                                public ::testing::WithParamInterface<CasoClave> {};

TEST_P(PanelPorEjercicioYClave, TheFrameAndThePickerFollowTheExerciseAndTheKey) {
  const CasoClave caso = GetParam();
  Mostrar(caso.ejercicio, caso.clave);
  EXPECT_EQ(Visible("fraMP_2014"), caso.marco);
  EXPECT_EQ(Hijo<BotonLista>("picMP")->isEnabled(), caso.picker);
  // The button's image goes with its state: index 4 when enabled, 7 when disabled.
  EXPECT_EQ(Hijo<BotonLista>("picMP")->Imagen(), caso.picker ? 4 : 7);
  // The rest of the panel and the mark row serve every exercise and key.
  for (const char* control :
       {"cnuNOFAC", "cnuNOREG", "txtIIA", "cnuCD", "lblMarcaCaja", "txtMARId", "picMAR", "txtMAR"})
    EXPECT_TRUE(Visible(control)) << control;
  EXPECT_TRUE(Hijo<BotonLista>("picMAR")->isEnabled());
  EXPECT_EQ(Texto("txtMARId"), QStringLiteral("S"));
  EXPECT_EQ(Texto("txtMAR"), QStringLiteral("CON CRITERIO DE CAJA"));
  // Code and description boxes are shown only, their texts readable.
  for (const char* caja : {"txtMPId", "txtMP", "txtMARId", "txtMAR"}) {
    EXPECT_TRUE(Prueba::SoloMuestra(Hijo(caja)));
    EXPECT_EQ(Hijo(caja)->focusPolicy(), Qt::NoFocus) << caja;
  }
  // Zeros show as empty boxes.
  EXPECT_EQ(Texto("cnuNOFAC"), QString());
  EXPECT_EQ(Texto("cnuCD"), QString());
  EXPECT_EQ(Texto("cnuNOREG"), QStringLiteral("3"));
  EXPECT_EQ(Texto("txtIIA"), QStringLiteral("DE 1 A 3"));
  // Under key A the showing has just cleared the payment data, yet that must not count as an edit
  // by the user.
  EXPECT_FALSE(objDeclarado().Modificado);

  const cDpfr& r = objDpfr();
  EXPECT_EQ(r.MAR, QStringLiteral("S"));
  // The choice goes by the picker, not the frame: with 2011 and key Z the frame is hidden but the
  // data have to survive.
  if (caso.picker) {
    // Hidden or shown, the payment data stay in the model.
    EXPECT_EQ(r.FMP, 20140301);
    EXPECT_DOUBLE_EQ(r.IP(), 12.5);
    EXPECT_EQ(r.MP, QStringLiteral("C"));
    EXPECT_EQ(r.MP_CC, QStringLiteral("ES12"));
    // Dates are stored as year, month and day in one number, so 20140301 shows as 01/03/2014.
    EXPECT_EQ(Texto("txtFMP"), QStringLiteral("01/03/2014"));
    EXPECT_EQ(Texto("cnuIP"), QStringLiteral("12,50"));
    EXPECT_EQ(Texto("txtMPId"), QStringLiteral("C"));
    EXPECT_EQ(Texto("txtMP_CC"), QStringLiteral("ES12"));
  } else {
    // A key without payment data clears them, and only them.
    EXPECT_EQ(r.FMP, 0);
    EXPECT_EQ(r.IP(), 0);
    EXPECT_TRUE(r.MP.isEmpty());
    EXPECT_TRUE(r.MP_CC.isEmpty());
    EXPECT_EQ(Texto("txtFMP"), QStringLiteral("__/__/____"));
    for (const char* caja : {"cnuIP", "txtMP_CC", "txtMP", "txtMPId"})
      EXPECT_EQ(Texto(caja), QString()) << caja;
  }
  // The description is checked only where the frame is shown. The code in txtMPId is checked for
  // every key that keeps the data.
  if (caso.marco) {
    EXPECT_EQ(Texto("txtMP"), QStringLiteral("CHEQUE"));
  }
}

// Three exercises by four keys. Only 2014 with Z or 5 shows the frame, and only A disables the
// picker, in every exercise.
INSTANTIATE_TEST_SUITE_P(
    Casos, PanelPorEjercicioYClave,
    ::testing::Values(CasoClave{2011, "", false, true}, CasoClave{2011, "A", false, false},
                      CasoClave{2011, "Z", false, true}, CasoClave{2011, "5", false, true},
                      CasoClave{2013, "", false, true}, CasoClave{2013, "A", false, false},
                      CasoClave{2013, "Z", false, true}, CasoClave{2013, "5", false, true},
                      CasoClave{2014, "", false, true}, CasoClave{2014, "A", false, false},
                      CasoClave{2014, "Z", true, true}, CasoClave{2014, "5", true, true}),
    [](const ::testing::TestParamInfo<CasoClave>& prueba) {
      // Test names must be made of letters, digits or underscores, and an empty key would leave
      // nothing to read, so it becomes "Vacia": Ejercicio2014ClaveVacia next to
      // Ejercicio2014ClaveZ.
      const std::string clave = prueba.param.clave;
      return "Ejercicio" + std::to_string(prueba.param.ejercicio) + "Clave" +
             (clave.empty() ? std::string("Vacia") : clave);
    });

TEST_F(PanelRecibidas, EachShowingFollowsTheKeyOfTheMoment) {
  Mostrar(2014, "Z");
  ASSERT_TRUE(Visible("fraMP_2014"));
  panel_->hide();
  // The key changes while the panel is hidden and nothing tells the panel, so the next showing has
  // to read it again.
  objDeclarado().CDO = QStringLiteral("A");
  panel_->show();
  EXPECT_FALSE(Visible("fraMP_2014"));
  EXPECT_FALSE(Hijo<BotonLista>("picMP")->isEnabled());
  EXPECT_EQ(Texto("cnuIP"), QString());
  panel_->hide();
  objDeclarado().CDO = QStringLiteral("Z");
  // Only the date is put back. The amount was zeroed in the model under key A, so it must now come
  // up empty and not as the 12,50 of the first showing.
  objDpfr().FMP = 20140415;
  panel_->show();
  EXPECT_TRUE(Visible("fraMP_2014"));
  EXPECT_TRUE(Hijo<BotonLista>("picMP")->isEnabled());
  EXPECT_EQ(Texto("txtFMP"), QStringLiteral("15/04/2014"));
  EXPECT_EQ(Texto("cnuIP"), QString()) << "shown again from the model";
}

TEST_F(PanelRecibidas, TabGoesThroughTheFieldsInTheirOrder) {
  Mostrar(2014, "Z");
  Hijo<QWidget>("cnuNOFAC")->setFocus(Qt::TabFocusReason);
  QStringList orden;
  // Nine steps visit the eight other stops and return to cnuNOFAC, which proves the order is a
  // closed ring. Each key goes to whatever holds the focus by then.
  for (int i = 0; i < 9; ++i) {
    QTest::keyClick(Prueba::Foco(), Qt::Key_Tab);
    orden << Prueba::Foco()->objectName();
  }
  EXPECT_EQ(orden, QStringList({"cnuNOREG", "txtIIA", "cnuCD", "txtFMP", "cnuIP", "picMP",
                                "txtMP_CC", "picMAR", "cnuNOFAC"}));
}

TEST_F(PanelRecibidas, LeavingBoxesUntouchedMarksNothing) {
  // Awkward values on purpose: 0.29 has no exact binary form (times 100 it gives 28.999...), and
  // 1234.56 is shown with a thousands dot. Neither may look changed when its box is merely left.
  objDpfr().setCD(1234.56);
  objDpfr().setIP(0.29);
  Mostrar(2014, "Z");
  for (const char* caja :
       {"cnuNOFAC", "cnuNOREG", "txtIIA", "cnuCD", "txtFMP", "cnuIP", "txtMP_CC"}) {
    Salir(Hijo<QWidget>(caja));
    EXPECT_FALSE(objDeclarado().Modificado) << caja;
  }
  // Typed without the thousands dot, the text differs from the one shown although the value is
  // equal, so the comparison has to be by value.
  Escribir("cnuCD", QStringLiteral("1234,56"));
  Escribir("cnuIP", QStringLiteral("0,29"));
  Escribir("cnuNOREG", QStringLiteral("3"));
  EXPECT_FALSE(objDeclarado().Modificado) << "the same values typed again";
  EXPECT_EQ(Texto("cnuCD"), QStringLiteral("1.234,56"));
}

// A box, the text typed into it, and the text it must show once left.
struct CasoCaja {
  const char* caja;
  const char* escrito;
  const char* mostrado;
};

TEST_F(PanelRecibidas, TypedValuesReachTheModelAndMarkTheRecord) {
  Mostrar(2014, "Z");
  // Every entry differs from the value held before it, so each must mark the record. A lone "-"
  // counts as zero and shows empty. It comes before 1234,56 in the same box because the check
  // after the loop expects the later amount.
  const CasoCaja casos[] = {
      {"cnuNOFAC", "999999999999999999", "999.999.999.999.999.999"},
      {"cnuNOREG", "0", ""},
      {"txtIIA", "OTRO", "OTRO"},
      {"cnuCD", "-12,5", "-12,50"},
      {"cnuIP", "-", ""},
      {"cnuIP", "1234,56", "1.234,56"},
      {"txtMP_CC", "ES99", "ES99"},
  };
  for (const CasoCaja& caso : casos) {
    objDeclarado().Modificado = false;
    Escribir(caso.caja, QString::fromLatin1(caso.escrito));
    EXPECT_TRUE(objDeclarado().Modificado) << caso.caja;
    EXPECT_EQ(Texto(caso.caja), QString::fromLatin1(caso.mostrado)) << caso.caja;
  }
  const cDpfr& r = objDpfr();
  // Eighteen nines lie beyond the whole numbers a double holds exactly (it would round to 10 to
  // the 18th), so this also proves the number never passes through one.
  EXPECT_EQ(r.NOFAC, 999999999999999999);
  EXPECT_EQ(r.NOREG, 0);
  EXPECT_EQ(r.IIA, QStringLiteral("OTRO"));
  EXPECT_DOUBLE_EQ(r.CD(), -12.5);
  EXPECT_DOUBLE_EQ(r.IP(), 1234.56);
  EXPECT_EQ(r.MP_CC, QStringLiteral("ES99"));
}

TEST_F(PanelRecibidas, ThePaymentDateIsCheckedOnLeaving) {
  Mostrar(2014, "Z");
  // Only the digits are typed, day first: 15042014 is stored as 20140415.
  Escribir("txtFMP", QStringLiteral("15042014"));
  EXPECT_EQ(objDpfr().FMP, 20140415);
  EXPECT_TRUE(objDeclarado().Modificado);

  objDeclarado().Modificado = false;
  int mensajes = 0;
  // Has to be waiting before the wrong date is typed. It closes the message, which would otherwise
  // stay open, and counts it so that a repeated one is noticed.
  Prueba::CuandoAparezca(QStringLiteral("msgFechaIncorrecta"), [&mensajes](QWidget* w) {
    ++mensajes;
    w->close();
  });
  // April has 30 days, so the digits are complete but the date does not exist.
  Escribir("txtFMP", QStringLiteral("31042014"));
  QCoreApplication::processEvents();
  EXPECT_EQ(mensajes, 1);
  // A refused date changes nothing: the model keeps the last good one, the box shows it again, and
  // the focus returns there without marking the record.
  EXPECT_EQ(objDpfr().FMP, 20140415);
  EXPECT_EQ(Texto("txtFMP"), QStringLiteral("15/04/2014"));
  // The window is active again once the message is gone.
  Prueba::Activar(contenedor_.get());
  EXPECT_EQ(Prueba::Foco(), Hijo<QWidget>("txtFMP"));
  EXPECT_FALSE(objDeclarado().Modificado);

  // Emptying the box is accepted, unlike a wrong date: it stores 0 and marks the record.
  Escribir("txtFMP", QString());
  EXPECT_EQ(objDpfr().FMP, 0);
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(PanelRecibidas, EveryListChoiceMarksTheRecord) {
  Mostrar(2014, "Z");
  Elegir("picMP", QStringLiteral("T"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(objDpfr().MP, QStringLiteral("T"));
  EXPECT_EQ(Texto("txtMPId"), QStringLiteral("T"));
  EXPECT_EQ(Texto("txtMP"), QStringLiteral("TRANSFERENCIA BANCARIA"));

  objDeclarado().Modificado = false;
  // S is already the value from SetUp. A choice from a list marks the record even so, whereas
  // typing an equal value into a box does not.
  Elegir("picMAR", QStringLiteral("S"));
  EXPECT_TRUE(objDeclarado().Modificado) << "the current entry chosen again";
  EXPECT_EQ(objDpfr().MAR, QStringLiteral("S"));

  Elegir("picMAR", QString());
  EXPECT_TRUE(objDpfr().MAR.isEmpty());
  EXPECT_EQ(Texto("txtMARId"), QString());
  EXPECT_EQ(Texto("txtMAR"), QString());
}

TEST_F(PanelRecibidas, TheMarkCanBeChosenWithoutPaymentData) {
  // Emptied first, so that the S found afterwards can only come from the choice. Key A disables
  // picMP but must leave picMAR usable.
  objDpfr().MAR.clear();
  Mostrar(2011, "A");
  Elegir("picMAR", QStringLiteral("S"));
  EXPECT_EQ(objDpfr().MAR, QStringLiteral("S"));
  EXPECT_EQ(Texto("txtMAR"), QStringLiteral("CON CRITERIO DE CAJA"));
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(PanelRecibidas, CaptionsFitTheirLabelsInBothLanguages) {
  for (int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba uso(idioma);
    // The panel is built again on each pass, while the language of that pass is in force, so its
    // captions are the ones measured.
    Mostrar(2014, "Z");
    for (QLabel* etiqueta : panel_->findChildren<QLabel*>()) {
      EXPECT_FALSE(etiqueta->text().isEmpty()) << etiqueta->objectName().toStdString();
      EXPECT_LE(etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()), etiqueta->width())
          << idioma << " " << etiqueta->objectName().toStdString();
    }
  }
}

}  // namespace
