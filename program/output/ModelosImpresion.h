#pragma once
// The print-and-save state of the current return: one instance for the whole
// run, created on its first use.

class cImprGrabar;

cImprGrabar& objImprGrabar();
