/*
 * Checks that a return or a declarant is still stored and throws the deleted-row fault when it is
 * not. Both checks ask a newly created library object and leave the throwing to
 * LanzarFilaEliminada, which can also be called directly.
 */
#include "program/returns/FilasEliminadas.h"

#include <QFileInfo>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "program/returns/ObjetoLibreria.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

void LanzarFilaEliminada(const QString& tabla, int32_t clave) {
  // The path is made absolute so that the fault names the database in full even when RutaMdbMod is
  // relative.
  throw Kendrum::FalloFilaEliminada(kOrigenVertalo, QFileInfo(RutaMdbMod).absoluteFilePath(), tabla,
                                    clave);
}

void ExigirDeclaracion(int32_t csci) {
  if (!ObjetoLibreria<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")->ExisteDeclaracion(csci))
    LanzarFilaEliminada(Kendrum::kTablaDeclaraciones, csci);
}

void ExigirDeclarante(int32_t csde) {
  if (!ObjetoLibreria<Kendrum::cDeclarante>("Kendrum.cDeclarante")->ExisteDeclarante(csde))
    LanzarFilaEliminada(Kendrum::kTablaDeclarante, csde);
}
