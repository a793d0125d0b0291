// The detail listing made from the lines read as it goes is the listing made
// from the library's array of the same lines: the same bytes in the file, the
// same texts at the same places on the same pages in print, for the requests
// the returns window makes and for odd ones.
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/store/cDeclaraciones.h"
#include "program/output/impresion/LineasEnFlujo.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "tests/program/output/impresion/ListadoBasePrueba.h"
#include "tests/program/output/impresion/PinturaGrabada.h"
#include "tests/support/program/Regional.h"

using namespace Prueba;

namespace {

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a page shows, in drawing order: each text with its place, its page
// and whether it is bold.
QStringList Pintado(const Lienzo& lienzo) {
  QStringList textos;
  for (const TextoGrabado& t : lienzo.dispositivo.Textos())
    textos << QStringLiteral("%1@%2,%3,%4%5")
                  .arg(t.texto)
                  .arg(t.x, 0, 'f', 3)
                  .arg(t.base, 0, 'f', 3)
                  .arg(t.pagina)
                  .arg(t.fuente.bold() ? QStringLiteral("b") : QString());
  return textos;
}

class ListadoEnFlujoTest : public ListadoDeBase {
 protected:
  // A return of every book, one of them over two printed pages, with names
  // of every form, received invoices with and without own data (one with two
  // rows), and another return's records in between.
  void SetUp() override {
    csci_ = Declaracion(1, 2013, 6);
    const int otra = Declaracion(1, 2013, 9);
    for (int i = 0; i < 75; ++i) {
      InsertarDeclarado(csci_, {.cdtl = "E",
                                .bimp = 100.0 * i - 3000,
                                .cuota = 21.0 * i,
                                .imptf = 121.0 * i,
                                .nombre = QStringLiteral("Cliente \u00B4%1 con un nombre largo de "
                                                         "verdad para cortar")
                                              .arg(i)});
      if (i % 10 == 0) InsertarDeclarado(otra, {.cdtl = "E", .bimp = 1});
    }
    InsertarDeclarado(csci_, {.cdtl = "F", .bimp = 7, .nif = "", .nifdpr = "FR123456789"});
    InsertarDeclarado(csci_, {.cdtl = "F", .bimp = 8, .nif = "", .nombre = "SOLO NOMBRE"});
    for (const char* libro : {"I", "J", "U"}) InsertarDeclarado(csci_, {.cdtl = libro, .bimp = 9});
    for (int i = 0; i < 6; ++i) {
      const int r = InsertarDeclarado(csci_, {.cdtl = i % 2 ? "S" : "R", .bimp = 50.0 * i});
      if (i != 3) DatosPropios(csci_, r, i % 2 ? "S" : "R");
      if (i == 4) DatosPropios(csci_, r, "R");
    }
    Ejecutar(QStringLiteral("UPDATE tOperadores SET FDE = 0 WHERE CDTL = 'J'"));
  }

  Kendrum::Valor Lineas(const Kendrum::Valor& peticion, bool fichero) {
    return Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")
        ->ImprimirDetalles(csci_, peticion, fichero);
  }

  int csci_ = 0;
  Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
};

const std::vector<std::vector<SeccionPedida>> kPeticiones = {
    // As the returns window asks: each book once, in its order.
    {{"exp", 0, 74, "75"},
     {"expI", 0, 1, "2"},
     {"bie", 0, 0, "1"},
     {"bieI", 0, 0, "1"},
     {"rec", 0, 2, "3"},
     {"recI", 0, 2, "3"},
     {"int", 0, 0, "1"}},
    // Parts of books, a range past the records, one that holds none.
    {{"exp", 59, 61, "75"}, {"rec", 1, 10, "3"}, {"int", 3, 2, "1"}, {"recI", 2, 2, "3"}},
    // Nothing at all.
    {{"", 0, 0, ""}},
    // A key no book has, and empty keys between sections.
    {{"xyz", 0, 5, "0"}, {"", 0, 0, ""}, {"bie", 0, 0, "1"}, {"", 0, 0, ""}, {"exp", 0, 0, "75"}},
    // The same book twice in a row, and again after another book.
    {{"exp", 0, 9, "75"}, {"exp", 10, 12, "75"}, {"rec", 0, 0, "3"}, {"exp", 20, 21, "75"}},
    // A book whose first range holds nothing, then its records after another
    // book's empty range.
    {{"bie", 4, 9, "1"}, {"rec", 8, 9, "3"}, {"bie", 0, 0, "1"}, {"int", 0, 0, "1"}},
};

TEST_F(ListadoEnFlujoTest, TheFileIsTheSameByteForByte) {
  for (size_t i = 0; i < kPeticiones.size(); ++i) {
    SCOPED_TRACE(i);
    const Kendrum::Valor peticion = Peticion(kPeticiones[i]);
    GrabarDetalles(Ruta(), cabecera_, peticion, Lineas(peticion, true));
    const QByteArray deMatriz = Leer(Ruta());
    LineasEnFlujo enFlujo(csci_, peticion, true);
    GrabarDetalles(Ruta(), cabecera_, peticion, enFlujo);
    EXPECT_EQ(Leer(Ruta()), deMatriz);
    if (i == 0) {
      EXPECT_EQ(deMatriz.count("PAGINA: "), 7);
      EXPECT_TRUE(deMatriz.contains("0 FR123456789 NOMBRE "));
      EXPECT_TRUE(deMatriz.contains("0 SOLO NOMBRE "));
    }
  }
}

TEST_F(ListadoEnFlujoTest, ThePrintIsTheSamePageForPage) {
  for (size_t i = 0; i < kPeticiones.size(); ++i) {
    SCOPED_TRACE(i);
    const Kendrum::Valor peticion = Peticion(kPeticiones[i]);
    Lienzo deMatriz;
    const int64_t paginas =
        PintarListadoDetalles(deMatriz.hoja, cabecera_, peticion, Lineas(peticion, false));
    Lienzo enFlujo;
    LineasEnFlujo lineas(csci_, peticion, false);
    EXPECT_EQ(PintarListadoDetalles(enFlujo.hoja, cabecera_, peticion, lineas), paginas);
    EXPECT_EQ(enFlujo.dispositivo.Paginas(), deMatriz.dispositivo.Paginas());
    EXPECT_EQ(Pintado(enFlujo), Pintado(deMatriz));
    if (i == 0) {
      EXPECT_EQ(paginas, 8) << "75 issued invoices take two pages";
    }
  }
}

TEST_F(ListadoEnFlujoTest, TheLinesAreHeardAsTheyAreListed) {
  const Kendrum::Valor peticion = Peticion(kPeticiones[0]);
  int32_t oidas = 0;
  LineasEnFlujo lineas(csci_, peticion, true, [&oidas](int32_t n) { oidas += n; });
  GrabarDetalles(Ruta(), cabecera_, peticion, lineas);
  EXPECT_EQ(oidas, 75 + 2 + 1 + 1 + 3 + 3 + 1);
}

}  // namespace
