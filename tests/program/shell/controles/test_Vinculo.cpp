// The binding routine of the editing windows on a small editor of its own:
// one box of every kind over a plain model, shown, taken on leaving, taken
// while typing and taken on every edit the user makes.
#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/ventanas/Hijo.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/Teclas.h"

namespace {

// One field for each kind of box; kCampos ties each to the box that edits it.
struct Modelo {
  QString texto;
  // A date as the number yyyymmdd: 31/01/2014 is 20140131. It stays 0 until a date has been taken.
  int32_t fecha = 0;
  double importe = 0;
  int16_t corto = 0;
  int64_t largo = 0;
};

// Each row joins an object name to a field of Modelo. The name must match the one given in SetUp,
// since boxes are found by name. The number row reads and writes through two functions, the others
// through a pointer to member.
constexpr Vinculo::Campo<Modelo> kCampos[] = {
    {"txtTexto", Vinculo::Texto<Modelo>{&Modelo::texto}},
    {"txtFecha", Vinculo::Fecha<Modelo>{&Modelo::fecha}},
    {"cnuImporte", Vinculo::Numero<Modelo>{[](const Modelo& m) { return m.importe; },
                                           [](Modelo& m, double v) { m.importe = v; },
                                           {11, 2, true}}},
    {"txtCorto", Vinculo::EnteroCorto<Modelo>{&Modelo::corto}},
    {"cnuLargo", Vinculo::EnteroLargo<Modelo>{&Modelo::largo, {18, 0, false, "##,###,##0"}}},
};

// The tests share one setup: the editor with its boxes, the model, and the flag that says the
// record was changed. Nothing in the fixture clears the flag, so a test that has already made a
// change must set it to false before it checks that a later step makes none.
class VinculoTest : public ::testing::Test {
 protected:
  // Preparar comes last because it finds the boxes through the table's names, so they must exist
  // and be named by then.
  void SetUp() override {
    BaseIdioma = 0;
    editor_.setObjectName(QStringLiteral("ctrPrueba"));
    Nueva<QLineEdit>("txtTexto");
    Nueva<CajaFecha>("txtFecha")->PonerIdioma();
    Nueva<CajaNum>("cnuImporte");
    Nueva<QLineEdit>("txtCorto");
    Nueva<CajaNum>("cnuLargo");
    Vinculo::Preparar(kCampos, &editor_);
  }

  template <class T>
  T* Nueva(const char* nombre) {
    auto* caja = new T(&editor_);
    caja->setObjectName(QLatin1String(nombre));
    return caja;
  }
  // The date and number boxes are found as QLineEdit too. An unknown name gives null, so pass only
  // names created in SetUp.
  QLineEdit* Caja(const char* nombre) const {
    return editor_.findChild<QLineEdit*>(QLatin1String(nombre));
  }
  QString Texto(const char* nombre) const {
    if (auto* fecha = qobject_cast<CajaFecha*>(Caja(nombre))) return fecha->Text();
    return Caja(nombre)->text();
  }
  // Plays a user who changes one box and leaves it: setText fills the box and Vinculo::Tomar
  // stores it. True means that the model changed.
  bool Tomar(const char* nombre, const QString& texto) {
    Caja(nombre)->setText(texto);
    return Vinculo::Tomar(kCampos, Caja(nombre), modelo_, modificado_);
  }

