#include "program/shell/fallos/MensajesLibreria.h"

#include <QApplication>
#include <QMessageBox>

#include "library/data/Mensajes.h"

void InstalarMensajesLibreria() {
  Kendrum::InstalarMensajeCritico([](const QString& texto, const QString& titulo) {
    QMessageBox::critical(QApplication::activeWindow(), titulo, texto);
  });
}
