/*
 * Checks how the shared record object and the four own-data objects pack their fields into the
 * save buffer, and how the record is saved, loaded, listed and deleted in a store. The tests write
 * fields straight into these objects, call an operation and read back the objects or, with SQL,
 * the database. CDTL, the book code, decides which own-data object takes part, and CSDO is the key
 * by which a record is found. Because the objects keep their values between calls, several tests
 * plant old values or clear them first, to tell loaded data from leftovers.
 */
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/BuffersDeclarado.h"
#include "tests/program/records/RegistrosPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Regional.h"

using Kendrum::Matriz;
using Kendrum::Valor;
namespace S = Kendrum::SlotGuardar;

namespace {

// A record of book R that passes every check of the store.
void RecordValido(const char* libro = "R") {
  // The amounts agree with each other: 21 % of 1000 is 210, and 1000 + 210 is 1210. The control
  // letter fits too: 12345678 divided by 23 leaves 14, which stands for Z.
  cDeclarado& d = objDeclarado();
  d.NIF = QStringLiteral("12345678Z");
  d.nombre = QStringLiteral("EMPRESA DECLARADA");
  d.CDTL = QString::fromLatin1(libro);
  d.FDE = 20140115;
  d.setTIPOIMP(21);
  d.setBIMP(1000);
  d.setCUOTA(210);
  d.setIMPTF(1210);
  d.IDFACTURA = QStringLiteral("F-1");
  // Own data goes into objDpfr whatever `libro` says, so a book that uses another object would be
  // left without its own fields.
  cDpfr& r = objDpfr();
  r.NOFAC = 1;
  r.NOREG = 1;
  r.setCD(210);
}

using DeclaradoPrueba = RegistrosPrueba;

TEST_F(DeclaradoPrueba, SaveBufferCarriesTheCommonFieldsWithTheirTypes) {
  cDeclarado& d = objDeclarado();
  d.CSDO = 7;
  d.NIF = QStringLiteral("12345678Z");
  d.NIFREP = QStringLiteral("87654321X");
  d.nombre = QStringLiteral("NOMBRE");
  d.PAIS = QStringLiteral("FR");
  d.CNIPR = 2;
  d.NIFDPR = QStringLiteral("FR1");
  d.CDTL = QStringLiteral("X");
  d.CDO = QStringLiteral("B");
  d.FDE = 20140115;
  d.FDO = 20140120;
  d.setTIPOIMP(21.5f);
  d.setBIMP(1234.56);
  d.setCUOTA(-10);
  d.setIMPTF(0.29);
  d.setBASEIMPCOSTE(3);
  d.IDFACTURA = QStringLiteral("F-1");
  d.NODEREG = QStringLiteral("R-1");
  const Matriz b = d.BufferGuardarDeclarado();
  ASSERT_EQ(b.UBound(), 20) << "an unknown book appends nothing";
  // Rates and amounts travel as doubles in hundredths: 21.5 becomes 2150 and -10 becomes -1000.
  // CSCI, Ejercicio and Periodo are expected although this test does not set them.
  const std::vector<std::pair<int, Valor>> esperados = {
      {S::CSCI, Valor(int32_t{1})},
      {S::CSDO, Valor(int32_t{7})},
      {S::NIF, Valor("12345678Z")},
      {S::NREP, Valor("87654321X")},
      {S::NOMBRE, Valor("NOMBRE")},
      {S::PAIS, Valor("FR")},
      {S::CNIPR, Valor(int16_t{2})},
      {S::NIFDPR, Valor("FR1")},
      {S::CDTL, Valor("X")},
      {S::CDO, Valor("B")},
      {S::FDE, Valor(int32_t{20140115})},
      {S::FDO, Valor(int32_t{20140120})},
      {S::TIPOIMP, Valor(2150.0)},
      {S::BIMP, Valor(123456.0)},
      {S::CUOTA, Valor(-1000.0)},
      {S::IMPTF, Valor(0.29 * 100)},
      {S::BASEIMPCOSTE, Valor(300.0)},
      {S::IDFACTURA, Valor("F-1")},
      {S::NODEREG, Valor("R-1")},
      {S::Ejercicio, Valor(int32_t{2014})},
      {S::Periodo, Valor(int16_t{3})},
  };
  for (const auto& [slot, valor] : esperados) EXPECT_EQ(b(slot), valor) << "slot " << slot;
  // In doubles 0.29 * 100 falls just short of 29. This exact comparison fails if rounding is added
  // to the buffer.
  EXPECT_EQ(b(S::IMPTF).Real(), 28.999999999999996) << "the product is kept as computed";
  EXPECT_DOUBLE_EQ(d.BIMP(), 1234.56);
  EXPECT_FLOAT_EQ(d.TIPOIMP(), 21.5f);
}

// `ultimo` is the index of the last slot, not a count: 20 means the 21 common slots alone.
struct CasoLibro {
  const char* libro;
  int ultimo;
};

class LibroPrueba : public RegistrosPrueba, public ::testing::WithParamInterface<CasoLibro> {};

TEST_P(LibroPrueba, EachBookAppendsItsOwnSlots) {
  objDeclarado().CDTL = QString::fromLatin1(GetParam().libro);
  EXPECT_EQ(objDeclarado().BufferGuardarDeclarado().UBound(), GetParam().ultimo);
}

INSTANTIATE_TEST_SUITE_P(Libros, LibroPrueba,
                         ::testing::Values(CasoLibro{"E", 36}, CasoLibro{"F", 36},
                                           CasoLibro{"R", 29}, CasoLibro{"S", 29},
                                           CasoLibro{"I", 26}, CasoLibro{"J", 26},
                                           CasoLibro{"U", 29}, CasoLibro{"", 20},
                                           CasoLibro{"e", 20}));

TEST_F(DeclaradoPrueba, IssuedInvoicesSaveTheCollectionDataInTheirOwnOrder) {
  cDpfe& e = objDpfe();
  e.NOFAC = 3;
  e.NOREG = 2;
  e.IIA = QStringLiteral("A");
  e.IFR = QStringLiteral("B");
  e.setTRE(5.2f);
  e.setCRE(12.5);
  e.SDI = 2;
  e.REFCAT = QStringLiteral("REF");
  e.setIPM(1);
  e.EJERMET = 2013;
  e.setIPPTDI(2);
  e.FMC = 20140301;
  e.setIC(3);
  e.MC = QStringLiteral("C");
  e.MC_CC = QStringLiteral("ES00");
  e.MAR = QStringLiteral("S");
  objDeclarado().CDTL = QStringLiteral("F");
  const Matriz b = objDeclarado().BufferGuardarDeclarado();
  namespace P = Kendrum::SlotGuardarFE;
  EXPECT_EQ(b(P::NOFAC), Valor(int32_t{3}));
  EXPECT_EQ(b(P::NOREG), Valor(int16_t{2}));
  // The product is taken in float and only then widened. In float 5.2f * 100 rounds to 520,
  // whereas widening first would give about 519.99998.
  EXPECT_EQ(b(P::TRE).Real(), double{5.2f * 100.0f});
  EXPECT_EQ(b(P::CRE), Valor(1250.0));
  EXPECT_EQ(b(P::SDI), Valor(2.0)) << "the situation code is not scaled";
  EXPECT_EQ(b(P::EJERMET), Valor(int32_t{2013}));
  EXPECT_EQ(b(32), Valor(int32_t{20140301}));
  EXPECT_EQ(b(33), Valor(300.0));
  EXPECT_EQ(b(34), Valor("C"));
  EXPECT_EQ(b(35), Valor("ES00"));
  EXPECT_EQ(b(36), Valor("S"));
}

TEST_F(DeclaradoPrueba, ReceivedInvoicesSendTheAmountPaidAsText) {
  objDeclarado().CDTL = QStringLiteral("R");
  objDpfr().setCD(12.5);
  objDpfr().setIP(10);
  const Matriz b = objDeclarado().BufferGuardarDeclarado();
  EXPECT_EQ(b(24), Valor(1250.0));
  // Scaled like slot 24 but of another type: 12.5 goes as the number 1250, the amount paid, 10, as
  // the text "1000".
  EXPECT_EQ(b(26), Valor("1000"));
}

TEST_F(DeclaradoPrueba, AmountPaidIsWrittenInTheUsersNumberFormat) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  objDpfr().setIP(0.125);
  // The text is already in hundredths: 0.125 gives 12.5, written with a decimal comma. IP() turns
  // it back into 0.125, and the buffer carries a point in place of the comma.
  EXPECT_EQ(objDpfr().TextoIP(), QStringLiteral("12,5"));
  EXPECT_DOUBLE_EQ(objDpfr().IP(), 0.125);
  objDeclarado().CDTL = QStringLiteral("S");
  EXPECT_EQ(objDeclarado().BufferGuardarDeclarado()(26), Valor("12.5"))
      << "the store reads a decimal point";
  objDpfr().InicializarPago();
  EXPECT_EQ(objDpfr().TextoIP(), QStringLiteral("0"));
}

