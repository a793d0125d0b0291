// What every window reads off its controls: the Tag any control carries, and
// the text a box shows, read from each kind of box by its own members.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/CajaVariasLineas.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/TextoControl.h"

namespace {

TEST(TextoControl, AnyControlCarriesItsTagUntilItIsSetAgain) {
  const std::function<std::unique_ptr<QWidget>()> controles[] = {
      [] { return std::make_unique<QTreeWidget>(); }, [] { return std::make_unique<QLabel>(); },
      [] { return std::make_unique<CajaTexto>(); },   [] { return std::make_unique<Forma>(); },
      [] { return std::make_unique<QWidget>(); },
  };
  for (const auto& crear : controles) {
    const std::unique_ptr<QWidget> control = crear();
    const char* clase = control->metaObject()->className();
    EXPECT_TRUE(Tag(control.get()).isEmpty()) << clase;
    const qsizetype hijos = control->findChildren<QWidget*>().size();
    PonerTag(control.get(), QStringLiteral("Lista"));
    EXPECT_EQ(Tag(control.get()), QStringLiteral("Lista")) << clase;
    PonerTag(control.get(), QStringLiteral("pais"));
    EXPECT_EQ(Tag(control.get()), QStringLiteral("pais")) << clase;
    EXPECT_EQ(control->findChildren<QWidget*>().size(), hijos) << clase << ": no widget added";
  }
  // Each control its own.
  QLabel una;
  QLabel otra;
  PonerTag(&una, QStringLiteral("Cabecera"));
  EXPECT_TRUE(Tag(&otra).isEmpty());
}

TEST(TextoControl, EachKindOfBoxGivesTheTextItShows) {
  BaseIdioma = 0;
  CajaFecha fecha;
  fecha.PonerIdioma();
  EXPECT_EQ(TextoCaja(&fecha), QStringLiteral("__/__/____")) << "placeholders included";
  fecha.setText(QStringLiteral("3101"));
  EXPECT_EQ(TextoCaja(&fecha), QStringLiteral("31/01/____"));
  CajaNum numero;
  numero.setText(QStringLiteral("1.234,50"));
  EXPECT_EQ(TextoCaja(&numero), QStringLiteral("1.234,50"));
  CajaTexto texto;
  texto.setText(QStringLiteral("ACME"));
  EXPECT_EQ(TextoCaja(&texto), QStringLiteral("ACME"));
  CajaVariasLineas varias;
  varias.setPlainText(QStringLiteral("DOS PALABRAS"));
  EXPECT_EQ(TextoCaja(&varias), QStringLiteral("DOS PALABRAS"));
  QComboBox lista;
  lista.setEditable(true);
  lista.setEditText(QStringLiteral("MARZO"));
  EXPECT_EQ(TextoCaja(&lista), QStringLiteral("MARZO"));
}

TEST(TextoControl, AControlThatShowsNoTypedTextIsFault438) {
  QPushButton boton(QStringLiteral("Aceptar"));
  boton.setObjectName(QStringLiteral("cmdAceptar"));
  try {
    TextoCaja(&boton);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloPropiedad);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("cmdAceptar"))) << f.what();
  }
}

}  // namespace
