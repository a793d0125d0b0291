// The own-data classes, the deletes of a return's records and own data, and
// the copy of a return's records into another.
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/DatosPropios.h"
#include "library/store/cDeclarado.h"
#include "library/store/cTDpbi.h"
#include "library/store/cTDpdoi.h"
#include "library/store/cTDpfe.h"
#include "library/store/cTDpfr.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;
using Prueba::BufferValido;
using Prueba::Textos;

namespace {

class DatosPropiosTest : public ::testing::Test {
 protected:
  // The own-data classes and the free functions under test are given no path, so they depend on
  // the global connection being pointed at this test's database. Returns 5 and 6 hold the sample
  // records, and 8 is the target of the copies.
  void SetUp() override {
    bases.CrearDeclaraciones({5, 6, 8});
    ConexionGlobal().mdb(bd718mod);
    ConexionGlobal().InicializaBD(bases.mod());
  }

  // Saves without checks, which is what lets a record with an empty book be stored. The exercise
  // matches the default one of BufferValido.
  int32_t Guardar(const Matriz& buffer) {
    auto d = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
    d->mdbmod = bases.mod();
    d->EjercicioDestino = 2014;
    d->GuardarDeclarado(Valor(buffer), false);
    return d->MaxDeclarado();
  }

  QString Consultar(const QString& sql) const { return bases.ConsultarMod(sql); }

  // A return's records and own data as one text, keys left out, in CSDO order.
  QString Contenido(int32_t csci) const {
    // The left joins keep a record that has no own data. Each coalesce is needed because joining
    // text with NULL gives NULL, and group_concat would then drop the whole record. Such a record
    // simply ends at the colon. With the keys left out, a return and its copy give equal texts.
    return Consultar(
        QStringLiteral("SELECT group_concat(fila, '|') FROM (SELECT o.NIF || o.NOMBRE || "
                       "o.CDTL || o.BIMP || o.IDFACTURA || ':' || "
                       "coalesce(e.NOFAC || e.IIA || e.CRE || e.MC, '') || "
                       "coalesce(r.NOFAC || r.CD || r.MP, '') || "
                       "coalesce(b.PAD || b.IDBIEN, '') || "
                       "coalesce(u.TOI || u.DESBIEN, '') AS fila FROM tOperadores o "
                       "LEFT JOIN tdpfe e ON e.CSCI = o.CSCI AND e.CSDO = o.CSDO "
                       "LEFT JOIN tdpfr r ON r.CSCI = o.CSCI AND r.CSDO = o.CSDO "
                       "LEFT JOIN tdpbi b ON b.CSCI = o.CSCI AND b.CSDO = o.CSDO "
                       "LEFT JOIN tdpdoi u ON u.CSCI = o.CSCI AND u.CSDO = o.CSDO "
                       "WHERE o.CSCI = %1 ORDER BY o.CSDO)")
            .arg(csci));
  }

  // The table name is put into the SQL text because a table name cannot be a bound value.
  int Filas(const char* tabla, int32_t csci) const {
    return Consultar(QStringLiteral("SELECT count(*) FROM %1 WHERE CSCI = %2").arg(tabla).arg(csci))
        .toInt();
  }

  // Return 5: one record of each kind, one without own data in the middle.
  void LlenarDeclaracion() {
    // The values are chosen to be hard to copy: quotes in two texts, a negative amount and a
    // number of 18 digits.
    Matriz e = BufferValido(QStringLiteral("E"), 5);
    e(SlotGuardar::NOMBRE) = Valor("D'ANGELO");
    e(SlotGuardarFE::IIA) = Valor("A'1");
    e(SlotGuardarFE::CRE) = Valor(-77.0);
    e(SlotGuardarFE::MC) = Valor("C");
    Matriz r = BufferValido(QStringLiteral("R"), 5);
    // Above 2^53, about 9.007e15, a double no longer holds every integer, so passing through one
    // could change the last digits.
    r(SlotGuardarFR::NOFAC) = Valor("123456789012345678");
    Matriz sinLibro = BufferValido(QStringLiteral("E"), 5);
    // Blanked after the form was built for book E: the record is stored in tOperadores but gets no
    // row in an own-data table.
    sinLibro(SlotGuardar::CDTL) = Valor("");
    Guardar(e);
    Guardar(r);
    Guardar(sinLibro);
    Guardar(BufferValido(QStringLiteral("I"), 5));
    Guardar(BufferValido(QStringLiteral("U"), 5));
    Guardar(BufferValido(QStringLiteral("E"), 6));  // another return
  }

