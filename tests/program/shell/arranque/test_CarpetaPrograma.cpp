/*
 * Checks which folder CarpetaPrograma() answers: the one last given to PonerCarpetaPrograma(), or
 * the running program's own once an empty path is put.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "program/shell/arranque/CarpetaPrograma.h"
#include "tests/support/program/CarpetaProgramaPrueba.h"

namespace {

TEST(CarpetaPrograma, TheRunningProgramsFolderUntilAnotherIsSetAndAgainWhenCleared) {
  Prueba::CarpetaProgramaPrueba restaurar(QString{});
  EXPECT_EQ(CarpetaPrograma(), QCoreApplication::applicationDirPath());
  PonerCarpetaPrograma(QStringLiteral("/srv/m718"));
  EXPECT_EQ(CarpetaPrograma(), QStringLiteral("/srv/m718"));
  PonerCarpetaPrograma({});
  EXPECT_EQ(CarpetaPrograma(), QCoreApplication::applicationDirPath());
}

// Sets nothing itself, so another folder must already be in force when it runs.
TEST(CarpetaPrograma, TheTestsKeepItOutOfTheBuiltProgramsFolder) {
  EXPECT_NE(CarpetaPrograma(), QCoreApplication::applicationDirPath());
}

}  // namespace