TEST_F(DeclaradoPrueba, ClearingPaymentOrCollectionKeepsTheCashMark) {
  objDpfr().MAR = QStringLiteral("S");
  objDpfr().MP = QStringLiteral("C");
  // Clears the details of the payment but leaves MAR; emptying that as well takes InicializarTodo,
  // as the end of the test shows.
  objDpfr().InicializarPago();
  EXPECT_EQ(objDpfr().MAR, QStringLiteral("S"));
  EXPECT_TRUE(objDpfr().MP.isEmpty());
  objDpfe().MAR = QStringLiteral("S");
  objDpfe().FMC = 20140101;
  objDpfe().InicializarCobro();
  EXPECT_EQ(objDpfe().MAR, QStringLiteral("S"));
  EXPECT_EQ(objDpfe().FMC, 0);
  objDpfr().InicializarTodo();
  EXPECT_TRUE(objDpfr().MAR.isEmpty());
}

TEST_F(DeclaradoPrueba, OwnDataEditorFollowsTheBook) {
  // 0 serves both for books R and S and for codes that match no book, so the index alone does not
  // prove that the code is known.
  const std::vector<std::pair<const char*, int32_t>> casos = {
      {"U", 3}, {"I", 2}, {"J", 2}, {"E", 1}, {"F", 1}, {"R", 0}, {"S", 0}, {"", 0}, {"e", 0}};
  for (const auto& [libro, indice] : casos) {
    objDeclarado().CDTL = QString::fromLatin1(libro);
    EXPECT_EQ(objDeclarado().CargarDatosPropios(), indice) << libro;
  }
}

