#include "library/data/EstructuraBase.h"

#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <utility>
#include <vector>

#include "library/data/FalloSqlite.h"

namespace Kendrum {

namespace {

// The page types of the file format: interior and leaf pages of index and
// table trees.
constexpr uint8_t kInteriorIndice = 2;
constexpr uint8_t kInteriorTabla = 5;
constexpr uint8_t kHojaIndice = 10;
constexpr uint8_t kHojaTabla = 13;

uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// What kind of tree a schema entry's first page must start.
enum class Arbol { kTabla, kIndice, kCualquiera };

struct Raiz {
  QString nombre;
  uint32_t pagina;
  Arbol arbol;
};

// The file as the engine has it open: reads go through its own handle.
class Archivo {
 public:
  Archivo(sqlite3* base, QString ruta) : ruta_(std::move(ruta)) {
    sqlite3_file_control(base, "main", SQLITE_FCNTL_FILE_POINTER, &archivo_);
  }

  // False when the file ends before the bytes asked for; any other failure
  // to read is the engine's fault of the file.
  bool Leer(uint8_t* destino, uint32_t bytes, int64_t desde) const {
    if (!archivo_ || !archivo_->pMethods) return false;
    const int codigo = archivo_->pMethods->xRead(archivo_, destino, static_cast<int>(bytes), desde);
    if (codigo == SQLITE_IOERR_SHORT_READ) return false;
    if (codigo != SQLITE_OK)
      throw FalloSqlite(codigo, QStringLiteral("lectura de la estructura del archivo"), ruta_, {});
    return true;
  }

  int64_t Tamano() const {
    sqlite3_int64 bytes = 0;
    if (!archivo_ || !archivo_->pMethods ||
        archivo_->pMethods->xFileSize(archivo_, &bytes) != SQLITE_OK)
      throw FalloSqlite(SQLITE_IOERR, QStringLiteral("medida del archivo"), ruta_, {});
    return bytes;
  }

 private:
  QString ruta_;
  sqlite3_file* archivo_ = nullptr;
};

// A read transaction kept open while the file is read by hand, so that no
// other copy of the program can write it meanwhile; a transaction already
// open on the handle keeps it the same way.
class LecturaRetenida {
 public:
  explicit LecturaRetenida(sqlite3* base)
      : base_(base), propia_(sqlite3_get_autocommit(base) != 0) {
    if (propia_) Ejecutar("BEGIN");
  }
  ~LecturaRetenida() {
    if (propia_) sqlite3_exec(base_, "COMMIT", nullptr, nullptr, nullptr);
  }
  LecturaRetenida(const LecturaRetenida&) = delete;
  LecturaRetenida& operator=(const LecturaRetenida&) = delete;

 private:
  void Ejecutar(const char* sql) {
    const int codigo = sqlite3_exec(base_, sql, nullptr, nullptr, nullptr);
    if (codigo != SQLITE_OK) throw FalloSqlite(base_, codigo, QString::fromLatin1(sql));
  }

  sqlite3* base_;
  bool propia_;
};

// The first page of every table and index of the schema, the schema's own
// (page 1) first. Reading them takes the read lock.
std::vector<Raiz> Raices(sqlite3* base) {
  std::vector<Raiz> raices{{QStringLiteral("sqlite_master"), 1, Arbol::kTabla}};
  const char* sql =
      "SELECT type, name, rootpage, sql FROM sqlite_master "
      "WHERE type IN ('table', 'index') AND rootpage > 0";
  sqlite3_stmt* s = nullptr;
  int codigo = sqlite3_prepare_v2(base, sql, -1, &s, nullptr);
  const auto texto = [&s](int k) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, k)));
  };
  while (codigo == SQLITE_OK && (codigo = sqlite3_step(s)) == SQLITE_ROW) {
    const int64_t pagina = sqlite3_column_int64(s, 2);
    Arbol arbol = Arbol::kIndice;
    if (texto(0) == QStringLiteral("table"))
      // A table without row keys is kept as an index tree.
      arbol = texto(3).contains(QStringLiteral("WITHOUT"), Qt::CaseInsensitive) ? Arbol::kCualquiera
                                                                                : Arbol::kTabla;
    raices.push_back(
        {texto(1), static_cast<uint32_t>(qBound<int64_t>(0, pagina, UINT32_MAX)), arbol});
    codigo = SQLITE_OK;
  }
  sqlite3_finalize(s);
  if (codigo != SQLITE_DONE) throw FalloSqlite(base, codigo, QString::fromLatin1(sql));
  return raices;
}

