#pragma once
// The shared models of the declarants and returns: one instance of each,
// created on first use and alive until the program ends. Lower folders reach
// them by the names "objDeclarante" and "objListaDeclaraciones"
// (RegistroModelos).

class cDeclarante;
class cListaDeclaraciones;

cDeclarante& objDeclarante();
cListaDeclaraciones& objListaDeclaraciones();
