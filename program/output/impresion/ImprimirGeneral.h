#pragma once
// The small drawing procedures every printed document of the program is made
// of: texts placed left, right or centred, lines, white and grey boxes, and
// the bilingual labels of the official form (Basque in italics, then a slash
// and the Spanish text upright). Millimetres on the sheet; the face, size and
// bold attribute are the caller's, and only the labels touch italics, which
// they leave off.

#include <QString>

class Hoja;

// `texto` centred in the band from x to x + ancho, its top at y.
void ImprimirTextoCentrado(Hoja& hoja, double x, double y, double ancho, const QString& texto);
void ImprimirLinea(Hoja& hoja, double x1, double y1, double x2, double y2);
// Outline only: a grey band drawn earlier inside stays visible.
void ImprimirCajaBlanca(Hoja& hoja, double x1, double y1, double x2, double y2);
// Filled with and outlined in light grey.
void ImprimirCajaGris(Hoja& hoja, double x1, double y1, double x2, double y2);
// textoEuskera, " / " and textoCastellano centred in the band from x to
// x + ancho, top at y. The centre is taken without the blanks round the
// slash, so the label sits slightly right of it, as on the official form.
void ImprimirEtiquetaCentrada(Hoja& hoja, double x, double y, double ancho,
                              const QString& textoEuskera, const QString& textoCastellano);
// textoEuskera, a blank, "/ " and textoCastellano from x; y a little above
// the middle of the line, as for the left and right texts.
void ImprimirEtiqueta(Hoja& hoja, double x, double y, const QString& textoEuskera,
                      const QString& textoCastellano);
// `texto` ending at x; y a little above the middle of the line.
void ImprimirTextoDerecha(Hoja& hoja, double x, double y, const QString& texto);
// `texto` starting at x; y a little above the middle of the line.
void ImprimirTextoIzquierda(Hoja& hoja, double x, double y, const QString& texto);
