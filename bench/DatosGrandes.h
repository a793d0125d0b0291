#pragma once
// What the benchmarks of large returns share: one fresh user database per
// size holding a large return, made on first use and kept for the whole run,
// and the resident memory of the process, to show that memory stays flat.

#include <QFile>

#include <map>
#include <memory>

#include "bench/DeclaracionGrande.h"
#include "tests/support/BasesPrueba.h"

namespace Bench {

struct DatosGrandes {
  explicit DatosGrandes(int registros) : csci(DeclaracionGrande(bases.mod(), registros)) {}
  Prueba::BasesPrueba bases;
  int csci;
};

// Made on first use, ended by LiberarDatos in main while the connection
// still exists.
inline std::map<int, std::unique_ptr<DatosGrandes>>& TodosLosDatos() {
  static std::map<int, std::unique_ptr<DatosGrandes>> datos;
  return datos;
}

inline DatosGrandes& DatosDe(int registros) {
  auto& d = TodosLosDatos()[registros];
  if (!d) d = std::make_unique<DatosGrandes>(registros);
  return *d;
}

inline void LiberarDatos() { TodosLosDatos().clear(); }

// The data of one size with every other size's database closed first, for a
// benchmark that reads the process's memory: the program holds one user
// database, and an earlier case's connection and page cache would count
// against this one.
inline DatosGrandes& DatosSolo(int registros) {
  auto& datos = TodosLosDatos();
  std::erase_if(datos, [registros](const auto& par) { return par.first != registros; });
  return DatosDe(registros);
}

// Resident memory of the process, in kB.
inline double MemoriaResidente() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toDouble();
  return 0;
}

}  // namespace Bench
