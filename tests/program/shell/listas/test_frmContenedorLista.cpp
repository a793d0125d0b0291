/*
 * Drives the shared choice list with real key and mouse events and checks what reaches its owner.
 * Each showing follows one order: set the owner and the callback, fill the list by its key, size
 * it with the current code, then show it. Since exec() blocks until the list closes, whatever a
 * test does to the open list is registered first through CuandoAparezca and runs inside the modal
 * loop. The callback is handed the tree, from which the owner reads the list's key and the chosen
 * entry.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

// An owner of the list: it notes every choice handed to it.
class Propietario : public QWidget {
 public:
  // One text per choice, as KEY:code=description, for example "TIPO:C=COMPLEMENTARIA". An empty
  // list means that the owner was not called.
  QStringList elegidos;
  // The tag keeps the key as it was spelled when the list was filled ("Tipo", "tipo"), hence the
  // upper case. The tree must have a current item.
  void SelValorLista(QTreeWidget* lsvLista) {
    elegidos << Tag(lsvLista).toUpper() + u':' + CodigoElemento(lsvLista->currentItem()) + u'=' +
                    lsvLista->currentItem()->text(0);
  }
  // The callback holds a bare pointer to this owner, so it must not run once the owner is
  // destroyed.
  frmContenedorLista_718::Eleccion Eleccion() {
    return [this](QTreeWidget* lista) { SelValorLista(lista); };
  }
};

class ContenedorListaTest : public ::testing::Test {
 protected:
  // The lists that come from tables, such as "PROV" and "OPE", are read from the reference
  // database at this path.
  void SetUp() override { RutaMdbLec = bases_.lec(); }

  // Opens the shared list for `propietario` on `clave` with the current code
  // and runs `accion` on it once it shows.
  void Mostrar(Propietario* propietario, const char* clave, const char* actual,
               std::function<void(frmContenedorLista_718*)> accion) {
    Mostrar(propietario, propietario->Eleccion(), clave, actual, std::move(accion));
  }
  // Takes the callback apart from the owner, for tests whose owner is a plain widget or whose
  // callback throws.
  void Mostrar(QObject* propietario, frmContenedorLista_718::Eleccion eleccion, const char* clave,
               const char* actual, std::function<void(frmContenedorLista_718*)> accion) {
    frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
    lista->frmFormulario = propietario;
    lista->AlElegir = std::move(eleccion);
    lista->InicializarLista(QLatin1String(clave));
    // Comes after the filling because it also selects the entry with the current code, which must
    // already be there.
    lista->RedimensionarLista(QLatin1String(clave), 2000, 250, 1500, QLatin1String(actual));
    // Has to be registered before exec(), which does not return while the list is open. The cast
    // relies on the object name to identify the window's class.
    Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [accion](QWidget* w) {
      accion(static_cast<frmContenedorLista_718*>(w));
    });
    // After exec() the list may be hidden or already destroyed, and both count as closed. The
    // QPointer turns null in the second case, where a plain pointer would dangle.
    QPointer<frmContenedorLista_718> vigilada(lista);
    lista->exec();
    QApplication::processEvents();
    EXPECT_TRUE(!vigilada || !vigilada->isVisible());
  }

  // Delivers the key press straight to the widget, whatever has the focus, and does not offer it
  // to shortcuts first. The test about shortcuts uses QTest::keyClick instead.
  static void Tecla(QWidget* destino, int tecla) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(destino, &pulsada);
  }

  Prueba::BasesPrueba bases_;
  // Castilian holds for the whole test unless an inner IdiomaPrueba changes it.
  IdiomaPrueba idioma_{kCastellano};
};

TEST_F(ContenedorListaTest, EnterHandsTheCurrentCodeBackToTheOwner) {
  Propietario propietario;
  QString preseleccionado;
  Mostrar(&propietario, "Tipo", "C", [&](frmContenedorLista_718* lista) {
    // Read before Enter is sent, as the list closes on that key.
    preseleccionado = CodigoElemento(lista->lsvLista()->currentItem());
    Tecla(lista->lsvLista(), Qt::Key_Return);
  });
  EXPECT_EQ(preseleccionado, QStringLiteral("C"));
  EXPECT_EQ(propietario.elegidos, QStringList{QStringLiteral("TIPO:C=COMPLEMENTARIA")});
}

TEST_F(ContenedorListaTest, AClickChoosesTheEntryClicked) {
  Propietario propietario;
  Mostrar(&propietario, "PERIODO", "3", [&](frmContenedorLista_718* lista) {
    QTreeWidget* arbol = lista->lsvLista();
    // The period list has no blank first row, so a month sits at its number less one: April is at
    // 3. The list opens on "3", March, so an answer of 4 can only come from the click.
    QTreeWidgetItem* abril = arbol->topLevelItem(3);
    // visualItemRect gives viewport coordinates, so the events below must go to the viewport and
    // not to the tree.
    const QPoint punto = arbol->visualItemRect(abril).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The last but one argument is the buttons held after the event: the left one on a press,
      // none on a release.
      QMouseEvent raton(tipo, punto, arbol->viewport()->mapToGlobal(punto), Qt::LeftButton,
                        tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(arbol->viewport(), &raton);
    }
  });
  EXPECT_EQ(propietario.elegidos, QStringList{QStringLiteral("PERIODO:4=ABRIL")});
}

TEST_F(ContenedorListaTest, EscapeClosesWithoutCallingTheOwner) {
  Propietario propietario;
  // Opens with "S" preselected, so there is an entry that Escape could wrongly hand over.
  Mostrar(&propietario, "TIPO", "S",
          [&](frmContenedorLista_718* lista) { Tecla(lista->lsvLista(), Qt::Key_Escape); });
  EXPECT_TRUE(propietario.elegidos.isEmpty());
}

// Enter and Esc pressed at once, while the window beneath still holds the
// keyboard (the window system has not yet made the list the active window),
// are the list's: a shortcut of that window for the same key takes neither.
TEST_F(ContenedorListaTest, EnterAndEscPressedAtOnceAreTheListsBeforeItIsActive) {
  for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(tecla);
    Propietario propietario;
    // Gives the owner a child that can hold the focus.
    auto* boton = new QPushButton(&propietario);
    int atajos = 0;
    auto* atajo = new QShortcut(QKeySequence(tecla), &propietario);
    // With this context the shortcut is live while the owner or a child of it has the focus, which
    // is the case here as the button keeps it.
    atajo->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(atajo, &QShortcut::activated, [&atajos] { ++atajos; });
    Prueba::Activar(&propietario);
    boton->setFocus();
    frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
    lista->frmFormulario = &propietario;
    lista->AlElegir = propietario.Eleccion();
    lista->InicializarLista(QStringLiteral("TIPO"));
    lista->RedimensionarLista(QStringLiteral("TIPO"), 2000, 250, 1500, QStringLiteral("S"));
    const QPointer<frmContenedorLista_718> vigilada(lista);
    // Modal and shown, but without exec(): the call returns at once, so the key can be sent before
    // the event loop has run and made the list active.
    lista->setWindowModality(Qt::ApplicationModal);
    lista->show();
    // The precondition of the whole test: with the focus already in the list, the owner's shortcut
    // would not compete for the key.
    ASSERT_EQ(QApplication::focusWidget(), boton) << "the list is not the active window yet";
    // Unlike Tecla, this offers the key to shortcuts before delivering it, as a real key press
    // does.
    QTest::keyClick(lista->lsvLista(), tecla);
    EXPECT_EQ(atajos, 0);
    EXPECT_TRUE(!vigilada || !vigilada->isVisible());
    // Both keys close the list, but only Enter hands over a choice.
    EXPECT_EQ(propietario.elegidos.size(), tecla == Qt::Key_Return ? 1 : 0);
    QApplication::processEvents();
  }
}

TEST_F(ContenedorListaTest, AQuarterIsPreselectedAndACodeWithALeadingZeroIsNot) {
  Propietario propietario;
  QString trimestre;
  Mostrar(&propietario, "PERIODO", "2T", [&](frmContenedorLista_718* lista) {
    trimestre = lista->lsvLista()->currentItem()->text(0);
    // The keypad's Enter, and sent to the window itself rather than to the tree: both must choose
    // as well.
    Tecla(lista, Qt::Key_Enter);
  });
  EXPECT_EQ(trimestre, QString::fromUtf8("2\u00BATRIMESTRE"));
  EXPECT_EQ(propietario.elegidos.size(), 1);

  bool ninguno = false;
  // Codes are matched as text, not as numbers: March is "3", so "03" matches no entry and nothing
  // is selected.
  Mostrar(&propietario, "PERIODO", "03", [&](frmContenedorLista_718* lista) {
    ninguno = lista->lsvLista()->selectedItems().isEmpty();
    Tecla(lista, Qt::Key_Escape);
  });
  EXPECT_TRUE(ninguno);
}

// The operation keys have the longest descriptions: each shows whole, in
// either language, in a list opened narrower than they are.
TEST_F(ContenedorListaTest, EveryEntryShowsWhole) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Propietario propietario;
    QStringList cortadas;
    int entradas = 0;
    Mostrar(&propietario, "OPE", "", [&](frmContenedorLista_718* lista) {
      QTreeWidget* vista = lista->lsvLista();
      // Measures with the view's own font, since the column width is compared with the text as
      // drawn there.
      const QFontMetrics medidas(vista->font());
      entradas = vista->topLevelItemCount();
      for (int i = 0; i < entradas; ++i) {
        const QString texto = vista->topLevelItem(i)->text(0);
        // The view keeps a margin on each side of the text.
        if (medidas.horizontalAdvance(texto) + 6 > vista->columnWidth(0)) cortadas << texto;
      }
      // The list widens to fit its entries, yet must neither exceed the screen's usable width nor
      // run past its right edge.
      EXPECT_LE(lista->width(), lista->screen()->availableGeometry().width());
      EXPECT_LE(lista->geometry().right(), lista->screen()->availableGeometry().right());
      Tecla(lista, Qt::Key_Escape);
    });
    // Without this an empty list would pass, as it has no entry to cut short.
    EXPECT_GT(entradas, 10) << base;
    EXPECT_TRUE(cortadas.isEmpty()) << base << ": " << cortadas.join(u'|').toStdString();
  }
}

// An owner's fault goes to the owner's own fault handler, as its other
// events' faults do, and the list closes all the same. One that escapes its
// owner is told too, in the list's name: none is lost.
TEST_F(ContenedorListaTest, AnOwnersFaultIsToldThroughItsHandlerAndTheListStillCloses) {
  const auto falla = [] { throw Kendrum::Fallo(5, kOrigenVertalo, QStringLiteral("roto")); };
  // The callback that fails, and the window and place the error window must name for it.
  struct Caso {
    frmContenedorLista_718::Eleccion eleccion;
    const char* ventana;
    const char* lugar;
  };
  // The first callback catches its fault through AtenderEvento under the owner's name. The second
  // lets it out into the list, which must then report it under its own name.
  const Caso casos[] = {
      {[&](QTreeWidget*) {
         AtenderEvento(QStringLiteral("ctrPrueba"), QStringLiteral("ctrPrueba.SelValorLista"),
                       falla);
       },
       "ctrPrueba", "ctrPrueba.SelValorLista"},
      {[&](QTreeWidget*) { falla(); }, "frmContenedorLista_718",
       "frmContenedorLista_718.SelValorLista"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana);
    QWidget propietario;
    QStringList dicho;
    Mostrar(&propietario, c.eleccion, "TIPO", "", [&](frmContenedorLista_718* lista) {
      // Registered before Enter is sent, because the error window opens while that key is still
      // being handled. It must be closed here for the handling to go on and the list to close.
      Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* v) {
        for (const char* caja : {"txtError_0", "txtError_1"})
          dicho << Prueba::Hijo<QLineEdit>(v, QLatin1String(caja))->text();
        dicho << Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtError_3"))->toPlainText();
        v->close();
      });
      Tecla(lista->lsvLista(), Qt::Key_Return);
    });
    // Two boxes and the description make three texts. If the error window never appeared the list
    // is empty and must not be indexed.
    ASSERT_EQ(dicho.size(), 3);
    EXPECT_EQ(dicho[0], QLatin1String(c.ventana));
    EXPECT_EQ(dicho[1], QLatin1String(c.lugar));
    EXPECT_TRUE(dicho[2].contains(QStringLiteral("roto"))) << dicho[2].toStdString();
  }
}

// A choice made once its owner is gone reaches nobody.
TEST_F(ContenedorListaTest, AChoiceAfterItsOwnerIsGoneReachesNobody) {
  bool llamado = false;
  // On the heap because it is destroyed while the list is still open.
  auto* propietario = new QWidget;
  // The callback touches only the flag and not the owner, so a wrong call would be recorded
  // instead of using a destroyed object.
  Mostrar(
      propietario, [&](QTreeWidget*) { llamado = true; }, "TIPO", "",
      [&](frmContenedorLista_718* lista) {
        delete propietario;
        Tecla(lista->lsvLista(), Qt::Key_Return);
      });
  EXPECT_FALSE(llamado);
}

TEST_F(ContenedorListaTest, ListValueFindsACodeExactlyWithoutShowingTheList) {
  frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
  lista->InicializarLista(QStringLiteral("tipo"));
  EXPECT_EQ(Tag(lista->lsvLista()), QStringLiteral("tipo"));
  EXPECT_EQ(lista->ListValue(QStringLiteral("S")), QStringLiteral("SUSTITUTIVA"));
  // Codes are compared with their case, although the list's key "tipo" was accepted in lower case.
  EXPECT_TRUE(lista->ListValue(QStringLiteral("s")).isEmpty());
  EXPECT_TRUE(lista->ListValue(QString()).isEmpty());
  // Filling again replaces the rows: "S", found a moment ago, must be unknown among the provinces.
  lista->InicializarLista(QStringLiteral("PROV"));
  EXPECT_EQ(lista->lsvLista()->topLevelItemCount() > 50, true);
  EXPECT_EQ(lista->ListValue(QStringLiteral("20")), QStringLiteral("GIPUZKOA"));
  EXPECT_TRUE(lista->ListValue(QStringLiteral("S")).isEmpty());
  EXPECT_FALSE(lista->isVisible());
}

// A short list shows every row at once, however low its owner made it; a
// long one keeps the height it was given and scrolls.
TEST_F(ContenedorListaTest, AShortListShowsEveryRowWithoutScrolling) {
  struct Caso {
    const char* clave;
    int16_t ancho;
    int16_t alto;
  };
  // The sizes the owners give: the returns window's type, the own-data
  // editors' kinds of operation, roles and cash-criterion mark.
  for (const Caso c : {Caso{"Tipo", 2000, 700}, Caso{"TOI", 7000, 750}, Caso{"CD", 2500, 750},
                       Caso{"MAR", 500, 500}, Caso{"Siglas", 2000, 1050}}) {
    for (int32_t base : {kCastellano, kEuskera}) {
      SCOPED_TRACE(testing::Message() << c.clave << " " << base);
      IdiomaPrueba idioma(base);
      Propietario propietario;
      frmContenedorLista_718* lista = frmContenedorLista_718::Instancia();
      lista->frmFormulario = &propietario;
      lista->AlElegir = propietario.Eleccion();
      lista->InicializarLista(QLatin1String(c.clave));
      lista->RedimensionarLista(QLatin1String(c.clave), c.ancho, 250, c.alto, QString());
      int filas = 0;
      // todas starts true and would stay so for a list without rows; the check that filas is above
      // zero rules that out.
      bool todas = true, barra = false;
      Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [&](QWidget* w) {
        QTreeWidget* arbol = static_cast<frmContenedorLista_718*>(w)->lsvLista();
        filas = arbol->topLevelItemCount();
        // Row and viewport rectangles share the same coordinates, so a row shows whole exactly
        // when the viewport contains its rectangle.
        for (int i = 0; i < filas; ++i)
          todas = todas &&
                  arbol->viewport()->rect().contains(arbol->visualItemRect(arbol->topLevelItem(i)));
        // Must be read while the window is up, since a widget in a closed window counts as not
        // visible.
        barra = arbol->verticalScrollBar()->isVisible();
        w->close();
      });
      lista->exec();
      ASSERT_GT(filas, 0);
      // Up to eight rows the list must grow to hold them all; from nine on it must scroll.
      if (filas < 9) {
        EXPECT_TRUE(todas) << filas << " rows";
        EXPECT_FALSE(barra);
      } else {
        EXPECT_TRUE(barra) << "a long list scrolls";
      }
    }
  }
}

}  // namespace
