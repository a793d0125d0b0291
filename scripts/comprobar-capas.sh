#!/usr/bin/env bash
# Checks that includes only point down the layers:
#   tressa < library/data < library/store < library/validation < program
#   program/resources < program/shell < program/returns < {program/records, program/output}
# A file may include its own folder and the folders below it; a higher layer
# is reached only by name. Prints each upward include and exits 1 if any.
# Argument: the source tree (default: this repository).
set -uo pipefail
raiz="${1:-$(dirname "$0")/..}"
cd "$raiz" || exit 2

# folder  |  folders it must not include
reglas=(
  "tressa|library/ program/"
  "library|program/"
  "library/data|library/store/ library/validation/"
  "library/store|library/validation/"
  "program/resources|program/shell/ program/returns/ program/records/ program/output/"
  "program/shell|program/returns/ program/records/ program/output/"
  "program/returns|program/records/ program/output/"
  "program/records|program/output/"
  "program/output|program/records/"
)

fallos=0
for regla in "${reglas[@]}"; do
  carpeta="${regla%%|*}"
  [ -d "$carpeta" ] || continue
  for prohibida in ${regla#*|}; do
    while IFS= read -r linea; do
      echo "upward include: $linea"
      fallos=1
    done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"${prohibida}" "$carpeta" \
               --include='*.h' --include='*.cpp' 2>/dev/null)
  done
done
# The program sees the library only through its public face: values and
# faults, creation by name, the classes it creates by name, the slot numbers
# of their buffers, the streaming reader of file rows, the record layout and
# the import run.
publicas="library/data/(Valor|Fallo|Registro|Conversiones|General|Mensajes|cConexionDAO|cDatosGenerales|cTraspaso|TablasUsuario)\.h|library/store/(cDeclarante|cDeclaraciones|cDeclarado|cExportacion|BuffersDeclarado|DeclaradosFichero|LectorTablaDeclarados)\.h|library/validation/(cImportacion|Importacion|SesionImportacion|FormatoRegistro|Lectura)\.h"
if [ -d program ]; then
  while IFS= read -r linea; do
    if ! grep -qE "\"($publicas)\"" <<< "$linea"; then
      echo "library header outside the public face: $linea"
      fallos=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"library/' program \
             --include='*.h' --include='*.cpp' 2>/dev/null)
fi
exit $fallos
