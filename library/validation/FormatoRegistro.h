#pragma once
// The 500-character record of the submission, import and validation files,
// split into CamposRegistro: a table (row, column) with rows 0 to N, column 0
// the value of element i as text and column 1 its name. Row 0 is never
// filled; an element the record does not have (a book part of another book,
// a field before its exercise) stays empty in both columns. N is 23 for a
// declarant record (type "1") and 37 for a declared record (type "2").

#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

inline constexpr int kElementosDeclarante = 23;
inline constexpr int kElementosDeclarado = 37;

// Element numbers of a declared record that the checks and the import read
// by number.
namespace Elemento {
inline constexpr int EJERCICIO = 3;
inline constexpr int NIF = 5;
inline constexpr int NREP = 6;
inline constexpr int NOMBRE = 7;
inline constexpr int PAIS = 8;
inline constexpr int CNIPR = 9;
inline constexpr int NIFDPR = 10;
inline constexpr int CDTL = 11;
inline constexpr int CDO = 12;
inline constexpr int FDE = 13;
inline constexpr int FDO = 14;
inline constexpr int TIPOIMP = 15;
inline constexpr int BIMP = 16;
inline constexpr int CUOTA = 17;
inline constexpr int IMPTF = 18;
inline constexpr int BASEIMPCOSTE = 19;
inline constexpr int IDFACTURA = 20;
inline constexpr int NODEREG = 21;
inline constexpr int PrimeroLibro = 22;
// Issued invoices (books E and F).
inline constexpr int PFE_REFCAT = 29;
inline constexpr int PFE_IPM = 30;
inline constexpr int PFE_EJERMET = 31;
inline constexpr int PFE_FMC = 33;
inline constexpr int PFE_MC = 35;
inline constexpr int PFE_MAR = 37;
// Received invoices (books R and S).
inline constexpr int PFR_FMP = 26;
inline constexpr int PFR_MP = 28;
inline constexpr int PFR_MAR = 30;
}  // namespace Elemento

// Where a field lies in a record: its first position (from 1) and its width.
struct PosicionCampo {
  int posicion;
  int longitud;
};

// The place of a named field of a declarant record, or of a declared record
// (the common part and every book part), as the splits below read it; the
// writers of records place their fields there. "PFE_MAR" and "PFR_MAR" are
// the two characters of the cash-criterion mark of issued and received
// invoices, of which a reader takes the second. A name the record does not
// have is fault 5.
PosicionCampo PosicionDeclarante(QStringView nombre);
PosicionCampo PosicionDeclarado(QStringView nombre);

// The stamp "718" that ends every declarant record; no split reads it.
inline constexpr PosicionCampo kSelloDeclarante{498, 3};

// The characters of `campo` in `linea`, as far as the line reaches.
inline QStringView TextoCampo(QStringView linea, PosicionCampo campo) {
  return linea.mid(campo.posicion - 1, campo.longitud);
}

// Elements 1 to 23 of a declarant record. The line is read as it is: neither
// its type nor its length is checked; positions past its end read as "".
Matriz DesglosarRegistroDeclarante(const QString& linea);

// Elements 1 to 37 of a declared record, as far as its book and exercise give
// them. `estatal`: the line comes from a state-layout file, which gives the
// cash-criterion mark "S" to the records with a cash key.
Matriz DesglosarRegistroDeclarado(const QString& linea, bool estatal);

// A declared record split once, for the checks and the save of its line,
// without a copy of any field: each element is a view of the line, its blanks
// trimmed and its sign position converted as DesglosarRegistroDeclarado reads
// it (a converted sign position is read from a few characters the object
// keeps), with its name. The views hold while the line and the object live
// unchanged.
class RegistroPartido {
 public:
  // Elements 1 to 37 of `linea`, as far as its book and exercise give them.
  RegistroPartido(const QString& linea, bool estatal);
  // Rows 1 to 37 (as far as it has them) of a split already made: views of
  // its texts, and of the text form of any other value.
  explicit RegistroPartido(const Matriz& campos);
  RegistroPartido(const RegistroPartido&) = delete;
  RegistroPartido& operator=(const RegistroPartido&) = delete;

  // The element has a value (a split fills only the elements the record has).
  bool Presente(int elemento) const { return presentes_[elemento]; }
  // The value as text; empty for an element without one.
  QStringView Texto(int elemento) const { return textos_[elemento]; }
  // The name the split gives the element (the text every split shares);
  // null for an element without one.
  const QString* Nombre(int elemento) const { return nombres_[elemento]; }
  // Gives an element a value for the save: `texto` must outlive the object.
  void Poner(int elemento, QStringView texto) {
    textos_[elemento] = texto;
    presentes_[elemento] = true;
  }

 private:
  // A signed amount's field with its sign position converted.
  QStringView ConSigno(QStringView trozo);

  static constexpr int kSignos = 8;
  static constexpr int kAnchoSigno = 14;
  std::array<QStringView, kElementosDeclarado + 1> textos_{};
  std::array<const QString*, kElementosDeclarado + 1> nombres_{};
  std::array<bool, kElementosDeclarado + 1> presentes_{};
  char16_t signos_[kSignos][kAnchoSigno];
  int usados_ = 0;
  // The text forms of a table's values that are no text, made when needed.
  std::unique_ptr<std::array<QString, kElementosDeclarado + 1>> convertidos_;
};

// The names the split gives the elements of a declared record, with their
// element numbers. Every split shares these texts, so a name read from a
// split has the address of one of them.
std::vector<std::pair<int, QString>> NombresDeclarado();

}  // namespace Kendrum::Importacion
