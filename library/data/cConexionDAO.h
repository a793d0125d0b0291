#pragma once
// The library's one connection to its two database files (the user database
// and the reference database), shared by every class of the library through
// ConexionGlobal(). Each public method selects a database, opens it by its
// full path, runs its statements and closes it; an open file's handle is kept
// for the life of the connection, so opening again is cheap and prepared
// statements are reused by their SQL text.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <memory>

#include "library/data/Recordset.h"
#include "library/data/Registro.h"

namespace Kendrum {

class Sentencia;

enum BD : int { bd718mod = 0, bd718lec = 1 };

class cConexionDAO : public Objeto {
 public:
  cConexionDAO() = default;
  ~cConexionDAO() override;

  // The selected database as the decimal text of its BD value.
  QString Ddname = QStringLiteral("0");
  void mdb(BD bd) {
    // Every public method selects: the usual one-digit text is kept as it is.
    const QChar digito(u'0' + static_cast<int>(bd));
    if (Ddname.size() != 1 || Ddname[0] != digito) Ddname = QString(digito);
  }

  // Starts a fresh session of the engine; kept for callers that expect it. The
  // open handles stay cached.
  void CrearWorkSpace();
  // On ConexionGlobal(), whatever object it is called on: opens `sdbname` into
  // the selected slot, reusing its handle when it is already open.
  void InicializaBD(const QString& sdbname);
  // Opens an existing database file read/write into the selected slot. A
  // missing file is a fault naming it and nothing is created; a file that is
  // not a database, or that another copy of the program holds locked, fails
  // here with the fault of a database file (FalloSqlite.h).
  void AbrirBD(const QString& m_dbname);
  // Finishes every recordset still open on the selected database. The handle
  // stays cached for the next open.
  void Cerrar();

  // Runs an action statement on the selected database; `parametros` are bound
  // to its "?" placeholders in order. Returns the number of rows changed.
  int execute(const QString& sql, int16_t i = 0, const QVariantList& parametros = {});
  // Opens a query on the selected database.
  std::unique_ptr<Recordset> openRecordset(const QString& sql, int16_t Tipo = 0,
                                           const QVariantList& parametros = {});
  // The prepared statement of an action statement on the selected database,
  // reset, for a caller that binds its values itself (Sentencia's typed
  // bindings), runs it at once and resets it: the way of a statement run very
  // many times.
  std::shared_ptr<Sentencia> Preparada(const QString& sql);

  // The key of the last row inserted on the selected database.
  int64_t UltimoInsertado() const;
  // A mark that changes whenever the data of the selected database may have
  // changed (a write through this handle, a commit by another program, a new
  // handle): results kept under an equal mark are still right. Empty inside
  // a transaction, where nothing should be kept.
  QString VersionDatos() const;

  // The path of the database the selected slot holds (empty when none); it
  // holds until the slot opens another file.
  const QString& RutaSeleccionada() const;

  // True while a transaction is open on the selected database.
  bool EnTransaccion() const;
  // Inside a transaction on the selected database, a mark of what has been
  // written through its handle: it changes with every row a statement writes
  // and when the outermost transaction ends; the empty mark outside a
  // transaction. A transaction keeps every other writer out of the database
  // (BEGIN IMMEDIATE), so while the mark stays the same, nothing in the
  // database has changed.
  struct MarcaEscritura {
    uint64_t transaccion = 0;  // which outermost transaction of the thread; 0 none
    int64_t filas = 0;         // rows written through the handle so far
    bool operator==(const MarcaEscritura&) const = default;
  };
  MarcaEscritura Escrito() const;
  // Dooms the transaction open on the selected database: its outermost level
  // rolls back instead of committing, and its Confirmar() is then a fault.
  // For work that undoes itself by hand and finds it cannot.
  void AnularTransaccion();

  // All or nothing on the selected database: begun on construction, undone on
  // destruction unless Confirmar() ran. Nested ones become savepoints, so a
  // whole run of operations can itself be one transaction. Confirmar() of a
  // doomed outermost one rolls back and raises a fault.
  class Transaccion {
   public:
    explicit Transaccion(cConexionDAO& conexion);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void Confirmar();

   private:
    QString ruta_;
    int nivel_;
    bool terminada_ = false;
  };

  // The check of a database before a program works with it: opens `ruta`
  // (keeping its handle) and raises, naming the file, fault 3027 when it is
  // read-only, 3049 when it is damaged and 3078 when it lacks one of
  // `tablas`. What it reads does not grow with the file: its structure
  // (EstructuraBase.h) and its schema. The whole file is read
  // (PRAGMA quick_check) only when a write was cut short (a journal is left
  // beside it) or another writer left the file (EstructuraBase.h). Nothing in
  // the file is changed, but for the rollback of a write cut short.
  static void ComprobarBase(const QString& ruta, const QStringList& tablas);

  // Really closes every handle of this thread (before a backup or a restore
  // replaces a file, and at exit). Open recordsets are finished first.
  static void CerrarTodas();
  // Really closes the handle of one file, when it is open.
  static void CerrarArchivo(const QString& ruta);

  // How long a statement waits for another copy of the program to release
  // the database before it fails as busy; it holds for files opened after it
  // is set. Shortened where the busy fault is wanted at once (the tests).
  static constexpr int kEsperaOcupadaMs = 5000;
  static inline int EsperaOcupadaMs = kEsperaOcupadaMs;

 private:
  int Seleccion() const;

  QString rutas_[2];
};

// The connection every class of the library uses: one per thread, created on
// first use.
cConexionDAO& ConexionGlobal();

}  // namespace Kendrum
