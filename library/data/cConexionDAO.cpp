#include "library/data/cConexionDAO.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include <array>
#include <map>
#include <set>
#include <sqlite3.h>

#include "library/data/EstructuraBase.h"
#include "library/data/Fallo.h"
#include "library/data/FalloSqlite.h"
#include "library/data/Sentencia.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cConexionDAO, "Kendrum.cConexionDAO")

namespace {

constexpr long FalloArchivoBaseNoEncontrado = 3024;  // could not find file
constexpr long FalloFormatoBase = 3343;              // unrecognised database format
constexpr long FalloObjetoNoValido = 3420;           // object invalid or no longer set

// One open database file of this thread: its handle, its prepared statements
// by SQL text, its open recordsets and its transaction depth.
struct Manejador {
  QString nombreConexion;
  QString ruta;
  sqlite3* nativa = nullptr;  // the driver's own handle; statements run on it
  QHash<QString, std::shared_ptr<Sentencia>> sentencias;
  // Room for the five inserts an import line may take turns with (the
  // common row and the four own-data tables) and a few more: a ring smaller
  // than the turn would miss every time.
  std::array<std::pair<QString, std::shared_ptr<Sentencia>>, 8> recientes;
  size_t siguienteReciente = 0;
  std::set<Recordset*> abiertos;
  int nivelTransaccion = 0;
  uint64_t transaccion = 0;  // the number of its open outermost transaction
  bool anulada = false;      // the open transaction must roll back (AnularTransaccion)

  QSqlDatabase Base() const { return QSqlDatabase::database(nombreConexion, false); }

  void CerrarRecordsets() {
    // Close() takes the recordset out of `abiertos`.
    while (!abiertos.empty()) (*abiertos.begin())->Close();
  }

  // The cached statement of `sql`, or a new one when the cached one is held
  // by an open recordset.
  std::shared_ptr<Sentencia> Preparar(const QString& sql) {
    // The statements of an import line are asked for at every line by the
    // same constant text: found by the text's address, without hashing it.
    // Each remembered text is held, so its address names that text alone.
    for (const auto& [texto, sentencia] : recientes)
      if (texto.constData() == sql.constData() && texto.size() == sql.size() && !sentencia->enUso)
        return sentencia;
    const auto it = sentencias.constFind(sql);
    if (it != sentencias.constEnd() && !(*it)->enUso) {
      recientes[siguienteReciente++ % recientes.size()] = {sql, *it};
      return *it;
    }
    auto nueva = std::make_shared<Sentencia>(nativa, sql);
    if (it == sentencias.constEnd()) sentencias.insert(sql, nueva);
    return nueva;
  }

  // Runs an action statement; the number of rows it changed.
  int Ejecutar(const QString& sql, const QVariantList& parametros = {}) {
    std::shared_ptr<Sentencia> s = Preparar(sql);
    s->Enlazar(parametros);
    s->Paso();
    s->Reiniciar();
    return s->Cambiadas();
  }
};

struct EstadoHilo {
  std::map<QString, std::unique_ptr<Manejador>> manejadores;  // by absolute path
  std::unique_ptr<cConexionDAO> global;
  int siguiente = 0;
  uint64_t transacciones = 0;  // outermost transactions begun on any handle
  // The handle last looked up and its path, held so that its address names
  // that path alone: the statements of one operation look up the same path
  // again and again.
  QString ultimaRuta;
  Manejador* ultimo = nullptr;

  ~EstadoHilo() {
    global.reset();
    while (!manejadores.empty()) CerrarManejador(manejadores.begin());
  }

