#pragma once
// The lines of a record file as text. The format's own code page is
// Windows-1252, and a file in it is read as before. A file a user saved as
// UTF-8 is read as UTF-8: one that begins with the byte-order mark (the mark
// is not data), or one without it that is valid UTF-8 and holds multi-byte
// sequences. Its names keep their accents and "Ñ", and its records their 500
// characters, so the same records read the same in either encoding. A byte
// that is not valid UTF-8 in a file read as UTF-8 becomes the replacement
// character U+FFFD in its line, which the line's checks fault: the other
// lines read as usual. Everything the program writes stays Windows-1252.
//
// The file is read in large blocks and cut into lines in memory: an import
// of a million lines spends its time on the lines, not on reading them.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

enum class CodificacionRegistros { Windows1252, Utf8 };

// Checks bytes as they come, in pieces of any size, for valid UTF-8.
class ValidadorUtf8 {
 public:
  void Anadir(QByteArrayView bytes);
  // Valid so far, and no sequence left open at the end.
  bool Valido() const { return valido_ && pendientes_ == 0; }
  // A sequence of more than one byte was seen.
  bool ConMultibyte() const { return multibyte_; }

 private:
  bool valido_ = true;
  bool multibyte_ = false;
  int pendientes_ = 0;
  // The range the next continuation byte must lie in (the first one after
  // some lead bytes is narrower: no overlong form, no surrogate, nothing
  // beyond U+10FFFF).
  unsigned char bajo_ = 0x80;
  unsigned char alto_ = 0xBF;
};

// The byte-order mark of UTF-8.
inline const QByteArray kMarcaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

// How the record file `ruta` is read; Windows-1252 when it cannot be read
// (the run then reports that itself).
CodificacionRegistros CodificacionFichero(const QString& ruta);

// True when the file holds no record: nothing but blanks, line ends and a
// byte-order mark (a file that cannot be read is not said to be empty).
bool FicheroVacio(const QString& ruta);
// What the import and validation windows say of such a file, naming it.
QString MensajeFicheroVacio(const QString& ruta);

// False when the file is plainly not text, judged by its beginning alone so
// that the answer comes at once whatever its size (a disk image chosen by
// mistake): a NUL byte in its first block, or no line end within the length
// of its first few records when those bytes do not begin as the state layout
// does, with a record type. A file that cannot be read is not judged here.
bool FicheroTexto(const QString& ruta);
// What the windows say of a file that is not text, naming it.
QString MensajeFicheroNoTexto(const QString& ruta);
// A fault with that message when the file is not text: nothing is converted
// or written for such a file.
void ExigirFicheroTexto(const QString& ruta);

class LectorRegistros {
 public:
  // Opens `ruta` for reading (a fault naming it when it cannot be read)
  // after looking at its encoding.
  explicit LectorRegistros(const QString& ruta);

  // No line left (reading on to know it).
  bool Fin();
  // The next line without its line end (CR LF or LF).
  QString Linea();
  // The same as bytes, for a Windows-1252 file copied byte for byte.
  QByteArray BytesLinea() { return SiguienteLinea().toByteArray(); }
  CodificacionRegistros Codificacion() const { return codificacion_; }

 private:
  // The next line's bytes, valid until the next call; a fault naming the
  // file when it cannot be read on.
  QByteArrayView SiguienteLinea();
  // Keeps the bytes not yet taken and reads the next block after them.
  void Rellenar();

  QFile archivo_;
  CodificacionRegistros codificacion_;
  QByteArray bloque_;
  qsizetype inicio_ = 0;  // where the next line begins in bloque_
  qsizetype fin_ = 0;     // the end of the file's bytes in bloque_
  bool agotado_ = false;  // nothing more to read from the file
};
