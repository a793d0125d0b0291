#pragma once
// The state of the current import or file-validation run (objImportacion):
// the target return, and the verdict of the last line, which goes back to the
// library with the next one. For every line it creates a new
// Kendrum.cImportacion, copies the state into it, lets it import or validate
// the line, copies the verdict back and writes the line's faults to the
// error file. A validation run also adds up the declared records, per file
// and per telematic part, to check them against the declarant record.
//
// This is the program's class; the library's per-line class of the same name
// is always written Kendrum::cImportacion. The returns window sets the target
// return through SalidaDeclaracion.

#include <QString>

#include <cstdint>
#include <optional>

#include "program/output/ejecucion/TotalesCalculados.h"

class ArchivoErrores;
namespace Kendrum {
class Valor;
class cImportacion;
}  // namespace Kendrum

// The kind of a line for the windows (ImpAct).
namespace TipoLinea {
enum : int32_t { Ninguna = 0, Declarante = 1, Declarado = 2, Desconocida = 5 };
}

class cImportacion {
 public:
  // OpeDeImp of an import into a return of the returns window.
  static constexpr int32_t kImportarEnDeclaracion = 2;

  // The target return and its declarant, set by the returns window before
  // an import.
  int32_t CodDecla = 0;
  int32_t CodDte = 0;
  int16_t Ejercicio = 0;
  int16_t Periodo = 0;
  int16_t Periodicidad = 0;
  int32_t OpeDeImp = 0;
  // The run reads a file converted from the state layout.
  bool Estatal = false;
  // The verdict of the last line, sent back with the next one: a declarant
  // record was seen (validation), the remaining declared records are
  // rejected, the line's ResultadoLinea.
  bool ExisDte = false;
  bool RecDeclaracion = false;
  int32_t ResultImp = 0;
  // The kind of the last classified line (TipoLinea).
  int32_t ImpAct = 0;

  // Import and validation of one line. `linea` comes back cleaned by the
  // library; its faults go to `errores` under `numeroLinea` (from 1). The
  // result is the kind of this very line: TipoLinea::Ninguna for a line the
  // library leaves unclassified (first character "0"), which leaves ImpAct
  // and the verdict as the line before left them.
  int32_t importDeclarado(QString& linea, ArchivoErrores& errores, int32_t numeroLinea);
  int32_t ValDeclaracion(QString& linea, ArchivoErrores& errores, int32_t numeroLinea);
  // The import of one line with its faults handed back in `fallos`, for a
  // run that writes them (EscribirFallos) once the line's record is stored.
  int32_t importDeclarado(QString& linea, Kendrum::Valor& fallos);
  // Writes the line's own faults, if any, to the error file.
  static void EscribirFallos(const Kendrum::Valor& fallos, ArchivoErrores& errores,
                             int32_t numeroLinea);

  // The verdict state a line leaves, for a run that tells a line's outcome
  // after it has checked later ones and may have to go back to it.
  struct Veredicto {
    bool RecDeclaracion;
    int32_t ResultImp;
    int32_t ImpAct;
  };
  Veredicto VeredictoActual() const { return {RecDeclaracion, ResultImp, ImpAct}; }
  void RestaurarVeredicto(const Veredicto& v) {
    RecDeclaracion = v.RecDeclaracion;
    ResultImp = v.ResultImp;
    ImpAct = v.ImpAct;
  }

  // The totals gathered by the validation run since its last accepted
  // declarant record; none before one.
  const std::optional<TotalesCalculados>& Totales() const { return totales_; }
  // Forgets the totals: a validation run starts without them.
  void DescartarTotales() { totales_.reset(); }
  // True when the declarant record's count and three totals equal the sums
  // of the accepted declared records; a run without declarant record is a
  // fault.
  bool VerificarTotales() const;

 private:
  void ConfigurarServidor(Kendrum::cImportacion& servidor) const;
  // ImpAct from the library's Sujeto; the kind of the line is the result.
  int32_t Clasificar(uint8_t sujeto);
  void AcumularTotales(const QString& linea);
  // A missing table is a fault of the run, never read as zeros.
  void ExigirTotales() const;

  std::optional<TotalesCalculados> totales_;
  // The telematic part that the next accepted declared record joins.
  int16_t parte_ = 0;
};
