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

class FechaIntroducida : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FechaIntroducida, AcceptsWholeRealDatesOrNothingAndWarnsOtherwise) {
  const CasoFecha caso = GetParam();
  IdiomaPrueba idioma(kEuskera);
  int avisos = 0;
  QString titulo;
  QString mensaje;
  if (!caso.aceptada)
    Prueba::CuandoAparezca(QStringLiteral("msgFechaIntroducida"), [&](QWidget* w) {
      ++avisos;
      auto* aviso = qobject_cast<QMessageBox*>(w);
      titulo = aviso->windowTitle();
      mensaje = aviso->text();
      aviso->close();
    });
  QString texto = QString::fromLatin1(caso.texto);
  EXPECT_EQ(ValidarFechaIntroducida(texto, caso.euskera), caso.aceptada) << caso.texto;
  EXPECT_FALSE(texto.contains(u'_'));
  if (!caso.aceptada) {
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(mensaje, QStringLiteral("Sartutako data ez da zuzena"));
    EXPECT_EQ(titulo, QStringLiteral("Akatsa datuak sartzean"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechaIntroducida,
    ::testing::Values(CasoFecha{"__/__/____", false, true}, CasoFecha{"____/__/__", true, true},
                      CasoFecha{"31/04/2012", false, false}, CasoFecha{"30/04/2012", false, true},
                      CasoFecha{"29/02/2012", false, true}, CasoFecha{"29/02/2013", false, false},
                      CasoFecha{"29/02/2100", false, true}, CasoFecha{"00/01/2012", false, false},
                      CasoFecha{"01/13/2012", false, false}, CasoFecha{"2012/02/29", true, true},
                      CasoFecha{"2012/13/01", true, false}, CasoFecha{"2012/02/29", false, false},
                      CasoFecha{"1_/02/2012", false, false}, CasoFecha{"31/12/1999", false, true},
                      CasoFecha{"01/02/2012/", false, false},
                      CasoFecha{"01/02/20123", false, false}));

TEST(PartirFecha, SplitsAtEachSlashFromElementOne) {
  const QStringList partes = PartirFecha(QStringLiteral("12/3//2014"));
  ASSERT_EQ(partes.size(), 51);
  EXPECT_EQ(partes[0], QString());
  EXPECT_EQ(partes[1], QStringLiteral("12"));
  EXPECT_EQ(partes[2], QStringLiteral("3"));
  EXPECT_EQ(partes[3], QString());
  EXPECT_EQ(partes[4], QStringLiteral("2014"));
  EXPECT_EQ(partes[5], QString());
  EXPECT_EQ(PartirFecha(QString(60, u'/')).size(), 51);
}

}  // namespace
