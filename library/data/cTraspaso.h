#pragma once
// Brings a user database of an older version up to the current schema, in
// place ("Kendrum.cTraspaso", run once at start-up): the issued-invoice
// columns of exercise 2012 and the cash-criterion columns of exercise 2014.

#include <QString>

#include "library/data/Registro.h"

namespace Kendrum {

class cTraspaso : public Objeto {
 public:
  QString mdblec;   // kept for the caller; not used
  QString mdbmod;   // the user database to upgrade
  QString mdbPath;  // kept for the caller; not used

  // Adds to each group's table the columns it lacks (a column counts as
  // present whatever the letter case of its name) and sets them in the
  // existing rows, each group in one transaction: a group that fails is
  // undone whole, reported with a critical message, and completed by a later
  // run. A database that cannot be opened, or without tdpfe or tdpfr, is a
  // fault prefixed "cTraspaso.Traspaso ". Always answers false.
  bool Traspaso();
};

}  // namespace Kendrum
