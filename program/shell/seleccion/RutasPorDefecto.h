#pragma once
// The paths the file choice offers first, one for each window that asks.

#include <QString>

#include <cstdint>

// A return selected in the returns window: "LR" and the last two digits of
// its year, ".txt", in the telematic folder ("LR15.txt").
QString RutaPorDefectoDeclaracion(int32_t ejercicio);

// The telematic submission file of a return: "LR", the last two digits of
// the year, "_", the period in two digits, ".txt", in the telematic folder
// ("LR15_03.txt").
QString RutaPorDefectoEnvioTelematico(int32_t ejercicio, int16_t periodo);

// The detail listing saved to a file: "Detalles.txt" in the telematic folder.
QString RutaPorDefectoDetalles();

// The CD/DVD file of the print and save dialog: "LR", the last two digits of
// the year, ".txt", in the program's folder ("LR13.txt").
QString RutaPorDefectoSoporte(int32_t ejercicio);

// The file to validate, when nothing was chosen before: "LR17", without
// extension, in the program's folder.
QString RutaPorDefectoValidacion();
