/*
 * Builds the no-connection dialog: fixed texts in both languages, a check box and one button that
 * accepts it. The check box shows the opposite of ActOnline in the shared cActOnline. The
 * constructor reads that flag once to set the box, and every later toggle writes it back and
 * stores it at once, so closing the dialog has nothing left to save.
 */
#include "program/shell/actualizacion/frmSinConexion_718.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  etiqueta->setWordWrap(true);
  return etiqueta;
}

}  // namespace

frmSinConexion_718::frmSinConexion_718(QWidget* propietario)
    : QDialog(propietario, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmSinConexion_718"));
  setWindowTitle(QStringLiteral("Fallo en la conexión"));
  // Only the width is fixed; the height follows from the layout, where the labels wrap their long
  // sentences.
  setFixedWidth(Pixeles(6600));

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(Pixeles(240), Pixeles(240), Pixeles(240), Pixeles(240));
  columna->setSpacing(Pixeles(150));
  auto* titulo =
      Etiqueta(this, "lblTitulo", QStringLiteral("Konexio akatsa / Fallo en la conexión"));
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  columna->addWidget(titulo);
  columna->addWidget(
      Etiqueta(this, "lblTituloC",
               QStringLiteral("No dispone de conexión a Internet en estos momentos o el "
                              "servidor se encuentra inactivo")));
  columna->addWidget(
      Etiqueta(this, "lblTituloE",
               QStringLiteral("Momentu honetan ez daukazu Interneterako konexiorik edo "
                              "zerbitzaria ez dago atzigarri")));
  ChkNoPreg_ =
      new QCheckBox(QStringLiteral("Berriro kontsulta ez egin / No volver a consultar"), this);
  ChkNoPreg_->setObjectName(QStringLiteral("ChkNoPreg"));
  columna->addWidget(ChkNoPreg_);
  auto* continuar = new QPushButton(QStringLiteral("Aurrera jarraitu... Continuar..."), this);
  continuar->setObjectName(QStringLiteral("CmdContinuar"));
  continuar->setDefault(true);
  columna->addWidget(continuar, 0, Qt::AlignRight);
  connect(continuar, &QPushButton::clicked, this, &QDialog::accept);

  // Load.
  PunteroNormal();
  AplicarEstilo(this);
  // Ticked only for exactly 0: both 1 and the negative not-chosen-yet value leave it clear. The
  // state is set before toggled is connected, so showing the stored choice does not write it back
  // to the user database.
  ChkNoPreg_->setChecked(objActOnline().ActOnline == 0);
  connect(ChkNoPreg_, &QCheckBox::toggled, this, [this](bool marcada) {
    AtenderEvento(objectName(), QStringLiteral("frmSinConexion_718.ChkNoPreg_Click"),
                  [this, marcada] { ChkNoPreg_Click(marcada); });
  });
}

// Moving the window before QDialog::showEvent marks it as already placed, so QDialog does not
// centre it over its parent instead.
void frmSinConexion_718::showEvent(QShowEvent* evento) {
  // Centred on the screen, whoever owns it.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->geometry().center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(evento);
}

// Ticked stores 0 and cleared stores 1, so the first click also replaces a not-chosen-yet value
// with a definite one. The flag is assigned first because GuardarActOnline takes no argument and
// stores the member.
void frmSinConexion_718::ChkNoPreg_Click(bool marcada) {
  cActOnline& act = objActOnline();
  act.ActOnline = marcada ? 0 : 1;
  act.GuardarActOnline();
}
