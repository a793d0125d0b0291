#pragma once
// A run's surroundings for the output tests: fresh databases named in the
// program's globals (holding returns 1 and 7), a run state aimed at return 1
// (January 2014, monthly), and a folder for the record and error files.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/arranque/Globales.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"

class EjecucionPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    // Records are stored only into a return that exists.
    bases_.CrearDeclaraciones({1, 7});
    estado_.CodDecla = 1;
    estado_.CodDte = 1;
    estado_.Ejercicio = 2014;
    estado_.Periodo = 1;
    estado_.Periodicidad = 1;
  }
  void TearDown() override {
    RutaMdbMod.clear();
    RutaMdbLec.clear();
  }

  QString Archivo(const QStringList& lineas, const QByteArray& fin = "\r\n") {
    return Prueba::EscribirArchivo(carpeta_.filePath(QStringLiteral("LR14.txt")), lineas, fin);
  }
  QByteArray Errores() const {
    return Prueba::LeerBytes(carpeta_.filePath(QStringLiteral("ErrImp718.txt")));
  }
  int Guardados() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
  }

  Prueba::BasesPrueba bases_;
  QTemporaryDir carpeta_;
  cImportacion estado_;
};
