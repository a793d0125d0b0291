/*
 * Checks that the run files' folder is the program's own, with a writable temporary folder
 * standing in for it.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "tests/support/program/CarpetaProgramaPrueba.h"

namespace {

TEST(CarpetaArchivosPrograma, IsTheProgramsFolderWhenTheProgramMayWriteThere) {
  QTemporaryDir carpeta;
  const Prueba::CarpetaProgramaPrueba programa(carpeta.path());
  EXPECT_EQ(CarpetaArchivosPrograma(), carpeta.path());
}

}  // namespace
