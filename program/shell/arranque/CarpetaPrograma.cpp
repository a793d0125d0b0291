/*
 * Holds the folder override in a function-local static; while that is empty, each call asks Qt for
 * the executable's folder.
 */
#include "program/shell/arranque/CarpetaPrograma.h"

#include <QCoreApplication>

namespace {

QString& Fijada() {
  static QString carpeta;
  return carpeta;
}

}  // namespace

QString CarpetaPrograma() {
  return Fijada().isEmpty() ? QCoreApplication::applicationDirPath() : Fijada();
}

void PonerCarpetaPrograma(const QString& carpeta) { Fijada() = carpeta; }