  Prueba::BasesPrueba bases;
};

TEST_F(DatosPropiosTest, EachPublicOwnDataClassIsCreatedByName) {
  // The temporary that owns the object lives to the end of the statement, so the cast pointer is
  // still valid when it is compared.
  EXPECT_NE(dynamic_cast<cTDpfe*>(Registro::Crear("Kendrum.cTDpfe").get()), nullptr);
  EXPECT_NE(dynamic_cast<cTDpfr*>(Registro::Crear("Kendrum.cTDpfr").get()), nullptr);
  EXPECT_NE(dynamic_cast<cTDpbi*>(Registro::Crear("Kendrum.cTDpbi").get()), nullptr);
  EXPECT_NE(dynamic_cast<cTDpdoi*>(Registro::Crear("Kendrum.cTDpdoi").get()), nullptr);
}

TEST_F(DatosPropiosTest, ANewObjectStoresZeroAndEmptyTextInEveryColumn) {
  struct Caso {
    std::unique_ptr<cTDatosPropios> datos;
    QStringList esperado;
  };
  // Each list has one text per column after the two keys, plus the empty last slot of a loaded
  // row. For tdpfe that is 18 - 2 + 1 = 17 entries, for tdpbi 8 - 2 + 1 = 7.
  Caso casos[4];
  casos[0] = {std::make_unique<cTDpfe>(),
              {"0", "0", "", "", "0", "0", "0", "", "0", "0", "0", "", "", "0", "0", "", ""}};
  casos[1] = {std::make_unique<cTDpfr>(), {"0", "0", "", "0", "", "", "0", "0", "", ""}};
  casos[2] = {std::make_unique<cTDpbi>(), {"0", "0", "", "0", "0", "", ""}};
  casos[3] = {std::make_unique<cTDpdoi>(), {"", "", "", "0", "", "", "", "", "", ""}};
  int32_t csdo = 100;
  for (const Caso& c : casos) {
    // Loading goes by CSDO alone, so each class gets its own number, and the null answer shows
    // there was no row before the insert.
    EXPECT_TRUE(c.datos->CargarDatos(csdo).EsNulo());
    // The order is CSDO, then CSCI. Return 9 is not among those SetUp creates, and the insert
    // succeeds without it.
    EXPECT_TRUE(c.datos->InsertarDatos(csdo, 9));
    EXPECT_EQ(Textos(c.datos->CargarDatos(csdo)), c.esperado) << csdo;
    ++csdo;
  }
}

TEST_F(DatosPropiosTest, ModifyRewritesTheRowOfTheKeyPairOnly) {
  cTDpdoi datos;
  datos.TOI = "A";
  datos.DESBIEN = "L'ORIGINAL";
  datos.InsertarDatos(20, 2);
  datos.TOI = "B";
  datos.DESBIEN = "O'TRO";
  // True means only that the statement ran, not that a row was changed.
  EXPECT_TRUE(datos.ModificarDatos(20, 3));  // no such pair: nothing changes
  EXPECT_EQ(Textos(datos.CargarDatos(20))[SlotCargarDOI::DESBIEN], "L'ORIGINAL");
  EXPECT_TRUE(datos.ModificarDatos(20, 2));
  const QStringList fila = Textos(datos.CargarDatos(20));
  EXPECT_EQ(fila[SlotCargarDOI::TOI], "B");
  EXPECT_EQ(fila[SlotCargarDOI::DESBIEN], "O'TRO");
  // An apostrophe is stored as an acute accent and turned back into an apostrophe on loading, so
  // the raw column differs from the loaded text above.
  EXPECT_EQ(Consultar("SELECT DESBIEN FROM tdpdoi"), QString::fromUtf8("O´TRO"));
}

TEST_F(DatosPropiosTest, CopyingOneRecordsOwnData) {
  cTDpbi datos;
  datos.PAD = 100;
  datos.RAD = -250;
  datos.IDBIEN = "B'1";
  datos.InsertarDatos(7, 1);
  // The arguments are target return, source return, target CSDO and source CSDO. No row has CSDO
  // 99, so the answer is false and nothing is written.
  EXPECT_FALSE(cTDpbi().DuplicarDatosPropios(2, 1, 8, 99)) << "no source row";
  EXPECT_EQ(Filas("tdpbi", 2), 0);
  EXPECT_TRUE(cTDpbi().DuplicarDatosPropios(2, 1, 8, 7));
  EXPECT_EQ(Textos(datos.CargarDatos(8)), Textos(datos.CargarDatos(7)));
  EXPECT_EQ(Textos(datos.CargarDatos(7)), (QStringList{"100", "-250", "", "0", "0", "B'1", ""}));
  EXPECT_FALSE(DuplicarDatosPropios(2, 1, 7, 9, "X")) << "a book without own data";
}

TEST_F(DatosPropiosTest, CopyOfAReturnCopiesEveryRecordWithItsOwnDataInKeyOrder) {
  LlenarDeclaracion();
  const QString origen = Contenido(5);
  // Four separators mean five records, which makes sure the comparison below is not between two
  // empty texts.
  ASSERT_EQ(origen.count(u'|'), 4);
  // The target return comes first and the source second; the answer is the number of records
  // copied.
  EXPECT_EQ(DuplicarDeclarados(8, 5), 5);
  EXPECT_EQ(Contenido(8), origen);
  EXPECT_EQ(Contenido(5), origen) << "the source return is unchanged";
  EXPECT_EQ(Consultar("SELECT NOFAC FROM tdpfr WHERE CSCI = 8"), "123456789012345678");
  // The copy must carry the stored accent over as it is. The filter on book E leaves out the
  // record without a book, which has a different name.
  EXPECT_EQ(Consultar("SELECT NOMBRE FROM tOperadores WHERE CSCI = 8 AND CDTL = 'E'"),
            QString::fromUtf8("D´ANGELO"));
  EXPECT_EQ(Filas("tOperadores", 6), 1);
  // Two of the copied records began as book E forms, but the one whose book was blanked has no own
  // data, so a single row is expected.
  EXPECT_EQ(Filas("tdpfe", 8), 1);
}

TEST_F(DatosPropiosTest, CopyOfAReturnWithoutRecordsWritesNothing) {
  EXPECT_EQ(DuplicarDeclarados(8, 5), 0);
  EXPECT_EQ(Consultar("SELECT count(*) FROM tOperadores"), "0");
}

TEST_F(DatosPropiosTest, AFaultWhileCopyingOwnDataUndoesTheWholeCopyAndSaysSo) {
  LlenarDeclaracion();
  bases.EjecutarMod(
      "CREATE TRIGGER falla BEFORE INSERT ON tdpbi WHEN NEW.CSCI = 8 "
      "BEGIN SELECT RAISE(ABORT, 'forzado'); END");
  Prueba::MensajesGrabados mensajes;
  // The fault has to reach the caller as well as being shown once as a message.
  EXPECT_THROW(DuplicarDeclarados(8, 5), Fallo);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_EQ(mensajes.textos[0], "Se ha producido un error copiando datos propios del declarado");
  EXPECT_EQ(mensajes.titulos[0], "Kendrum");
  for (const char* tabla : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
    EXPECT_EQ(Filas(tabla, 8), 0) << tabla;
}

TEST_F(DatosPropiosTest, CopyIntoTheSameReturnIsRefused) {
  LlenarDeclaracion();
  try {
    DuplicarDeclarados(5, 5);
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloArgumento);
  }
  // The refusal must come before anything is written or deleted, so the five records remain.
  EXPECT_EQ(Filas("tOperadores", 5), 5);
}

TEST_F(DatosPropiosTest, DeletingAReturnsOwnDataThenItsRecordsLeavesOtherReturns) {
  LlenarDeclaracion();
  BorrarDatosPropiosDeDeclaracion(5);
  for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"}) EXPECT_EQ(Filas(tabla, 5), 0);
  // Deleting the own data leaves the records themselves in place; they go only with
  // EliminarDeclarados.
  EXPECT_EQ(Filas("tOperadores", 5), 5);
  EliminarDeclarados(5);
  EXPECT_EQ(Filas("tOperadores", 5), 0);
  EXPECT_EQ(Filas("tOperadores", 6), 1);
  EXPECT_EQ(Filas("tdpfe", 6), 1);
  // A return without records: nothing to delete, no fault.
  BorrarDatosPropiosDeDeclaracion(5);
  EliminarDeclarados(5);
}

TEST_F(DatosPropiosTest, DeletingOneRecordsOwnDataTouchesNoOtherRecord) {
  LlenarDeclaracion();
  // Looks the key up by book, which is unambiguous because the sample data holds a single R
  // record.
  const int32_t r = Consultar("SELECT CSDO FROM tOperadores WHERE CDTL = 'R'").toInt();
  BorrarDatosPropios(5, r);
  EXPECT_EQ(Filas("tdpfr", 5), 0);
  EXPECT_EQ(Filas("tdpfe", 5), 1);
  BorrarDatosPropios(6, Consultar("SELECT CSDO FROM tOperadores WHERE CDTL = 'I'").toInt());
  EXPECT_EQ(Filas("tdpbi", 5), 1) << "the pair must match, not CSDO alone";
}

}  // namespace
