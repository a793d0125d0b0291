/*
 * Runs cImportacion on prepared record lines and checks its verdicts, its faults, the line it
 * hands back and the records it stores. Pasar builds an object from an Entrada, makes one import
 * or validation call and gathers the outcome in a Salida. State that must outlive a line, such as
 * exisDte, therefore travels through these two structs and not through the object. Calls within
 * one test share the stores in bases_, so record counts add up from row to row unless the test
 * deletes the records.
 */
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/validation/Importacion.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "tests/library/validation/ImprimirValor.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using Prueba::Linea;

namespace {

using Lista = std::vector<std::pair<int, QString>>;

Lista Fallos(const Valor& errores) {
  Lista lista;
  const Matriz& m = errores.matriz();
  if (m(0, 0).EsVacio()) return lista;
  for (int k = 0; k <= m.UBound(2); ++k) lista.emplace_back(m(0, k).Entero32(), m(1, k).Texto());
  return lista;
}

// The run state the program sends with a line.
struct Entrada {
  // Field order matters: {-1} sets exisDte alone, {-1, true} also sets rechazar, and designated
  // initialisers must follow the declaration order. Here -1 marks that a declarant was already
  // met; with 0, validating a declared line gives fault 14.
  int16_t exisDte = 0;
  bool rechazar = false;
  // The verdict held before the call. Some rows start it at 2 or 3 to show whether the call
  // replaces it: a line of type 0 leaves 3 as it was, while a valid declared line turns it into 0.
  uint8_t resultado = 0;
  bool estatal = false;
  int32_t ejercicio = 2014;
  int16_t periodo = 1;
  int16_t periodicidad = 1;
};

// Pasar fills this by position, so the fields must keep the order of its return statement.
struct Salida {
  uint8_t sujeto;
  uint8_t resultado;
  int16_t exisDte;
  bool rechazar;
  Lista fallos;
  QString linea;
};

class cImportacionTest : public ::testing::Test {
 protected:
  // Creates return 7, which Nuevo sets as the target; imported records carry that 7 in CSCI.
  void SetUp() override { bases_.CrearDeclaraciones({7}); }

  std::unique_ptr<cImportacion> Nuevo(const Entrada& e) {
    auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
    imp->setMdbmod(bases_.mod());
    imp->setMdblec(bases_.lec());
    imp->setEjercicioMax(2017);
    imp->setEjercicioMin(2009);
    imp->setDeclaracion(int32_t{7});
    imp->setResultado(e.resultado);
    imp->setRechazarDeclaracion(e.rechazar);
    imp->setEjercicio(e.ejercicio);
    imp->setPeriodicidad(e.periodicidad);
    imp->setExisDte(e.exisDte);
    imp->setPeriodo(e.periodo);
    imp->setCodDte(1);
    imp->setEstatal(e.estatal);
    return imp;
  }

  // One line as the program hands it over: a new object, the call, the
  // verdict read back.
  Salida Pasar(const QString& linea, bool importar, const Entrada& e = {}) {
    auto imp = Nuevo(e);
    // The calls rewrite the text they are given, so they get a copy, and the changed text goes
    // into the Salida.
    QString l = linea;
    Valor errores;
    int32_t sinUso = 0;
    if (importar)
      imp->importDeclarado(l, errores, sinUso);
    else
      imp->ValDeclaracion(l, errores, sinUso);
    return {imp->Sujeto(),   imp->Resultado(),
            imp->ExisDte(),  imp->RechazarDeclaracion(),
            Fallos(errores), l};
  }

  int Registros(const char* tabla = "tOperadores") {
    return bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM ") + tabla).toInt();
  }

