/*
 * Composes default file paths from a folder, "LR" with the year's last two digits, and an ending.
 * Return, telematic and detail files go under RutaTelematica, the others under the program's
 * folder.
 */
#include "program/shell/seleccion/RutasPorDefecto.h"

#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/arranque/Globales.h"

namespace {

// "LR" and the last two characters of the year as a number ("LR15").
QString LR(int32_t ejercicio) { return QStringLiteral("LR") + QString::number(ejercicio).right(2); }

QString EnTelematica(const QString& nombre) { return RutaTelematica + u'/' + nombre; }

QString EnPrograma(const QString& nombre) { return CarpetaPrograma() + u'/' + nombre; }

}  // namespace

QString RutaPorDefectoDeclaracion(int32_t ejercicio) {
  return EnTelematica(LR(ejercicio) + QStringLiteral(".txt"));
}

// The period is padded to two digits: 2015 and 3 give "LR15_03.txt", and 12 stays "12".
QString RutaPorDefectoEnvioTelematico(int32_t ejercicio, int16_t periodo) {
  return EnTelematica(LR(ejercicio) + u'_' +
                      QStringLiteral("%1").arg(periodo, 2, 10, QLatin1Char('0')) +
                      QStringLiteral(".txt"));
}

QString RutaPorDefectoDetalles() { return EnTelematica(QStringLiteral("Detalles.txt")); }

QString RutaPorDefectoSoporte(int32_t ejercicio) {
  return EnPrograma(LR(ejercicio) + QStringLiteral(".txt"));
}

// The year is fixed and no extension is added, so the name is "LR17".
QString RutaPorDefectoValidacion() { return EnPrograma(LR(2017)); }
