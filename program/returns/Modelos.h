#pragma once
// The shared models of the declarants and returns: one instance of each,
// created on first use and alive until the program ends. Lower folders read
// what they need of them through DeclaracionActual, answered here.

class cDeclarante;
class cListaDeclaraciones;

cDeclarante& objDeclarante();
cListaDeclaraciones& objListaDeclaraciones();
