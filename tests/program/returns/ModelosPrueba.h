#pragma once
// The declarant and return models on fresh copies of the two databases, as a
// test fixture: the shared instances start every test from their reset state.

#include <QString>

#include <cstdint>

#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "tests/support/BasesPrueba.h"

class ModelosPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaTablas = bases_.carpeta() + u'/';
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    cDeclarante& d = objDeclarante();
    d.Modo = cDeclarante::kNinguno;
    d.InicializaDatos();
    d.vBufferUltimos = {};
    d.vBufferDeclarantes = {};
    // Opened from the main window, unless a test says otherwise.
    d.Procedencia = cDeclarante::kDesdePrincipal;
    d.AbrirBorrar = cDeclarante::kListaAbre;
    cListaDeclaraciones& l = objListaDeclaraciones();
    l.InicializarNueva();
    l.Modo = cListaDeclaraciones::kNueva;
    l.Procedencia = cListaDeclaraciones::kDesdePrincipal;
    l.Modificado = false;
    l.BufferDeclaraciones = {};
    l.ResumenRtados = {};
  }

  // A stored declarant with that tax number; its key.
  int32_t Declarante(const QString& nif, const QString& nombre = QStringLiteral("NOMBRE")) {
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, "
                       "letrad, escalerad, pisod, manod, codpostald, municipiod, telefonod, "
                       "nombrepd, telefonopd, nrep) VALUES ('%1', '%2', 'CL', 'MAYOR', 0, '', "
                       "'', '', '', 1001, 'GASTEIZ', '', '', '', '')")
            .arg(nif, nombre));
    return bases_.ConsultarMod(QStringLiteral("SELECT max(CSDE) FROM TDeclarante")).toInt();
  }

  // A stored return of declarant `csde`; its key.
  int32_t Declaracion(int32_t csde, int32_t ejercicio, int16_t periodo, const char* periodicidad,
                      int32_t secuencia) {
    bases_.EjecutarMod(QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, "
                                      "PERDAD, SECDECI, COMP, SUST, DANT) VALUES "
                                      "(%1, %2, %3, '%4', %5, '', '', 0)")
                           .arg(csde)
                           .arg(ejercicio)
                           .arg(periodo)
                           .arg(QLatin1String(periodicidad))
                           .arg(secuencia));
    return bases_.ConsultarMod(QStringLiteral("SELECT max(CSCI) FROM TDeclaraciones")).toInt();
  }

  // A declared record of return `csci`.
  void Declarado(int32_t csci, const QString& nif) {
    bases_.EjecutarMod(
        QStringLiteral(
            "INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL) VALUES (%1, '%2', 'X', 'E')")
            .arg(csci)
            .arg(nif));
  }

  int Contar(const QString& sql) const { return bases_.ConsultarMod(sql).toInt(); }

  Prueba::BasesPrueba bases_;
};
