/*
 * Runs one query with one whole-number parameter on its own read-only SQLite connection and hands
 * out cells as text. Sqlite() finds the C functions in the library already loaded, the constructor
 * opens, prepares and binds, and Siguiente must return true before EsNulo or Texto is called.
 * Connection and statement are released after the last row, on a fault or in the destructor,
 * whichever comes first.
 */
#include "library/store/ConsultaSQLite.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <QByteArray>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

namespace Kendrum {

namespace {

// The entry points used, taken from the library already in the process.
struct Api {
  decltype(&sqlite3_open_v2) open_v2 = nullptr;
  decltype(&sqlite3_close_v2) close_v2 = nullptr;
  decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
  decltype(&sqlite3_errmsg) errmsg = nullptr;
  decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
  decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
  decltype(&sqlite3_step) step = nullptr;
  decltype(&sqlite3_finalize) finalize = nullptr;
  decltype(&sqlite3_column_type) column_type = nullptr;
  decltype(&sqlite3_column_int64) column_int64 = nullptr;
  decltype(&sqlite3_column_double) column_double = nullptr;
  decltype(&sqlite3_column_text) column_text = nullptr;
  decltype(&sqlite3_column_blob) column_blob = nullptr;
  decltype(&sqlite3_column_bytes) column_bytes = nullptr;
  // Set only once every pointer above is found, so a partly filled table is never handed out.
  bool completa = false;
};

// F is deduced from the pointer being filled, so the cast takes the signature declared in
// sqlite3.h.
template <class F>
bool Tomar(void* biblioteca, F& funcion, const char* nombre) {
  funcion = reinterpret_cast<F>(dlsym(biblioteca, nombre));
  return funcion != nullptr;
}

// The entry points once the driver has loaded the library; null before.
const Api* Sqlite() {
  static Api api;
  if (api.completa) return &api;
  // RTLD_NOLOAD: only the copy the Qt driver loaded, or none.
  void* biblioteca = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!biblioteca) return nullptr;
  // The chain stops at the first name not found; `completa` then stays false and the next call
  // tries again.
  api.completa = Tomar(biblioteca, api.open_v2, "sqlite3_open_v2") &&
                 Tomar(biblioteca, api.close_v2, "sqlite3_close_v2") &&
                 Tomar(biblioteca, api.busy_timeout, "sqlite3_busy_timeout") &&
                 Tomar(biblioteca, api.errmsg, "sqlite3_errmsg") &&
                 Tomar(biblioteca, api.prepare_v2, "sqlite3_prepare_v2") &&
                 Tomar(biblioteca, api.bind_int64, "sqlite3_bind_int64") &&
                 Tomar(biblioteca, api.step, "sqlite3_step") &&
                 Tomar(biblioteca, api.finalize, "sqlite3_finalize") &&
                 Tomar(biblioteca, api.column_type, "sqlite3_column_type") &&
                 Tomar(biblioteca, api.column_int64, "sqlite3_column_int64") &&
                 Tomar(biblioteca, api.column_double, "sqlite3_column_double") &&
                 Tomar(biblioteca, api.column_text, "sqlite3_column_text") &&
                 Tomar(biblioteca, api.column_blob, "sqlite3_column_blob") &&
                 Tomar(biblioteca, api.column_bytes, "sqlite3_column_bytes");
  // The handle stays: the library stays loaded as long as the driver.
  return api.completa ? &api : nullptr;
}

constexpr char16_t kAcento = u'\u00B4';

// Plain ASCII text copied into `destino`; false, leaving it to the caller,
// for anything else.
bool Ascii(const char* datos, int bytes, QString& destino) {
  // The whole text is checked before `destino` is touched. With zero bytes `datos` is not read at
  // all, so a null pointer from an empty blob does no harm.
  for (int i = 0; i < bytes; ++i)
    if (static_cast<unsigned char>(datos[i]) >= 0x80) return false;
  destino.resize(bytes);
  char16_t* d = reinterpret_cast<char16_t*>(destino.data());
  for (int i = 0; i < bytes; ++i) d[i] = static_cast<unsigned char>(datos[i]);
  return true;
}

// The decimal text of a whole number, as QString::number writes it.
void Entero(int64_t numero, QString& destino) {
  // Room enough: the longest value, -9223372036854775808, takes 20 characters.
  char16_t cifras[24];
  int n = 0;
  // Negating as unsigned keeps the lowest int64_t right, since its positive value does not fit in
  // the signed type.
  uint64_t resto = numero < 0 ? 0 - static_cast<uint64_t>(numero) : static_cast<uint64_t>(numero);
  do {
    // Digits come out last first: -120 is gathered as "021-" and reversed below. The do loop makes
    // 0 give one digit.
    cifras[n++] = static_cast<char16_t>(u'0' + resto % 10);
    resto /= 10;
  } while (resto != 0);
  if (numero < 0) cifras[n++] = u'-';
  destino.resize(n);
  char16_t* d = reinterpret_cast<char16_t*>(destino.data());
  for (int i = 0; i < n; ++i) d[i] = cifras[n - 1 - i];
}

}  // namespace

