#pragma once
// The records' amounts and rates are held in hundredths: a value assigned is
// kept as its product by 100, exactly as computed (0.29 holds
// 28.999999999999996), and read back divided by 100. The store rounds them
// to whole hundredths when it writes them.

inline double ACentesimas(double valor) { return valor * 100; }
inline float ACentesimas(float valor) { return valor * 100.0f; }
inline double DeCentesimas(double centesimas) { return centesimas / 100; }
inline float DeCentesimas(float centesimas) { return centesimas / 100.0f; }
