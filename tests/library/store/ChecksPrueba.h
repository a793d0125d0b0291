#pragma once
// Table-driven checks on save: each case changes some slots of a valid save
// form and names the faults expected, in order. A case is saved with checks
// through "Kendrum.cDeclarado"; a record with faults must write nothing, one
// without must be stored.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/store/cDeclarado.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/support/BasesPrueba.h"

namespace Prueba {

using Fallos = std::vector<std::pair<int, int>>;  // (field, code)

struct CasoComprobacion {
  const char* nombre;
  const char* libro;
  int32_t ejercicio;
  int16_t periodo;
  std::vector<std::pair<int, Kendrum::Valor>> cambios;  // slot, value
  Fallos esperado;
};

inline void ComprobarCasos(const std::vector<CasoComprobacion>& casos) {
  BasesPrueba bases;
  bases.CrearDeclaraciones({1});
  for (const CasoComprobacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    Matriz buffer = BufferValido(QString::fromLatin1(c.libro), 1, c.ejercicio, c.periodo);
    for (const auto& [slot, valor] : c.cambios) buffer(slot) = valor;
    auto declarado = Kendrum::Registro::Crear<Kendrum::cDeclarado>("Kendrum.cDeclarado");
    declarado->mdbmod = bases.mod();
    declarado->mdblec = bases.lec();
    declarado->EjercicioDestino = static_cast<int16_t>(c.ejercicio);
    const int antes = bases.ConsultarMod("SELECT count(*) FROM tOperadores").toInt();
    const Fallos hallados = Errores(declarado->GuardarDeclarado(Kendrum::Valor(buffer), true));
    EXPECT_EQ(hallados, c.esperado);
    const int despues = bases.ConsultarMod("SELECT count(*) FROM tOperadores").toInt();
    EXPECT_EQ(despues - antes, c.esperado.empty() ? 1 : 0);
  }
}

}  // namespace Prueba