  void CerrarManejador(std::map<QString, std::unique_ptr<Manejador>>::iterator it) {
    std::unique_ptr<Manejador> m = std::move(it->second);
    manejadores.erase(it);
    ultimo = nullptr;
    ultimaRuta.clear();
    m->CerrarRecordsets();
    m->recientes = {};
    m->sentencias.clear();
    const QString nombre = m->nombreConexion;
    {
      QSqlDatabase base = m->Base();
      if (base.isOpen()) {
        if (m->nivelTransaccion > 0) sqlite3_exec(m->nativa, "ROLLBACK", nullptr, nullptr, nullptr);
        base.close();
      }
    }
    QSqlDatabase::removeDatabase(nombre);
  }
};

EstadoHilo& Estado() {
  thread_local EstadoHilo estado;
  return estado;
}

const QString& RutaAbsoluta(const QString& ruta) {
  // Every public method opens its database by path: remember the answers,
  // and the last one by the address of its text (held, so that the address
  // names that text alone), as a run of lines asks for the same path again
  // and again.
  thread_local QHash<QString, QString> absolutas;
  thread_local std::pair<QString, QString> ultima;
  if (ruta.constData() == ultima.first.constData() && ruta.size() == ultima.first.size())
    return ultima.second;
  auto it = absolutas.constFind(ruta);
  if (it == absolutas.constEnd())
    it = absolutas.insert(ruta, QFileInfo(QString(ruta).replace(u'\\', u'/')).absoluteFilePath());
  ultima = {ruta, *it};
  return ultima.second;
}

Manejador* Buscar(const QString& ruta) {
  if (ruta.isEmpty()) return nullptr;
  EstadoHilo& estado = Estado();
  if (estado.ultimo && ruta.constData() == estado.ultimaRuta.constData() &&
      ruta.size() == estado.ultimaRuta.size())
    return estado.ultimo;
  const auto it = estado.manejadores.find(ruta);
  if (it == estado.manejadores.end()) return nullptr;
  estado.ultimaRuta = ruta;
  estado.ultimo = it->second.get();
  return estado.ultimo;
}

Manejador& Seleccionado(const QString& ruta) {
  Manejador* m = Buscar(ruta);
  if (!m)
    throw Fallo(FalloObjetoNoValido, kOrigenKendrum, QStringLiteral("Base de datos no abierta."));
  return *m;
}

Manejador& Abrir(const QString& ruta) {
  if (Manejador* m = Buscar(ruta)) return *m;
  const QFileInfo info(ruta);
  if (!info.exists() || !info.isFile())
    throw Fallo(FalloArchivoBaseNoEncontrado, kOrigenKendrum,
                QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));

  auto m = std::make_unique<Manejador>();
  m->ruta = ruta;
  m->nombreConexion = QStringLiteral("m718-%1-%2")
                          .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
                          .arg(++Estado().siguiente);
  int codigo = SQLITE_OK;
  QString error;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m->nombreConexion);
    // mode=rw: an existing file only; the driver would otherwise create one.
    base.setDatabaseName(QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) +
                         QStringLiteral("?mode=rw"));
    base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                               .arg(cConexionDAO::EsperaOcupadaMs));
    if (base.open()) {
      const QVariant v = base.driver()->handle();
      if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        m->nativa = *static_cast<sqlite3* const*>(v.constData());
      // Reading the schema makes a file that is not a database fail now, not
      // at its first query. Savepoint journals stay in memory; the database's
      // own journal stays on disk with full syncs. A page cache of up to 32 MB
      // keeps the reads of a large return's rows off the disk.
      codigo = m->nativa ? sqlite3_exec(m->nativa,
                                        "SELECT count(*) FROM sqlite_master; "
                                        "PRAGMA synchronous=FULL; PRAGMA temp_store=MEMORY; "
                                        "PRAGMA cache_size=-32768;",
                                        nullptr, nullptr, nullptr)
                         : SQLITE_ERROR;
      if (codigo != SQLITE_OK)
        error = m->nativa ? QString::fromUtf8(sqlite3_errmsg(m->nativa))
                          : QStringLiteral("driver without handle");
    } else {
      codigo = base.lastError().nativeErrorCode().toInt();
      if (codigo == SQLITE_OK) codigo = SQLITE_CANTOPEN;
      error = base.lastError().text();
    }
    if (codigo != SQLITE_OK) base.close();
  }
  if (codigo != SQLITE_OK) {
    QSqlDatabase::removeDatabase(m->nombreConexion);
    const Fallo fallo = FalloSqlite(codigo, error, ruta, {});
    if (EsFalloDeBase(fallo.Numero())) throw fallo;
    throw Fallo(FalloFormatoBase, kOrigenKendrum,
                QStringLiteral("No se puede abrir la base de datos '%1': %2").arg(ruta, error));
  }
  Manejador& referencia = *m;
  Estado().manejadores.emplace(ruta, std::move(m));
  return referencia;
}

// Whether a journal that the engine will roll back lies beside the database
// `ruta`: one that begins with the journal's mark. A journal the engine
// finished with is deleted, or left empty or zeroed.
bool DiarioPendiente(const QString& ruta) {
  static constexpr char kMarca[] = {'\xD9', '\xD5', '\x05', '\xF9', '\x20', '\xA1', '\x63', '\xD7'};
  QFile diario(ruta + QStringLiteral("-journal"));
  if (!diario.open(QIODevice::ReadOnly)) return false;
  return diario.read(sizeof kMarca) == QByteArray::fromRawData(kMarca, sizeof kMarca);
}

}  // namespace

