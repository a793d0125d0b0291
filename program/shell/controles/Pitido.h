#pragma once
// The desktop's beep, the sign that a box refused a key (a full box, a
// character the box does not take): typing is never dropped silently. The
// beeps given are counted, so that a window can be checked for them.

void Pitar();

// How many beeps the program has given since it started.
int PitidosDados();
