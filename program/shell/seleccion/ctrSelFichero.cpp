#include "program/shell/seleccion/ctrSelFichero.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/DialogoArchivo.h"
#include "program/shell/seleccion/cSelFichero.h"

namespace {

constexpr int kAncho = 7000;  // twips
constexpr int kAlto = 480;
constexpr int kAnchoBoton = 480;

}  // namespace

ctrSelFichero::ctrSelFichero(QWidget* contenedor) : QWidget(contenedor) {
  resize(Pixeles(kAncho), Pixeles(kAlto));
  shpMarcoExplorador_ = new Forma(this);
  shpMarcoExplorador_->setObjectName(QStringLiteral("shpMarcoExplorador"));
  shpMarcoExplorador_->setBorderColor(QColor(0x80, 0x80, 0x80));
  shpMarcoExplorador_->setGeometry(rect());
  // A box that only shows, so that a long path can be scrolled through, never
  // cut; it takes no focus and looks like no box to type in: the path
  // changes through the button.
  lblRuta_ = new QLineEdit(this);
  lblRuta_->setObjectName(QStringLiteral("lblRuta"));
  MostrarSoloLectura(lblRuta_);
  lblRuta_->setGeometry(Pixeles(60), Pixeles(60), width() - Pixeles(kAnchoBoton + 180),
                        height() - Pixeles(120));
  cmdExplorar_ = new QPushButton(QStringLiteral("..."), this);
  cmdExplorar_->setObjectName(QStringLiteral("cmdExplorar"));
  cmdExplorar_->setGeometry(width() - Pixeles(kAnchoBoton + 60), Pixeles(60), Pixeles(kAnchoBoton),
                            height() - Pixeles(120));
  connect(cmdExplorar_, &QPushButton::clicked, this, &ctrSelFichero::cmdExplorar_Click);

  AplicarEstilo(this);
  cSelFichero& sel = objSelFichero();
  sel.cancelar = false;
  lblRuta_->setText(sel.RutaPorDefecto);
  sel.RutaFichero = sel.RutaPorDefecto;
}

QString ctrSelFichero::RutaFichero() const { return lblRuta_->text(); }

void ctrSelFichero::cmdExplorar_Click() {
  try {
    QString elegida;
    {
      // The dialog is gone before the window reads the file: a window still
      // open meanwhile would leave none active when it closes, and the
      // keyboard nowhere.
      const QFileInfo actual(lblRuta_->text());
      DialogoArchivo cdbExplorador(this, BaseIdioma, QString(), QString());
      cdbExplorador.setObjectName(QStringLiteral("cdbExplorador"));
      cdbExplorador.setAcceptMode(QFileDialog::AcceptOpen);
      // The chosen file is often one still to be written.
      cdbExplorador.setFileMode(QFileDialog::AnyFile);
      cdbExplorador.FiltrarFicherosTexto();
      if (!lblRuta_->text().isEmpty()) {
        cdbExplorador.setDirectory(actual.absolutePath());
        cdbExplorador.selectFile(actual.fileName());
      }
      if (cdbExplorador.exec() != QDialog::Accepted || cdbExplorador.selectedFiles().isEmpty())
        return;
      elegida = cdbExplorador.selectedFiles().constFirst();
    }
    lblRuta_->setText(elegida);
    emit RutaElegida(elegida);
  } catch (const Kendrum::Fallo& f) {
    QMessageBox::critical(this, QString(), f.Descripcion());
  }
}
