#pragma once
// Where the import and validation runs leave their files for the user (the
// converted copy "tmp.txt" and the error file "ErrImp718.txt"), and how the
// runs and copies open, read and write their files.

#include <QString>

class QByteArray;
class QFile;
class QSaveFile;

// The program's folder (CarpetaPrograma) when the program may write there;
// otherwise (an installed program) the program's data folder in the user's
// home, created when missing.
QString CarpetaArchivosPrograma();

// Opens `archivo` for reading; a fault naming it otherwise, number 53 when
// it does not exist.
void AbrirParaLeer(QFile& archivo);
// Opens `archivo` for writing through its temporary name; when that cannot be
// done, a fault whose description names the folder.
void AbrirParaEscribir(QSaveFile& archivo);
// Renames the complete file into place; a fault naming the file otherwise
// (a full disk), and the former file stays.
void Confirmar(QSaveFile& archivo);

// The next line of a record file without its line end (CR LF or LF): as
// bytes, and as the Windows-1252 text they hold.
QByteArray LeerBytesLinea(QFile& entrada);
QString LeerLinea(QFile& entrada);
