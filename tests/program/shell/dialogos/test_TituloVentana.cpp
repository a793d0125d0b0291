/*
 * Checks that windows open wide enough to show their whole title, with `AnchoParaTitulo` as the
 * measure. `MantenerTitulosEnteros` is called before the boxes are created and then acts on plain
 * QMessageBox objects that know nothing of it. The last test follows a real refusal, from
 * `ValidarFechaIntroducida` to the box it opens.
 */
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/dialogos/TituloVentana.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

TEST(TituloVentana, ALongerTitleNeedsAWiderWindow) {
  EXPECT_GT(AnchoParaTitulo(QStringLiteral("Akatsa datuak sartzean")),
            AnchoParaTitulo(QStringLiteral("Akatsa")));
  EXPECT_GT(AnchoParaTitulo(QString()), 0) << "room for the title bar's icon and buttons";
}

// Message boxes, whatever opens them, open wide enough for their title; a
// box already wider for its text keeps its width.
TEST(TituloVentana, MessageBoxesOpenAsWideAsTheirTitleNeeds) {
  MantenerTitulosEnteros();
  MantenerTitulosEnteros();  // a second call changes nothing
  const QString largo = QStringLiteral("Errorea datuak sartzean: sartutako data ez da zuzena");
  const QString texto = QString(300, u'x');
  // One case has a long title over a tiny text, the other a one-character title over 300 letters,
  // so each in turn decides the width.
  const struct {
    QString titulo;
    QString texto;
  } casos[] = {{largo, QStringLiteral("-")}, {QStringLiteral("-"), texto}};
  for (const auto& caso : casos) {
    QMessageBox caja(QMessageBox::Warning, caso.titulo, caso.texto, QMessageBox::Ok);
    // The same text under a minimal title gives the width the text alone asks for, which `caja`
    // must not fall below.
    QMessageBox sola(QMessageBox::Warning, QStringLiteral("-"), caso.texto, QMessageBox::Ok);
    caja.show();
    sola.show();
    EXPECT_GE(caja.width(), AnchoParaTitulo(caso.titulo)) << caso.titulo.toStdString();
    EXPECT_GE(caja.width(), sola.width());
  }
}

// The date refusal of every date box, in Basque.
TEST(TituloVentana, TheDateRefusalShowsItsWholeTitle) {
  MantenerTitulosEnteros();
  IdiomaPrueba idioma(kEuskera);
  int ancho = 0;
  QString titulo;
  // Width and title are copied out here, as the box may be gone once the validation returns.
  Prueba::CuandoAparezca(QStringLiteral("msgFechaIncorrecta"), [&](QWidget* w) {
    ancho = w->width();
    titulo = w->windowTitle();
    static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  // Well formed but impossible: April has 30 days.
  QString fecha = QStringLiteral("2014/04/31");
  EXPECT_FALSE(ValidarFechaIntroducida(fecha, true));
  EXPECT_EQ(titulo, TablaCadenas::Texto(10233));
  EXPECT_GE(ancho, AnchoParaTitulo(titulo));
}

}  // namespace
