/*
 * Shows a run-time fault in a modal window and writes it to a log file. Mostrar builds the window,
 * whose constructor ends in Form_Load and so leaves it folded; Rellenar then fills the boxes and,
 * through ErrorADisco, writes the log before exec() opens the window. The details panel holds the
 * description and the close button, and appears once cmdMas_Click unfolds the window. The load,
 * click and drop handlers run inside AtenderEvento, which is given the names of the window and of
 * the event.
 */
#include "program/shell/fallos/frmGestErrores_718.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/RegistroError.h"

namespace {

const QString kVentana = QStringLiteral("frmGestErrores_718");
const int kAncho = Pixeles(6600);
// Heights of the window without and with the details panel. The panel fills the difference, 4960 -
// 2040 = 2920 units, and its lowest control, the close button, ends at 2370 + 420 = 2790.
const int kAltoPlegada = Pixeles(2040);
const int kAltoDesplegada = Pixeles(4960);
// The two places of the icon. The constructor puts it at the first, and Image1_DragDrop compares
// with the same constant to choose the other.
const int kIconoIzquierda = Pixeles(90);
const int kIconoDerecha = Pixeles(4080);

// The icon of the window: a red disc with a white cross.
QPixmap IconoError() {
  QPixmap icono(32, 32);
  // The pixels of a new pixmap are undefined, so the corners around the disc have to be cleared
  // first.
  icono.fill(Qt::transparent);
  QPainter p(&icono);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xC0, 0x20, 0x20));
  p.setPen(Qt::NoPen);
  p.drawEllipse(1, 1, 30, 30);
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(10, 10, 22, 22);
  p.drawLine(22, 10, 10, 22);
  return icono;
}

}  // namespace

frmGestErrores_718::frmGestErrores_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(kVentana);
  setWindowTitle(QStringLiteral("Error..."));

  Image1_ = new QLabel(this);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Image1_->setPixmap(IconoError());
  Image1_->setGeometry(kIconoIzquierda, Pixeles(150), 32, 32);
  // Drops go to the label itself, so it must accept them; the event filter lets the dialog handle
  // them without a label class of its own.
  Image1_->setAcceptDrops(true);
  Image1_->installEventFilter(this);

  const QString rotulos[] = {QStringLiteral("Formulario:"), QStringLiteral("Evento:"),
                             QStringLiteral("Fichero:")};
  const int izquierdaRotulo = Pixeles(840), izquierdaCaja = Pixeles(2040);
  for (int i = 0; i < 3; ++i) {
    // Tops at 120, 495 and 870 units; the last box ends at 870 + 315 = 1185, above the rule at
    // 1290.
    const int arriba = Pixeles(120 + 375 * i);
    auto* rotulo = new QLabel(rotulos[i], this);
    rotulo->setObjectName(QStringLiteral("Label1_%1").arg(i));
    rotulo->setGeometry(izquierdaRotulo, arriba, izquierdaCaja - izquierdaRotulo, Pixeles(315));
    txtError_[i] = new QLineEdit(this);
    txtError_[i]->setObjectName(QStringLiteral("txtError_%1").arg(i));
    txtError_[i]->setReadOnly(true);
    txtError_[i]->setGeometry(izquierdaCaja, arriba, kAncho - izquierdaCaja - Pixeles(120),
                              Pixeles(315));
  }

  auto* raya = new QFrame(this);
  raya->setObjectName(QStringLiteral("Frame1_0"));
  raya->setFrameShape(QFrame::HLine);
  raya->setFrameShadow(QFrame::Sunken);
  raya->setGeometry(Pixeles(120), Pixeles(1290), kAncho - Pixeles(240), 2);

  cmdMas_ = new QPushButton(QStringLiteral("Ver detalles >>"), this);
  cmdMas_->setObjectName(QStringLiteral("cmdMas"));
  cmdMas_->setGeometry(kAncho - Pixeles(2040), Pixeles(1410), Pixeles(1920), Pixeles(420));
  connect(cmdMas_, &QPushButton::clicked, this, [this] {
    AtenderEvento(kVentana, QStringLiteral("frmGestErrores_718T.cmdMas_Click"),
                  [this] { cmdMas_Click(); });
  });

  detalles_ = new QFrame(this);
  detalles_->setObjectName(QStringLiteral("Frame1_1"));
  // The panel starts exactly at the folded height, and its controls are its children, so one
  // hide() or show() acts on all of them.
  detalles_->setGeometry(0, kAltoPlegada, kAncho, kAltoDesplegada - kAltoPlegada);
  auto* rotuloDescripcion = new QLabel(QStringLiteral("Descripción del Error"), detalles_);
  rotuloDescripcion->setObjectName(QStringLiteral("Label1_3"));
  rotuloDescripcion->setGeometry(Pixeles(120), 0, kAncho - Pixeles(240), Pixeles(300));
  txtDescripcion_ = new QPlainTextEdit(detalles_);
  txtDescripcion_->setObjectName(QStringLiteral("txtError_3"));
  txtDescripcion_->setReadOnly(true);
  txtDescripcion_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDescripcion_->setGeometry(Pixeles(120), Pixeles(300), kAncho - Pixeles(240), Pixeles(1980));
  auto* cmdAceptar = new QPushButton(QStringLiteral("&Cerrar"), detalles_);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdAceptar->setGeometry(kAncho - Pixeles(1680), Pixeles(2370), Pixeles(1560), Pixeles(420));
  connect(cmdAceptar, &QPushButton::clicked, this, [this] {
    AtenderEvento(kVentana, QStringLiteral("frmGestErrores_718T.cmdAceptar_Click"),
                  [this] { accept(); });
  });

  // Comes last because Form_Load hides the panel created above.
  AtenderEvento(kVentana, QStringLiteral("frmGestErrores_718T.Form_Load"), [this] { Form_Load(); });
}

