#pragma once
// Start-up of the program (module General): the lock, the version, the places
// of the databases and of the telematic folder, the preferences, the splash
// with the upgrade of the user database, and the main window.

#include <QString>

// The folders start-up works with: the program's own folder, the user's home
// (where "telematica" lives) and the temporary folder (where the lock lives).
struct Lugares {
  QString programa;
  QString personal;
  QString temporal;
};

// The folders of this run: the executable's folder, the home, the temporary
// folder.
Lugares LugaresDelSistema();

// The database folder for a program folder, ending in "/": when the folder's
// path holds "cliente" (any case) at 1-based position p, its first p - 2
// characters followed by "/Tablas/" (a program in /prog/cliente uses
// /prog/Tablas/); otherwise the folder itself followed by "/Tablas/".
QString RutaTablasDe(const QString& carpetaPrograma);

// Creates the telematic folder when missing and sets RutaTelematica,
// RutaTablas, RutaMdbMod and RutaMdbLec. A database file that does not exist
// is fault 53 naming it, so that nothing ever creates an empty one.
void InicializarTodo(const Lugares& lugares);

// The check of the user database before anything works with it
// (cConexionDAO::ComprobarBase): a read-only or damaged file, or one that
// lacks a table, is the fault of a database file naming it, and the file is
// left as it was. On any thread.
void ComprobarBaseUsuario();

// Loads the stored preferences: the address of the version service, the
// language and the update-at-start flag (PreferenciasInicio.h).
void LeerPreferencias();

// Shows the splash at once; checks the user database (ComprobarBaseUsuario)
// and reads the preferences on a thread of their own while it paints; keeps
// it for its minimum time (running the update check when the stored flag is
// 1); upgrades the user database, again on a thread of its own, while it
// shows; and closes it.
void MostrarInicio();

// Brings the user database up to the current schema through the library. On
// any thread.
void Traspaso();

// The whole start-up, up to the main window's first activation. A fault in
// any step is raised again with "General.Main" in front.
void Main(const Lugares& lugares);

// Runs Main; a fault is shown in a message box with its number and its
// description (and written to the error stream); the fault of a database
// file with its text in the interface language, its description going to
// the fault log. Returns 0 when the program
// is up and running, 1 when start-up failed.
int Arrancar(const Lugares& lugares);
