/*
 * Drives the record editor ctrDeclarado inside a real records window: AbrirEditor opens it on a
 * new or a stored record, the tests type, choose, switch tabs or press buttons, and the boxes are
 * then compared with the shared models (objDeclarado, objDpbi, objDpfe, objDpfr) and, for saves,
 * with the table tOperadores. Those models outlive the editor, so a test can fill or clear them
 * behind its back. A dialog's answer has to be registered before the click that opens it, and
 * Procesar has to run before the effects of a click or a focus change are checked. Loops over
 * languages, books or cases delete ventana_ at the end of a pass so that the next one opens a new
 * window.
 */
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/records/ctrDpdoi.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

using EditorDeclarado = EditorDeclaradoPrueba;

// Without a book there is no own-data editor, so the tab bar holds just the invoice tab and
// DatosPropios gives null. Tab 1 comes with the choice of a book.
TEST_F(EditorDeclarado, ANewRecordShowsOnlyTheInvoiceDetailsTab) {
  AbrirEditor();
  EXPECT_EQ(Pestanas()->count(), 1);
  EXPECT_EQ(Pestanas()->tabText(0), QStringLiteral("Detalles de factura"));
  ASSERT_TRUE(Factura());
  EXPECT_TRUE(qobject_cast<ctrDatosPro*>(Factura()));
  EXPECT_TRUE(Factura()->isVisible());
  EXPECT_FALSE(DatosPropios());
  EXPECT_EQ(EnEditor<QLabel>("lblTitDeclarado")->text(), QStringLiteral("Datos del declarado"));
  // 32767 is the maximum length QLineEdit has by default, so the box itself sets no shorter limit.
  EXPECT_EQ(EnEditor<QLineEdit>("txtNIF")->maxLength(), 32767) << "typing limit, not a mask";
  EXPECT_TRUE(EnEditor<QLineEdit>("txtClave")->text().isEmpty()) << "key 0 shows empty";
  // The editor, its tabs and its buttons fit in the records window.
  EXPECT_LE(EnEditor("cmdCancelar")->geometry().right(), Editor()->width());
  EXPECT_LE(Factura()->geometry().bottom(), EnEditor("fraDeclarado")->height());
}

// Choosing a book makes its own-data editor but leaves it hidden behind the invoice details. The
// two editors take turns: selecting a tab shows one and hides the other, which the checks follow
// in both directions.
TEST_F(EditorDeclarado, ChoosingABookAddsItsTabWhoseEditorShowsWhenSelected) {
  AbrirEditor();
  ElegirLibro("E");
  EXPECT_EQ(objDeclarado().CDTL, QStringLiteral("E"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtCDTL")->text(), QStringLiteral("E"));
  EXPECT_FALSE(EnEditor<QPlainTextEdit>("txtDesLibro")->toPlainText().isEmpty());
  ASSERT_EQ(Pestanas()->count(), 2);
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Facturas enviadas "));
  EXPECT_EQ(Pestanas()->currentIndex(), 0) << "the selected tab never changes by itself";
  ASSERT_TRUE(DatosPropios());
  EXPECT_FALSE(DatosPropios()->isVisible());
  Pestanas()->setCurrentIndex(1);
  EXPECT_TRUE(DatosPropios()->isVisible());
  EXPECT_FALSE(Factura()->isVisible());
  EXPECT_EQ(DatosPropios()->pos(), EnEditor("fraPestanas")->pos());
  Pestanas()->setCurrentIndex(0);
  EXPECT_FALSE(DatosPropios()->isVisible());
  EXPECT_TRUE(Factura()->isVisible());
}

TEST_F(EditorDeclarado, EachBookGroupHasItsCaptionInBothLanguages) {
  const struct {
    const char* libro;
    const char* castellano;
    const char* euskera;
  } casos[] = {{"R", "Facturas recibidas ", "Jasotako fakturak "},
               {"F", "Facturas enviadas ", "Jaulkitako fakturak "},
               {"J", "Bienes de inversión", "Inbertsio-ondasunak"},
               {"U", "Operaciones Intracomunitarias", "Erkidego barruko eragiketak"}};
  for (int32_t base : {kCastellano, kEuskera}) {
    // The language is set before the editor opens and holds until the end of the pass, because
    // idioma is destroyed with its scope. Opening first would give captions of the language
    // before.
    IdiomaPrueba idioma(base);
    AbrirEditor();
    // U comes last in casos, so after this loop tab 1 still carries its caption, and that is the
    // one the width check below measures.
    for (const auto& caso : casos) {
      ElegirLibro(caso.libro);
      EXPECT_EQ(Pestanas()->tabText(1),
                QString::fromUtf8(base == kCastellano ? caso.castellano : caso.euskera));
    }
    // The widest caption is not cut.
    EXPECT_LE(Pestanas()->tabRect(1).right(), Pestanas()->width());
    // The window must go before the next pass, since its captions belong to the language of this
    // one.
    delete ventana_.data();
  }
}

TEST_F(EditorDeclarado, EveryCaptionFitsInBothLanguages) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    AbrirEditor();
    ComprobarRotulos();
    EXPECT_LE(Pestanas()->tabRect(0).right(), Pestanas()->width());
    delete ventana_.data();
  }
}

