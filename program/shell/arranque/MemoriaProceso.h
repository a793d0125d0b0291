#pragma once
// The C library's memory settings the program runs with, set first thing at
// start (main), before anything is allocated.

// Blocks of up to 32 MiB come from the heap, and up to 64 MiB freed at its
// top stay with the process for the next request instead of going back to
// the system at every free.
void AjustarMemoriaProceso();
