#pragma once
// One submission record being written, field by field, at the places the
// library's record format gives: every field is written at its own position
// in a line of blanks, so the positions no field took stay blank, and a value
// wider than its field stops the record with a fault that names the field,
// instead of shifting every later field.

#include <QString>
#include <QStringView>

#include <cstdint>

#include "library/validation/FormatoRegistro.h"

// Characters of every submission record.
inline constexpr int kLongitudRegistro = 500;

// A field of the record format: its name, for the messages, and its place.
struct CampoSoporte {
  const char16_t* nombre;
  Kendrum::Importacion::PosicionCampo lugar;
};

CampoSoporte CampoDeclarante(const char16_t* nombre);
CampoSoporte CampoDeclarado(const char16_t* nombre);

// A cell of the file rows read as a whole number: the empty text and a text
// that is no number give 0; a fraction is rounded half away from zero.
int64_t NumeroCelda(const QString& celda);

class LineaSoporte {
 public:
  // The record is written in the kLongitudRegistro bytes at `destino`, in
  // Windows-1252 as the file holds it, blanks to begin with: the file's own
  // buffer, so that no record is built as text and then converted.
  explicit LineaSoporte(char* destino);
  LineaSoporte(const LineaSoporte&) = delete;
  LineaSoporte& operator=(const LineaSoporte&) = delete;

  // Left-aligned, padded with blanks, cut to the field's width.
  void Texto(const CampoSoporte& campo, QStringView valor);
  // Zero-padded digits; "-" ahead of them for a value below zero.
  void Numero(const CampoSoporte& campo, int64_t valor);
  // Digits given as text, zero-padded on the left.
  void Cifras(const CampoSoporte& campo, QStringView cifras);
  // The digits of the absolute value, zero-padded: an amount without sign.
  void Importe(const CampoSoporte& campo, int64_t valor);
  // A sign position ("N" below zero, otherwise `relleno`), then the digits of
  // the absolute value in the rest of the field.
  void ImporteConSigno(const CampoSoporte& campo, int64_t valor, char relleno = ' ');

  // The same three from a cell of the file rows, read as NumeroCelda reads
  // it. The usual cell, empty or plain digits that fit, is copied as it
  // stands, without reading it as a number and writing it back.
  void Numero(const CampoSoporte& campo, const QString& celda);
  void Importe(const CampoSoporte& campo, const QString& celda);
  void ImporteConSigno(const CampoSoporte& campo, const QString& celda, char relleno = ' ');

 private:
  char* En(const CampoSoporte& campo) { return datos_ + campo.lugar.posicion - 1; }
  // Writes `valor` in `ancho` characters at `destino` when it fits.
  static bool NumeroEn(char* destino, int64_t valor, int ancho);

  char* datos_;
};
