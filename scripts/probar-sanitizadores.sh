#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-san/ (CMake option M718_SANITIZAR) and runs every test there. A memory
# fault, a leak or undefined behaviour ends the test that made it, with the
# report in its output. Arguments go to ctest: `-R Ventana` runs only the
# tests whose names match.
#
# The tests' bounds for windows and processes are stretched four times
# (M718_ESCALA_PLAZOS; set it to change that), since the sanitized code is
# slower. M718_TRABAJOS sets the build's and the run's parallel jobs
# (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
trabajos="${M718_TRABAJOS:-$(nproc)}"

# The leaks of the libraries under the program that are theirs to free, each
# explained in the file; print_suppressions=0 keeps the matched ones quiet.
export LSAN_OPTIONS="suppressions=$raiz/scripts/sanitizadores/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export M718_ESCALA_PLAZOS="${M718_ESCALA_PLAZOS:-4}"

lanzador=()
if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# The build runs the test programs to list their tests, under the same
# options.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DM718_SANITIZAR=ON \
  -DM718_AVISOS_SON_ERRORES=ON "${lanzador[@]}" >/dev/null
cmake --build build-san -j "$trabajos"
cd build-san
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$trabajos" --timeout 1800 "$@"
