/*
 * Lets GoogleTest print QString and Valor operands legibly when an expectation fails. Each
 * overload lives in the namespace of its type, where argument-dependent lookup finds it.
 */
#pragma once
// Readable test messages for library values.

#include <QString>

#include <ostream>

#include "library/data/Valor.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace Kendrum {

// Quotes tell a text from a number: the text 5 prints as "5", the number as 5 (number).
inline void PrintTo(const Valor& v, std::ostream* os) {
  switch (v.tipo()) {
    case Valor::Tipo::Vacio:
      *os << "(empty)";
      return;
    case Valor::Tipo::Nulo:
      *os << "(null)";
      return;
    case Valor::Tipo::Matriz:
      *os << "(array)";
      return;
    case Valor::Tipo::Texto:
      *os << '"' << v.Texto().toStdString() << '"';
      return;
    default:
      *os << v.Texto().toStdString() << " (number)";
      return;
  }
}

}  // namespace Kendrum
