#pragma once
// Text as the single-byte Windows-1252 code page holds it: the files the
// program writes for people and for the administration, and the record files
// it reads, use that page.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Each character as its Windows-1252 byte; a character the page lacks
// becomes "?".
QByteArray AWindows1252(const QString& texto);
// The text of Windows-1252 bytes; a byte the page leaves unused keeps its
// own value, as Latin-1 reads it.
QString DeWindows1252(QByteArrayView bytes);

// The same bytes appended to `destino`, for a file built in one buffer;
// answers how many were appended.
qsizetype AnadirWindows1252(QByteArray& destino, const QString& texto);

// At most `maximo` characters of `texto` as bytes at `destino`, for a field
// written in place; a character outside the basic plane is one "?". Answers
// how many bytes were written.
qsizetype EscribirWindows1252(char* destino, QStringView texto, qsizetype maximo);
