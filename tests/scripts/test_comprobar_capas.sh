#!/usr/bin/env bash
# The layer check passes on a tree whose includes point down and fails, naming
# the file, on each kind of upward include planted in a copy.
set -uo pipefail
comprobar="$1/scripts/comprobar-capas.sh"
arbol=$(mktemp -d)
trap 'rm -rf "$arbol"' EXIT

plantar() {  # folder file include
  mkdir -p "$arbol/$1"
  printf '#include "%s"\n' "$3" > "$arbol/$1/$2"
}
plantar program/shell/ventanas Abajo.cpp "program/resources/TablaCadenas.h"
plantar program/returns Abajo.cpp "program/shell/ventanas/RegistroVentanas.h"
plantar program/output Abajo.cpp "program/returns/cDeclarante.h"
plantar program/records Abajo.cpp "library/store/BuffersDeclarado.h"
plantar program/output Raiz.cpp "program/output/soporte/EscritorSoporte.h"
plantar program/output/ejecucion CopiasConSello.cpp "program/output/soporte/CamposSoporte.h"
bash "$comprobar" "$arbol" || { echo "FAIL: a clean tree was refused"; exit 1; }

fallos=0
for caso in \
    "program/shell/principal|Arriba.cpp|program/returns/frmDeclaraciones_718.h" \
    "program/returns|Arriba.h|program/records/cDeclarado.h" \
    "program/records|Arriba.cpp|program/output/cImprGrabar.h" \
    "library/store|Arriba.cpp|program/shell/arranque/Globales.h" \
    "library/data|Arriba.cpp|library/validation/cImportacion.h" \
    "tressa|Arriba.cpp|library/data/Valor.h" \
    "program/returns|Dentro.cpp|library/store/cTDeclaraciones.h" \
    "program/output/impresion|Lado.cpp|program/output/soporte/EscritorSoporte.h" \
    "program/output/soporte|Raiz.cpp|program/output/cImprGrabar.h" \
    "program/output/soporte|Lado.cpp|program/output/ejecucion/cImportacion.h" \
    "program/output/ejecucion|Lado.cpp|program/output/soporte/LineaSoporte.h" \
    "program/output/ejecucion|Raiz.cpp|program/output/frmImprimirGrabar_718.h"; do
  IFS='|' read -r carpeta archivo include <<< "$caso"
  plantar "$carpeta" "$archivo" "$include"
  salida=$(bash "$comprobar" "$arbol")
  if [ $? -ne 1 ] || ! grep -q "$carpeta/$archivo" <<< "$salida"; then
    echo "FAIL: $carpeta/$archivo including $include was not reported"
    fallos=1
  fi
  rm "$arbol/$carpeta/$archivo"
done
[ $fallos -eq 0 ] && echo "layer check: every planted upward include reported"
exit $fallos
