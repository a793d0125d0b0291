/*
 * Checks how a table of faults becomes the numbered rows the user reads. LineasListaErrores takes
 * the faults by group, numbers them and cuts long messages as PartirMensaje does; the window fills
 * its list with them when it is shown, so vBufferErrores is set before show(). Short expectations
 * come from Mensaje and long ones from PartirMensaje, whose own cuts the first test compares with
 * rows worked out by hand. The window tests change the global BaseIdioma, so they keep its old
 * value and put it back at the end.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/fallos/frmListaErrores_718.h"
#include "tests/support/program/Modales.h"

namespace {

using Kendrum::Matriz;

// A text of `largo` letters with blanks at the given positions (from 1).
QString TextoConBlancos(int largo, std::vector<int> blancos) {
  QString t(largo, u'x');
  // Positions count from 1 and must lie within largo: position 50 writes index 49.
  for (int p : blancos) t[p - 1] = u' ';
  return t;
}

// The first cut falls at the first blank from position 50 on, the second at the first from 100 on.
// A blank at 49 cuts nothing, so the text of 70 with blanks at 10 and 49 stays in one row.
TEST(ListaErrores, MessagesSplitAtTheBlanksFromPositions50And100) {
  // The blank at 48 comes too early, so the cuts fall at 53 and 104: the rows hold positions 1 to
  // 52, 53 to 103 and 104 to 120, the last one 17 long.
  const QString t120 = TextoConBlancos(120, {48, 53, 104});
  // The first blank from 50 on is at 101, which is also the first from 100 on. Both cuts fall
  // there, so the middle row is empty and the third starts at position 101.
  const QString t130 = TextoConBlancos(130, {10, 101});
  const QString t60 = TextoConBlancos(60, {20, 55});
  struct Caso {
    const char* nombre;
    int n;
    QString texto;
    QStringList filas;
  } casos[] = {
      {"short", 1, QStringLiteral("Falta el nombre"), {QStringLiteral("1- Falta el nombre")}},
      {"no blank from 50",
       2,
       TextoConBlancos(70, {10, 49}),
       {QStringLiteral("2- ") + TextoConBlancos(70, {10, 49})}},
      {"blank at 50 exactly",
       3,
       TextoConBlancos(60, {50}),
       {QStringLiteral("3- ") + QString(49, u'x'), QStringLiteral(" ") + QString(10, u'x')}},
      {"two cuts",
       4,
       t120,
       {QStringLiteral("4- ") + t120.left(53).trimmed(), t120.mid(52, 51), t120.mid(103)}},
      {"first cut at 100 or later",
       12,
       t130,
       {QStringLiteral("12- ") + t130.left(101).trimmed(), QString(), t130.mid(100)}},
      {"one cut", 5, t60, {QStringLiteral("5- ") + t60.left(54), t60.mid(54)}},
  };
  for (const Caso& c : casos) EXPECT_EQ(PartirMensaje(c.n, c.texto), c.filas) << c.nombre;
  // The continuation rows keep their leading blank.
  EXPECT_EQ(t120.mid(52, 51).front(), u' ');
  EXPECT_EQ(t120.mid(103).size(), 17);
}

Matriz Errores(const std::vector<std::pair<int16_t, int16_t>>& fallos) {
  // Row 0 holds the group and row 1 the code, with a column for each fault. The bounds are
  // inclusive: two faults fill columns 0 to 1.
  Matriz m = Matriz::Tabla(0, 1, 0, static_cast<int>(fallos.size()) - 1);
  for (size_t k = 0; k < fallos.size(); ++k) {
    m(0, static_cast<int>(k)) = fallos[k].first;
    m(1, static_cast<int>(k)) = fallos[k].second;
  }
  return m;
}

QString Mensaje(int n, int16_t codigo, int32_t idioma = 0) {
  // Gives one uncut row, so it suits only codes whose message PartirMensaje leaves whole.
  return QString::number(n) + QStringLiteral("- ") + DescripcionError(codigo, idioma, {});
}

// Numbers follow the order of the rows, not of the columns: with groups 3, 0, 3 the code 2 of
// group 0 becomes number 1, then codes 1 and 3 follow as 2 and 3. Within a group the codes are not
// sorted, so 9 stays before 5, and a negative group uses up no number.
TEST(ListaErrores, GroupsInAscendingOrderThenColumnOrder) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int16_t, int16_t>> fallos;  // (group, code)
    QStringList filas;
  } casos[] = {
      {"groups 3, 0, 3", {{3, 1}, {0, 2}, {3, 3}}, {Mensaje(1, 2), Mensaje(2, 1), Mensaje(3, 3)}},
      {"only group 2", {{2, 7}}, {Mensaje(1, 7)}},
      {"negative groups left out", {{-1, 1}, {1, 3}, {-5, 2}}, {Mensaje(1, 3)}},
      {"same group keeps column order",
       {{4, 9}, {4, 5}, {0, 11}},
       {Mensaje(1, 11), Mensaje(2, 9), Mensaje(3, 5)}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LineasListaErrores(Errores(c.fallos), 0, {}), c.filas) << c.nombre;
}

TEST(ListaErrores, LongMessageIsSplitAndCode8NamesTheDeclarant) {
  const QString nif = QStringLiteral("12345678Z");
  const QString ocho = DescripcionError(8, 0, nif);
  ASSERT_TRUE(ocho.endsWith(nif));
  QStringList esperadas = PartirMensaje(1, ocho);
  // Code 31's message is longer than 50 characters and is split.
  const QString largo = DescripcionError(31, 0, {});
  ASSERT_GT(largo.size(), 60);
  esperadas << PartirMensaje(2, largo);
  // Length alone brings no cut, since a blank from position 50 on is needed too; this proves there
  // is one. The number belongs to the message: this one is 2 however many rows the first takes.
  EXPECT_GT(PartirMensaje(2, largo).size(), 1);
  EXPECT_EQ(LineasListaErrores(Errores({{0, 8}, {1, 31}}), 0, nif), esperadas);
}

TEST(ListaErrores, WindowListsTheFaultsInTheInterfaceLanguageAndLeavesTheArray) {
  const int32_t anterior = BaseIdioma;
  BaseIdioma = 10000;
  const Matriz errores = Errores({{3, 1}, {0, 2}});
  frmListaErrores_718 ventana;
  ventana.vBufferErrores = errores;
  ventana.show();
  auto* lista = Prueba::Hijo<QTreeWidget>(&ventana, QStringLiteral("lstListaErrores"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->topLevelItemCount(), 2);
  EXPECT_EQ(lista->topLevelItem(0)->text(0), Mensaje(1, 2, 10000));
  EXPECT_EQ(lista->topLevelItem(1)->text(0), Mensaje(2, 1, 10000));
  EXPECT_EQ(lista->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Lista de errores"));
  EXPECT_EQ(Prueba::Hijo<QLabel>(&ventana, QStringLiteral("labelListaErrores"))->text(),
            TablaCadenas::Texto(10150));
  EXPECT_EQ(Prueba::Hijo<QPushButton>(&ventana, QStringLiteral("cmdAceptar"))->text(),
            TablaCadenas::Texto(10106));
  EXPECT_EQ(ventana.vBufferErrores, Kendrum::Valor(errores));

  // Shown again, it starts empty and is filled again.
  ventana.hide();
  ventana.vBufferErrores = Errores({{0, 4}});
  ventana.show();
  ASSERT_EQ(lista->topLevelItemCount(), 1);
  EXPECT_EQ(lista->topLevelItem(0)->text(0), Mensaje(1, 4, 10000));
  BaseIdioma = anterior;
}

// Every message of every code, in both languages, is shown whole: a row
// longer than the list wraps onto as many lines as it needs, none is cut.
TEST(ListaErrores, EveryRowIsShownWholeAtTheListsWidth) {
  const int32_t anterior = BaseIdioma;
  for (int32_t idioma : {0, 10000}) {
    BaseIdioma = idioma;
    std::vector<std::pair<int16_t, int16_t>> fallos;
    // Codes with no text in this language are left out. The rest share group 0, so they are listed
    // in ascending order of code.
    for (int16_t codigo = 0; codigo <= 129; ++codigo)
      if (!DescripcionError(codigo, idioma, QStringLiteral("12345678Z")).isEmpty())
        fallos.emplace_back(0, codigo);
    frmListaErrores_718 ventana;
    ventana.NIFDeclarante = QStringLiteral("12345678Z");
    ventana.vBufferErrores = Errores(fallos);
    ventana.show();
    // Lets pending layout events run, so that the row rectangles measured below are the final
    // ones.
    QCoreApplication::processEvents();
    auto* lista = Prueba::Hijo<QTreeWidget>(&ventana, QStringLiteral("lstListaErrores"));
    ASSERT_NE(lista, nullptr);
    // More rows than faults means that at least one message was split.
    ASSERT_GT(lista->topLevelItemCount(), static_cast<int>(fallos.size()));
    const QFontMetrics medida(lista->font());
    // Qt's item views keep this margin on each side of the text, so the wrapping is measured in
    // the width the text really gets.
    const int margen = 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int envueltas = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* fila = lista->topLevelItem(i);
      const QRect caja = lista->visualItemRect(fila);
      // The height of 100000 is only room to grow: the result is as tall as the wrapped lines
      // need.
      const QRect texto = medida.boundingRect(QRect(0, 0, caja.width() - margen, 100000),
                                              Qt::TextWordWrap, fila->text(0));
      EXPECT_LE(texto.height(), caja.height()) << idioma << ": " << fila->text(0).toStdString();
      if (texto.height() > medida.height()) ++envueltas;
    }
    // The table holds rows longer than the list, so wrapping is exercised.
    EXPECT_GT(envueltas, 0) << idioma;
  }
  BaseIdioma = anterior;
}

}  // namespace
