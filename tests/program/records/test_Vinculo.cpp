// The binding routine of the record editors on a small editor of its own:
// one box of every kind over a plain model, shown, taken on leaving and
// taken while typing.
#include <QLineEdit>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/records/Modelos.h"
#include "program/records/Vinculo.h"
#include "program/records/cDeclarado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Fechas.h"
#include "tests/support/program/Regional.h"

namespace {

// Holds one member for each kind of field in the table below. The zero defaults matter: a date not
// taken while typing shows as `fecha` still being 0.
struct Modelo {
  QString texto;
  int32_t fecha = 0;
  double importe = 0;
  int16_t corto = 0;
  int64_t largo = 0;
};

// Ties the object name of a box to a member of the model. The names have to match those given in
// SetUp, since a row is matched to its box by name. `importe` goes through a pair of functions,
// where the other rows use a member pointer.
constexpr Vinculo::Campo<Modelo> kCampos[] = {
    {"txtTexto", Vinculo::Texto<Modelo>{&Modelo::texto}},
    {"txtFecha", Vinculo::Fecha<Modelo>{&Modelo::fecha}},
    {"cnuImporte", Vinculo::Numero<Modelo>{[](const Modelo& m) { return m.importe; },
                                           [](Modelo& m, double v) { m.importe = v; },
                                           {11, 2, true}}},
    {"txtCorto", Vinculo::EnteroCorto<Modelo>{&Modelo::corto}},
    {"cnuLargo", Vinculo::EnteroLargo<Modelo>{&Modelo::largo, {18, 0, false, "##,###,##0"}}},
};

class VinculoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseIdioma = 0;
    // The flag sits in an object the tests share, so one left set by an earlier test would spoil
    // the checks on it.
    objDeclarado().Modificado = false;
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
  QLineEdit* Caja(const char* nombre) const {
    // Finds CajaFecha and CajaNum too, as both are line edits. Gives null for a name the editor
    // lacks, and the helpers below use the result unchecked.
    return editor_.findChild<QLineEdit*>(QLatin1String(nombre));
  }
  QString Texto(const char* nombre) const {
    if (auto* fecha = qobject_cast<CajaFecha*>(Caja(nombre))) return fecha->Text();
    return Caja(nombre)->text();
  }
  bool Tomar(const char* nombre, const QString& texto) {
    // The text is set without key or focus events, and the routine is then called directly, as on
    // leaving the box. The result says whether a change was stored.
    Caja(nombre)->setText(texto);
    return Vinculo::Tomar(kCampos, Caja(nombre), modelo_);
  }

  // Declared before the editor so that the Spanish format is in force when the boxes are built and
  // until they are destroyed; expected texts such as 1.234,50 depend on it.
  Prueba::Regional regional_{QLocale(QLocale::Spanish, QLocale::Spain)};
  QWidget editor_;
  Modelo modelo_;
};

TEST_F(VinculoTest, EveryKindShowsAsItsBoxShowsIt) {
  modelo_ = {QStringLiteral("ACME"), 20140131, 1234.5, 0, 123456789012345678};
  Vinculo::Mostrar(kCampos, modelo_, &editor_);
  EXPECT_EQ(Texto("txtTexto"), QStringLiteral("ACME"));
  EXPECT_EQ(Texto("txtFecha"), QStringLiteral("31/01/2014"));
  EXPECT_EQ(Texto("cnuImporte"), QStringLiteral("1.234,50"));
  EXPECT_EQ(Texto("txtCorto"), QString()) << "zero shows empty";
  // Eighteen digits are more than a double holds: passed through one, the number would come back
  // as 123456789012345680.
  EXPECT_EQ(Texto("cnuLargo"), QStringLiteral("123.456.789.012.345.678"));
  modelo_.corto = 30;
  modelo_.importe = 0;
  Vinculo::Mostrar(kCampos, modelo_, &editor_);
  EXPECT_EQ(Texto("txtCorto"), QStringLiteral("30"));
  EXPECT_EQ(Texto("cnuImporte"), QString());
  // What is shown, taken back, is no change.
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_FALSE(objDeclarado().Modificado);
}

