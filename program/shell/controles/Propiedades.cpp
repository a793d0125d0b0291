/*
 * Sets colours, appearance and bold text on a control known only as a QWidget, finding its real
 * type by qobject_cast. That type decides whether the value goes to the control's own setter or to
 * a palette role. Unsuitable controls, null included, end in LanzarFalloPropiedad, which throws
 * and never returns, so the code after it can rely on the pointer.
 */
#include "program/shell/controles/Propiedades.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "library/data/Fallo.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

void Colorear(QWidget* control, QPalette::ColorRole papel, const QColor& color) {
  QPalette paleta = control->palette();
  // Without a colour group, setColor changes the active, inactive and disabled states together.
  paleta.setColor(papel, color);
  control->setPalette(paleta);
}

// The control as a `T`; fault 438 naming `propiedad` when it is none (or null).
template <class T>
T* Como(QWidget* control, const char* propiedad) {
  auto* tipado = qobject_cast<T*>(control);
  if (!tipado) LanzarFalloPropiedad(control, propiedad);
  return tipado;
}

}  // namespace

QColor ColorClasico(uint32_t bgr) {
  // Red is the lowest byte: 0x0000FF gives red 255, green 0 and blue 0. The top byte is ignored.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void LanzarFalloPropiedad(const QWidget* control, const char* nombre) {
  throw Kendrum::Fallo(
      FalloPropiedad, kOrigenVertalo,
      QStringLiteral("El objeto '%1' no admite la propiedad %2")
          .arg(control ? control->objectName() : QString(), QString::fromLatin1(nombre)));
}

void PonerColorFondo(QWidget* control, const QColor& color) {
  // Null must stop here: the casts below would all fail and Colorear would dereference it.
  if (!control) LanzarFalloPropiedad(control, "BackColor");
  // A Forma paints from its own fields, so a palette colour would not show on it.
  if (auto* forma = qobject_cast<Forma*>(control)) {
    forma->setBackColor(color);
  } else if (qobject_cast<QAbstractButton*>(control)) {
    Colorear(control, QPalette::Button, color);
  } else {
    Colorear(control, qobject_cast<QLineEdit*>(control) ? QPalette::Base : QPalette::Window, color);
    control->setAutoFillBackground(true);
  }
}

void PonerColorTexto(QWidget* control, const QColor& color) {
  if (!control) LanzarFalloPropiedad(control, "ForeColor");
  Colorear(control,
           qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText
           : qobject_cast<QLineEdit*>(control)     ? QPalette::Text
                                                   : QPalette::WindowText,
           color);
}

void PonerColorBorde(QWidget* control, const QColor& color) {
  Como<Forma>(control, "BorderColor")->setBorderColor(color);
}

void PonerApariencia(QWidget* control, int apariencia) {
  Como<CajaNum>(control, "Appearance")->setAppearance(apariencia);
}

void PonerNegrita(QWidget* control, bool negrita) {
  Como<CajaNum>(control, "FontBold")->setFontBold(negrita);
}
