/*
 * Tests the small checks and conversions applied to an import line: length, record type, field
 * contents, sign and character clean-up. Most checks share an error array and a counter owned by
 * the caller: a fault adds a column, with its code in row 0 and a text in row 1, and raises the
 * counter. ComprobarTipoRegistro instead puts a new array into the Valor it receives.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/validation/Importacion.h"
#include "tests/library/validation/ImprimirValor.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;

namespace {

// The faults of an array as (code, value) pairs; none for an empty column 0.
std::vector<std::pair<int, QString>> Fallos(const Matriz& errores) {
  std::vector<std::pair<int, QString>> lista;
  // A new array already has one column, left empty, so UBound(2) is 0 both for no fault and for
  // one. The first code has to be looked at to tell them apart.
  if (errores(0, 0).EsVacio()) return lista;
  for (int k = 0; k <= errores.UBound(2); ++k)
    lista.emplace_back(errores(0, k).Entero32(), errores(1, k).Texto());
  return lista;
}

using Lista = std::vector<std::pair<int, QString>>;

TEST(Importacion, LengthCheck) {
  Matriz errores = NuevosErrores();
  int16_t contador = 0;
  EXPECT_TRUE(ComprobarLongitud(QString(500, u' '), errores, contador, 500, 67));
  EXPECT_TRUE(SinFallos(errores));
  EXPECT_FALSE(ComprobarLongitud(QString(499, u' '), errores, contador, 500, 67));
  EXPECT_FALSE(ComprobarLongitud(QString(501, u' '), errores, contador, 500, 67));
  // The length fault carries an empty text, not the line, and a repeated fault gets a second
  // column.
  EXPECT_EQ(Fallos(errores), (Lista{{67, ""}, {67, ""}}));
  EXPECT_EQ(contador, 2);
}

TEST(Importacion, FieldChecks) {
  struct Caso {
    const char* valor;
    bool noVacio, digitos, mes;  // whether each check books a fault
  };
  // A month is two digits from 01 to 12 or a quarter from 1T to 4T, so 1T fails the digit check
  // yet passes as a month, and 1 does the opposite. The full-width digit is a digit in Unicode but
  // is refused: only 0 to 9 count.
  const Caso casos[] = {
      {"", true, true, true},       {"   ", true, true, true},
      {"0012", false, false, true}, {"12a4", false, true, true},
      {" 12", false, true, true},   {"1", false, false, true},
      {"00", false, false, true},   {"13", false, false, true},
      {"01", false, false, false},  {"09", false, false, false},
      {"10", false, false, false},  {"12", false, false, false},
      {"1T", false, true, false},   {"4T", false, true, false},
      {"5T", false, true, true},    {"0T", false, true, true},
      {"1t", false, true, true},    {" 1", false, true, true},
      {"-1", false, true, true},    {"\xef\xbc\x91", false, true, true},  // full-width digit
  };
  for (const Caso& c : casos) {
    const QString valor = QString::fromUtf8(c.valor);
    Matriz errores = NuevosErrores();
    int16_t contador = 0;
    ComprobarNoVacio(valor, errores, contador, 1);
    ComprobarDigitos(valor, errores, contador, 2);
    ComprobarMes(valor, errores, contador, 3);
    Lista esperados;
    // The order follows the calls above, since faults are kept in the order they are booked.
    // Blanks alone count as empty, and that fault carries no value.
    if (c.noVacio) esperados.emplace_back(1, "");
    if (c.digitos) esperados.emplace_back(2, valor);
    if (c.mes) esperados.emplace_back(3, valor);
    EXPECT_EQ(Fallos(errores), esperados) << c.valor;
    EXPECT_EQ(contador, static_cast<int16_t>(esperados.size()));
  }
}

TEST(Importacion, FaultsFillColumnsInTurn) {
  Matriz errores = NuevosErrores();
  int16_t contador = 0;
  for (int codigo : {5, 6, 7}) AgregarFallo(errores, contador, codigo, QString::number(codigo));
  EXPECT_EQ(errores.UBound(1), 1);
  EXPECT_EQ(errores.UBound(2), 2);
  EXPECT_EQ(contador, 3);
  EXPECT_EQ(errores(0, 1), Valor(int16_t{6}));
  EXPECT_EQ(errores(1, 2), Valor("7"));

  // A counter at its 16-bit limit must raise the overflow fault, not wrap round to a negative
  // number.
  int16_t lleno = INT16_MAX;
  try {
    AgregarFallo(errores, lleno, 1, "");
    FAIL() << "no overflow";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDesbordamiento);
  }
}

TEST(Importacion, RecordType) {
  struct Caso {
    QString linea;
    bool conocido;
    QString valor;
  };
  // Only the first character decides, and 0, 1 and 2 are the known types. An empty line is an
  // unknown type with an empty value.
  const Caso casos[] = {{"2718", true, ""},   {"1", true, ""},   {"0 resto", true, ""},
                        {"3718", false, "3"}, {"A", false, "A"}, {" 2", false, " "},
                        {"", false, ""},      {"9", false, "9"}};
  for (const Caso& c : casos) {
    // The old content must be replaced even when the type is known; otherwise faults of an earlier
    // line would be taken for this one's.
    Valor errores = Valor(QStringLiteral("previous"));
    EXPECT_EQ(ComprobarTipoRegistro(c.linea, errores), c.conocido) << c.linea.toStdString();
    const Matriz& m = errores.matriz();
    EXPECT_EQ(m.UBound(2), 0);
    if (c.conocido) {
      EXPECT_TRUE(SinFallos(m));
    } else {
      EXPECT_EQ(m(0, 0), Valor(int16_t{30}));
      EXPECT_EQ(m(1, 0), Valor(c.valor));
    }
  }
}

TEST(Importacion, SignConversion) {
  struct Caso {
    const char* valor;
    const char* convertido;
  };
  // Only the first character is converted. Since a written - turns into &, a leading - in the
  // result can only come from N or n.
  const Caso casos[] = {
      {"N00012", "-00012"}, {"n00012", "-00012"}, {"-5", "&5"},  {" 0001", " 0001"}, {"", ""},
      {"N", "-"},           {"X12", "X12"},       {"0N1", "0N1"}};
  for (const Caso& c : casos) EXPECT_EQ(ConvertirSigno(c.valor), c.convertido) << c.valor;
}

TEST(Importacion, LineCleanUpKeepsTheLength) {
  // The accented letter, the tab and the tilde each become one blank. Dropping them instead would
  // shift the fixed positions of the fields that follow.
  const QString linea = QString::fromUtf8("2718é\tA~") + QString(492, u'x');
  const QString limpia = LimpiarLinea(linea);
  EXPECT_EQ(limpia.size(), linea.size());
  EXPECT_EQ(limpia.left(8), QStringLiteral("2718  A "));
}

}  // namespace
