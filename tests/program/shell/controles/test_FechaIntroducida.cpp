#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "program/shell/controles/FechaIntroducida.h"
#include "tests/program/shell/IdiomaPrueba.h"
#include "tests/program/shell/Modales.h"

namespace {

struct CasoFecha {
  const char* texto;
  bool euskera;
  bool aceptada;
};

const CasoFecha kCasos[] = {
    {"__/__/____", false, true},  {"____/__/__", true, true},    {"31/04/2012", false, false},
    {"30/04/2012", false, true},  {"29/02/2012", false, true},   {"29/02/2013", false, false},
    {"29/02/2000", false, true},  {"29/02/2100", false, false},  {"00/01/2012", false, false},
    {"01/13/2012", false, false}, {"01/00/2012", false, false},  {"2012/02/29", true, true},
    {"2012/13/01", true, false},  {"2012/02/29", false, false},  {"1_/02/2012", false, false},
    {"31/12/9999", false, true},  {"01/02/2012/", false, false}, {"0102/2012", false, false},
};

TEST(ValidarFechaIntroducida, AcceptsRealDatesAndTheEmptyBoxAndTellsTheUserOtherwise) {
  IdiomaPrueba idioma(kCastellano);
  for (const CasoFecha& caso : kCasos) {
    int mensajes = 0;
    QString titulo;
    QString texto;
    if (!caso.aceptada)
      Prueba::CuandoAparezca(QStringLiteral("msgFechaIntroducida"), [&](QWidget* w) {
        ++mensajes;
        auto* caja = static_cast<QMessageBox*>(w);
        titulo = caja->windowTitle();
        texto = caja->text();
        EXPECT_EQ(caja->icon(), QMessageBox::Warning);
        EXPECT_EQ(caja->standardButtons(), QMessageBox::Ok);
        caja->accept();
      });
    QString fecha = QString::fromLatin1(caso.texto);
    EXPECT_EQ(ValidarFechaIntroducida(fecha, caso.euskera), caso.aceptada) << caso.texto;
    EXPECT_FALSE(fecha.contains(u'_')) << "placeholders are removed";
    EXPECT_EQ(mensajes, caso.aceptada ? 0 : 1) << caso.texto;
    if (!caso.aceptada) {
      EXPECT_EQ(texto, QStringLiteral("La fecha introducida no es correcta"));
      EXPECT_EQ(titulo, QStringLiteral("Error en la introducción de datos"));
    }
  }
}

TEST(ValidarFechaIntroducida, TheMessageSpeaksTheUsersLanguage) {
  IdiomaPrueba idioma(kEuskera);
  QString texto;
  Prueba::CuandoAparezca(QStringLiteral("msgFechaIntroducida"), [&](QWidget* w) {
    texto = static_cast<QMessageBox*>(w)->text();
    static_cast<QMessageBox*>(w)->accept();
  });
  QString fecha = QStringLiteral("2012/02/30");
  EXPECT_FALSE(ValidarFechaIntroducida(fecha, true));
  EXPECT_EQ(texto, QStringLiteral("Sartutako data ez da zuzena"));
}

TEST(PartirFecha, PartsBetweenTheSlashesFromOne) {
  const auto partes = PartirFecha(QStringLiteral("12/3/2014"));
  EXPECT_EQ(partes[0], QString());
  EXPECT_EQ(partes[1], QStringLiteral("12"));
  EXPECT_EQ(partes[2], QStringLiteral("3"));
  EXPECT_EQ(partes[3], QStringLiteral("2014"));
  EXPECT_EQ(partes[4], QString());
  EXPECT_EQ(PartirFecha(QStringLiteral("//"))[2], QString());
}

}  // namespace
