/*
 * Tests the declarant list window in its two modes: 0 opens the chosen declarant and 1 deletes it.
 * Each test inserts its rows first, then calls Abrir, which passes the mode through the shared
 * objDeclarante() and shows the window. From there the tests act on the real list, labels and
 * buttons, and read the result back from the list model, the database or the shared objects.
 * Closing the window only schedules its deletion, so Procesar has to run before ventana_ is
 * checked for null.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/returns/frmListaDeclarantes_718.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/principal/ListasImagenes.h"
#include "tests/program/returns/VentanasPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

class ListaDeclarantesTest : public VentanasPrueba {
 protected:
  // The mode goes into the shared object before the window is constructed, so that it is already
  // there when the window reads it. WA_DeleteOnClose makes a closed window delete itself, which
  // the QPointer then shows as null.
  void Abrir(int32_t abrirBorrar) {
    objDeclarante().AbrirBorrar = abrirBorrar;
    ventana_ = new frmListaDeclarantes_718;
    ventana_->setAttribute(Qt::WA_DeleteOnClose);
    Prueba::Activar(ventana_);
  }

  // A window that already closed itself leaves a null pointer here, and deleting null does
  // nothing. The window goes before the base fixture is torn down.
  void TearDown() override {
    delete ventana_.data();
    VentanasPrueba::TearDown();
  }

  QTreeView* Lista() const {
    return Prueba::Hijo<QTreeView>(ventana_, QStringLiteral("lsvDeclarantes"));
  }
  int Filas() const { return Lista()->model()->rowCount(); }
  QModelIndex Celda(int fila, int columna) const { return Lista()->model()->index(fila, columna); }
  QString Texto(int fila, int columna) const { return Celda(fila, columna).data().toString(); }
  // Makes a row the current and selected one, as a click on it does.
  void Elegir(int fila) const { Lista()->setCurrentIndex(Celda(fila, 2)); }
  QLabel* Etiqueta(const char* nombre) const {
    return Prueba::Hijo<QLabel>(ventana_, QLatin1String(nombre));
  }
  QPushButton* Boton(const char* nombre) const {
    return Prueba::Hijo<QPushButton>(ventana_, QLatin1String(nombre));
  }
  // The column `columna` of every row, top to bottom.
  QStringList Columna(int columna) const {
    QStringList textos;
    for (int i = 0; i < Filas(); ++i) textos << Texto(i, columna);
    return textos;
  }
  // Gives the tax number of the current row, and an empty string when that row is not also
  // selected. A row that only has the focus therefore does not pass for a selection.
  QString Seleccionado() const {
    const QModelIndex actual = Lista()->currentIndex();
    return actual.isValid() && Lista()->selectionModel()->isSelected(actual)
               ? Texto(actual.row(), 2)
               : QString();
  }
  // `cuantos` declarants with tax numbers 00000001A... and names counting
  // down, so that the two orders differ.
  void Muchos(int cuantos) {
    // For 1 the row is 00000001A with N99, for 9 it is 00000009A with N91. The names keep two
    // digits up to 90 declarants; past that, N9 would sort after N10 as text and the orders would
    // no longer be opposite.
    for (int i = 1; i <= cuantos; ++i)
      Declarante(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')),
                 QStringLiteral("N%1").arg(100 - i));
  }

  QPointer<frmListaDeclarantes_718> ventana_;
};

TEST_F(ListaDeclarantesTest, CaptionsAndPictureFollowTheMode) {
  Declarante(QStringLiteral("12345678Z"));
  struct Caso {
    int32_t modo;
    // Number of the heading's text in TablaCadenas.
    int titulo;
    // Index of the expected picture in ilsMDI32.
    int imagen;
  };
  // Only the heading and the picture depend on the mode; the window title is text 185 in both.
  for (const Caso& c : {Caso{0, 185, 1}, Caso{1, 188, 6}}) {
    Abrir(c.modo);
    EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(185)) << c.modo;
    EXPECT_EQ(Etiqueta("lblTitDeclte")->text(), TablaCadenas::Texto(c.titulo)) << c.modo;
    EXPECT_EQ(Etiqueta("lblNumero")->text(), u' ' + TablaCadenas::Texto(187));
    EXPECT_EQ(Etiqueta("lblNombre")->text(), u' ' + TablaCadenas::Texto(186));
    EXPECT_EQ(Boton("cmdAceptar")->text(), TablaCadenas::Texto(106));
    EXPECT_EQ(Boton("cmdCancelar")->text(), TablaCadenas::Texto(107));
    // Compared as images because QImage equality looks at the pixels.
    EXPECT_EQ(Etiqueta("imgDeclarantes")->pixmap().toImage(), ilsMDI32(c.imagen).toImage())
        << c.modo;
    EXPECT_EQ(Lista()->model()->headerData(2, Qt::Horizontal), TablaCadenas::Texto(187));
    EXPECT_EQ(Lista()->model()->headerData(3, Qt::Horizontal), TablaCadenas::Texto(189));
    // Abrir overwrites ventana_, so the first window has to go before the second mode is opened.
    delete ventana_.data();
  }
}

TEST_F(ListaDeclarantesTest, RowsCarryTheKeyThePictureAndSortByTheTwoHeadings) {
  // Inserted as B, A, C, while the numbers sort as A, B, C and the names as B, C, A. With three
  // different orders, no check can pass by accident on unsorted rows.
  const int32_t b = Declarante(QStringLiteral("B0000002"), QStringLiteral("ALFA"));
  Declarante(QStringLiteral("A0000001"), QStringLiteral("GAMMA"));
  Declarante(QStringLiteral("C0000003"), QStringLiteral("BETA"));
  Abrir(0);
  EXPECT_EQ(Columna(2), (QStringList{"A0000001", "B0000002", "C0000003"}));
  // Column 0 holds the declarant's key padded with zeros to four digits, so key 2 reads 0002.
  EXPECT_EQ(Texto(1, 0), QStringLiteral("%1").arg(b, 4, 10, QChar(u'0')));
  EXPECT_EQ(Celda(1, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
            ilsMDI16(12).pixmap(16).toImage());
  EXPECT_EQ(Seleccionado(), QStringLiteral("A0000001"));
  EXPECT_EQ(objDeclarante().Modo, cDeclarante::kNinguno);

  QTest::mouseClick(Etiqueta("lblNombre"), Qt::LeftButton);
  EXPECT_EQ(Columna(3), (QStringList{"ALFA", "BETA", "GAMMA"}));
  // The selection follows the declarant and not the position: A0000001 was in row 0 and, as GAMMA,
  // is now in row 2.
  EXPECT_EQ(Seleccionado(), QStringLiteral("A0000001"));
  QTest::mouseClick(Etiqueta("lblNumero"), Qt::LeftButton);
  EXPECT_EQ(Columna(2), (QStringList{"A0000001", "B0000002", "C0000003"}));
}

TEST_F(ListaDeclarantesTest, AboveNineRowsTheListWidensAndMovesLeftOnceAndComesBackAtNine) {
  Muchos(9);
  Abrir(1);
  // The nine-row layout is copied by value, since the window it was measured on is deleted before
  // the second one opens.
  const QRect lista = Lista()->geometry();
  const QRect nombre = Etiqueta("lblNombre")->geometry();
  delete ventana_.data();

  Declarante(QStringLiteral("99999999R"), QStringLiteral("ULTIMO"));
  Abrir(1);
  // The width is taken to twips at 15 per pixel, widened by 230 and converted back as one sum. A
  // list 200 pixels wide gives Pixeles(3230).
  EXPECT_EQ(Lista()->width(), Pixeles(lista.width() * 15 + 230));
  EXPECT_EQ(Lista()->x(), lista.x() - Pixeles(125));
  EXPECT_EQ(Etiqueta("lblNombre")->x(), nombre.x() - Pixeles(125));
  EXPECT_GT(Etiqueta("lblNombre")->width(), nombre.width());

  // Deleting the last row leaves nine: the designed layout is back.
  Elegir(9);
  // The answer is set before the click, so that it is ready when the question comes up.
  Responder(true);
  Boton("cmdAceptar")->click();
  Procesar();
  EXPECT_EQ(Filas(), 9);
  EXPECT_EQ(Lista()->geometry(), lista);
  EXPECT_EQ(Etiqueta("lblNombre")->geometry(), nombre);
}

TEST_F(ListaDeclarantesTest, DeletingAsksWithBothBlanksAndRefreshesTheList) {
  Declarante(QStringLiteral("12345678Z"), QStringLiteral("ACME"));
  const int32_t segundo = Declarante(QStringLiteral("B12345674"), QStringLiteral("OTRA"));
  // One return for the declarant to be deleted, so that the count at the end shows whether it went
  // too.
  Declaracion(segundo, 2015, 1, "1", 1);
  Abrir(1);
  Elegir(1);
  EXPECT_EQ(Seleccionado(), QStringLiteral("B12345674"));

  Responder(false);
  Boton("cmdAceptar")->click();
  Procesar();
  EXPECT_EQ(texto_, TablaCadenas::Texto(221) + QStringLiteral(" B12345674 - OTRA ") +
                        TablaCadenas::Texto(222));
  // Text 221 already ends in a blank and 222 begins with one, so the blanks added around the
  // declarant make two on each side.
  EXPECT_TRUE(texto_.contains(QStringLiteral(":  B12345674 - OTRA  con")));
  EXPECT_EQ(titulo_, TablaCadenas::Texto(223));
  EXPECT_EQ(Filas(), 2);

  Responder(true);
  Boton("cmdAceptar")->click();
  Procesar();
  // The window must outlive a deletion; stopping here keeps the lines below from using a null
  // pointer.
  ASSERT_TRUE(ventana_);
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_EQ(Columna(2), QStringList{QStringLiteral("12345678Z")});
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 0);
  EXPECT_TRUE(Boton("cmdAceptar")->isEnabled());
}

TEST_F(ListaDeclarantesTest, TheCurrentDeclarantIsPreselectedAndItsKeyCleared) {
  Declarante(QStringLiteral("A0000001"));
  const int32_t segundo = Declarante(QStringLiteral("B0000002"));
  Declarante(QStringLiteral("C0000003"));
  objDeclarante().CODDEC = segundo;
  Abrir(0);
  EXPECT_EQ(Seleccionado(), QStringLiteral("B0000002"));
  // Opening the list uses up the preset key, so it does not linger in the shared object.
  EXPECT_EQ(objDeclarante().CODDEC, 0);
}

TEST_F(ListaDeclarantesTest, WithNoDeclarantAcceptIsOffAndCancelCloses) {
  Abrir(0);
  EXPECT_EQ(Filas(), 0);
  EXPECT_FALSE(Boton("cmdAceptar")->isEnabled());
  // Enter has no row to act on here, and Cancel must still work after it.
  Prueba::PulsarEnter(Lista());
  Boton("cmdCancelar")->click();
  Procesar();
  EXPECT_FALSE(ventana_);
}

TEST_F(ListaDeclarantesTest, OpeningLoadsTheDeclarantAndHandsOverToTheReturnsWindow) {
  Declarante(QStringLiteral("A0000001"));
  const int32_t segundo = Declarante(QStringLiteral("B0000002"), QStringLiteral("ACME"));
  Abrir(0);
  Elegir(1);
  Prueba::PulsarEnter(Lista());
  Procesar();
  EXPECT_FALSE(ventana_);
  const cDeclarante& d = objDeclarante();
  EXPECT_EQ(d.CODDEC, segundo);
  EXPECT_EQ(d.Modo, cDeclarante::kAbierto);
  EXPECT_EQ(d.nombre, QStringLiteral("ACME"));
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  QWidget* declaraciones = Declaraciones();
  ASSERT_NE(declaraciones, nullptr);
  // ventana_ does not track this second window, so the test deletes it itself.
  delete declaraciones;
}

TEST_F(ListaDeclarantesTest, TheCloseBoxDoesWhatCancelDoes) {
  Declarante(QStringLiteral("A0000001"));
  // Opened in delete mode, so that a close box acting as Accept would show up in the count of
  // declarants.
  Abrir(1);
  ventana_->close();
  Procesar();
  EXPECT_FALSE(ventana_);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
}

}  // namespace
