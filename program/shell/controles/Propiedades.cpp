#include "program/shell/controles/Propiedades.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMetaProperty>
#include <QWidget>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

bool Declarada(const QWidget* control, const char* nombre) {
  return control->metaObject()->indexOfProperty(nombre) >= 0;
}

void Colorear(QWidget* control, QPalette::ColorRole papel, const QColor& color) {
  QPalette paleta = control->palette();
  paleta.setColor(papel, color);
  control->setPalette(paleta);
}

}  // namespace

QColor ColorClasico(uint32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void LanzarFalloPropiedad(const QWidget* control, const char* nombre) {
  throw Kendrum::Fallo(
      FalloPropiedad, kOrigenVertalo,
      QStringLiteral("El objeto '%1' no admite la propiedad %2")
          .arg(control ? control->objectName() : QString(), QString::fromLatin1(nombre)));
}

void PonerPropiedad(QWidget* control, const char* nombre, const QVariant& valor) {
  if (!control) LanzarFalloPropiedad(control, nombre);
  if (Declarada(control, nombre)) {
    control->setProperty(nombre, valor);
    return;
  }
  const QByteArray propiedad(nombre);
  const bool boton = qobject_cast<QAbstractButton*>(control) != nullptr;
  const bool caja = qobject_cast<QLineEdit*>(control) != nullptr;
  if (propiedad == "BackColor") {
    if (boton) {
      Colorear(control, QPalette::Button, valor.value<QColor>());
    } else {
      Colorear(control, caja ? QPalette::Base : QPalette::Window, valor.value<QColor>());
      control->setAutoFillBackground(true);
    }
  } else if (propiedad == "ForeColor") {
    Colorear(control,
             boton  ? QPalette::ButtonText
             : caja ? QPalette::Text
                    : QPalette::WindowText,
             valor.value<QColor>());
  } else {
    LanzarFalloPropiedad(control, nombre);
  }
}
