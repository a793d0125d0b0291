#pragma once

#include <QString>

#include <cstdint>

// The program's interface texts in both languages, built into the program.
// Item n has its Spanish text at id n and its Basque text at id n + 10000,
// so a caller adds the language offset (0 or 10000) to the item's id.
class TablaCadenas {
 public:
  // The text stored under id, exactly as stored (end blanks and inner
  // quotes included); empty text for an id the table does not hold.
  // The table is read once, on the first call.
  static const QString& Texto(int id);
};

// Language offset of every interface text: 0 Spanish, 10000 Basque. It
// follows the stored language preference for the whole run.
extern int32_t BaseIdioma;

// The interface text of item `id` in the current language.
QString Texto(int id);
