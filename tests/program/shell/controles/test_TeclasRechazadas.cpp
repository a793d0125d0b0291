// A key a box refuses gives the desktop's beep, whatever refuses it: a full
// box, a number box, the date mask, a digits-only box; a key the box takes
// gives none.
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/Teclado.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

struct Caso {
  const char* que;
  std::function<std::unique_ptr<QLineEdit>()> caja;
  const char* puesto;  // set by the program, the cursor left at its end
  const char* tecleado;
  const char* queda;
  int pitidos;
};

// setLongitudMaxima is called through CajaTexto, before the box is returned as a plain QLineEdit.
std::unique_ptr<QLineEdit> Texto(int limite) {
  auto caja = std::make_unique<CajaTexto>();
  caja->setLongitudMaxima(limite);
  return caja;
}
// Adds the digits-only rule to a box that already has a limit, so both grounds for refusal apply
// to the same box.
std::unique_ptr<QLineEdit> Digitos(int limite) {
  auto caja = Texto(limite);
  AceptarSoloDigitos(caja.get());
  return caja;
}
// The nine-digit limit is what the tenth digit in the table runs into.
std::unique_ptr<QLineEdit> Cuenta() {
  auto caja = std::make_unique<CajaNum>();
  caja->PonerDigitos(9, 0, false);
  return caja;
}
std::unique_ptr<QLineEdit> Fecha() { return std::make_unique<CajaFecha>(); }

TEST(TeclasRechazadas, ARefusedKeyBeepsAndATakenOneDoesNot) {
  IdiomaPrueba idioma(kCastellano);
  // Each refused key counts once: "DE" typed into the full "ABC" gives two beeps, while "2x" gives
  // one because the 2 is taken. The date mask supplies its own slashes, so "1603" becomes
  // 16/03/____ with no beep.
  const Caso casos[] = {
      {"a full year box", [] { return Digitos(4); }, "2014", "1", "2014", 1},
      {"a year box with room", [] { return Digitos(4); }, "201", "4", "2014", 0},
      {"a letter in a digits-only box", [] { return Digitos(4); }, "", "2x", "2", 1},
      {"a full text box", [] { return Texto(3); }, "ABC", "DE", "ABC", 2},
      {"a text box with room", [] { return Texto(3); }, "A", "BC", "ABC", 0},
      {"a letter in a count box", [] { return Cuenta(); }, "12", "a", "12", 1},
      {"a tenth digit in a count box", [] { return Cuenta(); }, "123456789", "0", "123456789", 1},
      {"a letter in a date box", [] { return Fecha(); }, "", "1a", "1_/__/____", 1},
      {"digits in a date box", [] { return Fecha(); }, "", "1603", "16/03/____", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::unique_ptr<QLineEdit> caja = c.caja();
    Prueba::Activar(caja.get());
    caja->setText(QString::fromLatin1(c.puesto));
    // A date box already shows its whole mask, so typing has to start at its first position;
    // elsewhere the cursor goes after the text already there.
    if (qobject_cast<CajaFecha*>(caja.get()))
      caja->setCursorPosition(0);
    else
      caja->end(false);
    // The beep count runs on from case to case, so only the difference belongs to these keys.
    const int antes = PitidosDados();
    QTest::keyClicks(caja.get(), QString::fromLatin1(c.tecleado));
    EXPECT_EQ(caja->displayText(), QString::fromLatin1(c.queda));
    EXPECT_EQ(PitidosDados() - antes, c.pitidos);
  }
}

}  // namespace
