#pragma once
// Key filters and text selection shared by the windows' key and focus
// handlers.

#include <cstdint>

class QWidget;

// The key filter of free-text boxes, asked of the outside library for every
// key: the key code to keep (letters in capitals), 0 to drop the key. The
// caller's code is set to the same answer.
int16_t ValidarCaracter(int16_t& KeyAscii);

// Keeps the digits and Backspace; sets any other key code to 0.
void SoloNumeros(int16_t& KeyAscii);

// From now on the box takes, of the characters typed into it, only the
// digits and Backspace (SoloNumeros on each key), and beeps at any other
// character; keys that type nothing
// (arrows, Delete, Tab) and the box's Ctrl commands (Ctrl+A selects all)
// are not touched.
void AceptarSoloDigitos(QWidget* caja);

// Selects the whole text of a text box (when it receives the focus). A
// control that is no text box is fault 438.
void SeleccionarTexto(QWidget* caja);
