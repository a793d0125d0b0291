#!/usr/bin/env bash
# Checks that includes only point down the layers:
#   tressa < library/data < library/store < library/validation < program
#   program/resources < program/shell < program/returns < {program/records, program/output}
# Inside program/output, its three jobs stand side by side under the print and
# save dialog at its root: printing (impresion/), submission files (soporte/)
# and the import and validation runs (ejecucion/). They do not include each
# other, nor the root, except for the one field encoder that the stamped copies
# share with the submission files.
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
  "program/output/impresion|program/output/[A-Za-z0-9_]+\\.h program/output/soporte/ program/output/ejecucion/"
  "program/output/soporte|program/output/[A-Za-z0-9_]+\\.h program/output/impresion/ program/output/ejecucion/"
  "program/output/ejecucion|program/output/[A-Za-z0-9_]+\\.h program/output/impresion/ program/output/soporte/"
)
# Includes that cross a rule above on purpose.
permitidas="program/output/ejecucion/CopiasConSello\\.cpp:[0-9]+:#include \"program/output/soporte/CamposSoporte\\.h\""

fallos=0
for regla in "${reglas[@]}"; do
  carpeta="${regla%%|*}"
  [ -d "$carpeta" ] || continue
  for prohibida in ${regla#*|}; do
    while IFS= read -r linea; do
      grep -qE "^($permitidas)$" <<< "$linea" && continue
      echo "upward include: $linea"
      fallos=1
    done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"${prohibida}" "$carpeta" \
               --include='*.h' --include='*.cpp' 2>/dev/null)
  done
done
# The program sees the library only through its public face: values and
# faults, creation by name, the classes it creates by name, the slot numbers
# of their buffers, the streaming readers (file rows, the record list, the
# detail lines), the record layout and the import run.
publicas="library/data/(Valor|Fallo|Registro|Conversiones|General|Mensajes|cConexionDAO|cDatosGenerales|cTraspaso|TablasUsuario)\.h|library/store/(cDeclarante|cDeclaraciones|cDeclarado|cExportacion|BuffersDeclarado|DeclaradosFichero|LectorTablaDeclarados|LectorLineasDetalle)\.h|library/validation/(cImportacion|Importacion|SesionImportacion|FormatoRegistro|Lectura)\.h"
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
