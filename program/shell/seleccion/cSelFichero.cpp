/*
 * Asks a newly created cDatosGenerales for the address on each call; its database path,
 * RutaMdbLec, is set before the question, and nothing is kept afterwards.
 */
#include "program/shell/seleccion/cSelFichero.h"

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/GestionarError.h"

QString cSelFichero::RecogerRutaURL() {
  return ConLugarYSalto(QStringLiteral("cSelFichero.RecogerRutaURL"), [] {
    auto datos = Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
        QStringLiteral("Kendrum.cDatosGenerales"));
    datos->mdblec = RutaMdbLec;
    return datos->RecogerRutaURL();
  });
}