// Each book's own data, on its tab, lie whole inside the editor and above
// its buttons.
TEST_F(EditorDeclarado, EachBooksOwnDataFitAboveTheButtons) {
  AbrirEditor();
  // The buttons and the own data may have different parents, so both are mapped to the editor's
  // coordinates before they are compared.
  const int botones = EnEditor("cmdGuardar")->mapTo(Editor(), QPoint(0, 0)).y();
  // One book for each of the four own-data editors; F and J would only repeat those of E and I.
  for (const char* libro : {"E", "R", "I", "U"}) {
    SCOPED_TRACE(libro);
    ElegirLibro(libro);
    Pestanas()->setCurrentIndex(1);
    Procesar();
    QWidget* datos = DatosPropios();
    ASSERT_TRUE(datos);
    // QRect::bottom() is the last row inside the rectangle: data at y 100 with height 50 end at
    // 149, so buttons starting at 150 still pass the strict comparison below.
    const QRect area(datos->mapTo(Editor(), QPoint(0, 0)), datos->size());
    EXPECT_TRUE(Editor()->rect().contains(area));
    EXPECT_LT(area.bottom(), botones);
    // Each book is chosen from the invoice tab, as after opening.
    Pestanas()->setCurrentIndex(0);
  }
}

TEST_F(EditorDeclarado, IToJKeepsTheEditorAndItsDataAnotherBookResetsThem) {
  AbrirEditor();
  ElegirLibro("I");
  // A QPointer turns null when its widget is destroyed. That tells a kept editor from a replaced
  // one, where a plain pointer would be left dangling.
  QPointer<QWidget> bienes = DatosPropios();
  ASSERT_TRUE(bienes);
  objDpbi().IDBIEN = QStringLiteral("MAQUINA");
  objDpbi().PAD = 80;
  // The 7 is a marker in the model of book E: choosing E later clears objDpbi but must leave this
  // value alone.
  objDpfe().NOFAC = 7;  // left from some earlier record
  ElegirLibro("J");
  Procesar();
  EXPECT_EQ(DatosPropios(), bienes.data());
  EXPECT_EQ(objDpbi().IDBIEN, QStringLiteral("MAQUINA"));
  EXPECT_EQ(objDpbi().PAD, 80);
  EXPECT_EQ(objDeclarado().CDTL, QStringLiteral("J"));
  ElegirLibro("E");
  Procesar();
  EXPECT_FALSE(bienes) << "replaced";
  ASSERT_TRUE(DatosPropios());
  // The name is the same for the own-data editor of any book, so a count of 1 shows that the old
  // one is gone and not merely hidden under the new one.
  EXPECT_EQ(Editor()->findChildren<QWidget*>(QStringLiteral("ctrdatosdet")).size(), 1);
  EXPECT_TRUE(objDpbi().IDBIEN.isEmpty());
  EXPECT_EQ(objDpbi().PAD, 0);
  EXPECT_EQ(objDpfe().NOFAC, 7) << "the data of the book shown stays";
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Facturas enviadas "));
}

TEST_F(EditorDeclarado, ChoosingUAgainKeepsItsEditor) {
  AbrirEditor();
  ElegirLibro("U");
  // If the second choice of U built a new editor, this pointer would no longer match DatosPropios.
  QPointer<QWidget> intra = DatosPropios();
  objDpdoi().Inicializar();
  ElegirLibro("U");
  Procesar();
  EXPECT_EQ(DatosPropios(), intra.data()) << "the same code is no change of book";
}

TEST_F(EditorDeclarado, AnExistingRecordShowsItsBooksTabAtOnce) {
  // The first argument is how many records to store, the second the key of the one to open. Books
  // follow the key as "ERIU"[i % 4], so key 4 gives index 0, E.
  AbrirEditor(4, Clave(4));  // book E
  EXPECT_EQ(objDeclarado().CDTL, QStringLiteral("E"));
  ASSERT_EQ(Pestanas()->count(), 2);
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Facturas enviadas "));
  EXPECT_EQ(EnEditor<QLineEdit>("txtNIF")->text(), QStringLiteral("00000004Z"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtNombre")->text(), QStringLiteral("NOMBRE 000001"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDFac")->text(), QStringLiteral("F-4"));
  EXPECT_EQ(EnEditor<CajaFecha>("txtFechaExp")->Text(), QStringLiteral("15/01/2014"));
  // Loading fills boxes and model without counting as an edit; otherwise Cancelar would ask about
  // changes nobody made.
  EXPECT_FALSE(objDeclarado().Modificado);
}

TEST_F(EditorDeclarado, ARecordWithoutAKnownBookGetsTheReceivedInvoicesTab) {
  Declarados(2);
  // The record has to be stored before its book can be altered, which is why Declarados(2) runs
  // first and AbrirEditor then gets 0, adding no more records. X is not a book code the editor
  // knows, and the tab falls back to the one of R.
  bases_.EjecutarMod(QStringLiteral("UPDATE tOperadores SET CDTL = 'X' WHERE CSDO = 2"));
  AbrirEditor(0, Clave(2));
  ASSERT_EQ(Pestanas()->count(), 2);
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Facturas recibidas "));
}

