#pragma once
// A return of many records in a fresh copy of the user database, made with a
// few set statements in one transaction so that setting up is quick: the
// books go round E, F, R, S, I, J, U and every record has its own-data row.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <stdexcept>

#include "library/data/cConexionDAO.h"

namespace Bench {

inline void Ejecutar(QSqlDatabase& base, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(base);
  if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
  for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
  if (!q.exec()) throw std::runtime_error((q.lastError().text() + " " + sql).toStdString());
}

// Runs one statement on the database at `ruta` outside the library.
inline void EjecutarEn(const QString& ruta, const QString& sql) {
  const QString nombre = QStringLiteral("bench-sentencia");
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    if (!base.open()) throw std::runtime_error("cannot open the user database");
    Ejecutar(base, sql);
    base.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

// Adds a return of `registros` records of declarant 1 to the user database
// at `ruta` and answers its key. The declarant is made first when the
// database does not have it, as the store keeps no return without one.
inline int DeclaracionGrande(const QString& ruta, int registros) {
  const QString nombre = QStringLiteral("bench-declaracion");
  int csci = 0;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    if (!base.open()) throw std::runtime_error("cannot open the user database");
    Ejecutar(base, QStringLiteral("BEGIN"));
    Ejecutar(base, QStringLiteral("INSERT OR IGNORE INTO TDeclarante (CSDE, dni_cifd, nombred) "
                                  "VALUES (1, '12345678Z', 'DECLARANTE')"));
    Ejecutar(base,
             QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, "
                            "SECDECI, COMP, SUST, DANT) VALUES (1, 2015, 1, '1', 1, '', '', 0)"));
    QSqlQuery q(base);
    q.exec(QStringLiteral("SELECT max(CSCI) FROM TDeclaraciones"));
    q.next();
    csci = q.value(0).toInt();
    q.finish();
    Ejecutar(base,
             QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                 "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, "
                 "CDO, FDE, "
                 "FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
                 "SELECT ?, '12345678Z', '', 'NOMBRE DEL DECLARADO ' || i, 'ES', 0, '', "
                 "substr('EFRSIJU', 1 + i % 7, 1), 'A', 20150110, 20150110, 2100, i % 1000 * 100, "
                 "i % 1000 * 21, i % 1000 * 121, 0, 'F-' || i, 'R-' || i FROM n"),
             {registros, csci});
    // The own-data rows lie in the order of their records, as the import and
    // the record editor store them.
    const QString deLibros =
        QStringLiteral(" FROM tOperadores WHERE CSCI = ? AND CDTL IN (%1) ORDER BY CSDO");
    Ejecutar(base,
             QStringLiteral("INSERT INTO tdpfe SELECT CSCI, CSDO, 1, 1, '', 'IFR', 2100, 0, 0, "
                            "'', 0, 0, 0, 'C', 'ES0000', 20150301, 100, ''") +
                 deLibros.arg(QStringLiteral("'E', 'F'")),
             {csci});
    Ejecutar(base,
             QStringLiteral("INSERT INTO tdpfr SELECT CSCI, CSDO, 1, 1, '', 2100, 'T', "
                            "'ES1111', 20150401, 100, ''") +
                 deLibros.arg(QStringLiteral("'R', 'S'")),
             {csci});
    Ejecutar(base,
             QStringLiteral("INSERT INTO tdpbi SELECT CSCI, CSDO, 100, 0, 'IDE', 0, "
                            "20150501, 'BIEN'") +
                 deLibros.arg(QStringLiteral("'I', 'J'")),
             {csci});
    Ejecutar(base,
             QStringLiteral("INSERT INTO tdpdoi SELECT CSCI, CSDO, 'A', 'B', 'FR', 3, "
                            "'BIEN', 'DOI', 'POI', 'CP', 'OFOD'") +
                 deLibros.arg(QStringLiteral("'U'")),
             {csci});
    Ejecutar(base, QStringLiteral("COMMIT"));
    base.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return csci;
}

}  // namespace Bench
