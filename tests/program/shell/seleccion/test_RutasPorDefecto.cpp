#include <QCoreApplication>

#include <gtest/gtest.h>

#include "program/shell/arranque/Globales.h"
#include "program/shell/seleccion/RutasPorDefecto.h"

namespace {

TEST(RutasPorDefecto, TheDefaultNameOfEachCaller) {
  const QString anterior = RutaTelematica;
  RutaTelematica = QStringLiteral("/home/u/telematica");
  const QString programa = QCoreApplication::applicationDirPath();
  const struct {
    QString ruta;
    QString esperada;
  } casos[] = {
      {RutaPorDefectoDeclaracion(2015), QStringLiteral("/home/u/telematica/LR15.txt")},
      {RutaPorDefectoDeclaracion(2009), QStringLiteral("/home/u/telematica/LR09.txt")},
      {RutaPorDefectoEnvioTelematico(2012, 3), QStringLiteral("/home/u/telematica/LR12_03.txt")},
      {RutaPorDefectoEnvioTelematico(2015, 12), QStringLiteral("/home/u/telematica/LR15_12.txt")},
      {RutaPorDefectoDetalles(), QStringLiteral("/home/u/telematica/Detalles.txt")},
      {RutaPorDefectoSoporte(2013), programa + QStringLiteral("/LR13.txt")},
      {RutaPorDefectoValidacion(), programa + QStringLiteral("/LR17")},
  };
  for (const auto& caso : casos) EXPECT_EQ(caso.ruta, caso.esperada);
  RutaTelematica = anterior;
}

}  // namespace
