#!/usr/bin/env bash
# Installs the release build to a scratch prefix and builds the plain C example
# program against the installed tree, once through the CMake package and once
# through pkg-config, then once more with the source tree as a sub-project, and
# runs each. Run after scripts/tests.sh (or any build of
# the release preset).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libtolvano2.so' | head -n 1)")

fail() { echo "install check: $*" >&2; exit 1; }

# Versioned names, and no trace of the build tree in what was installed.
for lib in libtolvano2 libtolvano2-plataforma; do
  soname=$(readelf -d "$libdir/$lib.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "$lib.so.2" ] || fail "$lib.so has SONAME '$soname'"
  if readelf -d "$libdir/$lib.so" | grep -E 'R(UN)?PATH' | grep -q "$(cd "$build" && pwd)"; then
    fail "$lib.so keeps the build directory in its run path"
  fi
done
stray=$(cd "$prefix" && find . -name '*.h' -not -path './include/tolvano2/*')
[ -z "$stray" ] || fail "headers outside include/tolvano2: $stray"

data=$PWD/examples/data
mkdir -p "$scratch/out-cmake" "$scratch/out-pc"

echo "== consumer built with find_package(tolvano2)"
cmake -S examples/consumidor -B "$scratch/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
"$scratch/cmake/consumidor" "$data" "$scratch/out-cmake"

echo "== consumer built with pkg-config --cflags --libs tolvano2"
export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046
gcc -std=c11 -Wall -Wextra -pedantic -Werror examples/consumidor/consumidor.c \
    $(pkg-config --cflags --libs tolvano2) -o "$scratch/consumidor-pc"
LD_LIBRARY_PATH=$libdir "$scratch/consumidor-pc" "$data" "$scratch/out-pc"

echo "== consumer built with add_subdirectory() of the source tree"
mkdir -p "$scratch/sub" "$scratch/out-sub"
cat > "$scratch/sub/CMakeLists.txt" <<FIN
cmake_minimum_required(VERSION 3.25)
project(consumidor_sub LANGUAGES C CXX)
add_subdirectory("$PWD" tolvano2)
add_executable(consumidor "$PWD/examples/consumidor/consumidor.c")
target_link_libraries(consumidor PRIVATE tolvano2::tolvano2)
FIN
cmake -S "$scratch/sub" -B "$scratch/sub/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/sub/build" >/dev/null
[ ! -e "$scratch/sub/build/tolvano2/tests" ] || fail "a sub-project build built the tests"
"$scratch/sub/build/consumidor" "$data" "$scratch/out-sub" >/dev/null

cmp "$scratch/out-cmake/listado_tabla.txt" "$scratch/out-pc/listado_tabla.txt"
cmp "$scratch/out-cmake/PL0001.DXF" "$scratch/out-pc/PL0001.DXF"
cmp "$scratch/out-cmake/PL0001.DXF" "$scratch/out-sub/PL0001.DXF"
echo "install check: passed"
