#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ python3 binutils libgtest-dev libgmock-dev libbenchmark-dev
          zlib1g-dev nlohmann-json3-dev libboost-dev locales python3-ezdxf pkg-config
          libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-opensymbol emf2svg)
# The benchmarks' peers, only when asked for: scripts/deps.sh bench
if [ "${1:-}" = bench ]; then
  packages+=(libgsl-dev libhowardhinnant-date-dev)
fi
# The fuzz targets' compiler and libFuzzer: scripts/deps.sh fuzz
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
