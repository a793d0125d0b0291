/*
 * Draws the summary block: a heading band, the number of operations, and three amount columns for
 * base, tax and invoice totals. One table drives both the column headings and the amounts, so a
 * column's position in it is also the index of its total in Totales. Amounts arrive in hundredths
 * and are divided only when formatted. The box and cell walls are drawn from separate numbers that
 * must agree with the table.
 */
#include <array>

#include "library/data/Conversiones.h"
#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ImprimirGeneral.h"
#include "program/shell/controles/NumeroRegional.h"

namespace {

// One amount column of the summary: its heading, two Basque lines and two
// Spanish ones centred in a band 40 wide, its cell number, and where its
// amount ends.
struct Columna {
  double inicio;
  const char16_t* euskera1;
  const char16_t* euskera2;
  const char16_t* castellano1;
  const char16_t* castellano2;
  const char16_t* numero;
  double finImporte;
};

// The bands touch: 68, 108 and 148, each 40 wide, end at 188. Amounts end 2 inside their cells, as
// 104 does before the wall at 106. The cell number starts at the band's left edge, in the narrow
// cell before the amount: 68 lies between 66 and 71.
constexpr std::array<Columna, 3> kColumnas = {{
    {68, u"Oinarri ezargarrien", u"zenbateko osoa", u"Importe total de la base", u"imponible", u"2",
     104},
    {108, u"Kuotaren", u"zenbateko osoa", u"Importe total", u"de la cuota", u"3", 144},
    {148, u"Fakturen zenbatekoa", u"osoa", u"Importe total de las", u"facturas", u"4", 186},
}};
constexpr double kAnchoColumna = 40;
// The number of operations ends 1 millimetre inside the right border of its
// cell (168 to 188), so that a count of any size stays in it.
constexpr double kFinCuenta = 187;
const QString kFormatoImporte = QStringLiteral("#,###,###,###,##0.00");

// The dots lead the eye from a label to its box. Their counts suit the size and weight in force
// when they are printed, so a font change moves where they end.
QString Puntos(int cuantos) { return QString(cuantos, u'.'); }

void ImprimirMarcoResumen(Hoja& hoja) {
  hoja.Grosor(5);
  ImprimirCajaGris(hoja, 0.1, 161, 190.5, 171);
  ImprimirCajaBlanca(hoja, 0.1, 161, 190.5, 223);
  hoja.Grosor(3);
  // The count's cell: the wall at 168 leaves 5 on the left for the cell number 1 and 20 for the
  // count.
  ImprimirCajaBlanca(hoja, 163, 179, 188, 185);
  ImprimirLinea(hoja, 168, 179, 168, 185);
  ImprimirCajaBlanca(hoja, 66, 214, 188, 222);
  for (double x : {71.0, 106.0, 111.0, 146.0, 151.0}) ImprimirLinea(hoja, x, 214, x, 222);
}

void ImprimirCursiva(Hoja& hoja, double x, double y, const QString& texto) {
  hoja.Cursiva(true);
  ImprimirTextoIzquierda(hoja, x, y, texto);
  hoja.Cursiva(false);
}

void ImprimirTextosResumen(Hoja& hoja) {
  hoja.Tamano(9);
  hoja.Negrita(true);
  ImprimirEtiquetaCentrada(hoja, 0, 165, 190, QStringLiteral("Aitorpeneko datuen laburpena"),
                           QStringLiteral("Resumen de datos incluidos en la declaraci\u00F3n"));
  hoja.Tamano(8);
  ImprimirCursiva(hoja, 5, 180, QStringLiteral("Aitorpenean jasotako eragiketa kopurua"));
  ImprimirTextoIzquierda(
      hoja, 5, 184,
      QStringLiteral("N\u00FAmero total de operaciones relacionadas en la declaraci\u00F3n ") +
          Puntos(87));
  hoja.Negrita(false);
  ImprimirTextoIzquierda(hoja, 164, 182, QStringLiteral("1"));
  hoja.Negrita(true);
  ImprimirCursiva(hoja, 5, 210, QStringLiteral("Aitorpenean jasotako"));
  ImprimirCursiva(hoja, 5, 213, QStringLiteral("eragiketen zenbateko osoa"));
  ImprimirTextoIzquierda(hoja, 5, 217, QStringLiteral("Importe total de las operaciones"));
  ImprimirTextoIzquierda(hoja, 5, 220,
                         QStringLiteral("incluidas en la declaraci\u00F3n ") + Puntos(27));
  hoja.Negrita(false);
  // Basque headings go at 200 and 203, Spanish ones at 207 and 210, all above the amount row that
  // starts at 214.
  for (const Columna& c : kColumnas) {
    hoja.Cursiva(true);
    ImprimirTextoCentrado(hoja, c.inicio, 200, kAnchoColumna, QString::fromUtf16(c.euskera1));
    ImprimirTextoCentrado(hoja, c.inicio, 203, kAnchoColumna, QString::fromUtf16(c.euskera2));
    hoja.Cursiva(false);
    ImprimirTextoCentrado(hoja, c.inicio, 207, kAnchoColumna, QString::fromUtf16(c.castellano1));
    ImprimirTextoCentrado(hoja, c.inicio, 210, kAnchoColumna, QString::fromUtf16(c.castellano2));
    ImprimirTextoIzquierda(hoja, c.inicio, 218, QString::fromUtf16(c.numero));
  }
}

// An amount held in hundredths, in the user's regional format; an empty
// total (a return without records) is zero.
QString Importe(const Kendrum::Valor& centesimas) {
  // The blank test spares CDbl an empty text. A total of 123456 becomes 1234.56 before formatting.
  const double valor = centesimas.Texto().trimmed().isEmpty() ? 0 : Kendrum::CDbl(centesimas);
  return FormatoNumero(valor / 100, kFormatoImporte);
}

void ImprimirDatosResumen(Hoja& hoja, const DatosImpreso& d) {
  hoja.Negrita(true);
  hoja.Tamano(9);
  ImprimirTextoDerecha(hoja, kFinCuenta, 182, QString::number(d.NoDeclarados));
  // Null Totales leaves the three amount cells blank, whereas an empty total inside it prints as
  // zero.
  if (!d.Totales.EsNulo()) {
    // Totals are read at indexes 0 to 2, so the matrix must hold at least three, in the order of
    // kColumnas.
    const Kendrum::Matriz& totales = d.Totales.matriz();
    for (int i = 0; i < static_cast<int>(kColumnas.size()); ++i)
      ImprimirTextoDerecha(hoja, kColumnas[i].finImporte, 218, Importe(totales(i)));
  }
  hoja.Negrita(false);
}

}  // namespace

void ImprimirResumen(Hoja& hoja, const DatosImpreso& datos) {
  ImprimirMarcoResumen(hoja);
  ImprimirTextosResumen(hoja);
  ImprimirDatosResumen(hoja, datos);
}
