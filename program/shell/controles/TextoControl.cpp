#include "program/shell/controles/TextoControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "program/shell/controles/Propiedades.h"

namespace {
constexpr char kTag[] = "Tag";
constexpr char kText[] = "Text";
}  // namespace

QString Tag(const QWidget* control) { return control->property(kTag).toString(); }

void PonerTag(QWidget* control, const QString& tag) { control->setProperty(kTag, tag); }

QString TextoCaja(const QWidget* control) {
  if (control->metaObject()->indexOfProperty(kText) >= 0)
    return control->property(kText).toString();
  if (const auto* caja = qobject_cast<const QLineEdit*>(control))
    return caja->inputMask().isEmpty() ? caja->text() : caja->displayText();
  if (const auto* lista = qobject_cast<const QComboBox*>(control)) return lista->currentText();
  if (const auto* caja = qobject_cast<const QPlainTextEdit*>(control)) return caja->toPlainText();
  if (const auto* caja = qobject_cast<const QTextEdit*>(control)) return caja->toPlainText();
  LanzarFalloPropiedad(control, kText);
}
