// The main of the program's test programs: the files the program leaves
// beside itself (the runs' files, backups, the CD/DVD file it offers) go to
// a folder inside the run's temporary folder, never beside the built program.
// The process's memory settings are the program's own, set first as its main
// sets them.
#include <QDir>

#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/arranque/MemoriaProceso.h"
#include "tests/support/EjecutarPruebas.h"

int main(int argc, char** argv) {
  AjustarMemoriaProceso();
  return Prueba::EjecutarPruebas(argc, argv, [](const QString& carpeta) {
    const QString programa = QDir(carpeta).filePath(QStringLiteral("programa"));
    QDir().mkpath(programa);
    PonerCarpetaPrograma(programa);
  });
}
