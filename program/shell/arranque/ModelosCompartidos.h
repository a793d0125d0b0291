#pragma once
// The shared model objects of the shell: one instance of each, created on its
// first use, never replaced, alive until the program ends. Windows bind to
// these instances, never to copies. Each program folder declares the accessors
// of its own models in its own header, so that no folder includes a higher one.

class cActOnline;
class cGeneral;
class cSelFichero;

cGeneral& objGeneral();
cActOnline& objActOnline();
cSelFichero& objSelFichero();
