#pragma once
// The record models on fresh copies of the two databases, as a test fixture:
// return 1 (2014, period 3) is current, the shared models start from their
// reset state, and records are added to a return straight into the store.

#include <QString>

#include <cstdint>

#include <gtest/gtest.h>

#include "library/data/Valor.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpdoi.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/records/cdpbi.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "tests/support/BasesPrueba.h"

class RegistrosPrueba : public ::testing::Test {
 protected:
  static constexpr int32_t kDeclaracion = 1;

  void SetUp() override {
    RutaTablas = bases_.carpeta() + u'/';
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    bases_.CrearDeclaraciones({kDeclaracion});
    cDeclarado& d = objDeclarado();
    d.InicializarDeclarado();
    d.Modificado = false;
    d.BufferDeclarados = {};
    cListaDeclaraciones& l = objListaDeclaraciones();
    l.InicializarNueva();
    l.CodDecla = kDeclaracion;
    l.Ejercicio = 2014;
    l.Periodo = 3;
    l.Periodicidad = QStringLiteral("1");
    l.SECDECI = 1;
    l.NoDeclarados = 0;
    l.Modo = cListaDeclaraciones::kDeclarados;
    objDeclarante().NIF = QStringLiteral("B01000000");
    objDeclarante().nombre = QStringLiteral("DECLARANTE DE PRUEBA");
  }

  // `n` records of return `csci`, keys ascending: record i (from 1) has the
  // NIF "i" in 8 digits with a Z, the name "NOMBRE" and n - i + 1 (so names
  // sort the other way round), book "ERIU"[i % 4], operation "A" and the
  // amount i * 1000.50 (in hundredths).
  void Declarados(int n, int32_t csci = kDeclaracion) {
    if (n == 0) return;
    bases_.EjecutarMod(
        QStringLiteral(
            "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, "
            "FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT %2, printf('%08dZ', i), '', printf('NOMBRE %06d', %1 - i + 1), '', 0, '', "
            "substr('ERIU', 1 + i % 4, 1), 'A', 20140115, 0, 2100, 0, 0, i * 100050, 0, "
            "'F-' || i, '' FROM n")
            .arg(n)
            .arg(csci));
  }

  // The key of the record added `i`-th (from 1) to an empty store.
  static int32_t Clave(int i) { return i; }

  int Contar(const QString& sql) const { return bases_.ConsultarMod(sql).toInt(); }

  Prueba::BasesPrueba bases_;
};
