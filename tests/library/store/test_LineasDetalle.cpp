/*
 * Checks how ImprimirDetalles turns ranges of record positions into a matrix with one column per
 * printed line. The fixture fills one return with three E and two R records, plus an E record in a
 * return of another year that must stay out. Tests go through Lineas, which builds the request
 * matrix, calls the library and hands back the result. Expected lines depend on the insertion
 * order in SetUp, since ranges count records in key order.
 */
#include <vector>

#include <gtest/gtest.h>

#include "library/store/cDeclaraciones.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;

namespace {

// Against the cuts tested below, 25 letters stay whole in file output but are cut to 18 otherwise,
// and 45 letters exceed even the longest cut of 40.
const QString kNombre25 = "abcdefghijklmnopqrstuvwxy";
const QString kNombre45 = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs";

// Positions count from 0 and both ends belong to the range, so 0 to 0 is one record. They are
// Valor because a request may also hold text such as "1".
struct Seccion {
  const char* clave;
  Valor primera;
  Valor ultima;
};

// Bounds are inclusive: two sections give columns 0 to 1. An empty list would make the upper bound
// -1, so pass at least one section.
Valor Peticion(const std::vector<Seccion>& secciones) {
  Matriz m = Matriz::Tabla(0, 3, 0, static_cast<int>(secciones.size()) - 1);
  for (int k = 0; k < static_cast<int>(secciones.size()); ++k) {
    m(0, k) = secciones[k].clave;
    m(1, k) = secciones[k].primera;
    m(2, k) = secciones[k].ultima;
    m(3, k) = "para el programa";
  }
  return Valor(std::move(m));
}

class LineasTest : public PruebaDeclaraciones::Fixture {
 protected:
  void SetUp() override {
    csci = Declaracion(1);
    // Book E in key order: e[0], e[1], e[2].
    e.push_back(InsertarDeclarado(
        csci, {.cdtl = "E", .bimp = 100, .cuota = 21, .imptf = 121, .nombre = kNombre25}));
    e.push_back(InsertarDeclarado(
        csci, {.cdtl = "E", .nif = "   ", .nombre = kNombre45, .cnipr = 2, .nifdpr = "FR123"}));
    e.push_back(InsertarDeclarado(
        csci, {.cdtl = "E", .nif = "", .nombre = kNombre45, .cnipr = QVariant(), .nifdpr = " "}));
    r.push_back(InsertarDeclarado(csci, {.cdtl = "R", .nombre = "O\u00b4BRIEN"}));
    DatosPropios(csci, r[0], "R");
    r.push_back(InsertarDeclarado(csci, {.cdtl = "R"}));  // without own data
    InsertarDeclarado(Declaracion(1, 2016), {.cdtl = "E"});
  }

  Matriz Lineas(const std::vector<Seccion>& secciones, bool fichero = false) {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones")
        ->ImprimirDetalles(csci, Peticion(secciones), fichero)
        .matriz();
  }

  int csci = 0;
  std::vector<int> e, r;
};

TEST_F(LineasTest, RangesChooseRecordsInKeyOrder) {
  struct Caso {
    std::vector<Seccion> peticion;
    std::vector<QString> claves;  // section key of each line, in order
    std::vector<QString> libros;
  };
  // A start of -4 counts as 0, and an end past the last record stops there: 1 to 5 gives two of
  // the three E records. Lines follow the order of the request. In the last case "EXP" does not
  // match "exp", and 2 to 1 is a reversed range.
  const Caso casos[] = {
      {{{"exp", 0, 0}}, {"exp"}, {"E"}},
      {{{"exp", 1, 5}}, {"exp", "exp"}, {"E", "E"}},
      {{{"exp", -4, "1"}}, {"exp", "exp"}, {"E", "E"}},
      {{{"rec", 0, 9}, {"exp", 2, 2}}, {"rec", "rec", "exp"}, {"R", "R", "E"}},
      {{{"int", 0, 9}, {"EXP", 0, 9}, {"exp", 2, 1}, {"recI", 0, 9}}, {}, {}},
  };
  for (const Caso& c : casos) {
    const Matriz m = Lineas(c.peticion);
    ASSERT_EQ(m.UBound(1), 8);
    if (c.claves.empty()) {
      ASSERT_EQ(m.UBound(2), 0) << "no line is (0 To 8, 0 To 0)";
      for (int s = 0; s <= 8; ++s) EXPECT_TRUE(m(s, 0).EsVacio());
      // The check below would expect an upper bound of -1 here, whereas an empty result still has
      // column 0.
      continue;
    }
    ASSERT_EQ(m.UBound(2), static_cast<int>(c.claves.size()) - 1);
    for (int i = 0; i < static_cast<int>(c.claves.size()); ++i) {
      EXPECT_EQ(m(0, i), Valor(c.claves[i]));
      EXPECT_EQ(m(2, i), Valor(c.libros[i]));
    }
  }
  // ("exp", 1, 5) starts at the second E record: the one with a foreign number.
  EXPECT_TRUE(Lineas({{"exp", 1, 5}})(1, 0).Texto().startsWith("2 FR123 "));
}

TEST_F(LineasTest, IdentificationTextHasRoomForTheNameItCanHold) {
  struct Caso {
    int posicion;
    bool fichero;
    QString texto;
  };
  const QString mayus25 = kNombre25.toUpper();
  const QString mayus45 = kNombre45.toUpper();
  // The cut of the name depends on what precedes it: 18 letters after the NIF, 15 after the
  // foreign number, 27 with neither. File output leaves more room.
  const Caso casos[] = {
      {0, false, "0 12345678Z " + mayus25.left(18)},
      {0, true, "0 12345678Z " + mayus25},
      {1, false, "2 FR123 " + mayus45.left(15)},
      {1, true, "2 FR123 " + mayus45.left(30)},
      {2, false, " " + mayus45.left(27)},
      {2, true, " " + mayus45.left(40)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Lineas({{"exp", c.posicion, c.posicion}}, c.fichero)(1, 0), Valor(c.texto))
        << c.posicion << " " << c.fichero;
}

TEST_F(LineasTest, SlotsHoldTheColumnValues) {
  const Matriz m = Lineas({{"exp", 0, 0}, {"rec", 0, 1}});
  ASSERT_EQ(m.UBound(2), 2);
  EXPECT_EQ(m(3, 0), Valor("A"));
  EXPECT_EQ(m(4, 0).Texto(), "20150110");
  EXPECT_EQ(m(5, 0).Texto(), "100");
  EXPECT_EQ(m(6, 0).Texto(), "21");
  EXPECT_EQ(m(7, 0).Texto(), "121");
  EXPECT_EQ(m(8, 0), Valor("0")) << "sections without the deductible amount";
  EXPECT_EQ(m(8, 1).Texto(), "900") << "CD of the received invoice";
  // Null keeps missing own data apart from the text "0" of a section that has no such amount.
  EXPECT_TRUE(m(8, 2).EsNulo()) << "a received invoice without own data";
  EXPECT_EQ(m(1, 1), Valor("0 12345678Z O'BRIEN"));
}

}  // namespace
