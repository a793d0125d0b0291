#pragma once
// The current declarant: the one declarant the user is typing in or has open,
// with the state the declarant windows share and the two lists of declarants
// the menus and the declarant list show. One shared instance,
// objDeclarante() (Modelos.h); the shell reads it through its hooks
// (MenuDeclarantes, DeclaracionActual). Every operation that reaches the
// library creates Kendrum.cDeclarante for that one call.

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Valor.h"

namespace Kendrum {
class LectorDeclarantes;
}

class cDeclarante : public QObject {
  Q_OBJECT

 public:
  // Modes of the declarant windows.
  static constexpr int32_t kNuevo = 0;    // a new declarant is being typed in
  static constexpr int32_t kAbierto = 1;  // a stored declarant is open
  static constexpr int32_t kNinguno = 2;  // no declarant is open
  // What the declarant list does with its choice (AbrirBorrar).
  static constexpr int32_t kListaAbre = 0;
  static constexpr int32_t kListaElimina = 1;
  // Where the declarant window was opened from (Procedencia).
  static constexpr int32_t kDesdePrincipal = 0;
  static constexpr int32_t kDesdeDeclaraciones = 1;

  // What the declarant list does with its choice: 0 open, 1 delete.
  int32_t AbrirBorrar = 0;
  // All declarants (key, tax number, name; rows from 1) by tax number, or
  // null; filled by ObtenerDeclarantes.
  Kendrum::Valor vBufferDeclarantes;
  // Where the declarant window was opened from: 0 the main window, 1 the
  // returns window.
  int32_t Procedencia = 0;
  // The fields changed since the last reset or save.
  bool Modificado = false;
  int32_t Modo = kNuevo;
  // Key of the open declarant; 0 for a new one or none.
  int32_t CODDEC = 0;
  QString nombre;
  QString NIF;
  QString NIFRepLegal;
  // Street-type code.
  QString Siglas;
  QString Domicilio;
  // House number; 0 none.
  int32_t Numero = 0;
  QString Letra;
  QString Escal;
  QString Piso;
  QString Mano;
  // Province code: never stored, it is the postcode's first two digits.
  int16_t CodProvin = 0;
  QString Municipio;
  // Postcode as a number (01001 is 1001); 0 none.
  int32_t CPost = 0;
  QString Telefono;
  // Contact person and telephone.
  QString NombrePd;
  QString TelefonoPd;
  // The four declarants with the highest keys, newest first, or null; filled
  // by ObtenerUltimosDeclarantes.
  Kendrum::Valor vBufferUltimos;

  void ObtenerUltimosDeclarantes();
  // Clears Modificado; mode 0 or 2 also clears the fields, mode 1 loads the
  // declarant CODDEC.
  void InicializaDatos();
  // The declarant's checks, every one of them. No fault: true and
  // `errores` null. Faults: false; silent, `errores` receives them (row 0
  // the field group, row 1 the code, a column each); otherwise the fault list
  // shows them and `errores` is left alone. A repeated tax number (code 8)
  // sets `nifRepetido`, which is never cleared here.
  bool ValidarDeclarante(bool silencioso, bool& nifRepetido, Kendrum::Valor& errores);
  // Key of a stored declarant whose tax number begins with NIF; 0 when none
  // does or NIF is empty.
  int32_t DeclaranteRepetido();
  // Stores the declarant (CODDEC 0 adds it) and answers its key; CODDEC is
  // left as it was.
  int32_t GuardarDeclarante();
  void ObtenerDeclarantes();
  // The same declarants streamed from the library, for a list of any length
  // (the declarant list); the reader holds the query until it is done.
  std::unique_ptr<Kendrum::LectorDeclarantes> LeerDeclarantes() const;
  // Loads the declarant `clave` from the library, or from `buffer` (an 18-slot
  // load buffer) when one is given. The fields change only once it is read.
  // A declarant that no longer exists is fault 3167 (the library's).
  void CargarDeclarante(int32_t clave, const Kendrum::Valor& buffer = {});
  // Deletes the declarant CODDEC with all its returns; CODDEC becomes 0. A
  // declarant another copy of the program deleted is fault 3167.
  void EliminarDeclarante();
};
