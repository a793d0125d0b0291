#include <QKeyEvent>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Fechas.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

void Teclear(CajaFecha& caja, const QString& teclas) {
  for (const QChar c : teclas) {
    QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    caja.event(&evento);
  }
}

struct Caso {
  int32_t idioma;
  const char* mascara;
  const char* teclas;
  const char* texto;
};

TEST(CajaFecha, TheMaskOfTheLanguageKeepsItsPlaceholders) {
  const Caso casos[] = {
      {kCastellano, "##/##/####", "", "__/__/____"},
      {kCastellano, "##/##/####", "0503", "05/03/____"},
      {kCastellano, "##/##/####", "05032012", "05/03/2012"},
      {kCastellano, "##/##/####", "1", "1_/__/____"},
      {kCastellano, "##/##/####", "ab", "__/__/____"},
      {kEuskera, "####/##/##", "", "____/__/__"},
      {kEuskera, "####/##/##", "20120305", "2012/03/05"},
  };
  for (const Caso& caso : casos) {
    IdiomaPrueba idioma(caso.idioma);
    CajaFecha caja;
    EXPECT_EQ(caja.Mask(), QString::fromUtf8(caso.mascara));
    caja.setFocus();
    caja.setCursorPosition(0);
    Teclear(caja, QString::fromUtf8(caso.teclas));
    EXPECT_EQ(caja.Text(), QString::fromUtf8(caso.texto)) << caso.teclas;
  }
}

TEST(CajaFecha, AnUntouchedBoxIsTheEmptyDateText) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    CajaFecha caja;
    EXPECT_EQ(caja.Text(), FechaVacia());
    EXPECT_EQ(FechaAAAAMMDD(caja.Text()), 0);
    caja.setText(FechaPantalla(20120305));
    EXPECT_EQ(FechaAAAAMMDD(caja.Text()), 20120305);
    caja.setText(FechaPantalla(0));
    EXPECT_EQ(caja.Text(), FechaVacia());
  }
}

}  // namespace