// The measures the header gives.
struct Medidas {
  uint32_t tamano = 0;   // bytes of a page
  uint32_t utiles = 0;   // bytes of a page the trees use
  uint32_t paginas = 0;  // pages of the database
};

// The defect of the tree page `numero`, held in `d`, as the engine finds it
// when it loads the page: its type, its cell count, its free blocks and free
// space, where its cells lie and, on an interior page, the pages it points
// to. Empty text when sound.
QString DefectoPagina(const uint8_t* d, uint32_t numero, Arbol arbol, const Medidas& m,
                      const std::vector<bool>& libres) {
  const uint32_t cabecera = numero == 1 ? 100 : 0;
  const uint8_t tipo = d[cabecera];
  if (tipo != kInteriorIndice && tipo != kInteriorTabla && tipo != kHojaIndice &&
      tipo != kHojaTabla)
    return QStringLiteral("no es una página de árbol (tipo %1)").arg(tipo);
  const bool interior = tipo == kInteriorIndice || tipo == kInteriorTabla;
  const bool deTabla = tipo == kInteriorTabla || tipo == kHojaTabla;
  if ((arbol == Arbol::kTabla && !deTabla) || (arbol == Arbol::kIndice && deTabla))
    return QStringLiteral("es de la clase de árbol que no le corresponde (tipo %1)").arg(tipo);
  const uint32_t celdas = U16(d + cabecera + 3);
  if (celdas > (m.tamano - 8) / 6) return QStringLiteral("dice tener %1 celdas").arg(celdas);
  const uint32_t punteros = cabecera + (interior ? 12 : 8);
  const uint32_t primera = punteros + 2 * celdas;
  const uint32_t ultima = m.utiles - 4;
  uint32_t inicio = U16(d + cabecera + 5);
  if (inicio == 0) inicio = 65536;
  uint32_t libre = d[cabecera + 7] + inicio;
  uint32_t bloque = U16(d + cabecera + 1);
  if (bloque > 0) {
    if (bloque < primera) return QStringLiteral("su primer bloque libre está entre sus punteros");
    uint32_t siguiente = 0;
    uint32_t medida = 0;
    for (;;) {
      if (bloque > ultima) return QStringLiteral("un bloque libre sale de la página");
      siguiente = U16(d + bloque);
      medida = U16(d + bloque + 2);
      libre += medida;
      if (siguiente <= bloque + medida + 3) break;
      bloque = siguiente;
    }
    if (siguiente > 0) return QStringLiteral("sus bloques libres no van en orden");
    if (bloque + medida > m.utiles)
      return QStringLiteral("su último bloque libre sale de la página");
  }
  if (libre > m.utiles || libre < primera)
    return QStringLiteral("su espacio libre no cuadra con su contenido");
  const auto hijoValido = [&](uint32_t hijo) {
    return hijo >= 2 && hijo <= m.paginas && !libres[hijo];
  };
  for (uint32_t i = 0; i < celdas; ++i) {
    const uint32_t celda = U16(d + punteros + 2 * size_t{i});
    if (celda < primera || celda > ultima)
      return QStringLiteral("su celda %1 está fuera de la página").arg(i);
    if (interior && !hijoValido(U32(d + celda)))
      return QStringLiteral("su celda %1 señala la página %2").arg(i).arg(U32(d + celda));
  }
  if (interior && !hijoValido(U32(d + cabecera + 8)))
    return QStringLiteral("señala la página %1").arg(U32(d + cabecera + 8));
  return {};
}

// The list of free pages, marked in `libres`: each of its pages within the
// file and listed once, its length the one the header gives. Empty text
// when sound.
QString DefectoLibres(const Archivo& archivo, const uint8_t* cabecera, const Medidas& m,
                      std::vector<bool>& libres) {
  const uint32_t total = U32(cabecera + 36);
  std::vector<uint8_t> pagina(m.tamano);
  uint32_t vistas = 0;
  const auto marcar = [&](uint32_t numero) {
    if (numero < 2 || numero > m.paginas || libres[numero]) return false;
    libres[numero] = true;
    ++vistas;
    return true;
  };
  for (uint32_t tronco = U32(cabecera + 32); tronco != 0; tronco = U32(pagina.data())) {
    if (!marcar(tronco))
      return QStringLiteral("la lista de páginas libres señala la página %1").arg(tronco);
    if (!archivo.Leer(pagina.data(), m.tamano, int64_t(tronco - 1) * m.tamano))
      return QStringLiteral("no se puede leer la página libre %1").arg(tronco);
    const uint32_t hojas = U32(pagina.data() + 4);
    if (hojas > m.utiles / 4 - 2)
      return QStringLiteral("la página libre %1 dice listar %2 páginas").arg(tronco).arg(hojas);
    for (uint32_t i = 0; i < hojas; ++i)
      if (!marcar(U32(pagina.data() + 8 + 4 * size_t{i})))
        return QStringLiteral("la página libre %1 señala la página %2")
            .arg(tronco)
            .arg(U32(pagina.data() + 8 + 4 * size_t{i}));
  }
  if (vistas != total)
    return QStringLiteral("la lista de páginas libres tiene %1 páginas y la cabecera dice %2")
        .arg(vistas)
        .arg(total);
  return {};
}

}  // namespace

