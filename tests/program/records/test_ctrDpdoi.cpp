/*
 * Drives the ctrDpdoi panel through its own widgets and checks what reaches the cDpdoi record, the
 * boxes and the Modificado flag. In the first fixture a test prepares the record and the language
 * and then calls Crear, because the boxes are expected to show what the record held when the panel
 * was built. Typed text is stored when the focus leaves a box, so Entrar, Teclear and Salir run in
 * that order before the record is examined; a list choice is stored by the time Elegir returns.
 * The second fixture opens the panel inside the whole record editor and follows the values down to
 * a row of tdpdoi.
 */
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

#include "program/records/cDpdoi.h"
#include "program/records/ctrDpdoi.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "tests/program/records/DatosPropiosPrueba.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

// Caja with no type argument serves the single-line boxes. The box txtOFOD is a QPlainTextEdit, so
// it is read through Ofod() or looked up with its type named.
class DpdoiTest : public DatosPropiosPrueba {
 protected:
  // Hides the inherited template of the same name and fixes its type. Tests call it again inside
  // loops to get a panel built from the record as it then stands, so boxes must be looked up anew
  // after each call: a pointer from an earlier Caja belongs to the earlier panel.
  void Crear() { DatosPropiosPrueba::Crear<ctrDpdoi>(); }

  QString Ofod() const { return Caja<QPlainTextEdit>("txtOFOD")->toPlainText(); }

  // Opens the list of `picker` as `abrir` does and chooses the entry of
  // `codigo` with Enter; answers what the list showed: its key, the current
  // entry's code on showing, the window's width and height.
  QStringList Elegir(const char* picker, const QString& codigo,
                     const std::function<void(BotonLista*)>& abrir) {
    // Stays empty if the list window never appears, so a caller that indexes the answer has to
    // check its size first.
    QStringList visto;
    // Registered before the picker is triggered, because the callback has to act while the list is
    // open. It captures locals and parameters by reference, so it must have run by the time this
    // function returns.
    Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [&](QWidget* w) {
      auto* ventana = static_cast<frmContenedorLista_718*>(w);
      QTreeWidget* lista = ventana->lsvLista();
      // Read before the loop below moves the current entry, so the second answer is the entry the
      // list itself opened on. A dash means that there was none, which an empty string could not
      // tell apart from an entry with an empty code.
      const QTreeWidgetItem* actual = lista->currentItem();
      visto << Tag(lista) << (actual ? CodigoElemento(actual) : QStringLiteral("-"))
            << QString::number(ventana->width()) << QString::number(ventana->height());
      // A code that matches no entry moves nothing, and the Enter key then goes to the list with
      // its opening entry still current.
      for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (CodigoElemento(lista->topLevelItem(i)) == codigo)
          lista->setCurrentItem(lista->topLevelItem(i));
      // Sent straight to the tree, so the choice does not depend on which widget has the focus at
      // that moment.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(lista, &enter);
    });
    abrir(Caja<BotonLista>(picker));
    Procesar();
    return visto;
  }
  // The usual way in, a click made by the program. The longer form exists for other ways of
  // opening, such as the Enter key.
  QStringList Elegir(const char* picker, const QString& codigo) {
    return Elegir(picker, codigo, [](BotonLista* boton) { boton->click(); });
  }
};

// Gives the nine fields of the panel values that are neither empty nor zero, with codes that have
// a description, so a field that is lost or not shown stands out. It leaves the Modificado flag
// alone; tests that need it false set it themselves.
void Llenar(cDpdoi& d) {
  d.TOI = QStringLiteral("A");
  d.CD = QStringLiteral("R");
  d.CEM = QStringLiteral("FR");
  d.PDE = 45;
  d.DESBIEN = QStringLiteral("MAQUINARIA");
  d.DOI = QStringLiteral("RUE DE LA PAIX 1");
  d.POI = QStringLiteral("PARIS");
  d.CP = QStringLiteral("75002");
  d.OFOD = QStringLiteral("FACTURAS 1 A 3");
}

