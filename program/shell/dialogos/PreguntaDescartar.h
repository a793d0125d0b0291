#pragma once
// The question a window asks before it throws away the changes the user has
// not saved: its text says what was changed, and its title what Aceptar
// does ("Descartar cambios").

// True when the user, asked with the string `texto` of the string table,
// answers Aceptar: the changes are to be dropped. False (the window stays,
// with its changes) for Cancelar or the box closed.
bool PreguntarDescartar(int texto);