  // Declared first, so it is built before the boxes and outlives them: the Spanish separators hold
  // for the whole test.
  Prueba::Regional regional_{QLocale(QLocale::Spanish, QLocale::Spain)};
  QWidget editor_;
  Modelo modelo_;
  bool modificado_ = false;
};

TEST_F(VinculoTest, EveryKindShowsAsItsBoxShowsIt) {
  // corto is 0 to show that a zero leaves its box empty; largo has eighteen digits, more than a
  // double would keep.
  modelo_ = {QStringLiteral("ACME"), 20140131, 1234.5, 0, 123456789012345678};
  Vinculo::Mostrar(kCampos, modelo_, &editor_);
  EXPECT_EQ(Texto("txtTexto"), QStringLiteral("ACME"));
  EXPECT_EQ(Texto("txtFecha"), QStringLiteral("31/01/2014"));
  EXPECT_EQ(Texto("cnuImporte"), QStringLiteral("1.234,50"));
  EXPECT_EQ(Texto("txtCorto"), QString()) << "zero shows empty";
  EXPECT_EQ(Texto("cnuLargo"), QStringLiteral("123.456.789.012.345.678"));
  modelo_.corto = 30;
  modelo_.importe = 0;
  Vinculo::Mostrar(kCampos, modelo_, &editor_);
  EXPECT_EQ(Texto("txtCorto"), QStringLiteral("30"));
  EXPECT_EQ(Texto("cnuImporte"), QString());
  // What is shown, taken back, is no change.
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_FALSE(modificado_);
}

TEST_F(VinculoTest, LeavingABoxStoresAChangeAndMarksTheRecord) {
  EXPECT_TRUE(Tomar("txtTexto", QStringLiteral("B")));
  EXPECT_EQ(modelo_.texto, QStringLiteral("B"));
  EXPECT_TRUE(modificado_);
  modificado_ = false;
  EXPECT_FALSE(Tomar("txtTexto", QStringLiteral("B")));
  EXPECT_FALSE(modificado_);

  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("1234,5")));
  EXPECT_DOUBLE_EQ(modelo_.importe, 1234.5);
  EXPECT_FALSE(Tomar("cnuImporte", QStringLiteral("1.234,50"))) << "the same hundredths";
  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("1234,51")));
  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("0")));
  EXPECT_EQ(modelo_.importe, 0);
  EXPECT_EQ(Texto("cnuImporte"), QString()) << "a zero leaves its box empty";
  // The model already holds 0 and the lone sign counts as no number, so nothing changes, yet the
  // box is emptied.
  EXPECT_FALSE(Tomar("cnuImporte", QStringLiteral("-")));
  EXPECT_EQ(Texto("cnuImporte"), QString()) << "a lone minus sign reads as no number";

  EXPECT_TRUE(Tomar("txtCorto", QStringLiteral("5")));
  EXPECT_EQ(modelo_.corto, 5);
  EXPECT_FALSE(Tomar("txtCorto", QStringLiteral("05"))) << "the same number, otherwise written";
  EXPECT_EQ(modelo_.corto, 5);
  EXPECT_TRUE(Tomar("txtCorto", QString()));
  EXPECT_EQ(modelo_.corto, 0);

  EXPECT_TRUE(Tomar("cnuLargo", QStringLiteral("123456789012345678")));
  EXPECT_EQ(modelo_.largo, 123456789012345678) << "read whole, every digit";

  EXPECT_TRUE(Tomar("txtFecha", QStringLiteral("01/02/2014")));
  EXPECT_EQ(modelo_.fecha, 20140201);

  // This box has no row in the table, and that is answered with false, not with a fault.
  QLineEdit ajena;
  ajena.setObjectName(QStringLiteral("txtAjena"));
  EXPECT_FALSE(Vinculo::Tomar(kCampos, &ajena, modelo_, modificado_))
      << "a box the table does not hold";
}

