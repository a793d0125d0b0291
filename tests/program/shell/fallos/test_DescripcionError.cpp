/*
 * Checks the text `DescripcionError` gives for each validation code from 0 to 130, in Spanish and
 * in Basque. Most tests go through `Mensaje`, which passes the language offset and tax number
 * explicitly, so they do not depend on the program's current state. The last test uses the
 * one-argument form, which takes both from that state and therefore needs
 * `DeclaracionActualPrueba` and `IdiomaPrueba` set up first.
 */
#include <set>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/DescripcionError.h"
#include "tests/support/program/DeclaracionActualPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

constexpr qint32 Castellano = 0;
// Distance from a Spanish entry of the string table to its Basque one: 175 becomes 10175.
constexpr qint32 Euskera = 10000;

// Leaving out `nif` passes an empty string, which is not the same as calling `DescripcionError`
// with the code alone: that form fills in the current declarant's number.
QString Mensaje(qint16 codigo, qint32 idioma, const QString& nif = QString()) {
  return DescripcionError(codigo, idioma, nif);
}

TEST(DescripcionError, EveryCodeHasItsOwnMessageInBothLanguages) {
  for (qint32 idioma : {Castellano, Euskera}) {
    // A fresh set for each language, so texts are compared only within one language. insert()
    // reports false in `second` when the text was already there, which catches two codes sharing a
    // message.
    std::set<QString> vistos;
    for (qint16 codigo = 0; codigo <= 130; ++codigo) {
      const QString texto = Mensaje(codigo, idioma, QStringLiteral("X"));
      EXPECT_FALSE(texto.isEmpty()) << idioma << " " << codigo;
      EXPECT_TRUE(vistos.insert(texto).second) << "repeated: " << idioma << " " << codigo;
    }
  }
}

struct Caso {
  qint16 codigo;
  qint32 idioma;
  // UTF-8 text, hence the fromUtf8() where it is compared.
  const char* texto;
};