void frmGestErrores_718::Form_Load() {
  PunteroNormal();
  detalles_->hide();
  setFixedSize(kAncho, kAltoPlegada);
}

// Unfolds the window for good: the button is disabled and nothing folds the window again. The size
// has to be fixed anew, since Form_Load fixed it at the folded height.
void frmGestErrores_718::cmdMas_Click() {
  setFixedSize(kAncho, kAltoDesplegada);
  cmdMas_->setEnabled(false);
  detalles_->show();
}

void frmGestErrores_718::Image1_DragDrop() {
  const int x = Image1_->x() == kIconoIzquierda ? kIconoDerecha : kIconoIzquierda;
  Image1_->move(x, Image1_->y());
}

bool frmGestErrores_718::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Image1_) {
    if (evento->type() == QEvent::DragEnter) {
      // Unless the enter event is accepted, Qt sends the label no drop.
      static_cast<QDragEnterEvent*>(evento)->acceptProposedAction();
      return true;
    }
    if (evento->type() == QEvent::Drop) {
      static_cast<QDropEvent*>(evento)->acceptProposedAction();
      AtenderEvento(kVentana, QStringLiteral("frmGestErrores_718T.Image1_DragDrop"),
                    [this] { Image1_DragDrop(); });
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Meant to run once per window, before it is shown: each call writes a log through ErrorADisco,
// whose path goes into the third box.
void frmGestErrores_718::Rellenar(const QString& formulario, const QString& Evento,
                                  const QString& DescError) {
  txtError_[0]->setText(formulario);
  txtError_[1]->setText(Evento);
  txtError_[2]->setText(ErrorADisco(formulario, Evento, DescError));
  // setText leaves the cursor at the end, which would show only the tail of a text longer than its
  // box.
  txtError_[0]->setCursorPosition(0);
  txtError_[1]->setCursorPosition(0);
  txtError_[2]->setCursorPosition(0);
  txtDescripcion_->setPlainText(DescError);
}

void frmGestErrores_718::Mostrar(const QString& formulario, const QString& Evento,
                                 const QString& DescError) {
  ConLugarYSalto(QStringLiteral("frmGestErrores_718T.Mostrar"), [&] {
    frmGestErrores_718 ventana(VentanaPropietaria());
    ventana.Rellenar(formulario, Evento, DescError);
    ventana.exec();
    PunteroNormal();
  });
}

QString frmGestErrores_718::ErrorADisco(const QString& formulario, const QString& Evento,
                                        const QString& DescError) {
  return ConLugarYSalto(QStringLiteral("frmGestErrores_718T.ErrorADisco"), [&] {
    // The time is read once so that the file name and the text agree. Names go down to the second:
    // another fault within the same second gets the same path, and its log replaces the first.
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString carpeta = pathTemporal();
    QString ruta = carpeta + NombreRegistroError(ahora);
    // Without a temporary folder there is no place for the log; the bare name
    // is still shown, and nothing lands in the working folder.
    if (carpeta.isEmpty()) return ruta;
    const QString ejecutable =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EscribirArchivoNuevo(
        ruta, TextoRegistroError(formulario, Evento, DescError, ahora, ejecutable, NombrePC()));
    return ruta;
  });
}

QString frmGestErrores_718::NombrePC() { return QSysInfo::machineHostName(); }

// Ends the folder in a slash because ErrorADisco appends the file name directly: "/tmp" becomes
// "/tmp/", while "/" stays as it is. An empty path stays empty, as ErrorADisco tests for that; a
// slash added to it would mean the root folder.
QString frmGestErrores_718::pathTemporal() {
  QString carpeta = QDir::tempPath();
  if (!carpeta.isEmpty() && !carpeta.endsWith(u'/')) carpeta += u'/';
  return carpeta;
}
