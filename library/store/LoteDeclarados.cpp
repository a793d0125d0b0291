#include "library/store/LoteDeclarados.h"

#include <QHash>

#include <algorithm>
#include <utility>

#include "library/data/Comillas.h"
#include "library/data/Sentencia.h"
#include "library/store/DatosPropios.h"
#include "library/store/FilaEliminada.h"

namespace Kendrum {

namespace {

const QString kListaComunes = QStringLiteral(
    "CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, "
    "IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG");

// The rows of one statement: the largest power of two up to the group's
// size, so that a handful of statement texts serve every group.
int Trozo(size_t quedan) {
  int n = 1;
  while (n * 2 <= LoteDeclarados::kRegistrosPorGrupo && static_cast<size_t>(n) * 2 <= quedan)
    n *= 2;
  return n;
}

// "INSERT INTO tabla (columnas) VALUES (?, ...), ..." of `filas` rows of
// `marcas` values, made once per thread for each table and size.
const QString& SqlInsertar(const QString& tabla, const QString& columnas, int marcas, int filas) {
  thread_local QHash<std::pair<QString, int>, QString> hechas;
  QString& sql = hechas[{tabla, filas}];
  if (sql.isEmpty()) {
    QString fila = QStringLiteral("(?");
    for (int i = 1; i < marcas; ++i) fila += QStringLiteral(", ?");
    fila += u')';
    sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabla, columnas);
    for (int i = 0; i < filas; ++i) sql += (i ? QStringLiteral(", ") : QString()) + fila;
  }
  return sql;
}

}  // namespace

void LoteDeclarados::Copiar(const ValorColumna& valor) {
  ValorGuardado v{.tipo = valor.tipo, .entero = valor.entero, .real = valor.real};
  if (valor.tipo == ValorColumna::kTexto) {
    v.inicio = textos_.size();
    // Nearly every text is plain ASCII without an apostrophe: narrowed as it
    // stands; any other goes through the stored form's conversion.
    const QStringView t = valor.texto;
    char16_t todos = 0;
    bool comilla = false;
    for (const QChar c : t) {
      todos |= c.unicode();
      comilla |= c == u'\'';
    }
    if (todos < 0x80 && !comilla) {
      textos_.resize(v.inicio + t.size());
      char* d = textos_.data() + v.inicio;
      for (const QChar c : t) *d++ = static_cast<char>(c.unicode());
    } else {
      textos_ += General::QuitarComillas(t.toString()).toUtf8();
    }
    v.largo = textos_.size() - v.inicio;
  }
  valores_.push_back(v);
}

void LoteDeclarados::Anadir(const NuevoDeclarado& registro) {
  filas_.push_back({.csci = registro.csci,
                    .propios = registro.propios,
                    .primerValor = static_cast<int>(valores_.size()),
                    .cantidadDatos = registro.propios ? registro.cantidadDatos : 0});
  for (const ValorColumna& v : registro.comunes) Copiar(v);
  for (int k = 0; k < filas_.back().cantidadDatos; ++k)
    Copiar(registro.datos[static_cast<size_t>(k)]);
}

void LoteDeclarados::Traspasar(LoteDeclarados& destino) {
  const int valores = static_cast<int>(destino.valores_.size());
  const qsizetype textos = destino.textos_.size();
  for (Fila fila : filas_) {
    fila.primerValor += valores;
    destino.filas_.push_back(fila);
  }
  for (ValorGuardado valor : valores_) {
    valor.inicio += textos;
    destino.valores_.push_back(valor);
  }
  destino.textos_ += textos_;
  filas_.clear();
  valores_.clear();
  textos_.resize(0);
}

void LoteDeclarados::Enlazar(Sentencia& s, int k, const ValorGuardado& valor) const {
  switch (valor.tipo) {
    case ValorColumna::kEntero:
      s.EnlazarEntero(k, valor.entero);
      return;
    case ValorColumna::kReal:
      s.EnlazarReal(k, valor.real);
      return;
    case ValorColumna::kTexto:
      s.EnlazarTextoUtf8(k, QByteArrayView(textos_.constData() + valor.inicio, valor.largo));
      return;
  }
}

