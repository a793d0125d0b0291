#include "program/shell/dialogos/frmMsgBox_718.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/dialogos/TituloVentana.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

const int kAncho = Pixeles(6315);
const int kAlto = Pixeles(3150);
const int kAnchoBoton = Pixeles(1890);
const int kAltoBoton = Pixeles(405);
const int kArribaBotones = Pixeles(2040);
const int kArribaTexto = Pixeles(525);
const int kAltoTexto = Pixeles(1380);
const int kIzquierdaTexto = Pixeles(900);
const int kFueraTexto = Pixeles(1020);  // the box's width the text does not take
// The title bar inside the box: its left padding and bold font.
const int kMargenTitulo = 6;

// The one message box on screen, if any.
QPointer<frmMsgBox_718>& Instancia() {
  static QPointer<frmMsgBox_718> instancia;
  return instancia;
}

// The warning sign of the desktop's message boxes, at their size.
QPixmap SignoAdvertencia(const QWidget* caja) {
  const QStyle* estilo = caja->style();
  const int lado = estilo->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, caja);
  return estilo->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, caja)
      .pixmap(QSize(lado, lado), caja->devicePixelRatio());
}

}  // namespace

frmMsgBox_718::frmMsgBox_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmMsgBox_718"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kAncho, kAlto);

  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo_->setGeometry(0, 0, kAncho, Pixeles(375));
  lblTitulo_->setStyleSheet(QStringLiteral("background:#808080;color:white;padding-left:%1px;"
                                           "font-weight:bold;")
                                .arg(kMargenTitulo));
  imgMsgBox_ = new QLabel(this);
  imgMsgBox_->setObjectName(QStringLiteral("imgMsgBox"));
  imgMsgBox_->setGeometry(Pixeles(180), Pixeles(600), 32, 32);
  txtMensaje_ = new QPlainTextEdit(this);
  txtMensaje_->setObjectName(QStringLiteral("txtMensaje"));
  txtMensaje_->setReadOnly(true);
  txtMensaje_->setFrameShape(QFrame::NoFrame);
  txtMensaje_->setGeometry(kIzquierdaTexto, kArribaTexto, kAncho - kFueraTexto, kAltoTexto);

  cmdAceptar_ = new QPushButton(this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cmdAceptar_->setGeometry(Pixeles(1140), kArribaBotones, kAnchoBoton, kAltoBoton);
  cmdAceptar_->setDefault(true);
  cmdCancelar_ = new QPushButton(this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar_->setGeometry(Pixeles(3285), kArribaBotones, kAnchoBoton, kAltoBoton);
  chkMostrarMensaje_ = new QCheckBox(this);
  chkMostrarMensaje_->setObjectName(QStringLiteral("chkMostrarMensaje"));
  chkMostrarMensaje_->setGeometry(Pixeles(1140), kArribaBotones + Pixeles(525),
                                  kAncho - Pixeles(1260), Pixeles(300));
  connect(cmdAceptar_, &QPushButton::clicked, this, &frmMsgBox_718::cmdAceptar_Click);
  connect(cmdCancelar_, &QPushButton::clicked, this, &frmMsgBox_718::cmdCancelar_Click);
  connect(chkMostrarMensaje_, &QCheckBox::toggled, this, [](bool marcada) {
    if (marcada) MostrarCasillaAviso = false;
  });
  connect(this, &QObject::destroyed, [] { PunteroNormal(); });

  // Load: the captions in the interface language, the box as the global says.
  chkMostrarMensaje_->setVisible(MostrarCasillaAviso);
  cmdAceptar_->setText(Texto(106));
  cmdCancelar_->setText(Texto(107));
  chkMostrarMensaje_->setText(Texto(206));
}

void frmMsgBox_718::Preparar(const QString& mensaje, const QString& titulo, int32_t tipo) {
  tipo_ = tipo;
  txtMensaje_->setPlainText(mensaje);
  lblTitulo_->setText(titulo);
  setWindowTitle(titulo);
  // A fault or refusal bears the sign the desktop's warnings bear (the backup's, the
  // date's), so that it is not taken for a mere notice.
  imgMsgBox_->setPixmap(tipo == kMensajeFallo ? SignoAdvertencia(this)
                                              : ilsMDI32(tipo == kMensajePregunta ? 3 : 2));
  if (tipo != kMensajePregunta) cmdCancelar_->hide();
  if (tipo == kMensajeNota) {
    cmdAceptar_->hide();
    chkMostrarMensaje_->hide();
    // The note ends when the work ends: the user cannot close it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  AjustarAlTexto(mensaje, titulo);
}

void frmMsgBox_718::AjustarAlTexto(const QString& mensaje, const QString& titulo) {
  QFont negrita = font();
  negrita.setBold(true);
  const int ancho = std::max({kAncho, AnchoParaTitulo(titulo),
                              QFontMetrics(negrita).horizontalAdvance(titulo) + 2 * kMargenTitulo});
  const int anchoTexto = ancho - kFueraTexto;
  // The text laid out as the box lays it out, at the box's width.
  QTextDocument documento;
  documento.setDefaultFont(txtMensaje_->font());
  documento.setDocumentMargin(txtMensaje_->document()->documentMargin());
  QTextOption opcion = documento.defaultTextOption();
  opcion.setWrapMode(txtMensaje_->wordWrapMode());
  documento.setDefaultTextOption(opcion);
  documento.setPlainText(mensaje);
  documento.setTextWidth(anchoTexto - 2 * txtMensaje_->frameWidth());
  const int altoTexto = qCeil(documento.size().height()) + 2 * txtMensaje_->frameWidth() +
                        QFontMetrics(txtMensaje_->font()).descent();
  const int ensancha = ancho - kAncho;
  setFixedSize(ancho, kAlto);
  lblTitulo_->resize(ancho, lblTitulo_->height());
  txtMensaje_->resize(anchoTexto, kAltoTexto);
  for (QWidget* abajo : {static_cast<QWidget*>(cmdAceptar_), static_cast<QWidget*>(cmdCancelar_),
                         static_cast<QWidget*>(chkMostrarMensaje_)})
    abajo->move(abajo->x() + ensancha / 2, abajo->y());
  chkMostrarMensaje_->resize(chkMostrarMensaje_->width() + ensancha / 2,
                             chkMostrarMensaje_->height());
  Alargar(altoTexto - kAltoTexto);
}

void frmMsgBox_718::Alargar(int pixeles) {
  // No taller than the screen: a longer text scrolls.
  const QScreen* pantalla = screen();
  const int maximo =
      pantalla ? pantalla->availableGeometry().height() - Pixeles(600) : height() + pixeles;
  const int crece = qBound(0, pixeles, qMax(maximo - height(), 0));
  if (crece == 0) return;
  setFixedSize(width(), height() + crece);
  txtMensaje_->resize(txtMensaje_->width(), txtMensaje_->height() + crece);
  for (QWidget* abajo : {static_cast<QWidget*>(cmdAceptar_), static_cast<QWidget*>(cmdCancelar_),
                         static_cast<QWidget*>(chkMostrarMensaje_)})
    abajo->move(abajo->x(), abajo->y() + crece);
}

void frmMsgBox_718::showEvent(QShowEvent* evento) {
  // A lone Aceptar moves to the centre.
  if (cmdCancelar_->isHidden())
    cmdAceptar_->move(Pixeles(1140 + 1055) + (width() - kAncho) / 2, cmdAceptar_->y());
  QDialog::showEvent(evento);
  // The box's own layout of the text has the last word: the lines it still
  // hides (its scroll range counts lines) make the box longer.
  const int lineas = QFontMetrics(txtMensaje_->font()).lineSpacing();
  for (int vez = 0; vez < 3 && txtMensaje_->verticalScrollBar()->maximum() > 0; ++vez) {
    const int antes = height();
    Alargar(txtMensaje_->verticalScrollBar()->maximum() * lineas);
    if (height() == antes) break;
  }
}

void frmMsgBox_718::cmdAceptar_Click() {
  RespuestaMensaje = 0;
  accept();
  QCoreApplication::processEvents();
}

void frmMsgBox_718::cmdCancelar_Click() {
  RespuestaMensaje = 1;
  QDialog::reject();
}

void frmMsgBox_718::reject() {
  // Esc and the close box: a notice or a question closed without a button
  // answers Cancelar, never an answer left from an earlier message.
  if (tipo_ == kMensajeNota) return;
  RespuestaMensaje = 1;
  QDialog::reject();
}

int32_t MostrarMensaje(const QString& mensaje, const QString& titulo, int32_t tipo) {
  PunteroNormal();
  if (tipo != kMensajeAviso && tipo != kMensajePregunta && tipo != kMensajeNota &&
      tipo != kMensajeFallo)
    return RespuestaMensaje;
  CerrarMensaje();
  auto* ventana = new frmMsgBox_718(VentanaPropietaria());
  Instancia() = ventana;
  ventana->Preparar(mensaje, titulo, tipo);
  if (tipo == kMensajeNota) {
    ventana->show();
    ventana->repaint();
  } else {
    ventana->exec();
  }
  return RespuestaMensaje;
}

void CerrarMensaje() {
  if (Instancia()) Instancia()->done(QDialog::Accepted);
}
