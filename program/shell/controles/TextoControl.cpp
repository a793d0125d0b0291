/*
 * Keeps a free text with a widget by hanging a small QObject child on it, and reads the text a box
 * shows by trying the known Qt box classes in turn. The text is found again by searching the
 * widget's children, so no table outside the widget has to be kept in step with it.
 */
#include "program/shell/controles/TextoControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

#include "program/shell/controles/Propiedades.h"

namespace {

// The Tag of the control it is a child of.
class TagControl : public QObject {
 public:
  TagControl(QWidget* control, QString texto) : QObject(control), tag(std::move(texto)) {}
  QString tag;
};

// Looks at direct children only, so a container never answers with the Tag of a box inside it. The
// class has no Q_OBJECT, hence dynamic_cast rather than qobject_cast.
TagControl* TagDe(const QWidget* control) {
  for (QObject* hijo : control->children())
    if (auto* tag = dynamic_cast<TagControl*>(hijo)) return tag;
  return nullptr;
}

}  // namespace

QString Tag(const QWidget* control) {
  const TagControl* tag = TagDe(control);
  return tag ? tag->tag : QString();
}

// An existing child is rewritten, never joined by a second one: TagDe stops at the first it finds
// and would go on giving the old text.
void PonerTag(QWidget* control, const QString& tag) {
  if (TagControl* actual = TagDe(control))
    actual->tag = tag;
  else
    new TagControl(control, tag);
}

QString TextoCaja(const QWidget* control) {
  // A masked box (the date box) shows its placeholders.
  if (const auto* caja = qobject_cast<const QLineEdit*>(control))
    return caja->inputMask().isEmpty() ? caja->text() : caja->displayText();
  if (const auto* lista = qobject_cast<const QComboBox*>(control)) return lista->currentText();
  if (const auto* caja = qobject_cast<const QPlainTextEdit*>(control)) return caja->toPlainText();
  if (const auto* caja = qobject_cast<const QTextEdit*>(control)) return caja->toPlainText();
  LanzarFalloPropiedad(control, "Text");
}
