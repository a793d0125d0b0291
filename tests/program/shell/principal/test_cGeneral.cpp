/*
 * Checks that three things stay in step: the language code stored in tGeneral, the code a cGeneral
 * holds and the global offset BaseIdioma. The tests write to the database or to the global
 * directly, call LeerIdioma(), setIDI() or IDI(), and compare the other two. The database is found
 * through the global RutaMdbMod, which is set before cGeneral is used and cleared afterwards.
 */
#include <QFileInfo>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

class IdiomaGuardado : public ::testing::Test {
 protected:
  void SetUp() override { RutaMdbMod = bases_.mod(); }
  void TearDown() override { RutaMdbMod.clear(); }

  void Guardar(const QString& codigo) {
    bases_.EjecutarMod(QStringLiteral("UPDATE tGeneral SET Idioma = '%1'").arg(codigo));
  }
  QString Guardado() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT Idioma FROM tGeneral"));
  }

  Prueba::BasesPrueba bases_;
  IdiomaPrueba idioma_{kCastellano};
};

struct Caso {
  const char* guardado;
  const char* idi;
  int32_t base;
};

TEST_F(IdiomaGuardado, ReadingTheStoredLanguageSetsTheOffsetAndWritesItBack) {
  // Only E, once trimmed, gives the Basque offset. A lower-case e or an X is kept and written back
  // as it is, but reads as Spanish.
  const Caso casos[] = {
      {"C", "C", kCastellano}, {"E", "E", kEuskera},
      {"E ", "E", kEuskera},  // the library trims it
      {"e", "e", kCastellano}, {"", "", kCastellano},
      {"X", "X", kCastellano},
  };
  for (const Caso& caso : casos) {
    Guardar(QString::fromUtf8(caso.guardado));
    // A new object for each row, so that no code is left over from the row before.
    cGeneral general;
    general.LeerIdioma();
    EXPECT_EQ(general.IDI(), QString::fromUtf8(caso.idi)) << caso.guardado;
    EXPECT_EQ(BaseIdioma, caso.base) << caso.guardado;
    EXPECT_EQ(Guardado(), QString::fromUtf8(caso.idi)) << caso.guardado;
  }
}

TEST_F(IdiomaGuardado, WithoutAPreferenceRowTheLanguageIsSpanish) {
  bases_.EjecutarMod(QStringLiteral("DELETE FROM tGeneral"));
  // Starts from the wrong offset, so the check below shows that LeerIdioma() really sets it.
  BaseIdioma = kEuskera;
  cGeneral general;
  general.LeerIdioma();
  EXPECT_EQ(general.IDI(), QStringLiteral("C"));
  EXPECT_EQ(BaseIdioma, kCastellano);
}

TEST_F(IdiomaGuardado, EveryAssignmentIsStoredAtOnce) {
  cGeneral general;
  general.setIDI(QStringLiteral("E"));
  EXPECT_EQ(Guardado(), QStringLiteral("E"));
  EXPECT_EQ(BaseIdioma, kEuskera);
  general.setIDI(QStringLiteral("C"));
  EXPECT_EQ(Guardado(), QStringLiteral("C"));
  EXPECT_EQ(BaseIdioma, kCastellano);
}

TEST_F(IdiomaGuardado, ReadingIDISetsTheOffsetFromTheCodeHeld) {
  cGeneral general;
  general.setIDI(QStringLiteral("E"));
  // Upsets the offset behind the object's back. Reading IDI() is more than a plain read: it puts
  // BaseIdioma right again.
  BaseIdioma = kCastellano;
  EXPECT_EQ(general.IDI(), QStringLiteral("E"));
  EXPECT_EQ(BaseIdioma, kEuskera);
}

// The fault must name the path that failed, and the attempt to open it must not leave a new file
// there.
TEST(cGeneral, AMissingUserDatabaseReachesTheCallerAndIsNotCreated) {
  Prueba::BasesPrueba bases;
  RutaMdbMod = bases.Ruta(QStringLiteral("no-existe/718Mod.mdb"));
  try {
    cGeneral().LeerIdioma();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(RutaMdbMod)) << f.what();
  }
  EXPECT_FALSE(QFileInfo::exists(RutaMdbMod));
  RutaMdbMod.clear();
}

TEST(ModelosCompartidos, OneInstanceForTheWholeRun) { EXPECT_EQ(&objGeneral(), &objGeneral()); }

}  // namespace