// BaseIdioma is read at the moment of the call, so one id gives the text of whichever language is
// in force then. A result kept from before a change of language would be compared with the wrong
// text.
QString Mayusculas(int id) { return TablaCadenas::Texto(BaseIdioma + id).toUpper(); }

TEST_F(DpdoiTest, IsMadeByItsRegisteredNameIntoAnyContainer) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Crear();
    // Stops the test here on failure, since the lines below look up widgets that only this panel
    // is known to have.
    ASSERT_NE(qobject_cast<ctrDpdoi*>(editor_), nullptr);
    EXPECT_EQ(editor_->objectName(), QStringLiteral("ctrdatosdet"));
    EXPECT_EQ(editor_->parentWidget(), contenedor_.data());
    // The title is expected in capitals, while the caption below it keeps the case it has in the
    // string table.
    EXPECT_EQ(Caja<QLabel>("lblTitulo")->text(), Mayusculas(382));
    EXPECT_EQ(Caja<QLabel>("lblCP")->text(), TablaCadenas::Texto(base + 131));
  }
}

TEST_F(DpdoiTest, ShowsEveryFieldWithTheCodesDescribedInTheLanguage) {
  Llenar(objDpdoi());
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Crear();
    // Built again on each turn because the three descriptions depend on the language: the code FR
    // has to give FRANCIA in one and FRANTZIA in the other, from the same record.
    const std::pair<const char*, QString> casos[] = {
        {"txtTOI", QStringLiteral("A")},
        {"txtDesTOI", Mayusculas(237)},
        {"txtCD", QStringLiteral("R")},
        {"txtDesCD", Mayusculas(240)},
        {"txtCEM", QStringLiteral("FR")},
        {"txtDesCEM", base == kCastellano ? QStringLiteral("FRANCIA") : QStringLiteral("FRANTZIA")},
        {"txtPDE", QStringLiteral("45")},
        {"txtDESBIEN", QStringLiteral("MAQUINARIA")},
        {"txtDOI", QStringLiteral("RUE DE LA PAIX 1")},
        {"txtPOI", QStringLiteral("PARIS")},
        {"txtCP", QStringLiteral("75002")},
    };
    for (const auto& [caja, texto] : casos) EXPECT_EQ(Caja(caja)->text(), texto) << caja;
    EXPECT_EQ(Ofod(), QStringLiteral("FACTURAS 1 A 3"));
    // A description longer than its box shows its beginning.
    EXPECT_EQ(Caja("txtDesTOI")->cursorPosition(), 0);
  }
}

TEST_F(DpdoiTest, EmptyFieldsAndAZeroTermShowEmptyBoxes) {
  objDpdoi().CEM = QStringLiteral("ZZ");  // not in the country table
  Crear();
  // The box txtCEM is left out on purpose of the empty ones: an unknown country code is still
  // shown as itself, and it is its description that stays empty. The term is here because a PDE of
  // 0 shows as an empty box, not as the digit 0.
  for (const char* caja : {"txtTOI", "txtDesTOI", "txtCD", "txtDesCD", "txtDesCEM", "txtPDE",
                           "txtDESBIEN", "txtDOI", "txtPOI", "txtCP"})
    EXPECT_EQ(Caja(caja)->text(), QString()) << caja;
  EXPECT_EQ(Caja("txtCEM")->text(), QStringLiteral("ZZ"));
  EXPECT_EQ(Ofod(), QString());
}

// Tab follows the panel from top to bottom, each code box right before its
// picker; the descriptions only show.
TEST_F(DpdoiTest, TabGoesTopToBottomEachCodeBoxBeforeItsPicker) {
  Crear();
  for (const char* caja : {"txtDesTOI", "txtDesCD", "txtDesCEM"}) {
    EXPECT_TRUE(Prueba::SoloMuestra(Caja(caja)));
    EXPECT_EQ(Caja(caja)->focusPolicy(), Qt::NoFocus) << caja;
  }
  // The first box is repeated at the end, so the loop also proves that the focus wraps round from
  // txtOFOD to txtTOI.
  const char* orden[] = {"txtTOI",     "picTOI", "txtCD",  "picCD", "txtCEM",  "picCEM", "txtPDE",
                         "txtDESBIEN", "txtDOI", "txtPOI", "txtCP", "txtOFOD", "txtTOI"};
  Entrar("txtTOI");
  for (const char* siguiente : orden) {
    // The check comes before the move, so each turn looks at the stop reached by the previous
    // Salir, and the first turn at the box entered above.
    EXPECT_EQ(Prueba::Foco(), Caja<QWidget>(siguiente)) << siguiente;
    Salir();
  }
}

