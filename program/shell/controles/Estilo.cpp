/*
 * Gives a window's controls their colours and flat look from their object names. AplicarEstilo
 * visits the descendants at any depth and Estilizar applies the first prefix that fits, so the
 * controls must exist and have their names before the call.
 */
#include "program/shell/controles/Estilo.h"

#include <QWidget>

#include "program/shell/controles/Propiedades.h"

namespace {

constexpr uint32_t kGrisClaro = 0xE0E0E0;
constexpr uint32_t kGris = 0x808080;
// Red is the lowest byte and blue the highest: 0x808000 is green plus blue.
constexpr uint32_t kVerdeAzulado = 0x808000;
constexpr uint32_t kVerdeOscuro = 0x004000;

void Estilizar(QWidget* control) {
  const QString nombre = control->objectName().toUpper();
  if (nombre.startsWith(QStringLiteral("CMD"))) {
    PonerColorFondo(control, ColorClasico(kGrisClaro));
  } else if (nombre.startsWith(QStringLiteral("SHPTIT"))) {
    PonerColorFondo(control, ColorClasico(kGris));
    PonerColorBorde(control, ColorClasico(kGris));
  } else if (nombre.startsWith(QStringLiteral("SHPMARCO1"))) {
    PonerColorBorde(control, ColorClasico(kGris));
  } else if (nombre.startsWith(QStringLiteral("SHPMARCO2"))) {
    PonerColorBorde(control, ColorClasico(kVerdeAzulado));
  } else if (nombre.startsWith(QStringLiteral("LBLTIT"))) {
    // This prefix has to be tested before "LBL", which would match too: "lblTitulo" gets its text
    // colour here and keeps its background.
    PonerColorTexto(control, ColorClasico(kVerdeOscuro));
  } else if (nombre.startsWith(QStringLiteral("LBL"))) {
    PonerColorFondo(control, ColorClasico(kGrisClaro));
    PonerColorTexto(control, ColorClasico(kVerdeOscuro));
  } else if (nombre.startsWith(QStringLiteral("CNU"))) {
    PonerApariencia(control, 0);
  }
}

}  // namespace

void AplicarEstilo(QWidget* ventana) {
  for (QWidget* control : ventana->findChildren<QWidget*>()) Estilizar(control);
}
