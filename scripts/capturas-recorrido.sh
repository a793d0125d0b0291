#!/usr/bin/env bash
# Builds the program and runs the Spanish journey through the windows on a
# virtual screen, leaving a picture of each step in build/capturas-recorrido/.
# Arguments go to the test program (for example --gtest_filter=*Euskera for
# the Basque journey).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compilar.sh
carpeta="$PWD/build/capturas-recorrido"
rm -rf "$carpeta"
filtro="--gtest_filter=*Castellano"
[ $# -gt 0 ] && filtro="$1" && shift
M718_CAPTURAS="$carpeta" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/test_program_recorrido "$filtro" "$@"
echo "Pictures in $carpeta"
