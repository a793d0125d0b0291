/*
 * Builds the about dialog in its constructor, at a fixed size and with positions given in twips,
 * and fills its texts last through AñadirCaptions. The click on the button and the window's
 * activation both run under AtenderEvento, so a fault in them is handled there. Closing sets the
 * pointer back to normal, and the button also brings the owner window to the front.
 */
#include "program/shell/principal/frmAbout_718.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"

namespace {

// Only the middle byte is set (0x40 = 64, and 64 * 256 = 16384), which is green whichever end red
// is counted from.
constexpr uint32_t kVerdeOscuro = 16384;  // 0x004000

// The picture of the window: the model's number on a green plate.
QPixmap Placa() {
  QPixmap placa(64, 64);
  placa.fill(Qt::transparent);
  QPainter p(&placa);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ColorClasico(kVerdeOscuro));
  // Starts at 2 and is 60 wide, so 2 pixels stay transparent on every side of the 64-pixel
  // picture.
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setBold(true);
  letra.setPixelSize(22);
  p.setFont(letra);
  // The plate was drawn without a pen to have no outline; text is drawn with the pen, so it needs
  // one again.
  p.setPen(Qt::white);
  p.drawText(placa.rect(), Qt::AlignCenter, QStringLiteral("718"));
  return placa;
}

}  // namespace

frmAbout_718::frmAbout_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmAbout_718"));
  // Set before the children are placed, since their geometry is worked out from width() and
  // height().
  setFixedSize(Pixeles(6300), Pixeles(3600));

  // Created first, so that the widgets made after it lie above the frame. All of them are children
  // of the dialog, which deletes them.
  auto* borde = new Forma(this);
  borde->setObjectName(QStringLiteral("shpBorde"));
  borde->setBorderColor(ColorClasico(0x808080));
  borde->setGeometry(Pixeles(60), Pixeles(60), width() - Pixeles(120), height() - Pixeles(120));
  auto* imagen = new QLabel(this);
  imagen->setObjectName(QStringLiteral("Image1"));
  imagen->setPixmap(Placa());
  imagen->setGeometry(Pixeles(240), Pixeles(240), 64, 64);

  // The text column begins to the right of the picture and stops 240 twips before the edge: 6300 -
  // 1560 - 240 leaves about 4500 twips.
  const int izquierda = Pixeles(1560), ancho = width() - izquierda - Pixeles(240);
  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  QFont grande = lblTitulo_->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 6);
  lblTitulo_->setFont(grande);
  lblTitulo_->setGeometry(izquierda, Pixeles(240), ancho, Pixeles(480));
  lblDescription_ = new QLabel(this);
  lblDescription_->setObjectName(QStringLiteral("lblDescription"));
  lblDescription_->setWordWrap(true);
  lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription_->setGeometry(izquierda, Pixeles(840), ancho, Pixeles(1440));
  lblVersion_ = new QLabel(this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setGeometry(izquierda, Pixeles(2340), ancho, Pixeles(300));
  cmdAceptar_ = new QPushButton(this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cmdAceptar_->setDefault(true);
  // Starting 1800 twips from the right edge and 720 from the bottom, at 1500 by 420, the button
  // keeps 300 twips free on both sides.
  cmdAceptar_->setGeometry(width() - Pixeles(1800), height() - Pixeles(720), Pixeles(1500),
                           Pixeles(420));
  connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmAbout_718.cmdAceptar_Click"),
                  [this] { cmdAceptar_Click(); });
  });
  // finished is emitted for acceptance and rejection alike, so Escape restores the pointer too.
  connect(this, &QDialog::finished, [] { PunteroNormal(); });

  // Load: the title's colour, then the captions.
  PonerColorTexto(lblTitulo_, ColorClasico(kVerdeOscuro));
  AñadirCaptions();
}

void frmAbout_718::AñadirCaptions() {
  setWindowTitle(Texto(393));
  lblTitulo_->setText(Texto(395).toUpper());
  lblDescription_->setText(Texto(394));
  // The word for "version" goes before the number in Spanish and after it in Basque.
  lblVersion_->setText(BaseIdioma == 0 ? QStringLiteral("Versión ") + VersionPrograma
                                       : VersionPrograma + QStringLiteral(" bertsioa"));
  cmdAceptar_->setText(Texto(106));
}

bool frmAbout_718::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate)
    AtenderEvento(objectName(), QStringLiteral("frmAbout_718.Form_Activate"),
                  [this] { cmdAceptar_->setFocus(); });
  // The base class still gets the event, activation included; without this the dialog would stop
  // working.
  return QDialog::event(evento);
}

void frmAbout_718::cmdAceptar_Click() {
  accept();
  // The dialog may have been created without an owner, and then there is nothing to raise.
  if (QWidget* principal = parentWidget()) {
    principal->raise();
    principal->activateWindow();
  }
}
