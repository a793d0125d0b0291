/*
 * Shows the result of the update check and leads to the download. The window takes its data from
 * the shared cActOnline once, while it is being built, so CompararVersion has to run before it is
 * created. The button and a double click on the address both go through LanzarExplorador, but the
 * button only closes the window while the double click ends the program. Both handlers run inside
 * AtenderEvento, so their faults reach the error window instead of leaving through Qt's event
 * code.
 */
#include "program/shell/actualizacion/FrmVersionCheck_718.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

#include "library/data/cConexionDAO.h"
#include "program/shell/actualizacion/Descarga.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"

namespace {

const QString kTitulo = QStringLiteral("Bertsioa eguneratu / Actualizar versión");

// The object name identifies the label at run time. The parent owns the label, so nobody deletes
// it by hand.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  // The texts that come from the version service are shown as they are,
  // never interpreted.
  etiqueta->setTextFormat(Qt::PlainText);
  return etiqueta;
}

QLineEdit* CajaLectura(QWidget* padre, const char* nombre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setReadOnly(true);
  return caja;
}

void Avisar(QWidget* padre, const QString& texto) {
  QMessageBox aviso(QMessageBox::Warning, kTitulo, texto, QMessageBox::Ok, padre);
  aviso.setObjectName(QStringLiteral("AvisoExplorador"));
  aviso.setTextFormat(Qt::PlainText);
  aviso.button(QMessageBox::Ok)->setText(QStringLiteral("Ados / Aceptar"));
  aviso.exec();
}

// The end of the program at once: the databases are closed, nothing else
// runs and no window is closed one by one.
[[noreturn]] void TerminarAhora() {
  // Has to be done explicitly: _Exit runs no destructors and no atexit handlers, so nothing later
  // would close the databases.
  Kendrum::cConexionDAO::CerrarTodas();
  std::_Exit(0);
}

}  // namespace

// Lays the controls out in a two-column grid, where headings and boxes span both columns and only
// the versions and the buttons sit side by side. Form_Load comes last because it fills the
// controls created here.
FrmVersionCheck_718::FrmVersionCheck_718(QWidget* propietario) : QDialog(propietario) {
  setObjectName(QStringLiteral("FrmVersionCheck_718"));
  setWindowTitle(QStringLiteral("Actualizar versión"));
  setMinimumWidth(Pixeles(7200));

  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(Pixeles(240), Pixeles(240), Pixeles(240), Pixeles(240));
  rejilla->setVerticalSpacing(Pixeles(90));
  auto* titulo = Etiqueta(this, "lblTitulo", QStringLiteral("ACTUALIZAR VERSIÓN"));
  QFont grande = titulo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  titulo->setFont(grande);
  rejilla->addWidget(titulo, 0, 0, 1, 2);
  rejilla->addWidget(Etiqueta(this, "LblArchivo", QStringLiteral("Fitxategia / Fichero")), 1, 0, 1,
                     2);
  TxtPath_ = CajaLectura(this, "TxtPath");
  rejilla->addWidget(TxtPath_, 2, 0, 1, 2);
  rejilla->addWidget(Etiqueta(this, "lblTitulo3", QStringLiteral("Bertsioa / Versión")), 3, 0, 1,
                     2);
  rejilla->addWidget(Etiqueta(this, "LblAct", QStringLiteral("Oraingoa / Actual")), 4, 0);
  rejilla->addWidget(Etiqueta(this, "LblDisp", QStringLiteral("Erabilgarria / Disponible")), 4, 1);
  LblActual_ = Etiqueta(this, "LblActual", QString());
  LblDisponible_ = Etiqueta(this, "LblDisponible", QString());
  rejilla->addWidget(LblActual_, 5, 0);
  rejilla->addWidget(LblDisponible_, 5, 1);
  rejilla->addWidget(
      Etiqueta(this, "LblUrl", QStringLiteral("Deskarga helbidea / Dirección de descarga")), 6, 0,
      1, 2);
  TxtUrl_ = CajaLectura(this, "TxtUrl");
  // QLineEdit has no double-click signal, so this window watches the box's events in eventFilter.
  TxtUrl_->installEventFilter(this);
  rejilla->addWidget(TxtUrl_, 7, 0, 1, 2);
  rejilla->addWidget(Etiqueta(this, "LblInfo", QStringLiteral("Argibideak / Información")), 8, 0, 1,
                     2);
  TxtInfo_ = new QPlainTextEdit(this);
  TxtInfo_->setObjectName(QStringLiteral("TxtInfo"));
  TxtInfo_->setReadOnly(true);
  TxtInfo_->setFixedHeight(Pixeles(1200));
  rejilla->addWidget(TxtInfo_, 9, 0, 1, 2);
  CmdActualizar_ = new QPushButton(QStringLiteral("Deskargatu Descargar"), this);
  CmdActualizar_->setObjectName(QStringLiteral("CmdActualizar"));
  CmdContinuar_ = new QPushButton(QStringLiteral("Aurrera jarraitu... Continuar..."), this);
  CmdContinuar_->setObjectName(QStringLiteral("CmdContinuar"));
  // Enter continues without downloading.
  CmdContinuar_->setDefault(true);
  rejilla->addWidget(CmdActualizar_, 10, 0);
  rejilla->addWidget(CmdContinuar_, 10, 1);

  connect(CmdActualizar_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), QStringLiteral("FrmVersionCheck_718.CmdActualizar_Click"),
                  [this] { CmdActualizar_Click(); });
  });
  // Needs no AtenderEvento, as it only closes the dialog.
  connect(CmdContinuar_, &QPushButton::clicked, this, &QDialog::accept);
  Form_Load();
}

