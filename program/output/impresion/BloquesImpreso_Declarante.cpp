/*
 * Draws the declarant's block: a grid of three rows of cells, a bilingual label in each, and the
 * declarant's identity and address centred in bold below the labels. Lines and labels come from
 * two constant tables walked in order, while the values are placed one by one with the cell edges
 * written again by hand. A cell that moves therefore has to be changed in the line table, the
 * label table and ImprimirDatosDeclarante alike.
 */
#include <array>

#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/DibujosImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ImprimirGeneral.h"

namespace {

struct Linea {
  double x1, y1, x2, y2;
};

// Horizontal lines at 49 and 58 make the three rows, and the other entries are cell walls. The
// wall between number and letter is absent here because ImprimirEtiquetasDeclarante draws it. The
// array size must follow the rows: with one too few, the spare entry would be a line from 0,0 to
// 0,0.
constexpr std::array<Linea, 14> kLineasDeclarante = {{
    {10, 40, 10, 67},
    {10, 49, 190.5, 49},
    {38, 40, 38, 49},
    {165, 40, 165, 49},
    {10, 58, 190.5, 58},
    {80, 49, 80, 58},
    {110, 49, 110, 58},
    {125, 49, 125, 58},
    {140, 49, 140, 58},
    {155, 49, 155, 58},
    {78, 58, 78, 67},
    {94, 58, 94, 67},
    {110, 58, 110, 67},
    {178, 58, 178, 67},
}};

// A bilingual pair of lines: the Basque line above, the Spanish one 3 below.
struct Par {
  double x;
  double y;
  const char16_t* euskera;
  const char16_t* castellano;
};

// Each label starts about 2 inside its cell. The size must match the rows here too, as a spare
// entry would hold null text pointers.
constexpr std::array<Par, 15> kEtiquetasDeclarante = {{
    {12, 41, u"NA/IFK", u"D.N.I./C.I.F."},
    {39.36, 41, u"Deiturak eta izena / Enpresaren izena",
     u"Apellidos y nombre / Raz\u00F3n social"},
    {167.24, 41, u"Anagrama", u"Anagrama"},
    {12, 50, u"Helbidea: Kalea edo Enparantza", u"Domicilio: Calle o Plaza"},
    {82.19, 50, u"Zenbakia", u"N\u00FAmero"},
    {97.19, 50, u"Letra", u"Letra"},
    {112.19, 50, u"Eskailera", u"Escalera"},
    {127.19, 50, u"Solairua", u"Piso"},
    {142.19, 50, u"Aldea", u"Mano"},
    {157.19, 50, u"Telefonoa", u"Tel\u00E9fono"},
    {12, 59, u"Udalerria", u"Municipio"},
    {79.95, 59, u"Post. Kodea", u"C\u00F3d. Postal"},
    {95.95, 59, u"Gakoa", u"Clave"},
    {112.19, 59, u"Probintzia", u"Provincia"},
    {179.95, 59, u"Gakoa", u"Clave"},
}};

// The Spanish line of a pair lies 3 millimetres under the Basque one.
constexpr double kSaltoPar = 3;

void ImprimirMarcoDeclarante(Hoja& hoja) {
  hoja.Grosor(5);
  ImprimirCajaBlanca(hoja, 0.1, 40, 190.5, 67);
  DibujarBandaDeclarante(hoja, 1, 40, 9, 25);
  hoja.Grosor(3);
  for (const Linea& l : kLineasDeclarante) ImprimirLinea(hoja, l.x1, l.y1, l.x2, l.y2);
}

void ImprimirEtiquetasDeclarante(Hoja& hoja) {
  hoja.Fuente(QStringLiteral("arial"));
  hoja.Tamano(7);
  hoja.Negrita(false);
  // Slant is switched twice per pair: NA/IFK goes in italics at 41, then D.N.I./C.I.F. upright at
  // 44.
  for (const Par& par : kEtiquetasDeclarante) {
    hoja.Cursiva(true);
    ImprimirTextoIzquierda(hoja, par.x, par.y, QString::fromUtf16(par.euskera));
    hoja.Cursiva(false);
    ImprimirTextoIzquierda(hoja, par.x, par.y + kSaltoPar, QString::fromUtf16(par.castellano));
  }
  // The cell wall between number and letter, slightly slanted as on the
  // official form.
  hoja.Grosor(3);
  ImprimirLinea(hoja, 95.24, 49, 95, 58);
}

// A zero is an empty cell.
QString SinCero(const QString& texto) {
  // Blanks around the zero are ignored in the test, but other text is returned untrimmed; "00" is
  // kept.
  return texto.trimmed() == QStringLiteral("0") ? QString() : texto;
}

// The field's type picks the overload, so text and numeric fields are passed alike.
QString SinCero(int32_t numero) { return numero == 0 ? QString() : QString::number(numero); }

// A postcode has five digits, its province's two first: Araba's 1005 is
// 01005. None is an empty cell.
QString CodigoPostal(int32_t numero) {
  // The width of 5 is a minimum: a longer number is printed whole, not cut.
  return numero == 0 ? QString() : QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
}

void Centrado(Hoja& hoja, double a, double b, double y, const QString& texto) {
  ImprimirTextoCentrado(hoja, a, y, b - a, texto);
}

// The Anagrama cell and both Clave cells get a label but no value. Provincia is printed as it
// stands, without the zero rule.
void ImprimirDatosDeclarante(Hoja& hoja, const DatosImpreso& d) {
  hoja.Fuente(QStringLiteral("arial"));
  hoja.Tamano(7);
  // Bold is still on when the block ends, so whatever prints next must set its own weight, as
  // ImprimirTextosTipoDeclaracion does.
  hoja.Negrita(true);
  Centrado(hoja, 10, 38, 46, SinCero(d.NIF));
  Centrado(hoja, 38, 165, 46, SinCero(d.nombre));
  Centrado(hoja, 10, 80, 54.9, SinCero(d.Domicilio));
  Centrado(hoja, 80.24, 95.24, 54.9, SinCero(d.Numero));
  Centrado(hoja, 95.24, 110.24, 54.9, SinCero(d.Letra));
  Centrado(hoja, 110.24, 125.24, 54.9, SinCero(d.Escal));
  Centrado(hoja, 125.24, 140.24, 54.9, SinCero(d.Piso));
  Centrado(hoja, 140.24, 155.24, 54.9, SinCero(d.Mano));
  Centrado(hoja, 155.24, 190.24, 54.9, SinCero(d.Telefono));
  Centrado(hoja, 10, 78, 64, SinCero(d.Municipio));
  Centrado(hoja, 78, 94, 64, CodigoPostal(d.CPost));
  Centrado(hoja, 110, 178, 64, d.Provincia);
}

}  // namespace

void ImprimirDeclarante(Hoja& hoja, const DatosImpreso& datos) {
  ImprimirMarcoDeclarante(hoja);
  ImprimirEtiquetasDeclarante(hoja);
  ImprimirDatosDeclarante(hoja, datos);
}
