#pragma once
// Import or validation of one line of a record file ("Kendrum.cImportacion").
// The program creates one object per line, sets the run state on it (paths,
// year bounds, the target return, and the verdict state it read back after
// the previous line), calls importDeclarado or ValDeclaracion, reads the
// verdict back and releases the object. A run of lines is held together by a
// SesionImportacion (SesionImportacion.h).
//
// Resultado (ResultadoLinea): 0 correct (imported when importing), 2 rejected
// (the file's declarant record does not match the target return), 3 faults,
// 5 unknown record type. Sujeto (SujetoLinea): 1 declarant line, 3 declared
// line, 5 unknown record type; a line of type "0" leaves it at 0.

#include <QString>

#include <cstdint>

#include "library/data/Registro.h"
#include "library/data/Valor.h"

namespace Kendrum {

// Values of Resultado.
namespace ResultadoLinea {
enum : uint8_t { Correcto = 0, Rechazado = 2, ConFallos = 3, Desconocido = 5 };
}
// Values of Sujeto.
namespace SujetoLinea {
enum : uint8_t { Ninguno = 0, Declarante = 1, Declarado = 3, Desconocido = 5 };
}

class cImportacion : public Objeto {
 public:
  // The line comes from a state-layout file (the cash-criterion mark).
  bool Estatal() const { return estatal_; }
  void setEstatal(bool valor) { estatal_ = valor; }
  // A declarant line has been seen in this validation run: any value but 0
  // sets it; read back as -1 or 0.
  int16_t ExisDte() const { return exisDte_ ? -1 : 0; }
  void setExisDte(int16_t valor) { exisDte_ = valor != 0; }
  int16_t OpeDeImp() const { return opeDeImp_; }
  void setOpeDeImp(int16_t valor) { opeDeImp_ = valor; }
  // Key of the target return's declarant.
  int32_t CodDte() const { return codDte_; }
  void setCodDte(int32_t valor) { codDte_ = valor; }
  // Target return: periodicity (1 monthly, 2 quarterly), exercise and period
  // month.
  int16_t Periodicidad() const { return periodicidad_; }
  void setPeriodicidad(int16_t valor) { periodicidad_ = valor; }
  int32_t Ejercicio() const { return ejercicio_; }
  void setEjercicio(int32_t valor) { ejercicio_ = valor; }
  int16_t Periodo() const { return periodo_; }
  void setPeriodo(int16_t valor) { periodo_ = valor; }
  // The file's declarant record does not match the target return: declared
  // lines are not taken.
  bool RechazarDeclaracion() const { return rechazarDeclaracion_; }
  void setRechazarDeclaracion(const bool& valor) { rechazarDeclaracion_ = valor; }
  uint8_t Resultado() const { return resultado_; }
  void setResultado(const uint8_t& valor) { resultado_ = valor; }
  uint8_t Sujeto() const { return sujeto_; }
  // Bounds of the years of a declarant record.
  int32_t EjercicioMax() const { return ejercicioMax_; }
  void setEjercicioMax(const int32_t& valor) { ejercicioMax_ = valor; }
  int32_t EjercicioMin() const { return ejercicioMin_; }
  void setEjercicioMin(const int32_t& valor) { ejercicioMin_ = valor; }
  // Paths of the reference and user databases.
  QString mdblec() const { return mdblec_; }
  void setMdblec(const QString& valor) { mdblec_ = valor; }
  QString mdbmod() const { return mdbmod_; }
  void setMdbmod(const QString& valor) { mdbmod_ = valor; }
  // Key of the target return, as decimal text; set from a number or its text
  // (a text that is no number is a type-mismatch fault).
  QString Declaracion() const { return QString::number(declaracion_); }
  void setDeclaracion(const Valor& valor);

  // Imports one line into the target return: hands back the cleaned line
  // (with "GR" for a country "EL") and the line's ErroresImportacion. A
  // declared line without faults is saved as a new record of the return. A
  // line that holds U+FFFD, the character reading leaves for a byte not valid
  // in the file's encoding, is faulted with 130 besides its other faults.
  // `lngDeclaracion` is not used.
  void importDeclarado(QString& strLineaLectura, Valor& vBufferErrores, int32_t& lngDeclaracion);
  // Validates one line without saving; hands back as importDeclarado.
  void ValDeclaracion(QString& strLineaLectura, Valor& vBufferErrores, int32_t& lngDeclaracion);
  // Compares a declarant line with the target return: 4 (and
  // RechazarDeclaracion set, with fault 89 or 72) when it does not match,
  // else 0.
  int32_t ValidarDeclaracionDte(QString& strLineaLectura, Valor& vBufferErrores);

 private:
  // `noValido`: the position (from 1) of a character not valid in the file's
  // encoding that the line held before its clean-up, 0 when none.
  uint8_t ValidarLineaDeclarante(const QString& linea, Valor& errores, qsizetype noValido) const;
  uint8_t ProcesarLineaDeclarado(QString& linea, Valor& errores, bool soloValidar,
                                 qsizetype noValido) const;

  bool estatal_ = false;
  bool exisDte_ = false;
  int16_t opeDeImp_ = 0;
  int32_t codDte_ = 0;
  int16_t periodicidad_ = 0;
  int32_t ejercicio_ = 0;
  int16_t periodo_ = 0;
  bool rechazarDeclaracion_ = false;
  uint8_t resultado_ = 0;
  uint8_t sujeto_ = 0;
  int32_t ejercicioMax_ = 0;
  int32_t ejercicioMin_ = 0;
  QString mdblec_;
  QString mdbmod_;
  int32_t declaracion_ = 0;
};

}  // namespace Kendrum
