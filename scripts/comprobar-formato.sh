#!/usr/bin/env bash
# Checks that every C++ file of the tree is written as clang-format writes it
# with the repository's .clang-format; prints each deviation and exits 1 if
# any. `clang-format -i FILE` puts a file right.
# Argument: the source tree (default: this repository).
set -uo pipefail
raiz="${1:-$(dirname "$0")/..}"
cd "$raiz" || exit 2
if ! command -v clang-format >/dev/null; then
  echo "FAIL: clang-format is missing (scripts/instalar-dependencias.sh installs it)"
  exit 1
fi

# The files of the repository; outside one, every file but the build's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t archivos < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t archivos < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
existentes=()
for a in "${archivos[@]}"; do [ -f "$a" ] && existentes+=("$a"); done
((${#existentes[@]})) || { echo "FAIL: no C++ file found in $raiz"; exit 1; }
clang-format --dry-run -Werror "${existentes[@]}"
