#pragma once
// Our stand-in for the outside library's backup and restore of the user
// database, with its own dialogs. A backup is a consistent copy of the live
// database stamped with the schema tag of the reference database; a restore
// puts back only a file that passes every check, and replaces the live
// database in one rename.

#include <QString>

#include <cstdint>

class QWidget;

namespace Tressa {

class cSaveAsRestore {
 public:
  // File names and folders of the copy: origin to destination (swapped for
  // a restore); a folder may end in "/" or "\" or in neither.
  QString ArchivoOrigen;
  QString ArchivoDestino;
  QString RutaOrigen;
  QString RutaDestino;
  // File-dialog filter in the classic "description|patterns" form.
  QString Filtro;
  // Language of the dialogs: 0 Spanish, any other value Basque. The file
  // dialogs' labels and buttons are Qt's, in the language of the Qt texts
  // the program has installed.
  int32_t Idioma = 0;
  // The window that owns the dialogs.
  QWidget* Parent = nullptr;
  // The reference database and the table and column that hold the schema
  // tag stamped into every copy.
  QString BDLectura;
  QString BDTabla;
  QString BDCampo;

  // Asks where to write the copy (proposing RutaDestino/ArchivoDestino) and
  // writes it; every outcome is told to the user.
  void CrearBackup();
  // Asks for a copy (proposing RutaOrigen/ArchivoOrigen), checks it and, once
  // the user confirms, makes it the database RutaDestino/ArchivoDestino.
  // True when the database was replaced; a refused or cancelled restore
  // changes nothing.
  bool CrearRestore();

 private:
  QString Texto(const char* castellano, const char* euskera) const;
  void Avisar(const QString& texto, bool esError) const;
  // The schema tag of the reference database; false (told) when unreadable.
  bool LeerEtiqueta(QString& etiqueta) const;
};

// Why `archivo` cannot be restored over a user database whose copies carry
// `etiqueta`, in the language of `idioma`; empty when it can.
QString MotivoRechazoCopia(const QString& archivo, const QString& etiqueta, int32_t idioma);

// A classic filter ("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb") as a file dialog's
// name filters.
QStringList FiltrosDialogo(const QString& filtro);

}  // namespace Tressa
