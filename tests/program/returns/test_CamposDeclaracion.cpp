// The binding tables of the declarant window and of the returns window's
// header editor, over the shared models: what each box stores, and that a
// box is compared with its field by value.
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/returns/CamposCabecera.h"
#include "program/returns/CamposDeclarante.h"
#include "program/returns/Modelos.h"
#include "tests/program/returns/ModelosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"

namespace {

// A window holding the boxes a table names.
template <class M, std::size_t N>
class Cajas : public QWidget {
 public:
  // Taking the table as a reference to an array lets the compiler deduce both M and N from the
  // argument. Each entry gives one empty line edit named after its caja, and the window owns it as
  // its Qt parent.
  explicit Cajas(const Vinculo::Campo<M> (&tabla)[N]) {
    for (const Vinculo::Campo<M>& c : tabla)
      (new QLineEdit(this))->setObjectName(QLatin1String(c.caja));
  }
  // Answers null when the table names no such box. The tests use the result unchecked, so a name
  // passed here has to be one the window's table lists.
  QLineEdit* Caja(const char* nombre) const { return findChild<QLineEdit*>(QLatin1String(nombre)); }
};

class CamposDeclaracionTest : public ModelosPrueba {
 protected:
  // The base's set-up goes first, so these two assignments are the last word on where each test
  // starts. With the flag down, a Modificado found true later was raised by the test's own calls.
  void SetUp() override {
    ModelosPrueba::SetUp();
    objDeclarante().Modificado = false;
    objListaDeclaraciones().Periodicidad.clear();
  }

  // Held as a member so that it lasts for the whole test. The cases type decimals with a point, as
  // in "2.5", which US English reads as the decimal separator.
  Prueba::Regional regional_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Two rounds over the same boxes: the first types new values and expects a change, the second
// shows the stored values again and expects none.
TEST_F(CamposDeclaracionTest, DeclarantBoxesStoreTextsInCapitalsAndNumbersAsNumbers) {
  Cajas ventana(CamposDeclarante::kCampos);
  cDeclarante& d = objDeclarante();
  const struct {
    const char* caja;
    const char* texto;
  } tecleado[] = {{"txtNombre", "acme sl"},   {"txtNIF", "12345678z"}, {"txtMunici", "gasteiz"},
                  {"txtNifRep", "99999999r"}, {"txtNumero", "2.5"},    {"txtCPost", "01001"},
                  {"txtTelNum", "943"}};
  for (const auto& t : tecleado) ventana.Caja(t.caja)->setText(QLatin1String(t.texto));
  EXPECT_TRUE(Vinculo::Recoger(CamposDeclarante::kCampos, &ventana, d, d.Modificado));
  EXPECT_TRUE(d.Modificado);
  EXPECT_EQ(d.nombre, QStringLiteral("ACME SL"));
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.Municipio, QStringLiteral("GASTEIZ"));
  EXPECT_EQ(d.NIFRepLegal, QStringLiteral("99999999R"));
  EXPECT_EQ(d.Numero, 2) << "halves to the even neighbour";
  EXPECT_EQ(d.CPost, 1001);
  EXPECT_EQ(d.Telefono, QStringLiteral("943"));