// SelValorLista looks at the tag of the list to know which field it fills, and at the key of the
// current item for the value. The leading letter of the key is dropped: "c1" becomes 1 and is
// padded to "01" for the country, while "c6" becomes the plain number 6 for the key field.
TEST_F(EditorDeclarado, AOneDigitCountryCodeIsStoredWithTwoDigits) {
  AbrirEditor();
  // The list is never shown; a current item and a tag are all that SelValorLista needs from it
  // here.
  QTreeWidget lista;
  PonerTag(&lista, QStringLiteral("pais"));
  lista.setCurrentItem(AnadirElemento(&lista, QStringLiteral("c1"), QStringLiteral("UNO")));
  Editor()->SelValorLista(&lista);
  EXPECT_EQ(objDeclarado().PAIS, QStringLiteral("01"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtPais")->text(), QStringLiteral("01"));
  PonerTag(&lista, QStringLiteral("CLAVE"));
  lista.setCurrentItem(AnadirElemento(&lista, QStringLiteral("c6"), QStringLiteral("SEIS")));
  Editor()->SelValorLista(&lista);
  EXPECT_EQ(objDeclarado().CNIPR, 6);
  EXPECT_EQ(EnEditor<QLineEdit>("txtClave")->text(), QStringLiteral("6"));
}

// A record editor whose intra-community data editor cannot be made.
class EditorSinIntracomunitarias : public ctrDeclarado {
 public:
  using ctrDeclarado::ctrDeclarado;

 protected:
  // Index 3 is the editor that book U asks for. The other indices go to the base class, so book E
  // still works and can serve as the state to fall back on.
  QWidget* CrearDatosPropios(int indice, QWidget* contenedor) const override {
    if (indice == 3)
      throw Kendrum::Fallo(429, QStringLiteral("Vertalo"), QStringLiteral("sin control"));
    return ctrDeclarado::CrearDatosPropios(indice, contenedor);
  }
};

// The fault is thrown in the middle of a change of book from E to U. Model, code box, tab caption
// and own-data editor must all still be those of E afterwards, so nothing of E may be dropped
// before the new editor exists.
TEST_F(EditorDeclarado, AMissingOwnDataEditorIsAFaultAndTheBookStays) {
  // The replacement has to be in place before AbrirEditor, which is when the window makes its
  // editor.
  PonerEditor([](QWidget* c) -> QWidget* { return new EditorSinIntracomunitarias(c); });
  AbrirEditor();
  ElegirLibro("E");
  QPointer<QWidget> emitidas = DatosPropios();
  bool avisado = false;
  // Registered before the choice of U, because the fault window opens during it and has to be
  // closed for the test to go on.
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&avisado](QWidget* w) {
    avisado = true;
    w->close();
  });
  ElegirLibro("U");
  Procesar();
  EXPECT_TRUE(avisado);
  EXPECT_EQ(objDeclarado().CDTL, QStringLiteral("E"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtCDTL")->text(), QStringLiteral("E"));
  EXPECT_EQ(DatosPropios(), emitidas.data());
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Facturas enviadas "));
}

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to
// the previous one, round, from any box of the editor; the keyboard lands in
// the first control of the tab shown.
TEST_F(EditorDeclarado, TheKeysOfTabbedDialogsSwitchTheTabs) {
  AbrirEditor(3, Clave(3));  // book U: two tabs
  ASSERT_EQ(Pestanas()->count(), 2);
  // One key press: from tab desde with the focus in caja, the key must lead to tab hacia and put
  // the focus in foco.
  struct Caso {
    const char* que;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    int desde;
    const char* caja;
    int hacia;
    const char* foco;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlMayus = Qt::ControlModifier | Qt::ShiftModifier;
  // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift held can arrive too, so
  // both forms are tried. With two tabs, next from tab 1 goes round to 0 and previous from tab 0
  // goes round to 1. Boxes outside the tabs, such as txtNIF, must answer the keys as well.
  const Caso casos[] = {
      {"Ctrl+Tab", Qt::Key_Tab, ctrl, 0, "txtNombre", 1, "txtTOI"},
      {"Ctrl+Tab round", Qt::Key_Tab, ctrl, 1, "txtDESBIEN", 0, "txtCDTL"},
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, ctrlMayus, 0, "txtIDFac", 1, "txtTOI"},
      {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, ctrlMayus, 1, "txtNIF", 0, "txtCDTL"},
      {"Ctrl+PgDn", Qt::Key_PageDown, ctrl, 0, "cnuBaseImp", 1, "txtTOI"},
      {"Ctrl+PgUp", Qt::Key_PageUp, ctrl, 1, "txtPOI", 0, "txtCDTL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Pestanas()->setCurrentIndex(c.desde);
    Procesar();
    EnEditor(c.caja)->setFocus();
    Procesar();
    // A widget that is hidden or disabled does not get the focus. Stopping here keeps the key from
    // going to some other box and giving a misleading result.
    ASSERT_EQ(Prueba::Foco(), EnEditor(c.caja));
    QTest::keyClick(Prueba::Foco(), c.tecla, c.modificadores);
    Procesar();
    EXPECT_EQ(Pestanas()->currentIndex(), c.hacia);
    EXPECT_EQ(Prueba::Foco(), EnEditor(c.foco));
  }
}

// Ctrl+Tab from the invoice details lands in the first box of every book's
// own data, which shows it has the keyboard (a flat number box too).
TEST_F(EditorDeclarado, CtrlTabLandsInTheFirstBoxOfEveryBooksOwnData) {
  const struct {
    int registro;  // book "ERIU"[i % 4]
    const char* primera;
  } casos[] = {{4, "cnuNOFAC"}, {1, "cnuNOFAC"}, {2, "txtPAD"}, {3, "txtTOI"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.primera);
    AbrirEditor(4, Clave(c.registro));
    // Keyboard focus belongs to the active window, so the window is activated before the focus is
    // set.
    Prueba::Activar(ventana_);
    EnEditor("txtNombre")->setFocus();
    Procesar();
    QTest::keyClick(Prueba::Foco(), Qt::Key_Tab, Qt::ControlModifier);
    Procesar();
    ASSERT_EQ(Pestanas()->currentIndex(), 1);
    auto* caja = qobject_cast<QLineEdit*>(Prueba::Foco());
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->objectName(), QLatin1String(c.primera));
    // The object name alone would not tell where the box stands, so its place inside the own-data
    // editor is checked too.
    EXPECT_TRUE(DatosPropios()->isAncestorOf(caja));
    delete ventana_.data();
  }
}

// Tab reaches every code box, right before its picker, in the order the
// boxes stand.
TEST_F(EditorDeclarado, EveryCodeBoxIsATabStopRightBeforeItsPicker) {
  AbrirEditor(3, Clave(3));
  EnEditor("txtNIF")->setFocus();
  QStringList camino;
  // The walk starts on txtNIF, so the i == 0 part lets the first step through; after that, coming
  // back to txtNIF ends it. The limit of 60 stops a focus chain that never returns.
  for (int i = 0; i < 60 && (i == 0 || Prueba::Foco() != EnEditor("txtNIF")); ++i) {
    camino << Prueba::Foco()->objectName();
    QTest::keyClick(Prueba::Foco(), Qt::Key_Tab);
    Procesar();
  }
  const char* orden[] = {"txtNIF",   "txtNifRepLegal", "txtPais",       "picPais", "txtNombre",
                         "txtClave", "picClave",       "txtNoIDFiscal", "txtCDTL", "picLibro",
                         "txtCDO",   "picOpe",         "txtFechaExp"};
  // Starting at -1 makes position 0 valid for txtNIF. A name that Tab never reached gives -1 from
  // indexOf, which cannot be greater than anterior, so a missing box fails as surely as one out of
  // order.
  qsizetype anterior = -1;
  for (const char* nombre : orden) {
    const qsizetype donde = camino.indexOf(QString::fromLatin1(nombre));
    EXPECT_GT(donde, anterior) << nombre << ": " << camino.join(u' ').toStdString();
    anterior = donde;
  }
  // The order above allows other stops in between; here each picker must be the very next stop
  // after its box, for example position 3 after position 2.
  for (const auto& [caja, picker] : {std::pair{"txtPais", "picPais"},
                                     {"txtClave", "picClave"},
                                     {"txtCDTL", "picLibro"},
                                     {"txtCDO", "picOpe"}})
    EXPECT_EQ(camino.indexOf(QString::fromLatin1(picker)),
              camino.indexOf(QString::fromLatin1(caja)) + 1)
        << caja;
}

// A code typed into a code box is taken on leaving it as if chosen from its
// list, the book's own-data tab following; a text that is no code gives the
// box back its code, with a beep.
TEST_F(EditorDeclarado, ACodeTypedIntoACodeBoxIsTakenAsIfChosenFromItsList) {
  // muestra is both the text the box must end with and the value guardado must read from the
  // model, so a box that shows one thing while the model holds another fails.
  struct Caso {
    const char* caja;
    const char* tecleado;
    const char* muestra;
    std::function<QString(const cDeclarado&)> guardado;
    const char* descripcion;
    bool tomado;
  };
  const auto pais = [](const cDeclarado& d) { return d.PAIS; };
  // Lower case is accepted: "de" ends as "DE" and "u" as "U". "QQ" is no country, and as a new
  // record has none, the box goes back to empty, its description stays empty and one beep is
  // heard.
  const Caso casos[] = {
      {"txtPais", "de", "DE", pais, "txtDesPais", true},
      {"txtClave", "2", "2", [](const cDeclarado& d) { return QString::number(d.CNIPR); },
       "txtDesClave", true},
      {"txtCDTL", "u", "U", [](const cDeclarado& d) { return d.CDTL; }, "txtDesLibro", true},
      {"txtPais", "QQ", "", pais, "txtDesPais", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.caja << " " << c.tecleado);
    AbrirEditor();
    // Cleared after opening, so that a true value later can only come from the code typed.
    objDeclarado().Modificado = false;
    // The beep counter runs on through the whole program, so only the difference from this value
    // counts.
    const int pitidos = PitidosDados();
    Escribir(c.caja, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(EnEditor<QLineEdit>(c.caja)->text(), QString::fromLatin1(c.muestra));
    EXPECT_EQ(c.guardado(objDeclarado()), QString::fromLatin1(c.muestra));
    QWidget* descripcion = EnEditor(c.descripcion);
    // The description of the book is a QPlainTextEdit and the others are QLineEdits, so the text
    // is read according to the type found.
    const QString descrita = qobject_cast<QLineEdit*>(descripcion)
                                 ? qobject_cast<QLineEdit*>(descripcion)->text()
                                 : qobject_cast<QPlainTextEdit*>(descripcion)->toPlainText();
    EXPECT_EQ(!descrita.isEmpty(), c.tomado);
    EXPECT_EQ(objDeclarado().Modificado, c.tomado);
    EXPECT_EQ(PitidosDados() - pitidos, c.tomado ? 0 : 1);
    // Typing the book must have the same effect as choosing it from the list: the second tab
    // appears with the editor of U.
    if (QString::fromLatin1(c.caja) == u"txtCDTL") {
      ASSERT_EQ(Pestanas()->count(), 2);
      EXPECT_TRUE(qobject_cast<ctrDpdoi*>(DatosPropios()));
    }
    delete ventana_.data();
  }
}

// A click into an empty date box, anywhere, types the date from its start,
// in either language's order.
TEST_F(EditorDeclarado, AClickIntoAnEmptyDateBoxTypesTheDateFromItsStart) {
  // Both cases are 16 March 2014, typed day first in Spanish and year first in Basque. Both must
  // be stored as the same number, 20140316.
  const struct {
    int32_t base;
    const char* tecleado;
    const char* muestra;
  } casos[] = {{kCastellano, "16032014", "16/03/2014"}, {kEuskera, "20140316", "2014/03/16"}};
  // A date refused would be told in a message box.
  Prueba::VigilarModales();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.base);
    IdiomaPrueba idioma(c.base);
    AbrirEditor();
    auto* fecha = EnEditor<CajaFecha>("txtFechaExp");
    fecha->setText(QString());
    // The focus is moved away first, so that the click below really enters the box.
    EnEditor("txtNIF")->setFocus();
    Procesar();
    // The click lands in the middle of the box, where a plain line edit with a mask would put the
    // cursor among the blanks. The first digit must still go to the first place.
    QTest::mouseClick(fecha, Qt::LeftButton, Qt::NoModifier,
                      QPoint(fecha->width() / 2, fecha->height() / 2));
    Prueba::Teclear(fecha, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(fecha->Text(), QString::fromLatin1(c.muestra));
    // Moving the focus to the button leaves the date box, which stores the date; the button is not
    // pressed.
    EnEditor("cmdGuardar")->setFocus();
    Procesar();
    EXPECT_EQ(objDeclarado().FDE, 20140316);
    delete ventana_.data();
  }
}

TEST_F(EditorDeclarado, TypedIdentityIsTakenOnLeavingTheBox) {
  AbrirEditor();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNifRepLegal", QStringLiteral("87654321X"));
  Escribir("txtNombre", QStringLiteral("Empresa Declarada"));
  // Nothing moves the focus after this line, yet the model is expected to hold the value at once:
  // Escribir in this fixture leaves the box itself.
  Escribir("txtNoIDFiscal", QStringLiteral("FR1"));
  const cDeclarado& d = objDeclarado();
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.NIFREP, QStringLiteral("87654321X"));
  EXPECT_EQ(d.NIFDPR, QStringLiteral("FR1"));
  EXPECT_TRUE(d.Modificado);
}

TEST_F(EditorDeclarado, ChoosingTheSameCountryMarksTheRecordModified) {
  AbrirEditor();
  Elegir(EnEditor<BotonLista>("picPais"), QStringLiteral("FR"));
  EXPECT_EQ(objDeclarado().PAIS, QStringLiteral("FR"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtPais")->text(), QStringLiteral("FR"));
  EXPECT_FALSE(EnEditor<QLineEdit>("txtDesPais")->text().isEmpty());
  // The box is then set to a text the model does not hold, while the model keeps FR. Choosing FR
  // again changes no value, but it must still mark the record and bring the box back to the model.
  objDeclarado().Modificado = false;
  EnEditor<QLineEdit>("txtPais")->setText(QStringLiteral("XX"));
  Elegir(EnEditor<BotonLista>("picPais"), QStringLiteral("FR"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(EnEditor<QLineEdit>("txtPais")->text(), QStringLiteral("FR")) << "model value back";
}

TEST_F(EditorDeclarado, AKeyChosenShowsItsCodeAndDescription) {
  AbrirEditor();
  Elegir(EnEditor<BotonLista>("picClave"), QStringLiteral("2"));
  EXPECT_EQ(objDeclarado().CNIPR, 2);
  EXPECT_EQ(EnEditor<QLineEdit>("txtClave")->text(), QStringLiteral("2"));
  EXPECT_FALSE(EnEditor<QLineEdit>("txtDesClave")->text().isEmpty());
}

TEST_F(EditorDeclarado, ASaveWithFaultsStaysWithTheTypedValues) {
  AbrirEditor();
  QPointer<QWidget> editor = Editor();
  // The control letter of a NIF comes from the number modulo 23: 12345678 leaves 14, which stands
  // for Z, so A is wrong.
  Escribir("txtNIF", QStringLiteral("12345678A"));  // wrong control letter
  bool lista = false;
  // The fault list would hold up the click on Guardar until somebody closed it, so its handler is
  // registered first.
  Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&lista](QWidget* w) {
    lista = true;
    w->close();
  });
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  EXPECT_TRUE(lista);
  ASSERT_TRUE(editor);
  // The same editor object must still be in the window, with the faulty value both in the box and
  // in the model, so that the user can correct it.
  EXPECT_EQ(CtrDatos(), editor.data());
  EXPECT_EQ(EnEditor<QLineEdit>("txtNIF")->text(), QStringLiteral("12345678A"));
  EXPECT_EQ(objDeclarado().NIF, QStringLiteral("12345678A"));
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM tOperadores")), 0);
}

// Follows a record through the whole save: boxes to model, model to table, then back to the list
// with the new row selected.
TEST_F(EditorDeclarado, ASaveWithoutFaultsGoesBackToTheListWithTheRecordSelected) {
  // Three records exist beforehand, so the new one is the fourth row and gets Clave(4).
  AbrirEditor(3);
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNombre", QStringLiteral("EMPRESA DECLARADA"));
  ElegirLibro("R");
  Escribir("txtFechaExp", QStringLiteral("15012014"));
  Escribir("cnuTipoImp", QStringLiteral("21"));
  Escribir("cnuBaseImp", QStringLiteral("1000"));
  Escribir("cnuCuota", QStringLiteral("210"));
  Escribir("cnuImpFac", QStringLiteral("1210"));
  Escribir("txtIDFac", QStringLiteral("F-9"));
  // The received-invoice data the own-data editor would have taken.
  objDpfr().NOFAC = 1;
  objDpfr().NOREG = 1;
  objDpfr().setCD(210);
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Lista()) << "back to the list";
  EXPECT_EQ(Tabla()->model()->rowCount(), 4);
  EXPECT_EQ(ClaveActual(), Clave(4));
  // The table holds other forms than the boxes: 15012014 is stored as 20140115, and a base of 1000
  // as 100000 hundredths.
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM tOperadores WHERE IDFACTURA = 'F-9' "
                                  "AND FDE = 20140115 AND BIMP = 100000 AND CDTL = 'R'")),
            1);
}

