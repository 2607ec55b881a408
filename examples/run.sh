#!/usr/bin/env bash
# Runs each example program in turn; $1 is the folder the build put them in.
set -euo pipefail
bin=${1:-build/release/examples}
data="$(cd "$(dirname "$0")" && pwd)/data"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for prog in "$bin"/*; do
  [ -x "$prog" ] || continue
  echo "== $(basename "$prog")"
  "$prog" "$data" "$out"
done
