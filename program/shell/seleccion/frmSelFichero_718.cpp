/*
 * Builds a fixed-size window around one ctrSelFichero and carries its result to the shared
 * objSelFichero(). Creating the control reads RutaPorDefecto, copies it to RutaFichero and clears
 * cancelar, so a caller has to set the offered path before constructing this window. Aceptar
 * writes the control's path to the shared state; Cancelar, Escape and the close button go through
 * reject(), which only sets cancelar.
 */
#include "program/shell/seleccion/frmSelFichero_718.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/ctrSelFichero.h"

namespace {

constexpr int kAncho = 7200;  // twips
constexpr int kAltoSinMarco = 1800;
constexpr int kArribaControl = 900;
constexpr int kAltoMarco = 600;
constexpr int kAnchoBoton = 1500;
constexpr int kAltoBoton = 405;

}  // namespace

frmSelFichero_718::frmSelFichero_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmSelFichero_718"));
  auto* shpMarco1 = new Forma(this);
  shpMarco1->setObjectName(QStringLiteral("shpMarco1"));
  auto* shp = new Forma(this);
  shp->setObjectName(QStringLiteral("shp"));
  shp->setGeometry(RectanguloTwips(240, 420, kAncho - 480, 15));
  shp->setBorderColor(QColor(0x80, 0x80, 0x80));

  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  QFont negrita = lblTitulo_->font();
  negrita.setBold(true);
  lblTitulo_->setFont(negrita);
  lblTitulo_->setGeometry(RectanguloTwips(240, 90, kAncho - 480, 300));
  labelDescripcionRuta_ = new QLabel(this);
  labelDescripcionRuta_->setObjectName(QStringLiteral("labelDescripcionRuta"));
  labelDescripcionRuta_->setWordWrap(true);
  labelDescripcionRuta_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labelDescripcionRuta_->setGeometry(RectanguloTwips(240, 450, kAncho - 480, 435));
  auto* fraIndCol = new QFrame(this);
  fraIndCol->setObjectName(QStringLiteral("fraIndCol"));
  fraIndCol->setFrameShape(QFrame::Box);
  fraIndCol->setGeometry(RectanguloTwips(30, kArribaControl - 30, kAncho - 60, kAltoMarco));
  fraIndCol->hide();
  cmdAceptar_ = new QPushButton(this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cmdAceptar_->setDefault(true);
  cmdCancelar_ = new QPushButton(this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  // This is the place without the control's frame: 1800 - 405 - 240 = 1155 twips. The later shift
  // of 600 gives 1755, which again leaves 240 below the buttons in the final height of 2400.
  const int arribaBotones = kAltoSinMarco - kAltoBoton - 240;
  // The buttons stand on both sides of the middle, 3600: this one spans 2040 to 3540 and Cancelar
  // starts at 3660, a gap of 120.
  cmdAceptar_->setGeometry(
      RectanguloTwips(kAncho / 2 - kAnchoBoton - 60, arribaBotones, kAnchoBoton, kAltoBoton));
  cmdCancelar_->setGeometry(
      RectanguloTwips(kAncho / 2 + 60, arribaBotones, kAnchoBoton, kAltoBoton));
  connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("frmSelFichero_718.cmdAceptar_Click"),
                  [this] { cmdAceptar_Click(); });
  });
  connect(cmdCancelar_, &QPushButton::clicked, this, &frmSelFichero_718::reject);

  // Load: the captions, the look, then the control over its frame.
  lblTitulo_->setText(Texto(289));
  labelDescripcionRuta_->setText(Texto(290));
  cmdAceptar_->setText(Texto(106));
  cmdCancelar_->setText(Texto(107));
  // The title is copied once, so a caller that replaces the text of lblTitulo afterwards does not
  // change the window's title.
  setWindowTitle(lblTitulo_->text());
  AplicarEstilo(this);
  // The control applies the style to itself in its constructor, so it can be created after the
  // call above.
  control_ = new ctrSelFichero(this);
  control_->setObjectName(QStringLiteral("ctrSelFichero"));
  objGeneral().ctlSelFichero = control_;
  control_->move(Pixeles(50), Pixeles(kArribaControl));
  control_->show();
  // Room for the frame: the window grows by its height and the buttons move
  // down together.
  fraIndCol->show();
  // Under its siblings the frame cannot cover the control, which lies within it.
  fraIndCol->lower();
  const int alto = kAltoSinMarco + kAltoMarco;
  setFixedSize(Pixeles(kAncho), Pixeles(alto));
  for (QPushButton* boton : {cmdAceptar_, cmdCancelar_})
    boton->move(boton->x(), boton->y() + Pixeles(kAltoMarco));
  shpMarco1->setGeometry(RectanguloTwips(60, 60, kAncho - 120, alto - 120));
  // Lowered last, the outer border ends up beneath the inner frame too.
  shpMarco1->lower();
}

void frmSelFichero_718::cmdAceptar_Click() {
  cSelFichero& sel = objSelFichero();
  sel.RutaFichero = control_->RutaFichero();
  // The accepted path becomes the one offered next time, unless a caller sets another.
  sel.RutaPorDefecto = sel.RutaFichero;
  accept();
}

// RutaFichero still holds the path offered at the start, not one picked in the control, so callers
// need cancelar to tell a cancelled choice from an accepted one.
void frmSelFichero_718::reject() {
  objSelFichero().cancelar = true;
  QDialog::reject();
}