TEST_F(EditorDeclarado, AnInvestmentGoodsRecordTypedAndSavedOpensWithTheSameValues) {
  AbrirEditor();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNombre", QStringLiteral("EMPRESA DECLARADA"));
  ElegirLibro("I");
  Escribir("txtFechaExp", QStringLiteral("15012014"));
  Escribir("cnuBaseImp", QStringLiteral("1000"));
  Escribir("txtIDFac", QStringLiteral("F-7"));
  // The own-data boxes can only take the focus once their tab is shown, so it is selected before
  // anything is typed into them.
  Pestanas()->setCurrentIndex(1);
  ASSERT_TRUE(DatosPropios()->isVisible());
  Escribir("txtPAD", QStringLiteral("80"));
  Escribir("txtFIU", QStringLiteral("01022014"));
  Escribir("txtIDBIEN", QStringLiteral("MAQUINA 1"));
  Escribir("txtIDE", QStringLiteral("ENTREGA 1"));
  // A fault list would stay unanswered and fail the test.
  Prueba::VigilarModales();
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Lista()) << "saved without faults";
  ASSERT_EQ(Tabla()->model()->rowCount(), 1);
  EXPECT_EQ(ClaveActual(), Clave(1));
  // Whatever the models hold now, reopening reads the store.
  objDeclarado().InicializarDeclarado();
  // The record is reopened through the list's own button, so the values compared below have gone
  // to the store and back.
  SeleccionarElemento(Tabla(), 1);
  Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
  Procesar();
  ASSERT_TRUE(Editor());
  EXPECT_EQ(EnEditor<QLineEdit>("txtNIF")->text(), QStringLiteral("12345678Z"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtNombre")->text(), QStringLiteral("EMPRESA DECLARADA"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtCDTL")->text(), QStringLiteral("I"));
  EXPECT_EQ(EnEditor<CajaFecha>("txtFechaExp")->Text(), QStringLiteral("15/01/2014"));
  EXPECT_DOUBLE_EQ(EnEditor<CajaNum>("cnuBaseImp")->Value(), 1000);
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDFac")->text(), QStringLiteral("F-7"));
  ASSERT_EQ(Pestanas()->count(), 2);
  EXPECT_EQ(Pestanas()->tabText(1), QStringLiteral("Bienes de inversión"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtPAD")->text(), QStringLiteral("80"));
  EXPECT_EQ(EnEditor<CajaFecha>("txtFIU")->Text(), QStringLiteral("01/02/2014"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDBIEN")->text(), QStringLiteral("MAQUINA 1"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDE")->text(), QStringLiteral("ENTREGA 1"));
}

// Text put into boxes without a key (the context menu's paste, drag and
// drop) is saved, also on the own-data tab once the user has gone back to
// the invoice tab.
TEST_F(EditorDeclarado, PastedAndDroppedTextIsSavedOnEitherTab) {
  AbrirEditor();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  // Pasting and dropping send no key press to the box, so an editor that noticed edits by keys
  // alone would lose these texts.
  Prueba::Pegar(EnEditor<QLineEdit>("txtNombre"), QStringLiteral("EMPRESA PEGADA"));
  ElegirLibro("I");
  Escribir("txtFechaExp", QStringLiteral("15012014"));
  Escribir("cnuBaseImp", QStringLiteral("1000"));
  Escribir("txtIDFac", QStringLiteral("F-7"));
  // A failed ASSERT inside a helper only returns from the helper. This wrapper ends the test as
  // well, instead of typing into boxes that are not there.
  ASSERT_NO_FATAL_FAILURE(AbrirDatosPropios());
  Escribir("txtPAD", QStringLiteral("80"));
  Escribir("txtFIU", QStringLiteral("01022014"));
  Prueba::Soltar(EnEditor<QLineEdit>("txtIDBIEN"), QStringLiteral("MAQUINA 1"));
  Prueba::Pegar(EnEditor<QLineEdit>("txtIDE"), QStringLiteral("ENTREGA 1"));
  // The tab is left by a mouse click, right after the paste into txtIDE. The own data are hidden
  // when Guardar is pressed, and their last text must be saved all the same.
  QTest::mouseClick(Pestanas(), Qt::LeftButton, {}, Pestanas()->tabRect(0).center());
  Procesar();
  ASSERT_FALSE(DatosPropios()->isVisible());
  Prueba::VigilarModales();
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Lista()) << "saved without faults";
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM tOperadores WHERE NOMBRE = 'EMPRESA "
                                  "PEGADA' AND IDFACTURA = 'F-7'")),
            1);
  // Emptying the model first makes sure that the texts read after reopening come from the store.
  objDeclarado().InicializarDeclarado();
  SeleccionarElemento(Tabla(), 1);
  Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
  Procesar();
  ASSERT_TRUE(Editor());
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDBIEN")->text(), QStringLiteral("MAQUINA 1"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtIDE")->text(), QStringLiteral("ENTREGA 1"));
}

