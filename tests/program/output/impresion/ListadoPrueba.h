/*
 * Turns plain lists of sections and detail lines into the two-dimensional tables that
 * GrabarDetalles takes, and supplies a listing header with fixed values. In both tables the first
 * index picks the field and the second the section or line. LineasDeSeccion makes uniform lines
 * that a test can alter or join before Lineas packs them.
 */
#pragma once
// Requests and detail lines of the listing tests, built as the library
// hands them over: (0 To 3, 0 To k) and (0 To 8, 0 To m).

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

#include "library/data/Valor.h"
#include "program/output/impresion/ListadoDetalles.h"

namespace Prueba {

struct SeccionPedida {
  QString clave;
  int64_t primera;  // from 0
  int64_t ultima;
  QString cuenta;  // as the returns window shows it
};

// {"exp", 0, 69, "70"} fills one column: key in row 0, range 0 to 69 in rows 1 and 2, count text
// in row 3. The upper bound is the size less one, so callers pass at least one section.
inline Kendrum::Valor Peticion(const std::vector<SeccionPedida>& secciones) {
  Kendrum::Matriz m = Kendrum::Matriz::Tabla(0, 3, 0, static_cast<int>(secciones.size()) - 1);
  for (int k = 0; k < static_cast<int>(secciones.size()); ++k) {
    m(0, k) = secciones[k].clave;
    m(1, k) = secciones[k].primera;
    m(2, k) = secciones[k].ultima;
    m(3, k) = secciones[k].cuenta;
  }
  return Kendrum::Valor(std::move(m));
}

struct LineaDetalle {
  QString clave;
  QString identificacion;
  QString cdtl;
  QString cdo;
  QString fde;  // yyyymmdd, "0" or empty for none
  int64_t bimp = 0;
  int64_t cuota = 0;
  int64_t imptf = 0;
  int64_t cd = 0;
};

inline Kendrum::Valor Lineas(const std::vector<LineaDetalle>& lineas) {
  if (lineas.empty()) {
    // With no lines the upper bound would be -1, so the table keeps one column of unset cells
    // instead.
    Kendrum::Matriz vacia = Kendrum::Matriz::Tabla(0, 8, 0, 0);
    return Kendrum::Valor(std::move(vacia));
  }
  Kendrum::Matriz m = Kendrum::Matriz::Tabla(0, 8, 0, static_cast<int>(lineas.size()) - 1);
  for (int i = 0; i < static_cast<int>(lineas.size()); ++i) {
    const LineaDetalle& l = lineas[i];
    m(0, i) = l.clave;
    m(1, i) = l.identificacion;
    m(2, i) = l.cdtl;
    m(3, i) = l.cdo;
    m(4, i) = l.fde;
    // Amounts travel as decimal text: -4000000000 becomes "-4000000000".
    m(5, i) = QString::number(l.bimp);
    m(6, i) = QString::number(l.cuota);
    m(7, i) = QString::number(l.imptf);
    m(8, i) = QString::number(l.cd);
  }
  return Kendrum::Valor(std::move(m));
}

// `n` lines of section `clave`, each dated, with amounts 1.00, 0.21, 1.21, 0.
inline std::vector<LineaDetalle> LineasDeSeccion(const QString& clave, int n) {
  std::vector<LineaDetalle> lineas;
  lineas.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    lineas.push_back({clave, QStringLiteral("0 12345678Z CLIENTE %1").arg(i + 1),
                      QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("20130115"), 100, 21,
                      121, 0});
  return lineas;
}

inline CabeceraListado CabeceraDePrueba() {
  CabeceraListado c;
  c.NIF = QStringLiteral("12345678Z");
  c.nombre = QStringLiteral("EMPRESA DE PRUEBA CON UN NOMBRE LARGO SL");
  c.Ejercicio = 2013;
  // Period 6 with periodicity 2 is printed as the second quarter.
  c.Periodo = 6;
  c.Periodicidad = 2;
  c.SECDECI = 1;
  c.Momento = QDateTime(QDate(2013, 5, 11), QTime(9, 8, 7));
  return c;
}

}  // namespace Prueba
