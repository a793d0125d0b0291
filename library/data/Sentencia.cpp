/*
 * Wraps one SQLite statement: values are bound, Paso steps through the rows, the column readers
 * take cells of the current row, and Reiniciar rewinds it for the next run. Texts are bound with
 * SQLITE_STATIC, so SQLite reads them straight from textos_ or from the caller's buffer.
 * enlazados_ remembers what the typed bindings left in each placeholder, so that an equal value
 * can skip the call. It must stay in step with SQLite, which is why a typed binding marks its
 * entry kOtro before it tries a new value.
 */
#include "library/data/Sentencia.h"

#include <bit>
#include <sqlite3.h>

#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/FalloSqlite.h"

namespace Kendrum {

Sentencia::Sentencia(sqlite3* base, const QString& sql) : base_(base), sql_(sql) {
  const QByteArray texto = sql.toUtf8();
  const int r = sqlite3_prepare_v3(base_, texto.constData(), static_cast<int>(texto.size()),
                                   SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (r != SQLITE_OK) {
    // The fault is built first, while the handle still reports the error of this prepare. The
    // statement is finalized here because a constructor that throws gets no destructor call.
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
// Answers whether `destino` changed.
bool EnUtf8(QStringView texto, QByteArray& destino, bool guardado = false) {
  const auto* origen = reinterpret_cast<const char16_t*>(texto.constData());
  const qsizetype n = texto.size();
  // The passes run without an early exit, so that the compiler widens them;
  // a text equal to the one there (a run of rows repeats many) takes one.
  char16_t todos = 0;
  bool comilla = false;
  if (destino.size() == n && !destino.isNull()) {
    char16_t distintos = 0;
    const char* d = destino.constData();
    for (qsizetype i = 0; i < n; ++i) {
      todos |= origen[i];
      comilla |= origen[i] == u'\'';
      distintos |= static_cast<char16_t>(origen[i] ^ static_cast<unsigned char>(d[i]));
    }
    // Equal units prove equal text only for ASCII, where one unit is one UTF-8 byte. A text with
    // an apostrophe to be replaced has to go on as well, since its stored form differs from the
    // source.
    if (distintos == 0 && todos < 0x80 && !(guardado && comilla)) return false;
  } else {
    for (qsizetype i = 0; i < n; ++i) {
      todos |= origen[i];
      comilla |= origen[i] == u'\'';
    }
  }
  // The slow path also takes ASCII texts with an apostrophe, because the acute accent needs two
  // bytes in UTF-8: "O'Neil" has 6 characters and is stored in 7 bytes.
  if (todos >= 0x80 || (guardado && comilla)) {
    QByteArray nuevo =
        guardado ? General::QuitarComillas(texto.toString()).toUtf8() : texto.toUtf8();
    // Keeping the old buffer matters to the caller: false means that a pointer SQLite already
    // holds still leads to the right bytes.
    if (nuevo == destino) return false;
    destino = std::move(nuevo);
    return true;
  }
  destino.resize(n);
  char* d = destino.data();
  for (qsizetype i = 0; i < n; ++i) d[i] = static_cast<char>(origen[i]);
  return true;
}

}  // namespace

void Sentencia::Enlazar(const QVariantList& valores) {
  // SQLite refuses to bind to a statement that is in the middle of a run, so it is reset first.
  sqlite3_reset(stmt_);
  // Every placeholder is bound afresh here, or left as it was by none.
  enlazados_.clear();
  if (textos_.size() < static_cast<size_t>(valores.size())) textos_.resize(valores.size());
  for (int i = 0; i < valores.size(); ++i) {
    const QVariant& v = valores[i];
    int r = SQLITE_OK;
    if (v.isNull()) {
      // SQLite counts placeholders from 1, the list from 0.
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
    // Placeholders before the failed one stay bound to the new values; enlazados_ is already
    // empty, so a later typed binding will not mistake them for its own.
    if (r != SQLITE_OK) Fallar(r);
  }
}

// Grows the list up to k; new entries start as kOtro and so match no value. The reference holds
// until a later call makes the list grow again.
Sentencia::Enlazado& Sentencia::EnlazadoEn(int k) {
  if (enlazados_.size() <= static_cast<size_t>(k)) enlazados_.resize(static_cast<size_t>(k) + 1);
  return enlazados_[static_cast<size_t>(k)];
}

void Sentencia::EnlazarEnteroNuevo(int k, int64_t valor) {
  Enlazado& e = EnlazadoEn(k);
  // Marked unknown before the call: if the binding throws, the next call with the old value binds
  // again instead of trusting a stale entry.
  e.tipo = Enlazado::kOtro;
  const int r = sqlite3_bind_int64(stmt_, k + 1, valor);
  if (r != SQLITE_OK) Fallar(r);
  e = {.tipo = Enlazado::kEntero, .entero = valor};
}

void Sentencia::EnlazarReal(int k, double valor) {
  Enlazado& e = EnlazadoEn(k);
  // Compared bit by bit: -0 and 0 are two values, and a NaN equals itself.
  if (e.tipo == Enlazado::kReal &&
      std::bit_cast<uint64_t>(e.real) == std::bit_cast<uint64_t>(valor))
    return;
  e.tipo = Enlazado::kOtro;
  const int r = sqlite3_bind_double(stmt_, k + 1, valor);
  if (r != SQLITE_OK) Fallar(r);
  e = {.tipo = Enlazado::kReal, .real = valor};
}

void Sentencia::EnlazarUtf8(int k, const QByteArray& texto) {
  // A null pointer would bind SQL NULL, so a null array is replaced by "". The bytes are not
  // copied: `texto` must outlive the run unchanged, as the entries of textos_ do.
  const int r = sqlite3_bind_text(stmt_, k + 1, texto.isNull() ? "" : texto.constData(),
                                  static_cast<int>(texto.size()), SQLITE_STATIC);
  if (r != SQLITE_OK) Fallar(r);
}

void Sentencia::EnlazarTextoGuardado(int k, QStringView valor) {
  Enlazado& e = EnlazadoEn(k);
  // Growing the vector moves the QByteArray objects but not their heap buffers, so texts bound to
  // other placeholders stay where SQLite expects them.
  if (textos_.size() <= static_cast<size_t>(k)) textos_.resize(static_cast<size_t>(k) + 1);
  QByteArray& texto = textos_[static_cast<size_t>(k)];
  if (valor.isEmpty()) {
    // Many fields of a record are empty: the empty text needs no room.
    if (e.tipo == Enlazado::kTexto && texto.isEmpty()) return;
    e.tipo = Enlazado::kOtro;
    // The stored text is emptied too, because the shortcut above recognizes an empty binding by
    // kTexto together with an empty entry.
    texto.resize(0);
    const int r = sqlite3_bind_text(stmt_, k + 1, "", 0, SQLITE_STATIC);
    if (r != SQLITE_OK) Fallar(r);
    e.tipo = Enlazado::kTexto;
    return;
  }
  // Both conditions are needed. After "AB", then the integer 5, then "AB" again, the buffer is
  // unchanged but the placeholder holds 5, so the text has to be bound once more.
  if (!EnUtf8(valor, texto, true) && e.tipo == Enlazado::kTexto) return;
  e.tipo = Enlazado::kOtro;
  EnlazarUtf8(k, texto);
  e.tipo = Enlazado::kTexto;
}

void Sentencia::EnlazarTextoUtf8(int k, QByteArrayView valor) {
  Enlazado& e = EnlazadoEn(k);
  // The bytes belong to the caller and may change later, so nothing is remembered for comparison
  // and each call binds.
  e.tipo = Enlazado::kOtro;
  const int r = sqlite3_bind_text(stmt_, k + 1, valor.isNull() ? "" : valor.data(),
                                  static_cast<int>(valor.size()), SQLITE_STATIC);
  if (r != SQLITE_OK) Fallar(r);
}

bool Sentencia::Paso() {
  const int r = sqlite3_step(stmt_);
  if (r == SQLITE_ROW) return true;
  if (r == SQLITE_DONE) return false;
  // Built before the reset, while the handle still reports this step's error; the reset then
  // leaves the statement ready for another run.
  Fallo fallo = FalloSqlite(base_, r, sql_);
  sqlite3_reset(stmt_);
  throw fallo;
}

// sqlite3_reset repeats the error of the last step, which Paso has already thrown, so its result
// is dropped.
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
      // A null cell becomes an unset QVariant, which Valor::DeQVariant turns into Null.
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
      auto* d = reinterpret_cast<char16_t*>(destino.data());
      for (int i = 0; i < bytes; ++i) d[i] = static_cast<unsigned char>(datos[i]);
      return;
    }
    default:
      // Null cells and blobs both end here as empty text.
      destino.resize(0);
  }
}

QByteArrayView Sentencia::Utf8Columna(int k) const {
  // The text is asked for before its length: a number is converted by the first call, so 12 is
  // then measured as 2 bytes. A null cell gives a null view of length 0.
  const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, k));
  return {texto, sqlite3_column_bytes(stmt_, k)};
}

int64_t Sentencia::EnteroColumna(int k) const { return sqlite3_column_int64(stmt_, k); }

double Sentencia::RealColumna(int k) const { return sqlite3_column_double(stmt_, k); }

// SQLite keeps this count per handle, for the last finished INSERT, UPDATE or DELETE, so read it
// before another statement writes through the same base_.
int Sentencia::Cambiadas() const { return sqlite3_changes(base_); }

}  // namespace Kendrum
