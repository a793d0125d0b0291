#pragma once
// The shared model objects of the program: one instance of each, created on
// its first use, never replaced, alive until the program ends. Windows bind to
// these instances, never to copies. Each model's accessor is declared here as
// its class joins the program.

class cGeneral;

cGeneral& objGeneral();
