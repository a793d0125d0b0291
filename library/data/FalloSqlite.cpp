/*
 * Turns a failed engine call into a Fallo. The handle overload collects the engine's text and the
 * file path and passes them to the other, which picks the number through NumeroDe and words the
 * description. Only a plain SQL failure leaves without a file name.
 */
#include "library/data/FalloSqlite.h"

#include <sqlite3.h>

namespace Kendrum {

namespace {

// The engine names a missing table only in its text.
const QString kSinTabla = QStringLiteral("no such table: ");

long NumeroDe(int codigo, const QString& textoMotor) {
  // The low byte is the primary result code; extended codes add detail above it.
  // SQLITE_IOERR_SHORT_READ, 522, gives 10, which is SQLITE_IOERR.
  switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return FalloBaseOcupada;
    case SQLITE_READONLY:
      return FalloBaseSoloLectura;
    case SQLITE_FULL:
      return FalloDiscoLleno;
    case SQLITE_IOERR:
      return FalloDisco;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return FalloBaseDatos;
    case SQLITE_ERROR:
      if (textoMotor.startsWith(kSinTabla)) return FalloTablaNoEncontrada;
      return FalloSql;
    default:
      return FalloSql;
  }
}

}  // namespace

Fallo FalloSqlite(int codigo, const QString& textoMotor, const QString& ruta, const QString& sql) {
  const long numero = NumeroDe(codigo, textoMotor);
  // Both texts go in with one arg call, so a "%1" inside the engine's text or the statement is not
  // taken for a place marker.
  QString descripcion = sql.isEmpty() ? textoMotor : QStringLiteral("%1 [%2]").arg(textoMotor, sql);
  if (numero == FalloSql) return Fallo(numero, kOrigenKendrum, descripcion);
  QString tabla;
  if (numero == FalloTablaNoEncontrada) {
    tabla = textoMotor.mid(kSinTabla.size());
    // "main.tOperadores" names the same table as "tOperadores".
    if (tabla.startsWith(QStringLiteral("main."))) tabla = tabla.mid(5);
  }
  return Fallo(numero, kOrigenKendrum, QStringLiteral("'%1': %2").arg(ruta, descripcion))
      .ConBaseDatos(ruta, tabla);
}

Fallo FalloSqlite(sqlite3* base, int codigo, const QString& sql) {
  const char* ruta = sqlite3_db_filename(base, "main");
  // The engine's message belongs to its latest call on this handle, so build the fault before
  // using the handle again.
  return FalloSqlite(codigo, QString::fromUtf8(sqlite3_errmsg(base)),
                     ruta ? QString::fromUtf8(ruta) : QString(), sql);
}

}  // namespace Kendrum
