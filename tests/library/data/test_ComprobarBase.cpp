// The check of a user database before the program works with it: its
// structure at every start, the whole file after a write cut short.
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

// A user database with a return of 20,000 records, so that its tables and
// indexes are trees of several levels; `libres` leaves half of them deleted,
// which puts a list of free pages into the file.
class BaseConDatos {
 public:
  explicit BaseConDatos(bool libres = false, int tamanoPagina = 0) {
    bases_.CrearDeclaraciones({1});
    if (tamanoPagina > 0) {
      // The page size changes with a rebuild, on the same connection.
      {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("paginas"));
        base.setDatabaseName(mod_);
        EXPECT_TRUE(base.open());
        QSqlQuery q(base);
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA page_size = %1").arg(tamanoPagina)));
        EXPECT_TRUE(q.exec(QStringLiteral("VACUUM")));
      }
      QSqlDatabase::removeDatabase(QStringLiteral("paginas"));
    }
    bases_.EjecutarMod(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL, CDO, IMPTF) "
        "SELECT 1, printf('%08dZ', i), 'DECLARADO NUMERO ' || i, 'E', 'A', i FROM n"));
    if (libres) bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores WHERE CSDO % 2 = 0"));
  }
  ~BaseConDatos() { cConexionDAO::CerrarTodas(); }

  const QString& mod() const { return mod_; }
  int TamanoPagina() const {
    return bases_.ConsultarMod(QStringLiteral("PRAGMA page_size")).toInt();
  }
  // The first page of a table or index.
  int Raiz(const char* nombre) const {
    return bases_
        .ConsultarMod(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                          .arg(QLatin1String(nombre)))
        .toInt();
  }
  // A leaf page of tOperadores well inside the table.
  int HojaInterior() const {
    return bases_
        .ConsultarMod(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'tOperadores' AND "
                                     "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 20"))
        .toInt();
  }

  QByteArray Leer(qint64 desde, qint64 bytes) const {
    QFile f(mod_);
    f.open(QIODevice::ReadOnly);
    f.seek(desde);
    return f.read(bytes);
  }
  void Escribir(qint64 desde, const QByteArray& datos) const {
    QFile f(mod_);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(desde);
    f.write(datos);
  }
  void EscribirPagina(int pagina, const QByteArray& datos) const {
    Escribir(qint64(pagina - 1) * TamanoPagina(), datos);
  }
  void Escribir32(qint64 desde, quint32 valor) const {
    QByteArray b(4, 0);
    qToBigEndian(valor, b.data());
    Escribir(desde, b);
  }
  quint32 Leer32(qint64 desde) const { return qFromBigEndian<quint32>(Leer(desde, 4).constData()); }
  void Cortar(qint64 bytes) const { QFile::resize(mod_, bytes); }
  // The files as a writer stopped in the middle of a write leaves them: the
  // database and its journal copied while the write is open, after the
  // engine has begun writing the database (its cache too small to hold the
  // change; it only writes after the journal is safe). The last records
  // change, not those of HojaInterior.
  void CortarEscritura() const {
    const QString copia = mod_ + QStringLiteral(".copia");
    const QString diario = QStringLiteral("-journal");
    {
      QSqlDatabase base =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("escritor"));
      base.setDatabaseName(mod_);
      ASSERT_TRUE(base.open());
      QSqlQuery q(base);
      ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = 2")));
      ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
      ASSERT_TRUE(q.exec(
          QStringLiteral("UPDATE tOperadores SET NOMBRE = NOMBRE || ' BIS' WHERE CSDO > 15000")));
      ASSERT_TRUE(QFile::copy(mod_, copia));
      ASSERT_TRUE(QFile::copy(mod_ + diario, copia + diario));
      q.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("escritor"));
    ASSERT_TRUE(QFile::remove(mod_));
    ASSERT_TRUE(QFile::rename(copia, mod_));
    ASSERT_TRUE(QFile::rename(copia + diario, mod_ + diario));
  }

 private:
  Prueba::BasesPrueba bases_;
  QString mod_ = bases_.mod();
};

// The fault the check raises; none when it passes.
std::optional<Fallo> Comprobar(const QString& ruta) {
  std::optional<Fallo> fallo;
  try {
    cConexionDAO::ComprobarBase(ruta, TablasUsuario());
  } catch (const Fallo& f) {
    fallo = f;
  }
  cConexionDAO::CerrarTodas();
  return fallo;
}

