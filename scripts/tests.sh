#!/usr/bin/env bash
# Builds and runs every test: a release build, then AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --workflow --preset release
cmake --workflow --preset asan
