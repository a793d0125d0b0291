#pragma once
// The shared models of the output windows: one instance of each, created on
// its first use and alive until the program ends.

class cImportacion;

// The import and file-validation run state.
cImportacion& objImportacion();
