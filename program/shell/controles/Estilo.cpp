#include "program/shell/controles/Estilo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "program/shell/controles/Propiedades.h"

namespace {

constexpr uint32_t kGrisClaro = 0xE0E0E0;
constexpr uint32_t kGris = 0x808080;
constexpr uint32_t kVerdeAzulado = 0x808000;
constexpr uint32_t kVerdeOscuro = 0x004000;

void Estilizar(QWidget* control) {
  const QString nombre = control->objectName().toUpper();
  const auto color = [](uint32_t bgr) { return QVariant(ColorClasico(bgr)); };
  if (nombre.startsWith(QStringLiteral("CMD"))) {
    PonerPropiedad(control, "BackColor", color(kGrisClaro));
  } else if (nombre.startsWith(QStringLiteral("SHPTIT"))) {
    PonerPropiedad(control, "BackColor", color(kGris));
    PonerPropiedad(control, "BorderColor", color(kGris));
  } else if (nombre.startsWith(QStringLiteral("SHPMARCO1"))) {
    PonerPropiedad(control, "BorderColor", color(kGris));
  } else if (nombre.startsWith(QStringLiteral("SHPMARCO2"))) {
    PonerPropiedad(control, "BorderColor", color(kVerdeAzulado));
  } else if (nombre.startsWith(QStringLiteral("LBLTIT"))) {
    PonerPropiedad(control, "ForeColor", color(kVerdeOscuro));
  } else if (nombre.startsWith(QStringLiteral("LBL"))) {
    PonerPropiedad(control, "BackColor", color(kGrisClaro));
    PonerPropiedad(control, "ForeColor", color(kVerdeOscuro));
  } else if (nombre.startsWith(QStringLiteral("CNU"))) {
    PonerPropiedad(control, "Appearance", 0);
  }
}

}  // namespace

void AplicarEstilo(QWidget* ventana) {
  for (QWidget* control : ventana->findChildren<QWidget*>()) Estilizar(control);
}

void PresentarSoloLectura(QLineEdit* caja) {
  caja->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  // A background the window chose for the box stays.
  const QPalette comun = QApplication::palette(caja);
  QPalette paleta = caja->palette();
  for (const QPalette::ColorGroup grupo :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (paleta.color(grupo, QPalette::Base) == comun.color(grupo, QPalette::Base))
      paleta.setColor(grupo, QPalette::Base, paleta.color(grupo, QPalette::Window));
  caja->setPalette(paleta);
}
