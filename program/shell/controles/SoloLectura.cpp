#include "program/shell/controles/SoloLectura.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void MostrarSoloLectura(QWidget* caja) {
  caja->setEnabled(true);
  if (auto* linea = qobject_cast<QLineEdit*>(caja))
    linea->setReadOnly(true);
  else if (auto* texto = qobject_cast<QPlainTextEdit*>(caja))
    texto->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
}
