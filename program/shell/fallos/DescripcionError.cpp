/*
 * Turns a validation fault code into the sentence shown to the user. The code indexes a table of
 * string ids, the language offset is added to the id found, and two codes get a detail appended.
 * The short overload supplies the current language and declarant and leaves the rest to the full
 * one.
 */
#include "program/shell/fallos/DescripcionError.h"

#include <array>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/DeclaracionActual.h"
#include "program/shell/ventanas/Enganche.h"

namespace {

// String-table id of the message of each code, in code order.
constexpr std::array<int, 131> IdMensaje = {
    167, 175, 152, 173, 155, 157, 158, 174, 182, 180,  // 0-9
    161, 209, 220, 162, 412, 183, 178, 224, 227, 168,  // 10-19
    154, 156, 216, 241, 242, 252, 253, 179, 153, 243,  // 20-29
    413, 177, 176, 244, 248, 249, 163, 165, 245, 246,  // 30-39
    250, 164, 251, 160, 254, 255, 256, 257, 258, 259,  // 40-49
    260, 261, 262, 263, 264, 265, 266, 267, 268, 270,  // 50-59
    271, 272, 273, 274, 269, 275, 276, 311, 312, 313,  // 60-69
    314, 315, 316, 317, 319, 320, 321, 322, 323, 324,  // 70-79
    325, 326, 327, 328, 329, 330, 331, 392, 415, 416,  // 80-89
    427, 428, 429, 430, 431, 432, 433, 434, 445, 454,  // 90-99
    455, 456, 457, 458, 459, 460, 461, 462, 468, 469,  // 100-109
    479, 480, 481, 482, 483, 484, 485, 486, 487, 488,  // 110-119
    489, 490, 491, 492, 493, 494, 495, 496, 498, 499,  // 120-129
    727,                                               // 130
};

}  // namespace

QString DescripcionError(const qint16& CodigoValidacion, qint32 baseIdioma,
                         const QString& NIFDeclarante) {
  // The table has 131 entries, so 130 is the last code accepted; the test must come before the
  // indexing, which checks no bounds.
  if (CodigoValidacion < 0 || CodigoValidacion >= qint16(IdMensaje.size())) return QString();
  // Code 10 in Basque: entry 10 is 161, so string 10000 + 161 = 10161 is read.
  QString texto = TablaCadenas::Texto(baseIdioma + IdMensaje[CodigoValidacion]);
  if (CodigoValidacion == CodigoDeclaranteRepetido)
    texto += u' ' + NIFDeclarante;
  else if (CodigoValidacion == CodigoEjercicioFueraDeRango)
    texto += QStringLiteral(" %1 - %2").arg(EjercicioMinimo).arg(EjercicioMaximo);
  return texto;
}

// The current declaration is consulted for code 8 alone.
QString DescripcionError(const qint16& CodigoValidacion) {
  return DescripcionError(
      CodigoValidacion, BaseIdioma,
      CodigoValidacion == CodigoDeclaranteRepetido ? NIFDeclaranteActual() : QString());
}

QString NIFDeclaranteActual() { return Enganche<DeclaracionActual>::Actual().NIFDeclarante(); }
