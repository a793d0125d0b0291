/*
 * Checks the default file names offered for each purpose, some under the global RutaTelematica and
 * others under the program's folder.
 */
#include <gtest/gtest.h>

#include "program/shell/arranque/Globales.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "tests/support/program/CarpetaProgramaPrueba.h"

namespace {

TEST(RutasPorDefecto, TheDefaultNameOfEachCaller) {
  // The global is kept and put back by hand at the end, so other tests find it unchanged.
  const QString anterior = RutaTelematica;
  RutaTelematica = QStringLiteral("/home/u/telematica");
  const Prueba::CarpetaProgramaPrueba programa(QStringLiteral("/srv/m718"));
  // The paths are worked out while this table is built, so both folders must be set first. Years
  // and months take two digits: 2012 and 3 give LR12_03.txt.
  const struct {
    QString ruta;
    QString esperada;
  } casos[] = {
      {RutaPorDefectoDeclaracion(2015), QStringLiteral("/home/u/telematica/LR15.txt")},
      {RutaPorDefectoDeclaracion(2009), QStringLiteral("/home/u/telematica/LR09.txt")},
      {RutaPorDefectoEnvioTelematico(2012, 3), QStringLiteral("/home/u/telematica/LR12_03.txt")},
      {RutaPorDefectoEnvioTelematico(2015, 12), QStringLiteral("/home/u/telematica/LR15_12.txt")},
      {RutaPorDefectoDetalles(), QStringLiteral("/home/u/telematica/Detalles.txt")},
      {RutaPorDefectoSoporte(2013), QStringLiteral("/srv/m718/LR13.txt")},
      {RutaPorDefectoValidacion(), QStringLiteral("/srv/m718/LR17")},
  };
  for (const auto& caso : casos) EXPECT_EQ(caso.ruta, caso.esperada);
  RutaTelematica = anterior;
}

}  // namespace
