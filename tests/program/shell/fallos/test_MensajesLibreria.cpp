/*
 * Checks that a critical message raised by the library reaches the user in a message box with its
 * title, text and icon.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "library/data/Mensajes.h"
#include "program/shell/fallos/MensajesLibreria.h"

namespace {

TEST(MensajesLibreria, TheLibrarysMessagesAreShownInACriticalBox) {
  // Empties the hook and keeps the earlier one, so the box can only come from the installation
  // below.
  const Kendrum::GanchoMensaje anterior = Kendrum::InstalarMensajeCritico({});
  InstalarMensajesLibreria();
  QString titulo, texto;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  // The box blocks the call that shows it, so this repeating timer reads and accepts it from
  // within the box's event loop.
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titulo = caja->windowTitle();
      texto = caja->text();
      icono = caja->icon();
      caja->accept();
    }
  });
  reloj.start(20);
  Kendrum::MostrarMensajeCritico(QStringLiteral("No se pudo actualizar tdpfe"),
                                 QStringLiteral("Traspaso"));
  EXPECT_EQ(titulo, QStringLiteral("Traspaso"));
  EXPECT_EQ(texto, QStringLiteral("No se pudo actualizar tdpfe"));
  EXPECT_EQ(icono, QMessageBox::Critical);
  Kendrum::InstalarMensajeCritico(anterior);
}

}  // namespace