void FrmVersionCheck_718::Form_Load() {
  AplicarEstilo(this);
  PunteroNormal();
  const cActOnline& act = objActOnline();
  // When the user asked from the preferences window and the versions are equal, ComVer is 0 and
  // there is nothing to download.
  CmdActualizar_->setEnabled(act.ComVer != 0);
  TxtUrl_->setText(act.ActDownloadURL);
  TxtPath_->setText(act.ActFile);
  // Joins the three parts again, so "6", "2" and "1" show as "6.2.1". A fourth part of the
  // published version was dropped by CompararVersion and does not appear.
  LblActual_->setText(act.ProgVer1 + u'.' + act.ProgVer2 + u'.' + act.ProgVer3);
  LblDisponible_->setText(act.ActVer1 + u'.' + act.ActVer2 + u'.' + act.ActVer3);
  // setPlainText keeps any markup in the service's description from being interpreted.
  TxtInfo_->setPlainText(act.ActDescripcion);
}

void FrmVersionCheck_718::CmdActualizar_Click() {
  // The result is not used: after a refused address or a missing browser the user has already seen
  // the warning, and the window closes all the same.
  LanzarExplorador(this, objActOnline().ActDownloadURL);
  accept();
}

void FrmVersionCheck_718::TxtUrl_DblClick() {
  // The browser must be asked before TerminarAhora, which does not return. If this call throws,
  // the program is not ended and AtenderEvento reports the fault.
  LanzarExplorador(this, objActOnline().ActDownloadURL);
  TerminarAhora();
}

bool FrmVersionCheck_718::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == TxtUrl_ && evento->type() == QEvent::MouseButtonDblClick) {
    AtenderEvento(objectName(), QStringLiteral("FrmVersionCheck_718.TxtUrl_DblClick"),
                  [this] { TxtUrl_DblClick(); });
    // Marks the double click as handled, so the box does not also select the word under the
    // pointer.
    return true;
  }
  // Other events, and those of other objects, must go on to the base class or the box would stop
  // working.
  return QDialog::eventFilter(objeto, evento);
}

bool FrmVersionCheck_718::LanzarExplorador(QWidget* Padre, const QString& URL) {
  // The address comes from the downloaded version file, and openUrl would also hand other schemes,
  // such as file, to the desktop. The test therefore comes before anything is opened.
  if (!EsDireccionWeb(URL)) {
    Avisar(Padre, QStringLiteral("Deskarga helbidea ez da web helbidea.\n"
                                 "La dirección de descarga no es una dirección web."));
    return false;
  }
  // Trimmed just as EsDireccionWeb does, so the address opened is the one that was tested. Success
  // means that the desktop accepted the request, not that the page loaded.
  if (!QDesktopServices::openUrl(QUrl(URL.trimmed()))) {
    Avisar(Padre, QStringLiteral("Ez da aurkitu web orriak irekitzeko programarik.\n"
                                 "No se ha encontrado ningún programa para abrir páginas web."));
    return false;
  }
  return true;
}
