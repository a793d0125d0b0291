#pragma once
// The rows of the record list kept small, so that a return of a million
// records fits in a few tens of megabytes: per row the key, the amount and
// where its four texts lie; the texts themselves, in UTF-8, packed one after
// another in large blocks that never move. A text is made a QString only
// when a row is drawn or sorted. The rows and the blocks lie in large pages
// (MemoriaGrande.h).

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "program/records/MemoriaGrande.h"

class FilasDeclarados {
 public:
  // The texts of a row.
  enum Texto : uint8_t { kNif, kNombre, kLibro, kOperacion, kTextos };

  // Room for `filas` rows, so that adding them moves nothing.
  void Reservar(size_t filas) { filas_.reserve(filas); }
  // Appends a row; a text longer than 65,535 bytes keeps its first ones.
  void Anadir(int32_t clave, const std::string_view (&textos)[kTextos], double importe);

  size_t size() const { return filas_.size(); }
  bool empty() const { return filas_.empty(); }
  int32_t Clave(size_t fila) const { return filas_[fila].clave; }
  double Importe(size_t fila) const { return filas_[fila].importe; }
  std::string_view Utf8(size_t fila, Texto texto) const;
  QString Cadena(size_t fila, Texto texto) const;

  // Puts the rows in the order `orden` gives: row i becomes the former row
  // orden[i].
  void Reordenar(std::vector<int> orden);

 private:
  struct Fila {
    int32_t clave;
    uint32_t texto;  // where the row's texts begin: block and place in it
    double importe;
    uint16_t largos[kTextos];
  };

  char* Lugar(size_t bytes, uint32_t& posicion);

  std::vector<Fila, AsignadorGrande<Fila>> filas_;
  std::vector<BloqueGrande> bloques_;
  size_t usado_ = 0;  // bytes used of the last block
};
