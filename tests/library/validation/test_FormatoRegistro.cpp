/*
 * Tests how a fixed-width import line is cut into an array of named fields, for the declarant
 * record and the declared record, and how the place of a field is found by its name. The tests
 * write texts at positions counted from 1, split the line and compare the elements. A declared
 * record has 21 common elements, followed by a book part that depends on the key at position 99
 * and, for some books, on the exercise. ComprobarElementos compares whole arrays, including the
 * tail that must stay unused.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/validation/FormatoRegistro.h"
#include "tests/library/validation/ImprimirValor.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;
using Prueba::Linea;

namespace {

using Elementos = std::vector<std::pair<QString, QString>>;  // (name, value) from element 1

// Every element of `campos` is the expected one, the rest empty in both columns.
void ComprobarElementos(const Matriz& campos, int ultimo, const Elementos& esperados,
                        const QString& caso) {
  // The bounds are asserted first because the loop below indexes up to ultimo; a smaller array
  // would otherwise be read out of range.
  ASSERT_EQ(campos.LBound(1), 0) << caso.toStdString();
  ASSERT_EQ(campos.UBound(1), ultimo) << caso.toStdString();
  ASSERT_EQ(campos.LBound(2), 0);
  ASSERT_EQ(campos.UBound(2), 1);
  // Element 0 holds nothing, so element i is compared with esperados[i - 1].
  EXPECT_TRUE(campos(0, 0).EsVacio() && campos(0, 1).EsVacio());
  for (int i = 1; i <= ultimo; ++i) {
    const auto at = caso.toStdString() + " element " + std::to_string(i);
    if (i <= static_cast<int>(esperados.size())) {
      // The columns run opposite to the pair: the name is in column 1 and the value in column 0.
      EXPECT_EQ(campos(i, 1), Valor(esperados[i - 1].first)) << at;
      EXPECT_EQ(campos(i, 0), Valor(esperados[i - 1].second)) << at;
    } else {
      // Past the expected list an element has neither name nor value, which is not the same as a
      // named field that reads "". With 27 expected out of 37, elements 28 to 37 are checked here.
      EXPECT_TRUE(campos(i, 0).EsVacio()) << at;
      EXPECT_TRUE(campos(i, 1).EsVacio()) << at;
    }
  }
}

QString Blancos(int n) { return QString(n, u' '); }

TEST(FormatoRegistro, DeclarantRecord) {
  // The values show which fields are trimmed: the NIF " 1234567Z" loses its blank, while the
  // exercise "201 " and the count "00000000 " keep theirs. In the totals a leading N becomes - and
  // a leading - becomes &.
  const QString linea = Linea()
                            .En(1, "1718")
                            .En(5, "201 ")
                            .En(9, " 1234567Z")
                            .En(18, " NOMBRE ")
                            .En(58, "T")
                            .En(59, " 944000")
                            .En(68, "CONTACTO")
                            .En(108, "718")
                            .En(111, "2014")
                            .En(115, "01")
                            .En(117, "0101")
                            .En(121, "C")
                            .En(123, "7182014010100")
                            .En(136, "1T")
                            .En(138, "00000000 ")
                            .En(147, "N00000000000012345")
                            .En(165, "-00000000000000001")
                            .En(183, " 00000000000000002")
                            .En(201, "N X")
                            .En(391, " NIFREP")
                            .En(498, "718");
  // Elements 21 and 23 share the name BLANCOS. The first starts at position 201 and goes through
  // sign conversion as well, so "N X" gives "- X". The second reads empty even though 718 stands
  // at position 498.
  const Elementos esperados = {{"TIPOREG", "1"},
                               {"MODELO", "718"},
                               {"EJERCICIO", "201 "},
                               {"NIFDTE", "1234567Z"},
                               {"NOMBRE", "NOMBRE"},
                               {"TS", "T"},
                               {"TELEFONO", "944000"},
                               {"NOMBREPC", "CONTACTO"},
                               {"DECLMOD", "718"},
                               {"DECLEJE", "2014"},
                               {"DECLPER", "01"},
                               {"DECLNUM", "0101"},
                               {"DECLCOM", "C"},
                               {"DECLSUS", ""},
                               {"DECLIDA", "7182014010100"},
                               {"PERIODO", "1T"},
                               {"NUMREG", "00000000 "},
                               {"TOTALBI", "-00000000000012345"},
                               {"TOTALCUO", "&00000000000000001"},
                               {"TOTALFAC", " 00000000000000002"},
                               {"BLANCOS", "- X"},
                               {"NIFREP", "NIFREP"},
                               {"BLANCOS", ""}};
  ComprobarElementos(DesglosarRegistroDeclarante(linea), 23, esperados, "declarant");
}

// A declared line whose common fields show every reading, with book `libro`
// and exercise `ejercicio` and every book part filled.
QString LineaLibro(const QString& libro, const QString& ejercicio) {
  // The four amounts in positions 122 to 177 begin with N, -, a blank and n, so one line covers
  // each outcome of the sign reading: -, &, unchanged, and - again for the small letter.
  Linea l = Linea()
                .En(1, "2718")
                .En(5, ejercicio)
                .En(9, " NIFDT")
                .En(18, "NIF")
                .En(27, "  NREP")
                .En(36, " NOMBRE  X ")
                .En(76, "FR")
                .En(78, "2")
                .En(79, "  FR123")
                .En(99, libro)
                .En(100, "Z")
                .En(101, "20140101")
                .En(109, " 2014010")
                .En(117, " 2100")
                .En(122, "N0000000012345")
                .En(136, "-0000000000001")
                .En(150, " 0000000000002")
                .En(164, "n0000000000003")
                .En(178, "  FACT 1")
                .En(218, "REG ");
  // One text often spans several adjoining fields: "0000001201 IIA" at 236 is read as PFE_NOFAC
  // "00000012", PFE_NOREG "01" and PFE_IIA "IIA". A key without a branch, such as X or e, gets
  // nothing written here.
  if (libro == u"E" || libro == u"F")
    l.En(236, "0000001201 IIA")
        .En(326, "IFR")
        .En(366, "01000N0000000000500")
        .En(385, "1 REFCAT")
        .En(411, "0000000000010002013000000000000000")
        .En(445, "20140301N000000001000T")
        .En(467, "ES12 3456")
        .En(499, "=S");
  else if (libro == u"R" || libro == u"S")
    l.En(236, "00000000000000000502 IIA R")
        .En(336, "N0000000000700")
        .En(350, "20140401")
        .En(358, "0000000002000C")
        .En(372, "CUENTA")
        .En(404, "=S");
  else if (libro == u"I" || libro == u"J")
    l.En(236, "050N0000000000100 IDE")
        .En(293, "-0000000000200")
        .En(307, "20140101")
        .En(315, " BIEN ");
  else if (libro == u"U")
    l.En(236, "ADFR003 DESC ").En(278, "DOI").En(318, "POI").En(340, "CP 1").En(350, "OFOD");
  return l;
}

// Trimming differs by field: NOMBRE loses its outer blanks but keeps the inner ones, NIFDPR keeps
// its leading blanks, and TIPOIMP stays as written. A blank book key is expected as an empty CDTL,
// hence the trimmed().
Elementos Comunes(const QString& libro, const QString& ejercicio) {
  return {{"TIPOREG", "2"},
          {"MODELO", "718"},
          {"EJERCICIO", ejercicio},
          {"NIFDTE", "NIFDT"},
          {"NIF", "NIF"},
          {"NREP", "NREP"},
          {"NOMBRE", "NOMBRE  X"},
          {"PAIS", "FR"},
          {"CNIPR", "2"},
          {"NIFDPR", "  FR123"},
          {"CDTL", libro.trimmed()},
          {"CDO", "Z"},
          {"FDE", "20140101"},
          {"FDO", "2014010"},
          {"TIPOIMP", " 2100"},
          {"BIMP", "-0000000012345"},
          {"CUOTA", "&0000000000001"},
          {"IMPTF", " 0000000000002"},
          {"BASEIMPCOSTE", "-0000000000003"},
          {"IDFACTURA", "FACT 1"},
          {"NODEREG", "REG"}};
}

TEST(FormatoRegistro, DeclaredRecordOfEveryBook) {
  // PFE_REFCAT and PFE_MC_CC are expected at full width, trailing blanks included: 7 characters
  // and 18 blanks make 25, and 9 and 23 make 32.
  const Elementos emitidas = {{"PFE_NOFAC", "00000012"},
                              {"PFE_NOREG", "01"},
                              {"PFE_IIA", "IIA"},
                              {"PFE_IFR", "IFR"},
                              {"PFE_TRE", "01000"},
                              {"PFE_CRE", "-0000000000500"},
                              {"PFE_SDI", "1"},
                              {"PFE_REFCAT", " REFCAT" + Blancos(18)},
                              {"PFE_IPM", "000000000001000"},
                              {"PFE_EJERMET", "2013"},
                              {"PFE_IPPTDI", "000000000000000"},
                              {"PFE_FMC", "20140301"},
                              {"PFE_IC", "-000000001000"},
                              {"PFE_MC", "T"},
                              {"PFE_MC_CC", "ES12 3456" + Blancos(23)},
                              {"PFE_MAR", "S"}};
  // The last element is named PFE_MAR here too, as in the issued part. It is element 30 for
  // received invoices and element 37 for issued ones, so the index tells them apart and the name
  // does not.
  const Elementos recibidas = {{"PFR_NOFAC", "000000000000000005"},
                               {"PFR_NOREG", "02"},
                               {"PFR_IIA", "IIA R"},
                               {"PFR_CD", "-0000000000700"},
                               {"PFR_FMP", "20140401"},
                               {"PFR_IP", "0000000002000"},
                               {"PFR_MP", "C"},
                               {"PFR_MP_CC", "CUENTA" + Blancos(26)},
                               {"PFE_MAR", "S"}};
  const Elementos bienes = {{"PBI_PAD", "050"},      {"PBI_RAD", "-0000000000100"},
                            {"PBI_IDE", "IDE"},      {"PBI_RADE", "&0000000000200"},
                            {"PBI_FIU", "20140101"}, {"PBI_IDBIEN", "BIEN"}};
  const Elementos intracomunitarias = {
      {"PDOI_TOI", "A"},   {"PDOI_CD", "D"},         {"PDOI_CEM", "FR"},
      {"PDOI_PDE", "003"}, {"PDOI_DESBIEN", "DESC"}, {"PDOI_DOI", "DOI"},
      {"PDOI_POI", "POI"}, {"PDOI_CP", "CP 1"},      {"PDOI_OFOD", "OFOD"}};

  struct Caso {
    const char* libro;
    const char* ejercicio;
    const Elementos* parte;
    int elementosLibro;  // how many of the book part the year gives
  };
  const Caso casos[] = {
      {"E", "2011", &emitidas, 6},
      {"F", "2011", &emitidas, 6},
      {"E", "2012", &emitidas, 11},
      {"F", "2013", &emitidas, 11},
      {"E", "2014", &emitidas, 16},
      {"F", "2015", &emitidas, 16},
      {"R", "2013", &recibidas, 4},
      {"S", "2011", &recibidas, 4},
      {"R", "2014", &recibidas, 9},
      {"S", "2016", &recibidas, 9},
      {"I", "2010", &bienes, 6},
      {"J", "2014", &bienes, 6},
      {"U", "2011", &intracomunitarias, 9},
      {"U", "2014", &intracomunitarias, 9},
      {"X", "2014", nullptr, 0},
      {"e", "2014", nullptr, 0},
      {" ", "2014", nullptr, 0},
      {"E", "20A4", &emitidas, 6},
      // A year in exponent form is a number far beyond 2014.
      {"F", "2e34", &emitidas, 16},
      {"R", "9E99", &recibidas, 9},
  };
  for (const Caso& c : casos) {
    Elementos esperados = Comunes(c.libro, c.ejercicio);
    // X, e and a blank have no book part, so just the 21 common elements are expected. The small e
    // is not taken for E.
    if (c.parte)
      esperados.insert(esperados.end(), c.parte->begin(), c.parte->begin() + c.elementosLibro);
    // The array keeps 37 elements whatever the book: 21 common ones plus the 16 of the longest
    // part. For E in 2012, elements 1 to 32 are filled and 33 to 37 must be empty.
    ComprobarElementos(DesglosarRegistroDeclarado(LineaLibro(c.libro, c.ejercicio), false), 37,
                       esperados, QStringLiteral("%1 %2").arg(c.libro, c.ejercicio));
  }
}

TEST(FormatoRegistro, StateLayoutMark) {
  struct Caso {
    const char* libro;
    const char* clave;
    bool estatal;
    const char* marcaRegistro;
    const char* marca;
  };
  // With estatal set, a blank mark becomes S for some operation keys: Z, 1, 5 and 8 do it here,
  // while A, 9, the small z and a blank do not. An S already in the line is kept with or without
  // the flag.
  const Caso casos[] = {
      {"E", "Z", true, "  ", "S"}, {"E", "5", true, "  ", "S"},  {"F", "8", true, "  ", "S"},
      {"E", "A", true, "  ", " "}, {"E", "Z", false, "  ", " "}, {"E", " ", true, "  ", " "},
      {"E", " ", true, "=S", "S"}, {"E", "9", true, "  ", " "},  {"E", "z", true, "  ", " "},
      {"R", "1", true, "  ", "S"}, {"S", "A", true, "  ", " "},  {"R", "Z", false, "=S", "S"},
  };
  for (const Caso& c : casos) {
    const bool emitidas = QStringLiteral("EF").contains(QString::fromUtf8(c.libro));
    // The exercise has to be 2014 or later: with an earlier one the book part ends before the
    // mark, and element 37 or 30 would have no name.
    const QString linea = Linea()
                              .En(1, "27182014")
                              .En(99, c.libro)
                              .En(100, c.clave)
                              .En(emitidas ? 499 : 404, c.marcaRegistro);
    const Matriz campos = DesglosarRegistroDeclarado(linea, c.estatal);
    const int elemento = emitidas ? 37 : 30;
    EXPECT_EQ(campos(elemento, 1), Valor("PFE_MAR"));
    // An absent mark in a line of full length reads as one blank, not as an empty text, because
    // this field is not trimmed.
    EXPECT_EQ(campos(elemento, 0), Valor(c.marca))
        << c.libro << " " << c.clave << " " << c.estatal << " [" << c.marcaRegistro << "]";
  }
}

TEST(FormatoRegistro, ShortLinesReadEmpty) {
  // The line ends inside NIFDTE, whose single blank is trimmed away. Fields beyond the end keep
  // their names and read "", so a short line is split without a fault.
  const Matriz declarado = DesglosarRegistroDeclarado("27182014 ", false);
  EXPECT_EQ(declarado(3, 0), Valor("2014"));
  EXPECT_EQ(declarado(4, 0), Valor(""));
  EXPECT_EQ(declarado(21, 1), Valor("NODEREG"));
  EXPECT_TRUE(declarado(22, 1).EsVacio());  // no book key, no book part
  // At 235 characters the line has its book key and exercise but stops just before the book part,
  // which starts at 236. The part is still laid out, and its first and last elements read "".
  const Matriz emitida =
      DesglosarRegistroDeclarado(Linea(235).En(1, "27182014").En(99, "E"), false);
  EXPECT_EQ(emitida(22, 0), Valor(""));
  EXPECT_EQ(emitida(37, 0), Valor(""));
  const Matriz declarante = DesglosarRegistroDeclarante("");
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(declarante(i, 0), Valor("")) << i;
}

}  // namespace

TEST(FormatoRegistro, FieldPlacesByName) {
  struct Caso {
    bool declarante;
    const char16_t* nombre;
    int posicion;
    int longitud;
  };
  // BLANCOS occurs twice in the declarant record, and the search by name gives the first. Its 190
  // characters from 201 end at 390, right before NIFREP at 391.
  const Caso casos[] = {
      {true, u"TIPOREG", 1, 1},        {true, u"DECLNUM", 117, 4},  {true, u"TOTALFAC", 183, 18},
      {true, u"BLANCOS", 201, 190},    {true, u"NIFREP", 391, 9},   {false, u"NOMBRE", 36, 40},
      {false, u"NODEREG", 218, 18},    {false, u"PFE_IC", 453, 13}, {false, u"PFE_MAR", 499, 2},
      {false, u"PFR_NOFAC", 236, 18},  {false, u"PFR_MAR", 404, 2}, {false, u"PDOI_CP", 340, 10},
      {false, u"PBI_IDBIEN", 315, 17},
  };
  for (const Caso& c : casos) {
    const PosicionCampo p =
        c.declarante ? PosicionDeclarante(c.nombre) : PosicionDeclarado(c.nombre);
    const std::string at = QString::fromUtf16(c.nombre).toStdString();
    EXPECT_EQ(p.posicion, c.posicion) << at;
    EXPECT_EQ(p.longitud, c.longitud) << at;
  }
}

// Each lookup knows the fields of its own record: PFE_NOFAC belongs to the declared record and
// NUMREG to the declarant one. A name asked of the wrong lookup throws, so no caller goes on with
// a meaningless position.
TEST(FormatoRegistro, UnknownFieldNameIsAFault) {
  EXPECT_THROW(PosicionDeclarante(u"PFE_NOFAC"), Fallo);
  EXPECT_THROW(PosicionDeclarado(u"NUMREG"), Fallo);
}

// The place of the mark is two characters wide, 499 and 500 for issued invoices and 404 and 405
// for received ones. From "=S" the value is therefore the S at 500 or 405, without the equals
// sign.
TEST(FormatoRegistro, CashMarkIsReadInTheSecondCharacterOfItsPlace) {
  const Matriz e = DesglosarRegistroDeclarado(Prueba::Emitida("2014").En(499, "=S"), false);
  EXPECT_EQ(e(Elemento::PFE_MAR, 0), Valor(QStringLiteral("S")));
  const Matriz r = DesglosarRegistroDeclarado(Prueba::Recibida("2014").En(404, "=S"), false);
  EXPECT_EQ(r(Elemento::PFR_MAR, 0), Valor(QStringLiteral("S")));
}
