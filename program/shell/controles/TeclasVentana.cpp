#include "program/shell/controles/TeclasVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/Teclado.h"

TeclasVentana::TeclasVentana(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  // A filter on the application sees the keys of controls created later too
  // (the editors the records window inserts), before any of them does.
  qApp->installEventFilter(this);
}

void TeclasVentana::AlPulsarEnter(QWidget* control, std::function<void()> accion) {
  accionesEnter_.emplace_back(control, std::move(accion));
}

bool TeclasVentana::eventFilter(QObject* objeto, QEvent* evento) {
  if (entregando_ || evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
  auto* control = static_cast<QWidget*>(objeto);
  if (control != ventana_ && !ventana_->isAncestorOf(control)) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->text().isEmpty() || tecla->key() == Qt::Key_Escape) return false;
  // Ctrl with a key is a box's own command (select all, copy, paste, undo),
  // Alt with a key an access key: neither is a character to filter.
  const bool ctrl = tecla->modifiers().testFlag(Qt::ControlModifier);
  const bool alt = tecla->modifiers().testFlag(Qt::AltModifier);
  if (ctrl != alt) return false;
  // The key is taken here and delivered anew, so that it is filtered once:
  // a key its control leaves unused travels on to the control's parents,
  // and would come through this filter again.
  tecla->accept();
  Atender(control, tecla);
  return true;
}

void TeclasVentana::Atender(QWidget* control, QKeyEvent* tecla) {
  QString texto;
  for (const QChar c : tecla->text()) {
    auto codigo = static_cast<int16_t>(c.unicode());
    if (const int16_t queda = ValidarCaracter(codigo)) texto += QChar(static_cast<char16_t>(queda));
  }
  if (texto.isEmpty()) {
    Pitar();
    return;
  }
  if (texto != QStringLiteral("\r")) {
    Entregar(control, QKeyEvent(QEvent::KeyPress, tecla->key(), tecla->modifiers(), texto,
                                tecla->isAutoRepeat(), static_cast<quint16>(tecla->count())));
    return;
  }
  for (const auto& [destino, accion] : accionesEnter_) {
    if (destino == control) {
      accion();
      return;
    }
  }
  if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
    boton->click();
    return;
  }
  const QPointer<QWidget> origen(control);
  Entregar(control, QKeyEvent(QEvent::KeyPress, tecla->key(), tecla->modifiers(), texto));
  // Enter goes on to the next field: a Tab to the control that then has the
  // focus, which is still the same one unless Enter itself moved it.
  QWidget* foco = QApplication::focusWidget();
  if (!foco || !ventana_->isAncestorOf(foco)) foco = origen;
  if (!foco) return;
  Entregar(foco, QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
}

void TeclasVentana::Entregar(QWidget* control, QKeyEvent&& tecla) {
  const bool antes = entregando_;
  entregando_ = true;
  QCoreApplication::sendEvent(control, &tecla);
  entregando_ = antes;
}