  // GoogleTest makes a new fixture object for each test, so this is constructed anew each time;
  // the expected counts, which start from 0, rely on it.
  Prueba::BasesPrueba bases_;
};

// The first character decides the kind: sujeto is 5, with fault 30, for an unknown one, 0 for type
// 0, 1 for a declarant and 3 for a declared line. Import passes over a declarant's faults and
// leaves the verdict alone. Validation reports them and still sets exisDte to -1, so declared
// lines after a faulty declarant are checked normally.
TEST_F(cImportacionTest, LineKinds) {
  const QString declaranteMal = Prueba::Declarante().En(5, "2008");
  const QString declaradoMal = Prueba::Emitida().En(18, "00000001A");
  struct Caso {
    const char* que;
    QString linea;
    bool importar;
    Entrada entrada;
    uint8_t sujeto, resultado;
    int16_t exisDte;
    Lista fallos;
    int guardados;  // records in the store after the line
  };
  // The rows share one store and run in order: the last two save a record each and take the count
  // to 1 and then 2, so adding or moving a saving row changes the numbers after it.
  const Caso casos[] = {
      {"unknown type, import", "3718", true, {}, 5, 5, 0, {{30, "3"}}, 0},
      {"blank first, validation", " 2718", false, {-1}, 5, 5, -1, {{30, " "}}, 0},
      {"empty line, import", "", true, {.resultado = 3}, 5, 5, 0, {{30, ""}}, 0},
      {"letter first, validation", "A", false, {}, 5, 5, 0, {{30, "A"}}, 0},
      {"type 0, import", "0 cualquier cosa", true, {.resultado = 3}, 0, 3, 0, {}, 0},
      {"type 0, validation", "0", false, {.resultado = 2}, 0, 2, 0, {}, 0},
      {"faulty declarant, import", declaranteMal, true, {.resultado = 3}, 1, 3, 0, {}, 0},
      {"declarant, validation", Prueba::Declarante(), false, {.resultado = 3}, 1, 0, -1, {}, 0},
      {"faulty declarant, validation", declaranteMal, false, {}, 1, 3, -1, {{10, "2008"}}, 0},
      {"declared before a declarant", declaradoMal, false, {}, 3, 3, 0, {{14, " "}}, 0},
      {"declared after a faulty declarant", Prueba::Emitida(), false, {-1}, 3, 0, -1, {}, 0},
      {"rejected declarant, validation", declaradoMal, false, {-1, true}, 3, 2, -1, {}, 0},
      {"rejected declarant, import", Prueba::Emitida(), true, {.rechazar = true}, 3, 2, 0, {}, 0},
      {"faulty declared, validation", declaradoMal, false, {-1}, 3, 3, -1, {{23, "00000001A"}}, 0},
      {"faulty declared, import", declaradoMal, true, {}, 3, 3, 0, {{23, "00000001A"}}, 0},
      {"declared, validation", Prueba::Recibida(), false, {-1}, 3, 0, -1, {}, 0},
      {"declared, import", Prueba::Emitida(), true, {.resultado = 3}, 3, 0, 0, {}, 1},
      {"second declared, import", Prueba::Bien(), true, {}, 3, 0, 0, {}, 2},
  };
  for (const Caso& c : casos) {
    const Salida s = Pasar(c.linea, c.importar, c.entrada);
    EXPECT_EQ(s.sujeto, c.sujeto) << c.que;
    EXPECT_EQ(s.resultado, c.resultado) << c.que;
    EXPECT_EQ(s.exisDte, c.exisDte) << c.que;
    EXPECT_EQ(s.rechazar, c.entrada.rechazar) << c.que;
    EXPECT_EQ(s.fallos, c.fallos) << c.que;
    EXPECT_EQ(Registros(), c.guardados) << c.que;
  }
}

TEST_F(cImportacionTest, LineIsHandedBackCleaned) {
  // Index 36 counts from 0, so this is position 37 of the record. The accented letter becomes a
  // blank and is not removed, which keeps the later fields at their positions. A line of unknown
  // type is cleaned too.
  const QString sucia = QString(Prueba::Emitida()).replace(36, 1, QChar(u'\u00E9'));
  EXPECT_EQ(Pasar(sucia, false, {-1}).linea, QString(Prueba::Emitida()).replace(36, 1, u' '));
  const QString desconocida = QStringLiteral("9\u00E9");
  EXPECT_EQ(Pasar(desconocida, true).linea, QStringLiteral("9 "));
}

TEST_F(cImportacionTest, ACharacterNotValidInTheFilesEncodingFaultsItsLineAlone) {
  // U+FFFD is what reading leaves for a byte the file's encoding does not
  // hold; its position, from 1, is the fault's value.
  const QChar malo(QChar::ReplacementCharacter);
  const auto con = [&](const QString& linea, int posicion) {
    return QString(linea).replace(posicion - 1, 1, malo);
  };
  const QString nombre = Linea(Prueba::Emitida()).En(36, "MU\u00D1OZ \u00C1LVAREZ");
  const QString declaradoMal = Prueba::Emitida().En(18, "00000001A");
  struct Caso {
    const char* que;
    QString linea;
    bool importar;
    Entrada entrada;
    uint8_t resultado;
    Lista fallos;
    int guardados;
  };
  // Fault 130 follows the line's other faults, as in 23 and then 130. A bad first character counts
  // as a blank when the kind is decided, hence fault 30 and verdict 5. With the return already
  // rejected, no fault is listed. Only the last row saves a record.
  const Caso casos[] = {
      {"declared, import", con(nombre, 38), true, {}, 3, {{130, "38"}}, 0},
      {"declared, validation", con(nombre, 38), false, {-1}, 3, {{130, "38"}}, 0},
      {"declared with another fault",
       con(declaradoMal, 40),
       false,
       {-1},
       3,
       {{23, "00000001A"}, {130, "40"}},
       0},
      {"declared before a declarant", con(nombre, 500), false, {}, 3, {{14, " "}, {130, "500"}}, 0},
      {"declarant, validation", con(Prueba::Declarante(), 20), false, {}, 3, {{130, "20"}}, 0},
      {"first character", con(nombre, 1), true, {}, 5, {{30, " "}, {130, "1"}}, 0},
      {"rejected, import", con(nombre, 38), true, {.rechazar = true}, 2, {}, 0},
      // Letters the record may not hold are only blanked, as ever.
      {"accents alone, import", nombre, true, {}, 0, {}, 1},
  };
  for (const Caso& c : casos) {
    const Salida s = Pasar(c.linea, c.importar, c.entrada);
    EXPECT_EQ(s.resultado, c.resultado) << c.que;
    EXPECT_EQ(s.fallos, c.fallos) << c.que;
    EXPECT_FALSE(s.linea.contains(malo)) << c.que;
    EXPECT_EQ(Registros(), c.guardados) << c.que;
  }
}

TEST_F(cImportacionTest, GreeceIsHandedBackAsGR) {
  // EL stands twice in this line, as the country at 76 and as the start of the number at 79. Only
  // the country becomes GR; the expected line keeps EL123456789.
  const Linea griega = Prueba::Intracomunitaria().En(76, "EL").En(79, "EL123456789  ");
  const QString gr = Linea(griega).En(76, "GR");

  const Salida validada = Pasar(griega, false, {-1});
  EXPECT_EQ(validada.linea, gr);
  EXPECT_EQ(validada.resultado, 0) << ::testing::PrintToString(validada.fallos);

  const Salida importada = Pasar(griega, true);
  EXPECT_EQ(importada.linea, gr);
  EXPECT_EQ(importada.resultado, 0);
  EXPECT_EQ(bases_.ConsultarMod("SELECT PAIS FROM tOperadores"), "GR");

  // A line that is rejected or of an unknown type is only cleaned.
  EXPECT_EQ(Pasar(griega, true, {.rechazar = true}).linea, QString(griega));
  const QString otra = Linea(griega).En(1, "3");
  EXPECT_EQ(Pasar(otra, true).linea, otra);
}

TEST_F(cImportacionTest, ImportedRecordsCarryTheirData) {
  // In SQL, joining with || gives null as soon as one part is null, so a match also shows that
  // none of these columns is null. The subquery picks the record with the highest CSDO.
  const char* const kComunes =
      "SELECT CSCI||'|'||NIF||'|'||NREP||'|'||NOMBRE||'|'||PAIS||'|'||CNIPR||'|'||NIFDPR||'|'||"
      "CDTL||'|'||CDO||'|'||FDE||'|'||FDO||'|'||TIPOIMP||'|'||BIMP||'|'||CUOTA||'|'||IMPTF||'|'||"
      "BASEIMPCOSTE||'|'||IDFACTURA||'|'||NODEREG FROM tOperadores WHERE CSDO = (SELECT "
      "max(CSDO) FROM tOperadores)";
  struct Caso {
    const char* que;
    QString linea;
    Entrada entrada;
    const char* comunes;
    const char* propios;  // query of the own data (an empty text may be stored as null)
    const char* datosPropios;
  };
  const QString blancos32(32, u' ');
  // A leading N makes an amount negative: N000000001000 is stored as -1000. The date at 445 is
  // kept when the target year is 2014 and becomes 0 when it is 2013. The count of eighteen nines
  // lies above 2^53, so a double would round it to 1000000000000000000; the row shows that it is
  // stored exactly.
  const Caso casos[] = {
      {"issued 2014",
       Prueba::Emitida()
           .En(100, "Z")
           .En(445, "20140315")
           .En(453, "N000000001000")
           .En(466, "T")
           .En(467, "ES0012")
           .En(499, "=S"),
       {},
       "7|00000001R||DECLARADO DE PRUEBA||1||E|Z|20140115|20140115|2100|100000|21000|121000|0|"
       "F-0001|R-1",
       "SELECT NOFAC||'|'||NOREG||'|'||TRE||'|'||CRE||'|'||SDI||'|'||IPM||'|'||EJERMET||'|'||"
       "FMC||'|'||IC||'|'||MC||'|'||trim(MC_CC)||'|'||MAR FROM tdpfe",
       "1|1|0|0|0|0|0|20140315|-1000|T|ES0012|S"},
      {"issued 2013 into 2014: no collection data",
       Prueba::Emitida("2013").En(122, "N0000000100000"),
       {},
       "7|00000001R||DECLARADO DE PRUEBA||1||E|A|20130115|20130115|2100|-100000|21000|121000|0|"
       "F-0001|R-1",
       "SELECT FMC||'|'||IC||'|'||ifnull(MC,'')||'|'||ifnull(MC_CC,'')||'|'||ifnull(MAR,'') "
       "FROM tdpfe",
       "0|0|||"},
      {"issued 2014 into 2013: gated fields blank",
       Prueba::Emitida().En(445, "20140315"),
       {.ejercicio = 2013},
       nullptr,
       "SELECT FMC||'|'||IC||'|'||ifnull(MC,'')||'|'||ifnull(MAR,'') FROM tdpfe",
       "0|0||"},
      {"received 2014 with a cash key",
       Prueba::Recibida()
           .En(100, "1")
           .En(350, "20140320")
           .En(358, "0000000002500")
           .En(371, "C")
           .En(372, "ES0099"),
       {},
       nullptr,
       "SELECT NOFAC||'|'||NOREG||'|'||CD||'|'||FMP||'|'||IP||'|'||MP||'|'||MAR FROM tdpfr",
       "1|1|21000|20140320|2500|C| "},
      {"received with a count of 18 digits, kept whole",
       Prueba::Recibida().En(236, "999999999999999999"),
       {},
       nullptr,
       "SELECT NOFAC FROM tdpfr",
       "999999999999999999"},
      {"investment goods",
       Prueba::Bien("2014", "J").En(239, "N0000000001000"),
       {},
       nullptr,
       "SELECT PAD||'|'||RAD||'|'||IDE||'|'||RADE||'|'||FIU||'|'||IDBIEN FROM tdpbi",
       "100|-1000|ENTREGA|0|20140101|BIEN-1"},
      {"intra-community",
       Prueba::Intracomunitaria(),
       {},
       "7|||DECLARADO DE "
       "PRUEBA|FR|2|FRAB123456789|U|A|20140115|20140115|2100|100000|21000|121000|0|F-0001|R-1",
       "SELECT TOI||'|'||CD||'|'||CEM||'|'||PDE||'|'||DESBIEN||'|'||DOI||'|'||POI||'|'||CP||'|'||"
       "OFOD FROM tdpdoi",
       "A|D|FR|3|MERCANCIAS|RUE DE PARIS 1|PARIS|75001|"},
  };
  for (const Caso& c : casos) {
    // The queries for the own data have no WHERE, so the common table and the four others must be
    // emptied before the next row is imported.
    bases_.EjecutarMod("DELETE FROM tOperadores");
    for (const char* t : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      bases_.EjecutarMod(QStringLiteral("DELETE FROM ") + t);
    const Salida s = Pasar(c.linea, true, c.entrada);
    // ASSERT ends the whole test and not just this row, since the queries below need a stored
    // record.
    ASSERT_EQ(s.resultado, 0) << c.que << " " << s.fallos.size();
    EXPECT_EQ(Registros(), 1) << c.que;
    if (c.comunes) {
      EXPECT_EQ(bases_.ConsultarMod(kComunes), c.comunes) << c.que;
    }
    EXPECT_EQ(bases_.ConsultarMod(c.propios), c.datosPropios) << c.que;
  }
}

// Import does not merge duplicates: the same text gives two common records and two in tdpfe.
TEST_F(cImportacionTest, SameLineTwiceIsTwoRecords) {
  Pasar(Prueba::Emitida(), true);
  Pasar(Prueba::Emitida(), true);
  EXPECT_EQ(Registros(), 2);
  EXPECT_EQ(Registros("tdpfe"), 2);
}

TEST_F(cImportacionTest, ValidationWritesNothing) {
  const QString lineas[] = {Prueba::Declarante(), Prueba::Emitida(), Prueba::Recibida("2013"),
                            Prueba::Bien(), Prueba::Intracomunitaria()};
  Entrada e;
  {
    SesionImportacion sesion;
    for (const QString& l : lineas) {
      const Salida s = Pasar(l, false, e);
      EXPECT_EQ(s.resultado, 0) << l.left(1).toStdString();
      // Hands the declarant's mark to the next line. The first line sets it to -1; without it the
      // declared lines would give fault 14.
      e.exisDte = s.exisDte;
    }
    sesion.Terminar();
  }
  // The tables are counted after the session has ended, so a write made only at its end would show
  // as well.
  for (const char* t : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
    EXPECT_EQ(Registros(t), 0) << t;
}

// The number is refused with fault 109, which carries the number as its text; the call returns
// normally and stores nothing.
TEST_F(cImportacionTest, ForeignNumbersWithoutEntryDateAreLineFaults) {
  for (const char* numero : {"GR123456789", "ES12345678Z"}) {
    const Linea l = Prueba::Emitida().En(78, "2").En(79, numero);
    EXPECT_EQ(Pasar(l, true).fallos, (Lista{{109, numero}}));
  }
  EXPECT_EQ(Registros(), 0);
}

TEST_F(cImportacionTest, FailedSaveSetsNoVerdict) {
  // The import is called directly because the exception would leave Pasar before the state is
  // read. The starting verdict 2 differs from the 0 of a saved line and the 3 of a faulty one, so
  // finding it unchanged shows that none was set. The kind is found before the save, so sujeto is
  // already 3.
  auto imp = Nuevo({.resultado = 2});
  imp->setMdbmod(bases_.Ruta("missing.mdb"));
  QString linea = Prueba::Emitida();
  Valor errores;
  int32_t sinUso = 0;
  EXPECT_THROW(imp->importDeclarado(linea, errores, sinUso), Fallo);
  EXPECT_EQ(imp->Sujeto(), 3);
  EXPECT_EQ(imp->Resultado(), 2);
}

TEST_F(cImportacionTest, Properties) {
  auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
  EXPECT_EQ(imp->ExisDte(), 0);
  EXPECT_EQ(imp->Declaracion(), "0");
  // The number itself is not kept: 5 reads back as -1.
  imp->setExisDte(5);
  EXPECT_EQ(imp->ExisDte(), -1);
  imp->setDeclaracion(QStringLiteral("12"));
  EXPECT_EQ(imp->Declaracion(), "12");
  imp->setDeclaracion(int32_t{345});
  EXPECT_EQ(imp->Declaracion(), "345");
  // Text that is not a number, such as doce, raises a Fallo. The try block is used because
  // EXPECT_THROW alone would not check its number.
  for (const char* mal : {"", "doce"}) {
    try {
      imp->setDeclaracion(QString::fromUtf8(mal));
      ADD_FAILURE() << "no fault for '" << mal << "'";
    } catch (const Fallo& f) {
      EXPECT_EQ(f.Numero(), FalloTipo);
    }
  }
}

// ValidarDeclaracionDte returns 4 and raises the rejection flag when the line does not fit the
// target return. Fault 72 shows the line's year and period when they differ from the target, as
// with 2014 - 02 against month 1. Fault 89 comes instead for a year such as 20A4, the quarter code
// 1T or a record count with a blank.
TEST_F(cImportacionTest, DeclarantAgainstTheTargetReturn) {
  struct Caso {
    const char* que;
    Linea linea;
    Entrada entrada;
    int32_t resultado;
    Lista fallos;
  };
  const Caso casos[] = {
      {"same return", Prueba::Declarante(), {}, 0, {}},
      {"other year", Prueba::Declarante("2013"), {}, 4, {{72, "2013 - 01"}}},
      {"other month", Prueba::Declarante().En(136, "02"), {}, 4, {{72, "2014 - 02"}}},
      {"quarterly target",
       Prueba::Declarante().En(136, "03"),
       {.periodo = 3, .periodicidad = 2},
       4,
       {{72, "2014 - 03"}}},
      {"quarter code",
       Prueba::Declarante().En(136, "1T"),
       {.periodo = 3, .periodicidad = 2},
       4,
       {{89, "Ejercicio - 2014 : Periodo - 1T"}}},
      {"year with a letter",
       Prueba::Declarante().En(5, "20A4"),
       {},
       4,
       {{89, "Ejercicio - 20A4 : Periodo - 01"}}},
      {"record count with a blank",
       Prueba::Declarante().En(138, " "),
       {},
       4,
       {{89, "Ejercicio - 2014 : Periodo - 01"}}},
      {"dashes for a period", Prueba::Declarante().En(136, "--"), {}, 4, {{72, "2014 - --"}}},
  };
  for (const Caso& c : casos) {
    auto imp = Nuevo(c.entrada);
    QString linea = c.linea;
    // The call gets a matrix made beforehand. A new one has an empty cell at (0, 0), so the row
    // with the same return reads as no faults.
    Valor errores = Valor(Importacion::NuevosErrores());
    EXPECT_EQ(imp->ValidarDeclaracionDte(linea, errores), c.resultado) << c.que;
    EXPECT_EQ(imp->RechazarDeclaracion(), c.resultado != 0) << c.que;
    EXPECT_EQ(Fallos(errores), c.fallos) << c.que;
  }
}

}  // namespace
