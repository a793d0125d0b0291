#pragma once
// One prepared statement of a database handle, kept for the life of the
// handle and reused by its SQL text. Values are bound and read straight on
// SQLite's interface: this is the path every save and every import line takes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Kendrum {

class Sentencia {
 public:
  Sentencia(sqlite3* base, const QString& sql);
  ~Sentencia();
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;

  // Binds the values to the "?" placeholders in order.
  void Enlazar(const QVariantList& valores);
  // Binds one value to placeholder k (from 0), without a QVariant: the way
  // of a statement run very many times. Call Reiniciar() before binding a
  // statement that ran. A text goes in the form the store keeps it, each
  // apostrophe as an acute accent (General::QuitarComillas); it is copied,
  // so it may go after the call, and an empty one is bound as empty text,
  // not as null. A value equal to the one the placeholder already holds
  // from the last of these calls is left bound as it is: the rows of an
  // import repeat many of their values.
  void EnlazarEntero(int k, int64_t valor) {
    // Most values of a run of rows are those of the row before: checked
    // here, in the caller, without a call.
    if (const Enlazado* e = EnlazadoSi(k); e && e->tipo == Enlazado::kEntero && e->entero == valor)
      return;
    EnlazarEnteroNuevo(k, valor);
  }
  void EnlazarReal(int k, double valor);
  void EnlazarTextoGuardado(int k, QStringView valor);
  // A text already in its stored form and in UTF-8, bound where it lies
  // without a copy: it must stay until the statement has run.
  void EnlazarTextoUtf8(int k, QByteArrayView valor);
  // Runs one step; true when it gave a row. A failure is the fault
  // FalloSqlite gives.
  bool Paso();
  // Makes it ready to run again (bindings are kept until the next Enlazar).
  void Reiniciar();

  int CantidadColumnas() const;
  QString NombreColumna(int k) const;
  QVariant Columna(int k) const;
  bool ColumnaNula(int k) const;
  // Cell k as the result arrays hold it: a number in its ordinary text form,
  // null as empty text. The room `destino` already has is reused.
  void TextoColumna(int k, QString& destino) const;
  // Cell k as SQLite holds it, for readers of very many rows: its UTF-8 text
  // (a number in SQLite's text form, null as empty), valid until the next
  // step; its value as a number (null and text that is no number as 0).
  QByteArrayView Utf8Columna(int k) const;
  int64_t EnteroColumna(int k) const;
  double RealColumna(int k) const;
  int Cambiadas() const;

  const QString& Sql() const { return sql_; }
  bool enUso = false;

 private:
  // What a placeholder holds from the typed bindings: a text is the one in
  // textos_. kOtro when the generic Enlazar bound it, or none did.
  struct Enlazado {
    enum Tipo : uint8_t { kOtro, kEntero, kReal, kTexto } tipo = kOtro;
    int64_t entero = 0;
    double real = 0;
  };

  [[noreturn]] void Fallar(int codigo) const;
  void EnlazarUtf8(int k, const QByteArray& texto);
  void EnlazarEnteroNuevo(int k, int64_t valor);
  Enlazado& EnlazadoEn(int k);
  const Enlazado* EnlazadoSi(int k) const {
    return static_cast<size_t>(k) < enlazados_.size() ? &enlazados_[static_cast<size_t>(k)]
                                                      : nullptr;
  }

  sqlite3* base_;
  sqlite3_stmt* stmt_ = nullptr;
  QString sql_;
  std::vector<QByteArray> textos_;  // the bound texts, alive until rebound
  std::vector<Enlazado> enlazados_;
};

}  // namespace Kendrum
