#include "program/returns/FilasEliminadas.h"

#include <QFileInfo>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/TablasUsuario.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

template <class T>
std::unique_ptr<T> Libreria(const QString& clase) {
  auto objeto = Kendrum::Registro::Crear<T>(clase);
  objeto->mdbmod = RutaMdbMod;
  return objeto;
}

}  // namespace

void LanzarFilaEliminada(const QString& tabla, int32_t clave) {
  throw Kendrum::FalloFilaEliminada(kOrigenVertalo, QFileInfo(RutaMdbMod).absoluteFilePath(), tabla,
                                    clave);
}

void ExigirDeclaracion(int32_t csci) {
  if (!Libreria<Kendrum::cDeclaraciones>(QStringLiteral("Kendrum.cDeclaraciones"))
           ->ExisteDeclaracion(csci))
    LanzarFilaEliminada(Kendrum::kTablaDeclaraciones, csci);
}

void ExigirDeclarante(int32_t csde) {
  if (!Libreria<Kendrum::cDeclarante>(QStringLiteral("Kendrum.cDeclarante"))
           ->ExisteDeclarante(csde))
    LanzarFilaEliminada(Kendrum::kTablaDeclarante, csde);
}
