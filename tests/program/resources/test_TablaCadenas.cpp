#include <set>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"

namespace {

constexpr int Euskera = 10000;

struct Entrada {
  int id;
  const char* texto;
};

// Every id that holds a text, over a range wider than the table.
std::set<int> IdsConTexto() {
  std::set<int> ids;
  for (int id = -1; id <= 2 * Euskera; ++id) {
    if (!TablaCadenas::Texto(id).isEmpty()) ids.insert(id);
  }
  return ids;
}

int Blancos(const QString& texto, bool alPrincipio) {
  int n = 0;
  const int largo = int(texto.size());
  while (n < largo && texto.at(alPrincipio ? n : largo - 1 - n) == u' ') ++n;
  return n;
}

TEST(TablaCadenas, HoldsItems101To499Without247AndTheProgramsOwnInBothLanguages) {
  std::set<int> esperados;
  for (int id = 101; id <= 499; ++id) {
    if (id != 247) {
      esperados.insert(id);
      esperados.insert(id + Euskera);
    }
  }
  // The program's own texts (ids 540 to 999), each in both languages.
  std::set<int> propios;
  for (int id : IdsConTexto()) {
    const int base = id >= Euskera ? id - Euskera : id;
    if (base >= 540 && base <= 999) propios.insert(base);
  }
  EXPECT_TRUE(propios.count(540)) << "the submission files' messages";
  for (int id : propios) {
    esperados.insert(id);
    esperados.insert(id + Euskera);
  }
  EXPECT_EQ(IdsConTexto(), esperados);
}

TEST(TablaCadenas, UnknownIdsGiveEmptyText) {
  for (int id : {247, 10247, 0, 100, 500, 10100, 10500, -1, 20101})
    EXPECT_TRUE(TablaCadenas::Texto(id).isEmpty()) << id;
}

// Texts with end blanks, doubled blanks, inner quotes and "º", exactly.
TEST(TablaCadenas, SpanishTextsRoundTripExactly) {
  const Entrada casos[] = {
      {127,
       "modelo 718 -  Declaración informativa sobre las operaciones incluidas en los libros "
       "registros"},
      {191, "Nº Declarados"},
      {217, "Clave Libro "},
      {221, "¿Está seguro que desea eliminar el declarante: "},
      {222, " con todas las declaraciones que pudiera tener?"},
      {224,
       "Ya existe una declaración para este mismo declarante, código secuencial de la declaración, "
       "ejercicio, periodo "},
      {239, "Destinarario "},
      {266, "'Fecha  de expedición' no es correcto"},
      {326, "La clave sustitutiva debe ser blanca o \"S\""},
      {422, "Envio Telemático fichero:  "},
      {447, "Cód. Decl.  anterior"},
      {466, "Situación del inmueble  "},
      {490,
       "El motivo de cobro debe tener alguno de los siguientes valores \"C\", \"T\", \"F\", \"O\", "
       "o blanco"},
      {492, "El valor Marca debe ser \"S\" o blanco"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TablaCadenas::Texto(caso.id), QString::fromUtf8(caso.texto)) << caso.id;
}

TEST(TablaCadenas, StateFilesBannerIs150Characters) {
  for (int id : {401, 401 + Euskera}) {
    const QString& texto = TablaCadenas::Texto(id);
    EXPECT_EQ(texto.size(), 150) << id;
    EXPECT_TRUE(texto.startsWith(QString(63, u'*') + u' ')) << id;
    EXPECT_TRUE(texto.endsWith(QString(60, u'*'))) << id;
  }
  EXPECT_EQ(TablaCadenas::Texto(401),
            QString(63, u'*') + QStringLiteral(" FICHEROS ESTATALES ") + QString(67, u'*'));
}

TEST(TablaCadenas, BasqueTextsOfTheShellStandAsGiven) {
  const Entrada casos[] = {
      {10101, "Konexio akatsa gertatu da"},
      {10102, "718 eredua"},
      {10103, "Erregistro liburuen edukiaren aitorpen informatiboa"},
      {10104,
       "Balio Erantsiaren gaineko Zergaren erregistro liburuen edukia. 1624/1992 Errege Dekretuak, "
       "BEZaren Erregelamendua onartzen duenak, 62.1 artikuluan aipatutako liburuak dira"},
      {10105, "Eguneratzea bilatzen ..."},
      {10106, "Ados"},
      {10107, "Utzi"},
      {10108, "Lehentasunak"},
      {10109, "Egunerakoak"},
      {10110, "Eguneratu orain"},
      {10111, "Aktibatu eguneratzea programa hastean"},
      {10112, "Hizkuntza"},
      {10113, "Laguntza"},
      {10114, "Vertaloren gaineko informazioa"},
      {10115, "Segurtasun kopia sortu"},
      {10116, "Segurtasun kopia leheneratu"},
      {10117, "Aukerak"},
      {10118, "&Lehentasunak"},
      {10119, "Edukia eta aurkibidea"},
      {10120, "Aitortzailea"},
      {10121, "Grabatu eta inprimatu inprimaki ofiziala"},
      {10122, "Erregistroak inportatu"},
      {10123, "Aitortzaile berria"},
      {10124, "Ireki aitortzailea"},
      {10125, "Deuseztatu aitortzailea"},
      {10126, "Irten"},
      {10127,
       "Erregistro liburuetan jasotako eragiketen aitorpen informatiboa aurkezteko 718 eredua "
       "onartzen duena."},
      {10128, "On-line laguntza"},
      {10129, "Deskripzioa"},
      {10318, "&Balioztatu fitxategia"},
      {10393, "718ren gaineko informazioa"},
      {10394,
       "Erregistro liburuetan jasotako eragiketen aitorpen informatiboa aurkezteko 718 eredua "
       "onartzen duena.        "},
      {10395, "718 eredua"},
      {10400, "Datu-basea trinkotzen ..."},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TablaCadenas::Texto(caso.id), QString::fromUtf8(caso.texto)) << caso.id;
  EXPECT_TRUE(TablaCadenas::Texto(10394).endsWith(QStringLiteral("duena.") + QString(8, u' ')));
}

// Texts that other windows and outputs rely on in Basque.
TEST(TablaCadenas, BasqueTextsOtherPartsRelyOn) {
  const Entrada casos[] = {
      // The presentation date's faults: Spanish in both languages but for
      // the early date, in Basque on two lines.
      {10630, "La Fecha de presentación introducida no es correcta"},
      {10631, "Error en la Introducción de Datos"},
      {10632, "Aurkezpen data ezin da %1\r\n baino lehenagokoa izan"},
      {10234, "yyyy/mm/dd"},
      {10235, "ORDEZKOA"},
      {10236, "OSAGARRIA"},
      {10435, "yyyy-mm-dd"},
      // The error file's note on the state file's layout: the record and the
      // character are ordinals, written with their dot.
      {10405,
       "Fitxategi estatalaren lehen lerroan, n. erregistroa 500 × (n - 1) + 1. karakterean hasten "
       "da"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TablaCadenas::Texto(caso.id), QString::fromUtf8(caso.texto)) << caso.id;

  // The year range follows the colon after one more blank.
  EXPECT_TRUE(TablaCadenas::Texto(10161).endsWith(u": "));
  // The tax number is appended at the end; the sentence keeps its place with dots.
  EXPECT_TRUE(TablaCadenas::Texto(10182).contains(u"....."));
  EXPECT_TRUE(TablaCadenas::Texto(10182).contains(u"IFZ"));
  // The section line of the detail listing puts two more blanks after it.
  EXPECT_TRUE(TablaCadenas::Texto(10440).endsWith(u' '));
  EXPECT_FALSE(TablaCadenas::Texto(10440).endsWith(u"  "));
}

// Windows join pieces of text, so each Basque text keeps the end blanks of
// its Spanish twin, apart from those whose Basque form is fixed otherwise.
TEST(TablaCadenas, BasqueTextsKeepTheEndBlanksOfTheirSpanishTwin) {
  const std::set<int> propios = {161, 394, 440};
  int comparados = 0;
  for (int id = 101; id <= 499; ++id) {
    if (id == 247 || propios.count(id)) continue;
    const QString& es = TablaCadenas::Texto(id);
    const QString& eu = TablaCadenas::Texto(id + Euskera);
    EXPECT_EQ(Blancos(eu, true), Blancos(es, true)) << id;
    EXPECT_EQ(Blancos(eu, false), Blancos(es, false)) << id;
    ++comparados;
  }
  EXPECT_EQ(comparados, 395);
  EXPECT_EQ(Blancos(TablaCadenas::Texto(221), false), 1);
  EXPECT_EQ(Blancos(TablaCadenas::Texto(10221), false), 1);
  EXPECT_EQ(Blancos(TablaCadenas::Texto(10222), true), 1);
}

// The import error file and its banner are written in a single-byte code page;
// no text holds a control character, but for the one line break (CR LF) of
// the Basque refusal of an early presentation date.
TEST(TablaCadenas, EveryTextFitsASingleByteCodePage) {
  for (int id : IdsConTexto()) {
    QString texto = TablaCadenas::Texto(id);
    if (id == 10632) {
      EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 1);
      texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    }
    for (QChar c : texto) {
      EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() <= 0xFF &&
                  (c.unicode() < 0x7F || c.unicode() > 0x9F))
          << id << " holds U+" << std::hex << int(c.unicode());
    }
  }
}

}  // namespace
