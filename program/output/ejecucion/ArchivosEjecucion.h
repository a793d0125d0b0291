#pragma once
// Where the import and validation runs leave their files for the user (the
// error file "ErrImp718.txt"), and how the runs and copies open and write
// their files; record files are read through LectorRegistros.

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
// Opens `archivo` for writing through its temporary name, writes to it, and
// renames the complete file into place. A file that cannot be written (a
// full disk, a read-only or missing folder) is the write fault that names it
// (FallosEscritura.h); the former file stays.
void AbrirParaEscribir(QSaveFile& archivo);
void Escribir(QSaveFile& archivo, const QByteArray& bytes);
void Confirmar(QSaveFile& archivo);
