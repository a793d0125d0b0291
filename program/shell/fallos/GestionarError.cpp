/*
 * Tells the user of a fault by the route its kind calls for: the error window, the program's
 * message box with a line in the fault log, or the message box alone. The reporting routes put the
 * normal pointer back before anything is shown, since the user has to answer. The Es... predicates
 * are what the handlers ask to choose a route.
 */
#include "program/shell/fallos/GestionarError.h"

#include <QMessageBox>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/TextoFalloBase.h"
#include "program/shell/fallos/frmGestErrores_718.h"

namespace {

constexpr long kFalloInterno = 51;
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

Kendrum::Fallo FalloInterno(const std::exception& e) {
  return Kendrum::Fallo(kFalloInterno, kOrigenVertalo, QString::fromLocal8Bit(e.what()));
}

void GestionarError(const QString& formulario, const QString& Evento, const QString& DescError) {
  // Whatever long work left the hourglass on, the user must be able to
  // answer the error window.
  PunteroNormal();
  frmGestErrores_718::Mostrar(formulario, Evento, DescError);
}

// The plain box depends on neither the error window nor the program's own message box; it gives
// the original fault first and, after a blank line, the one that stopped the window.
void InformarFallo(const QString& formulario, const QString& evento, const QString& descripcion) {
  try {
    GestionarError(formulario, evento, descripcion);
  } catch (const Kendrum::Fallo& f) {
    QMessageBox::critical(
        nullptr, QStringLiteral("Error..."),
        formulario + kCrLf + evento + kCrLf + descripcion + kCrLf + kCrLf + f.Descripcion());
  }
}

void InformarFalloBase(const QString& formulario, const QString& evento,
                       const Kendrum::Fallo& fallo) {
  PunteroNormal();
  // Logged before the box opens, because the box holds this call until the user answers; the log
  // gets the raw description, the user the worded one.
  frmGestErrores_718::ErrorADisco(formulario, evento, fallo.Descripcion());
  MostrarMensaje(TextoFalloBase(fallo, BaseIdioma), Texto(102), kMensajeFallo);
}

bool EsFilaEliminada(const Kendrum::Fallo& fallo) {
  return fallo.Numero() == Kendrum::FalloDeclaracionNoExiste;
}

void InformarFilaEliminada(const QString& formulario, const QString& evento,
                           const Kendrum::Fallo& fallo, bool guardaba) {
  PunteroNormal();
  frmGestErrores_718::ErrorADisco(formulario, evento, fallo.Descripcion());
  MostrarMensaje(TextoFilaEliminada(fallo, BaseIdioma, guardaba), Texto(102), kMensajeFallo);
}

// AtenderEvento asks this before it tests for a database fault, so a fault accepted here is not
// logged.
bool EsFalloUsuario(const Kendrum::Fallo& fallo) {
  return EsFalloEscritura(fallo) || EsFalloImpresion(fallo);
}

// Callers must have asked EsFalloUsuario first: whatever is not a write fault gets the printing
// title.
void InformarFalloUsuario(const Kendrum::Fallo& fallo) {
  PunteroNormal();
  MostrarMensaje(fallo.Descripcion(),
                 EsFalloEscritura(fallo) ? TituloFalloEscritura() : TituloFalloImpresion(),
                 kMensajeFallo);
}
