/*
 * Lets the user pick Spanish or Basque and turn the start-up update notice on or off. The
 * constructor lays the controls out in twips, connects them and then loads the stored state, which
 * can itself run the check box's handler. A language button stores its code, closes the window and
 * recaptions the main one, while the check box saves its flag on the spot, with no accept step.
 * The information button only makes the window taller or shorter to show or hide a text.
 */
#include "program/shell/preferencias/frmIdioma_718.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/principal/cGeneral.h"

namespace {

constexpr uint32_t kVerdeOscuro = 16384;  // 0x004000
constexpr int kAncho = 7500;              // twips
constexpr int kAlto = 3420;
// The line sits 90 twips above the bottom of the closed window (3420 - 3330). The text under it
// runs from 3395 to 4115, so it fits only once the window has grown.
constexpr int kArribaLinea = 3330;
constexpr int kAltoInfo = 720;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& lugar) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  etiqueta->setGeometry(lugar);
  return etiqueta;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QRect& lugar) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(lugar);
  return boton;
}

// The picture of the window: the two languages' initials on a green plate.
QPixmap Placa(int lado) {
  QPixmap placa(lado, lado);
  placa.fill(Qt::transparent);
  QPainter p(&placa);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ColorClasico(kVerdeOscuro));
  // One pixel is left free on each side so that the smoothed edge is not cut. A side of 60 gives a
  // plate of 58, corners of radius 7.5 and, below, letters 15 pixels high.
  p.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 8.0, lado / 8.0);
  QFont letra = p.font();
  letra.setBold(true);
  letra.setPixelSize(lado / 4);
  p.setFont(letra);
  p.setPen(Qt::white);
  p.drawText(placa.rect(), Qt::AlignCenter, QStringLiteral("C / E"));
  return placa;
}

// The picture of cmdVerInf: an "i" in a circle.
QIcon IconoInformacion() {
  QPixmap dibujo(20, 20);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ColorClasico(kVerdeOscuro), 1.5));
  p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  QFont letra = p.font();
  letra.setBold(true);
  letra.setPixelSize(13);
  p.setFont(letra);
  p.drawText(dibujo.rect(), Qt::AlignCenter, QStringLiteral("i"));
  return QIcon(dibujo);
}

}  // namespace

frmIdioma_718::frmIdioma_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmIdioma_718"));
  // No title: a blank one, since the platform shows the program's name in
  // place of an empty title.
  setWindowTitle(QStringLiteral(" "));
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));

  shpMarco2_Borde_ = new Forma(this);
  shpMarco2_Borde_->setObjectName(QStringLiteral("shpMarco2_Borde"));
  shpMarco2_Borde_->setGeometry(RectanguloTwips(30, 30, kAncho - 60, kAlto - 65));
  auto* imagen = Etiqueta(this, "Image1", QString(), RectanguloTwips(240, 240, 900, 900));
  imagen->setPixmap(Placa(imagen->width()));
  auto* titulo = Etiqueta(this, "lblTitulo", QStringLiteral("DECLARACIÓN / AITORPENA 718"),
                          RectanguloTwips(1380, 240, kAncho - 1620, 420));
  QFont grande = titulo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  titulo->setFont(grande);
  auto* marco = new Forma(this);
  marco->setObjectName(QStringLiteral("Shape1"));
  marco->setBorderColor(ColorClasico(0x808080));
  marco->setGeometry(RectanguloTwips(1380, 720, kAncho - 1620, 1140));
  // Half the inner frame: (7500 - 1620) / 2 = 2940. The left column runs from 1500 to 4260 and the
  // right one from 4380 to 7140, which leaves 120 twips between them and at both sides of the
  // frame (1380 to 7260).
  const int mitad = (kAncho - 1620) / 2;
  Etiqueta(this, "lblIdioma", QStringLiteral("Hizkuntza / Idioma"),
           RectanguloTwips(1500, 810, mitad - 180, 300))
      ->setAlignment(Qt::AlignCenter);
  Etiqueta(this, "lblIdioma2", QStringLiteral("Hizkuntza / Idioma"),
           RectanguloTwips(1380 + mitad + 60, 810, mitad - 180, 300))
      ->setAlignment(Qt::AlignCenter);
  cmdCastellano_ = Boton(this, "cmdCastellano", QStringLiteral("Castellano"),
                         RectanguloTwips(1500, 1260, mitad - 180, 450));
  cmdEuskara_ = Boton(this, "cmdEuskara", QStringLiteral("Euskara"),
                      RectanguloTwips(1380 + mitad + 60, 1260, mitad - 180, 450));
  chkActOnline_ = new QCheckBox(
      QStringLiteral("¿desea que se le informe sobre la existencia de actualizaciones\n"
                     "cada vez que se inicie el programa?"),
      this);
  chkActOnline_->setObjectName(QStringLiteral("chkActOnline"));
  chkActOnline_->setGeometry(RectanguloTwips(240, 2040, kAncho - 480, 540));
  lblVersion_ = Etiqueta(this, "lblVersion", QString(), RectanguloTwips(240, 2820, 1800, 330));
  cmdVerInf_ = new QToolButton(this);
  cmdVerInf_->setObjectName(QStringLiteral("cmdVerInf"));
  cmdVerInf_->setIcon(IconoInformacion());
  cmdVerInf_->setGeometry(RectanguloTwips(kAncho - 720, 2790, 420, 390));
  lnLinea_ = new Forma(this);
  lnLinea_->setObjectName(QStringLiteral("lnLinea"));
  lnLinea_->setBackStyle(1);
  lnLinea_->setGeometry(RectanguloTwips(240, kArribaLinea, kAncho - 480, 15));
  lnLinea_->hide();
  txtVerInfo_ = new QPlainTextEdit(this);
  txtVerInfo_->setObjectName(QStringLiteral("txtVerInfo"));
  txtVerInfo_->setReadOnly(true);
  // With no scroll bar, a longer text needs a larger kAltoInfo; the window's growth follows, as it
  // is taken from the height of this box.
  txtVerInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtVerInfo_->setPlainText(
      QStringLiteral("Admite importación de declaraciones con formato estatal.\r\n"
                     "Aukera ematen du formatu estataleko aitorpenak inportatzeko.\r\n"));
  txtVerInfo_->setGeometry(RectanguloTwips(240, kArribaLinea + 15 + 50, kAncho - 480, kAltoInfo));
  txtVerInfo_->hide();

  connect(cmdCastellano_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmIdioma_718.cmdCastellano_Click"),
                  [this] { ElegirIdioma(QStringLiteral("C")); });
  });
  connect(cmdEuskara_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmIdioma_718.cmdEuskara_Click"),
                  [this] { ElegirIdioma(QStringLiteral("E")); });
  });
  connect(chkActOnline_, &QCheckBox::toggled, this, [this](bool marcada) {
    AtenderEvento(objectName(), QStringLiteral("frmIdioma_718.chkActOnline_Click"),
                  [this, marcada] { chkActOnline_Click(marcada); });
  });
  connect(cmdVerInf_, &QToolButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmIdioma_718.cmdVerInf_Click"),
                  [this] { cmdVerInf_Click(); });
  });
  // Loading comes last: it needs the controls built, and its setChecked must find the toggled
  // signal connected, or a flag never chosen would be shown as ticked without being stored.
  Form_Load();
}

