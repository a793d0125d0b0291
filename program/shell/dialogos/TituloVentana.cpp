#include "program/shell/dialogos/TituloVentana.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// The title bar's icon, its three buttons and the window manager's padding.
constexpr int kResto = 130;

// The room made for the title, told from the box's own spacers by its kind:
// a box shown again is widened once.
class EspacioTitulo : public QSpacerItem {
 public:
  explicit EspacioTitulo(int ancho)
      : QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

bool Ensanchada(const QGridLayout* rejilla) {
  for (int i = 0; i < rejilla->count(); ++i)
    if (dynamic_cast<EspacioTitulo*>(rejilla->itemAt(i))) return true;
  return false;
}

// Widens a message box through its layout before it shows: Qt sizes the box
// from its layout's minimum width, and allows its title only a fixed margin.
class TitulosEnteros : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Show) return false;
    auto* caja = qobject_cast<QMessageBox*>(objeto);
    if (!caja) return false;
    auto* rejilla = qobject_cast<QGridLayout*>(caja->layout());
    if (!rejilla || Ensanchada(rejilla)) return false;
    const QMargins margenes = rejilla->contentsMargins();
    const int ancho = AnchoParaTitulo(caja->windowTitle()) - margenes.left() - margenes.right();
    rejilla->addItem(new EspacioTitulo(ancho), rejilla->rowCount(), 0, 1, rejilla->columnCount());
    return false;
  }
};

}  // namespace

int AnchoParaTitulo(const QString& titulo) {
  QFont negrita = QApplication::font();
  negrita.setBold(true);
  return QFontMetrics(negrita).horizontalAdvance(titulo) + kResto;
}

void MantenerTitulosEnteros() {
  static TitulosEnteros* filtro = nullptr;
  if (filtro || !qApp) return;
  filtro = new TitulosEnteros(qApp);
  qApp->installEventFilter(filtro);
}
