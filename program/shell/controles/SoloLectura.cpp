#include "program/shell/controles/SoloLectura.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

void MostrarSoloLectura(QWidget* caja) {
  caja->setEnabled(true);
  if (auto* linea = qobject_cast<QLineEdit*>(caja))
    linea->setReadOnly(true);
  else if (auto* texto = qobject_cast<QPlainTextEdit*>(caja))
    texto->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  // No white field to type in: the window's colour behind the text, unless
  // the window chose a background for the box.
  const QPalette comun = QApplication::palette(caja);
  QPalette paleta = caja->palette();
  for (const QPalette::ColorGroup grupo :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (paleta.color(grupo, QPalette::Base) == comun.color(grupo, QPalette::Base))
      paleta.setColor(grupo, QPalette::Base, paleta.color(grupo, QPalette::Window));
  caja->setPalette(paleta);
}
