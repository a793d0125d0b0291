#include "program/shell/ventanas/VentanaMDI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

namespace {

QMdiSubWindow* Marco(QWidget* ventana) {
  return qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
}

QWidget* VentanaAbierta(QMdiArea* area, const QString& nombre) {
  for (QMdiSubWindow* marco : area->subWindowList()) {
    QWidget* ventana = marco->widget();
    if (!ventana || ventana->objectName().compare(nombre, Qt::CaseInsensitive) != 0) continue;
    const auto* mdi = qobject_cast<VentanaMDI*>(ventana);
    if (!mdi || !mdi->Descargando()) return ventana;
  }
  return nullptr;
}

}  // namespace

VentanaMDI::VentanaMDI(QWidget* padre) : QWidget(padre) {
  // Open over the main window from the start: its commands are locked while
  // the window is built, and come back once it has closed.
  AbrirVentanaTrabajo(this);
  // Enter and Esc as in every window; Esc without a Cancelar or Cerrar on
  // show does what the close box does.
  new TeclasTrabajo(this, [this] {
    const QString evento = objectName() + QStringLiteral(".Form_QueryUnload");
    AtenderEvento(
        objectName(), evento, [this] { CerrarConMarco(); },
        [this, evento](const Kendrum::Fallo& f) { FilaEliminada(evento, f); });
  });
}

void VentanaMDI::FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) {
  InformarFilaEliminada(objectName(), evento, fallo, false);
}

void VentanaMDI::Descargar() { Salir(QString()); }

void VentanaMDI::Cambiar(const QString& siguiente) { Salir(siguiente); }

void VentanaMDI::Salir(const QString& siguiente) {
  if (descargando_) return;
  descargando_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, siguiente] {
        cerrando_ = true;
        if (QMdiSubWindow* marco = Marco(this))
          marco->close();
        else
          close();
        if (siguiente.isEmpty()) return;
        // The next window may not open (its declarant gone meanwhile): the
        // user is told, and stays in the main window.
        const QString evento = objectName() + QStringLiteral(".Cambiar");
        AtenderEvento(
            objectName(), evento, [&siguiente] { MostrarVentana(siguiente); },
            [this, &evento](const Kendrum::Fallo& f) {
              InformarFilaEliminada(objectName(), evento, f, false);
            });
      },
      Qt::QueuedConnection);
}

bool VentanaMDI::event(QEvent* evento) {
  if (evento->type() == QEvent::ParentChange)
    if (QMdiSubWindow* marco = Marco(this)) Enmarcar(marco);
  return QWidget::event(evento);
}

void VentanaMDI::Enmarcar(QMdiSubWindow* marco) {
  connect(marco, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
            if (!antes.testFlag(Qt::WindowActive) && ahora.testFlag(Qt::WindowActive) &&
                !descargando_) {
              const QString evento = objectName() + QStringLiteral(".Form_Activate");
              AtenderEvento(
                  objectName(), evento, [this] { Form_Activate(); },
                  [this, evento](const Kendrum::Fallo& f) { FilaEliminada(evento, f); });
              EnfocarPrimero();
            }
          });
}

void VentanaMDI::EnfocarPrimero(bool siempre) {
  const QWidget* foco = QApplication::focusWidget();
  if (!siempre && foco && isAncestorOf(foco)) return;
  // Active again (the program was, after another application): the control
  // that had the keyboard gets it back, as the window system would give it
  // right after this.
  QWidget* anterior = focusWidget();
  if (!siempre && anterior && isAncestorOf(anterior) && anterior->isVisible() &&
      anterior->isEnabled()) {
    anterior->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  // The keyboard starts at the first control Tab reaches.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void VentanaMDI::closeEvent(QCloseEvent* evento) {
  // The main window closing takes every window with it, asking nothing more:
  // each working window was asked first (ConfirmarSalida).
  const MDI718* principal = MDI718::Instancia();
  if (cerrando_ || (principal && principal->Cerrando())) {
    evento->accept();
    CerrarVentanaTrabajo(this);
    return;
  }
  evento->ignore();
  const QString lugar = objectName() + QStringLiteral(".Form_QueryUnload");
  AtenderEvento(
      objectName(), lugar, [this] { CerrarConMarco(); },
      [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
}

QWidget* MostrarVentana(const QString& nombre) {
  MDI718* principal = MDI718::Instancia();
  if (!principal) {
    QWidget* sola = RegistroVentanas::Crear(nombre);
    sola->setAttribute(Qt::WA_DeleteOnClose);
    sola->show();
    return sola;
  }
  QMdiArea* area = principal->AreaDocumentos();
  if (QWidget* abierta = VentanaAbierta(area, nombre)) {
    area->setActiveSubWindow(Marco(abierta));
    return abierta;
  }
  QWidget* ventana = RegistroVentanas::Crear(nombre);
  // A window laid out in twips keeps its designed size: its frame is fitted
  // to it, the window is never made smaller, and the frame has no maximize
  // or minimize.
  ventana->setMinimumSize(ventana->size());
  QMdiSubWindow* marco =
      area->addSubWindow(ventana, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  marco->adjustSize();
  marco->show();
  area->setActiveSubWindow(marco);
  return ventana;
}
