#pragma once
// The desktop ending the session (logging out, shutting down): while the
// session manager lets the program ask, each working window with unsaved
// changes asks its own question (ConfirmarSalidaTrabajo), and a refusal
// cancels the end of the session. Without leave to ask, nothing is asked.

#include <QObject>

// What the handler needs of the session manager (QSessionManager has these
// members): whether the program may ask the user, the hand-back of that
// leave once asked, and the cancel of the session's end.
template <class Sesion>
void AtenderFinSesion(Sesion& sesion, bool (*confirmar)()) {
  if (!sesion.allowsInteraction()) return;
  const bool sale = confirmar();
  sesion.release();
  if (!sale) sesion.cancel();
}

// Connects the application's commitDataRequest, for as long as `dueno` lives,
// to AtenderFinSesion with the working windows' questions.
void VigilarFinSesion(QObject* dueno);
