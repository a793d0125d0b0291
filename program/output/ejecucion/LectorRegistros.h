#pragma once
// The lines of a record file as text. The format's own code page is
// Windows-1252, and a file in it is read as before. A file a user saved as
// UTF-8 (valid UTF-8 that holds multi-byte sequences, with or without a
// byte-order mark) is read as UTF-8, its byte-order mark not data: its names
// keep their accents and "Ñ", and its records their 500 characters. The same
// records thus read the same in either encoding. Everything the program
// writes stays Windows-1252.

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

class LectorRegistros {
 public:
  // Opens `ruta` for reading (a fault naming it when it cannot be read)
  // after looking at its encoding.
  explicit LectorRegistros(const QString& ruta);

  bool Fin() const { return archivo_.atEnd(); }
  // The next line without its line end (CR LF or LF).
  QString Linea();
  // The same as bytes, for a Windows-1252 file copied byte for byte.
  QByteArray BytesLinea();
  CodificacionRegistros Codificacion() const { return codificacion_; }

 private:
  QFile archivo_;
  CodificacionRegistros codificacion_;
};
