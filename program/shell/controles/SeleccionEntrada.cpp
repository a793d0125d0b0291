#include "program/shell/controles/SeleccionEntrada.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class SeleccionAlEntrar : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* caja = static_cast<QLineEdit*>(objeto);
    switch (evento->type()) {
      case QEvent::FocusIn: {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::MouseFocusReason)
          // The click places the cursor after this: the selection waits for
          // the button's release.
          porClic_ = true;
        else if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
          caja->selectAll();
        break;
      }
      case QEvent::MouseButtonRelease:
        // The click that brought the focus selects, and so does any click
        // while the box holds the program's text (setText leaves a box
        // unmodified, the user's editing modifies it).
        if ((porClic_ || !caja->isModified()) && !caja->hasSelectedText()) caja->selectAll();
        porClic_ = false;
        break;
      case QEvent::FocusOut:
        porClic_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The focus came with a click whose release is still to come.
  bool porClic_ = false;
};

}  // namespace

void SeleccionarTodoAlEntrar(QLineEdit* caja) {
  caja->installEventFilter(new SeleccionAlEntrar(caja));
}
