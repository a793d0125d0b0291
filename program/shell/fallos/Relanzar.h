#pragma once
// The two forms in which a procedure of the program raises a trapped fault
// again: same number and source, its location text put in the description.

#include <QString>

#include "library/data/Fallo.h"

// Source of the faults the program raises itself.
inline const QString kOrigenVertalo = QStringLiteral("Vertalo");

// Location, line break, former description: the model classes that wrap the
// library and the value conversions.
Kendrum::Fallo FalloConLugarYSalto(const Kendrum::Fallo& fallo, const QString& lugar);

// Location, a blank, former description, line break: the start-up
// procedures, the main window's procedures and the windows' list-filling and
// caption procedures.
Kendrum::Fallo FalloConLugarDelante(const Kendrum::Fallo& fallo, const QString& lugar);

// Runs `cuerpo`; a fault leaving it is raised again in the second form.
template <class F>
auto ConLugarDelante(const QString& lugar, F&& cuerpo) -> decltype(cuerpo()) {
  try {
    return cuerpo();
  } catch (const Kendrum::Fallo& f) {
    throw FalloConLugarDelante(f, lugar);
  }
}
