#pragma once
// The print-and-save state of the current return: one instance for the whole
// run, created on its first use. The returns window, a lower folder, reaches
// it by the name "objImprGrabar" (RegistroModelos).

class cImprGrabar;

cImprGrabar& objImprGrabar();
