/*
 * Runs the library's upgrade on an object created by its registered name. RutaMdbMod and
 * RutaTablas must already be set, which InicializarTodo does.
 */
#include "library/data/Registro.h"
#include "library/data/cTraspaso.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

void Traspaso() {
  ConLugarDelante(QStringLiteral("General.Traspaso"), [] {
    auto traspaso =
        Kendrum::Registro::Crear<Kendrum::cTraspaso>(QStringLiteral("Kendrum.cTraspaso"));
    traspaso->mdbmod = RutaMdbMod;
    traspaso->mdbPath = RutaTablas;
    traspaso->Traspaso();
  });
}
