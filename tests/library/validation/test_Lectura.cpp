/*
 * Compares the quick text readers of the import checks with a second answer for the same text.
 * Numbers and dates are held against the general library functions, leading numbers and code sets
 * against fixed tables, and trimming against a plain loop over single characters. The random texts
 * come from a fixed seed, so a failing text turns up again in the next run.
 */
#include <random>

#include <gtest/gtest.h>

#include "library/data/Conversiones.h"
#include "library/data/FechasPeriodos.h"
#include "library/validation/Lectura.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;

namespace {

// The quick readings agree with the library's general ones on every text.
TEST(Lectura, NumbersAsTheLibraryReadsThem) {
  // Hand-picked edges: signs alone or doubled, blanks inside, long zero runs, and values above
  // 2^53, past which a double cannot hold every integer.
  std::vector<QString> textos = {"",
                                 " ",
                                 "0",
                                 "-0",
                                 "+7",
                                 "  12  ",
                                 "000000000012345",
                                 "-000000001000",
                                 "&0001",
                                 "12a",
                                 "1 2",
                                 "1.5",
                                 "1e3",
                                 "-",
                                 "--1",
                                 "9999999999999999",
                                 "123456789012345678",
                                 " -12",
                                 "\t12",
                                 QString::fromUtf8("\xef\xbc\x91")};
  std::mt19937 azar(7);
  const QString letras = QStringLiteral(" 0123456789-+.eN");
  for (int n = 0; n < 5000; ++n) {
    QString t;
    // Lengths run from 0 to 7 over 16 characters, so signs, points and exponents often land where
    // no number allows them.
    for (int k = static_cast<int>(azar() % 8); k > 0; --k) t += letras[azar() % letras.size()];
    textos.push_back(t);
  }
  for (const QString& t : textos) EXPECT_EQ(ValorNumerico(t), LeerNumero(t)) << t.toStdString();
}

TEST(Lectura, DatesAsTheLibraryChecksThem) {
  std::vector<QString> fechas = {"",          "        ", "0",        "00000000",
                                 "20140230",  "20120229", "21000229", "2014013",
                                 "201401010", "2014-101", "20141301", "20140100",
                                 "00000101",  "00001301", " 2014010", "2014010 "};
  // Months 0 and 13 and days 0 and 32 lie just outside the calendar; 2012 is a leap year, 1900 and
  // 2100 are not.
  for (int anio : {0, 1900, 2011, 2012, 2013, 2100})
    for (int mes = 0; mes <= 13; ++mes)
      for (int dia = 0; dia <= 32; ++dia)
        fechas.push_back(QStringLiteral("%1%2%3")
                             .arg(anio, 4, 10, QChar(u'0'))
                             .arg(mes, 2, 10, QChar(u'0'))
                             .arg(dia, 2, 10, QChar(u'0')));
  for (const QString& f : fechas)
    EXPECT_EQ(FechaValida(f), General::ValidarFecha(f, true)) << f.toStdString();
}

TEST(Lectura, LeadingNumber) {
  struct Caso {
    const char* texto;
    double numero;
  };
  // Blanks are skipped even inside the number, so "- 5" gives -5; reading stops at the first
  // character that does not fit, so "12A4" gives 12; with nothing read the result is 0.
  const Caso casos[] = {{"", 0},     {"  ", 0},     {"0012", 12}, {"-5", -5},
                        {"- 5", -5}, {"1 2", 12},   {"12A4", 12}, {"A12", 0},
                        {"--1", 0},  {"2.5x", 2.5}, {"+3", 3},    {"00", 0}};
  for (const Caso& c : casos)
    EXPECT_EQ(NumeroInicial(QString::fromUtf8(c.texto)), c.numero) << c.texto;
}

TEST(Lectura, CodeSets) {
  EXPECT_TRUE(EncontradoEn(u"", u"AB"));
  EXPECT_TRUE(EncontradoEn(u"A", u"AB"));
  EXPECT_FALSE(EncontradoEn(u"a", u"AB"));
  EXPECT_FALSE(EncontradoEn(u"C", u"AB"));
  EXPECT_TRUE(EsBlanco(u"   "));
  EXPECT_FALSE(EsBlanco(u"\t"));
}

}  // namespace

namespace {

// Blanks are trimmed as one character at a time would trim them, whatever the
// length of the text and of its runs of blanks, and only blanks: a tab or a
// non-breaking space is data.
TEST(Lectura, BlanksTrimmedAtEveryLengthAndPlace) {
  // With izquierda false the leading blanks stay. The test fin > inicio stops the loop on a text
  // of blanks only.
  const auto uno = [](QStringView t, bool izquierda) {
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (izquierda && inicio < fin && t[inicio] == u' ') ++inicio;
    while (fin > inicio && t[fin - 1] == u' ') --fin;
    return t.sliced(inicio, fin - inicio);
  };
  for (int largo = 0; largo <= 13; ++largo) {
    for (int mascara = 0; mascara < (1 << largo); ++mascara) {
      QString texto(largo, u' ');
      // Each set bit of mascara puts data at its index: length 4 with mascara 5 gives X, blank,
      // non-breaking space, blank.
      for (int i = 0; i < largo; ++i)
        if (mascara & (1 << i)) texto[i] = (i % 3 == 0) ? u'X' : (i % 3 == 1 ? u'\t' : u'\u00A0');
      const QStringView t(texto);
      ASSERT_EQ(SinBlancos(t), uno(t, true)) << texto.toStdString();
      // Equal text is not enough: the view must start at the same place in texto, which for blanks
      // only is its end.
      ASSERT_EQ(SinBlancos(t).data(), uno(t, true).data());
      ASSERT_EQ(SinBlancosDerecha(t), uno(t, false)) << texto.toStdString();
      ASSERT_EQ(EsBlanco(t), uno(t, true).isEmpty());
    }
  }
}

}  // namespace
