#include "program/output/ejecucion/PrepararFicheroImportacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/dialogos/CursorEspera.h"

namespace {

constexpr qsizetype kLongitudRegistro = 500;
const QByteArray kFinLinea = QByteArrayLiteral("\r\n");

// The length without the blanks around the text; the records pad with
// blanks only.
template <class Texto>
qsizetype LongitudSinBlancos(const Texto& linea) {
  qsizetype inicio = 0, fin = linea.size();
  while (inicio < fin && linea[inicio] == u' ') ++inicio;
  while (fin > inicio && linea[fin - 1] == u' ') --fin;
  return fin - inicio;
}

// The first line cut into records, the last one with what is left (1 to
// 500 characters), then the other lines as they are, every line as the
// Windows-1252 bytes `bytes` makes of it. `siguiente` reads the next line.
template <class Texto, class Bytes, class Siguiente>
void Convertir(const Texto& primera, LectorRegistros& entrada, QSaveFile& salida, Bytes bytes,
               Siguiente siguiente) {
  qsizetype inicio = 0;
  for (; primera.size() - inicio > kLongitudRegistro; inicio += kLongitudRegistro)
    Escribir(salida, bytes(primera.mid(inicio, kLongitudRegistro)) + kFinLinea);
  Escribir(salida, bytes(primera.mid(inicio)) + kFinLinea);
  while (!entrada.Fin()) Escribir(salida, bytes(siguiente(entrada)) + kFinLinea);
}

}  // namespace

CarpetaConversion::CarpetaConversion(QString carpeta) : carpeta_(std::move(carpeta)) {
  // A system folder that does not exist reads as no path at all: nothing
  // is made then, least of all at the root.
  const QString sistema = QDir::tempPath();
  if (!sistema.isEmpty() && QFileInfo(sistema).isDir())
    temporal_ =
        std::make_unique<QTemporaryDir>(QDir(sistema).filePath(QStringLiteral("Vertalo-XXXXXX")));
}

CarpetaConversion::~CarpetaConversion() {
  // The system's folder goes with QTemporaryDir; the copy beside the error
  // file, by name.
  if (!temporal_ || !temporal_->isValid())
    QFile::remove(QDir(carpeta_).filePath(kArchivoConvertido));
}

QString CarpetaConversion::Ruta() const {
  return temporal_ && temporal_->isValid() ? temporal_->path() : carpeta_;
}

QString PrepararFicheroImportacion(const QString& rutaElegida, cImportacion& estado,
                                   const QString& carpeta) {
  const CursorEspera espera;
  if (rutaElegida.isEmpty() || !QFileInfo(rutaElegida).isFile()) return {};
  ExigirFicheroTexto(rutaElegida);
  LectorRegistros entrada(rutaElegida);
  // A Windows-1252 file is measured and cut byte for byte, a byte being a
  // character; a UTF-8 one by its characters, and written in Windows-1252.
  const bool utf8 = entrada.Codificacion() == CodificacionRegistros::Utf8;
  const QByteArray primeraBytes = utf8 ? QByteArray() : entrada.BytesLinea();
  const QString primeraTexto = utf8 ? entrada.Linea() : QString();
  const qsizetype longitud =
      utf8 ? LongitudSinBlancos(primeraTexto) : LongitudSinBlancos(primeraBytes);
  if (longitud <= kLongitudRegistro) {
    estado.Estatal = false;
    return rutaElegida;
  }

  QSaveFile salida(QDir(carpeta).filePath(kArchivoConvertido));
  AbrirParaEscribir(salida);
  if (utf8) {
    Convertir(
        primeraTexto, entrada, salida, [](const QString& t) { return AWindows1252(t); },
        [](LectorRegistros& e) { return e.Linea(); });
  } else {
    Convertir(
        primeraBytes, entrada, salida, [](const QByteArray& b) { return b; },
        [](LectorRegistros& e) { return e.BytesLinea(); });
  }
  Confirmar(salida);
  estado.Estatal = true;
  return salida.fileName();
}

int32_t ContarLineas(const QString& ruta, bool soloRegistros) {
  QFile archivo(ruta);
  AbrirParaLeer(archivo);
  // The byte-order mark of a UTF-8 file is not part of its first record.
  if (soloRegistros && archivo.peek(kMarcaUtf8.size()) == kMarcaUtf8 &&
      CodificacionFichero(ruta) == CodificacionRegistros::Utf8)
    archivo.read(kMarcaUtf8.size());
  // Read in blocks and jump from line end to line end: a file of 100,000
  // records is counted before its run.
  constexpr qint64 kBloque = 1 << 20;
  int32_t lineas = 0;
  bool inicioLinea = true;
  while (!archivo.atEnd()) {
    const QByteArray bloque = archivo.read(kBloque);
    const char* p = bloque.constData();
    const char* const fin = p + bloque.size();
    while (p < fin) {
      if (inicioLinea && (!soloRegistros || *p == '1' || *p == '2')) ++lineas;
      const void* salto = std::memchr(p, '\n', size_t(fin - p));
      inicioLinea = salto != nullptr;
      p = salto ? static_cast<const char*>(salto) + 1 : fin;
    }
  }
  return lineas;
}