frmIdioma_718::~frmIdioma_718() { PunteroNormal(); }

void frmIdioma_718::Form_Load() {
  lblVersion_->setText(QStringLiteral("v") + VersionPrograma);
  AplicarEstilo(this);
  // The title is dark green by its name already; the line matches it.
  lnLinea_->setBackColor(ColorClasico(kVerdeOscuro));
  lnLinea_->setBorderColor(ColorClasico(kVerdeOscuro));
  AbrirVentanaTrabajo(this);
  // Ticking the box runs its click: a flag never chosen (-1) is stored as 1
  // at once; -2 and below leave the box clear and the flag as it is.
  const int16_t v = objActOnline().ActOnline;
  // True for -1 and for positive values: 1 ticks the box and is saved again as 1, and a 5 would be
  // saved as 1 too. With 0 the box, clear from the start, does not change, so no signal comes and
  // nothing is written.
  chkActOnline_->setChecked(!(v <= 0 && v != -1));
}

// On activation the focus goes to the window itself, so neither language button holds it; the
// event still continues to QDialog.
bool frmIdioma_718::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate)
    AtenderEvento(objectName(), QStringLiteral("frmIdioma_718.Form_Activate"),
                  [this] { setFocus(); });
  return QDialog::event(evento);
}

void frmIdioma_718::ElegirIdioma(const QString& codigo) {
  objGeneral().setIDI(codigo);
  accept();
  // Recaptioning follows setIDI so that the main window takes its texts with the new language in
  // force. Without a main window there is nothing to recaption, and the choice stands.
  if (MDI718* principal = MDI718::Instancia()) principal->AñadirCaptions();
}

void frmIdioma_718::chkActOnline_Click(bool marcada) {
  cActOnline& act = objActOnline();
  act.ActOnline = marcada ? 1 : 0;
  act.GuardarActOnline();
}

void frmIdioma_718::cmdVerInf_Click() {
  // The same amount is added and taken away, so closing the text restores the exact height: 3420 +
  // 720 + 100 = 4240 twips open, then 3420 again.
  const int crecimiento = txtVerInfo_->height() + Pixeles(100);
  // isHidden tells the text's own state; isVisible would also depend on whether the window is
  // shown.
  const bool mostrar = txtVerInfo_->isHidden();
  const int alto = height() + (mostrar ? crecimiento : -crecimiento);
  // The size is fixed, so a plain resize would have no effect; the limits must move with it.
  setFixedSize(width(), alto);
  shpMarco2_Borde_->resize(shpMarco2_Borde_->width(), alto - Pixeles(mostrar ? 35 : 50));
  txtVerInfo_->move(txtVerInfo_->x(), lnLinea_->y() + lnLinea_->height() + Pixeles(50));
  txtVerInfo_->setVisible(mostrar);
  lnLinea_->setVisible(mostrar);
}
