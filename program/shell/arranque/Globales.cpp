/*
 * Gives storage to the variables Globales.h declares extern, so each is defined exactly once in
 * the program.
 */
#include "program/shell/arranque/Globales.h"

QString VersionPrograma;
QString RutaMdbMod;
QString RutaMdbLec;
QString RutaTablas;
int32_t RespuestaMensaje = 0;
bool MostrarCasillaAviso = false;
int32_t ProgresoMaximo = 0;
int32_t ProgresoActual = 0;
QString RutaTelematica;
std::shared_ptr<void> ObjetoTressa;
