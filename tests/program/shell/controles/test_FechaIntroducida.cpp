#include <QAbstractButton>
#include <QMessageBox>

#include <memory>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "tests/program/shell/IdiomaPrueba.h"
#include "tests/program/shell/Modales.h"

namespace {

// The check's answer, the text it leaves, and the message it showed: its
// text, title and button.
struct Resultado {
  bool aceptada;
  QString texto;
  int avisos;
  QStringList aviso;
};

// Runs the check on `texto`, answering the message when one is expected; an
// unexpected one is closed by the watch on modal windows, failing the test.
Resultado Validar(const QString& texto, bool euskera, bool conAviso) {
  auto avisos = std::make_shared<int>(0);
  auto aviso = std::make_shared<QStringList>();
  Prueba::VigilarModales();
  if (conAviso)
    Prueba::CuandoAparezca(QStringLiteral("msgFechaIncorrecta"), [avisos, aviso](QWidget* w) {
      auto* caja = static_cast<QMessageBox*>(w);
      ++*avisos;
      *aviso = {caja->text(), caja->windowTitle(), caja->buttons().value(0)->text()};
      EXPECT_EQ(caja->icon(), QMessageBox::Warning);
      EXPECT_EQ(caja->buttons().size(), 1);
      caja->accept();
    });
  QString copia = texto;
  const bool aceptada = ValidarFechaIntroducida(copia, euskera);
  return {aceptada, copia, *avisos, *aviso};
}

struct Caso {
  const char* texto;
  bool euskera;
  bool aceptada;
};

TEST(PartirFecha, SplitsAtEverySlashFromElementOne) {
  const std::array<QString, 51> partes = PartirFecha(QStringLiteral("05/03/2012"));
  EXPECT_EQ(partes[0], QString());
  EXPECT_EQ(partes[1], QStringLiteral("05"));
  EXPECT_EQ(partes[2], QStringLiteral("03"));
  EXPECT_EQ(partes[3], QStringLiteral("2012"));
  EXPECT_EQ(partes[4], QString());
  const std::array<QString, 51> vacias = PartirFecha(QStringLiteral("//"));
  for (const QString& parte : vacias) EXPECT_TRUE(parte.isEmpty());
  // Parts past the fiftieth are dropped, not a fault.
  const std::array<QString, 51> muchas = PartirFecha(QStringLiteral("1/").repeated(60));
  EXPECT_EQ(muchas[50], QStringLiteral("1"));
}

TEST(ValidarFechaIntroducida, AcceptsRealDatesAndEmptyBoxesInTheLanguagesOrder) {
  const Caso casos[] = {
      {"__/__/____", false, true},  {"____/__/__", true, true},    {"30/04/2012", false, true},
      {"31/04/2012", false, false}, {"29/02/2012", false, true},   {"29/02/2013", false, false},
      {"29/02/2000", false, true},  {"00/01/2012", false, false},  {"01/13/2012", false, false},
      {"01/00/2012", false, false}, {"31/12/2012", false, true},   {"32/01/2012", false, false},
      {"2012/02/29", true, true},   {"2012/13/01", true, false},   {"2012/02/29", false, false},
      {"1_/02/2012", false, false}, {"01/02/201_", false, false},  {"01/02/0001", false, true},
      {"01022012", false, false},   {"01/02/2012/", false, false},
  };
  for (const Caso& caso : casos) {
    const Resultado r = Validar(QString::fromLatin1(caso.texto), caso.euskera, !caso.aceptada);
    EXPECT_EQ(r.aceptada, caso.aceptada) << caso.texto;
    EXPECT_EQ(r.avisos, caso.aceptada ? 0 : 1) << caso.texto;
    EXPECT_FALSE(r.texto.contains(u'_')) << caso.texto;
  }
}

TEST(ValidarFechaIntroducida, RefusesA29FebruaryTheCalendarHasNot) {
  // A year divisible by 100 and not by 400 has no 29 February: passing it
  // would leave a date no conversion can store.
  EXPECT_EQ(Validar(QStringLiteral("29/02/2100"), false, true).avisos, 1);
  EXPECT_EQ(Validar(QStringLiteral("2100/02/29"), true, true).avisos, 1);
  EXPECT_TRUE(Validar(QStringLiteral("28/02/2100"), false, false).aceptada);
}

TEST(ValidarFechaIntroducida, TheMessageSpeaksTheInterfaceLanguage) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    const Resultado r = Validar(QStringLiteral("31/04/2012"), false, true);
    ASSERT_EQ(r.avisos, 1);
    EXPECT_EQ(r.aviso.value(0), TablaCadenas::Texto(base + 232));
    EXPECT_EQ(r.aviso.value(1), TablaCadenas::Texto(base + 233));
    EXPECT_EQ(r.aviso.value(2), TablaCadenas::Texto(base + 106));
  }
}

TEST(ValidarFechaIntroducida, TakesThePlaceholdersOutOfTheCallersText) {
  const Resultado r = Validar(QStringLiteral("__/__/____"), false, false);
  EXPECT_TRUE(r.aceptada);
  EXPECT_EQ(r.texto, QStringLiteral("//"));
}

}  // namespace
