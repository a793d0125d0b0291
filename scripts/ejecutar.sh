#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the databases
# the build made (build/bin/Tablas). Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
bash scripts/compilar.sh
exec build/bin/Vertalo "$@"
