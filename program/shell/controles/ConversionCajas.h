#pragma once
// The two conversions between a stored amount or code and what a text box
// shows. Numbers in boxes follow the user's regional format (a Spanish system
// shows and reads 1.234,5), with its digit grouping.

#include "library/data/Valor.h"

// Amount or code to display: a blank value becomes the number 0 in the
// caller's variable; a value that is zero gives empty text, any other the
// value itself, unchanged; null stays null. Text that is no number is fault
// 13, raised again with "General.CB" and a line break before its description.
Kendrum::Valor CB(Kendrum::Valor& valor);

// What a box shows, to a number: empty text or text that is no number gives
// 0. Any other fault (null, overflow) is raised again with "General.BC" and a
// line break before its description.
double BC(const Kendrum::Valor& valor);
