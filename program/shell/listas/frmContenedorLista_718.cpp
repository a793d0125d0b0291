#include "program/shell/listas/frmContenedorLista_718.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SeleccionLista.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/principal/cGeneral.h"

frmContenedorLista_718::frmContenedorLista_718(QWidget* propietario)
    : QDialog(propietario, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmContenedorLista_718"));
  setAttribute(Qt::WA_DeleteOnClose);
  lsvLista_ = new QTreeWidget(this);
  lsvLista_->setObjectName(QStringLiteral("lsvLista"));
  lsvLista_->setRootIsDecorated(false);
  lsvLista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lsvLista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lsvLista_->installEventFilter(this);
  connect(lsvLista_, &QTreeWidget::itemClicked, this, [this] { Elegir(); });
  AplicarEstilo(this);
}

namespace {
// The shared window while it is loaded.
QPointer<frmContenedorLista_718>& Compartida() {
  static QPointer<frmContenedorLista_718> instancia;
  return instancia;
}
}  // namespace

frmContenedorLista_718* frmContenedorLista_718::Instancia() {
  if (!Compartida()) Compartida() = new frmContenedorLista_718(VentanaPropietaria());
  return Compartida();
}

void frmContenedorLista_718::closeEvent(QCloseEvent* evento) {
  // The window goes when it closes; the next use loads a new one.
  if (Compartida() == this) Compartida() = nullptr;
  QDialog::closeEvent(evento);
}

void frmContenedorLista_718::InicializarLista(const QString& clave) {
  lsvLista_->clear();
  lsvLista_->setFont(font());
  PonerTag(lsvLista_, clave);
  objGeneral().InicializarListas(lsvLista_);
}

QString frmContenedorLista_718::ListValue(const QString& strValue) const {
  for (int i = 0; i < lsvLista_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* elemento = lsvLista_->topLevelItem(i);
    if (CodigoElemento(elemento) == strValue) return elemento->text(0).toUpper();
  }
  return QString();
}

void frmContenedorLista_718::Mostrar(QObject* propietario, const QPoint& sitio,
                                     const QString& clave, const QString& columna,
                                     int16_t anchoColumna, int16_t anchoLista, int16_t altoLista,
                                     const QString& actual, Eleccion alElegir, Apertura apertura) {
  frmContenedorLista_718* lista = Instancia();
  lista->frmFormulario = propietario;
  lista->AlElegir = std::move(alElegir);
  lista->apertura_ = apertura;
  lista->move(sitio);
  lista->InicializarLista(clave);
  lista->RedimensionarLista(columna, anchoColumna, anchoLista, altoLista, actual);
  lista->exec();
}

void frmContenedorLista_718::RedimensionarLista(const QString& strNombreColumna,
                                                int16_t intAnchoColumna, int16_t intAnchoLista,
                                                int16_t intAltoLista, const QString& strRegAct) {
  strRegAct_ = strRegAct;
  lsvLista_->setColumnCount(1);
  lsvLista_->setHeaderLabels({strNombreColumna});
  // The column as wide as its longest entry and its heading, so that no
  // description is cut; the window no wider than the screen, moved left
  // where it would run past its edge.
  const int columna = qMax(int(Pixeles(intAnchoColumna)), AnchoEntradas());
  lsvLista_->setColumnWidth(0, columna);
  const QRect pantalla = screen() ? screen()->availableGeometry() : QRect();
  int ancho = Pixeles(intAnchoColumna + intAnchoLista) + columna - Pixeles(intAnchoColumna);
  if (pantalla.isValid()) ancho = qMin(ancho, pantalla.width());
  const int alto = std::max(Pixeles(intAltoLista), AltoListaCorta());
  lsvLista_->setGeometry(0, 0, ancho, alto);
  resize(ancho, alto);
  if (pantalla.isValid() && x() + ancho > pantalla.right() + 1)
    move(qMax(pantalla.left(), pantalla.right() + 1 - ancho), y());
}

int frmContenedorLista_718::AnchoEntradas() const {
  const QFontMetrics medidas(lsvLista_->font());
  // An entry's text and the gap the view keeps on each side of it.
  const int hueco = 2 * (lsvLista_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
  int ancho = medidas.horizontalAdvance(lsvLista_->headerItem()->text(0)) + 2 * hueco;
  for (int i = 0; i < lsvLista_->topLevelItemCount(); ++i)
    ancho = qMax(ancho, medidas.horizontalAdvance(lsvLista_->topLevelItem(i)->text(0)) + hueco);
  return ancho;
}

int frmContenedorLista_718::AltoListaCorta() const {
  // From this many rows on the list scrolls, as its width allows for.
  constexpr int kFilasListaLarga = 9;
  const int filas = lsvLista_->topLevelItemCount();
  if (filas == 0 || filas >= kFilasListaLarga) return 0;
  lsvLista_->ensurePolished();
  int alto = 2 * lsvLista_->frameWidth() + lsvLista_->header()->sizeHint().height();
  for (int i = 0; i < filas; ++i)
    alto += lsvLista_->sizeHintForIndex(lsvLista_->model()->index(i, 0)).height();
  return alto;
}

void frmContenedorLista_718::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (const int fila = FilaInicial(); fila >= 0) SeleccionarElemento(lsvLista_, fila + 1);
  lsvLista_->setFocus();
}

int frmContenedorLista_718::FilaInicial() const {
  const bool sinVacia = apertura_ == Apertura::SinVacia;
  const int filas = lsvLista_->topLevelItemCount();
  for (int i = 0; i < filas; ++i) {
    const QString codigo = CodigoElemento(lsvLista_->topLevelItem(i));
    if (codigo == strRegAct_ && !(sinVacia && codigo.isEmpty())) return i;
  }
  if (sinVacia)
    for (int i = 0; i < filas; ++i)
      if (!CodigoElemento(lsvLista_->topLevelItem(i)).isEmpty()) return i;
  return -1;
}

void frmContenedorLista_718::Elegir() {
  // The owner answers its own faults. One that escapes it all the same is
  // told here, never lost, and the list closes either way: the choice is
  // over.
  if (frmFormulario && AlElegir) {
    const Eleccion eleccion = AlElegir;
    AtenderEvento(objectName(), objectName() + QStringLiteral(".SelValorLista"),
                  [this, &eleccion] { eleccion(lsvLista_); });
  }
  close();
}

bool frmContenedorLista_718::Tecla(int tecla) {
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Elegir();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default:
      return false;
  }
}

void frmContenedorLista_718::keyPressEvent(QKeyEvent* evento) {
  if (!Tecla(evento->key())) QDialog::keyPressEvent(evento);
}

bool frmContenedorLista_718::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lsvLista_ && evento->type() == QEvent::ShortcutOverride) {
    // Enter and Esc are the list's own, even in the moment after it shows
    // and before the window system has made it the active window, when the
    // window beneath still holds the focus: claimed here, no shortcut of
    // that window takes them.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
      evento->accept();
      return true;
    }
  }
  if (objeto == lsvLista_ && evento->type() == QEvent::KeyPress)
    return Tecla(static_cast<QKeyEvent*>(evento)->key());
  return QDialog::eventFilter(objeto, evento);
}