TEST_F(EditorDeclarado, CancelAfterChangesAsksAndNoKeepsTheEditor) {
  AbrirEditor(2);
  QPointer<QWidget> editor = Editor();
  Escribir("txtNombre", QStringLiteral("OTRO"));
  bool preguntado = false;
  // The answer is No and has to be waiting before the click. The flag shows that the question was
  // really asked, since staying in the editor would not prove it.
  Responder(false, &preguntado);
  QTest::mouseClick(EnEditor<QPushButton>("cmdCancelar"), Qt::LeftButton);
  Procesar();
  EXPECT_TRUE(preguntado);
  ASSERT_TRUE(editor);
  EXPECT_EQ(EnEditor<QLineEdit>("txtNombre")->text(), QStringLiteral("OTRO"));

  preguntado = false;
  // Each answer serves one question, so the second click needs its own, this time Yes.
  Responder(true, &preguntado);
  QTest::mouseClick(EnEditor<QPushButton>("cmdCancelar"), Qt::LeftButton);
  Procesar();
  EXPECT_TRUE(preguntado);
  EXPECT_FALSE(editor);
  // Leaving the editor ends with a records window other than the one the fixture knew, so ventana_
  // is pointed at it before the list is looked up.
  ventana_ = qobject_cast<frmDeclarados_718*>(MostrarVentana(QStringLiteral("frmDeclarados_718")));
  ASSERT_TRUE(ventana_);
  ASSERT_TRUE(Lista()) << "a fresh records window with its list";
  EXPECT_EQ(Tabla()->model()->rowCount(), 2);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kDeclarados);
  EXPECT_FALSE(objDeclarado().Modificado);
}

