#!/usr/bin/env bash
# The built program's folder is the build's alone: before the tests its
# listing is noted (anotar), after them it must be the same (comparar).
# Every entry is listed with its kind, size and time of last change, so that
# a file a test wrote there shows even when the test removed it again (its
# folder changed).
# Arguments: anotar|comparar, the folder, the file that keeps the listing.
set -euo pipefail
accion="$1" carpeta="$2" nota="$3"

listar() { (cd "$carpeta" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }

case "$accion" in
  anotar) listar > "$nota" ;;
  comparar)
    if ! diff <(cat "$nota") <(listar); then
      echo "FAIL: the tests changed $carpeta (< before, > after)"
      exit 1
    fi
    ;;
  *) echo "anotar or comparar" >&2; exit 2 ;;
esac
