#pragma once
// The end of the program's fault path: a top-level event handler hands the
// fault, with the location texts it gathered on its way up, to the error
// window, and the program goes on.

#include <QString>

#include <exception>
#include <optional>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

// The fault of a standard exception that escaped the program's own code
// (number 51, "internal error"), so that it travels the same path.
Kendrum::Fallo FalloInterno(const std::exception& e);

// Runs `cuerpo`; a fault leaving it is raised again with the location, CR LF
// and its old description: the form of the model classes and of the error
// window's own procedures. A standard exception travels as FalloInterno.
template <class F>
auto ConLugarYSalto(const QString& lugar, F&& cuerpo) -> decltype(cuerpo()) {
  try {
    return cuerpo();
  } catch (const Kendrum::Fallo& f) {
    throw FalloConLugarYSalto(f, lugar);
  } catch (const std::exception& e) {
    throw FalloConLugarYSalto(FalloInterno(e), lugar);
  }
}

// Shows the error window for a fault and returns when the user closed it.
void GestionarError(const QString& formulario, const QString& Evento, const QString& DescError);

// GestionarError for a top-level handler: when the error window itself
// fails, a plain message box shows both faults instead.
void InformarFallo(const QString& formulario, const QString& evento, const QString& descripcion);

// A fault of a database file (Kendrum::EsFalloDeBase), which the user can
// mend: its description, with the engine's text and the statement, goes to
// the fault log, and the user is told in the interface language what
// happened to which file.
void InformarFalloBase(const QString& formulario, const QString& evento,
                       const Kendrum::Fallo& fallo);

// A fault the user mends alone: a file that could not be written
// (EsFalloEscritura) or a print that failed (EsFalloImpresion). Its
// description is the whole message; it is shown in the program's message box
// and is neither an error window nor a line of the fault log.
bool EsFalloUsuario(const Kendrum::Fallo& fallo);
void InformarFalloUsuario(const Kendrum::Fallo& fallo);

// The top-level convention of every window event, menu and toolbar command:
// a fault leaving `cuerpo` goes to GestionarError with the window's name and
// the handler's location text (InformarFalloBase for a fault of a database
// file, InformarFalloUsuario for one the user mends alone), and the handler
// ends normally.
template <class F>
void AtenderEvento(const QString& formulario, const QString& evento, F&& cuerpo) {
  QString descripcion;
  try {
    cuerpo();
    return;
  } catch (const Kendrum::Fallo& f) {
    if (EsFalloUsuario(f)) {
      InformarFalloUsuario(f);
      return;
    }
    if (Kendrum::EsFalloDeBase(f.Numero())) {
      InformarFalloBase(formulario, evento, f);
      return;
    }
    descripcion = f.Descripcion();
  } catch (const std::exception& e) {
    descripcion = FalloInterno(e).Descripcion();
  }
  InformarFallo(formulario, evento, descripcion);
}

// A fault of a return, declarant or record that another copy of the program
// deleted while a window still showed it (Kendrum::FalloDeclaracionNoExiste).
bool EsFilaEliminada(const Kendrum::Fallo& fallo);

// Tells the user which one it was, in the interface language (with
// `guardaba`, also that nothing was saved); the fault's detail goes to the
// fault log.
void InformarFilaEliminada(const QString& formulario, const QString& evento,
                           const Kendrum::Fallo& fallo, bool guardaba);

// AtenderEvento for a handler that acts on what another copy of the program
// may have deleted: such a fault (EsFilaEliminada) goes to `alEliminada`,
// which tells the user (InformarFilaEliminada) and leaves the window in a
// sound place, itself under AtenderEvento; every other fault goes as usual.
template <class F, class G>
void AtenderEvento(const QString& formulario, const QString& evento, F&& cuerpo, G&& alEliminada) {
  std::optional<Kendrum::Fallo> eliminada;
  AtenderEvento(formulario, evento, [&] {
    try {
      cuerpo();
    } catch (const Kendrum::Fallo& f) {
      if (!EsFilaEliminada(f)) throw;
      eliminada = f;
    }
  });
  if (eliminada) AtenderEvento(formulario, evento, [&] { alEliminada(*eliminada); });
}
