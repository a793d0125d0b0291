#pragma once
// The library-wide object of the outside component's miscellaneous class,
// used by the tax-number check and the line clean-up: each use creates a new
// one in its place.

namespace Tressa {
class cMiscelaneos;
}

namespace Kendrum {

Tressa::cMiscelaneos& NuevoMiscelaneos();

}  // namespace Kendrum
