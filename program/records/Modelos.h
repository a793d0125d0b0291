#pragma once
// The shared models of the record being edited: the declared record and the
// own data of each group of books. One instance of each, created on first
// use and alive until the program ends; the windows bind to these instances
// and never keep copies.

class cDeclarado;
class cDpfe;
class cDpfr;
class cdpbi;
class cDpdoi;

cDeclarado& objDeclarado();
cDpfe& objDpfe();
cDpfr& objDpfr();
cdpbi& objDpbi();
cDpdoi& objDpdoi();
