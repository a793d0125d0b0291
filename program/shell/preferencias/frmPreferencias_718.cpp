/*
 * Edits the update notice and the interface language as one set that is stored only on accepting.
 * The controls are filled from the shared models, and marking a language option records its code
 * in IdiomaElegido, which the accept handler later stores. Cancelling just closes, with nothing to
 * undo. The link that checks for updates acts at once, apart from both choices.
 * MostrarPreferencias runs the window modally from start to end.
 */
#include "program/shell/preferencias/frmPreferencias_718.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/ActualizacionOnline.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/principal/cGeneral.h"

namespace {

constexpr int kAncho = 5400;  // twips
constexpr int kAlto = 3720;

// Builds the control with its parent only, which owns it; texts are set later, since most depend
// on the language.
template <class T>
T* Control(QWidget* padre, const char* nombre, const QRect& lugar) {
  auto* control = new T(padre);
  control->setObjectName(QString::fromLatin1(nombre));
  control->setGeometry(lugar);
  return control;
}

}  // namespace

frmPreferencias_718::frmPreferencias_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("frmPreferencias_718"));
  setWindowTitle(QStringLiteral("Preferencias"));
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));

  auto* marco =
      Control<Forma>(this, "shpMarco2_Borde", RectanguloTwips(30, 30, kAncho - 60, kAlto - 60));
  marco->lower();
  lblTitulo_ = Control<QLabel>(this, "lblTitulo", RectanguloTwips(240, 180, kAncho - 480, 390));
  QFont grande = lblTitulo_->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  lblTitulo_->setFont(grande);
  Control<Forma>(this, "shpMarco1_Actualizaciones", RectanguloTwips(240, 720, kAncho - 480, 1080));
  lblActualizaciones_ =
      Control<QLabel>(this, "lblActualizaciones", RectanguloTwips(360, 780, kAncho - 720, 300));
  chkActOnline_ =
      Control<QCheckBox>(this, "chkActOnline", RectanguloTwips(360, 1110, kAncho - 720, 300));
  lblActAhora_ =
      Control<QLabel>(this, "lblActAhora", RectanguloTwips(360, 1440, kAncho - 720, 300));
  lblActAhora_->setTextFormat(Qt::RichText);
  lblActAhora_->setCursor(Qt::PointingHandCursor);
  Control<Forma>(this, "shpMarco1_Idioma", RectanguloTwips(240, 1920, kAncho - 480, 1020));
  lblIdioma_ = Control<QLabel>(this, "lblIdioma", RectanguloTwips(360, 1980, kAncho - 720, 300));
  optCast_ = Control<QRadioButton>(this, "optCast", RectanguloTwips(360, 2340, 2100, 300));
  optEusk_ = Control<QRadioButton>(this, "optEusk", RectanguloTwips(2580, 2340, 2100, 300));
  optCast_->setText(QStringLiteral("Castellano"));
  optEusk_->setText(QStringLiteral("Euskera"));
  cmdAceptar_ =
      Control<QPushButton>(this, "cmdAceptar", RectanguloTwips(kAncho / 2 - 1560, 3090, 1500, 405));
  cmdCancelar_ =
      Control<QPushButton>(this, "cmdCancelar", RectanguloTwips(kAncho / 2 + 60, 3090, 1500, 405));
  cmdAceptar_->setDefault(true);

  // A local of the constructor, so the connections below capture it by copy; a reference would
  // dangle once the constructor returns.
  const auto atender = [this](const char* evento, auto cuerpo) {
    AtenderEvento(objectName(),
                  QStringLiteral("frmPreferencias_718.") + QString::fromLatin1(evento), cuerpo);
  };
  // Marking an option, by the user or by CargarPreferencias, sets the choice.
  connect(optCast_, &QRadioButton::toggled, this, [this](bool marcada) {
    // The option that loses its mark also signals, with false; without this test it would put its
    // own code back.
    if (marcada) IdiomaElegido = QStringLiteral("C");
  });
  connect(optEusk_, &QRadioButton::toggled, this, [this](bool marcada) {
    if (marcada) IdiomaElegido = QStringLiteral("E");
  });
  connect(lblActAhora_, &QLabel::linkActivated, this,
          [this, atender] { atender("lblActAhora_Click", [this] { lblActAhora_Click(); }); });
  connect(cmdAceptar_, &QPushButton::clicked, this,
          [this, atender] { atender("cmdAceptar_Click", [this] { cmdAceptar_Click(); }); });
  connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  // Load.
  AplicarEstilo(this);
  // After the connections, so that the first marking already fills IdiomaElegido and accepting
  // without touching the options stores the current language.
  CargarPreferencias();
  AñadirCaptions();
}

void frmPreferencias_718::CargarPreferencias() {
  // Only 1 ticks the box. A flag never chosen (-1) shows clear here, and accepting it so stores 0.
  // Below, a language other than "C" marks Basque.
  chkActOnline_->setChecked(objActOnline().ActOnline == 1);
  (objGeneral().IDI() == QStringLiteral("C") ? optCast_ : optEusk_)->setChecked(true);
}

void frmPreferencias_718::AñadirCaptions() {
  lblTitulo_->setText(Texto(108));
  lblActualizaciones_->setText(Texto(109));
  // The label is rich text, so the caption is escaped before it goes inside the link; a "&" or "<"
  // in it would otherwise be read as markup.
  lblActAhora_->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(Texto(110).toHtmlEscaped()));
  chkActOnline_->setText(Texto(111));
  lblIdioma_->setText(Texto(112));
  cmdAceptar_->setText(Texto(106));
  cmdCancelar_->setText(Texto(107));
}

// Each activation loads the stored values and the texts again, so marks not yet accepted do not
// outlast a switch to another window and back.
bool frmPreferencias_718::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate)
    AtenderEvento(objectName(), QStringLiteral("frmPreferencias_718.Form_Activate"), [this] {
      CargarPreferencias();
      AñadirCaptions();
    });
  return QDialog::event(evento);
}

void frmPreferencias_718::lblActAhora_Click() {
  // Lives until the handler ends, by return or by a fault, so it covers the whole check.
  CursorEspera espera;
  ComprobarActualizacion();
}

void frmPreferencias_718::cmdAceptar_Click() {
  cActOnline& act = objActOnline();
  // The flag is saved before the language is touched: a fault in saving it skips the rest, so the
  // language stays as it was and the window stays open.
  act.ActOnline = chkActOnline_->isChecked() ? 1 : 0;
  act.GuardarActOnline();
  objGeneral().setIDI(IdiomaElegido);
  if (MDI718* principal = MDI718::Instancia()) principal->AñadirCaptions();
  accept();
}

void MostrarPreferencias(QWidget* propietario) {
  frmPreferencias_718 preferencias(propietario);
  // Called before exec, which does not return until the window closes; the window itself is
  // destroyed when this function ends.
  AbrirVentanaTrabajo(&preferencias);
  preferencias.exec();
}
