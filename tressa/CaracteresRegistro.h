#pragma once

#include <QString>

#include <cstdint>

namespace Tressa {

// The characters a 500-character record line may hold: the record files are
// Windows-1252 text, so every accepted character lies in the Latin-1 range:
//   blank, the digits, A-Z and a-z (the record checks tell lower-case codes
//   apart themselves), Ñ ñ Ç ç, º ª ¿ ¡ and the punctuation
//   ! " # $ % & ' ( ) * + , - . / : ; < = > ? @ _
// Control characters, [ \ ] ^ ` { | } ~, accented vowels and every other
// character are not accepted.
//
// The line with every character that is not accepted replaced by the first
// character of `reemplazo` (a blank when it is empty); its length is kept.
QString LimpiarCaracteresRegistro(const QString& linea, const QString& reemplazo);

// Key filter of the free-text boxes. `codigo` is the typed character's code
// (Unicode; in the Latin-1 range the same as Windows-1252 for every letter
// that matters). Answers the code to keep, or 0 to drop the key:
//   - control keys (1 to 31 and 127: Backspace, Tab, Enter, Escape and the
//     Ctrl editing shortcuts) pass unchanged;
//   - letters become capitals: a-z, ñ and ç their own capitals, accented
//     vowels (and Ý ý ÿ) the plain capital, so that what is typed is always
//     accepted in a record line;
//   - every other character accepted in a record line passes unchanged;
//   - anything else, 0 and codes outside 1 to 255 included, gives 0.
int16_t FiltrarTecla(int16_t codigo);

}  // namespace Tressa