// The stored value is tested with a function rather than a string because the fields differ in
// type: PDE is a number and the others are texts.
struct CasoTexto {
  const char* caja;
  const char* teclas;
  std::function<bool(const cDpdoi&)> guardado;
};

TEST_F(DpdoiTest, LeavingABoxStoresItsTextAndMarksTheRecord) {
  // The leading zero of 045 shows that the term is read as a number: it has to be stored as 45.
  const CasoTexto casos[] = {
      {"txtPDE", "045", [](const cDpdoi& d) { return d.PDE == 45; }},
      {"txtDESBIEN", "Tornos", [](const cDpdoi& d) { return d.DESBIEN == u"Tornos"; }},
      {"txtDOI", "Calle 2", [](const cDpdoi& d) { return d.DOI == u"Calle 2"; }},
      {"txtPOI", "Lyon", [](const cDpdoi& d) { return d.POI == u"Lyon"; }},
      {"txtCP", "69001", [](const cDpdoi& d) { return d.CP == u"69001"; }},
      {"txtOFOD", "Albaranes", [](const cDpdoi& d) { return d.OFOD == u"Albaranes"; }},
  };
  for (const CasoTexto& caso : casos) {
    // Record and flag are both reset before the panel is built. Without this the flag would still
    // be true from the previous case, and the check that typing alone commits nothing would fail.
    objDpdoi().Inicializar();
    objDeclarado().Modificado = false;
    Crear();
    Entrar(caso.caja);
    Prueba::Teclear(Caja<QWidget>(caso.caja), QString::fromUtf8(caso.teclas));
    EXPECT_FALSE(objDeclarado().Modificado) << caso.caja << ": only leaving commits";
    Salir();
    EXPECT_TRUE(caso.guardado(objDpdoi())) << caso.caja;
    EXPECT_TRUE(objDeclarado().Modificado) << caso.caja;
  }
  // The term shows as a number the next time the editor is built.
  objDpdoi().PDE = 45;
  Crear();
  EXPECT_EQ(Caja("txtPDE")->text(), QStringLiteral("45"));
}

TEST_F(DpdoiTest, LeavingBoxesUntouchedMarksNothing) {
  // The empty record matters as much as the full one: an empty term box has to read back as the
  // stored 0 and not count as a change.
  for (bool lleno : {false, true}) {
    objDpdoi().Inicializar();
    if (lleno) Llenar(objDpdoi());
    objDeclarado().Modificado = false;
    Crear();
    Entrar("picTOI");
    // Ten moves from picTOI go through txtCD, picCD, txtCEM, picCEM, txtPDE, txtDESBIEN, txtDOI,
    // txtPOI and txtCP, and end on txtOFOD.
    for (int i = 0; i < 10; ++i) Salir();
    EXPECT_FALSE(objDeclarado().Modificado) << lleno;
    EXPECT_EQ(objDpdoi().PDE, lleno ? 45 : 0);
  }
}

