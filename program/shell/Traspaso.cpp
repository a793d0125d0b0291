/*
 * Creates a Kendrum::cTraspaso through the registry, gives it both database paths from the globals
 * and runs it while a CursorEspera is alive.
 */
#include "library/data/Registro.h"
#include "library/data/cTraspaso.h"
#include "program/shell/Arranque.h"
#include "program/shell/CursorEspera.h"
#include "program/shell/Globales.h"
#include "program/shell/Relanzar.h"

void Traspaso() {
  ConLugarDelante(QStringLiteral("General.Traspaso"), [] {
    CursorEspera espera;
    auto traspaso = Kendrum::Registro::Crear<Kendrum::cTraspaso>(QStringLiteral("Kendrum.cTraspaso"));
    traspaso->mdbmod = RutaMdbMod;
    traspaso->mdbPath = RutaTablas;
    traspaso->Traspaso();
  });
}
