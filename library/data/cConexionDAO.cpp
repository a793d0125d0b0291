#include "library/data/cConexionDAO.h"

#include <QFileInfo>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include <vector>

#include "library/data/Fallo.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cConexionDAO, "Kendrum.cConexionDAO")

namespace {

constexpr long FalloArchivoBaseNoEncontrado = 3024;  // could not find file
constexpr long FalloFormatoBase = 3343;              // unrecognised database format

// One open database file of this thread: its handle, its prepared statements
// by SQL text, its open recordsets and its transaction depth.
struct Manejador {
  QString nombreConexion;
  QString ruta;
  std::map<QString, std::shared_ptr<QSqlQuery>> sentencias;
  std::set<Recordset*> abiertos;
  int nivelTransaccion = 0;

  QSqlDatabase Base() const { return QSqlDatabase::database(nombreConexion, false); }

  void CerrarRecordsets() {
    // Close() takes the recordset out of `abiertos`.
    while (!abiertos.empty()) (*abiertos.begin())->Close();
  }
};

struct EstadoHilo {
  std::map<QString, std::unique_ptr<Manejador>> manejadores;  // by absolute path
  std::unique_ptr<cConexionDAO> global;
  int siguiente = 0;

  ~EstadoHilo() {
    global.reset();
    while (!manejadores.empty()) CerrarManejador(manejadores.begin());
  }