cConexionDAO::~cConexionDAO() = default;

cConexionDAO& ConexionGlobal() {
  auto& estado = Estado();
  if (!estado.global) estado.global = std::make_unique<cConexionDAO>();
  return *estado.global;
}

int cConexionDAO::Seleccion() const {
  // Every statement asks: the usual one-digit text is read without parsing.
  if (Ddname.size() == 1) return Ddname[0] == u'0' ? 0 : 1;
  bool ok = false;
  const int n = Ddname.toInt(&ok);
  return (ok && n == 0) ? 0 : 1;
}

void cConexionDAO::CrearWorkSpace() {}

void cConexionDAO::InicializaBD(const QString& sdbname) {
  cConexionDAO& global = ConexionGlobal();
  global.CrearWorkSpace();
  global.AbrirBD(sdbname);
}

void cConexionDAO::AbrirBD(const QString& m_dbname) {
  const QString& ruta = RutaAbsoluta(m_dbname);
  Abrir(ruta);
  // A run of lines opens the same file again and again: the same text needs
  // no new copy.
  QString& slot = rutas_[Seleccion()];
  if (slot.constData() != ruta.constData() || slot.size() != ruta.size()) slot = ruta;
}

const QString& cConexionDAO::RutaSeleccionada() const { return rutas_[Seleccion()]; }

void cConexionDAO::Cerrar() {
  if (Manejador* m = Buscar(RutaSeleccionada())) m->CerrarRecordsets();
}

int cConexionDAO::execute(const QString& sql, int16_t, const QVariantList& parametros) {
  return Seleccionado(RutaSeleccionada()).Ejecutar(sql, parametros);
}

std::unique_ptr<Recordset> cConexionDAO::openRecordset(const QString& sql, int16_t,
                                                       const QVariantList& parametros) {
  Manejador& m = Seleccionado(RutaSeleccionada());
  std::shared_ptr<Sentencia> s = m.Preparar(sql);
  s->Enlazar(parametros);
  const QString ruta = m.ruta;
  auto rs = std::make_unique<Recordset>(std::move(s), [ruta](Recordset* r) {
    if (Manejador* h = Buscar(ruta)) h->abiertos.erase(r);
  });
  m.abiertos.insert(rs.get());
  return rs;
}

std::shared_ptr<Sentencia> cConexionDAO::Preparada(const QString& sql) {
  return Seleccionado(RutaSeleccionada()).Preparar(sql);
}

bool cConexionDAO::EnTransaccion() const {
  return Seleccionado(RutaSeleccionada()).nivelTransaccion > 0;
}

cConexionDAO::MarcaEscritura cConexionDAO::Escrito() const {
  const Manejador& m = Seleccionado(RutaSeleccionada());
  if (m.nivelTransaccion == 0) return {};
  return {m.transaccion, sqlite3_total_changes64(m.nativa)};
}

void cConexionDAO::AnularTransaccion() {
  Manejador& m = Seleccionado(RutaSeleccionada());
  if (m.nivelTransaccion > 0) m.anulada = true;
}

QString cConexionDAO::VersionDatos() const {
  Manejador& m = Seleccionado(RutaSeleccionada());
  // Inside a transaction a rollback could undo what the mark counted.
  if (m.nivelTransaccion > 0) return QString();
  std::shared_ptr<Sentencia> s = m.Preparar(QStringLiteral("PRAGMA data_version"));
  s->Enlazar({});
  const qlonglong ajena = s->Paso() ? s->Columna(0).toLongLong() : 0;
  s->Reiniciar();
  return QStringLiteral("%1|%2|%3")
      .arg(m.nombreConexion)
      .arg(sqlite3_total_changes64(m.nativa))
      .arg(ajena);
}

int64_t cConexionDAO::UltimoInsertado() const {
  return sqlite3_last_insert_rowid(Seleccionado(RutaSeleccionada()).nativa);
}