TEST_F(DeclaradoPrueba, ResetClearsTheRecordButKeepsTheList) {
  cDeclarado& d = objDeclarado();
  d.BufferDeclarados = Valor("lista");
  d.Modificado = true;
  d.CSDO = 5;
  d.CSCI = 1;
  d.nombre = QStringLiteral("X");
  d.setBIMP(3);
  objDpdoi().TOI = QStringLiteral("A");
  objDpfr().setIP(4);
  // Empties own data along with the common fields. Modificado stays as it was, so a caller that
  // wants it false after a reset has to set it.
  d.InicializarDeclarado();
  EXPECT_EQ(d.CSDO, 0);
  EXPECT_EQ(d.CSCI, 0);
  EXPECT_TRUE(d.nombre.isEmpty());
  EXPECT_EQ(d.BIMP(), 0);
  EXPECT_TRUE(d.Modificado);
  EXPECT_EQ(d.BufferDeclarados, Valor("lista"));
  EXPECT_TRUE(objDpdoi().TOI.isEmpty());
  EXPECT_EQ(objDpfr().TextoIP(), QStringLiteral("0"));
}

TEST_F(DeclaradoPrueba, NewRecordSavesLoadsAndSavesAgainAsTheSameRecord) {
  RecordValido();
  objDpfr().IIA = QStringLiteral("ACUMULADO");
  cDeclarado& d = objDeclarado();
  d.Modificado = true;
  // The result is the record's key, also left in CSDO, or an empty value when the save was
  // refused.
  const Valor clave = d.GuardarDeclarado();
  ASSERT_FALSE(clave.EsVacio());
  EXPECT_GT(clave.Entero32(), 0);
  EXPECT_EQ(d.CSDO, clave.Entero32());
  EXPECT_FALSE(d.Modificado);

  // The fields are wiped and only the key is put back, so the values checked next have to come
  // from the store.
  d.InicializarDeclarado();
  d.CSDO = clave.Entero32();
  d.CargarDeclarado();
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.CDTL, QStringLiteral("R"));
  EXPECT_EQ(d.FDE, 20140115);
  EXPECT_DOUBLE_EQ(d.BIMP(), 1000);
  EXPECT_DOUBLE_EQ(d.IMPTF(), 1210);
  EXPECT_FLOAT_EQ(d.TIPOIMP(), 21);
  EXPECT_EQ(objDpfr().IIA, QStringLiteral("ACUMULADO"));
  EXPECT_DOUBLE_EQ(objDpfr().CD(), 210);

  d.nombre = QStringLiteral("OTRO NOMBRE");
  // With CSDO already set, the save updates that record: same key, and still one row in the table.
  EXPECT_EQ(d.GuardarDeclarado(), Valor(clave.Entero32()));
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 1);
  EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT NOMBRE FROM tOperadores")),
            QStringLiteral("OTRO NOMBRE"));
}

