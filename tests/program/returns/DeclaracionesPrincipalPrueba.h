#pragma once
// The main window on fresh databases with no declarant open, as the
// declarant and returns windows' tests inside it start: the modal windows
// watched, the current declarant cleared, and declarants stored as the
// declarant window stores them.

#include <QString>

#include <cstdint>

#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"

class DeclaracionesPrincipalPrueba : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    Prueba::VigilarModales();
    cDeclarante& d = objDeclarante();
    d.Modo = cDeclarante::kNinguno;
    d.InicializaDatos();
    objListaDeclaraciones().Procedencia = 0;
  }

  // A declarant as the declarant window stores it, with `declaraciones`
  // monthly returns of 2014 (periods 1, 2...), each with sequence number 1;
  // its key.
  int32_t Declarante(const char* nif, const char* nombre, int declaraciones) {
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, "
                       "letrad, escalerad, pisod, manod, codpostald, municipiod, telefonod, "
                       "nombrepd, telefonopd, nrep) VALUES ('%1', '%2', 'CL', 'MAYOR', 0, '', "
                       "'', '', '', 1001, 'GASTEIZ', '', '', '', '')")
            .arg(QLatin1String(nif), QLatin1String(nombre)));
    const int32_t clave =
        bases_.ConsultarMod(QStringLiteral("SELECT max(CSDE) FROM TDeclarante")).toInt();
    for (int periodo = 1; periodo <= declaraciones; ++periodo)
      bases_.EjecutarMod(QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, "
                                        "PERDAD, SECDECI, COMP, SUST, DANT) VALUES "
                                        "(%1, 2014, %2, '1', 1, '', '', 0)")
                             .arg(clave)
                             .arg(periodo));
    return clave;
  }
};