// May turn from false to true later, once the Qt driver has loaded the library.
bool ConsultaSQLite::Disponible() { return Sqlite() != nullptr; }

ConsultaSQLite::ConsultaSQLite(const QString& ruta, const QString& sql, int64_t parametro) {
  const Api* sqlite = Sqlite();
  if (!sqlite) LanzarFallo(FalloBaseDatos, QStringLiteral("SQLite"));
  const Api& api = *sqlite;
  // SQLite usually hands back a connection even when opening fails, and a constructor that throws
  // gets no destructor call, so Fallar has to close it. NOMUTEX means two threads must not use
  // this object at the same time.
  if (api.open_v2(ruta.toUtf8().constData(), &base_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                  nullptr) != SQLITE_OK)
    Fallar(FalloBaseDatos, ruta);
  // Waits up to 5000 ms for another connection's lock before a step fails as busy.
  api.busy_timeout(base_, 5000);
  const QByteArray texto = sql.toUtf8();
  if (api.prepare_v2(base_, texto.constData(), static_cast<int>(texto.size()), &consulta_,
                     nullptr) != SQLITE_OK ||
      api.bind_int64(consulta_, 1, parametro) != SQLITE_OK)
    Fallar(FalloSql, sql);
}

ConsultaSQLite::~ConsultaSQLite() { Terminar(); }

void ConsultaSQLite::Terminar() {
  // The statement goes before its connection, and both pointers are cleared so that a second call,
  // as from the destructor, does nothing.
  if (consulta_) Sqlite()->finalize(consulta_);
  if (base_) Sqlite()->close_v2(base_);
  consulta_ = nullptr;
  base_ = nullptr;
}

void ConsultaSQLite::Fallar(long numero, const QString& que) {
  // The message belongs to the connection, so it is copied before Terminar closes it.
  const QString mensaje = base_ ? QString::fromUtf8(Sqlite()->errmsg(base_)) : QString();
  Terminar();
  throw Fallo(numero, kOrigenKendrum, QStringLiteral("%1 [%2]").arg(mensaje, que));
}

bool ConsultaSQLite::Siguiente() {
  if (!consulta_) return false;
  const int paso = Sqlite()->step(consulta_);
  if (paso == SQLITE_ROW) return true;
  if (paso != SQLITE_DONE) Fallar(FalloSql, QStringLiteral("step"));
  // Releasing here ends the read lock at the last row instead of at destruction; further calls
  // find no statement and return false.
  Terminar();
  return false;
}

// Tells a null from an empty text, which Texto renders alike.
bool ConsultaSQLite::EsNulo(int k) const {
  return Sqlite()->column_type(consulta_, k) == SQLITE_NULL;
}

void ConsultaSQLite::Texto(int k, QString& destino) const {
  const Api& api = *Sqlite();
  const char* datos = nullptr;
  switch (api.column_type(consulta_, k)) {
    case SQLITE_NULL: destino.resize(0); return;
    case SQLITE_INTEGER: Entero(api.column_int64(consulta_, k), destino); return;
    case SQLITE_FLOAT: destino = TextoNumero(api.column_double(consulta_, k)); return;
    case SQLITE_TEXT: datos = reinterpret_cast<const char*>(api.column_text(consulta_, k)); break;
    default: datos = static_cast<const char*>(api.column_blob(consulta_, k));  // as Qt reads it
  }
  // Asked after column_text or column_blob, so that the length is that of the form just fetched.
  const int bytes = api.column_bytes(consulta_, k);
  if (!Ascii(datos, bytes, destino)) {
    destino = QString::fromUtf8(datos, bytes);
    // The accent is not ASCII, so texts that Ascii copied cannot hold one and skip this step.
    destino.replace(QChar(kAcento), u'\'');
  }
}

}  // namespace Kendrum
