/*
 * Builds the library's fault objects and words their messages. A fault gets its number and text
 * when made, may then be given its database file and table, and goes up with a longer description
 * as a new object, the old one unchanged. LanzarFallo throws at once, while FalloFilaEliminada
 * hands the fault back for its caller to throw.
 */
#include "library/data/Fallo.h"

#include "library/data/TablasUsuario.h"

namespace Kendrum {

// texto_ is composed once here, so that what() only hands out a pointer and cannot throw. It reads
// the members, since the parameters have been moved from by then.
Fallo::Fallo(long numero, QString origen, QString descripcion, QString archivoAyuda,
             long contextoAyuda)
    : numero_(numero),
      origen_(std::move(origen)),
      descripcion_(std::move(descripcion)),
      archivoAyuda_(std::move(archivoAyuda)),
      contextoAyuda_(contextoAyuda),
      texto_(QStringLiteral("%1: %2").arg(numero_).arg(descripcion_).toStdString()) {}

Fallo& Fallo::ConBaseDatos(QString ruta, QString tabla) {
  baseDatos_ = std::move(ruta);
  tabla_ = std::move(tabla);
  return *this;
}

Fallo Fallo::ConPrefijo(const QString& prefijo) const {
  return Fallo(numero_, origen_, prefijo + descripcion_, archivoAyuda_, contextoAyuda_)
      .ConBaseDatos(baseDatos_, tabla_);
}

// A number added to NumeroFalloBase needs its case here too, or it counts as an ordinary fault, as
// FalloSql does.
bool EsFalloDeBase(long numero) {
  switch (numero) {
    case FalloDiscoLleno:
    case FalloBaseSoloLectura:
    case FalloDisco:
    case FalloBaseOcupada:
    case FalloBaseDatos:
    case FalloTablaNoEncontrada:
    case FalloDeclaracionNoExiste:
      return true;
    default:
      return false;
  }
}

Fallo FalloFilaEliminada(const QString& origen, const QString& base, const QString& tabla,
                         int32_t clave) {
  // Any table other than these two is worded as a return.
  const QString que = tabla == kTablaDeclarante   ? QStringLiteral("el declarante")
                      : tabla == kTablaDeclarados ? QStringLiteral("el declarado")
                                                  : QStringLiteral("la declaración");
  return Fallo(FalloDeclaracionNoExiste, origen,
               QStringLiteral("'%1': no existe %2 %3").arg(base, que).arg(clave))
      .ConBaseDatos(base, tabla);
}

QString DescripcionClasica(long numero) {
  switch (numero) {
    case FalloArgumento:
      return QStringLiteral("Invalid procedure call or argument");
    case FalloDesbordamiento:
      return QStringLiteral("Overflow");
    case FalloSubindice:
      return QStringLiteral("Subscript out of range");
    case FalloTipo:
      return QStringLiteral("Type mismatch");
    case FalloArchivoNoEncontrado:
      return QStringLiteral("File not found");
    case FalloCrearObjeto:
      return QStringLiteral("ActiveX component can't create object");
    case FalloSinRegistroActual:
      return QStringLiteral("No current record.");
    default:
      return QStringLiteral("Application-defined or object-defined error");
  }
}

void LanzarFallo(long numero, const QString& detalle) {
  QString descripcion = DescripcionClasica(numero);
  // FalloTipo with detail "x" reads "Type mismatch: x".
  if (!detalle.isEmpty()) descripcion += QStringLiteral(": ") + detalle;
  throw Fallo(numero, kOrigenKendrum, descripcion);
}

}  // namespace Kendrum
