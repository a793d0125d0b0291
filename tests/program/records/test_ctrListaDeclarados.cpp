/*
 * Opens the records window over a test database and checks its list: filling, selection, deleting,
 * sorting and the progress window. A test first stores its rows with Declarados and sets the
 * shared globals, such as the current key and the known count, and then calls Abrir. The fill is
 * over when Abrir returns, so anything that must happen in the middle of it is done by a timer
 * started beforehand. Most checks compare the table, the count box and the global count, which
 * have to agree.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/records/SeleccionTabla.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "tests/program/records/VentanaDeclaradosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/Teclas.h"

namespace {

// Number of records stored and the widths the list must take for it. Pixeles turns the twips into
// pixels for the comparison.
struct CasoLista {
  int registros;
  int anchoLista;    // twips
  int anchoMarco;    // twips
  int anchoImporte;  // twips
};

class ListaPorTamano : public VentanaDeclaradosPrueba,
                       public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListaPorTamano, FillShowsCountWidthsAndSelectsTheLastRecord) {
  const CasoLista caso = GetParam();
  Declarados(caso.registros);
  objListaDeclaraciones().NoDeclarados = 12345;  // stale: the fill rewrites it
  Abrir();
  EXPECT_EQ(Tabla()->model()->rowCount(), caso.registros);
  EXPECT_EQ(Texto("txtDeclarados"), QString::number(caso.registros));
  EXPECT_EQ(objListaDeclaraciones().NoDeclarados, caso.registros);
  EXPECT_EQ(Tabla()->width(), Pixeles(caso.anchoLista));
  EXPECT_EQ(Lista()->findChild<QWidget*>(QStringLiteral("shpMarco1_3"))->width(),
            Pixeles(caso.anchoMarco));
  EXPECT_EQ(Lista()->findChild<QLabel*>(QStringLiteral("lblImporteOpe"))->width(),
            Pixeles(caso.anchoImporte));
  EXPECT_EQ(Lista()->findChild<QWidget*>(QStringLiteral("shpImporteOpe"))->width(),
            Pixeles(caso.anchoImporte));
  // Editing and deleting need a record to act on, while creating one stays possible in an empty
  // list.
  const bool hay = caso.registros > 0;
  EXPECT_EQ(Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->isEnabled(), hay);
  EXPECT_EQ(Lista()->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->isEnabled(), hay);
  EXPECT_TRUE(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado"))->isEnabled());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
  // Without rows there is no current record, so the key must be 0 and the selection checks below
  // do not apply.
  if (!hay) {
    EXPECT_EQ(objDeclarado().CSDO, 0);
    return;
  }
  // With no current record the last one becomes it, loaded.
  EXPECT_EQ(ClaveActual(), Clave(caso.registros));
  EXPECT_EQ(Tabla()->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(objDeclarado().CSDO, Clave(caso.registros));
  // Names are numbered against the keys, so the last record is NOMBRE 000001 whatever the count.
  EXPECT_EQ(objDeclarado().nombre, QStringLiteral("NOMBRE 000001"));
}

// Nine and ten records stand on either side of the change: from ten on, the list is 230 twips
// wider and the frame and amount heading 220. With 250 the widths grow no further.
INSTANTIATE_TEST_SUITE_P(Tamanos, ListaPorTamano,
                         ::testing::Values(CasoLista{0, 10420, 10450, 1950},
                                           CasoLista{9, 10420, 10450, 1950},
                                           CasoLista{10, 10650, 10670, 2170},
                                           CasoLista{250, 10650, 10670, 2170}));

using ListaDeclarados = VentanaDeclaradosPrueba;

TEST_F(ListaDeclarados, RowsShowTheRecordsAndTheHeadingsTheirCaptions) {
  // Needed for the amount expected below, "2.001,00", with a dot for thousands and a comma for
  // decimals.
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  Declarados(2);
  Abrir();
  const QAbstractItemModel* m = Tabla()->model();
  EXPECT_EQ(m->index(0, TablaDeclarados::kNif).data().toString(), QStringLiteral("00000001Z"));
  // Row 0 is the record with key 1. Of two records it bears the higher name number, since names
  // count down as keys go up.
  EXPECT_EQ(m->index(0, TablaDeclarados::kNombre).data().toString(),
            QStringLiteral("NOMBRE 000002"));
  EXPECT_EQ(m->index(0, TablaDeclarados::kLibro).data().toString(), QStringLiteral("R"));
  EXPECT_EQ(m->index(0, TablaDeclarados::kOperacion).data().toString(), QStringLiteral("A"));
  EXPECT_EQ(m->index(1, TablaDeclarados::kImporte).data().toString(), QStringLiteral("2.001,00"));
  // The key is a column of the model but is kept out of the user's sight.
  EXPECT_TRUE(Tabla()->isColumnHidden(TablaDeclarados::kClave));
  // The leading space is part of the heading's text.
  EXPECT_EQ(Lista()->findChild<QLabel*>(QStringLiteral("lblNifLista"))->text(),
            QStringLiteral(" NIF"));
  EXPECT_EQ(Lista()->findChild<QLabel*>(QStringLiteral("lblImporteOpe"))->text(),
            QStringLiteral(" Total"));
  EXPECT_EQ(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado"))->text(),
            QStringLiteral("Nueva"));
}

TEST_F(ListaDeclarados, CurrentRecordStaysSelectedAndInView) {
  Declarados(250);
  // Set before opening, so the fill finds a current record and must keep it instead of taking the
  // last one. Row 200 of 250 also forces the table to scroll.
  objDeclarado().CSDO = Clave(200);
  Abrir();
  EXPECT_EQ(ClaveActual(), Clave(200));
  EXPECT_EQ(Tabla()->selectionModel()->selectedRows().size(), 1);
  // Measured on the name column, because visualRect gives an empty rectangle for a cell in a
  // hidden column such as the key.
  const QRect fila =
      Tabla()->visualRect(Tabla()->currentIndex().siblingAtColumn(TablaDeclarados::kNombre));
  EXPECT_TRUE(Tabla()->viewport()->rect().contains(fila)) << "row at " << fila.y();
}

// Borrar deletes the selected record at once: no question comes up (a
// window left unanswered fails the test).
TEST_F(ListaDeclarados, DeleteRemovesTheRecordAtOnceAndSelectsTheFirst) {
  Prueba::VigilarModales();
  Declarados(9);
  Abrir();
  // Opening selected record 9. Moving to 4 makes the deleted row neither the first nor the last,
  // so the selection found afterwards cannot be a leftover.
  SeleccionarElemento(Tabla(), 4);
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdBorrar")), Qt::LeftButton);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The store is asked as well as the table. The total alone would not show which record went, so
  // key 4 is looked for by itself.
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 8);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSDO = 4")), 0);
  EXPECT_EQ(Tabla()->model()->rowCount(), 8);
  EXPECT_EQ(Texto("txtDeclarados"), QStringLiteral("8"));
  EXPECT_EQ(objListaDeclaraciones().NoDeclarados, 8);
  // After a deletion the selection goes to the first row, not to a neighbour of the deleted one
  // nor to the last row as on opening.
  EXPECT_EQ(ClaveActual(), Clave(1));
}

TEST_F(ListaDeclarados, TheDeleteQuestionIsGoneFromTheStringTable) {
  // A number without an entry reads as an empty text, so both numbers of the old question must
  // give one.
  EXPECT_TRUE(TablaCadenas::Texto(660).isEmpty());
  EXPECT_TRUE(TablaCadenas::Texto(10660).isEmpty());
}

TEST_F(ListaDeclarados, DeletingTheLastRecordLeavesAnEmptyListWithoutEditOrDelete) {
  Prueba::VigilarModales();
  Declarados(1);
  Abrir();
  // No row is selected by hand: opening has already selected the only record.
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdBorrar")), Qt::LeftButton);
  EXPECT_EQ(Tabla()->model()->rowCount(), 0);
  EXPECT_EQ(Texto("txtDeclarados"), QStringLiteral("0"));
  EXPECT_FALSE(Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->isEnabled());
  EXPECT_FALSE(Lista()->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->isEnabled());
}

// The store lists no records for a return another copy of the program
// deleted, as for one without records: the list tells the user which one is
// gone and goes back to the returns window.
TEST_F(ListaDeclarados, TheListOfAReturnAnotherCopyDeletedSaysSoAndGoesBackToTheReturns) {
  // Done before opening, so the window still starts from a return that the store no longer has.
  bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
  // Has to exist before Abrir, since the message comes up while the window is opening.
  const Prueba::Preguntas mensajes(true);
  Abrir();
  // value(0) gives an empty text when no message came, so the comparison fails instead of reading
  // past the end of the list.
  EXPECT_EQ(mensajes.Textos().value(0),
            TablaCadenas::Texto(BaseIdioma + 850)
                .arg(QDir::toNativeSeparators(QFileInfo(RutaMdbMod).absoluteFilePath())));
  // The pointer becomes null by itself when the window is destroyed, so this proves it is gone and
  // not merely hidden.
  EXPECT_EQ(ventana_, nullptr) << "the records window stays";
}

TEST_F(ListaDeclarados, HeadingsSortByTaxNumberNameAndBook) {
  Declarados(10);
  Abrir();
  const auto pulsar = [this](const char* titulo) {
    QTest::mouseClick(Lista()->findChild<QLabel*>(QString::fromLatin1(titulo)), Qt::LeftButton);
  };
  pulsar("lblNombreLista");
  // Names run against the keys, so ascending by name is the keys in reverse.
  EXPECT_EQ(Claves(), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(ClaveActual(), Clave(10)) << "the selected record stays selected";
  // A second click on the same heading sorts the same way again; it does not turn the order round.
  pulsar("lblNombreLista");
  EXPECT_EQ(Claves(), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  pulsar("lblNifLista");
  EXPECT_EQ(Claves(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The keys fall into runs four apart (4 8, then 2 6 10, then 1 5 9, then 3 7), ascending inside
  // each run.
  pulsar("lblCDTL");
  EXPECT_EQ(Claves(), (std::vector<int32_t>{4, 8, 2, 6, 10, 1, 5, 9, 3, 7}));
  // These two headings do not sort, so clicking them must leave the order by book untouched.
  pulsar("lblCDO");
  pulsar("lblImporteOpe");
  EXPECT_EQ(Claves(), (std::vector<int32_t>{4, 8, 2, 6, 10, 1, 5, 9, 3, 7}));
}

TEST_F(ListaDeclarados, StoredAccentsShowAsApostrophesAndSortWithTheirLetters) {
  Declarados(2);
  // The stored mark is an acute accent, which does not close the SQL text as an apostrophe would.
  // The list has to show it as an apostrophe.
  bases_.EjecutarMod(
      QString::fromUtf8("UPDATE tOperadores SET NOMBRE = 'O´NEILL ÁLAVA' "
                        "WHERE CSDO = 1"));
  bases_.EjecutarMod(QStringLiteral("UPDATE tOperadores SET NOMBRE = 'BILBO' WHERE CSDO = 2"));
  Abrir();
  const QAbstractItemModel* m = Tabla()->model();
  EXPECT_EQ(m->index(0, TablaDeclarados::kNombre).data().toString(),
            QString::fromUtf8("O'NEILL ÁLAVA"));
  QTest::mouseClick(Lista()->findChild<QLabel*>(QStringLiteral("lblNombreLista")), Qt::LeftButton);
  // BILBO comes before O'NEILL, so key 2 moves ahead of key 1 and the sort is seen to have taken
  // place.
  EXPECT_EQ(Claves(), (std::vector<int32_t>{2, 1}));
}

TEST_F(ListaDeclarados, CancelledFillKeepsTheRowsLoaded) {
  Declarados(1000);
  // Cancel once 200 rows are in: the fill looks at it at the next 100.
  QTimer vigia;
  // With no interval the timer fires whenever the fill lets events through, which is how this code
  // gets to run in the middle of Abrir.
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&vigia] {
    if (ProgresoActual < 200) return;
    // Stopped before the click so that Cancel is pressed only once.
    vigia.stop();
    BarraDeProgreso().findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
  });
  vigia.start();
  Abrir();
  // Clicked at 200 and noticed at 300, the cancel leaves 300 of the 1000 rows. Count box, global
  // count and selected record follow the rows loaded, not those stored.
  EXPECT_EQ(Tabla()->model()->rowCount(), 300);
  EXPECT_EQ(Texto("txtDeclarados"), QStringLiteral("300"));
  EXPECT_EQ(objListaDeclaraciones().NoDeclarados, 300);
  EXPECT_FALSE(BarraDeProgreso().isVisible());
  EXPECT_EQ(ClaveActual(), Clave(300));
}

// The loading note bears the program's title, as its messages do, in the
// interface language, above the words of the work.
TEST_F(ListaDeclarados, TheLoadingNoteBearsTheProgramsTitle) {
  Declarados(1000);
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    QString titulo;
    QString rotulo;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      // The texts are copied while the note is on screen, because it is already hidden when Abrir
      // returns.
      if (!BarraDeProgreso().isVisible()) return;
      titulo = BarraDeProgreso().windowTitle();
      rotulo = BarraDeProgreso().findChild<QLabel*>(QStringLiteral("lblTitulo"))->text();
    });
    vigia.start();
    Abrir();
    vigia.stop();
    EXPECT_EQ(titulo, TablaCadenas::Texto(base + 102));
    EXPECT_EQ(rotulo, TablaCadenas::Texto(base + 418));
    // The window is destroyed so that the next pass opens a new one, and with it a new fill, in
    // the other language.
    delete ventana_.data();
  }
}

// The count the returns window knew stands for the rows about to be read;
// another copy of the program may have added records since.
TEST_F(ListaDeclarados, MoreRowsThanTheCountKnownKeepTheProgressOpenToTheEnd) {
  Declarados(1000);
  // Far below the 1000 rows stored, so the fill passes the expected total early and has to carry
  // on.
  objListaDeclaraciones().NoDeclarados = 150;
  bool abiertaMasAlla = false;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    // Once seen open past 800 rows the flag stays true, so a later tick that finds the window
    // closed at the normal end does not undo it.
    if (ProgresoActual >= 800) abiertaMasAlla = abiertaMasAlla || BarraDeProgreso().isVisible();
  });
  vigia.start();
  Abrir();
  EXPECT_TRUE(abiertaMasAlla) << "the progress window closed before the end";
  EXPECT_EQ(Tabla()->model()->rowCount(), 1000);
  // The fill replaces the outdated 150 with the number of rows it really read.
  EXPECT_EQ(objListaDeclaraciones().NoDeclarados, 1000);
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

TEST_F(ListaDeclarados, EnterMovesToTheNextField) {
  Declarados(3);
  Abrir();
  // Moving the focus with a key works only in the active window.
  Prueba::Activar(ventana_);
  Tabla()->setFocus();
  Prueba::PulsarEnter(Tabla());
  EXPECT_EQ(Prueba::Foco(), Lista()->findChild<QWidget*>(QStringLiteral("cmdCrearDeclarado")));
  // The list is still the content of the window, so Enter did not open the selected record.
  EXPECT_EQ(CtrDatos(), Lista()) << "Enter is no command of the list";
}

}  // namespace
