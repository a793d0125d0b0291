/*
 * Builds windows from tables with one row per control and checks the result against the rows. Most
 * tests share kEjemplo: each makes its own window with Disposicion::Crear, then finds the controls
 * again by the names in the rows. Captions also depend on the language base, which has to be set
 * before Crear or, for a window already made, before PonerRotulos. Row order matters twice: a
 * container has to come before what it holds, and the Tab key follows the rows. Wrong tables have
 * to end in a fault that names the control.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/ventanas/Disposicion.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

using Disposicion::Control;
using Disposicion::Tipo;

// A small window written as data: a frame holding two lists, boxes of every
// kind with their labels, a picker and two buttons.
constexpr Control kEjemplo[] = {
    {"shpTitulo", Tipo::Forma, 0, 0, 6000, 400},
    {"lblNIF", Tipo::Etiqueta, 120, 450, 1500, 255, 136},
    {"txtNIF", Tipo::Texto, 120, 705, 1500, 315, 0, 9},
    {"lblProvincia", Tipo::Etiqueta, 1800, 450, 1500, 255, 138},
    {"txtProvin", Tipo::Texto, 1800, 705, 450, 315, 0, 2},
    {"picProvin", Tipo::Selector, 2250, 705, 315, 315},
    {"cnuImporte", Tipo::Numero, 3000, 705, 1500, 315},
    {"txtFecha", Tipo::Fecha, 4600, 705, 1300, 315},
    {"fraLista", Tipo::Marco, 120, 1200, 5760, 2400, 190},
    {"lsvLista", Tipo::Lista, 60, 300, 5640, 1000, 0, 0, "fraLista"},
    {"lsvGrande", Tipo::Vista, 60, 1340, 5640, 1000, 0, 0, "fraLista"},
    {"cmdAceptar", Tipo::Boton, 3000, 3720, 1350, 420, 106},
    {"cmdCancelar", Tipo::Boton, 4500, 3720, 1350, 420, 107},
};

// The class each kind makes.
bool EsDeSuTipo(const QWidget* w, Tipo tipo) {
  // Each cast gives null when the object is of another class, and the pointer turns into the bool
  // returned. Derived classes pass as well.
  switch (tipo) {
    case Tipo::Etiqueta:
      return qobject_cast<const QLabel*>(w);
    case Tipo::Texto:
      return qobject_cast<const CajaTexto*>(w);
    case Tipo::Numero:
      return qobject_cast<const CajaNum*>(w);
    case Tipo::Fecha:
      return qobject_cast<const CajaFecha*>(w);
    case Tipo::Boton:
      return qobject_cast<const QPushButton*>(w);
    case Tipo::Selector:
      return qobject_cast<const BotonLista*>(w);
    case Tipo::Forma:
      return qobject_cast<const Forma*>(w);
    case Tipo::Lista:
      return qobject_cast<const QTreeWidget*>(w);
    case Tipo::Vista:
      // QTreeWidget derives from QTreeView, so the first cast alone would also accept the widget
      // that Tipo::Lista makes. The second one keeps the two kinds apart.
      return qobject_cast<const QTreeView*>(w) && !qobject_cast<const QTreeWidget*>(w);
    case Tipo::Marco:
      return qobject_cast<const QGroupBox*>(w);
  }
  return false;
}

// Reads the caption from the three classes that show one here. Other controls give an empty
// string, which matches what the caption test expects of rows without a caption number.
QString Rotulo(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  if (auto* m = qobject_cast<const QGroupBox*>(w)) return m->title();
  return QString();
}

TEST(Disposicion, EachControlIsMadeNamedAndPlacedAsItsRowSays) {
  QWidget ventana;
  Disposicion::Crear(&ventana, kEjemplo);
  for (const Control& c : kEjemplo) {
    auto* w = ventana.findChild<QWidget*>(QString::fromLatin1(c.nombre));
    // Stops the test when the control is missing, since the checks below use the pointer.
    ASSERT_NE(w, nullptr) << c.nombre;
    EXPECT_TRUE(EsDeSuTipo(w, c.tipo)) << c.nombre;
    // geometry() is relative to the parent. The row of "lsvLista" places it at 60, 300 inside
    // "fraLista", not inside the window.
    EXPECT_EQ(w->geometry(), RectanguloTwips(c.izquierda, c.arriba, c.ancho, c.alto)) << c.nombre;
    // A row without a container belongs to the window itself, which was given no object name, so
    // the expected parent name is empty.
    const QString padre = c.contenedor ? QString::fromLatin1(c.contenedor) : QString();
    EXPECT_EQ(w->parentWidget()->objectName(), padre) << c.nombre;
  }
  // The limits come from the last number of each box's row: 9 for "txtNIF" and 2 for "txtProvin".
  EXPECT_EQ(ventana.findChild<CajaTexto*>(QStringLiteral("txtNIF"))->LongitudMaxima(), 9);
  EXPECT_EQ(ventana.findChild<CajaTexto*>(QStringLiteral("txtProvin"))->LongitudMaxima(), 2);
}

TEST(Disposicion, CaptionsComeFromTheStringTableInEitherLanguage) {
  for (const int base : {kCastellano, kEuskera}) {
    // The language has to be in place before Crear, which writes the captions while it makes the
    // controls.
    IdiomaPrueba idioma(base);
    QWidget ventana;
    Disposicion::Crear(&ventana, kEjemplo);
    for (const Control& c : kEjemplo) {
      // A caption number of 0 means the row has none, so it is not looked up in the string table.
      // Otherwise the number is added to the base of the language.
      const QString esperado = c.rotulo ? TablaCadenas::Texto(base + c.rotulo) : QString();
      EXPECT_EQ(Rotulo(ventana.findChild<QWidget*>(QString::fromLatin1(c.nombre))), esperado)
          << c.nombre << " " << base;
    }
  }
  // If both languages held the same text, the loop could not tell which one was used. This shows
  // that they differ for the caption of "cmdAceptar".
  EXPECT_NE(TablaCadenas::Texto(106), TablaCadenas::Texto(10106));
}

TEST(Disposicion, CaptionsAreSetAgainAfterAChangeOfLanguage) {
  IdiomaPrueba idioma(kCastellano);
  QWidget ventana;
  Disposicion::Crear(&ventana, kEjemplo);
  BaseIdioma = kEuskera;
  // Takes the same table again to find which caption each control had. The row of "cmdCancelar"
  // says 107, and with the second language its text has to be string 10107.
  Disposicion::PonerRotulos(&ventana, kEjemplo);
  EXPECT_EQ(ventana.findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->text(),
            TablaCadenas::Texto(10107));
  EXPECT_EQ(ventana.findChild<QGroupBox*>(QStringLiteral("fraLista"))->title(),
            TablaCadenas::Texto(10190));
}

TEST(Disposicion, TheTabKeyFollowsTheTableThroughTheControlsThatTakeTheFocus) {
  QWidget ventana;
  Disposicion::Crear(&ventana, kEjemplo);
  QStringList esperado;
  for (const Control& c : kEjemplo) {
    auto* w = ventana.findChild<QWidget*>(QString::fromLatin1(c.nombre));
    if (w->focusPolicy() & Qt::TabFocus) esperado << w->objectName();
  }
  // Nine of the thirteen rows: the boxes, the picker, both lists and both buttons. It is an ASSERT
  // because first() below needs a list that is not empty.
  ASSERT_EQ(esperado.size(), 9);
  QStringList recorrido;
  QWidget* w = ventana.findChild<QWidget*>(esperado.first());
  for (int i = 0; i < esperado.size(); ++i) {
    recorrido << w->objectName();
    // The focus chain also holds the window, the labels and inner parts of compound controls, so
    // the walk skips whatever is not an expected name. The chain is a ring, so the search ends at
    // the latest when it comes back to the starting control.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !esperado.contains(w->objectName()));
  }
  EXPECT_EQ(recorrido, esperado);
}

TEST(Disposicion, ATableMistakeIsAFaultNamingTheControl) {
  constexpr Control kSinMarco[] = {{"lsvSuelta", Tipo::Lista, 0, 0, 100, 100, 0, 0, "fraNada"}};
  constexpr Control kFormaConRotulo[] = {{"shpMarco1", Tipo::Forma, 0, 0, 100, 100, 106}};
  // The span lets tables of different lengths share one field. It does not own the rows, so the
  // arrays above have to outlive it.
  const struct {
    const char* que;
    std::span<const Control> tabla;
    long numero;
    const char* nombrado;
  } casos[] = {
      {"a container no earlier row made", kSinMarco, 9, "lsvSuelta"},
      {"a caption on a kind that shows none", kFormaConRotulo, 438, "shpMarco1"},
  };
  for (const auto& c : casos) {
    QWidget ventana;
    try {
      Disposicion::Crear(&ventana, c.tabla);
      // Reached only when Crear did not throw. The loop then goes on with the next case.
      ADD_FAILURE() << c.que;
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), c.numero) << c.que;
      // The text has to name the faulty control: in the first case "lsvSuelta", the control that
      // asks for the container.
      EXPECT_TRUE(f.Descripcion().contains(QString::fromLatin1(c.nombrado))) << c.que;
    }
  }
}

}  // namespace
