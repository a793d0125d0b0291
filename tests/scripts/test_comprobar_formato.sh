#!/usr/bin/env bash
# The format check passes on a tree written as clang-format writes it and
# fails, naming the file, on a copy with one file written otherwise.
set -uo pipefail
comprobar="$1/scripts/comprobar-formato.sh"
arbol=$(mktemp -d)
trap 'rm -rf "$arbol"' EXIT

cp "$1/.clang-format" "$arbol/"
mkdir -p "$arbol/program"
printf 'int Uno() { return 1; }\n' > "$arbol/program/Bien.cpp"
bash "$comprobar" "$arbol" || { echo "FAIL: a formatted tree was refused"; exit 1; }

printf 'int  Dos( ){return 2;}\n' > "$arbol/program/Mal.cpp"
salida=$(bash "$comprobar" "$arbol" 2>&1) && { echo "FAIL: a deviation passed"; exit 1; }
grep -q "program/Mal.cpp" <<< "$salida" || { echo "FAIL: the deviating file is not named"; exit 1; }
echo "ok"
