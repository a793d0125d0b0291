#pragma once
// Setting a control's property by its classic name ("BackColor", "ForeColor",
// "BorderColor", "Appearance", "FontBold", ...): a property the widget declares
// is set as declared; the colours of a plain Qt widget go to its palette. A
// control that has no such property is fault 438.

#include <QColor>
#include <QVariant>

#include <cstdint>

class QWidget;

inline constexpr long FalloPropiedad = 438;  // object doesn't support this property or method

// A classic colour value 0x00BBGGRR.
QColor ColorClasico(uint32_t bgr);

void PonerPropiedad(QWidget* control, const char* nombre, const QVariant& valor);

[[noreturn]] void LanzarFalloPropiedad(const QWidget* control, const char* nombre);
