#!/usr/bin/env bash
# Runs one benchmark program once as a smoke run (bench/Humo.h: small data,
# one iteration), in a temporary folder of its own that also takes every
# temporary file the program makes. Fails when the program does not end
# well, runs no benchmark, or a benchmark reports an error (which Google
# Benchmark does not turn into an exit status); the program's output is
# shown then.
# Argument: the benchmark program.
set -uo pipefail
programa=$1
carpeta=$(mktemp -d) || exit 2
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta" || exit 2
export TMPDIR=$carpeta M718_BENCH_HUMO=1
: "${QT_QPA_PLATFORM:=offscreen}"
export QT_QPA_PLATFORM

resultado=$carpeta/resultado.json
"$programa" --benchmark_min_time=0.001 --benchmark_out="$resultado" \
  --benchmark_out_format=json >"$carpeta/salida.txt" 2>&1
estado=$?
fallo=""
if ((estado != 0)); then
  fallo="ended with status $estado"
elif ! grep -q '"run_name"' "$resultado" 2>/dev/null; then
  fallo="ran no benchmark"
elif grep -q '"error_occurred": true' "$resultado"; then
  fallo="a benchmark reported an error"
fi
if [[ -n $fallo ]]; then
  cat "$carpeta/salida.txt"
  echo "$(basename "$programa"): $fallo"
  exit 1
fi
echo "$(basename "$programa"): ran to its end"