TEST_F(DpdoiTest, TheTermTakesDigitsOnlyAndAPastedTextReadsAsZero) {
  objDpdoi().PDE = 12;
  Crear();
  Entrar("txtPDE");
  Caja("txtPDE")->selectAll();
  // The selected 12 is replaced. From the typed text the letters and the minus sign are dropped,
  // which leaves 71234, and the box keeps the first three digits, 712.
  Prueba::Teclear(Caja("txtPDE"), QStringLiteral("a-7x1234"));
  EXPECT_EQ(Caja("txtPDE")->text(), QStringLiteral("712"));
  // Setting the text from code gets past the filter on typed keys, as a paste is meant to here.
  // The record still holds 12 at this point, since nothing is stored until the box is left, so
  // ending at 0 is a change and sets the flag.
  Caja("txtPDE")->setText(QStringLiteral("ab"));
  Salir();
  EXPECT_EQ(objDpdoi().PDE, 0);
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(DpdoiTest, TheTextsKeepTheirLengthLimits) {
  const std::pair<const char*, int> limites[] = {
      {"txtDESBIEN", 35}, {"txtDOI", 40}, {"txtPOI", 22}, {"txtCP", 10}, {"txtOFOD", 135}};
  Crear();
  for (const auto& [caja, limite] : limites) {
    Entrar(caja);
    // Types five characters more than the limit: for txtDESBIEN 40 are typed and 35 must remain.
    Prueba::Teclear(Caja<QWidget>(caja), QStringLiteral("x").repeated(limite + 5));
    Salir();
  }
  // The lengths are measured in the record, not in the boxes, so they cover the store as well as
  // the typing.
  EXPECT_EQ(objDpdoi().DESBIEN.size(), 35);
  EXPECT_EQ(objDpdoi().DOI.size(), 40);
  EXPECT_EQ(objDpdoi().POI.size(), 22);
  EXPECT_EQ(objDpdoi().CP.size(), 10);
  EXPECT_EQ(objDpdoi().OFOD.size(), 135);
}

TEST_F(DpdoiTest, OtherDocumentsTakeNoLineBreak) {
  Crear();
  Entrar("txtOFOD");
  Prueba::Teclear(Caja<QWidget>("txtOFOD"), QStringLiteral("AB"));
  // In an ordinary QPlainTextEdit this key would start a new line and the text would read back
  // with a break between AB and C.
  Prueba::PulsarEnter(Caja<QWidget>("txtOFOD"));
  Prueba::Teclear(Caja<QWidget>("txtOFOD"), QStringLiteral("C"));
  EXPECT_EQ(Ofod(), QStringLiteral("ABC"));
}

TEST_F(DpdoiTest, EnteringATextBoxSelectsItsWholeText) {
  Llenar(objDpdoi());
  Crear();
  for (const char* caja : {"txtPDE", "txtDESBIEN", "txtDOI", "txtPOI", "txtCP"}) {
    Entrar(caja);
    EXPECT_EQ(Caja(caja)->selectedText(), Caja(caja)->text()) << caja;
  }
  Entrar("txtOFOD");
  // A plain text edit gives its selection through the cursor, where Qt puts a paragraph separator
  // in place of each line break. The direct comparison holds because the text from Llenar has a
  // single line.
  EXPECT_EQ(Caja<QPlainTextEdit>("txtOFOD")->textCursor().selectedText(), Ofod());
}

// One picker with the code to choose and what must follow from it. The two sizes are in the unit
// that Pixeles converts to pixels, so they cannot be compared with a widget's size directly.
struct CasoLista {
  const char* picker;
  const char* codigo;
  std::function<QString(const cDpdoi&)> campo;
  const char* caja;
  const char* descripcion;
  std::function<QString()> descrito;
  int anchoColumna;
  int alto;
};

TEST_F(DpdoiTest, AChoiceFromAListStoresTheCodeShowsItsDescriptionAndMarksTheRecord) {
  const CasoLista casos[] = {
      {"picTOI", "B", [](const cDpdoi& d) { return d.TOI; }, "txtTOI", "txtDesTOI",
       [] { return Mayusculas(238); }, 7000, 750},
      {"picCD", "D", [](const cDpdoi& d) { return d.CD; }, "txtCD", "txtDesCD",
       [] { return Mayusculas(239); }, 2500, 750},
      {"picCEM", "EL", [](const cDpdoi& d) { return d.CEM; }, "txtCEM", "txtDesCEM",
       [] { return QStringLiteral("GRECIA"); }, 3000, 2000},
  };
  for (const CasoLista& caso : casos) {
    Llenar(objDpdoi());
    objDeclarado().Modificado = false;
    Crear();
    // A copy taken before the choice, because the field holds the new code afterwards and the
    // list's opening entry has to be compared with the old one.
    const QString antes = caso.campo(objDpdoi());
    const QStringList visto = Elegir(caso.picker, QLatin1String(caso.codigo));
    // Protects the indexing below: if no list appeared the answer is empty.
    ASSERT_EQ(visto.size(), 4) << caso.picker;
    // Dropping the first three letters turns picTOI into TOI, the key its list must carry.
    EXPECT_EQ(visto[0], QLatin1String(caso.picker).mid(3)) << caso.picker;
    EXPECT_EQ(visto[1], antes) << caso.picker << ": the current code is preselected";
    // The design's width, or wider where an entry needs it (the list's own
    // tests check that every entry shows whole).
    EXPECT_GE(visto[2].toInt(), Pixeles(caso.anchoColumna + 250)) << caso.picker;
    // A short list grows to show all its rows.
    EXPECT_GE(visto[3].toInt(), Pixeles(caso.alto)) << caso.picker;
    EXPECT_EQ(caso.campo(objDpdoi()), QLatin1String(caso.codigo)) << caso.picker;
    EXPECT_EQ(Caja(caso.caja)->text(), QLatin1String(caso.codigo)) << caso.picker;
    EXPECT_EQ(Caja(caso.descripcion)->text(), caso.descrito()) << caso.picker;
    EXPECT_TRUE(objDeclarado().Modificado) << caso.picker;
  }
}

TEST_F(DpdoiTest, ChoosingTheEmptyEntryEmptiesCodeAndDescription) {
  Llenar(objDpdoi());
  Crear();
  // An empty QString finds the entry whose code is empty, since Qt treats a null and an empty
  // string as equal in comparisons.
  Elegir("picCD", QString());
  EXPECT_EQ(objDpdoi().CD, QString());
  EXPECT_EQ(Caja("txtCD")->text(), QString());
  EXPECT_EQ(Caja("txtDesCD")->text(), QString());
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(DpdoiTest, ChoosingTheSameCodeMarksTheRecordButRewritesNothing) {
  Llenar(objDpdoi());
  Crear();
  // A marker that any rewrite of the description would replace. Its survival shows that choosing
  // the current code leaves the boxes alone even though the flag is set.
  Caja("txtDesTOI")->setText(QStringLiteral("SIN TOCAR"));
  Elegir("picTOI", QStringLiteral("A"));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(objDpdoi().TOI, QStringLiteral("A"));
  EXPECT_EQ(Caja("txtDesTOI")->text(), QStringLiteral("SIN TOCAR"));
}

TEST_F(DpdoiTest, EnterOnAPickerOpensItsList) {
  Crear();
  Elegir("picCEM", QStringLiteral("FR"), [this](BotonLista* boton) {
    // The byte array made from the name lives until the end of this statement, so the pointer is
    // valid during the call but must not be kept.
    Entrar(boton->objectName().toLatin1().constData());
    Prueba::PulsarEnter(boton);
  });
  EXPECT_EQ(objDpdoi().CEM, QStringLiteral("FR"));
  EXPECT_EQ(Caja("txtDesCEM")->text(), QStringLiteral("FRANCIA"));
}

// A code typed into a code box is taken on leaving it as if chosen from its
// list, an emptied box as the list's empty entry, whether the list shows one
// or not; a text that is no code of the list gives the box back its code,
// with a beep.
TEST_F(DpdoiTest, ACodeTypedIntoACodeBoxIsTakenAsIfChosenFromItsList) {
  // The last two fields go together in the cases below: a text that is taken marks the record
  // without a beep, and one that is refused leaves the flag false and beeps once.
  struct Caso {
    const char* caja;
    const char* tecleado;
    std::function<QString(const cDpdoi&)> campo;
    const char* guardado;
    std::function<QString()> descrito;
    bool modificado;
    int pitidos;
  };
  const auto toi = [](const cDpdoi& d) { return d.TOI; };
  const auto cd = [](const cDpdoi& d) { return d.CD; };
  const auto cem = [](const cDpdoi& d) { return d.CEM; };
  // Every case starts from the codes of Llenar, A, R and FR. So X in txtCD must give back R, ZZ in
  // txtCEM must give back FR, and a lower-case b in txtTOI must be stored as B.
  const Caso casos[] = {
      {"txtCEM", "DE", cem, "DE", [] { return QStringLiteral("ALEMANIA"); }, true, 0},
      {"txtTOI", "b", toi, "B", [] { return Mayusculas(238); }, true, 0},
      {"txtCD", "", cd, "", [] { return QString(); }, true, 0},
      {"txtCD", "X", cd, "R", [] { return Mayusculas(240); }, false, 1},
      {"txtCEM", "", cem, "", [] { return QString(); }, true, 0},
      {"txtCEM", "ZZ", cem, "FR", [] { return QStringLiteral("FRANCIA"); }, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.caja << " " << c.tecleado);
    Llenar(objDpdoi());
    objDeclarado().Modificado = false;
    Crear();
    Entrar(c.caja);
    EXPECT_EQ(Caja(c.caja)->selectedText(), Caja(c.caja)->text());
    // PitidosDados keeps counting from case to case, so the beeps of one case are the difference
    // between two readings.
    const int pitidos = PitidosDados();
    // Entering the box has selected its whole text, so typing replaces it and a single Delete
    // empties it. The case with nothing to type needs that key, as it would otherwise leave the
    // box untouched.
    if (*c.tecleado)
      Prueba::Teclear(Caja(c.caja), QString::fromLatin1(c.tecleado));
    else
      Prueba::Pulsar(Caja(c.caja), Qt::Key_Delete);
    Salir();
    EXPECT_EQ(c.campo(objDpdoi()), QString::fromLatin1(c.guardado));
    EXPECT_EQ(Caja(c.caja)->text(), QString::fromLatin1(c.guardado));
    // The description box is found by name from the code box: txtCEM leads to txtDesCEM.
    const QString descripcion =
        QString(c.caja).replace(QStringLiteral("txt"), QStringLiteral("txtDes"));
    EXPECT_EQ(Caja(descripcion.toLatin1().constData())->text(), c.descrito());
    EXPECT_EQ(objDeclarado().Modificado, c.modificado);
    EXPECT_EQ(PitidosDados() - pitidos, c.pitidos);
  }
}

// The lists of the type of operation and of the declared party's key begin
// with an empty entry, which clears the field: opened on a field still
// empty they start on their first code, so that Enter chooses it at once.
TEST_F(DpdoiTest, TheTypeAndKeyListsOfAnEmptyFieldOpenOnTheirFirstCode) {
  const std::pair<const char*, const char*> casos[] = {{"picTOI", "A"}, {"picCD", "D"}};
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    for (const auto& [picker, primero] : casos) {
      SCOPED_TRACE(testing::Message() << base << " " << picker);
      objDpdoi().Inicializar();
      Crear();
      QString actual;
      // Current and selected are separate states in a QTreeWidget. Both are required, so the first
      // code must be highlighted as well as current.
      bool seleccionada = false;
      Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [&](QWidget* w) {
        QTreeWidget* lista = static_cast<frmContenedorLista_718*>(w)->lsvLista();
        // With no current entry both variables keep their starting values, and the test fails on
        // the expectations below instead of reading through a null pointer.
        if (lista->currentItem()) {
          actual = CodigoElemento(lista->currentItem());
          seleccionada = lista->currentItem()->isSelected();
        }
        // Nothing is moved before the Enter key, so the code that ends up in the record has to be
        // the one the list opened on.
        Prueba::PulsarEnter(lista);
      });
      Caja<BotonLista>(picker)->click();
      Procesar();
      EXPECT_EQ(actual, QString::fromLatin1(primero));
      EXPECT_TRUE(seleccionada);
      const QString campo = QString::fromLatin1(picker).mid(3);
      EXPECT_EQ(campo == u"TOI" ? objDpdoi().TOI : objDpdoi().CD, QString::fromLatin1(primero));
    }
  }
}