  void CerrarManejador(std::map<QString, std::unique_ptr<Manejador>>::iterator it) {
    std::unique_ptr<Manejador> m = std::move(it->second);
    manejadores.erase(it);
    m->CerrarRecordsets();
    m->sentencias.clear();
    const QString nombre = m->nombreConexion;
    {
      QSqlDatabase base = m->Base();
      if (base.isOpen()) {
        if (m->nivelTransaccion > 0) base.rollback();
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

QString RutaAbsoluta(const QString& ruta) {
  return QFileInfo(QString(ruta).replace(u'\\', u'/')).absoluteFilePath();
}

Manejador* Buscar(const QString& ruta) {
  if (ruta.isEmpty()) return nullptr;
  auto& mapa = Estado().manejadores;
  const auto it = mapa.find(ruta);
  return it == mapa.end() ? nullptr : it->second.get();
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
  bool abierta = false;
  QString error;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m->nombreConexion);
    // mode=rw: an existing file only; the driver would otherwise create one.
    base.setDatabaseName(QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) +
                         QStringLiteral("?mode=rw"));
    base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    abierta = base.open();
    if (abierta) {
      // Reading the schema makes a file that is not a database fail now, not
      // at its first query.
      QSqlQuery prueba(base);
      abierta = prueba.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                prueba.exec(QStringLiteral("PRAGMA synchronous=FULL"));
      if (!abierta) error = prueba.lastError().text();
    } else {
      error = base.lastError().text();
    }
    if (!abierta) base.close();
  }
  if (!abierta) {
    QSqlDatabase::removeDatabase(m->nombreConexion);
    throw Fallo(FalloFormatoBase, kOrigenKendrum,
                QStringLiteral("No se puede abrir la base de datos '%1': %2").arg(ruta, error));
  }
  Manejador& referencia = *m;
  Estado().manejadores.emplace(ruta, std::move(m));
  return referencia;
}

[[noreturn]] void FalloSentencia(const QSqlQuery& q, const QString& sql) {
  throw Fallo(FalloSql, kOrigenKendrum,
              QStringLiteral("%1 [%2]").arg(q.lastError().text(), sql));
}

void Enlazar(QSqlQuery& q, const QVariantList& parametros) {
  for (int i = 0; i < parametros.size(); ++i) q.bindValue(i, parametros[i]);
}

}  // namespace

cConexionDAO::~cConexionDAO() = default;

cConexionDAO& ConexionGlobal() {
  auto& estado = Estado();
  if (!estado.global) estado.global = std::make_unique<cConexionDAO>();
  return *estado.global;
}

int cConexionDAO::Seleccion() const {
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
  const QString ruta = RutaAbsoluta(m_dbname);
  Abrir(ruta);
  rutas_[Seleccion()] = ruta;
}

QString cConexionDAO::RutaSeleccionada() const { return rutas_[Seleccion()]; }

QSqlDatabase cConexionDAO::BaseSeleccionada() const {
  Manejador* m = Buscar(rutas_[Seleccion()]);
  if (!m) throw Fallo(FalloBaseDatos, kOrigenKendrum, QStringLiteral("Base de datos no abierta."));
  return m->Base();
}

void cConexionDAO::Cerrar() {
  if (Manejador* m = Buscar(rutas_[Seleccion()])) m->CerrarRecordsets();
}

QSqlQuery& cConexionDAO::Preparar(const QString& sql, std::shared_ptr<QSqlQuery>& propia) {
  Manejador* m = Buscar(rutas_[Seleccion()]);
  if (!m) throw Fallo(FalloBaseDatos, kOrigenKendrum, QStringLiteral("Base de datos no abierta."));
  auto it = m->sentencias.find(sql);
  // A cached statement held by an open recordset is busy: prepare another.
  if (it != m->sentencias.end() && it->second.use_count() == 1) {
    propia = it->second;
    return *propia;
  }
  auto q = std::make_shared<QSqlQuery>(m->Base());
  if (!q->prepare(sql)) FalloSentencia(*q, sql);
  if (it == m->sentencias.end()) m->sentencias.emplace(sql, q);
  propia = q;
  return *propia;
}

int cConexionDAO::execute(const QString& sql, int16_t, const QVariantList& parametros) {
  std::shared_ptr<QSqlQuery> propia;
  QSqlQuery& q = Preparar(sql, propia);
  Enlazar(q, parametros);
  if (!q.exec()) FalloSentencia(q, sql);
  const int cambiadas = q.numRowsAffected();
  q.finish();
  return cambiadas;
}

std::unique_ptr<Recordset> cConexionDAO::openRecordset(const QString& sql, int16_t,
                                                       const QVariantList& parametros) {
  std::shared_ptr<QSqlQuery> propia;
  QSqlQuery& q = Preparar(sql, propia);
  q.setForwardOnly(true);
  Enlazar(q, parametros);
  if (!q.exec()) FalloSentencia(q, sql);
  Manejador* m = Buscar(rutas_[Seleccion()]);
  const QString ruta = m->ruta;
  auto rs = std::make_unique<Recordset>(propia, [ruta](Recordset* r) {
    if (Manejador* h = Buscar(ruta)) h->abiertos.erase(r);
  });
  m->abiertos.insert(rs.get());
  return rs;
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
  Manejador* m = Buscar(conexion.rutas_[conexion.Seleccion()]);
  if (!m) throw Fallo(FalloBaseDatos, kOrigenKendrum, QStringLiteral("Base de datos no abierta."));
  ruta_ = m->ruta;
  nivel_ = m->nivelTransaccion;
  QSqlQuery q(m->Base());
  const QString sql = nivel_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                  : QStringLiteral("SAVEPOINT m718_%1").arg(nivel_);
  if (!q.exec(sql)) FalloSentencia(q, sql);
  ++m->nivelTransaccion;
}

cConexionDAO::Transaccion::~Transaccion() {
  if (terminada_) return;
  Manejador* m = Buscar(ruta_);
  if (!m) return;  // the handle was closed, which rolled everything back
  QSqlQuery q(m->Base());
  if (nivel_ == 0) {
    q.exec(QStringLiteral("ROLLBACK"));
  } else {
    q.exec(QStringLiteral("ROLLBACK TO m718_%1").arg(nivel_));
    q.exec(QStringLiteral("RELEASE m718_%1").arg(nivel_));
  }
  m->nivelTransaccion = nivel_;
}

void cConexionDAO::Transaccion::Confirmar() {
  if (terminada_) return;
  Manejador* m = Buscar(ruta_);
  if (!m) throw Fallo(FalloBaseDatos, kOrigenKendrum, QStringLiteral("Base de datos no abierta."));
  QSqlQuery q(m->Base());
  const QString sql = nivel_ == 0 ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE m718_%1").arg(nivel_);
  if (!q.exec(sql)) FalloSentencia(q, sql);
  m->nivelTransaccion = nivel_;
  terminada_ = true;
}

}  // namespace Kendrum