TEST_F(DeclaradoPrueba, AReceivedInvoiceCountOfEighteenDigitsSavesAndLoadsWhole) {
  RecordValido();
  // Going through a double anywhere on the way would turn this into 1000000000000000000.
  objDpfr().NOFAC = 999999999999999999;
  cDeclarado& d = objDeclarado();
  const Valor clave = d.GuardarDeclarado();
  ASSERT_FALSE(clave.EsVacio());
  objDpfr().InicializarTodo();
  d.CSDO = clave.Entero32();
  d.CargarDeclarado();
  EXPECT_EQ(objDpfr().NOFAC, 999999999999999999);
}

TEST_F(DeclaradoPrueba, SaveWithFaultsShowsThemAndKeepsTheKey) {
  RecordValido();
  cDeclarado& d = objDeclarado();
  d.CSDO = 0;
  d.NIF = QStringLiteral("12345678A");  // wrong control letter
  d.Modificado = true;
  bool vista = false;
  // Set up before the save because the error list appears during GuardarDeclarado; `vista` is
  // checked right after that call.
  Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&vista](QWidget* w) {
    vista = true;
    w->close();
  });
  const Valor resultado = d.GuardarDeclarado();
  EXPECT_TRUE(vista);
  EXPECT_TRUE(resultado.EsVacio());
  EXPECT_EQ(d.CSDO, 0);
  // A refused save clears Modificado too, so it is the empty result, not the flag, that tells that
  // nothing was stored.
  EXPECT_FALSE(d.Modificado);
  EXPECT_EQ(d.NIF, QStringLiteral("12345678A")) << "the typed values stay";
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 0);
}

TEST_F(DeclaradoPrueba, LoadingARecordOfOneBookLeavesTheOthersOwnData) {
  Declarados(1);
  // The row holds hundredths: TRE 520 reads as 5.2, CRE 1250 as 12.5 and IC 300 as 3. SDI is not
  // scaled.
  bases_.EjecutarMod(QStringLiteral(
      "INSERT INTO tdpfe (CSCI, CSDO, NOFAC, NOREG, IIA, IFR, TRE, CRE, SDI, REFCAT, IPM, "
      "EJERMET, IPPTDI, MC, MC_CC, FMC, IC, MAR) VALUES (1, 1, 4, 2, 'I', 'F', 520, 1250, 2, "
      "'REF', 100, 2013, 200, 'C', 'ES00', 20140301, 300, 'S')"));
  bases_.EjecutarMod(QStringLiteral("UPDATE tOperadores SET CDTL = 'E'"));
  objDpfr().IIA = QStringLiteral("ANTES");
  objDpbi().IDBIEN = QStringLiteral("BIEN");
  objDeclarado().CSDO = Clave(1);
  objDeclarado().CargarDeclarado();
  const cDpfe& e = objDpfe();
  EXPECT_EQ(e.NOFAC, 4);
  EXPECT_EQ(e.NOREG, 2);
  EXPECT_FLOAT_EQ(e.TRE(), 5.2f);
  EXPECT_DOUBLE_EQ(e.CRE(), 12.5);
  EXPECT_FLOAT_EQ(e.SDI, 2) << "a stored 2 reads as 2";
  EXPECT_EQ(e.MC, QStringLiteral("C"));
  EXPECT_EQ(e.MC_CC, QStringLiteral("ES00"));
  EXPECT_EQ(e.FMC, 20140301);
  EXPECT_DOUBLE_EQ(e.IC(), 3);
  EXPECT_EQ(e.MAR, QStringLiteral("S"));
  EXPECT_EQ(objDpfr().IIA, QStringLiteral("ANTES"));
  EXPECT_EQ(objDpbi().IDBIEN, QStringLiteral("BIEN"));
}

TEST_F(DeclaradoPrueba, LoadingWithoutOwnDataKeepsWhatTheObjectHeld) {
  Declarados(1);
  // The record moves to book U without a row of own data there, so the load leaves objDpdoi as it
  // was. Where old own data must not linger, InicializarDeclarado has to come before the load.
  bases_.EjecutarMod(QStringLiteral("UPDATE tOperadores SET CDTL = 'U'"));
  objDpdoi().DESBIEN = QStringLiteral("DE ANTES");
  objDpdoi().PDE = 3;
  objDeclarado().CSDO = Clave(1);
  objDeclarado().CargarDeclarado();
  EXPECT_EQ(objDpdoi().DESBIEN, QStringLiteral("DE ANTES"));
  EXPECT_EQ(objDpdoi().PDE, 3);
}

