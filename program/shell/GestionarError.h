#pragma once
// The program's fault path. A procedure that can fail raises the fault again
// with its location text (object, point, procedure) in one of two fixed
// forms; a top-level event handler hands it to the error window and the
// program goes on.

#include <QString>

#include <exception>

#include "library/data/Fallo.h"

// Source of the faults the program raises itself.
inline const QString kOrigenVertalo = QStringLiteral("Vertalo");

// The fault of a standard exception that escaped the program's own code
// (number 51, "internal error"), so that it travels the same path.
Kendrum::Fallo FalloInterno(const std::exception& e);

// Location, CR LF, old description: the model classes, the value conversions
// and the error window's own procedures.
Kendrum::Fallo ConLugarDelante(const Kendrum::Fallo& f, const QString& lugar);
// Location, old description, CR LF: start-up, the main window's procedures,
// list filling and caption routines.
Kendrum::Fallo ConLugarDetras(const Kendrum::Fallo& f, const QString& lugar);

// Runs `cuerpo`; a fault leaving it is raised again in the first form.
template <class F>
auto RelanzarDelante(const QString& lugar, F&& cuerpo) -> decltype(cuerpo()) {
  try {
    return cuerpo();
  } catch (const Kendrum::Fallo& f) {
    throw ConLugarDelante(f, lugar);
  } catch (const std::exception& e) {
    throw ConLugarDelante(FalloInterno(e), lugar);
  }
}

// Runs `cuerpo`; a fault leaving it is raised again in the second form.
template <class F>
auto RelanzarDetras(const QString& lugar, F&& cuerpo) -> decltype(cuerpo()) {
  try {
    return cuerpo();
  } catch (const Kendrum::Fallo& f) {
    throw ConLugarDetras(f, lugar);
  } catch (const std::exception& e) {
    throw ConLugarDetras(FalloInterno(e), lugar);
  }
}

// Shows the error window for a fault and returns when the user closed it.
void GestionarError(const QString& formulario, const QString& Evento, const QString& DescError);

// GestionarError for a top-level handler: when the error window itself
// fails, a plain message box shows both faults instead.
void InformarFallo(const QString& formulario, const QString& evento, const QString& descripcion);

// The top-level convention of every window event, menu and toolbar command:
// a fault leaving `cuerpo` goes to GestionarError with the window's name and
// the handler's location text, and the handler ends normally.
template <class F>
void AtenderEvento(const QString& formulario, const QString& evento, F&& cuerpo) {
  QString descripcion;
  try {
    cuerpo();
    return;
  } catch (const Kendrum::Fallo& f) {
    descripcion = f.Descripcion();
  } catch (const std::exception& e) {
    descripcion = FalloInterno(e).Descripcion();
  }
  InformarFallo(formulario, evento, descripcion);
}
