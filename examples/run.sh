#!/usr/bin/env bash
# Runs each example program in turn on the inputs in examples/data; $1 is the
# folder the build put them in, $2 the folder for their outputs (default: the
# "salida" folder beside the programs), one subfolder per program.
set -euo pipefail
bin=${1:-build/release/examples}
out=${2:-$bin/salida}
data="$(cd "$(dirname "$0")" && pwd)/data"
for prog in "$bin"/*; do
  [ -f "$prog" ] && [ -x "$prog" ] || continue
  nombre=$(basename "$prog")
  mkdir -p "$out/$nombre"
  echo "== $nombre"
  "$prog" "$data" "$out/$nombre"
done
echo "The examples' outputs are in $(cd "$out" && pwd)"
