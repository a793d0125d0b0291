#pragma once
// Positions and sizes written in twips (15 to a pixel) become pixels here,
// and only here.

#include <QRect>

#include <cmath>

inline int Pixeles(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// A rectangle given as left, top, width and height in twips.
inline QRect RectanguloTwips(int izquierda, int arriba, int ancho, int alto) {
  return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
}
