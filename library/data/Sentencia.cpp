#include "library/data/Sentencia.h"

#include <sqlite3.h>

#include "library/data/Conversiones.h"
#include "library/data/FalloSqlite.h"
#include "library/data/General.h"

namespace Kendrum {

Sentencia::Sentencia(sqlite3* base, const QString& sql) : base_(base), sql_(sql) {
  const QByteArray texto = sql.toUtf8();
  const int r = sqlite3_prepare_v3(base_, texto.constData(), static_cast<int>(texto.size()),
                                   SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (r != SQLITE_OK) {
    Fallo fallo = FalloSqlite(base_, r, sql_);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw fallo;
  }
}

Sentencia::~Sentencia() { sqlite3_finalize(stmt_); }

void Sentencia::Fallar(int codigo) const { throw FalloSqlite(base_, codigo, sql_); }

namespace {

// The UTF-8 form of `texto` in `destino`, whose room is reused: plain ASCII
// (nearly every bound text) is narrowed in place, without an encoder or a
// new buffer. With `guardado`, each apostrophe becomes an acute accent.
void EnUtf8(QStringView texto, QByteArray& destino, bool guardado = false) {
  const auto* origen = reinterpret_cast<const char16_t*>(texto.constData());
  const qsizetype n = texto.size();
  destino.resize(n);
  char* d = destino.data();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = origen[i];
    if (c >= 0x80 || (guardado && c == u'\'')) {
      destino = guardado ? General::QuitarComillas(texto.toString()).toUtf8() : texto.toUtf8();
      return;
    }
    d[i] = static_cast<char>(c);
  }
}

}  // namespace

void Sentencia::Enlazar(const QVariantList& valores) {
  sqlite3_reset(stmt_);
  if (textos_.size() < static_cast<size_t>(valores.size())) textos_.resize(valores.size());
  for (int i = 0; i < valores.size(); ++i) {
    const QVariant& v = valores[i];
    int r = SQLITE_OK;
    if (v.isNull()) {
      r = sqlite3_bind_null(stmt_, i + 1);
    } else {
      // The common types are read in place; the others through QVariant's
      // conversions.
      switch (v.typeId()) {
        case QMetaType::Bool:
          r = sqlite3_bind_int(stmt_, i + 1, v.toBool() ? 1 : 0);
          break;
        case QMetaType::Int:
          r = sqlite3_bind_int(stmt_, i + 1, *static_cast<const int*>(v.constData()));
          break;
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
          r = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
          break;
        case QMetaType::Double:
          r = sqlite3_bind_double(stmt_, i + 1, *static_cast<const double*>(v.constData()));
          break;
        case QMetaType::Float:
          r = sqlite3_bind_double(stmt_, i + 1, v.toDouble());
          break;
        default: {
          // The text is kept by the statement until the next binding, so
          // SQLite can read it in place.
          if (v.typeId() == QMetaType::QString)
            EnUtf8(*static_cast<const QString*>(v.constData()), textos_[i]);
          else
            EnUtf8(v.toString(), textos_[i]);
          r = sqlite3_bind_text(stmt_, i + 1, textos_[i].constData(),
                                static_cast<int>(textos_[i].size()), SQLITE_STATIC);
        }
      }
    }
    if (r != SQLITE_OK) Fallar(r);
  }
}

void Sentencia::EnlazarEntero(int k, int64_t valor) {
  const int r = sqlite3_bind_int64(stmt_, k + 1, valor);
  if (r != SQLITE_OK) Fallar(r);
}

void Sentencia::EnlazarReal(int k, double valor) {
  const int r = sqlite3_bind_double(stmt_, k + 1, valor);
  if (r != SQLITE_OK) Fallar(r);
}

void Sentencia::EnlazarUtf8(int k, const QByteArray& texto) {
  const int r = sqlite3_bind_text(stmt_, k + 1, texto.isNull() ? "" : texto.constData(),
                                  static_cast<int>(texto.size()), SQLITE_STATIC);
  if (r != SQLITE_OK) Fallar(r);
}

void Sentencia::EnlazarTextoGuardado(int k, QStringView valor) {
  if (valor.isEmpty()) {
    // Many fields of a record are empty: the empty text needs no room.
    const int r = sqlite3_bind_text(stmt_, k + 1, "", 0, SQLITE_STATIC);
    if (r != SQLITE_OK) Fallar(r);
    return;
  }
  if (textos_.size() <= static_cast<size_t>(k)) textos_.resize(static_cast<size_t>(k) + 1);
  EnUtf8(valor, textos_[static_cast<size_t>(k)], true);
  EnlazarUtf8(k, textos_[static_cast<size_t>(k)]);
}

bool Sentencia::Paso() {
  const int r = sqlite3_step(stmt_);
  if (r == SQLITE_ROW) return true;
  if (r == SQLITE_DONE) return false;
  Fallo fallo = FalloSqlite(base_, r, sql_);
  sqlite3_reset(stmt_);
  throw fallo;
}

void Sentencia::Reiniciar() { sqlite3_reset(stmt_); }

int Sentencia::CantidadColumnas() const { return sqlite3_column_count(stmt_); }

QString Sentencia::NombreColumna(int k) const {
  return QString::fromUtf8(sqlite3_column_name(stmt_, k));
}

bool Sentencia::ColumnaNula(int k) const { return sqlite3_column_type(stmt_, k) == SQLITE_NULL; }

QVariant Sentencia::Columna(int k) const {
  switch (sqlite3_column_type(stmt_, k)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, k)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, k));
    case SQLITE_TEXT:
      return QVariant(
          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, k)),
                            sqlite3_column_bytes(stmt_, k)));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, k)),
                                 sqlite3_column_bytes(stmt_, k)));
    default:
      return QVariant();
  }
}

void Sentencia::TextoColumna(int k, QString& destino) const {
  switch (sqlite3_column_type(stmt_, k)) {
    case SQLITE_INTEGER:
      destino.setNum(static_cast<qlonglong>(sqlite3_column_int64(stmt_, k)));
      return;
    case SQLITE_FLOAT:
      destino = TextoNumero(sqlite3_column_double(stmt_, k));
      return;
    case SQLITE_TEXT: {
      const auto* datos = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, k));
      const int bytes = sqlite3_column_bytes(stmt_, k);
      // Plain ASCII (most cells) is widened in place, without a decoder.
      bool ascii = true;
      for (int i = 0; i < bytes && ascii; ++i) ascii = static_cast<unsigned char>(datos[i]) < 0x80;
      if (!ascii) {
        destino = QString::fromUtf8(datos, bytes);
        return;
      }
      destino.resize(bytes);
      char16_t* d = reinterpret_cast<char16_t*>(destino.data());
      for (int i = 0; i < bytes; ++i) d[i] = static_cast<unsigned char>(datos[i]);
      return;
    }
    default:
      destino.resize(0);
  }
}

QByteArrayView Sentencia::Utf8Columna(int k) const {
  const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, k));
  return {texto, sqlite3_column_bytes(stmt_, k)};
}

int64_t Sentencia::EnteroColumna(int k) const { return sqlite3_column_int64(stmt_, k); }

double Sentencia::RealColumna(int k) const { return sqlite3_column_double(stmt_, k); }

int Sentencia::Cambiadas() const { return sqlite3_changes(base_); }

}  // namespace Kendrum
