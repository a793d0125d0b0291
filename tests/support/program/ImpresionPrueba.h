#pragma once
// Printing as a user meets it: the system's printers stood in for (none, or
// a default printer that cannot print), and the print dialog answered.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "tests/support/program/Modales.h"

namespace Prueba {

// The system's default printer for the length of a test: none when
// `nombre` is empty, else one of that name.
class ImpresoraPredeterminada {
 public:
  explicit ImpresoraPredeterminada(const QString& nombre = {}) {
    PonerImpresoraPredeterminada([nombre] { return nombre; });
  }
  ~ImpresoraPredeterminada() { PonerImpresoraPredeterminada({}); }
  ImpresoraPredeterminada(const ImpresoraPredeterminada&) = delete;
  ImpresoraPredeterminada& operator=(const ImpresoraPredeterminada&) = delete;
};

// What the print dialog offered when it opened.
struct OfertaImpresion {
  bool vista = false;
  QString impresora;  // the printer chosen, as the dialog names it
  QString archivo;    // the output file offered
  QString boton;      // the text of its print button
};

// Answers the next print dialog: keeps what it offers in `oferta`, then
// prints to the PDF file `ruta` (the dialog's own checks included, its
// question before writing over a file answered yes) or, when `ruta` is
// empty, cancels.
inline void ResponderDialogoImpresion(OfertaImpresion* oferta, const QString& ruta) {
  CuandoAparezca(QStringLiteral("cmmPrinter"), [oferta, ruta](QWidget* w) {
    auto* dialogo = qobject_cast<QDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    auto* impresoras = w->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* archivo = w->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(impresoras, nullptr);
    ASSERT_NE(archivo, nullptr);
    if (oferta) {
      oferta->vista = true;
      oferta->impresora = impresoras->currentText();
      oferta->archivo = archivo->text();
      for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->property("default").toBool()) oferta->boton = b->text();
    }
    if (ruta.isEmpty()) {
      dialogo->reject();
      return;
    }
    archivo->setText(ruta);
    // Over an earlier file the dialog asks first: yes.
    if (QFileInfo::exists(ruta)) {
      auto* reloj = new QTimer(qApp);
      reloj->setInterval(10);
      QObject::connect(reloj, &QTimer::timeout, [reloj] {
        auto* pregunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pregunta) return;
        reloj->stop();
        reloj->deleteLater();
        pregunta->button(QMessageBox::Yes)->click();
      });
      reloj->start();
    }
    dialogo->accept();
  });
}

}  // namespace Prueba