  // Shown again, nothing is a change: not the postcode's leading zero, not
  // a telephone stored as "0", not a text in another case.
  d.Telefono = QStringLiteral("0");
  // The number 1001 has to come back as "01001" and the telephone "0" as an empty box. Neither
  // text is what the field holds, so a plain comparison of texts would report changes nobody
  // typed.
  Vinculo::Mostrar(CamposDeclarante::kCampos, d, &ventana);
  EXPECT_EQ(ventana.Caja("txtCPost")->text(), QStringLiteral("01001"));
  EXPECT_EQ(ventana.Caja("txtTelNum")->text(), QString());
  // Differs from the stored "ACME SL" by case and a trailing blank only, which Recoger must not
  // count as a change.
  ventana.Caja("txtNombre")->setText(QStringLiteral("Acme SL "));
  // The first Recoger left the flag up, so it is lowered by hand here; otherwise the check after
  // the second call would see the old mark.
  d.Modificado = false;
  EXPECT_FALSE(Vinculo::Recoger(CamposDeclarante::kCampos, &ventana, d, d.Modificado));
  EXPECT_FALSE(d.Modificado);
  EXPECT_EQ(d.nombre, QStringLiteral("ACME SL"));
}

// The value 2147483648 is one more than a signed 32-bit integer holds, so it is the smallest whole
// number that must fail.
TEST_F(CamposDeclaracionTest, ANumberTooLargeForItsFieldIsAnOverflowAndChangesNothing) {
  Cajas declarante(CamposDeclarante::kCampos);
  Cajas cabecera(CamposCabecera::kCampos);
  cDeclarante& d = objDeclarante();
  cListaDeclaraciones& l = objListaDeclaraciones();
  // True only for a Fallo carrying the overflow number. It is false when nothing is thrown or the
  // number is another one, and an exception of a different type passes through and fails the test.
  const auto desborda = [](auto&& recoger) {
    try {
      recoger();
      return false;
    } catch (const Kendrum::Fallo& f) {
      return f.Numero() == Kendrum::FalloDesbordamiento;
    }
  };
  for (const char* caja : {"txtCPost", "txtNumero"}) {
    declarante.Caja(caja)->setText(QStringLiteral("2147483648"));
    EXPECT_TRUE(desborda([&] {
      Vinculo::Recoger(CamposDeclarante::kCampos, &declarante, d, d.Modificado);
    })) << caja;
    // Emptied before the next round: Recoger goes through the whole table, so a postcode still too
    // large would make the txtNumero round pass for the wrong reason.
    declarante.Caja(caja)->clear();
  }
  // Both fields still hold 0, so a conversion that overflows must throw before anything is
  // assigned.
  EXPECT_EQ(d.CPost, 0);
  EXPECT_EQ(d.Numero, 0);
  cabecera.Caja("txtNueEje")->setText(QStringLiteral("99999999999"));
  EXPECT_TRUE(
      desborda([&] { Vinculo::Recoger(CamposCabecera::kCampos, &cabecera, l, l.Modificado); }));
  EXPECT_EQ(l.Ejercicio, 0);
}

// A quarter is stored as its last month with periodicity "2", so the fourth gives 3 * 4 = 12. A
// month is stored as its own number with "1", and an unknown name gives 0 with "0".
TEST_F(CamposDeclaracionTest, APeriodNameGivesItsNumberAndPeriodicityInEitherLanguage) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  const struct {
    const char* nombre;
    int periodo;
    const char* periodicidad;
  } casos[] = {
      {"2\u00BATRIMESTRE", 6, "2"}, {"4.HIRUHILEKOA", 12, "2"},   {"MARZO", 3, "1"},
      {"abendua", 12, "1"},         {"3\u00BAtrimestre", 9, "2"}, {"TERCERO", 0, "0"},
  };
  for (const auto& caso : casos) {
    // Every row expects true because it differs from what the row before it stored; a row
    // repeating its predecessor would answer false. The names go through fromUtf8 because the
    // ordinal sign takes more than one byte.
    EXPECT_TRUE(CamposCabecera::TomarPeriodo(l, QString::fromUtf8(caso.nombre))) << caso.nombre;
    EXPECT_EQ(l.Periodo, caso.periodo) << caso.nombre;
    EXPECT_EQ(l.Periodicidad, QLatin1String(caso.periodicidad)) << caso.nombre;
  }
  // The name of the period the return holds, in either language, is no
  // change: the box shows what the return holds.
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    // Period 3 means March or the first quarter, and only the periodicity "2" makes it the quarter
    // here.
    l.Periodo = 3;
    l.Periodicidad = QStringLiteral("2");
    EXPECT_FALSE(CamposCabecera::TomarPeriodo(l, CamposCabecera::MostrarPeriodo(l)));
    EXPECT_EQ(l.Periodo, 3);
    EXPECT_FALSE(CamposCabecera::TomarPeriodo(
        l, QString::fromUtf8(idioma == kCastellano ? "1\u00BATRIMESTRE" : "1.HIRUHILEKOA")));
  }
  l.Periodo = 0;
  l.Periodicidad.clear();
  EXPECT_FALSE(CamposCabecera::TomarPeriodo(l, QString())) << "no period is none";
}

// A recognised name, in either language and any case, sets its own mark and clears the other; an
// empty or different name clears both. The answer tells whether the marks changed, so
// "complementaria" over an existing "C" gives false.
TEST_F(CamposDeclaracionTest, ATypeSetsExactlyOneMark) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  const struct {
    const char* comp;
    const char* sust;
    const char* nombre;
    bool cambia;
    const char* compDespues;
    const char* sustDespues;
  } casos[] = {
      {"", "S", "COMPLEMENTARIA", true, "C", ""},
      {"C", "", "sustitutiva", true, "", "S"},
      {"", "", "OSAGARRIA", true, "C", ""},
      {"", "", "ORDEZKOA", true, "", "S"},
      {"C", "S", "", true, "", ""},
      {"C", "", "NORMAL", true, "", ""},
      {"C", "", "complementaria", false, "C", ""},
      {"", "", "", false, "", ""},
  };
  for (const auto& caso : casos) {
    // Both marks are put in place before each call, so the rows do not depend on one another.
    l.Complementaria = QString::fromLatin1(caso.comp);
    l.Sustitutiva = QString::fromLatin1(caso.sust);
    EXPECT_EQ(CamposCabecera::TomarTipo(l, QString::fromLatin1(caso.nombre)), caso.cambia)
        << caso.nombre;
    EXPECT_EQ(l.Complementaria, QLatin1String(caso.compDespues)) << caso.nombre;
    EXPECT_EQ(l.Sustitutiva, QLatin1String(caso.sustDespues)) << caso.nombre;
  }
}

}  // namespace