void cConexionDAO::ComprobarBase(const QString& ruta, const QStringList& tablas) {
  const QString absoluta = RutaAbsoluta(ruta);
  // A journal left beside the file is the mark of a write cut short (the
  // program or the machine stopped in the middle of it): opening rolls it
  // back, and then the whole file is checked.
  const bool interrumpida = !Buscar(absoluta) && DiarioPendiente(absoluta);
  Manejador& m = Abrir(absoluta);
  const auto fallo = [&](long numero, const QString& detalle, const QString& tabla = {}) {
    return Fallo(numero, kOrigenKendrum, QStringLiteral("'%1': %2").arg(absoluta, detalle))
        .ConBaseDatos(absoluta, tabla);
  };
  // A file marked read-only stays so also for a user whom the system would
  // let write (the administrator): every save would otherwise change it.
  constexpr auto kEscritura = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  if (sqlite3_db_readonly(m.nativa, "main") == 1 || !(QFile::permissions(absoluta) & kEscritura))
    throw fallo(FalloBaseSoloLectura, QStringLiteral("archivo de solo lectura"));

  const DefectoArchivo estructura = ComprobarEstructura(m.nativa, absoluta);
  if (!estructura.detalle.isEmpty())
    throw fallo(FalloBaseDatos, QStringLiteral("estructura: ") + estructura.detalle);
  if (interrumpida || estructura.pideComprobacionEntera) {
    std::shared_ptr<Sentencia> s = m.Preparar(QStringLiteral("PRAGMA quick_check"));
    s->Enlazar({});
    QStringList problemas;
    while (s->Paso()) problemas << s->Columna(0).toString();
    s->Reiniciar();
    if (problemas != QStringList{QStringLiteral("ok")})
      throw fallo(FalloBaseDatos, QStringLiteral("quick_check: ") + problemas.join(u'\n'));
  }

  std::shared_ptr<Sentencia> s =
      m.Preparar(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"));
  s->Enlazar({});
  QStringList existentes;
  while (s->Paso()) existentes << s->Columna(0).toString();
  s->Reiniciar();
  for (const QString& tabla : tablas)
    if (!existentes.contains(tabla.toLower()))
      throw fallo(FalloTablaNoEncontrada, QStringLiteral("no such table: ") + tabla, tabla);
}

void cConexionDAO::CerrarTodas() {
  auto& estado = Estado();
  while (!estado.manejadores.empty()) estado.CerrarManejador(estado.manejadores.begin());
}

void cConexionDAO::CerrarArchivo(const QString& ruta) {
  auto& estado = Estado();
  const auto it = estado.manejadores.find(RutaAbsoluta(ruta));
  if (it != estado.manejadores.end()) estado.CerrarManejador(it);
}

// ---- Transaccion ----

cConexionDAO::Transaccion::Transaccion(cConexionDAO& conexion) {
  Manejador& m = Seleccionado(conexion.rutas_[conexion.Seleccion()]);
  ruta_ = m.ruta;
  nivel_ = m.nivelTransaccion;
  m.Ejecutar(nivel_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                         : QStringLiteral("SAVEPOINT m718_%1").arg(nivel_));
  if (nivel_ == 0) {
    m.anulada = false;
    m.transaccion = ++Estado().transacciones;
  }
  ++m.nivelTransaccion;
}

cConexionDAO::Transaccion::~Transaccion() {
  if (terminada_) return;
  Manejador* m = Buscar(ruta_);
  if (!m) return;  // the handle was closed, which rolled everything back
  try {
    if (nivel_ == 0) {
      m->Ejecutar(QStringLiteral("ROLLBACK"));
    } else {
      m->Ejecutar(QStringLiteral("ROLLBACK TO m718_%1").arg(nivel_));
      m->Ejecutar(QStringLiteral("RELEASE m718_%1").arg(nivel_));
    }
  } catch (const Fallo&) {
    // Undoing cannot fail in a way the caller could mend; SQLite has already
    // rolled back what a failed statement left.
  }
  m->nivelTransaccion = nivel_;
}

void cConexionDAO::Transaccion::Confirmar() {
  if (terminada_) return;
  Manejador& m = Seleccionado(ruta_);
  if (nivel_ == 0 && m.anulada) {
    // Left to the destructor, which rolls everything back.
    throw Fallo(FalloSql, kOrigenKendrum,
                QStringLiteral("No se pudo deshacer una operación a medias: se deshace toda la "
                               "transacción de '%1'.")
                    .arg(ruta_));
  }
  m.Ejecutar(nivel_ == 0 ? QStringLiteral("COMMIT")
                         : QStringLiteral("RELEASE m718_%1").arg(nivel_));
  m.nivelTransaccion = nivel_;
  terminada_ = true;
}

}  // namespace Kendrum
