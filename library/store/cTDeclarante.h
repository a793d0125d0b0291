#pragma once
// One row of TDeclarante as properties, and the statements on that table.
// Works on the user database already opened on ConexionGlobal().

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum {

class cTDeclarante {
 public:
  int32_t datTDeclarante_CSDE = 0;
  QString datTDeclarante_dni_cifd;
  QString datTDeclarante_dnirepd;  // column nrep
  QString datTDeclarante_nombred;
  QString datTDeclarante_domiciliod;
  QString datTDeclarante_viad;
  int32_t datTDeclarante_numerod = 0;
  QString datTDeclarante_letrad;
  QString datTDeclarante_escalerad;
  QString datTDeclarante_pisod;
  QString datTDeclarante_manod;
  QString datTDeclarante_municipiod;
  int32_t datTDeclarante_codpostald = 0;
  QString datTDeclarante_telefonod;
  QString datTDeclarante_nombrepd;
  QString datTDeclarante_telefonopd;

  bool Insertar();
  bool Borrar();
  // False, running nothing, for a key below 1; a key without a row is
  // fault 3167 (the declarant was deleted meanwhile).
  bool Modificar();
  // False, reading nothing, for a key below 1; a key without a row is
  // fault 3167.
  bool Seleccionar();
  int32_t MaxDeclarante();
  // CSDE, dni_cifd, nombred of every declarant by NIF; null when none.
  Valor ObtenerDeclarantes();
  // The same for the four newest declarants, newest first.
  Valor ObtenerUltimosDeclarantes();
  // Key of a declarant whose NIF begins with the NIF property, taken as a
  // literal prefix; 0 when none or when the property is empty.
  int32_t ExisteNif();

 private:
  QVariantList Columnas() const;
};

}  // namespace Kendrum
