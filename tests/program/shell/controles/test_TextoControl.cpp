// What every window reads off its controls: the Tag any control carries, and
// the text a box shows, read from each kind of box by its own members.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/CajaVariasLineas.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/TextoControl.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

TEST(TextoControl, AnyControlCarriesItsTagUntilItIsSetAgain) {
  // Factories rather than controls, so that each pass starts with a fresh control that has no Tag
  // yet.
  const std::function<std::unique_ptr<QWidget>()> controles[] = {
      [] { return std::make_unique<QTreeWidget>(); }, [] { return std::make_unique<QLabel>(); },
      [] { return std::make_unique<CajaTexto>(); },   [] { return std::make_unique<Forma>(); },
      [] { return std::make_unique<QWidget>(); },
  };
  for (const auto& crear : controles) {
    const std::unique_ptr<QWidget> control = crear();
    const char* clase = control->metaObject()->className();
    EXPECT_TRUE(Tag(control.get()).isEmpty()) << clase;
    // Counted before the first PonerTag, so that a Tag kept in a helper child widget would show up
    // as a higher number.
    const qsizetype hijos = control->findChildren<QWidget*>().size();
    PonerTag(control.get(), QStringLiteral("Lista"));
    EXPECT_EQ(Tag(control.get()), QStringLiteral("Lista")) << clase;
    PonerTag(control.get(), QStringLiteral("pais"));
    EXPECT_EQ(Tag(control.get()), QStringLiteral("pais")) << clase;
    EXPECT_EQ(control->findChildren<QWidget*>().size(), hijos) << clase << ": no widget added";
  }
  // Each control its own.
  QLabel una;
  // Two controls of the same class, so a Tag stored per class instead of per control would show
  // here.
  QLabel otra;
  PonerTag(&una, QStringLiteral("Cabecera"));
  EXPECT_TRUE(Tag(&otra).isEmpty());
}

// Each kind of box, written as the program writes it, and what it shows.
template <class T>
std::unique_ptr<QWidget> Caja(const std::function<void(T&)>& escribir) {
  // The box is written through its own type T and only then handed back as a QWidget, so the
  // reader has to find out the kind of box by itself.
  auto caja = std::make_unique<T>();
  escribir(*caja);
  return caja;
}

TEST(TextoControl, EachKindOfBoxGivesTheTextItShows) {
  const IdiomaPrueba idioma(kCastellano);
  const struct {
    const char* que;
    std::function<std::unique_ptr<QWidget>()> crear;
    const char* texto;
  } casos[] = {
      {"an untouched date box, placeholders included",
       [] { return Caja<CajaFecha>([](CajaFecha& c) { c.PonerIdioma(); }); }, "__/__/____"},
      {"a date box half typed",
       [] {
         return Caja<CajaFecha>([](CajaFecha& c) {
           c.PonerIdioma();
           // The mask places the digits: 3101 fills day and month, and the year keeps its
           // placeholders in the text read back.
           c.setText(QStringLiteral("3101"));
         });
       },
       "31/01/____"},
      {"a number box",
       [] { return Caja<CajaNum>([](CajaNum& c) { c.setText(QStringLiteral("1.234,50")); }); },
       "1.234,50"},
      {"a text box",
       [] { return Caja<CajaTexto>([](CajaTexto& c) { c.setText(QStringLiteral("ACME")); }); },
       "ACME"},
      {"a multi-line box",
       [] {
         return Caja<CajaVariasLineas>(
             [](CajaVariasLineas& c) { c.setPlainText(QStringLiteral("DOS PALABRAS")); });
       },
       "DOS PALABRAS"},
      {"an editable list",
       [] {
         return Caja<QComboBox>([](QComboBox& c) {
           // A combo box has an edit line only once it is editable; setEditText before that would
           // do nothing.
           c.setEditable(true);
           c.setEditText(QStringLiteral("MARZO"));
         });
       },
       "MARZO"},
  };
  // The temporary unique_ptr lives until the whole expression ends, so the box still exists while
  // TextoCaja reads it.
  for (const auto& c : casos)
    EXPECT_EQ(TextoCaja(c.crear().get()), QString::fromUtf8(c.texto)) << c.que;
}

TEST(TextoControl, AControlThatShowsNoTypedTextIsFault438) {
  QPushButton boton(QStringLiteral("Aceptar"));
  // The fault's description is expected to name the control, so the button needs an object name.
  boton.setObjectName(QStringLiteral("cmdAceptar"));
  try {
    TextoCaja(&boton);
    // Reached only when nothing was thrown; FAIL also leaves the test function.
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloPropiedad);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("cmdAceptar"))) << f.what();
  }
}

}  // namespace
