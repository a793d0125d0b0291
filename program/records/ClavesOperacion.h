#pragma once
// The operation keys that carry collection data (issued invoices) or payment
// data (received invoices) by the cash criterion: Z and the digits 1 to 8.

#include <QString>

// True for a key that is not empty and is one of "Z12345678".
inline bool ClaveConCobroPago(const QString& clave) {
  return !clave.isEmpty() && QStringLiteral("Z12345678").contains(clave);
}
