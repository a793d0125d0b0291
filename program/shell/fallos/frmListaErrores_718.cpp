/*
 * Turns an array of fault codes into numbered rows and shows them in a dialog. LineasListaErrores
 * groups the faults and hands each message to PartirMensaje, which splits it at blanks;
 * RellenarListaDeErrores adds the resulting rows to the tree. This happens in showEvent, not in
 * the constructor, so vBufferErrores and NIFDeclarante must be set before the window is shown.
 */
#include "program/shell/fallos/frmListaErrores_718.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/DescripcionError.h"

namespace {

// Position (from 1) of the first blank of `t` at or after position `desde`;
// 0 when there is none.
int BlancoDesde(const QString& t, int desde) {
  // Positions count from 1 and indexOf from 0, hence the - 1 and + 1 below: a blank at index 52
  // gives 53, and the -1 for no blank becomes 0.
  if (desde > t.size()) return 0;
  return static_cast<int>(t.indexOf(u' ', desde - 1) + 1);  // within the text's length
}

// A tree view asks its delegate for a row's height without the column's
// width, so a long row would stay one line high and be cut with an ellipsis.
// This delegate measures each row wrapped at the list's width.
class FilaAjustada : public QStyledItemDelegate {
 public:
  // The list is also the parent, because setItemDelegate does not take ownership; the list deletes
  // the delegate with itself.
  explicit FilaAjustada(QTreeWidget* lista) : QStyledItemDelegate(lista), lista_(lista) {}

  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    QStyleOptionViewItem medida(opcion);
    // The style wraps only within a valid rectangle, so it gets a height too.
    medida.rect = QRect(0, 0, lista_->columnWidth(indice.column()), 1);
    medida.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(medida, indice);
  }

 private:
  QTreeWidget* lista_;
};

}  // namespace

// With blanks at 53 and 104 the rows hold the number and characters 1 to 52, then 53 to 103, then
// 104 onwards; continuation rows keep their leading blank. If the first blank from position 50
// lies at 100 or later, both cuts coincide and the middle row is empty.
QStringList PartirMensaje(int n, const QString& t) {
  const QString numero = QString::number(n) + QStringLiteral("- ");
  const int p50 = BlancoDesde(t, 50);
  const int p100 = BlancoDesde(t, 100);
  if (p50 == 0) return {numero + t};
  QStringList filas{numero + t.left(p50).trimmed()};
  if (p100 > 0) {
    filas << t.mid(p50 - 1, p100 - p50) << t.mid(p100 - 1);
  } else {
    filas << t.mid(p50 - 1);
  }
  return filas;
}

// Numbers run on across groups: for columns of groups 2, 0 and 2, the second column becomes
// message 1, the first 2 and the third 3. A negative group matches no g and uses up no number.
QStringList LineasListaErrores(const Kendrum::Matriz& errores, int32_t baseIdioma,
                               const QString& nif) {
  const int primera = errores.LBound(2), ultima = errores.UBound(2);
  struct Entrada {
    int16_t grupo;
    QString mensaje;
  };
  std::vector<Entrada> fallos;
  int16_t mayor = 0;
  for (int k = primera; k <= ultima; ++k) {
    const int16_t grupo = errores(0, k).Entero16();
    fallos.push_back({grupo, DescripcionError(errores(1, k).Entero16(), baseIdioma, nif)});
    mayor = std::max(mayor, grupo);
  }
  QStringList filas;
  int n = 0;
  // g is an int because an int16_t could not pass a mayor of 32767, and the loop would not end.
  for (int g = 0; g <= mayor; ++g)
    for (const Entrada& f : fallos)
      if (f.grupo == g) filas << PartirMensaje(++n, f.mensaje);
  return filas;
}

frmListaErrores_718::frmListaErrores_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmListaErrores_718"));
  setWindowTitle(QStringLiteral("Lista de errores"));
  resize(Pixeles(7200), Pixeles(4200));

  labelListaErrores_ = new QLabel(this);
  labelListaErrores_->setObjectName(QStringLiteral("labelListaErrores"));
  lstListaErrores_ = new QTreeWidget(this);
  lstListaErrores_->setObjectName(QStringLiteral("lstListaErrores"));
  lstListaErrores_->setFont(QFont(QStringLiteral("Courier New")));
  lstListaErrores_->setColumnCount(1);
  lstListaErrores_->setHeaderHidden(true);
  lstListaErrores_->setRootIsDecorated(false);
  lstListaErrores_->setFrameShape(QFrame::NoFrame);
  lstListaErrores_->setWordWrap(true);
  lstListaErrores_->setTextElideMode(Qt::ElideNone);
  lstListaErrores_->setItemDelegate(new FilaAjustada(lstListaErrores_));
  lstListaErrores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The single column takes the list's whole width, which is the width FilaAjustada measures with.
  lstListaErrores_->header()->setStretchLastSection(true);
  // A wider or narrower list wraps its rows again.
  connect(
      lstListaErrores_->header(), &QHeaderView::sectionResized, lstListaErrores_,
      [this] { lstListaErrores_->doItemsLayout(); }, Qt::QueuedConnection);
  cmdAceptar_ = new QPushButton(this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(labelListaErrores_);
  capas->addWidget(lstListaErrores_);
  capas->addWidget(cmdAceptar_, 0, Qt::AlignHCenter);
}

// Clears first because each showing runs it again; a value that is not an array leaves the list
// empty.
void frmListaErrores_718::RellenarListaDeErrores() {
  lstListaErrores_->clear();
  if (!vBufferErrores.EsMatriz()) return;
  for (const QString& fila : LineasListaErrores(vBufferErrores.matriz(), BaseIdioma, NIFDeclarante))
    new QTreeWidgetItem(lstListaErrores_, QStringList{fila});
}

void frmListaErrores_718::showEvent(QShowEvent* evento) {
  PunteroNormal();
  AplicarEstilo(this);
  labelListaErrores_->setText(Texto(150));
  cmdAceptar_->setText(Texto(106));
  RellenarListaDeErrores();
  QDialog::showEvent(evento);
}

void frmListaErrores_718::hideEvent(QHideEvent* evento) {
  PunteroNormal();
  QDialog::hideEvent(evento);
}
