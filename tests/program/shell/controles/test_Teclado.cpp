/*
 * Checks the key filters, which rewrite a character code in place, and the routine that selects
 * all the text of a control. ValidarCaracter is compared with direct calls to the outside library,
 * SoloNumeros with a rule written out here.
 */
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Teclado.h"
#include "tressa/cMiscelaneos.h"

namespace {

TEST(SoloNumeros, KeepsDigitsAndBackspace) {
  for (int16_t codigo = 0; codigo < 256; ++codigo) {
    // The filter takes its argument by reference and sets a refused code to 0, so the loop counter
    // itself must not be passed.
    int16_t tecla = codigo;
    SoloNumeros(tecla);
    const bool queda = (codigo >= '0' && codigo <= '9') || codigo == 8;
    EXPECT_EQ(tecla, queda ? codigo : 0) << codigo;
  }
}

TEST(ValidarCaracter, GivesTheOutsideLibrarysAnswerAndReleasesItsObject) {
  const Tressa::cMiscelaneos referencia;
  for (int16_t codigo : {int16_t{'a'}, int16_t{'Z'}, int16_t{'5'}, int16_t{13}, int16_t{8},
                         int16_t{'\''}, int16_t{0x00F1}, int16_t{'~'}, int16_t{'&'}}) {
    int16_t esperado = codigo;
    referencia.CaracterAceptable(esperado);
    int16_t tecla = codigo;
    EXPECT_EQ(ValidarCaracter(tecla), esperado) << codigo;
    EXPECT_EQ(tecla, esperado) << codigo;
    EXPECT_EQ(ObjetoTressa, nullptr);
  }
  int16_t minuscula = 'a';
  EXPECT_EQ(ValidarCaracter(minuscula), int16_t{'A'});
}

TEST(SeleccionarTexto, SelectsTheWholeText) {
  QLineEdit caja(QStringLiteral("B12345678"));
  // A cursor away from both ends shows that the selection does not start from it.
  caja.setCursorPosition(3);
  SeleccionarTexto(&caja);
  EXPECT_EQ(caja.selectedText(), QStringLiteral("B12345678"));
  EXPECT_EQ(caja.selectionStart(), 0);

  CajaFecha fecha;
  fecha.setText(QStringLiteral("05/03/2012"));
  SeleccionarTexto(&fecha);
  EXPECT_EQ(fecha.selectedText(), QStringLiteral("05/03/2012"));
}

TEST(SeleccionarTexto, AControlWithoutTextIsFault438) {
  QLabel etiqueta;
  EXPECT_THROW(SeleccionarTexto(&etiqueta), Kendrum::Fallo);
}

}  // namespace
