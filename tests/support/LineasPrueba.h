#pragma once
// Record lines for the tests and the benchmark: a 500-character line of
// blanks with fields written at their positions, and one correct line of each
// record kind and book.

#include <QString>

namespace Prueba {

class Linea {
 public:
  explicit Linea(int longitud = 500) : texto_(longitud, u' ') {}
  // Writes `valor` from position `posicion` (counted from 1).
  Linea& En(int posicion, const QString& valor) {
    texto_.replace(posicion - 1, valor.size(), valor);
    return *this;
  }
  Linea& En(int posicion, const char* valor) { return En(posicion, QString::fromUtf8(valor)); }
  operator QString() const { return texto_; }
  QString Texto() const { return texto_; }

 private:
  QString texto_;
};

// A correct declarant record of return 718 2014 01 0001, one declared record.
inline Linea Declarante(const char* ejercicio = "2014") {
  return Linea()
      .En(1, "1718")
      .En(5, ejercicio)
      .En(9, "12345678Z")
      .En(18, "DECLARANTE DE PRUEBA")
      .En(58, "T")
      .En(59, "944000000")
      .En(68, "PERSONA DE CONTACTO")
      .En(108, "718")
      .En(111, ejercicio)
      .En(115, "01")
      .En(117, "0001")
      .En(123, "0000000000000")
      .En(136, "01")
      .En(138, "000000001")
      .En(147, " 00000000000100000")
      .En(165, " 00000000000021000")
      .En(183, " 00000000000121000")
      .En(498, "718");
}

// The common part of a correct declared record of book `libro`.
inline Linea Comun(const char* libro, const char* ejercicio) {
  return Linea()
      .En(1, "2718")
      .En(5, ejercicio)
      .En(9, "12345678Z")
      .En(18, "00000001R")
      .En(36, "DECLARADO DE PRUEBA")
      .En(78, "1")
      .En(99, libro)
      .En(100, "A")
      .En(101, QString::fromUtf8(ejercicio) + "0115")
      .En(109, QString::fromUtf8(ejercicio) + "0115")
      .En(117, "02100")
      .En(122, " 0000000100000")
      .En(136, " 0000000021000")
      .En(150, " 0000000121000")
      .En(164, " 0000000000000")
      .En(178, "F-0001")
      .En(218, "R-1");
}

// Issued invoices (E, F): the 2012 and 2014 fields as the year has them.
inline Linea Emitida(const char* ejercicio = "2014", const char* libro = "E") {
  Linea l = Comun(libro, ejercicio);
  l.En(236, "00000001").En(244, "01").En(366, "00000").En(371, " 0000000000000");
  const int anio = QString::fromUtf8(ejercicio).toInt();
  if (anio >= 2012)
    l.En(385, "0").En(411, "000000000000000").En(426, "0000").En(430, "000000000000000");
  if (anio >= 2014) l.En(445, "00000000").En(453, "0000000000000");
  return l;
}

// Received invoices (R, S).
inline Linea Recibida(const char* ejercicio = "2014", const char* libro = "R") {
  Linea l = Comun(libro, ejercicio);
  l.En(236, "000000000000000001").En(254, "01").En(336, " 0000000021000");
  if (QString::fromUtf8(ejercicio).toInt() >= 2014) l.En(350, "00000000").En(358, "0000000000000");
  return l;
}

// Investment goods (I, J).
inline Linea Bien(const char* ejercicio = "2014", const char* libro = "I") {
  return Comun(libro, ejercicio)
      .En(236, "100")
      .En(239, " 0000000001000")
      .En(253, "ENTREGA")
      .En(293, " 0000000000000")
      .En(307, "20140101")
      .En(315, "BIEN-1");
}

// Certain intra-community operations (U), by a French operator.
inline Linea Intracomunitaria(const char* ejercicio = "2014") {
  return Comun("U", ejercicio)
      .En(18, "         ")
      .En(76, "FR")
      .En(78, "2")
      .En(79, "FRAB123456789")
      .En(236, "AD")
      .En(238, "FR")
      .En(240, "003")
      .En(243, "MERCANCIAS")
      .En(278, "RUE DE PARIS 1")
      .En(318, "PARIS")
      .En(340, "75001");
}

}  // namespace Prueba
