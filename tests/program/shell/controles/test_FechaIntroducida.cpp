/*
 * Checks typed dates from the splitting of the text to the box that stores them. PartirFecha cuts
 * the text, FechaIntroducidaCorrecta judges it in the order of a language, and
 * ValidarFechaIntroducida also strips placeholders and shows a message when the date is wrong. The
 * last tests drive a real date box: leaving it calls TomarFecha, which stores a good date or
 * restores the previous one. A timer-driven helper closes the messages, so it must exist before
 * the call that may show one.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/controles/Fechas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

TEST(PartirFecha, CutsAtEachSlashFromElementOne) {
  const auto partes = PartirFecha(QStringLiteral("31/12/2012"));
  EXPECT_TRUE(partes[0].isEmpty());
  EXPECT_EQ(partes[1], QStringLiteral("31"));
  EXPECT_EQ(partes[2], QStringLiteral("12"));
  EXPECT_EQ(partes[3], QStringLiteral("2012"));
  EXPECT_TRUE(partes[4].isEmpty());
  const auto vacias = PartirFecha(QStringLiteral("//"));
  for (const QString& parte : vacias) EXPECT_TRUE(parte.isEmpty());
  // Sixty slashes put the x in element 61, beyond the last element kept, so element 50 is empty.
  EXPECT_EQ(PartirFecha(QString(60, u'/') + u'x')[50], QString()) << "parts past 50 dropped";
  EXPECT_EQ(PartirFecha(QStringLiteral("1/").repeated(60))[50], QStringLiteral("1"));
}

struct Caso {
  const char* texto;
  // Selects year/month/day order; otherwise the text is read as day/month/year.
  bool euskera;
  bool correcta;
};

TEST(FechaIntroducidaCorrecta, AcceptsCompleteRealDatesInTheLanguagesOrder) {
  // An untouched box counts as correct, with its placeholders or as bare slashes, but a text
  // without slashes does not. 2100 is no leap year and 2000 is, by the century rule. Years under
  // 1000 are refused even when written with four digits, as in 0999.
  const Caso casos[] = {
      {"__/__/____", false, true},
      {"____/__/__", true, true},
      {"//", false, true},
      {"", false, false},
      {"31/04/2012", false, false},
      {"30/04/2012", false, true},
      {"31/12/2012", false, true},
      {"29/02/2012", false, true},
      {"29/02/2013", false, false},
      {"28/02/2013", false, true},
      {"00/01/2012", false, false},
      {"01/13/2012", false, false},
      {"01/00/2012", false, false},
      {"1_/02/2012", false, false},
      {"01/02/201_", false, false},
      {"2012/02/29", true, true},
      {"2012/13/01", true, false},
      {"2012/02/29", false, false},
      {"29/02/2012", true, false},
      {"2013/02/29", true, false},
      {"2012/04/31", true, false},
      {"2012/04/30", true, true},
      {"01/01/2012/", false, false},
      {"01/01/20123", false, false},
      {"aa/bb/cccc", false, false},
      {"0a/01/2012", false, false},
      // The stored form has no 29 February 2100 and no year 0000.
      {"29/02/2100", false, false},
      {"2100/02/29", true, false},
      {"29/02/2000", false, true},
      {"01/01/0000", false, false},
      {"0000/01/01", true, false},
      {"01/01/0999", false, false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(FechaIntroducidaCorrecta(QString::fromLatin1(caso.texto), caso.euskera),
              caso.correcta)
        << caso.texto << (caso.euskera ? " (Basque order)" : "");
}

TEST(FechaIntroducidaCorrecta, EveryAcceptedDateConvertsToAStoredDate) {
  const struct {
    int32_t idioma;
    const char* texto;
  } casos[] = {{kCastellano, "29/02/2012"},
               {kCastellano, "31/12/9999"},
               {kCastellano, "01/01/1000"},
               {kEuskera, "2000/02/29"},
               {kEuskera, "1999/12/31"}};
  for (const auto& caso : casos) {
    // FechaAAAAMMDD takes no order argument and goes by the current language, so the language set
    // here must match the flag passed to the check.
    IdiomaPrueba idioma(caso.idioma);
    const QString texto = QString::fromLatin1(caso.texto);
    ASSERT_TRUE(FechaIntroducidaCorrecta(texto, caso.idioma != kCastellano)) << caso.texto;
    EXPECT_GT(FechaAAAAMMDD(texto), 0) << caso.texto;
  }
}

// Closes every date message that appears, counting them.
class Mensajes {
 public:
  // Looks for messages every 10 ms. ValidarFechaIntroducida is checked as soon as it returns, so
  // these ticks must come while the message is still running its event loop. The timer is a
  // member, so the polling ends with the object.
  Mensajes() {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      // A closed message can stay among the top-level widgets until it is destroyed; testing
      // visibility keeps a later tick from counting it again.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"msgFechaIncorrecta" && w->isVisible()) {
          ++vistos;
          // The contents are copied before closing, because the test reads them when the message
          // is gone. A second message would overwrite the first, while the count would show both.
          auto* caja = qobject_cast<QMessageBox*>(w);
          texto = caja->text();
          titulo = caja->windowTitle();
          botones = caja->buttons().size();
          boton = caja->buttons().value(0)->text();
          icono = caja->icon();
          w->close();
        }
    });
    reloj_.start();
  }
  int vistos = 0;
  QString texto;
  QString titulo;
  qsizetype botones = 0;
  QString boton;
  QMessageBox::Icon icono = QMessageBox::NoIcon;

 private:
  QTimer reloj_;
};

TEST(ValidarFechaIntroducida, TellsAWrongDateOnceInTheLanguage) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Mensajes mensajes;
    // Both texts are 31 April in the right order for their language, so only the calendar makes
    // them wrong.
    QString texto =
        base == kCastellano ? QStringLiteral("31/04/2012") : QStringLiteral("2012/04/31");
    EXPECT_FALSE(ValidarFechaIntroducida(texto, base != kCastellano));
    EXPECT_EQ(mensajes.vistos, 1);
    EXPECT_EQ(mensajes.icono, QMessageBox::Warning);
    EXPECT_EQ(mensajes.botones, 1);
    EXPECT_EQ(mensajes.boton,
              base == kCastellano ? QStringLiteral("Aceptar") : QStringLiteral("Ados"));
    EXPECT_EQ(mensajes.texto, base == kCastellano
                                  ? QStringLiteral("La fecha introducida no es correcta")
                                  : QStringLiteral("Sartutako data ez da zuzena"));
    EXPECT_EQ(mensajes.titulo, base == kCastellano
                                   ? QStringLiteral("Error en la introducción de datos")
                                   : QStringLiteral("Akatsa datuak sartzean"));
  }
}

TEST(ValidarFechaIntroducida, RemovesThePlaceholdersAndIsSilentForGoodDates) {
  Mensajes mensajes;
  QString texto = QStringLiteral("__/__/____");
  EXPECT_TRUE(ValidarFechaIntroducida(texto, false));
  // The caller's text is changed in place: the underscores go and the slashes stay.
  EXPECT_EQ(texto, QStringLiteral("//"));
  texto = QStringLiteral("05/03/2012");
  EXPECT_TRUE(ValidarFechaIntroducida(texto, false));
  QCoreApplication::processEvents();
  EXPECT_EQ(mensajes.vistos, 0);
  texto = QStringLiteral("1_/02/2012");
  // The placeholder is removed even when the date is refused, so "1_" is left as a one-digit day.
  EXPECT_FALSE(ValidarFechaIntroducida(texto, false));
  EXPECT_EQ(texto, QStringLiteral("1/02/2012"));
}

// A date box and a second box to leave it for, the date bound to `almacenada`.
class CajaFechaVinculada : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* disposicion = new QVBoxLayout(&ventana_);
    caja_ = new CajaFecha(&ventana_);
    otra_ = new QLineEdit(&ventana_);
    disposicion->addWidget(caja_);
    disposicion->addWidget(otra_);
    // TomarFecha returns true only when the stored date changes, so cambios_ counts changes and
    // not visits to the box.
    QObject::connect(caja_, &CajaFecha::LostFocus, [this] {
      if (TomarFecha(caja_, almacenada_)) ++cambios_;
    });
    Prueba::Activar(&ventana_);
  }

  // The window is made active first, as it is again on screen once the
  // message before has closed.
  void Escribir(const QString& cifras) {
    Prueba::Activar(&ventana_);
    caja_->setFocus();
    caja_->selectAll();
    caja_->del();
    // The digits go in from the first position. Only digits are typed, since the box supplies the
    // slashes.
    caja_->setCursorPosition(0);
    Prueba::Teclear(caja_, cifras);
  }
  // Moving the focus to the other box fires LostFocus. Several rounds of events let work queued in
  // one round, such as giving the focus back, run in the next.
  void Salir() {
    otra_->setFocus();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  QWidget ventana_;
  CajaFecha* caja_ = nullptr;
  QLineEdit* otra_ = nullptr;
  // Year * 10000 + month * 100 + day, here 5 March 2012.
  int32_t almacenada_ = 20120305;
  int cambios_ = 0;
};

TEST_F(CajaFechaVinculada, ARefusedDateRestoresTheStoredOneAndKeepsTheFocus) {
  // In turn: a day April lacks, 29 February of a common year, the year 0000, and a date left
  // without its year.
  for (const char* cifras : {"31042012", "29022100", "01010000", "1302"}) {
    // A new counter for each date, so that the expected count is 1 every time.
    Mensajes mensajes;
    // The fixture does not fill the box, so the stored date is put there first.
    caja_->setText(FechaPantalla(almacenada_));
    Escribir(QString::fromLatin1(cifras));
    Salir();
    EXPECT_EQ(mensajes.vistos, 1) << cifras;
    EXPECT_EQ(almacenada_, 20120305) << cifras;
    EXPECT_EQ(caja_->Text(), QStringLiteral("05/03/2012")) << cifras;
    EXPECT_EQ(ventana_.focusWidget(), caja_) << cifras;
  }
  EXPECT_EQ(cambios_, 0);
}

TEST_F(CajaFechaVinculada, AGoodDateIsStoredAndAnEmptyBoxStoresZero) {
  Mensajes mensajes;
  caja_->setText(FechaPantalla(almacenada_));
  Escribir(QStringLiteral("29022012"));
  Salir();
  EXPECT_EQ(almacenada_, 20120229);
  EXPECT_EQ(cambios_, 1);
  // Typing nothing leaves the box cleared, which is a valid entry stored as 0 and counts as a
  // change from 20120229.
  Escribir(QString());
  Salir();
  EXPECT_EQ(almacenada_, 0);
  EXPECT_EQ(cambios_, 2);
  Escribir(QString());
  Salir();
  EXPECT_EQ(cambios_, 2) << "the same date again is no change";
  EXPECT_EQ(mensajes.vistos, 0);
}

TEST_F(CajaFechaVinculada, BasqueBoxesTakeYearMonthDay) {
  IdiomaPrueba idioma(kEuskera);
  // The box was built in SetUp, before the language changed, so it must be told to take up the new
  // order before anything is typed.
  caja_->PonerIdioma();
  Escribir(QStringLiteral("20120229"));
  Salir();
  EXPECT_EQ(almacenada_, 20120229);
  EXPECT_EQ(caja_->Text(), QStringLiteral("2012/02/29"));
}

}  // namespace