TEST_F(DeclaradoPrueba, LoadingAKeyThatIsGoneFailsAndChangesNothing) {
  cDeclarado& d = objDeclarado();
  d.CSDO = 99;
  d.nombre = QStringLiteral("SIGUE");
  try {
    d.CargarDeclarado();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("cDeclarado.CargarDeclarado\r\n")))
        << f.Descripcion().toStdString();
  }
  // The fault comes before the name is overwritten, so the record held in memory survives a failed
  // load.
  EXPECT_EQ(d.nombre, QStringLiteral("SIGUE"));
}

// Another copy of the program deleted the record alone, or its return: the
// load, the delete and the list tell which one is gone (fault 3167 naming
// its table), where the store answers with no row.
TEST_F(DeclaradoPrueba, ARecordOrReturnAnotherCopyDeletedIsFault3167NamingItsTable) {
  struct Caso {
    const char* nombre;
    bool conDeclaracion;  // the other copy deletes the return, not the record alone
    std::function<void(cDeclarado&)> operar;
    const char* tabla;
  };
  const auto cargar = [](cDeclarado& d) { d.CargarDeclarado(); };
  const auto eliminar = [](cDeclarado& d) { d.EliminarDeclarado(); };
  const Caso casos[] = {
      {"load of a record deleted alone", false, cargar, "tOperadores"},
      {"load of a record of a deleted return", true, cargar, "TDeclaraciones"},
      {"delete of a record deleted alone", false, eliminar, "tOperadores"},
      {"delete of a record of a deleted return", true, eliminar, "TDeclaraciones"},
      {"list of a deleted return", true, [](cDeclarado& d) { d.ObtenerDeclarados(kDeclaracion); },
       "TDeclaraciones"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each pass rebuilds the data, since the one before deleted part of it.
    bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
    bases_.CrearDeclaraciones({kDeclaracion});
    Declarados(3);
    cDeclarado& d = objDeclarado();
    // Contar reads a number here, not a count: the key after the lowest, the second of the three
    // when keys are consecutive. It is computed so that a later pass may get other keys than the
    // first.
    d.CSDO = Contar(QStringLiteral("SELECT min(CSDO) + 1 FROM tOperadores"));
    d.CSCI = kDeclaracion;
    d.nombre = QStringLiteral("SIGUE");
    // Written straight to the database, past the model, to play the other copy. When the return
    // goes, its records go as well, and the fault must then name TDeclaraciones, not tOperadores.
    bases_.EjecutarMod(caso.conDeclaracion
                           ? QStringLiteral("DELETE FROM TDeclaraciones")
                           : QStringLiteral("DELETE FROM tOperadores WHERE CSDO = %1").arg(d.CSDO));
    if (caso.conDeclaracion) bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
    const int antes = Contar(QStringLiteral("SELECT count(*) FROM tOperadores"));
    try {
      caso.operar(d);
      // ADD_FAILURE lets the remaining cases run, where FAIL would end the test.
      ADD_FAILURE() << "no fault";
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste) << f.what();
      EXPECT_EQ(f.Tabla(), QLatin1String(caso.tabla));
      EXPECT_EQ(f.BaseDatos(), QFileInfo(RutaMdbMod).absoluteFilePath());
    }
    EXPECT_EQ(d.nombre, QStringLiteral("SIGUE"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), antes);
  }
}

TEST_F(DeclaradoPrueba, ListAndDeleteGoThroughTheStore) {
  Declarados(3);
  bases_.CrearDeclaraciones({2});  // a return without records
  cDeclarado& d = objDeclarado();
  d.ObtenerDeclarados(kDeclaracion);
  ASSERT_TRUE(d.BufferDeclarados.EsMatriz());
  EXPECT_EQ(d.BufferDeclarados.matriz().UBound(2), 3);
  d.CSDO = Clave(2);
  d.CSCI = kDeclaracion;
  d.EliminarDeclarado();
  d.ObtenerDeclarados(kDeclaracion);
  EXPECT_EQ(d.BufferDeclarados.matriz().UBound(2), 2);
  EXPECT_EQ(d.CSDO, Clave(2)) << "the model's fields are not cleared";
  d.ObtenerDeclarados(2);
  // A return without records gives Null instead of an empty matrix, so check for it before asking
  // for matriz().
  EXPECT_TRUE(d.BufferDeclarados.EsNulo());
}

}  // namespace