TEST_F(VinculoTest, LeavingABoxStoresAChangeAndMarksTheRecord) {
  EXPECT_TRUE(Tomar("txtTexto", QStringLiteral("B")));
  EXPECT_EQ(modelo_.texto, QStringLiteral("B"));
  EXPECT_TRUE(objDeclarado().Modificado);
  objDeclarado().Modificado = false;
  EXPECT_FALSE(Tomar("txtTexto", QStringLiteral("B")));
  EXPECT_FALSE(objDeclarado().Modificado);

  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("1234,5")));
  EXPECT_DOUBLE_EQ(modelo_.importe, 1234.5);
  // 1234.5 and 1.234,50 are both 123450 hundredths, so nothing changes; 1234,51 gives 123451 and
  // counts as a change.
  EXPECT_FALSE(Tomar("cnuImporte", QStringLiteral("1.234,50"))) << "the same hundredths";
  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("1234,51")));
  EXPECT_TRUE(Tomar("cnuImporte", QStringLiteral("0")));
  EXPECT_EQ(modelo_.importe, 0);
  EXPECT_EQ(Texto("cnuImporte"), QString()) << "a zero leaves its box empty";
  EXPECT_FALSE(Tomar("cnuImporte", QStringLiteral("-")));
  EXPECT_EQ(Texto("cnuImporte"), QString()) << "a lone minus sign reads as no number";

  EXPECT_TRUE(Tomar("txtCorto", QStringLiteral("5")));
  EXPECT_EQ(modelo_.corto, 5);
  // This kind compares texts, not values: the stored 5 shows as "5", so "05" counts as a change
  // although the model ends up with 5 again.
  EXPECT_TRUE(Tomar("txtCorto", QStringLiteral("05"))) << "another text than the one shown";
  EXPECT_EQ(modelo_.corto, 5);
  EXPECT_FALSE(Tomar("txtCorto", QStringLiteral("5")));

  EXPECT_TRUE(Tomar("cnuLargo", QStringLiteral("123456789012345678")));
  EXPECT_EQ(modelo_.largo, 123456789012345678) << "read whole, every digit";

  EXPECT_TRUE(Tomar("txtFecha", QStringLiteral("01/02/2014")));
  EXPECT_EQ(modelo_.fecha, 20140201);

  QLineEdit ajena;
  ajena.setObjectName(QStringLiteral("txtAjena"));
  EXPECT_FALSE(Vinculo::Tomar(kCampos, &ajena, modelo_)) << "a box the table does not hold";
}

TEST_F(VinculoTest, TypingStoresWhatTheBoxesHoldAndChangesNoBox) {
  Caja("txtTexto")->setText(QStringLiteral("ACM"));
  Caja("cnuImporte")->setText(QStringLiteral("0,"));
  Caja("txtCorto")->setText(QStringLiteral("3"));
  Caja("cnuLargo")->setText(QStringLiteral("94"));
  // Half a date is neither told nor taken.
  Caja("txtFecha")->setText(QStringLiteral("01/02/20__"));
  // Starts away from zero so that taking "0," as 0 is a real change. Had it been 0 already, the
  // check on it below would pass even if the box were skipped.
  modelo_.importe = 7;
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(modelo_.texto, QStringLiteral("ACM"));
  EXPECT_EQ(modelo_.importe, 0);
  // Tomar empties its box on a zero. Doing so here would wipe the "0," on the way to "0,5".
  EXPECT_EQ(Texto("cnuImporte"), QStringLiteral("0,")) << "the box is being typed in";
  EXPECT_EQ(modelo_.corto, 3);
  EXPECT_EQ(modelo_.largo, 94);
  EXPECT_EQ(modelo_.fecha, 0);
  Caja("txtFecha")->setText(QStringLiteral("01/02/2014"));
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_EQ(modelo_.fecha, 20140201);
  // A wrong whole date waits for the leaving of its box, which tells it.
  Caja("txtFecha")->setText(QStringLiteral("31/02/2014"));
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_EQ(modelo_.fecha, 20140201);
}

TEST_F(VinculoTest, BoxesTheUserCannotTypeInAreNotTaken) {
  Caja("txtTexto")->setText(QStringLiteral("OCULTA"));
  Caja("txtTexto")->hide();
  Caja("txtCorto")->setText(QStringLiteral("8"));
  Caja("txtCorto")->setEnabled(false);
  EXPECT_FALSE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_TRUE(modelo_.texto.isEmpty());
  EXPECT_EQ(modelo_.corto, 0);
  // The editor itself hidden (a tab not on show) hides nothing inside it.
  Caja("txtTexto")->show();
  editor_.hide();
  // The editor is not on show, so isVisible() is false for the box even after its own show(). What
  // counts is whether the box itself was hidden. txtCorto is still disabled and stays out.
  EXPECT_TRUE(Vinculo::Recoger(kCampos, &editor_, modelo_));
  EXPECT_EQ(modelo_.texto, QStringLiteral("OCULTA"));
}

TEST_F(VinculoTest, ATableNamingABoxTheEditorLacksIsFault438) {
  constexpr Vinculo::Campo<Modelo> kOtra[] = {
      {"txtNoExiste", Vinculo::Texto<Modelo>{&Modelo::texto}}};
  // The fault has to name the missing box, as that is what leads from the message to the wrong
  // row.
  try {
    Vinculo::Mostrar(kOtra, modelo_, &editor_);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& fallo) {
    EXPECT_EQ(fallo.Numero(), 438);
    EXPECT_TRUE(fallo.Descripcion().contains(QStringLiteral("txtNoExiste")));
  }
}

}  // namespace