DefectoArchivo ComprobarEstructura(sqlite3* base, const QString& ruta) {
  const LecturaRetenida lectura(base);
  const std::vector<Raiz> raices = Raices(base);
  const Archivo archivo(base, ruta);
  DefectoArchivo resultado;
  const auto defecto = [&resultado](const QString& detalle) {
    resultado.detalle = detalle;
    return resultado;
  };

  uint8_t cabecera[100];
  if (!archivo.Leer(cabecera, sizeof cabecera, 0) ||
      std::memcmp(cabecera, "SQLite format 3", 16) != 0)
    return defecto(QStringLiteral("la cabecera no es la de una base de datos"));
  Medidas m;
  m.tamano = U16(cabecera + 16) == 1 ? 65536 : U16(cabecera + 16);
  if (m.tamano < 512 || m.tamano > 65536 || (m.tamano & (m.tamano - 1)) != 0)
    return defecto(QStringLiteral("la cabecera da páginas de %1 bytes").arg(m.tamano));
  m.utiles = m.tamano - cabecera[20];
  if (m.utiles < 480 || cabecera[21] != 64 || cabecera[22] != 32 || cabecera[23] != 32)
    return defecto(QStringLiteral("la cabecera da medidas que el formato no tiene"));
  if (cabecera[18] != 1 || cabecera[19] != 1) {
    // A write-ahead log may hold pages the file does not yet.
    resultado.pideComprobacionEntera = true;
    return resultado;
  }

  const int64_t bytes = archivo.Tamano();
  if (bytes % m.tamano != 0)
    return defecto(
        QStringLiteral("el archivo tiene %1 bytes, que no son páginas enteras de %2 bytes")
            .arg(bytes)
            .arg(m.tamano));
  const auto enArchivo = static_cast<uint32_t>(qMin<int64_t>(bytes / m.tamano, UINT32_MAX));
  const uint32_t enCabecera = U32(cabecera + 28);
  // The engine keeps the page count of the header together with the change
  // counter it writes with it; another writer leaves them apart.
  const bool cuentaValida = enCabecera > 0 && U32(cabecera + 24) == U32(cabecera + 92);
  resultado.pideComprobacionEntera = !cuentaValida;
  m.paginas = cuentaValida ? enCabecera : enArchivo;
  if (enArchivo < m.paginas || m.paginas == 0)
    return defecto(QStringLiteral("el archivo tiene %1 páginas y su cabecera dice %2: está cortado")
                       .arg(enArchivo)
                       .arg(enCabecera));

  std::vector<bool> libres(size_t(m.paginas) + 1);
  if (QString d = DefectoLibres(archivo, cabecera, m, libres); !d.isEmpty()) return defecto(d);

  std::vector<uint8_t> pagina(m.tamano);
  for (const Raiz& r : raices) {
    const auto en = [&](const QString& d) {
      return QStringLiteral("la página %1, primera de %2, %3").arg(r.pagina).arg(r.nombre, d);
    };
    if (r.pagina < 1 || r.pagina > m.paginas)
      return defecto(en(QStringLiteral("está fuera del archivo")));
    if (libres[r.pagina]) return defecto(en(QStringLiteral("está en la lista de páginas libres")));
    if (!archivo.Leer(pagina.data(), m.tamano, int64_t(r.pagina - 1) * m.tamano))
      return defecto(en(QStringLiteral("no se puede leer")));
    if (QString d = DefectoPagina(pagina.data(), r.pagina, r.arbol, m, libres); !d.isEmpty())
      return defecto(en(d));
  }
  return resultado;
}

}  // namespace Kendrum