TEST_F(VinculoTest, TypingStoresWhatTheBoxesHoldAndChangesNoBox) {
  Caja("txtTexto")->setText(QStringLiteral("ACM"));
  Caja("cnuImporte")->setText(QStringLiteral("0,"));
  Caja("txtCorto")->setText(QStringLiteral("3"));
  Caja("cnuLargo")->setText(QStringLiteral("94"));
  // Half a date is neither told nor taken.
  Caja("txtFecha")->setText(QStringLiteral("01/02/20__"));
  // A value other than 0 in the model makes the taking of "0," visible: it reads as 0 and replaces
  // the 7.
  modelo_.importe = 7;
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_TRUE(modificado_);
  EXPECT_EQ(modelo_.texto, QStringLiteral("ACM"));
  EXPECT_EQ(modelo_.importe, 0);
  // Recoger leaves the text alone, unlike Tomar, which empties a zero; rewriting it here would
  // take away the comma before the decimals are typed.
  EXPECT_EQ(Texto("cnuImporte"), QStringLiteral("0,")) << "the box is being typed in";
  EXPECT_EQ(modelo_.corto, 3);
  EXPECT_EQ(modelo_.largo, 94);
  EXPECT_EQ(modelo_.fecha, 0);
  Caja("txtFecha")->setText(QStringLiteral("01/02/2014"));
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_EQ(modelo_.fecha, 20140201);
  // A wrong whole date waits for the leaving of its box, which tells it.
  Caja("txtFecha")->setText(QStringLiteral("31/02/2014"));
  // The other boxes were taken by the calls above, so false means that 31 February was passed over
  // without a fault or a change.
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_EQ(modelo_.fecha, 20140201);
}

TEST_F(VinculoTest, BoxesTheUserCannotTypeInAreNotTaken) {
  Caja("txtTexto")->setText(QStringLiteral("OCULTA"));
  Caja("txtTexto")->hide();
  Caja("txtCorto")->setText(QStringLiteral("8"));
  Caja("txtCorto")->setEnabled(false);
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_TRUE(modelo_.texto.isEmpty());
  EXPECT_EQ(modelo_.corto, 0);
  // The editor itself hidden (a tab not on show) hides nothing inside it.
  Caja("txtTexto")->show();
  // A widget inside a hidden parent is not visible either, so the check for a hidden box has to
  // look at the box's own state. txtCorto is still disabled here, so the change comes from
  // txtTexto alone.
  editor_.hide();
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_, modificado_));
  EXPECT_EQ(modelo_.texto, QStringLiteral("OCULTA"));
}

// A box is looked up as every control is (Hijo.h): a table naming a box its
// editor lacks is fault 730, whichever routine meets it first.
TEST_F(VinculoTest, ATableNamingABoxTheEditorLacksIsFault730) {
  constexpr Vinculo::Campo<Modelo> kOtra[] = {
      {"txtNoExiste", Vinculo::Texto<Modelo>{&Modelo::texto}}};
  constexpr Vinculo::Campo<Modelo> kOtroNumero[] = {
      {"cnuNoExiste", Vinculo::Numero<Modelo>{[](const Modelo& m) { return m.importe; },
                                              [](Modelo& m, double v) { m.importe = v; }}}};
  const struct {
    const char* que;
    std::function<void()> usar;
    const char* caja;
  } casos[] = {
      {"Mostrar", [this, &kOtra] { Vinculo::Mostrar(kOtra, modelo_, &editor_); }, "txtNoExiste"},
      {"Recoger", [this, &kOtra] { Vinculo::Recoger(kOtra, &editor_, modelo_, modificado_); },
       "txtNoExiste"},
      {"Vigilar", [this, &kOtra] { Vinculo::Vigilar(kOtra, &editor_, modelo_, modificado_); },
       "txtNoExiste"},
      {"Preparar", [this, &kOtroNumero] { Vinculo::Preparar(kOtroNumero, &editor_); },
       "cnuNoExiste"},
  };
  for (const auto& c : casos) {
    try {
      c.usar();
      // ADD_FAILURE does not end the test, so one routine that raises no fault does not keep the
      // others from being tried.
      ADD_FAILURE() << c.que << ": no fault";
    } catch (const Kendrum::Fallo& fallo) {
      EXPECT_EQ(fallo.Numero(), FalloControlNoEncontrado) << c.que;
      EXPECT_TRUE(fallo.Descripcion().contains(QLatin1String(c.caja))) << c.que;
    }
  }
}

