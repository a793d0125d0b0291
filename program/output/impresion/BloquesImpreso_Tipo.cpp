/*
 * Draws the block that tells whether the return complements or replaces an earlier one: a heading
 * band, the explanation in Basque and Spanish, two tick boxes and the earlier return's number. The
 * explanations are tables of ready-broken lines, each with its own height. Boxes, labels and marks
 * are placed by separate steps with fixed coordinates, so moving a box means changing all three.
 * No face is set here, so the text takes the one the sheet already has.
 */
#include <array>

#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ImprimirGeneral.h"

namespace {

// One printed line and its height. Nothing here wraps text, so a line that grows must be broken by
// hand.
struct Renglon {
  double y;
  const char16_t* texto;
};

// Leading and trailing blanks belong to the lines, as on the official form.
constexpr std::array<Renglon, 4> kExplicacionEuskera = {{
    {85,
     u" Aitorpen hau aurkezten bada ekitaldi eta zergaldi berberagatik lehendik "
     u"aurkeztutako aitorpen batean aipatu ez ziren erregistroak sartzeko"},
    {88, u",'X' bat jarri behar da 'Aitorpen osagarria' laukian."},
    {91,
     u" Aldiz, aitorpen hau aurkezten bada ekitaldi eta zergaldi berberagatik lehendik "
     u"aurkeztutako beste aitorpen bat baliogabetu eta erabat"},
    {94,
     u"ordezkatzeko, bertan datu okerrak adierazi direlako edo osatu gabe daudelako, "
     u"adierazi ordezko aitorpena dela dagokion laukian 'X' bat jarriz."},
}};

// Lines are 3 apart, from 100 to 115, following the Basque ones that end at 94. A sentence runs on
// from row to row, so an edit may shift words through several rows and change the array size.
constexpr std::array<Renglon, 6> kExplicacionCastellano = {{
    {100,
     u" Si la presentaci\u00F3n de esta declaraci\u00F3n tiene por objeto incluir datos que, "
     u"debiendo haber figurado en otra declaraci\u00F3n del mismo ejercicio "},
    {103,
     u"y per\u00EDodo presentada anteriormente, hubieran sido completamente omitidos en la "
     u"misma, marque con una 'X' la casilla 'Declaraci\u00F3n "},
    {106, u"complementaria'."},
    {109,
     u"Cuando la presentaci\u00F3n de esta declaraci\u00F3n tenga por objeto anular y "
     u"sustituir completamente a otra declaraci\u00F3n anterior del mismo ejercicio"},
    {112,
     u"y per\u00EDodo en la cual se hubieran consignado datos inexactos o err\u00F3neos, "
     u"indique su car\u00E1cter de declaraci\u00F3n sustitutiva marcando con una"},
    {115, u"'X' la casilla correspondiente."},
}};

// The unnamed namespace keeps this apart from the function of the same name in the summary block.
QString Puntos(int cuantos) { return QString(cuantos, u'.'); }

void ImprimirMarcoTipoDeclaracion(Hoja& hoja) {
  hoja.Grosor(5);
  ImprimirCajaGris(hoja, 0.1, 69, 190.5, 79);
  ImprimirCajaBlanca(hoja, 0.1, 69, 190.5, 159);
  hoja.Grosor(3);
  // The upper box is for a replacing return, the next for a complementary one, and the wide one
  // for the earlier number. The labels at 125, 133 and 154 line up with them.
  ImprimirCajaBlanca(hoja, 75, 122, 80, 127);
  ImprimirCajaBlanca(hoja, 75, 130, 80, 135);
  ImprimirCajaBlanca(hoja, 160, 151, 170, 156);
}

void ImprimirTextosTipoDeclaracion(Hoja& hoja) {
  hoja.Tamano(9);
  hoja.Negrita(true);
  ImprimirEtiquetaCentrada(hoja, 0, 73, 190,
                           QStringLiteral("ORDEZKO AITORPEN EDO AITORPEN OSAGARRIA"),
                           QStringLiteral("DECLARACION COMPLEMENTARIA O SUSTITUTIVA"));
  hoja.Tamano(8);
  hoja.Negrita(false);
  hoja.Cursiva(true);
  for (const Renglon& r : kExplicacionEuskera)
    ImprimirTextoIzquierda(hoja, 5, r.y, QString::fromUtf16(r.texto));
  hoja.Cursiva(false);
  for (const Renglon& r : kExplicacionCastellano)
    ImprimirTextoIzquierda(hoja, 5, r.y, QString::fromUtf16(r.texto));
  // Both leaders run towards boxes at 75, so the shorter "sustitutiva" takes 14 dots and the
  // longer "complementaria" 7.
  ImprimirEtiqueta(hoja, 5, 125, QStringLiteral("Ordezko aitorpena"),
                   QStringLiteral("Declaraci\u00F3n sustitutiva ") + Puntos(14));
  ImprimirEtiqueta(hoja, 5, 133, QStringLiteral("Aitorpen osagarria"),
                   QStringLiteral("Declaraci\u00F3n complementaria ") + Puntos(7));
  hoja.Negrita(true);
  ImprimirEtiqueta(
      hoja, 5, 154, QStringLiteral("Aurreko aitorpenaren identifikazio zk."),
      QStringLiteral("N\u00BA identificativo de la declaraci\u00F3n anterior ") + Puntos(42));
  hoja.Negrita(false);
}

// A field marks its box when its text is not empty, whatever the text says: even "0" would print
// an X. The two tests are independent, so both boxes are marked if both fields hold text. An
// earlier number of zero leaves its box blank.
void ImprimirDatosTipoDeclaracion(Hoja& hoja, const DatosImpreso& d) {
  hoja.Negrita(true);
  hoja.Tamano(9);
  // The X starts 1.5 right of and 2 below the corner of its box: 75 and 130 give 76.5 and 132.
  if (!d.Complementaria.isEmpty()) ImprimirTextoIzquierda(hoja, 76.5, 132, QStringLiteral("X"));
  if (!d.Sustitutiva.isEmpty()) ImprimirTextoIzquierda(hoja, 76.5, 124, QStringLiteral("X"));
  // The bare number the return holds, not the 13-digit number of the files.
  if (d.DeclAnterior != 0) ImprimirTextoIzquierda(hoja, 165, 153, QString::number(d.DeclAnterior));
  hoja.Negrita(false);
}

}  // namespace

void ImprimirTipoDeclaracion(Hoja& hoja, const DatosImpreso& datos) {
  ImprimirMarcoTipoDeclaracion(hoja);
  ImprimirTextosTipoDeclaracion(hoja);
  ImprimirDatosTipoDeclaracion(hoja, datos);
}
