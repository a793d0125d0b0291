/*
 * Exercises the ctrDpfe panel in a small host window and checks how the year, the record's key and
 * the stored situation decide which controls show, which are enabled and which values stay in the
 * record. Tests prepare objListaDeclaraciones, objDeclarado and objDpfe first and then call Abrir,
 * since the panel follows them as it is built. A key changed later is followed when the panel is
 * shown again or the focus comes into it. Values are then typed with Escribir or chosen from a
 * list, and the record, the box texts and the Modificado flag are compared with what is expected.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include <gtest/gtest.h>

#include "program/records/ctrDpfe.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/listas/ElementosLista.h"
#include "tests/program/records/RegistrosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/Teclas.h"

namespace {

// The panel as the record editor adds it, in a window of its own that is the
// active one, on the record and own data the test set up first.
class PanelDpfe : public RegistrosPrueba {
 protected:
  // The base prepares the shared objects first, and CDTL is then set on top of them. In the other
  // order the base could undo it.
  void SetUp() override {
    RegistrosPrueba::SetUp();
    objDeclarado().CDTL = QStringLiteral("E");
  }
  // Destroys the window together with the panel and the outside box, which are its children, while
  // the rest of the fixture still exists.
  void TearDown() override { ventana_.reset(); }

  // Assigning a new window destroys the earlier one with everything in it, so a test may call this
  // several times. Any pointer taken from Hijo before the call is then dangling.
  void Abrir() {
    ventana_ = std::make_unique<QWidget>();
    panel_ = new ctrDpfe(ventana_.get());
    panel_->setObjectName(QStringLiteral("ctrdatosdet"));
    // A box of the host beside the panel, for the focus to come from.
    fuera_ = new QLineEdit(ventana_.get());
    // Placed just below the panel, and the window is made tall enough for both, so neither covers
    // the other.
    fuera_->move(0, panel_->height());
    ventana_->resize(panel_->width(), panel_->height() + fuera_->height());
    // Done last, when the window is complete: Qt reports focus changes to a widget only while its
    // window is active, and the commits tested here depend on them.
    Prueba::Activar(ventana_.get());
  }

  // Name a type when the test needs more than a plain QWidget, such as Imagen() of a BotonLista.
  // The search is by object name under the panel, so the outside box is not among what it can
  // find.
  template <class T = QWidget>
  T* Hijo(const char* nombre) const {
    return Prueba::Hijo<T>(panel_, QLatin1String(nombre));
  }
  QString Texto(const char* nombre) const { return TextoCaja(Hijo(nombre)); }
  // Answers whether the control would show if the panel did. It takes account of a hidden frame
  // between the two, but not of whether the panel or its window is itself on screen.
  bool Visible(const char* nombre) const { return Hijo(nombre)->isVisibleTo(panel_); }

  // Focus into a box and out again to the next one, as the Tab key does.
  void Pasar(const char* nombre) const {
    // The reason given matters: a QLineEdit without a mask selects its whole text when entered by
    // Tab, which it does not do for every other reason.
    Hijo(nombre)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Hijo(nombre)->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  // Types `texto` over a box's whole text and leaves the box.
  void Escribir(const char* nombre, const QString& texto) const {
    auto* caja = Hijo<QLineEdit>(nombre);
    caja->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Selecting and deleting edits the text as a user would, unlike setText, which Qt does not
    // report as an edit.
    caja->selectAll();
    caja->del();
    // A box with an input mask keeps its blanks and separators after the deletion, as in
    // __/__/____, so its cursor stays where the deletion left it.
    if (caja->inputMask().isEmpty()) caja->home(false);
    Prueba::Teclear(caja, texto);
    // The focus goes to cnuNOFAC, or to cnuNOREG when cnuNOFAC is the box being written. Setting
    // the focus on the box that already has it would cause no focus loss, and the typed value
    // would not be stored.
    Hijo("cnuNOFAC") == caja ? Hijo("cnuNOREG")->setFocus(Qt::TabFocusReason)
                             : Hijo("cnuNOFAC")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  // Fills the own data with values that are neither empty nor zero, so a field that is cleared or
  // altered shows up. It does not touch the record's key or its Modificado flag.
  static void Llenar(cDpfe& d) {
    d.NOFAC = 3;
    d.NOREG = 2;
    d.IIA = QStringLiteral("A1-A9");
    d.IFR = QStringLiteral("R-7");
    d.setTRE(5.2f);
    d.setCRE(0.29);
    d.SDI = 1;
    d.REFCAT = QStringLiteral("9872023VH5797S0001WX");
    d.setIPM(1500);
    d.EJERMET = 2013;
    d.setIPPTDI(250.75);
    d.MC = QStringLiteral("T");
    d.MC_CC = QStringLiteral("ES7620770024003102575766");
    // The date is one number made of year, month and day: 20140310 has to show as 10/03/2014 in
    // Spanish and 2014/03/10 in Basque.
    d.FMC = 20140310;
    d.setIC(1234.56);
    d.MAR = QStringLiteral("S");
  }

  // Owns the whole widget tree. The two plain pointers below refer to children of this window and
  // must not be deleted or used after it is gone.
  std::unique_ptr<QWidget> ventana_;
  QWidget* panel_ = nullptr;
  QLineEdit* fuera_ = nullptr;
};

// In the cases below the property fields depend on the year alone, hidden in 2011 and shown in
// 2013 and 2014. The collection frame needs both 2014 and the key Z or 5. The picker is disabled
// for the key A in each of the three years and enabled for the others, the empty key included.
struct CasoAnioClave {
  int32_t ejercicio;
  const char* clave;
  bool inmuebles;      // the property and cash fields are shown
  bool marcoCobro;     // the collection frame is shown
  bool selectorCobro;  // the means-of-collection picker is enabled
};

class PanelPorAnioYClave : public PanelDpfe, public ::testing::WithParamInterface<CasoAnioClave> {};

// These controls have to appear and disappear together. One that joins the group must be added
// here, or its visibility is not checked.
constexpr const char* kDesde2012[] = {
    "lblSitInm",
    "txtSi",
    "picSi",
    "txtSitInm",
    "lblRefCat",
    "txtRefCat",
    "lblImpPerMet",
    "cnuImpPerMet",
    "lblEjerMet",
    "cnuEjerMet",
    "lblImpPerPorTransInm",
    "cnuImpPerPorTransInm",
};

TEST_P(PanelPorAnioYClave, ShowsWhatTheYearAndKeyAdmitAndKeepsTheModel) {
  const CasoAnioClave caso = GetParam();
  // Has to be in force before the panel is opened and stay so to the end, because amounts are
  // expected in Spanish form: 1234.56 as 1.234,56.
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  objListaDeclaraciones().Ejercicio = caso.ejercicio;
  objDeclarado().CDO = QString::fromLatin1(caso.clave);
  Llenar(objDpfe());
  Abrir();

  for (const char* nombre : kDesde2012) EXPECT_EQ(Visible(nombre), caso.inmuebles) << nombre;
  EXPECT_EQ(Visible("fraMC_2014"), caso.marcoCobro);
  for (const char* nombre : {"lblMarcaCaja", "txtMARId", "picMAR", "txtMAR"})
    EXPECT_TRUE(Visible(nombre)) << nombre;
  auto* picMC = Hijo<BotonLista>("picMC");
  EXPECT_EQ(picMC->isEnabled(), caso.selectorCobro);
  // The picture follows the enabled state, 4 when enabled and 7 when not, so both have to change
  // together.
  EXPECT_EQ(picMC->Imagen(), caso.selectorCobro ? 4 : 7);

  // Hidden fields keep their values; only a key without collection data
  // loses the means of collection, never the mark.
  const cDpfe& d = objDpfe();
  EXPECT_EQ(d.SDI, 1);
  EXPECT_EQ(d.REFCAT, QStringLiteral("9872023VH5797S0001WX"));
  EXPECT_DOUBLE_EQ(d.IPM(), 1500);
  EXPECT_EQ(d.EJERMET, 2013);
  EXPECT_DOUBLE_EQ(d.IPPTDI(), 250.75);
  // With the key A the stored T is erased as soon as the panel opens, while the date, the account
  // and the mark around it are kept.
  EXPECT_EQ(d.MC, caso.selectorCobro ? QStringLiteral("T") : QString());
  EXPECT_EQ(d.MAR, QStringLiteral("S"));
  EXPECT_EQ(d.FMC, 20140310);
  EXPECT_EQ(d.MC_CC, QStringLiteral("ES7620770024003102575766"));
  // Erasing the means of collection on opening is the panel's doing and not an edit, so the record
  // must not appear modified.
  EXPECT_FALSE(objDeclarado().Modificado);

  if (caso.selectorCobro) {
    EXPECT_EQ(Texto("txtMCId"), QStringLiteral("T"));
    // The means of collection exist from 2014 on.
    EXPECT_EQ(Texto("txtMC"),
              caso.ejercicio >= 2014 ? QStringLiteral("TRANSFERENCIA BANCARIA") : QString());
    EXPECT_EQ(Texto("txtFMC"), QStringLiteral("10/03/2014"));
    EXPECT_EQ(Texto("cnuIC"), QStringLiteral("1.234,56"));
    EXPECT_EQ(Texto("txtMARId"), QStringLiteral("S"));
    EXPECT_EQ(Texto("txtMAR"), QStringLiteral("CON CRITERIO DE CAJA"));
  } else {
    // For the key A these boxes are blank although the record still holds the account, the
    // amount's date and the mark, as checked above. An empty box here does not mean an empty
    // field.
    for (const char* nombre : {"txtMCId", "txtMC", "txtMC_CC", "cnuIC", "txtMARId", "txtMAR"})
      EXPECT_EQ(Texto(nombre), QString()) << nombre;
    // The emptied date box still has its input mask, so its text is the blanks and separators
    // rather than an empty string.
    EXPECT_EQ(Texto("txtFMC"), QStringLiteral("__/__/____"));
  }
}

// Three years crossed with four keys. The years 2011 and 2013 lie on either side of the change for
// the property fields, and 2013 and 2014 on either side of the one for the collection frame.
INSTANTIATE_TEST_SUITE_P(
    AniosYClaves, PanelPorAnioYClave,
    ::testing::Values(
        CasoAnioClave{2011, "", false, false, true}, CasoAnioClave{2011, "A", false, false, false},
        CasoAnioClave{2011, "Z", false, false, true}, CasoAnioClave{2011, "5", false, false, true},
        CasoAnioClave{2013, "", true, false, true}, CasoAnioClave{2013, "A", true, false, false},
        CasoAnioClave{2013, "Z", true, false, true}, CasoAnioClave{2013, "5", true, false, true},
        CasoAnioClave{2014, "", true, false, true}, CasoAnioClave{2014, "A", true, false, false},
        CasoAnioClave{2014, "Z", true, true, true}, CasoAnioClave{2014, "5", true, true, true}));

TEST_F(PanelDpfe, AKeyChangedWhileHiddenIsFollowedWhenShownAgain) {
  objDeclarado().CDO = QStringLiteral("Z");
  Llenar(objDpfe());
  Abrir();
  ASSERT_TRUE(Visible("fraMC_2014"));
  panel_->hide();
  objDeclarado().CDO = QStringLiteral("A");
  // Empties the collection data of the record but must leave MAR: it is still S below, although
  // its box is blank under the key A.
  objDpfe().InicializarCobro();
  panel_->show();
  EXPECT_FALSE(Visible("fraMC_2014"));
  EXPECT_EQ(Texto("txtMARId"), QString());
  EXPECT_FALSE(Hijo("picMC")->isEnabled());
  EXPECT_EQ(objDpfe().MAR, QStringLiteral("S"));
  panel_->hide();
  objDeclarado().CDO = QStringLiteral("Z");
  panel_->show();
  EXPECT_TRUE(Visible("fraMC_2014"));
  // Going back to the key Z brings back the frame and enables the picker, but not the means of
  // collection, which is no longer in the record.
  EXPECT_EQ(Texto("txtMCId"), QString());
  EXPECT_EQ(Hijo<BotonLista>("picMC")->Imagen(), 4);
}

TEST_F(PanelDpfe, TheFocusComingInFollowsTheCurrentKey) {
  objDeclarado().CDO = QStringLiteral("Z");
  Llenar(objDpfe());
  Abrir();
  // The focus is put outside first, so that the later change is an entry into the panel and not a
  // move between two of its boxes.
  fuera_->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Hijo("picMC")->isEnabled());
  // The panel stays visible here, so no show event can tell it of the new key; the focus coming in
  // is what makes it look again.
  objDeclarado().CDO = QStringLiteral("B");
  Hijo("cnuNOFAC")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Hijo("picMC")->isEnabled());
  EXPECT_EQ(objDpfe().MC, QString());
  EXPECT_EQ(Texto("txtMCId"), QStringLiteral("T"));  // no box changes
}

// The situation 0 disables the reference and empties it. The other values tried, 1 and 5, enable
// it and leave it as it was, filled or empty.
struct CasoReferencia {
  float situacion;
  const char* referencia;
  bool habilitada;
  const char* queda;  // REFCAT afterwards
};

class ReglaReferencia : public PanelDpfe, public ::testing::WithParamInterface<CasoReferencia> {};

TEST_P(ReglaReferencia, AtCreationFollowsTheStoredSituation) {
  const CasoReferencia caso = GetParam();
  objDpfe().SDI = caso.situacion;
  objDpfe().REFCAT = QString::fromLatin1(caso.referencia);
  Abrir();
  EXPECT_EQ(Hijo("txtRefCat")->isEnabled(), caso.habilitada);
  // The colour is checked apart from the enabled state because the two can differ: white when the
  // box can be filled in, a light grey of 224 when not.
  EXPECT_EQ(Hijo("txtRefCat")->palette().color(QPalette::Base),
            caso.habilitada ? QColor(Qt::white) : QColor(224, 224, 224));
  // With the situation 0 a stored 1234 is gone from both the record and the box right after
  // opening, and the check at the end requires that this does not mark the record.
  EXPECT_EQ(objDpfe().REFCAT, QString::fromLatin1(caso.queda));
  EXPECT_EQ(Texto("txtRefCat"), QString::fromLatin1(caso.queda));
  EXPECT_EQ(Texto("txtSi"), QString::number(caso.situacion));
  EXPECT_FALSE(objDeclarado().Modificado);
}

INSTANTIATE_TEST_SUITE_P(Situaciones, ReglaReferencia,
                         ::testing::Values(CasoReferencia{0, "1234", false, ""},
                                           CasoReferencia{0, "", false, ""},
                                           CasoReferencia{1, "1234", true, "1234"},
                                           CasoReferencia{5, "", true, ""}));

// A pick as the pop-up list hands it over.
void Elegir(QWidget* panel, const QString& lista, const QString& codigo, const QString& texto) {
  // The tag tells the panel which field the choice is for, and the current item carries the code
  // and its text, so both must be in place before the tree is handed over.
  QTreeWidget lsv;
  PonerTag(&lsv, lista);
  // The item's key is the code with a c in front: the situation 6 travels as c6 and has to arrive
  // in the record as 6.
  lsv.setCurrentItem(AnadirElemento(&lsv, QStringLiteral("c") + codigo, texto));
  // The tree is a local variable, so the panel has to read what it needs during this call and must
  // not keep the pointer.
  qobject_cast<ctrDpfe*>(panel)->SelValorLista(&lsv);
}

TEST_F(PanelDpfe, ChoosingNoSituationEmptiesTheReferenceAndAnotherEnablesItEmpty) {
  objDpfe().SDI = 1;
  objDpfe().REFCAT = QStringLiteral("1234");
  Abrir();
  Elegir(panel_, QStringLiteral("SI"), QStringLiteral("0"), QStringLiteral("Ninguna"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(objDpfe().SDI, 0);
  EXPECT_FALSE(Hijo("txtRefCat")->isEnabled());
  EXPECT_EQ(objDpfe().REFCAT, QString());
  EXPECT_EQ(Texto("txtSitInm"), QStringLiteral("NINGUNA"));
  // The earlier 1234 does not return when a situation is chosen again: it was erased by the choice
  // of 0, not just hidden, so the box is enabled empty.
  Elegir(panel_, QStringLiteral("SI"), QStringLiteral("6"), QStringLiteral("En Bizkaia"));
  EXPECT_EQ(objDpfe().SDI, 6);
  EXPECT_EQ(Texto("txtSi"), QStringLiteral("6"));
  EXPECT_TRUE(Hijo("txtRefCat")->isEnabled());
  EXPECT_EQ(Texto("txtRefCat"), QString());
}

TEST_F(PanelDpfe, PickingTheCurrentMarkThroughTheListMarksTheRecord) {
  objDeclarado().CDO = QStringLiteral("Z");
  objDpfe().MAR = QStringLiteral("S");
  Abrir();
  // If opening alone had set the flag, finding it true at the end would prove nothing about the
  // choice.
  ASSERT_FALSE(objDeclarado().Modificado);
  QString elegido;
  Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [&elegido](QWidget* lista) {
    auto* lsv = lista->findChild<QTreeWidget*>(QStringLiteral("lsvLista"));
    // The list opens on the current code.
    elegido = CodigoElemento(lsv->currentItem());
    // Enter is pressed without moving, so the same S is chosen again. The record counts as
    // modified even though its value is unchanged.
    Prueba::PulsarEnter(lsv);
  });
  QTest::mouseClick(Hijo("picMAR"), Qt::LeftButton);
  EXPECT_EQ(elegido, QStringLiteral("S"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(objDpfe().MAR, QStringLiteral("S"));
  EXPECT_EQ(Texto("txtMAR"), QStringLiteral("CON CRITERIO DE CAJA"));
}

TEST_F(PanelDpfe, PickingAMeansOfCollectionStoresItsCodeAndShowsItsText) {
  objDeclarado().CDO = QStringLiteral("Z");
  Abrir();
  Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [](QWidget* lista) {
    auto* lsv = lista->findChild<QTreeWidget*>(QStringLiteral("lsvLista"));
    // The entry is found by its code and not by its row, so the order of the list does not matter.
    for (int i = 0; i < lsv->topLevelItemCount(); ++i)
      if (CodigoElemento(lsv->topLevelItem(i)) == u"C") lsv->setCurrentItem(lsv->topLevelItem(i));
    Prueba::PulsarEnter(lsv);
  });
  // This list is opened with the Enter key, while the test of the mark uses the mouse, so both
  // ways of opening are covered.
  Prueba::PulsarEnter(Hijo("picMC"));
  EXPECT_EQ(objDpfe().MC, QStringLiteral("C"));
  EXPECT_EQ(Texto("txtMCId"), QStringLiteral("C"));
  EXPECT_EQ(Texto("txtMC"), QStringLiteral("CHEQUE"));
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(PanelDpfe, LeavingEveryBoxUntouchedDoesNotMarkTheRecord) {
  // Leaving a box compares its text with the stored value. An amount such as 0.29 is shown as 0,29
  // and has to read back as equal, or merely passing through would mark the record.
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  objDeclarado().CDO = QStringLiteral("Z");
  Llenar(objDpfe());
  Abrir();
  // The reference box can be visited because Llenar stores the situation 1; with 0 it would be
  // disabled and would refuse the focus.
  for (const char* nombre :
       {"cnuNOFAC", "cnuNOREG", "txtIIA", "txtIFR", "cnuTRE", "cnuCRE", "cnuImpPerPorTransInm",
        "txtRefCat", "cnuImpPerMet", "cnuEjerMet", "txtFMC", "cnuIC", "txtMC_CC"})
    Pasar(nombre);
  EXPECT_FALSE(objDeclarado().Modificado);
  EXPECT_EQ(Texto("cnuCRE"), QStringLiteral("0,29"));
  EXPECT_EQ(objDpfe().FMC, 20140310);
}

TEST_F(PanelDpfe, ZerosShowEmptyAndATypedZeroEmptiesTheBox) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  objDeclarado().CDO = QStringLiteral("Z");
  Abrir();
  for (const char* nombre : {"cnuNOFAC", "cnuNOREG", "cnuTRE", "cnuCRE", "cnuImpPerPorTransInm",
                             "cnuImpPerMet", "cnuEjerMet", "cnuIC"})
    EXPECT_EQ(Texto(nombre), QString()) << nombre;
  // The situation is a code in which 0 is itself a choice, so it is shown, unlike a zero in the
  // amount and number boxes above.
  EXPECT_EQ(Texto("txtSi"), QStringLiteral("0"));
  // The record already holds 0 for this amount, so typing a zero changes nothing and just empties
  // the box.
  Escribir("cnuIC", QStringLiteral("0"));
  EXPECT_EQ(Texto("cnuIC"), QString());
  EXPECT_FALSE(objDeclarado().Modificado);
  // The comma is the decimal sign here: the text is stored as 1234.56 and shown again with its
  // thousands separator. This puts a value in place for the next zero to remove.
  Escribir("cnuIC", QStringLiteral("1234,56"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_DOUBLE_EQ(objDpfe().IC(), 1234.56);
  EXPECT_EQ(Texto("cnuIC"), QStringLiteral("1.234,56"));
  Escribir("cnuIC", QStringLiteral("0"));
  EXPECT_EQ(objDpfe().IC(), 0);
  EXPECT_EQ(Texto("cnuIC"), QString());
  // A minus sign alone is not yet a number. On leaving the box it reads as 0, and the box is
  // emptied like any other zero.
  Escribir("cnuCRE", QStringLiteral("-"));
  EXPECT_EQ(objDpfe().CRE(), 0);
  EXPECT_EQ(Texto("cnuCRE"), QString());
}

TEST_F(PanelDpfe, TypedTextIsStoredAsTypedAndMarksTheRecord) {
  Abrir();
  // Lower case, the inner spaces and the one at the end must all survive, so nothing may trim or
  // capitalise the text on its way to the record.
  Escribir("txtIIA", QStringLiteral("a1 - a9 "));
  EXPECT_EQ(objDpfe().IIA, QStringLiteral("a1 - a9 "));
  EXPECT_TRUE(objDeclarado().Modificado);
  // The box accepts a sign, and the value is stored just as typed, with no correction on leaving.
  Escribir("cnuEjerMet", QStringLiteral("-2013"));
  EXPECT_EQ(objDpfe().EJERMET, -2013);
}

// The typed texts hold digits alone, because the box's mask supplies the separators. Their order
// follows the language: day, month and year in Spanish, year, month and day in Basque.
struct CasoFecha {
  int32_t base;
  const char* tecleado;
  bool aviso;
  int32_t guardada;
  const char* mostrada;
};

class FechaCobro : public PanelDpfe, public ::testing::WithParamInterface<CasoFecha> {};

// Counts the wrong-date messages shown while it lives and closes each one.
// It sees a message as it is shown, before any other watcher can close it.
class AvisosFecha : public QObject {
 public:
  // Installed on the application object, the filter sees the events of every widget, so the
  // message can be caught without a pointer to it beforehand.
  AvisosFecha() { qApp->installEventFilter(this); }
  ~AvisosFecha() override { qApp->removeEventFilter(this); }
  int vistos = 0;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (evento->type() == QEvent::Show && w && w->objectName() == u"msgFechaIncorrecta") {
      ++vistos;
      // The close waits for the next turn of the event loop, since the message is still in the
      // middle of being shown. Passing the widget as context cancels the call if the message is
      // destroyed first.
      QTimer::singleShot(0, w, [w] { w->close(); });
    }
    // Lets the event go on to its receiver; returning true would swallow the show event being
    // counted.
    return false;
  }
};

TEST_P(FechaCobro, ATypedDateIsStoredOrRefusedKeepingTheStoredOne) {
  const CasoFecha caso = GetParam();
  IdiomaPrueba idioma(caso.base);
  objListaDeclaraciones().Ejercicio = 2014;
  objDeclarado().CDO = QStringLiteral("1");
  objDpfe().FMC = 20140310;
  Abrir();
  // Created after the panel is open, so it counts just the messages caused by the date typed
  // below.
  AvisosFecha avisos;
  Escribir("txtFMC", QString::fromLatin1(caso.tecleado));
  QCoreApplication::processEvents();
  EXPECT_EQ(avisos.vistos, caso.aviso ? 1 : 0);
  EXPECT_EQ(objDpfe().FMC, caso.guardada);
  // A refused date leaves 20140310 and the flag false. The text 01042014 stores 20140401 and sets
  // it, and so does emptying the box, which stores 0.
  EXPECT_EQ(objDeclarado().Modificado, caso.guardada != 20140310);
  EXPECT_EQ(Texto("txtFMC"), QString::fromLatin1(caso.mostrada));
  // The focus is back in the date box once its window is active again.
  if (caso.aviso) {
    Prueba::Activar(ventana_.get());
    EXPECT_EQ(ventana_->focusWidget(), Hijo("txtFMC"));
  }
}

// The refused dates fail for different reasons: 31 February does not exist, 0104201 lacks a digit,
// 2100 is not a leap year and so has no 29 February, and 20141301 has a month 13. An empty date is
// accepted and stored as 0 without a message.
INSTANTIATE_TEST_SUITE_P(
    Fechas, FechaCobro,
    ::testing::Values(CasoFecha{kCastellano, "01042014", false, 20140401, "01/04/2014"},
                      CasoFecha{kCastellano, "31022014", true, 20140310, "10/03/2014"},
                      CasoFecha{kCastellano, "0104201", true, 20140310, "10/03/2014"},
                      CasoFecha{kCastellano, "29022100", true, 20140310, "10/03/2014"},
                      CasoFecha{kCastellano, "", false, 0, "__/__/____"},
                      CasoFecha{kEuskera, "20140401", false, 20140401, "2014/04/01"},
                      CasoFecha{kEuskera, "20141301", true, 20140310, "2014/03/10"}));

// Every caption fits its label in its width, in the lines its height holds.
void ComprobarRotulos(QWidget* panel) {
  for (QLabel* etiqueta : panel->findChildren<QLabel*>()) {
    const QFontMetrics medidas(etiqueta->font());
    const QRect espacio = etiqueta->contentsRect();
    // The text is wrapped at the label's own width, with a height large enough not to limit it, so
    // the result gives the room it really needs. A single word wider than the label makes the
    // width check fail, and one line too many the height check.
    const QRect ocupado = medidas.boundingRect(QRect(0, 0, espacio.width(), 10000),
                                               Qt::TextWordWrap, etiqueta->text());
    EXPECT_LE(ocupado.width(), espacio.width()) << etiqueta->objectName().toStdString();
    EXPECT_LE(ocupado.height(), espacio.height()) << etiqueta->objectName().toStdString();
  }
}

TEST_F(PanelDpfe, CaptionsFitInBothLanguages) {
  // The year 2014 with the key Z is a combination in which both the property fields and the
  // collection frame are shown, so their captions are measured as they would be used.
  objListaDeclaraciones().Ejercicio = 2014;
  objDeclarado().CDO = QStringLiteral("Z");
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // Opens a new window on each turn, after the language is set, because the captions and the
    // order of the date mask depend on it.
    Abrir();
    ComprobarRotulos(panel_);
    EXPECT_EQ(Hijo<QLabel>("lblTipo")->text(), QStringLiteral("Tipo"));
    if (base == kEuskera) {
      EXPECT_EQ(Hijo<QLabel>("lblTitulo")->text(),
                QStringLiteral("JAULKITAKO FAKTUREN DATU PROPIOAK"));
      EXPECT_EQ(Texto("txtFMC"), QStringLiteral("____/__/__"));
    }
    // Saves a picture of the panel for each language when the variable has a value. The result of
    // the test does not depend on it.
    if (!qEnvironmentVariableIsEmpty("M718_CAPTURAS"))
      panel_->grab().save(QStringLiteral("/tmp/ctrDpfe_%1.png").arg(base));
  }
}

TEST_F(PanelDpfe, TabGoesThroughTheBoxesAndPickersInOrder) {
  objDeclarado().CDO = QStringLiteral("Z");
  Abrir();
  const char* orden[] = {"cnuNOFAC",
                         "cnuNOREG",
                         "txtIIA",
                         "txtIFR",
                         "cnuTRE",
                         "cnuCRE",
                         "cnuImpPerPorTransInm",
                         "picSi",
                         "txtRefCat",
                         "cnuImpPerMet",
                         "cnuEjerMet",
                         "txtFMC",
                         "cnuIC",
                         "picMC",
                         "txtMC_CC",
                         "picMAR"};
  // With the situation at 0 the reference box is disabled and Tab would skip it, so a situation is
  // chosen first to bring txtRefCat into the round.
  Elegir(panel_, QStringLiteral("SI"), QStringLiteral("1"), QStringLiteral("Comun"));
  Hijo(orden[0])->setFocus(Qt::TabFocusReason);
  for (const char* nombre : orden) {
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Hijo(nombre)) << nombre;
    // The key goes to whatever widget has the focus, not to the expected one, so a wrong stop also
    // shifts the ones after it; the first name reported is the place to look.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

}  // namespace