TEST_F(VinculoTest, EveryEditOfTheUserReachesTheModelAsItIsMadeAndNothingElseDoes) {
  // One call is enough: from here on each edit is written to modelo_ and modificado_, with no
  // Tomar or Recoger in this test.
  Vinculo::Vigilar(kCampos, &editor_, modelo_, modificado_);
  QLineEdit* texto = Caja("txtTexto");
  Prueba::Activar(&editor_);
  texto->setFocus();
  Prueba::Teclear(texto, QStringLiteral("AB"));
  EXPECT_EQ(modelo_.texto, QStringLiteral("AB")) << "keys";
  EXPECT_TRUE(modificado_);

  modificado_ = false;
  // The paste replaces AB as a whole, so one undo brings AB back and one redo the pasted text, and
  // the model must follow both.
  Prueba::Pegar(texto, QStringLiteral("PEGADA SL"));
  EXPECT_EQ(modelo_.texto, QStringLiteral("PEGADA SL")) << "the context menu's paste";
  EXPECT_TRUE(modificado_);
  Prueba::MenuContextual(texto, Prueba::Menu::kDeshacer);
  EXPECT_EQ(modelo_.texto, QStringLiteral("AB")) << "undo";
  Prueba::MenuContextual(texto, Prueba::Menu::kRehacer);
  EXPECT_EQ(modelo_.texto, QStringLiteral("PEGADA SL")) << "redo";
  Prueba::Soltar(Caja("txtCorto"), QStringLiteral("42"));
  EXPECT_EQ(modelo_.corto, 42) << "drag and drop";
  Prueba::Pegar(Caja("cnuImporte"), QStringLiteral("12,5"));
  EXPECT_DOUBLE_EQ(modelo_.importe, 12.5);

  // What the program writes into a box is no edit of the user's.
  modificado_ = false;
  // In Qt, setText emits textChanged but not textEdited, which is sent only for edits by the user.
  texto->setText(QStringLiteral("DEL PROGRAMA"));
  EXPECT_EQ(modelo_.texto, QStringLiteral("PEGADA SL"));
  EXPECT_FALSE(modificado_);
  // An edit that gives the box back its model's value changes nothing.
  Prueba::Pegar(Caja("txtCorto"), QStringLiteral("042"));
  // "042" reads as 42, which the model already holds from the drop.
  EXPECT_EQ(modelo_.corto, 42);
  EXPECT_FALSE(modificado_);
}

// A model with the kinds of the declarant and returns windows.
struct Ficha {
  QString nombre;
  QString telefono;
  int32_t postal = 0;
  int32_t anyo = 0;
  int16_t mes = 0;
};

QString NombreMes(const Ficha& f) {
  return f.mes == 0 ? QString() : QStringLiteral("MES %1").arg(f.mes);
}
// The counterpart of NombreMes: mid(4) skips "MES ", so "MES 3" gives 3, and empty text gives 0.
// It returns true only when the month changes, the same convention as Vinculo::Tomar.
bool TomarMes(Ficha& f, const QString& nombre) {
  const auto mes = static_cast<int16_t>(nombre.mid(4).toInt());
  if (mes == f.mes) return false;
  f.mes = mes;
  return true;
}

// The tests below expect a different reading from each row: txtTelefono treats "0" as no
// telephone, txtPostal pads to five digits, and txtAnyo, with no width, shows 0 as empty. txtMes
// goes through the two functions above instead of a pointer to member.
constexpr Vinculo::Campo<Ficha> kFicha[] = {
    {"txtNombre", Vinculo::Texto<Ficha>{&Ficha::nombre, true}},
    {"txtTelefono", Vinculo::Texto<Ficha>{&Ficha::telefono, true, true}},
    {"txtPostal", Vinculo::Entero<Ficha>{&Ficha::postal, 5}},
    {"txtAnyo", Vinculo::Entero<Ficha>{&Ficha::anyo}},
    {"txtMes", Vinculo::Propio<Ficha>{NombreMes, TomarMes}},
};

