#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every source file of the
# library, tressa and the program, in parallel, with the compile database of
# a build folder (build/ unless named). The folder must have been built: the
# files Qt generates (moc, resources) are part of what is read. Fails when any
# file has a finding. M718_TRABAJOS sets the parallel runs (default: every
# processor).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
construccion="${1:-build}"
trabajos="${M718_TRABAJOS:-$(nproc)}"

base="$construccion/compile_commands.json"
if [[ ! -f "$base" ]]; then
  echo "No compile database in $construccion/: configure and build it first." >&2
  exit 2
fi

# The product sources the database holds; the tests, benchmarks and generated
# files are not among them.
mapfile -t archivos < <(python3 - "$base" "$raiz" <<'PY'
import json, re, sys
base, raiz = sys.argv[1], sys.argv[2]
patron = re.compile(re.escape(raiz) + r"/(library|tressa|program)/.*\.cpp$")
vistos = sorted({e["file"] for e in json.load(open(base)) if patron.match(e["file"])})
print("\n".join(vistos))
PY
)
if [[ ${#archivos[@]} -eq 0 ]]; then
  echo "The compile database of $construccion/ lists no product file." >&2
  exit 2
fi

tidy=$(command -v clang-tidy || command -v clang-tidy-16 || command -v clang-tidy-14 || true)
if [[ -z "$tidy" ]]; then
  echo "clang-tidy is not installed (Debian: apt-get install clang-tidy)." >&2
  exit 2
fi

# One clang-tidy per file, `trabajos` at a time; each prints its findings
# whole, and any finding makes that run, and so this script, fail. The count
# of warnings each run met in the system headers (and left out) is dropped.
echo "clang-tidy over ${#archivos[@]} files, $trabajos at a time"
printf '%s\0' "${archivos[@]}" |
  xargs -0 -n 1 -P "$trabajos" "$tidy" -p "$construccion" --quiet 2>&1 |
  { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }
echo "clang-tidy: no findings"
