// Record-line clean-up (ValidarCaracErrEnImp) and key filter
// (CaracterAceptable) of cMiscelaneos.
#include <gtest/gtest.h>

#include "tressa/cMiscelaneos.h"

namespace {

// Every character a record line may hold, written out on its own so that a
// change of the accepted set shows here.
const QString kAceptados = QString::fromUtf8(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ_"
    "abcdefghijklmnopqrstuvwxyzÑñÇçºª¿¡");

TEST(ValidarCaracErrEnImp, KeepsExactlyTheAcceptedCharacters) {
  Tressa::cMiscelaneos misc;
  for (char32_t codigo = 0; codigo <= 0xFFFF; ++codigo) {
    const QString uno{QChar(char16_t(codigo))};
    const bool aceptado = kAceptados.contains(uno);
    EXPECT_EQ(misc.ValidarCaracErrEnImp(uno, QStringLiteral("#")),
              aceptado ? uno : QStringLiteral("#"))
        << "U+" << std::hex << unsigned(codigo);
  }
}

// The same inside a long line, where the scan tests blocks of characters.
TEST(ValidarCaracErrEnImp, KeepsExactlyTheAcceptedCharactersInsideALongLine) {
  Tressa::cMiscelaneos misc;
  for (char32_t codigo = 0; codigo <= 0xFFFF; ++codigo) {
    const QChar c{char16_t(codigo)};
    QString linea(64, u'A');
    linea[45] = c;  // inside the second block
    QString esperada(64, u'A');
    esperada[45] = kAceptados.contains(c) ? c : QChar(u'#');
    EXPECT_EQ(misc.ValidarCaracErrEnImp(linea, QStringLiteral("#")), esperada)
        << "U+" << std::hex << unsigned(codigo);
  }
}

struct CasoLinea {
  const char* linea;
  const char* reemplazo;
  const char* limpia;
};

class LimpiezaDeLinea : public testing::TestWithParam<CasoLinea> {};

TEST_P(LimpiezaDeLinea, ReplacesInPlaceAndKeepsTheLength) {
  const CasoLinea& caso = GetParam();
  Tressa::cMiscelaneos misc;
  const QString limpia =
      misc.ValidarCaracErrEnImp(QString::fromUtf8(caso.linea), QString::fromUtf8(caso.reemplazo));
  EXPECT_EQ(limpia, QString::fromUtf8(caso.limpia));
  EXPECT_EQ(limpia.size(), QString::fromUtf8(caso.linea).size());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LimpiezaDeLinea,
    testing::Values(CasoLinea{"", " ", ""},
                    CasoLinea{"2A58818501GARCIA Y CIA, S.L.", " ", "2A58818501GARCIA Y CIA, S.L."},
                    CasoLinea{"1718 MUÑOZ IBÁÑEZ\tJOSÉ", " ", "1718 MUÑOZ IB ÑEZ JOS "},
                    CasoLinea{"a|b~c€", " ", "a b c "},
                    // Only the replacement's first character is used; none means a blank.
                    CasoLinea{"[x]", "*-", "*x*"}, CasoLinea{"[x]", "", " x "},
                    // A character outside the BMP is two UTF-16 units: two replacements.
                    CasoLinea{"A\xF0\x9F\x98\x80Z", "_", "A__Z"}));

TEST(ValidarCaracErrEnImp, LeavesAFullCleanRecordUntouched) {
  Tressa::cMiscelaneos misc;
  const QString linea = QStringLiteral("2") + QString(499, u'X');
  const QString limpia = misc.ValidarCaracErrEnImp(linea, QStringLiteral(" "));
  EXPECT_EQ(limpia, linea);
  EXPECT_EQ(limpia.size(), 500);
}

TEST(ValidarCaracErrEnImp, ReplacesAtEveryPositionOfALongLine) {
  Tressa::cMiscelaneos misc;
  for (qsizetype malo : {0, 31, 32, 63, 64, 250, 498, 499}) {
    QString linea(500, u'7');
    linea[malo] = QChar(u'\u00E9');
    QString esperada(500, u'7');
    esperada[malo] = u' ';
    EXPECT_EQ(misc.ValidarCaracErrEnImp(linea, QStringLiteral(" ")), esperada) << malo;
  }
}

struct CasoTecla {
  int16_t tecla;
  int16_t resultado;
};

class CaracterAceptable : public testing::TestWithParam<CasoTecla> {};

TEST_P(CaracterAceptable, AnswersTheKeyToKeepAndSetsIt) {
  const CasoTecla& caso = GetParam();
  Tressa::cMiscelaneos misc;
  int16_t tecla = caso.tecla;
  EXPECT_EQ(misc.CaracterAceptable(tecla), caso.resultado) << "key " << caso.tecla;
  EXPECT_EQ(tecla, caso.resultado) << "key " << caso.tecla;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, CaracterAceptable,
    testing::Values(
        // Letters in capitals; accented vowels lose the accent.
        CasoTecla{'a', 'A'}, CasoTecla{'z', 'Z'}, CasoTecla{'M', 'M'},
        CasoTecla{0xF1, 0xD1} /* ñ */, CasoTecla{0xD1, 0xD1} /* Ñ */, CasoTecla{0xE7, 0xC7} /* ç */,
        CasoTecla{0xE1, 'A'} /* á */, CasoTecla{0xC9, 'E'} /* É */, CasoTecla{0xED, 'I'} /* í */,
        CasoTecla{0xF2, 'O'} /* ò */, CasoTecla{0xFC, 'U'} /* ü */, CasoTecla{0xFF, 'Y'} /* ÿ */,
        // Digits and accepted punctuation pass.
        CasoTecla{'0', '0'}, CasoTecla{'9', '9'}, CasoTecla{' ', ' '}, CasoTecla{'.', '.'},
        CasoTecla{'\'', '\''}, CasoTecla{'&', '&'}, CasoTecla{0xBA, 0xBA} /* º */,
        CasoTecla{0xBF, 0xBF} /* ¿ */,
        // Control keys pass: Backspace, Tab, Enter, Escape, Ctrl+C, Ctrl+V.
        CasoTecla{8, 8}, CasoTecla{9, 9}, CasoTecla{13, 13}, CasoTecla{27, 27}, CasoTecla{3, 3},
        CasoTecla{22, 22}, CasoTecla{127, 127},
        // Everything else is dropped.
        CasoTecla{'|', 0}, CasoTecla{'~', 0}, CasoTecla{'\\', 0}, CasoTecla{'[', 0},
        CasoTecla{'`', 0}, CasoTecla{0xB4, 0} /* ´ */, CasoTecla{0xDF, 0} /* ß */,
        CasoTecla{0x80, 0}, CasoTecla{0, 0}, CasoTecla{-1, 0}, CasoTecla{0x20AC, 0} /* € */));

TEST(CaracterAceptable, EveryTypedCharacterKeptFitsARecordInCapitals) {
  Tressa::cMiscelaneos misc;
  for (int16_t codigo = 32; codigo <= 255; ++codigo) {
    if (codigo == 127) continue;
    int16_t tecla = codigo;
    const int16_t resultado = misc.CaracterAceptable(tecla);
    if (resultado == 0) continue;
    const QString tecleado{QChar(char16_t(resultado))};
    EXPECT_EQ(misc.ValidarCaracErrEnImp(tecleado, QStringLiteral("#")), tecleado) << codigo;
    EXPECT_EQ(tecleado.toUpper(), tecleado) << codigo;
  }
}

}  // namespace
