#!/usr/bin/env bash
# Checks that includes only point down the layers:
#   tressa < library/data < library/store < library/validation < program
#   program/resources < program/shell < program/returns < {program/records, program/output}
# Inside program/output, its three jobs stand side by side under the print and
# save dialog and its state (cImprGrabar) at its root: printing (impresion/),
# submission files (soporte/) and the import and validation runs (ejecucion/).
# They do not include each other, nor the root, except for the one field
# encoder that the stamped copies share with the submission files.
# A file may include its own folder and the folders below it; a higher layer
# is reached only through an interface it owns. Prints each upward include and
# exits 1 if any.
# The tree is read once: one grep lists every include, and awk matches them
# against the rules.
# Argument: the source tree (default: this repository).
set -uo pipefail
raiz="${1:-$(dirname "$0")/..}"
cd "$raiz" || exit 2

# folder  |  folders it must not include (each an extended regular expression
# for the start of the included path)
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
# The program sees the library only through its public face: values and
# faults, creation by name, the classes it creates by name, the slot numbers
# of their buffers, the streaming readers (file rows, the record list, the
# declarant list, the detail lines), the record layout and the import run.
publicas="library/data/(Valor|Fallo|Registro|Conversiones|Cifras|Mensajes|cConexionDAO|cDatosGenerales|cTraspaso|TablasUsuario)\.h|library/store/(cDeclarante|cDeclaraciones|cDeclarado|cExportacion|BuffersDeclarado|DeclaradosFichero|LectorTablaDeclarados|LectorDeclarantes|LectorLineasDetalle)\.h|library/validation/(cImportacion|Importacion|SesionImportacion|FormatoRegistro|Lectura)\.h"

carpetas=()
for c in tressa library program; do [ -d "$c" ] && carpetas+=("$c"); done
((${#carpetas[@]})) || exit 0

# Every include of the tree, as "file:line:text".
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "${carpetas[@]}" \
    --include='*.h' --include='*.cpp' 2>/dev/null |
  REGLAS="$(printf '%s\n' "${reglas[@]}")" PERMITIDAS="^($permitidas)\$" \
    PUBLICAS="\"($publicas)\"" awk '
    BEGIN {
      n = split(ENVIRON["REGLAS"], filas, "\n")
      for (i = 1; i <= n; ++i) {
        split(filas[i], partes, "|")
        carpeta[i] = partes[1] "/"
        prohibidas[i] = partes[2]
      }
      fallos = 0
    }
    {
      archivo = $0
      sub(/:.*/, "", archivo)
      incluido = $0
      sub(/^[^"]*"/, "", incluido)
      for (i = 1; i <= n; ++i) {
        if (index(archivo, carpeta[i]) != 1) continue
        m = split(prohibidas[i], patrones, " ")
        for (j = 1; j <= m; ++j) {
          if (incluido !~ ("^" patrones[j])) continue
          if ($0 ~ ENVIRON["PERMITIDAS"]) continue
          print "upward include: " $0
          fallos = 1
        }
      }
      if (index(archivo, "program/") == 1 && index(incluido, "library/") == 1 &&
          $0 !~ ENVIRON["PUBLICAS"]) {
        print "library header outside the public face: " $0
        fallos = 1
      }
    }
    END { exit fallos }'
