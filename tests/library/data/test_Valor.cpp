/*
 * Checks the value type, its conversions to numbers and text, the matrix it can hold, and the
 * fault type that carries a failure's number and source. The tests need no database and share no
 * state. Operations that must fail go through one helper that turns the thrown fault into its
 * number, so a failure is compared like an ordinary result. Expected results are literals, except
 * in the randomised test, where Qt's own number parser is the reference.
 */
#include <random>

#include <gtest/gtest.h>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Valor.h"

using namespace Kendrum;

namespace {

// Gives 0 when `f` ends without a fault, so a comparison with a nonzero fault number also fails if
// nothing was thrown. Exceptions of other types pass through to the test framework.
long NumeroFallo(const std::function<void()>& f) {
  try {
    f();
  } catch (const Fallo& e) {
    return e.Numero();
  }
  return 0;
}

TEST(Valor, EmptyNullAndEmptyTextAreDistinct) {
  Valor vacio, nulo = Valor::Null(), texto = QString();
  EXPECT_TRUE(vacio.EsVacio());
  EXPECT_TRUE(nulo.EsNulo());
  EXPECT_TRUE(texto.EsTexto());
  EXPECT_FALSE(vacio == nulo);
  EXPECT_FALSE(vacio == texto);
  EXPECT_EQ(vacio.Texto(), QString());
  EXPECT_EQ(NumeroFallo([&] { nulo.Texto(); }), FalloUsoNulo);
}

TEST(Valor, AssignmentKeepsTheTypeOfWhatIsAssigned) {
  Valor v = int32_t{5};
  const QString texto = QStringLiteral("abc");
  v = texto;
  EXPECT_EQ(v, Valor(QString("abc")));
  v = QString();
  EXPECT_TRUE(v.EsTexto());
  v = int32_t{0};  // a zero is a number, never a text through a null pointer
  EXPECT_EQ(v.tipo(), Valor::Tipo::Entero32);
  // C++ prefers turning a pointer into a bool over a user-defined conversion, so a literal could
  // silently become true; it must arrive as text.
  v = "x";
  EXPECT_EQ(v, Valor(QString("x")));
  v = Valor::Null();
  EXPECT_TRUE(v.EsNulo());
}

TEST(Valor, ConversionsFollowClassicRules) {
  struct Caso {
    Valor v;
    int32_t esperado;
  };
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and the text "1.5" gives 2.
  const Caso casos[] = {
      {2.5, 2},   {3.5, 4},    {-2.5, -2}, {QString(" 7 "), 7}, {QString("1.5"), 2},
      {true, -1}, {Valor(), 0}};
  for (const auto& c : casos) EXPECT_EQ(CLng(c.v), c.esperado) << c.v.Texto().toStdString();

  // Empty text is a type fault, although the empty value in the table above converts to 0.
  EXPECT_EQ(NumeroFallo([] { CLng(Valor(QString())); }), FalloTipo);
  EXPECT_EQ(NumeroFallo([] { CLng(Valor(QString("12a"))); }), FalloTipo);
  EXPECT_EQ(NumeroFallo([] { CInt(Valor(40000)); }), FalloDesbordamiento);
  EXPECT_EQ(NumeroFallo([] { CLng(Valor(3e10)); }), FalloDesbordamiento);
  // These 18 digits exceed the 53 bits a double holds exactly, so a detour through double would
  // change the last ones.
  EXPECT_EQ(CLngLng(Valor(QString("123456789012345678"))), 123456789012345678LL);
  EXPECT_EQ(NumeroFallo([] { CLngLng(Valor(QString("99999999999999999999"))); }),
            FalloDesbordamiento);
}

TEST(Valor, NumbersAsTextNeverUseExponent) {
  struct Caso {
    double d;
    const char* texto;
  };
  const Caso casos[] = {{100000, "100000"}, {1e15, "1000000000000000"},
                        {0.1, "0.1"},       {-12.5, "-12.5"},
                        {0, "0"},           {123456789.25, "123456789.25"}};
  for (const auto& c : casos) EXPECT_EQ(TextoNumero(c.d), QString(c.texto)) << c.texto;
  EXPECT_EQ(Valor(100000.0).Texto(), QStringLiteral("100000"));
}

TEST(Valor, ReadsOnlyPlainNumbers) {
  EXPECT_EQ(LeerNumero(" 12.50 "), 12.5);
  EXPECT_EQ(LeerNumero("-3"), -3);
  EXPECT_EQ(LeerNumero("1e3"), 1000);
  for (const char* malo : {"", "  ", "1,5", "12a", ".", "-", "1e", "0x10", "1 2"})
    EXPECT_FALSE(LeerNumero(malo).has_value()) << malo;
}

TEST(Valor, PlainNumbersReadExactlyAsTheGeneralParser) {
  // Record fields take the short path; it must round as the full parser does.
  std::mt19937_64 azar(718);
  for (int i = 0; i < 20000; ++i) {
    // Fifteen digits at most, read as a whole number, stay below 2^53 and so are exact in a
    // double.
    const int digitos = 1 + static_cast<int>(azar() % 15);
    QString texto;
    for (int d = 0; d < digitos; ++d) texto += QChar(u'0' + static_cast<int>(azar() % 10));
    // The point may land at either end, so forms such as ".5" and "5." must be read too.
    if (azar() % 2) texto.insert(static_cast<int>(azar() % (digitos + 1)), u'.');
    if (azar() % 3 == 0) texto.prepend(u'-');
    if (texto == "." || texto == "-.") continue;
    const auto leido = LeerNumero(texto);
    ASSERT_TRUE(leido.has_value()) << texto.toStdString();
    EXPECT_EQ(*leido, texto.toDouble()) << texto.toStdString();
  }
}

TEST(Matriz, BoundsAndPreservingRedim) {
  Matriz t = Matriz::Tabla(0, 1, 0, 0);
  t(0, 0) = Valor(int16_t{67});
  // Only the upper bound of the last dimension changes, from 0 to 2; the first still ends at 1,
  // which is why t(2, 0) fails below.
  t.RedimPreservar(2);
  t(1, 2) = Valor(QString("x"));
  EXPECT_EQ(t.UBound(2), 2);
  EXPECT_EQ(t(0, 0), Valor(int16_t{67}));
  EXPECT_TRUE(t(0, 1).EsVacio());
  EXPECT_EQ(NumeroFallo([&] { t(2, 0); }), FalloSubindice);
  EXPECT_EQ(NumeroFallo([&] { t(0); }), FalloSubindice);

  Valor v(t);
  Valor copia = v;
  copia.matriz()(0, 0) = Valor(QString("otro"));
  EXPECT_EQ(v.matriz()(0, 0), Valor(int16_t{67})) << "arrays are copied as values";
}

TEST(Fallo, PrefixKeepsNumberAndSource) {
  const Fallo f(3021, "DAO", "No current record.", "ayuda", 7);
  const Fallo g = f.ConPrefijo("cClase.Metodo ");
  EXPECT_EQ(g.Numero(), 3021);
  EXPECT_EQ(g.Origen(), QStringLiteral("DAO"));
  EXPECT_EQ(g.Descripcion(), QStringLiteral("cClase.Metodo No current record."));
  EXPECT_EQ(g.ArchivoAyuda(), QStringLiteral("ayuda"));
  EXPECT_EQ(g.ContextoAyuda(), 7);
}

}  // namespace
