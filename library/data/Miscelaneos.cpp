/*
 * Keeps one object per thread, so a reference obtained earlier dangles after that thread's next
 * call.
 */
#include "library/data/Miscelaneos.h"

#include <memory>

#include "tressa/cMiscelaneos.h"

namespace Kendrum {

Tressa::cMiscelaneos& NuevoMiscelaneos() {
  thread_local std::unique_ptr<Tressa::cMiscelaneos> objeto;
  objeto = std::make_unique<Tressa::cMiscelaneos>();
  return *objeto;
}

}  // namespace Kendrum
