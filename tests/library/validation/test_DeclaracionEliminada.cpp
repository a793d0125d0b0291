// A return deleted by another copy of the program before an import run or a
// save into it: nothing is stored, the fault names the database, and no
// record is left without its return.
#include <QFileInfo>

#include <memory>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cDeclarado.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;

namespace {

constexpr int kDeclaracion = 7;

class DeclaracionEliminada : public ::testing::Test {
 protected:
  void SetUp() override {
    bases.EjecutarMod(QStringLiteral("INSERT INTO TDeclaraciones (CSCI, CSDE, EJERCICIO, PERNUM) "
                                     "VALUES (%1, 1, 2014, 1)")
                          .arg(kDeclaracion));
  }

  // The other copy of the program deletes the return through its own
  // connection.
  void EliminarDesdeOtraCopia() {
    bases.EjecutarMod(
        QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI = %1").arg(kDeclaracion));
  }

  int Registros() {
    return bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
  }
  int Huerfanos() {
    return bases
        .ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI NOT IN "
                                     "(SELECT CSCI FROM TDeclaraciones)"))
        .toInt();
  }

  // Imports one line into the return as the import window does.
  void Importar(const QString& linea) {
    auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
    imp->setMdbmod(bases.mod());
    imp->setMdblec(bases.lec());
    imp->setDeclaracion(int32_t{kDeclaracion});
    imp->setEjercicio(2014);
    imp->setPeriodo(1);
    imp->setPeriodicidad(1);
    QString l = linea;
    Valor errores;
    int32_t sinUso = 0;
    imp->importDeclarado(l, errores, sinUso);
    EXPECT_EQ(imp->Resultado(), ResultadoLinea::Correcto);
  }

  std::unique_ptr<cDeclarado> Nuevo() {
    auto declarado = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
    declarado->mdbmod = bases.mod();
    declarado->mdblec = bases.lec();
    declarado->EjercicioDestino = 2014;
    return declarado;
  }

  void EsperarFallo(const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.BaseDatos(), QFileInfo(bases.mod()).absoluteFilePath());
  }

  // One more issued invoice into the deleted return: the run stops with the
  // fault that names the database.
  void ImportarEnEliminada() {
    try {
      Importar(Prueba::Emitida());
      ADD_FAILURE() << "the run went on into a deleted return";
    } catch (const Fallo& f) {
      EsperarFallo(f);
    }
  }

  Prueba::BasesPrueba bases;
};

TEST_F(DeclaracionEliminada, ImportRunIntoADeletedReturnStoresNothing) {
  EliminarDesdeOtraCopia();
  SesionImportacion sesion(bases.mod());
  ImportarEnEliminada();
  sesion.Terminar();  // the window's fault path
  EXPECT_EQ(Registros(), 0);
  EXPECT_EQ(Huerfanos(), 0);
  EXPECT_EQ(bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM tdpfe")), QStringLiteral("0"));
}

// Within a run the return is looked for again whenever anything else was
// written since the last record went in: a return deleted in the middle of a
// run, through the run's own connection, receives no more records.
TEST_F(DeclaracionEliminada, AReturnDeletedDuringARunReceivesNoMoreRecords) {
  SesionImportacion sesion(bases.mod());
  Importar(Prueba::Emitida());
  Importar(Prueba::Recibida());
  ConexionGlobal().execute(QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI = ?"), 0,
                           {kDeclaracion});
  ImportarEnEliminada();
  sesion.Terminar();
  EXPECT_EQ(Registros(), 2) << "the records before the deletion stay, as the run commits";
}

// A return deleted by another copy between two runs: the second run finds it
// gone at its first line.
TEST_F(DeclaracionEliminada, AReturnDeletedBetweenRunsReceivesNothingInTheNext) {
  {
    SesionImportacion sesion(bases.mod());
    Importar(Prueba::Emitida());
    sesion.Terminar();
  }
  EliminarDesdeOtraCopia();
  SesionImportacion sesion(bases.mod());
  ImportarEnEliminada();
  sesion.Terminar();
  EXPECT_EQ(Registros(), 1);
}

TEST_F(DeclaracionEliminada, SaveIntoADeletedReturnStoresNothing) {
  for (const char* libro : {"E", "R", "I", "U"}) {
    SCOPED_TRACE(libro);
    auto declarado = Nuevo();
    EliminarDesdeOtraCopia();
    try {
      declarado->GuardarDeclarado(
          Valor(Prueba::BufferValido(QString::fromLatin1(libro), kDeclaracion)), true);
      ADD_FAILURE() << "saved into a deleted return";
    } catch (const Fallo& f) {
      EsperarFallo(f);
    }
    EXPECT_EQ(Registros(), 0);
    EXPECT_EQ(Huerfanos(), 0);
  }
}

TEST_F(DeclaracionEliminada, SaveIntoAnExistingReturnStillStores) {
  const Valor errores = Nuevo()->GuardarDeclarado(
      Valor(Prueba::BufferValido(QStringLiteral("E"), kDeclaracion)), true);
  EXPECT_TRUE(SinErroresControl(errores.matriz()));
  EXPECT_EQ(Registros(), 1);
  EXPECT_EQ(Huerfanos(), 0);
}

}  // namespace
