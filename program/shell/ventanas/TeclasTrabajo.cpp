#include "program/shell/ventanas/TeclasTrabajo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

TeclasTrabajo::TeclasTrabajo(QWidget* ventana, std::function<void()> escape)
    : QObject(ventana), ventana_(ventana), escape_(std::move(escape)) {
  setObjectName(QStringLiteral("TeclasTrabajo"));
  // Taken before any control sees the key, whichever has the focus.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), ventana);
  esc->setObjectName(QStringLiteral("atajoEscape"));
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  connect(esc, &QShortcut::activated, this, [this] {
    // While a modal window stands above this one (shown, but not yet the
    // active window), Esc was meant for that window: this one stays as it is.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == ventana_->window()) Escape();
  });
  // A filter on the application sees the keys of controls added later (the
  // editors the records window inserts).
  qApp->installEventFilter(this);
}

void TeclasTrabajo::Escape() {
  if (QAbstractButton* boton = BotonDeSalida())
    boton->click();
  else if (escape_)
    escape_();
}

bool TeclasTrabajo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
  auto* control = static_cast<QWidget*>(objeto);
  if (!ventana_->isAncestorOf(control)) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
  if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
      modificadores == Qt::NoModifier) {
    auto* boton = qobject_cast<QPushButton*>(control);
    if (!boton || !boton->isEnabled()) return false;
    boton->click();
    return true;
  }
  // Alt with a letter is an access key; when none took it, it types nothing
  // (Alt with Ctrl is the AltGr of some keyboards, which does type).
  const bool alt = modificadores.testFlag(Qt::AltModifier);
  const bool ctrl = modificadores.testFlag(Qt::ControlModifier);
  if (alt && !ctrl && !tecla->text().isEmpty() &&
      (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)))
    return true;
  return false;
}

void BotonesAlFinal(QWidget* ventana, std::initializer_list<QWidget*> botones) {
  QWidget* anterior = nullptr;
  for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
    if (ventana->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
        std::find(botones.begin(), botones.end(), w) == botones.end())
      anterior = w;
  for (QWidget* boton : botones) {
    if (anterior) QWidget::setTabOrder(anterior, boton);
    anterior = boton;
  }
}

QAbstractButton* TeclasTrabajo::BotonDeSalida() const {
  for (QAbstractButton* boton : salidas_)
    if (boton && boton->isEnabled() && boton->isVisibleTo(ventana_)) return boton;
  return nullptr;
}

void SalidaConEsc(QAbstractButton* boton) {
  for (QWidget* w = boton->parentWidget(); w; w = w->parentWidget()) {
    auto* teclas = w->findChild<TeclasTrabajo*>(QString(), Qt::FindDirectChildrenOnly);
    if (!teclas) continue;
    teclas->salidas_.removeIf([](const QPointer<QAbstractButton>& b) { return b.isNull(); });
    teclas->salidas_.append(boton);
    return;
  }
}
