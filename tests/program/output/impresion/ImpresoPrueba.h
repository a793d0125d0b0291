#pragma once
// The return form's data the tests print, and finding a recorded text by its
// words and the place it should have.

#include <QString>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "library/data/Valor.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "tests/program/output/impresion/PinturaGrabada.h"

namespace Prueba {

inline DatosImpreso DatosDePrueba() {
  DatosImpreso d;
  d.NIF = QStringLiteral("12345678Z");
  d.nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  d.Domicilio = QStringLiteral("KALE NAGUSIA");
  d.Numero = 12;
  d.Letra = QStringLiteral("B");
  d.Escal = QStringLiteral("2");
  d.Piso = QStringLiteral("3");
  d.Mano = QStringLiteral("IZQ");
  d.Telefono = QStringLiteral("944000000");
  d.Municipio = QStringLiteral("BILBAO");
  d.CPost = 1001;
  d.Provincia = QStringLiteral("ARABA/\u00C1LAVA");
  d.Ejercicio = 2013;
  d.Periodo = 6;
  d.Periodicidad = 2;
  d.FechaPresentacion = QStringLiteral("11/05/2013");
  d.NoDeclarados = 42;
  d.Complementaria = QStringLiteral("C");
  d.DeclAnterior = 3;
  Kendrum::Matriz totales = Kendrum::Matriz::Vector(0, 3);
  totales(0) = QStringLiteral("123456789");
  totales(1) = QStringLiteral("-50");
  totales(2) = QStringLiteral("0");
  totales(3) = QString();
  d.Totales = Kendrum::Valor(std::move(totales));
  return d;
}

// The recorded text with these words whose left end is nearest to x; null
// when none has them.
inline const TextoGrabado* Buscar(const HojaGrabada& hoja, const QString& texto, double x,
                                  double arriba) {
  const TextoGrabado* mejor = nullptr;
  double distancia = std::numeric_limits<double>::max();
  for (const TextoGrabado& t : hoja.Textos()) {
    if (t.texto != texto) continue;
    const double d = std::hypot(t.x - x, hoja.Arriba(t) - arriba);
    if (d < distancia) {
      distancia = d;
      mejor = &t;
    }
  }
  return mejor;
}

}  // namespace Prueba
