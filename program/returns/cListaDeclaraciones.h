#pragma once
// The current return: the header the returns window shows or edits, the
// current declarant's returns, the last totals or detail result fetched, and
// the returns window's state. One shared instance, objListaDeclaraciones()
// (Modelos.h); the shell reads it through DeclaracionActual. Every call to the library's return
// classes goes through it, one object per call; a library fault is raised again with
// "cListaDeclaraciones.<member>", a line break and its description, and changes nothing in the
// model. A return or declarant it shows that another copy of the program
// deleted is fault 3167 naming its table (FilasEliminadas.h).

#include <QObject>
#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

class cListaDeclaraciones : public QObject {
  Q_OBJECT

 public:
  // States of the returns window.
  static constexpr int32_t kNueva = 0;       // a new header is being typed
  static constexpr int32_t kEdicion = 1;     // the selected header is edited
  static constexpr int32_t kCopia = 2;       // the selected return is copied
  static constexpr int32_t kConsulta = 3;    // browsing the list
  static constexpr int32_t kDeclarados = 4;  // its records are edited
  static constexpr int32_t kResultados = 5;  // the totals panel
  static constexpr int32_t kDetalles = 6;    // the details panel
  static constexpr int32_t kListado = 7;     // the detail listing is printed
  // Where the returns window was opened from (Procedencia).
  static constexpr int32_t kDesdePrincipal = 0;
  static constexpr int32_t kDesdeListaDeclarantes = 1;

  // Last ResumenDeclaracion, DetalleLibros or LineasDetalle fetched.
  Kendrum::Valor ResumenRtados;
  // Medium of the CD and DVD commands: 2 CD, 1 DVD, 0 none chosen.
  int32_t CDDVD = 0;
  // 0 the returns window came from the main window, 1 from the declarant list.
  int32_t Procedencia = 0;
  // The header changed since the window last cleared the flag.
  bool Modificado = false;
  // Declared records of the current return.
  int32_t NoDeclarados = 0;
  // Month 1 to 12; a quarter is its last month.
  int16_t Periodo = 0;
  // "1" monthly, "2" quarterly ("0" for a period name not recognised).
  QString Periodicidad;
  // "C" complementary, "S" substitutive, else empty; never both.
  QString Complementaria;
  QString Sustitutiva;
  int32_t Modo = kNueva;
  // Key of the current return; 0 none or new.
  int32_t CodDecla = 0;
  // Sequence number of the return this one completes or replaces; 0 none.
  int32_t DeclAnterior = 0;
  // Sequence number within declarant, year and period.
  int32_t SECDECI = 0;
  int32_t Ejercicio = 0;
  // Passed on to the print and save state; nothing sets it.
  int16_t NumDecla = 0;
  // TablaDeclaraciones of the current declarant, or null.
  Kendrum::Valor BufferDeclaraciones;

  void RellenarDeclaraciones();
  // Saves the header; CodDecla becomes the key the library answers.
  void GuardarDeclaracion();
  // Deletes return CodDecla with its records; CodDecla becomes -1 when it
  // was deleted, 0 when a step failed.
  void EliminarDeclaracion();
  // Clears the header for a new return.
  void InicializarNueva();
  // The header's checks, every one of them (codes 9, 10, 11, 22, 86, 17,
  // 18); true when it passes. Unless silent, the faults go to the fault list.
  bool ValidarNuevaDeclaracion(bool silencioso);
  // The faults of those checks (row 0 the group, row 1 the code, a column
  // each); null when the header passes.
  Kendrum::Valor ErroresCabecera();
  // Copies return CodDecla, records included, into a new return with the
  // header now held; CodDecla becomes the new key.
  void DuplicarDeclaracion();
  // Moves the header to the next period when the declarant has returns;
  // `limpiar` also clears the marks and the previous return.
  void SugerenciaNuevaDec(bool limpiar);
  Kendrum::Valor ObtenerTotalesPorDeclaracion();
  // The records of CodDecla for the submission file, with a please-wait note.
  Kendrum::Valor ObtenerDeclaradosPorDeclaracion();
  void ObtenerResumen();
  void ObtenerDetalles();
  // LineasDetalle of the request into ResumenRtados; `fichero` asks for the
  // wider name columns of the file form.
  void ImprimirDetalles(Kendrum::Valor peticion, bool fichero);

 private:
  // The library answers for a return that another copy of the program
  // deleted as for one without records: when an answer is such (`vacia`),
  // return CodDecla must still be stored, or it is fault 3167.
  void SinRegistros(bool vacia) const;
  bool DeclaracionExiste();
  // Whether another return of the declarant than CodDecla has this header's
  // year, period, periodicity and sequence.
  bool OtraDeclaracionIgual();
};
