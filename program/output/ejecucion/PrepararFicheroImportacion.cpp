#include "program/output/ejecucion/PrepararFicheroImportacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/dialogos/CursorEspera.h"

namespace {

constexpr qsizetype kLongitudRegistro = 500;
const QByteArray kFinLinea = QByteArrayLiteral("\r\n");

// The length without the blanks around the text; the records pad with
// blanks only.
qsizetype LongitudSinBlancos(const QByteArray& linea) {
  qsizetype inicio = 0, fin = linea.size();
  while (inicio < fin && linea[inicio] == ' ') ++inicio;
  while (fin > inicio && linea[fin - 1] == ' ') --fin;
  return fin - inicio;
}

// The first line cut into records, the last one with what is left (1 to
// 500 characters), then the other lines as they are. Single-byte text: a
// byte is a character.
void Convertir(const QByteArray& primera, QFile& entrada, QSaveFile& salida) {
  QByteArrayView resto(primera);
  while (resto.size() > kLongitudRegistro) {
    Escribir(salida, resto.first(kLongitudRegistro).toByteArray() + kFinLinea);
    resto = resto.sliced(kLongitudRegistro);
  }
  Escribir(salida, resto.toByteArray() + kFinLinea);
  while (!entrada.atEnd()) Escribir(salida, LeerBytesLinea(entrada) + kFinLinea);
}

}  // namespace

QString PrepararFicheroImportacion(const QString& rutaElegida, cImportacion& estado,
                                   const QString& carpeta) {
  const CursorEspera espera;
  if (rutaElegida.isEmpty() || !QFileInfo(rutaElegida).isFile()) return {};
  QFile entrada(rutaElegida);
  AbrirParaLeer(entrada);
  const QByteArray primera = LeerBytesLinea(entrada);
  if (LongitudSinBlancos(primera) <= kLongitudRegistro) {
    estado.Estatal = false;
    return rutaElegida;
  }

  QSaveFile salida(QDir(carpeta).filePath(kArchivoConvertido));
  AbrirParaEscribir(salida);
  Convertir(primera, entrada, salida);
  Confirmar(salida);
  estado.Estatal = true;
  return salida.fileName();
}

int32_t ContarLineas(const QString& ruta, bool soloRegistros) {
  QFile archivo(ruta);
  AbrirParaLeer(archivo);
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
