#pragma once
// What every test program's main does: its tests run inside an application
// object (the SQL drivers and the windows need one), on the offscreen
// platform unless told otherwise, and every file they write lands in one
// temporary folder of the run, removed at its end: the system's temporary
// folder is pointed there, so temporary folders, fault logs and lock files
// made meanwhile are inside it. CTest runs each test as a process of its own,
// so each test has a folder of its own.

#include <QString>

#include <functional>

namespace Prueba {

// Runs the tests; `antes` (when given) receives the run's folder before the
// first test, to send there what a test program writes elsewhere.
int EjecutarPruebas(int argc, char** argv,
                    const std::function<void(const QString& carpeta)>& antes = {});

}  // namespace Prueba
