#pragma once
// A fixture for the submission-file writer: fresh databases made the
// program's, a return of many records in them (books in turn, own data for
// each), and the lines of a written file.

#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

#include "bench/DeclaracionGrande.h"
#include "program/output/soporte/EscritorSoporte.h"
#include "program/shell/arranque/Globales.h"
#include "tests/support/BasesPrueba.h"

class EscritorPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    QDir().mkpath(Carpeta());
  }

  // A return of `registros` records (year 2015, period 1, sequence 1).
  DeclaracionEnvio Declaracion(int registros) {
    return {.CodDecla = Bench::DeclaracionGrande(bases_.mod(), registros), .SECDECI = 1};
  }

  static DatosEnvio Envio() {
    return {.Ejercicio = 2015,
            .Periodo = 1,
            .Periodicidad = 1,
            .ModoPresentacion = 0,
            .NIF = QStringLiteral("12345678Z"),
            .nombre = QStringLiteral("DECLARANTE"),
            .NombrePd = QStringLiteral("CONTACTO"),
            .TelefonoPd = QStringLiteral("944000000")};
  }

  // The folder the files go to, empty at the start.
  QString Carpeta() const { return bases_.Ruta(QStringLiteral("telematica")); }
  QString Ruta(const char* nombre) const { return Carpeta() + u'/' + QString::fromUtf8(nombre); }
  QStringList Ficheros() const {
    return QDir(Carpeta()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  // The lines of a written file, each checked to be 500 bytes ended by CR LF.
  static std::vector<QByteArray> Lineas(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QByteArray todo = f.readAll();
    std::vector<QByteArray> lineas;
    EXPECT_EQ(todo.size() % 502, 0) << ruta.toStdString();
    for (qsizetype k = 0; k + 502 <= todo.size(); k += 502) {
      EXPECT_EQ(todo.mid(k + 500, 2), QByteArray("\r\n")) << "line " << k / 502 + 1;
      lineas.push_back(todo.mid(k, 500));
    }
    return lineas;
  }

  // The sums of BIMP, CUOTA and IMPTF over `cuantos` records of the return
  // from the `desde`-th (from 0) in key order.
  QString Suma(int csci, const char* columna, int desde, int cuantos) const {
    return bases_.ConsultarMod(
        QStringLiteral(
            "SELECT coalesce(sum(%1), 0) FROM (SELECT %1 FROM tOperadores WHERE CSCI = %2 "
            "ORDER BY CSDO LIMIT %3 OFFSET %4)")
            .arg(QString::fromUtf8(columna))
            .arg(csci)
            .arg(cuantos)
            .arg(desde));
  }

  Prueba::BasesPrueba bases_;
};