void LoteDeclarados::GuardarFilas(size_t desde, size_t hasta, int64_t& primera) {
  cConexionDAO& conexion = ConexionGlobal();
  // The common rows: within one statement, and from one statement to the
  // next of the same transaction, AUTOINCREMENT hands out one key after the
  // other, in the order the rows are given.
  for (size_t i = desde; i < hasta;) {
    const int n = Trozo(hasta - i);
    const std::shared_ptr<Sentencia> s = conexion.Preparada(
        SqlInsertar(QStringLiteral("tOperadores"), kListaComunes, kColumnasComunes + 1, n));
    int k = 0;
    for (size_t f = i; f < i + static_cast<size_t>(n); ++f) {
      s->EnlazarEntero(k++, filas_[f].csci);
      for (int c = 0; c < kColumnasComunes; ++c)
        Enlazar(*s, k++,
                valores_[static_cast<size_t>(filas_[f].primerValor) + static_cast<size_t>(c)]);
    }
    s->Paso();
    s->Reiniciar();
    if (i == desde) primera = conexion.UltimoInsertado() - n + 1;
    i += static_cast<size_t>(n);
  }
  // The own data, table by table: each table's rows go in the order of their
  // records, as one by one they would.
  std::vector<size_t> deTabla;
  for (const cTDatosPropios::SentenciasTabla* tabla : TablasDatosPropios()) {
    deTabla.clear();
    for (size_t f = desde; f < hasta; ++f)
      if (filas_[f].propios == tabla) deTabla.push_back(f);
    for (size_t i = 0; i < deTabla.size();) {
      const int n = Trozo(deTabla.size() - i);
      const int datos = filas_[deTabla[i]].cantidadDatos;
      const std::shared_ptr<Sentencia> s = conexion.Preparada(SqlInsertar(
          tabla->tabla, QStringLiteral("CSCI, CSDO, ") + tabla->listaColumnas, datos + 2, n));
      int k = 0;
      for (size_t j = i; j < i + static_cast<size_t>(n); ++j) {
        const Fila& fila = filas_[deTabla[j]];
        s->EnlazarEntero(k++, fila.csci);
        s->EnlazarEntero(k++, primera + static_cast<int64_t>(deTabla[j] - desde));
        for (int c = 0; c < datos; ++c)
          Enlazar(*s, k++,
                  valores_[static_cast<size_t>(fila.primerValor) + kColumnasComunes +
                           static_cast<size_t>(c)]);
      }
      s->Paso();
      s->Reiniciar();
      i += static_cast<size_t>(n);
    }
  }
}

void LoteDeclarados::ExigirDeclaraciones() {
  cConexionDAO& conexion = ConexionGlobal();
  for (const Fila& fila : filas_) {
    if (fila.csci == csciVisto_ && conexion.Escrito() == vista_ && vista_.transaccion != 0)
      continue;
    ExigirDeclaracion(fila.csci);
    csciVisto_ = fila.csci;
    vista_ = conexion.Escrito();
  }
}

void LoteDeclarados::Quitar(int64_t desde) {
  cConexionDAO& conexion = ConexionGlobal();
  for (const cTDatosPropios::SentenciasTabla* tabla : TablasDatosPropios())
    conexion.execute(QStringLiteral("DELETE FROM %1 WHERE CSDO >= ?").arg(tabla->tabla), 0,
                     {qlonglong{desde}});
  conexion.execute(QStringLiteral("DELETE FROM tOperadores WHERE CSDO >= ?"), 0,
                   {qlonglong{desde}});
  conexion.execute(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'tOperadores'"),
                   0, {qlonglong{desde - 1}});
}

void LoteDeclarados::Guardar() {
  guardados_ = 0;
  primeraClave_ = 0;
  // Let go whatever happens: a record is stored once at most.
  struct Soltar {
    LoteDeclarados& lote;
    ~Soltar() {
      lote.filas_.clear();
      lote.valores_.clear();
      lote.textos_.resize(0);
    }
  } soltar{*this};
  if (filas_.empty()) return;
  ExigirDeclaraciones();
  cConexionDAO& conexion = ConexionGlobal();
  try {
    GuardarFilas(0, filas_.size(), primeraClave_);
    guardados_ = Retenidos();
  } catch (...) {
    // A transaction the engine ended itself has nothing left to store into.
    if (!conexion.TransaccionEnMotor()) throw;
    try {
      if (primeraClave_ != 0) Quitar(primeraClave_);
    } catch (...) {
      conexion.AnularTransaccion();
      throw;
    }
    primeraClave_ = 0;
  }
  if (guardados_ == Retenidos()) {
    vista_ = conexion.Escrito();
    return;
  }
  // One by one: the records before the one that fails stay.
  for (size_t f = 0; f < filas_.size(); ++f) {
    int64_t clave = 0;
    try {
      GuardarFilas(f, f + 1, clave);
    } catch (...) {
      try {
        if (clave != 0) Quitar(clave);
      } catch (...) {
        conexion.AnularTransaccion();
      }
      throw;
    }
    if (f == 0) primeraClave_ = clave;
    ++guardados_;
  }
  vista_ = conexion.Escrito();
}

void LoteDeclarados::Deshacer(int desde) {
  if (desde >= guardados_) return;
  try {
    Quitar(primeraClave_ + desde);
  } catch (...) {
    ConexionGlobal().AnularTransaccion();
    throw;
  }
  guardados_ = desde;
  vista_ = ConexionGlobal().Escrito();
}

}  // namespace Kendrum