// The comparison is exact, spacing included: code 17 ends in a space and code 56 has two spaces
// after "Fecha". Tidying the string table would break these rows.
TEST(DescripcionError, CodesGiveTheirStringTableText) {
  const Caso casos[] = {
      {0, Castellano, "El NIF es erróneo o carece de dígito de control"},
      {9, Castellano, "Se debe seleccionar el ejercicio"},
      {11, Castellano, "Debe seleccionarse un periodo"},
      {17, Castellano,
       "Ya existe una declaración para este mismo declarante, código secuencial de la declaración, "
       "ejercicio, periodo "},
      {25, Castellano, "'Tipo de operación intracomunitaria' debe ser A o B "},
      {56, Castellano, "'Fecha  de expedición' no es correcto"},
      {59, Castellano, "'Tipo impositivo' debe ser numérico."},
      {64, Castellano, "'Clave de tipo libro' debe contener algún valor válido"},
      {81, Castellano, "La clave sustitutiva debe ser blanca o \"S\""},
      {87, Castellano, "El tipo de recargo de equivalencia no puede ser mayor de 100"},
      {105, Castellano,
       "Si existe Imp Metálico, la Clave y Fecha de operación, Tipo Imp, Base Imp, Cuota, Total "
       "Factura, Base a Coste, Id Factura y Nº Reg no pueden contener información"},
      {121, Castellano,
       "El motivo de cobro debe tener alguno de los siguientes valores \"C\", \"T\", \"F\", \"O\", "
       "o blanco"},
      {128, Castellano,
       "Si la clave de operación no es ni Z ni numérica no se deben rellenar los datos de pago"},
      {129, Castellano,
       "Si la clave de operación no es ni Z ni numérica no se deben rellenar los datos de cobro"},
      {130, Castellano,
       "La línea tiene un carácter que no es válido en la codificación del fichero: el valor es su "
       "posición en la línea"},
      {0, Euskera, "IFZa okerra da edo ez du kontrol digiturik"},
      {67, Euskera, "erregistroaren luzerak 500 izan behar du"},
      {123, Euskera, "Marka balioak \"S\" edo zuriunea izan behar du"},
      {130, Euskera,
       "Lerroak fitxategiaren kodeketan baliozkoa ez den karaktere bat du: balioa karaktere horrek "
       "lerroan duen posizioa da"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Mensaje(caso.codigo, caso.idioma), QString::fromUtf8(caso.texto))
        << caso.idioma << " " << caso.codigo;
}

TEST(DescripcionError, BasqueMessagesAreTheEntriesAtTheBasqueOffset) {
  // Pairs of code and Spanish string number. The numbers do not rise with the codes (30 gives 413,
  // 72 gives 316), so the link is a lookup and not a sum. Code 1 in Basque is entry 175 + 10000 =
  // 10175.
  const std::pair<qint16, int> casos[] = {{1, 175}, {30, 413}, {72, 316}, {110, 479}, {129, 499}};
  for (const auto& [codigo, id] : casos)
    EXPECT_EQ(Mensaje(codigo, Euskera), TablaCadenas::Texto(id + Euskera)) << codigo;
}

TEST(DescripcionError, DeclarantAlreadyExistsNamesTheTaxNumber) {
  EXPECT_EQ(Mensaje(8, Castellano, QStringLiteral("12345678Z")),
            QStringLiteral("Ya existe un declarante con el NIF 12345678Z"));
  // With an empty number the sentence simply stops after its trailing space.
  EXPECT_EQ(Mensaje(8, Castellano), QStringLiteral("Ya existe un declarante con el NIF "));

  const QString vasco = Mensaje(8, Euskera, QStringLiteral("B12345674"));
  EXPECT_EQ(vasco, TablaCadenas::Texto(10182) + QStringLiteral(" B12345674"));
  // The Basque entry has a dotted gap of its own. The number is added after the entry, so the dots
  // stay in the text.
  EXPECT_TRUE(vasco.contains(u"....."));
}

// The tax number passed with code 10 must not show up; the range is added instead. In Basque there
// are two spaces after the colon, one ending the table entry and one starting the addition.
TEST(DescripcionError, ExerciseOutOfRangeNamesTheRange) {
  EXPECT_EQ(Mensaje(10, Castellano, QStringLiteral("12345678Z")),
            QStringLiteral("El ejercicio no se encuentra dentro del rango permitido 2009 - 2017"));
  const QString vasco = Mensaje(10, Euskera);
  EXPECT_TRUE(vasco.endsWith(QStringLiteral(":  2009 - 2017"))) << vasco.toStdString();
  EXPECT_EQ(vasco, TablaCadenas::Texto(10161) + QStringLiteral(" 2009 - 2017"));
}

// The codes next to 8 and 10 (7, 9, 11) are included, to catch an addition attached one code off.
TEST(DescripcionError, OnlyCodes8And10CarryAnAddition) {
  for (qint16 codigo : {0, 7, 9, 11, 12, 129})
    EXPECT_FALSE(Mensaje(codigo, Castellano, QStringLiteral("12345678Z")).contains(u"12345678Z"))
        << codigo;
  EXPECT_FALSE(Mensaje(9, Castellano).contains(u"2009"));
  EXPECT_FALSE(Mensaje(11, Castellano).contains(u"2009"));
}

TEST(DescripcionError, CodesOutside0To130GiveEmptyText) {
  for (qint32 idioma : {Castellano, Euskera}) {
    // Just outside each end of the range (-1 and 131), one further, and both limits of qint16.
    for (qint16 codigo : {qint16(-1), qint16(131), qint16(132), qint16(-32768), qint16(32767)})
      EXPECT_TRUE(Mensaje(codigo, idioma, QStringLiteral("12345678Z")).isEmpty()) << codigo;
  }
}

// Spanish, Basque and Spanish again: the last call must equal the first, so no language may be
// kept from one call to the next.
TEST(DescripcionError, LanguageFollowsTheOffsetOfEachCall) {
  const QString castellano = Mensaje(5, Castellano);
  const QString vasco = Mensaje(5, Euskera);
  EXPECT_EQ(castellano, QStringLiteral("El código postal es incorrecto"));
  EXPECT_EQ(vasco, TablaCadenas::Texto(10157));
  EXPECT_NE(vasco, castellano);
  EXPECT_EQ(Mensaje(5, Castellano), castellano);
}

// The code alone takes the tax number from the current declaration and the language from the
// program's setting. Each result must match the explicit call with the same values.
TEST(DescripcionError, WithoutATaxNumberCode8NamesTheCurrentDeclarants) {
  DeclaracionActualPrueba actual;
  actual.nif = QStringLiteral("B12345674");
  {
    // Each language object lives in its own block, so the Spanish one is destroyed before the
    // Basque one is created.
    IdiomaPrueba idioma(kCastellano);
    EXPECT_EQ(DescripcionError(8), QStringLiteral("Ya existe un declarante con el NIF B12345674"));
    EXPECT_EQ(DescripcionError(1), Mensaje(1, Castellano));
  }
  {
    IdiomaPrueba idioma(kEuskera);
    EXPECT_EQ(DescripcionError(8), Mensaje(8, Euskera, QStringLiteral("B12345674")));
  }
}

}  // namespace
