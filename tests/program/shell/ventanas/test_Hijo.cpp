// A control looked up by name that the window lacks is a named fault, never
// a null pointer: the helper itself and the captions of a layout table whose
// control was renamed. The scan of the program's lookups by name is
// test_BusquedasPorNombre.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// A window with a box inside a frame and a button.
struct Ventana : QWidget {
  // The box hangs from the frame and not from the window, so a search of direct children alone
  // would miss it, while the button is a direct child. Qt's parent tree owns all three, and the
  // pointers are good only as long as the window.
  Ventana() {
    setObjectName(QStringLiteral("frmPrueba_718"));
    marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("fraDatos"));
    caja = new QLineEdit(marco);
    caja->setObjectName(QStringLiteral("txtNIF"));
    boton = new QPushButton(this);
    boton->setObjectName(QStringLiteral("cmdAceptar"));
  }
  QGroupBox* marco;
  QLineEdit* caja;
  QPushButton* boton;
};

TEST(Hijo, FindsTheControlOfItsKindAtAnyDepth) {
  Ventana ventana;
  EXPECT_EQ(Hijo<QLineEdit>(&ventana, "txtNIF"), ventana.caja);
  // Asking for a base class finds the box too, since a QLineEdit is a QWidget. The name may also
  // come as a QString.
  EXPECT_EQ(Hijo<QWidget>(&ventana, QStringLiteral("txtNIF")), ventana.caja);
  EXPECT_EQ(Hijo<QPushButton>(&ventana, "cmdAceptar"), ventana.boton);
}

TEST(Hijo, AMissingControlIsFault730NamingItsKindAndTheWindow) {
  // The kind sought is a template argument, so each row wraps its own call in a function, and
  // `clase` repeats the kind as text for the check of the description.
  const struct {
    const char* que;
    std::function<void(const QWidget*)> buscar;
    const char* nombre;
    const char* clase;
  } casos[] = {
      {"a name no control bears", [](const QWidget* v) { Hijo<QLineEdit>(v, "txtNombre"); },
       "txtNombre", "QLineEdit"},
      {"a control of another kind", [](const QWidget* v) { Hijo<QPushButton>(v, "txtNIF"); },
       "txtNIF", "QPushButton"},
      {"a name of another case", [](const QWidget* v) { Hijo<QLineEdit>(v, "txtnif"); }, "txtnif",
       "QLineEdit"},
  };
  for (const auto& c : casos) {
    Ventana ventana;
    try {
      c.buscar(&ventana);
      // ADD_FAILURE records the miss and lets the loop go on to the remaining rows, where FAIL
      // would leave the test.
      ADD_FAILURE() << c.que;
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), FalloControlNoEncontrado) << c.que;
      // The literal beside the constant makes a renumbering of the constant fail here.
      EXPECT_EQ(f.Numero(), 730) << c.que;
      EXPECT_EQ(f.Origen(), kOrigenVertalo) << c.que;
      // For the first row this gives "No se encuentra el control 'txtNombre' (QLineEdit) en
      // 'frmPrueba_718'".
      EXPECT_EQ(f.Descripcion(), QStringLiteral("No se encuentra el control '%1' (%2) en "
                                                "'frmPrueba_718'")
                                     .arg(QLatin1String(c.nombre), QLatin1String(c.clase)))
          << c.que;
    }
  }
}

TEST(Hijo, AWindowWithoutANameIsNamedByItsClass) {
  // No object name is set, so the description has to fall back on the class name.
  QGroupBox ventana;
  try {
    Hijo<QLineEdit>(&ventana, "txtNIF");
    ADD_FAILURE();
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().endsWith(QStringLiteral("en 'QGroupBox'")))
        << f.Descripcion().toStdString();
  }
}

TEST(Hijo, TheCaptionsOfARenamedControlAreTheFaultNamingIt) {
  IdiomaPrueba idioma(kCastellano);
  using Disposicion::Tipo;
  constexpr Disposicion::Control kTabla[] = {
      {"lblNIF", Tipo::Etiqueta, 120, 120, 1500, 255, 136},
      {"cmdAceptar", Tipo::Boton, 120, 500, 1350, 420, 106},
  };
  QWidget ventana;
  ventana.setObjectName(QStringLiteral("frmPrueba_718"));
  Disposicion::Crear(&ventana, kTabla);
  // The button stays in the window but its table row no longer matches it, so PonerRotulos must
  // throw on the name 'cmdAceptar', the one in the table, and not on 'cmdVale'.
  Hijo<QPushButton>(&ventana, "cmdAceptar")->setObjectName(QStringLiteral("cmdVale"));
  try {
    Disposicion::PonerRotulos(&ventana, kTabla);
    ADD_FAILURE();
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), 730);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("'cmdAceptar'")))
        << f.Descripcion().toStdString();
  }
}

}  // namespace
