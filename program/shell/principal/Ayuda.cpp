/*
 * Keeps at most one help window and points its text browser at a page on disk. MostrarAyuda builds
 * the window when none exists and otherwise reuses it; closing the window destroys it, so the next
 * call starts afresh. The state they share is one guarded pointer, and VisorAyuda reaches the
 * browser through it by object name.
 */
#include "program/shell/principal/Ayuda.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "program/shell/controles/Twips.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

// QPointer turns null when the window is destroyed, by its own closing or along with its owner, so
// a null test here tells whether a new window must be built.
QPointer<QWidget>& Ventana() {
  static QPointer<QWidget> ventana;
  return ventana;
}

QWidget* CrearVentana(QWidget* propietario) {
  auto* ventana = new QWidget(propietario, Qt::Window);
  ventana->setObjectName(QStringLiteral("frmAyuda_718"));
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  ventana->resize(Pixeles(9600), Pixeles(8400));
  auto* visor = new QTextBrowser(ventana);
  visor->setObjectName(QStringLiteral("txtAyuda"));
  visor->setOpenExternalLinks(false);
  auto* barra = new QToolBar(ventana);
  QAction* atras = barra->addAction(QStringLiteral("<"), visor, &QTextBrowser::backward);
  QAction* adelante = barra->addAction(QStringLiteral(">"), visor, &QTextBrowser::forward);
  barra->addAction(ilsMDI16(4), QStringLiteral("?"), visor, &QTextBrowser::home);
  // No page has been visited yet; from here on the browser's two availability signals switch the
  // buttons.
  atras->setEnabled(false);
  adelante->setEnabled(false);
  QObject::connect(visor, &QTextBrowser::backwardAvailable, atras, &QAction::setEnabled);
  QObject::connect(visor, &QTextBrowser::forwardAvailable, adelante, &QAction::setEnabled);
  QObject::connect(visor, &QTextBrowser::sourceChanged, ventana,
                   [ventana, visor] { ventana->setWindowTitle(visor->documentTitle()); });
  // Esc closes it, as it closes the program's other windows.
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), ventana), &QShortcut::activated,
                   ventana, &QWidget::close);
  auto* capas = new QVBoxLayout(ventana);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(barra);
  capas->addWidget(visor);
  return ventana;
}

}  // namespace

QString TemaAyuda(const QString& idi) {
  return idi == QStringLiteral("C") ? kTemaAyuda : kTemaLaguntza;
}

void MostrarAyuda(const QString& tema, QWidget* ventana) {
  // The owner counts only when the window is built; a later call with another `ventana` does not
  // move the existing one.
  if (!Ventana()) Ventana() = CrearVentana(ventana);
  QTextBrowser* visor = VisorAyuda();
  const QString pagina = QCoreApplication::applicationDirPath() + tema;
  if (QFileInfo(pagina).isFile()) {
    visor->setSource(QUrl::fromLocalFile(pagina));
  } else {
    // The help reports nothing of its own; the window says what is missing.
    visor->setHtml(QStringLiteral("<p>No se encuentra la página de ayuda / Ez da aurkitu "
                                  "laguntza orria:</p><p><tt>%1</tt></p>")
                       .arg(pagina.toHtmlEscaped()));
    // setHtml does not emit sourceChanged, so without this line the title of the page shown before
    // would stay.
    Ventana()->setWindowTitle(QStringLiteral("Ayuda / Laguntza"));
  }
  Ventana()->show();
  Ventana()->raise();
  Ventana()->activateWindow();
}

QTextBrowser* VisorAyuda() {
  return Ventana() ? Ventana()->findChild<QTextBrowser*>(QStringLiteral("txtAyuda")) : nullptr;
}
