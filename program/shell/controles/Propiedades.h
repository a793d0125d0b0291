#pragma once
// The classic look of a control, set by typed calls: background, text and
// border colour, flat or sunken appearance, bold text. A shape (Forma) and a
// number box (CajaNum) keep what they have of it as their own; the colours of
// a plain Qt widget go to its palette. A control that has no such setting is
// fault 438.

#include <QColor>

#include <cstdint>

class QWidget;

inline constexpr long FalloPropiedad = 438;  // object doesn't support this property or method

// A classic colour value 0x00BBGGRR.
QColor ColorClasico(uint32_t bgr);

// A shape's fill; a button's face; a text box's field; any other widget's
// background, filled.
void PonerColorFondo(QWidget* control, const QColor& color);
// The text of a button, a text box or any other widget.
void PonerColorTexto(QWidget* control, const QColor& color);
// A shape's border.
void PonerColorBorde(QWidget* control, const QColor& color);
// A number box: 0 flat, 1 sunken.
void PonerApariencia(QWidget* control, int apariencia);
// A number box's bold text.
void PonerNegrita(QWidget* control, bool negrita);

[[noreturn]] void LanzarFalloPropiedad(const QWidget* control, const char* nombre);
