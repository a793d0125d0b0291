/*
 * Checks how a file offered for restoring is judged and how an old-style filter string is turned
 * into Qt dialog filters. Each candidate file is made in the temporary folder of BasesPrueba,
 * mostly by copying the user database, stamping it and then spoiling one thing, so that the reason
 * returned can be tied to that one defect. An empty reason means the file is accepted.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/support/BasesPrueba.h"

namespace {

using Tressa::MotivoRechazoCopia;

const QString kEtiqueta = QStringLiteral("718MOD-2014");

// Returns void because the ASSERT macros need it.
void Sql(const QString& ruta, const QStringList& sentencias) {
  {
    QSqlDatabase base =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
    base.setDatabaseName(ruta);
    ASSERT_TRUE(base.open());
    QSqlQuery q(base);
    for (const QString& s : sentencias) ASSERT_TRUE(q.exec(s)) << s.toStdString();
  }
  // The inner block has destroyed the connection and its query by now; Qt warns that a connection
  // is still in use if it is removed while they live.
  QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// With `desde` at 0 the file is created or truncated; any other offset opens it ReadWrite, which
// keeps the bytes around those written.
void Escribir(const QString& ruta, const QByteArray& bytes, qint64 desde = 0) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(desde ? QIODevice::ReadWrite : QIODevice::WriteOnly));
  f.seek(desde);
  f.write(bytes);
}

// A copy of the user database stamped as a backup made here.
QString Copia(const Prueba::BasesPrueba& bases, const QString& nombre, const QString& etiqueta) {
  const QString ruta = bases.Ruta(nombre);
  // QFile::copy does not overwrite, so each caller passes a name of its own.
  QFile::copy(bases.mod(), ruta);
  Sql(ruta, {QStringLiteral("CREATE TABLE tCopiaSeguridad (Etiqueta TEXT)"),
             QStringLiteral("INSERT INTO tCopiaSeguridad VALUES ('%1')").arg(etiqueta)});
  return ruta;
}

TEST(SaveAsRestore, OnlyAnIntactStampedUserDatabaseIsRestored) {
  Prueba::BasesPrueba bases;
  struct Caso {
    const char* nombre;
    std::function<QString()> archivo;
    const char* motivo;  // empty: accepted
  } casos[] = {
      {"a good copy", [&] { return Copia(bases, QStringLiteral("buena.mdb"), kEtiqueta); }, ""},
      {"a missing file", [&] { return bases.Ruta(QStringLiteral("none.mdb")); },
       "el fichero no existe"},
      {"a text file",
       [&] {
         const QString r = bases.Ruta(QStringLiteral("texto.mdb"));
         Escribir(r, "This is not a database at all, only some text.\r\n");
         return r;
       },
       "no es una base de datos"},
      {"an empty file",
       [&] {
         const QString r = bases.Ruta(QStringLiteral("vacio.mdb"));
         // SQLite opens a file of no bytes as a database without tables, hence a missing table as
         // the reason and not a bad format.
         Escribir(r, {});
         return r;
       },
       "le falta la tabla TDeclarante"},
      {"a damaged copy",
       [&] {
         const QString r = Copia(bases, QStringLiteral("rota.mdb"), kEtiqueta);
         QFile f(r);
         const qint64 tam = f.size();
         // Overwrites the last 4096 bytes in place: the size stays the same and the header at the
         // front survives, so the file is still recognised as a database.
         Escribir(r, QByteArray(4096, '\xA5'), tam - 4096);
         return r;
       },
       "la base de datos está dañada"},
      {"the reference database", [&] { return bases.lec(); }, "le falta la tabla TDeclarante"},
      {"a user database without the stamp", [&] { return bases.mod(); },
       "no es una copia de seguridad creada por este programa"},
      {"a copy of another schema",
       [&] { return Copia(bases, QStringLiteral("vieja.mdb"), QStringLiteral("718MOD-2012")); },
       "es una copia de otra versión de la base de datos"},
      {"a copy missing one table",
       [&] {
         const QString r = Copia(bases, QStringLiteral("falta.mdb"), kEtiqueta);
         // Dropped after stamping, so the stamp is right and only the table is lacking.
         Sql(r, {QStringLiteral("DROP TABLE tdpbi")});
         return r;
       },
       "le falta la tabla tdpbi"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MotivoRechazoCopia(c.archivo(), kEtiqueta, 0), QString::fromUtf8(c.motivo))
        << c.nombre;
  // The same unstamped database as in the table above, where 0 gave the Spanish text; 10000 gives
  // the Basque one.
  EXPECT_EQ(MotivoRechazoCopia(bases.mod(), kEtiqueta, 10000),
            QStringLiteral("ez da programa honek sortutako segurtasun kopia"));
}

// Names and patterns alternate between the bars, so four pieces make two filters. In the first row
// the pattern in the name is not repeated, and "*.mdb;mdb" comes down to "*.mdb".
TEST(SaveAsRestore, ClassicFilterBecomesDialogFilters) {
  struct Caso {
    const char* clasico;
    QStringList filtros;
  } casos[] = {
      {"archivos mdb (*.mdb;*.mdb)|*.mdb;mdb", {QStringLiteral("archivos mdb (*.mdb)")}},
      {"Texto|*.txt|Todos|*.*", {QStringLiteral("Texto (*.txt)"), QStringLiteral("Todos (*.*)")}},
      {"", {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Tressa::FiltrosDialogo(QString::fromUtf8(c.clasico)), c.filtros) << c.clasico;
}

}  // namespace
