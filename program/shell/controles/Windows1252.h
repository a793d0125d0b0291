#pragma once
// Text as the single-byte Windows-1252 code page holds it: the files the
// program writes for people and for the administration use that page.

#include <QByteArray>
#include <QString>

// Each character as its Windows-1252 byte; a character the page lacks
// becomes "?".
QByteArray AWindows1252(const QString& texto);

// Each byte as the character the page gives it; a byte the page leaves unused
// becomes U+FFFD.
QString DeWindows1252(const QByteArray& bytes);

// The same bytes appended to `destino`, for a file built in one buffer;
// answers how many were appended.
qsizetype AnadirWindows1252(QByteArray& destino, const QString& texto);