// The longest type of operation shows whole beside its code, in either
// language.
TEST_F(DpdoiTest, EveryTypeOfOperationShowsWhole) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    for (const char* tipo : {"A", "B"}) {
      objDpdoi().TOI = QString::fromLatin1(tipo);
      Crear();
      // An empty text would fit in any box, so the fit below proves something only if there is a
      // description.
      EXPECT_FALSE(Caja("txtDesTOI")->text().isEmpty());
      EXPECT_TRUE(Prueba::CabeEnCaja(Caja("txtDesTOI"))) << base;
    }
  }
}

TEST_F(DpdoiTest, TheCaptionsFitInBothLanguages) {
  for (int32_t base : {kCastellano, kEuskera}) {
    // Has to come before Crear, so that the captions measured are those of this language.
    IdiomaPrueba idioma(base);
    Crear();
    ComprobarRotulos();
  }
}

}  // namespace

namespace {

// Uses the inherited editor, window and database helpers unchanged. It is separate from the
// bare-panel fixture because here the values have to survive a real save.
class DpdoiEnEditor : public EditorDeclaradoPrueba {};

TEST_F(DpdoiEnEditor, WhatThePanelTakesIsSavedWithTheRecord) {
  AbrirEditor(3, Clave(3));  // book U
  // Gives null if the editor has put a different panel in place, and the assertion below then ends
  // the test before the panel is used.
  auto* panel = qobject_cast<ctrDpdoi*>(DatosPropios());
  ASSERT_TRUE(panel);
  // Qt gives the keyboard focus only to a visible widget of the active window, so the tab page and
  // the window are brought up before any picker or box is used.
  Pestanas()->setCurrentIndex(1);
  Prueba::Activar(ventana_);
  Elegir(panel->findChild<BotonLista*>(QStringLiteral("picTOI")), QStringLiteral("A"));
  Elegir(panel->findChild<BotonLista*>(QStringLiteral("picCD")), QStringLiteral("D"));
  Elegir(panel->findChild<BotonLista*>(QStringLiteral("picCEM")), QStringLiteral("FR"));
  EXPECT_EQ(panel->findChild<QLineEdit*>(QStringLiteral("txtDesCEM"))->text(),
            QStringLiteral("FRANCIA"));
  const std::pair<const char*, QString> cajas[] = {
      {"txtPDE", QStringLiteral("30")},
      {"txtDESBIEN", QStringLiteral("TORNOS")},
      {"txtDOI", QStringLiteral("RUE DE LA PAIX 1")},
      {"txtPOI", QStringLiteral("PARIS")},
      {"txtCP", QStringLiteral("75002")},
  };
  // Active again, as on screen once the pop-up list has closed.
  Prueba::Activar(ventana_);
  for (const auto& [nombre, texto] : cajas) {
    auto* caja = panel->findChild<QLineEdit*>(QLatin1String(nombre));
    // Events are processed after the focus change and again after the Enter key, so one box is
    // dealt with completely before the next one takes the focus.
    caja->setFocus();
    Procesar();
    Prueba::Teclear(caja, texto);
    Prueba::PulsarEnter(caja);
    Procesar();
  }
  // The record's own fields as the user would have typed and chosen them:
  // Guardar takes the boxes once more.
  EnEditor<QLineEdit>("txtNIF")->setText(QStringLiteral("00000003A"));
  objDeclarado().CNIPR = 2;
  EnEditor<QLineEdit>("txtNoIDFiscal")->setText(QStringLiteral("DE123456789"));
  // A refused save would open the fault list, which the watch closes, failing.
  Prueba::VigilarModales();
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  // Ends the test if the editor did not go back to the list, since the query below would then
  // report a count of 0 without telling why.
  ASSERT_TRUE(Lista()) << "saved, back to the list";
  // All the values are asked of a single row, so one field that was not saved, or was saved
  // differently, brings the count from 1 down to 0.
  EXPECT_EQ(
      Contar(QStringLiteral("SELECT COUNT(*) FROM tdpdoi WHERE CSDO = %1 AND TOI = 'A' "
                            "AND CD = 'D' AND CEM = 'FR' AND PDE = 30 AND "
                            "DESBIEN = 'TORNOS' AND DOI = 'RUE DE LA PAIX 1' AND POI = 'PARIS' AND "
                            "CP = '75002'")
                 .arg(Clave(3))),
      1);
}

}  // namespace
