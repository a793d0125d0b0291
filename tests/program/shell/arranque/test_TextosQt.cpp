/*
 * Checks that InstalarTextosQt() switches the texts Qt itself supplies (standard buttons, the
 * context menu of a text box, shortcut names, the print dialog) between Spanish and Basque. Each
 * test installs a language, then reads the texts back from a widget or from
 * QCoreApplication::translate() and compares them with literal ones. The installed language
 * belongs to the whole application, so the fixture resets it after each test. LocaleIdioma() takes
 * the language as an argument and is checked without the fixture.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/TextosQt.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// Spanish, the program's first language, is put back after every test.
class TextosQt : public ::testing::Test {
 protected:
  // GoogleTest runs this after a failed ASSERT too, so a test that stops while in Basque does not
  // hand that language to the next one.
  void TearDown() override { InstalarTextosQt(kCastellano); }
};

struct Botones {
  const char* si;
  const char* no;
  const char* aceptar;
  const char* cancelar;
};

// QMessageBox::button() answers null for a button the box was not given, so the box must have been
// built with `boton`.
QString Texto(const QMessageBox& caja, QMessageBox::StandardButton boton) {
  return caja.button(boton)->text();
}

// Reads all four buttons, so the box needs Yes, No, Ok and Cancel together.
void EsperarBotones(const QMessageBox& caja, const Botones& esperados) {
  EXPECT_EQ(Texto(caja, QMessageBox::Yes), QString::fromUtf8(esperados.si));
  EXPECT_EQ(Texto(caja, QMessageBox::No), QString::fromUtf8(esperados.no));
  EXPECT_EQ(Texto(caja, QMessageBox::Ok), QString::fromUtf8(esperados.aceptar));
  EXPECT_EQ(Texto(caja, QMessageBox::Cancel), QString::fromUtf8(esperados.cancelar));
}

const Botones kBotonesCastellano = {"&Sí", "&No", "Aceptar", "Cancelar"};
const Botones kBotonesEuskera = {"&Bai", "&Ez", "Ados", "Utzi"};

// The entries of the box's context menu in order, without separators or shortcuts. Qt hands the
// new menu over to the caller, hence the unique_ptr.
QStringList MenuContextual(QLineEdit& caja) {
  std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
  QStringList textos;
  // Qt writes the shortcut after a tab in the same text; the part before it is kept, so
  // "&Copiar\tControl+C" gives "&Copiar".
  for (const QAction* accion : menu->actions())
    if (!accion->isSeparator()) textos << accion->text().section(u'\t', 0, 0);
  return textos;
}

TEST_F(TextosQt, StandardButtonsFollowTheLanguage) {
  const struct {
    int32_t idioma;
    Botones botones;
  } casos[] = {{kCastellano, kBotonesCastellano}, {kEuskera, kBotonesEuskera}};
  for (const auto& caso : casos) {
    ASSERT_TRUE(InstalarTextosQt(caso.idioma)) << caso.idioma;
    // Built after the language is installed, so its buttons are born in it; the change under an
    // open box has a test of its own.
    QMessageBox caja(QMessageBox::Question, QString(), QString(),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    SCOPED_TRACE(caso.idioma);
    EsperarBotones(caja, caso.botones);
  }
}

TEST_F(TextosQt, TextBoxContextMenuFollowsTheLanguage) {
  const struct {
    int32_t idioma;
    QStringList textos;
  } casos[] = {
      {kCastellano,
       {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar", "Seleccionar todo"}},
      {kEuskera,
       {"&Desegin", "&Berregin", "&Ebaki", "&Kopiatu", "&Itsatsi", "Ezabatu", "Hautatu dena"}},
  };
  for (const auto& caso : casos) {
    ASSERT_TRUE(InstalarTextosQt(caso.idioma));
    QLineEdit caja;
    EXPECT_EQ(MenuContextual(caja), caso.textos) << caso.idioma;
  }
}

TEST_F(TextosQt, ShortcutsInTheContextMenuFollowTheLanguage) {
  const struct {
    int32_t idioma;
    const char* copiar;
  } casos[] = {{kCastellano, "&Copiar\tControl+C"}, {kEuskera, "&Kopiatu\tKtrl+C"}};
  for (const auto& caso : casos) {
    ASSERT_TRUE(InstalarTextosQt(caso.idioma));
    QLineEdit caja(QStringLiteral("texto"));
    caja.selectAll();
    std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    QStringList textos;
    // The text is kept whole here, since the key's name after the tab is translated as well:
    // "Control+C" in Spanish, "Ktrl+C" in Basque.
    for (const QAction* accion : menu->actions()) textos << accion->text();
    EXPECT_TRUE(textos.contains(QString::fromUtf8(caso.copiar))) << textos.join(u'|').toStdString();
  }
}

TEST_F(TextosQt, AnOpenMessageBoxIsRetranslatedWhenTheLanguageChanges) {
  ASSERT_TRUE(InstalarTextosQt(kCastellano));
  QMessageBox caja(QMessageBox::Question, QString(), QString(),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
  caja.show();
  EsperarBotones(caja, kBotonesCastellano);
  ASSERT_TRUE(InstalarTextosQt(kEuskera));
  // Qt posts the language change to the open windows, so the buttons take their new texts only
  // once the events are processed.
  QApplication::processEvents();
  EsperarBotones(caja, kBotonesEuskera);
  ASSERT_TRUE(InstalarTextosQt(kCastellano));
  QApplication::processEvents();
  EsperarBotones(caja, kBotonesCastellano);
}

TEST_F(TextosQt, ChangingTheProgramLanguageChangesQtsTexts) {
  Prueba::BasesPrueba bases;
  // This path is global: it is set before cGeneral is used and emptied at the end, so that later
  // tests do not find this one's database.
  RutaMdbMod = bases.mod();
  IdiomaPrueba idioma(kCastellano);
  cGeneral general;
  QLineEdit caja;
  general.setIDI(QStringLiteral("E"));
  // The same box serves both languages because its menu is created anew at each call. value(0)
  // answers an empty text for an empty menu, which fails the comparison instead of stopping the
  // program.
  EXPECT_EQ(MenuContextual(caja).value(0), QStringLiteral("&Desegin"));
  general.setIDI(QStringLiteral("C"));
  EXPECT_EQ(MenuContextual(caja).value(0), QStringLiteral("&Deshacer"));
  RutaMdbMod.clear();
}

// Basque puts the year first, so 9 March 2026 is 26/3/9 there and 9/3/26 in Spanish. Sizes count
// in units of 1024: 5000 / 1024 = 4.88, shown with a decimal comma, while 286 stays below one unit
// and is given in bytes.
TEST(LocaleIdioma, DatesAndSizesOfEachLanguage) {
  const QDateTime momento(QDate(2026, 3, 9), QTime(14, 5));
  EXPECT_EQ(LocaleIdioma(kCastellano).toString(momento, QLocale::ShortFormat),
            QStringLiteral("9/3/26 14:05"));
  EXPECT_EQ(LocaleIdioma(kEuskera).toString(momento, QLocale::ShortFormat),
            QStringLiteral("26/3/9 14:05"));
  EXPECT_EQ(LocaleIdioma(kCastellano).formattedDataSize(5000), QStringLiteral("4,88 KiB"));
  EXPECT_EQ(LocaleIdioma(kEuskera).formattedDataSize(286), QStringLiteral("286 byte-ak"));
}

// The print dialog in each language, also the texts Debian's Spanish
// translation leaves in English; switching back to Spanish drops the Basque.
TEST_F(TextosQt, ThePrintDialogFollowsTheLanguage) {
  // A text is looked up by its context and its exact English source, the & included. translate()
  // answers the English itself when it finds nothing, so a missing translation shows up as a
  // difference.
  struct Texto {
    const char* contexto;
    const char* ingles;
    const char* castellano;
    const char* euskera;
  };
  const Texto textos[] = {
      {"QPrintDialog", "Print to File (PDF)", "Imprimir a archivo (PDF)",
       "Inprimatu fitxategira (PDF)"},
      {"QPrintDialog", "&Print", "Im&primir", "&Inprimatu"},
      {"QPrintWidget", "Output &file:", "&Fichero de salida:", "Irteerako &fitxategia:"},
      {"QPrintSettingsOutput", "Pages", "Páginas concretas", "Orrialde zehatzak"},
      {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara",
       "Bi aldeetan inprimatzea"},
      {"QPrintPropertiesDialog", "Advanced", "Avanzado", "Aurreratua"},
  };
  // Basque goes first so that the Spanish round runs after it: a Basque text still in force would
  // come out there.
  for (const int32_t idioma : {kEuskera, kCastellano}) {
    ASSERT_TRUE(InstalarTextosQt(idioma));
    for (const Texto& t : textos)
      EXPECT_EQ(QCoreApplication::translate(t.contexto, t.ingles),
                QString::fromUtf8(idioma == kCastellano ? t.castellano : t.euskera))
          << t.ingles;
  }
}

}  // namespace
