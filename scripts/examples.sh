#!/usr/bin/env bash
# Builds the library and runs the example programs on the inputs in examples/data;
# their outputs stay in build/release/examples/salida (printed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release
cmake --build --preset release
examples/run.sh build/release/examples
