#pragma once
// The two pictures of the printed return form, drawn here as vector shapes:
// the administration's emblem in the heading and the band at the left of the
// declarant block that names it.

class Hoja;

// The emblem with its top left corner at (x, y), `alto` millimetres high, at
// its own width, which it answers.
double DibujarLogo(Hoja& hoja, double x, double y, double alto);

// The declarant band filling the rectangle (x, y)-(x + ancho, y + alto).
void DibujarBandaDeclarante(Hoja& hoja, double x, double y, double ancho, double alto);
