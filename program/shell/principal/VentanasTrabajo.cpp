#include "program/shell/principal/VentanasTrabajo.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

struct VentanaTrabajo {
  QWidget* ventana;
  BloqueoPrincipal bloqueo;
};

// The registered windows, by address: a window is removed before its memory
// can be reused (when it closes, at the latest when it is destroyed).
std::vector<VentanaTrabajo>& Registradas() {
  static std::vector<VentanaTrabajo> ventanas;
  return ventanas;
}

std::vector<VentanaTrabajo>::iterator Buscar(const QWidget* ventana) {
  auto& ventanas = Registradas();
  return std::find_if(ventanas.begin(), ventanas.end(),
                      [ventana](const VentanaTrabajo& v) { return v.ventana == ventana; });
}

// A recompute asked for and not yet made.
bool recalculoPendiente = false;

// The recompute after the last window has gone runs once the handler that
// closed it has returned, so that a window opened in its place (a window
// handing over to another) is registered first and the commands never come
// on in between. A handler that recomputes itself meanwhile makes it
// needless.
void RecalcularDespues() {
  MDI718* principal = MDI718::Instancia();
  if (!principal || principal->Cerrando() || recalculoPendiente) return;
  recalculoPendiente = true;
  QMetaObject::invokeMethod(
      principal,
      [] {
        if (!recalculoPendiente) return;
        recalculoPendiente = false;
        const MDI718* ahora = MDI718::Instancia();
        if (!ahora || ahora->Cerrando() || HayVentanasTrabajo()) return;
        AtenderEvento(QStringLiteral("MDI718"), QStringLiteral("MDI718.HabilitarMenu"),
                      [] { objGeneral().HabilitarMenu(); });
      },
      Qt::QueuedConnection);
}

}  // namespace

void AbrirVentanaTrabajo(QWidget* ventana, BloqueoPrincipal bloqueo) {
  if (!ventana) return;
  const auto registrada = Buscar(ventana);
  if (registrada != Registradas().end()) {
    registrada->bloqueo = std::max(registrada->bloqueo, bloqueo);
  } else {
    Registradas().push_back({ventana, bloqueo});
    QObject::connect(ventana, &QObject::destroyed, [ventana] { CerrarVentanaTrabajo(ventana); });
  }
  AplicarBloqueoTrabajo();
}

void CerrarVentanaTrabajo(QWidget* ventana) {
  const auto registrada = Buscar(ventana);
  if (registrada == Registradas().end()) return;
  Registradas().erase(registrada);
  if (Registradas().empty())
    RecalcularDespues();
  else
    AplicarBloqueoTrabajo();
}

bool HayVentanasTrabajo() { return !Registradas().empty(); }

bool ConfirmarSalidaTrabajo() {
  // A question's own event loop may open or close windows meanwhile.
  QList<QPointer<VentanaMDI>> ventanas;
  for (const VentanaTrabajo& v : Registradas())
    if (auto* mdi = qobject_cast<VentanaMDI*>(v.ventana)) ventanas.append(mdi);
  for (const QPointer<VentanaMDI>& ventana : ventanas) {
    if (!ventana) continue;
    bool sale = false;
    const QString nombre = ventana->objectName();
    AtenderEvento(nombre, nombre + QStringLiteral(".Form_QueryUnload"),
                  [&ventana, &sale] { sale = ventana->ConfirmarSalida(); });
    if (!sale) return false;
  }
  return true;
}

bool AplicarBloqueoTrabajo() {
  if (Registradas().empty()) {
    recalculoPendiente = false;
    return false;
  }
  const bool todo = std::any_of(Registradas().begin(), Registradas().end(),
                                [](const auto& v) { return v.bloqueo == BloqueoPrincipal::kTodo; });
  if (todo) {
    DeshabilitarMenusYBotones();
  } else {
    // Help comes back on after the about window, which had it off too.
    HabilitarMenusYBotones();
    DeshabilitarMenusSalvoAyuda();
  }
  return true;
}