// No answer is registered here: with nothing changed, Cancelar must close the editor without a
// question.
TEST_F(EditorDeclarado, CancelWithoutChangesLeavesAtOnce) {
  AbrirEditor(2);
  QPointer<QWidget> editor = Editor();
  QTest::mouseClick(EnEditor<QPushButton>("cmdCancelar"), Qt::LeftButton);
  Procesar();
  EXPECT_FALSE(editor);
  ventana_ = qobject_cast<frmDeclarados_718*>(MostrarVentana(QStringLiteral("frmDeclarados_718")));
  ASSERT_TRUE(Lista());
}

// The letter after "&" in a caption: its access key.
QChar TeclaDeAcceso(const QString& rotulo) {
  // For "&Guardar" this gives G. A caption without "&", or with it as the last character, gives a
  // null QChar, which the callers check. Upper case matters because Qt::Key has the codes of the
  // capital letters.
  const qsizetype i = rotulo.indexOf(u'&');
  return i >= 0 && i + 1 < rotulo.size() ? rotulo[i + 1].toUpper() : QChar();
}

TEST_F(EditorDeclarado, TheFirstFieldHasTheFocusWhenTheEditorOpens) {
  AbrirEditor();
  EXPECT_EQ(Prueba::Foco(), EnEditor("txtNIF")) << "a new record";
  QTest::mouseClick(EnEditor<QPushButton>("cmdCancelar"), Qt::LeftButton);
  Procesar();
  delete ventana_.data();
  AbrirEditor(2, Clave(1));
  EXPECT_EQ(Prueba::Foco(), EnEditor("txtNIF")) << "a stored record";
}

