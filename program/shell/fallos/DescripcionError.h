#pragma once

#include <QString>
#include <QtGlobal>

// Exercise years a return may have, both inclusive. The return check refuses
// years outside them with code 10, whose message names this range.
inline constexpr int EjercicioMinimo = 2009;
inline constexpr int EjercicioMaximo = 2017;

// Validation fault codes whose message carries an addition.
inline constexpr qint16 CodigoDeclaranteRepetido = 8;      // followed by the tax number
inline constexpr qint16 CodigoEjercicioFueraDeRango = 10;  // followed by the year range

// The message of a validation fault code (0 to 130) in the language of
// baseIdioma, the language offset (0 Spanish, 10000 Basque); empty text for
// any other code. Code 8 ends with a blank and NIFDeclarante, the tax number
// of the current declarant; code 10 with " 2009 - 2017".
QString DescripcionError(const qint16& CodigoValidacion, qint32 baseIdioma,
                         const QString& NIFDeclarante);

// The same in the current language, code 8 naming the tax number of the
// current declarant.
QString DescripcionError(const qint16& CodigoValidacion);

// The NIF of the current declarant (DeclaracionActual).
QString NIFDeclaranteActual();