TEST(ComprobarBase, SoundFilesPass) {
  const struct {
    const char* nombre;
    bool libres;
    int tamanoPagina;
  } casos[] = {
      {"as shipped, with rows", false, 0},
      {"with free pages", true, 0},
      {"pages of 512 bytes", true, 512},
      {"pages of 64 KiB", true, 65536},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const BaseConDatos base(caso.libres, caso.tamanoPagina);
    if (caso.tamanoPagina > 0) {
      EXPECT_EQ(base.TamanoPagina(), caso.tamanoPagina);
    }
    if (caso.libres) {
      EXPECT_GT(base.Leer32(36), 0u) << "no free pages";
    }
    const std::optional<Fallo> fallo = Comprobar(base.mod());
    EXPECT_FALSE(fallo) << fallo->what();
  }
  Prueba::BasesPrueba vacia;
  const std::optional<Fallo> fallo = Comprobar(vacia.mod());
  EXPECT_FALSE(fallo) << fallo->what();
}

TEST(ComprobarBase, DamageToTheStructureIsFoundAtEveryStart) {
  const struct {
    const char* nombre;
    std::function<void(const BaseConDatos&)> danar;
  } casos[] = {
      {"the first page of a table is noise",
       [](const BaseConDatos& b) {
         b.EscribirPagina(b.Raiz("tOperadores"), QByteArray(b.TamanoPagina(), '\xA5'));
       }},
      {"the first page of an index is a table's",
       [](const BaseConDatos& b) {
         b.EscribirPagina(
             b.Raiz("tOperadores_Totales"),
             b.Leer(qint64(b.HojaInterior() - 1) * b.TamanoPagina(), b.TamanoPagina()));
       }},
      {"a table's first page points beyond the file",
       [](const BaseConDatos& b) {
         // The right-most child of the interior page.
         b.Escribir32(qint64(b.Raiz("tOperadores") - 1) * b.TamanoPagina() + 8, 0x00FFFFFF);
       }},
      {"a cell of a table's first page lies outside it",
       [](const BaseConDatos& b) {
         QByteArray puntero(2, '\xFF');
         b.Escribir(qint64(b.Raiz("tOperadores") - 1) * b.TamanoPagina() + 12, puntero);
       }},
      {"cut in the middle of a page",
       [](const BaseConDatos& b) { b.Cortar(QFileInfo(b.mod()).size() - 100); }},
      {"cut at a page's end",
       [](const BaseConDatos& b) { b.Cortar(QFileInfo(b.mod()).size() - 2 * b.TamanoPagina()); }},
      {"the free list points beyond the file",
       [](const BaseConDatos& b) { b.Escribir32(32, 0x00FFFFFF); }},
      {"the free list is shorter than the header says",
       [](const BaseConDatos& b) { b.Escribir32(36, b.Leer32(36) + 1); }},
      {"the header's page size is none", [](const BaseConDatos& b) { b.Escribir(16, "\x03\xE8"); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const BaseConDatos base(true);
    ASSERT_NO_FATAL_FAILURE(caso.danar(base));
    const QByteArray antes = base.Leer(0, QFileInfo(base.mod()).size());
    const std::optional<Fallo> fallo = Comprobar(base.mod());
    ASSERT_TRUE(fallo) << "no fault";
    EXPECT_EQ(fallo->Numero(), FalloBaseDatos) << fallo->what();
    EXPECT_EQ(fallo->BaseDatos(), QFileInfo(base.mod()).absoluteFilePath());
    EXPECT_EQ(base.Leer(0, QFileInfo(base.mod()).size()), antes) << "the check changed the file";
  }
}

// Damage inside a table, below pages whose structure is sound, is met by the
// query that reads it; the whole file is read only after a write was cut
// short or another writer left it.
TEST(ComprobarBase, TheWholeFileIsReadAfterAWriteCutShortOrAnotherWriter) {
  const struct {
    const char* nombre;
    std::function<void(const BaseConDatos&)> preparar;
    bool entera;
  } casos[] = {
      {"an ordinary start", [](const BaseConDatos&) {}, false},
      {"a write cut short", [](const BaseConDatos& b) { b.CortarEscritura(); }, true},
      {"a journal the engine finished with",
       [](const BaseConDatos& b) {
         QFile diario(b.mod() + QStringLiteral("-journal"));
         ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
         diario.write(QByteArray(512, '\0'));
       },
       false},
      {"another writer's header", [](const BaseConDatos& b) { b.Escribir32(92, b.Leer32(24) + 1); },
       true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const BaseConDatos base;
    base.EscribirPagina(base.HojaInterior(), QByteArray(base.TamanoPagina(), '\xA5'));
    ASSERT_NO_FATAL_FAILURE(caso.preparar(base));
    const std::optional<Fallo> fallo = Comprobar(base.mod());
    EXPECT_EQ(fallo.has_value(), caso.entera) << (fallo ? fallo->what() : "");
    if (caso.entera) {
      EXPECT_FALSE(QFileInfo::exists(base.mod() + QStringLiteral("-journal")))
          << "the write cut short was not rolled back";
    }
    if (fallo) {
      EXPECT_EQ(fallo->Numero(), FalloBaseDatos);
      EXPECT_TRUE(fallo->Descripcion().contains(QStringLiteral("quick_check"))) << fallo->what();
    }
  }
}

}  // namespace