// From the first field, Tab reaches Guardar and Cancelar on either tab of a
// record of every book, and comes back round to the first field.
TEST_F(EditorDeclarado, TabReachesGuardarAndCancelarForEveryBook) {
  // Keys 1 to 4 give the books R, I, U and E, one for each own-data editor.
  Declarados(4);
  for (int clave = 1; clave <= 4; ++clave) {
    Abrir();
    Prueba::Activar(ventana_);
    SeleccionarElemento(Tabla(), clave);
    Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
    Procesar();
    ASSERT_TRUE(Editor());
    ASSERT_EQ(Pestanas()->count(), 2) << clave;
    // The own data take part in the focus chain only while their tab is shown, so the round is
    // walked once per tab.
    for (int pestana : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "record " << clave << " tab " << pestana);
      Pestanas()->setCurrentIndex(pestana);
      Procesar();
      EnEditor("txtNIF")->setFocus();
      QStringList camino;
      // As the walk starts on txtNIF, the first step is let through and the return to it ends the
      // loop. If 80 steps are not enough, the focus check below fails and prints the path.
      for (int i = 0; i < 80 && (i == 0 || Prueba::Foco() != EnEditor("txtNIF")); ++i) {
        camino << Prueba::Foco()->objectName();
        QTest::keyClick(Prueba::Foco(), Qt::Key_Tab);
        Procesar();
      }
      EXPECT_EQ(Prueba::Foco(), EnEditor("txtNIF")) << camino.join(u' ').toStdString();
      EXPECT_TRUE(camino.contains(QStringLiteral("cmdGuardar"))) << camino.join(u' ').toStdString();
      EXPECT_TRUE(camino.contains(QStringLiteral("cmdCancelar")));
      EXPECT_EQ(camino.indexOf(QStringLiteral("cmdCancelar")),
                camino.indexOf(QStringLiteral("cmdGuardar")) + 1);
    }
    delete ventana_.data();
  }
}

