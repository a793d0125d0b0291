#include "program/shell/principal/FinSesion.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "program/shell/principal/VentanasTrabajo.h"

void VigilarFinSesion(QObject* dueno) {
  // Without an application (a test of one class alone) there is no session.
  auto* aplicacion = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!aplicacion) return;
  QObject::connect(
      aplicacion, &QGuiApplication::commitDataRequest, dueno,
      [](QSessionManager& sesion) { AtenderFinSesion(sesion, ConfirmarSalidaTrabajo); },
      Qt::DirectConnection);
}
