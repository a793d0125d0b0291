#include "program/shell/dialogos/frmMsgBox_718.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

const int kAncho = Pixeles(6315);
const int kAlto = Pixeles(3150);
const int kAnchoBoton = Pixeles(1890);
const int kAltoBoton = Pixeles(405);
const int kArribaBotones = Pixeles(2040);

// The one message box on screen, if any.
QPointer<frmMsgBox_718>& Instancia() {
  static QPointer<frmMsgBox_718> instancia;
  return instancia;
}

}  // namespace

frmMsgBox_718::frmMsgBox_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmMsgBox_718"));
  setWindowTitle(QStringLiteral("MsgBox"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kAncho, kAlto);

  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  lblTitulo_->setGeometry(0, 0, kAncho, Pixeles(375));
  lblTitulo_->setStyleSheet(
      QStringLiteral("background:#808080;color:white;padding-left:6px;"
                     "font-weight:bold;"));
  imgMsgBox_ = new QLabel(this);
  imgMsgBox_->setObjectName(QStringLiteral("imgMsgBox"));
  imgMsgBox_->setGeometry(Pixeles(180), Pixeles(600), 32, 32);
  txtMensaje_ = new QPlainTextEdit(this);
  txtMensaje_->setObjectName(QStringLiteral("txtMensaje"));
  txtMensaje_->setReadOnly(true);
  txtMensaje_->setFrameShape(QFrame::NoFrame);
  txtMensaje_->setGeometry(Pixeles(900), Pixeles(525), kAncho - Pixeles(1020), Pixeles(1380));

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
  imgMsgBox_->setPixmap(ilsMDI32(tipo == kMensajePregunta ? 3 : 2));
  if (tipo != kMensajePregunta) cmdCancelar_->hide();
  if (tipo == kMensajeNota) {
    cmdAceptar_->hide();
    chkMostrarMensaje_->hide();
    // The note ends when the work ends: the user cannot close it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
}

void frmMsgBox_718::showEvent(QShowEvent* evento) {
  // A lone Aceptar moves to the centre.
  if (cmdCancelar_->isHidden()) cmdAceptar_->move(Pixeles(1140 + 1055), cmdAceptar_->y());
  QDialog::showEvent(evento);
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
  if (tipo != kMensajeAviso && tipo != kMensajePregunta && tipo != kMensajeNota)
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
