/*
 * Runs two path helpers over tables of paths: one puts a part number into a file name, the other
 * takes the bare name out. The tables mix folders with points, double extensions, names without
 * extension and backslash paths.
 */
#include <gtest/gtest.h>

#include "program/shell/seleccion/NombresFichero.h"

namespace {

TEST(NombreFicheroNumerado, NamesEachPartBeforeTheExtension) {
  // The number added is the part less one, with at least two digits: part 1 gives _00, part 12
  // gives _11 and part 101 gives _100. It goes before the first point of the file name, and points
  // in folder names do not count.
  const struct {
    const char* ruta;
    int16_t parte;
    const char* nombre;
  } casos[] = {
      {"/home/u/telematica/LR12_03.txt", 1, "/home/u/telematica/LR12_03_00.txt"},
      {"/home/u/telematica/LR12_03.txt", 2, "/home/u/telematica/LR12_03_01.txt"},
      {"/home/u/telematica/LR12_03.txt", 12, "/home/u/telematica/LR12_03_11.txt"},
      {"/home/u/telematica/LR12_03.txt", 101, "/home/u/telematica/LR12_03_100.txt"},
      {"/home/u/envios.2012/LR12.txt", 1, "/home/u/envios.2012/LR12_00.txt"},
      {"/home/u/telematica/envio", 1, "/home/u/telematica/envio_00"},
      {"/home/u/telematica/LR12.tar.gz", 2, "/home/u/telematica/LR12_01.tar.gz"},
      {"C:\\telematica\\LR12_03.txt", 2, "C:\\telematica\\LR12_03_01.txt"},
      {"LR12.txt", 1, "LR12_00.txt"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(NombreFicheroNumerado(QString::fromUtf8(caso.ruta), caso.parte),
              QString::fromUtf8(caso.nombre))
        << caso.ruta << " " << caso.parte;
}

TEST(NombreFichero, TheNameUpToItsFirstPoint) {
  // Without a separator the result is empty, so a bare LR12.txt gives nothing here, although
  // NombreFicheroNumerado() accepts it.
  const struct {
    const char* ruta;
    const char* nombre;
  } casos[] = {
      {"/home/u/telematica/LR12_03.txt", "LR12_03"},
      {"/home/u/envios.2012/LR12.txt", "LR12"},
      {"/home/u/telematica/envio", "envio"},
      {"/home/u/LR12.tar.gz", "LR12"},
      {"C:\\telematica\\LR12.txt", "LR12"},
      {"", ""},
      {"LR12.txt", ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(NombreFichero(QString::fromUtf8(caso.ruta)), QString::fromUtf8(caso.nombre))
        << caso.ruta;
}

}  // namespace
