#pragma once
// Fixtures of the return store tests: a fresh copy of the databases, direct
// inserts with bound values (what the library would have stored), and the
// public classes created by name as the program creates them.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/data/Valor.h"
#include "tests/support/BasesPrueba.h"

namespace PruebaDeclaraciones {

// One declared record as the fixtures store it; the rest of the columns take
// fixed values.
struct Declarado {
  QString cdtl;
  double bimp = 0;
  double cuota = 0;
  double imptf = 0;
  double base = 0;
  QString nif = QStringLiteral("12345678Z");
  QString nombre = QStringLiteral("NOMBRE");
  QVariant cnipr = 0;
  QString nifdpr;
};

class Fixture : public ::testing::Test {
 protected:
  Fixture() {
    base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                      QStringLiteral("fixture-declaraciones"));
    base_.setDatabaseName(bases.mod());
    if (!base_.open()) throw std::runtime_error("cannot open the test user database");
  }
  ~Fixture() override {
    base_.close();
    base_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-declaraciones"));
  }

  // Runs `sql` with `valores` bound; answers the last inserted key.
  qlonglong Ejecutar(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(base_);
    if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    if (!q.exec()) throw std::runtime_error((q.lastError().text() + " " + sql).toStdString());
    return q.lastInsertId().toLongLong();
  }

  // First column of the first row, invalid when there is none.
  QVariant Consultar(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(base_);
    q.prepare(sql);
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    if (!q.exec()) throw std::runtime_error((q.lastError().text() + " " + sql).toStdString());
    return q.next() ? q.value(0) : QVariant();
  }

  int Contar(const QString& tabla, int csci) {
    return Consultar(QStringLiteral("SELECT count(*) FROM %1 WHERE CSCI = ?").arg(tabla), {csci})
        .toInt();
  }

  // A declarant with that key, unless there is one: returns are stored only
  // for a declarant that exists.
  void Declarante(int csde) {
    Ejecutar(QStringLiteral("INSERT OR IGNORE INTO TDeclarante (CSDE, dni_cifd, nombred) "
                            "VALUES (?, '', '')"),
             {csde});
  }

  // A return of declarant `csde`, who is stored too.
  int Declaracion(int csde, int ejercicio = 2015, int pernum = 1) {
    Declarante(csde);
    return static_cast<int>(Ejecutar(
        QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, SECDECI, "
                       "COMP, SUST, DANT) VALUES (?, ?, ?, '1', 1, '', '', 0)"),
        {csde, ejercicio, pernum}));
  }

  int InsertarDeclarado(int csci, const Declarado& d) {
    return static_cast<int>(Ejecutar(
        QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, "
                       "CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, "
                       "IDFACTURA, NODEREG) VALUES (?, ?, '', ?, 'ES', ?, ?, ?, 'A', 20150110, "
                       "20150111, 2100, ?, ?, ?, ?, 'F-1', 'R-1')"),
        {csci, d.nif, d.nombre, d.cnipr, d.nifdpr, d.cdtl, d.bimp, d.cuota, d.imptf, d.base}));
  }

  // The own-data row of the record's book, with the values every test of the
  // file rows expects.
  void DatosPropios(int csci, int csdo, const QString& cdtl) {
    if (cdtl == u"E" || cdtl == u"F")
      Ejecutar(QStringLiteral("INSERT INTO tdpfe VALUES (?, ?, 1, 2, 'IIA', 'IFR', 2100, 500, 1, "
                              "'REF', 600, 2014, 700, 'C', 'ES00', 20150301, 800, 'M')"),
               {csci, csdo});
    else if (cdtl == u"R" || cdtl == u"S")
      Ejecutar(QStringLiteral("INSERT INTO tdpfr VALUES (?, ?, 3, 4, 'IIA R', 900, 'T', 'ES11', "
                              "20150401, 1000, 'N')"),
               {csci, csdo});
    else if (cdtl == u"I" || cdtl == u"J")
      Ejecutar(QStringLiteral("INSERT INTO tdpbi VALUES (?, ?, 50, 1100, 'IDE', 1200, 20150501, "
                              "'BIEN')"),
               {csci, csdo});
    else if (cdtl == u"U")
      Ejecutar(QStringLiteral("INSERT INTO tdpdoi VALUES (?, ?, 'A', 'B', 'FR', 3, 'DESC', "
                              "'DOI', 'POI', 'CP', 'OFOD')"),
               {csci, csdo});
  }

  template <class T>
  std::unique_ptr<T> Crear(const char* nombre) {
    auto objeto = Kendrum::Registro::Crear<T>(QString::fromUtf8(nombre));
    objeto->mdbmod = bases.mod();
    objeto->mdblec = bases.lec();
    return objeto;
  }

  Prueba::BasesPrueba bases;

 private:
  QSqlDatabase base_;
};

// A fixed one-dimensional buffer of values from slot 0.
inline Kendrum::Valor Vector(std::initializer_list<Kendrum::Valor> valores) {
  Kendrum::Matriz m = Kendrum::Matriz::Vector(0, static_cast<int>(valores.size()) - 1);
  int i = 0;
  for (const auto& v : valores) m(i++) = v;
  return Kendrum::Valor(std::move(m));
}

}  // namespace PruebaDeclaraciones