TEST(VinculoFicha, ABoxIsComparedWithItsFieldByValue) {
  QWidget editor;
  for (const char* nombre : {"txtNombre", "txtTelefono", "txtPostal", "txtAnyo", "txtMes"})
    (new QLineEdit(&editor))->setObjectName(QLatin1String(nombre));
  const auto caja = [&editor](const char* nombre) {
    return editor.findChild<QLineEdit*>(QLatin1String(nombre));
  };
  // The telephone "0" and the year 0 both show as empty boxes, so taking the boxes back must treat
  // empty text as equal to them.
  Ficha ficha{QStringLiteral("ACME"), QStringLiteral("0"), 1001, 0, 3};
  Vinculo::Mostrar(kFicha, ficha, &editor);
  EXPECT_EQ(caja("txtNombre")->text(), QStringLiteral("ACME"));
  EXPECT_EQ(caja("txtTelefono")->text(), QString()) << "a telephone \"0\" is none";
  EXPECT_EQ(caja("txtPostal")->text(), QStringLiteral("01001"));
  EXPECT_EQ(caja("txtAnyo")->text(), QString()) << "zero shows empty";
  EXPECT_EQ(caja("txtMes")->text(), QStringLiteral("MES 3"));
  bool modificado = false;
  EXPECT_FALSE(Vinculo::Recoger(kFicha, &editor, ficha, modificado))
      << "what is shown is no change";
  EXPECT_FALSE(modificado);

  // " acme " equals ACME because outer spaces and case do not count; "1001" and "01001" are the
  // same number.
  const struct {
    const char* caja;
    const char* texto;
    bool cambia;
  } casos[] = {
      {"txtNombre", " acme ", false}, {"txtNombre", "acme sl", true}, {"txtTelefono", "0", false},
      {"txtTelefono", "", false},     {"txtTelefono", "943", true},   {"txtPostal", "1001", false},
      {"txtPostal", "01001", false},  {"txtPostal", "01002", true},   {"txtAnyo", "", false},
      {"txtAnyo", "0", false},        {"txtAnyo", "2014", true},      {"txtMes", "MES 3", false},
      {"txtMes", "MES 4", true},
  };
  for (const auto& c : casos) {
    // Each case works on its own copy and flag, so an earlier change cannot affect a later result.
    Ficha copia = ficha;
    bool marcado = false;
    caja(c.caja)->setText(QLatin1String(c.texto));
    EXPECT_EQ(Vinculo::Tomar(kFicha, caja(c.caja), copia, marcado), c.cambia)
        << c.caja << " '" << c.texto << "'";
    EXPECT_EQ(marcado, c.cambia) << c.caja << " '" << c.texto << "'";
    // Puts every box back to the record. Without it the last case would leave MES 4 in txtMes, and
    // the Recoger below would take it as well.
    Vinculo::Mostrar(kFicha, ficha, &editor);
  }
  caja("txtNombre")->setText(QStringLiteral("otra"));
  caja("txtPostal")->setText(QStringLiteral("48"));
  caja("txtAnyo")->setText(QStringLiteral("2014"));
  EXPECT_TRUE(Vinculo::Recoger(kFicha, &editor, ficha, modificado));
  EXPECT_EQ(ficha.nombre, QStringLiteral("OTRA")) << "stored in capitals";
  EXPECT_EQ(ficha.postal, 48);
  EXPECT_EQ(ficha.anyo, 2014);

  // A number beyond its field is an overflow, and the field keeps its value.
  caja("txtAnyo")->setText(QStringLiteral("99999999999"));
  // 99999999999 is above the int32_t maximum of 2147483647.
  try {
    Vinculo::Recoger(kFicha, &editor, ficha, modificado);
    ADD_FAILURE() << "no overflow";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
  }
  EXPECT_EQ(ficha.anyo, 2014);
}

}  // namespace