// Alt and the letter of Guardar or Cancelar press the button from a box,
// in either language, and never type the letter into the box.
TEST_F(EditorDeclarado, AccessKeysPressGuardarAndCancelarAndTypeNothing) {
  for (int32_t base : {kCastellano, kEuskera}) {
    SCOPED_TRACE(base);
    IdiomaPrueba idioma(base);
    AbrirEditor();
    const QString guardar = EnEditor<QPushButton>("cmdGuardar")->text();
    const QString cancelar = EnEditor<QPushButton>("cmdCancelar")->text();
    // Without its "&" the caption must be exactly the text of the string table, so the access key
    // may mark a letter but not alter the words.
    EXPECT_EQ(QString(guardar).remove(u'&'), TablaCadenas::Texto(base + 213));
    EXPECT_EQ(QString(cancelar).remove(u'&'), TablaCadenas::Texto(base + 107));
    ASSERT_FALSE(TeclaDeAcceso(guardar).isNull());
    ASSERT_FALSE(TeclaDeAcceso(cancelar).isNull());
    // With the same letter on both buttons Qt would see an ambiguous shortcut and press neither.
    ASSERT_NE(TeclaDeAcceso(guardar), TeclaDeAcceso(cancelar));

    // An empty record: Guardar shows its faults.
    auto* nombre = EnEditor<QLineEdit>("txtNombre");
    nombre->setFocus();
    Prueba::Teclear(nombre, QStringLiteral("OTRO"));
    bool faltas = false;
    Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&faltas](QWidget* w) {
      faltas = true;
      w->close();
    });
    nombre->setFocus();
    QTest::keyClick(nombre, static_cast<Qt::Key>(TeclaDeAcceso(guardar).unicode()),
                    Qt::AltModifier);
    // A button answers its shortcut with animateClick, which clicks a moment later by a timer, so
    // the result is waited for instead of checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&faltas] { return faltas; }, Prueba::Plazo(3000)))
        << "Guardar was pressed";
    EXPECT_EQ(nombre->text(), QStringLiteral("OTRO")) << "nothing typed";

    // The text typed above has changed this record, and Cancelar would ask about it; the second
    // half therefore starts with a new window.
    delete ventana_.data();

    // An unchanged record: Cancelar leaves at once.
    AbrirEditor();
    QPointer<QWidget> editor = Editor();
    auto* nif = EnEditor<QLineEdit>("txtNIF");
    nif->setFocus();
    QTest::keyClick(nif, static_cast<Qt::Key>(TeclaDeAcceso(cancelar).unicode()), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&editor] { return !editor; }, Prueba::Plazo(3000)))
        << "Cancelar was pressed";
    delete ventana_.data();
  }
}

// The cancel question speaks of the record, in the interface language.
TEST_F(EditorDeclarado, TheCancelQuestionSpeaksOfTheRecord) {
  for (int32_t base : {kCastellano, kEuskera}) {
    SCOPED_TRACE(base);
    IdiomaPrueba idioma(base);
    AbrirEditor();
    Escribir("txtNombre", QStringLiteral("OTRO"));
    // The text is copied while the message box is open, since the box is gone by the time the
    // click on Cancelar returns.
    QString texto;
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&texto](QWidget* w) {
      texto = Prueba::Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      // This is the message box's own cmdCancelar, searched under w, and not the editor's button
      // of the same name.
      Prueba::Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
    });
    QTest::mouseClick(EnEditor<QPushButton>("cmdCancelar"), Qt::LeftButton);
    Procesar();
    EXPECT_EQ(texto, TablaCadenas::Texto(base + 760));
    EXPECT_NE(texto, TablaCadenas::Texto(base + 207)) << "not the declarant's question";
    EXPECT_FALSE(texto.isEmpty());
    delete ventana_.data();
  }
}

}  // namespace
