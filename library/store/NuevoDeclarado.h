#pragma once
// A new declared record whose column values are already read, as an imported
// line gives them: each value a number or a text, bound straight to the
// insert statements without a QVariant. Texts are views in the user's form
// (the store keeps each apostrophe as an acute accent): what they point at
// must live until the record is inserted.

#include <QStringView>

#include <array>
#include <cstdint>

#include "library/data/Sentencia.h"
#include "library/store/cTDatosPropios.h"

namespace Kendrum {

struct ValorColumna {
  enum Tipo : uint8_t { kEntero, kReal, kTexto };
  Tipo tipo = kEntero;
  int64_t entero = 0;
  double real = 0;
  QStringView texto;

  static ValorColumna Entero(int64_t n) { return {.tipo = kEntero, .entero = n}; }
  // A whole number as such, as the column keeps it; any other as a real.
  static ValorColumna Numero(double n);
  static ValorColumna Texto(QStringView t) { return {.tipo = kTexto, .texto = t}; }
};

inline constexpr int kColumnasComunes = 17;
inline constexpr int kMaximoColumnasPropias = 16;

struct NuevoDeclarado {
  int32_t csci = 0;  // the return it goes into
  // NIF to NODEREG, in the column order of tOperadores.
  std::array<ValorColumna, kColumnasComunes> comunes;
  // The own-data table of its book (SentenciasDeLibro), null for a book
  // without one, and that table's columns after CSCI and CSDO, in table
  // order.
  const cTDatosPropios::SentenciasTabla* propios = nullptr;
  std::array<ValorColumna, kMaximoColumnasPropias> datos;
  int cantidadDatos = 0;
};

// Binds `valor` to placeholder k of `s`, a text in its stored form. Inline:
// every value of every imported row comes this way.
inline void EnlazarColumna(Sentencia& s, int k, const ValorColumna& valor) {
  switch (valor.tipo) {
    case ValorColumna::kEntero:
      s.EnlazarEntero(k, valor.entero);
      return;
    case ValorColumna::kReal:
      s.EnlazarReal(k, valor.real);
      return;
    case ValorColumna::kTexto:
      s.EnlazarTextoGuardado(k, valor.texto);
      return;
  }
}

}  // namespace Kendrum
