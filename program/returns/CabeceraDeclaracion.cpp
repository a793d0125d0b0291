/*
 * Copies the shared declarant and return models into a window's header boxes, in that direction
 * only: nothing is read back, so a caller runs it again after the models change.
 */
#include "program/returns/CabeceraDeclaracion.h"

#include <QLineEdit>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/ventanas/Hijo.h"

void RellenarCabeceraDeclaracion(QWidget* ventana) {
  const cDeclarante& declarante = objDeclarante();
  const cListaDeclaraciones& declaracion = objListaDeclaraciones();
  const auto poner = [ventana](const char* caja, const QString& texto) {
    Hijo<QLineEdit>(ventana, caja)->setText(texto);
  };
  poner("txtNifDeclarante", declarante.NIF);
  poner("txtNombreDeclarante", declarante.nombre);
  poner("txtEjercicio", QString::number(declaracion.Ejercicio));
  poner("txtPeriodo",
        NombrePeriodo(declaracion.Periodo, declaracion.Periodicidad.toShort()).Texto());
  // The marks are compared exactly, so a lower-case "s" or "c" counts as no mark. The name shown
  // is looked up from the code letter.
  if (declaracion.Sustitutiva == u"S")
    poner("txtTipo", NombreTipoDecl(QStringLiteral("S")));
  else if (declaracion.Complementaria == u"C")
    poner("txtTipo", NombreTipoDecl(QStringLiteral("C")));
  poner("txtCodInt", QString::number(declaracion.SECDECI));
}
