#include "program/shell/controles/Teclado.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/Propiedades.h"
#include "tressa/cMiscelaneos.h"

namespace {

// Drops, with a beep, every key whose character SoloNumeros drops. Tab, Enter, Escape and
// Delete carry a character too, but they type none: they pass, and so do the
// box's Ctrl commands.
class FiltroDigitos : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // The box's own Ctrl commands (select all, copy, paste) are no typing.
    if (tecla->modifiers().testFlag(Qt::ControlModifier) &&
        !tecla->modifiers().testFlag(Qt::AltModifier))
      return false;
    const QString texto = tecla->text();
    if (texto.size() != 1 || texto == u'\t' || texto == u'\r' || texto == u'\x1b' ||
        texto == u'\x7f')
      return false;
    int16_t codigo = static_cast<int16_t>(texto[0].unicode());
    SoloNumeros(codigo);
    if (codigo != 0) return false;
    Pitar();
    return true;
  }
};

}  // namespace

int16_t ValidarCaracter(int16_t& KeyAscii) {
  UsoTressa<Tressa::cMiscelaneos> miscelaneos;
  return miscelaneos->CaracterAceptable(KeyAscii);
}

void SoloNumeros(int16_t& KeyAscii) {
  const bool digito = KeyAscii >= 48 && KeyAscii <= 57;
  if (!digito && KeyAscii != 8) KeyAscii = 0;
}

void AceptarSoloDigitos(QWidget* caja) { caja->installEventFilter(new FiltroDigitos(caja)); }

void SeleccionarTexto(QWidget* caja) {
  auto* linea = qobject_cast<QLineEdit*>(caja);
  if (!linea) LanzarFalloPropiedad(caja, "SelStart");
  linea->selectAll();
}
