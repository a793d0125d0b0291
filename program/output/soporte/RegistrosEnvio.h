#pragma once
// The two records of a submission file (FicheroEnvio): the declarant record,
// the first line of every file, and one declared record per row of the file
// rows. Both are 500 characters with their fields at the places of the
// library's record format (library/validation/FormatoRegistro.h). They read
// only their arguments: a part of a split passes its own complementary marks,
// and the current return is never changed for it.

#include <QString>

#include <cstdint>
#include <vector>

// What every record of one submission repeats: the return's year and
// period, the medium, and the current declarant.
struct DatosEnvio {
  int32_t Ejercicio = 0;
  int16_t Periodo = 0;           // month 1 to 12; quarters as 3, 6, 9, 12
  int16_t Periodicidad = 0;      // 1 monthly, 2 quarterly
  int32_t ModoPresentacion = 0;  // 0 telematic, 1 DVD, 2 CD
  QString NIF;
  QString nombre;
  QString NIFRepLegal;  // empty without legal representative
  QString NombrePd;     // contact person
  QString TelefonoPd;   // contact person's telephone
};

// Sums of BIMP, CUOTA and IMPTF of the records of one file, in hundredths.
struct TotalesFichero {
  int64_t base = 0;
  int64_t cuota = 0;
  int64_t total = 0;
};

// What the declarant record of one file says of that file.
struct DatosFichero {
  QString Complementaria;    // "C" or empty
  QString Sustitutiva;       // "S" or empty
  int32_t DeclAnterior = 0;  // sequence of the earlier return, 0 for none
  int32_t secuencia = 0;     // the last four digits of the return's number
  int32_t registros = 0;     // declared records that follow in the file
  TotalesFichero totales;
};

// The declarant record (type "1"), ending with the stamp "718", written in
// the kLongitudRegistro bytes at `destino` in Windows-1252, as the file holds
// it. A value wider than its field is fault 6 naming the field.
void EscribirRegistroDeclarante(char* destino, const DatosEnvio& envio,
                                const DatosFichero& fichero);

// The declared record (type "2") of one row of the file rows (the 59 columns
// of TablaDeclaradosFichero, as the library's row reader gives them), with the
// book part of its book code and of the year gates 2012 and 2014; a code
// that is none of the seven books leaves the book part blank, written as
// EscribirRegistroDeclarante writes. A value wider than its field is fault 6
// naming the field; a shorter row is fault 9.
void EscribirRegistroDeclarado(char* destino, const DatosEnvio& envio,
                               const std::vector<QString>& fila);

// The same records as text: the characters the file holds (a character the
// code page lacks reads "?").
QString GenerarRegistroDeclarante(const DatosEnvio& envio, const DatosFichero& fichero);
QString GenerarRegistroDeclarado(const DatosEnvio& envio, const std::vector<QString>& fila);

// Adds the row's BIMP, CUOTA and IMPTF to the sums of its file.
void SumarTotales(TotalesFichero& totales, const std::vector<QString>& fila);
