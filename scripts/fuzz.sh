#!/usr/bin/env bash
# The libFuzzer targets of fuzz/ (see fuzz/README.md).
#   scripts/fuzz.sh TARGET SECONDS   fuzz one target for that long (TARGET with or without "fuzz_")
#   scripts/fuzz.sh --ci             every target: its whole corpus as a regression test, then
#                                    FUZZ_SECONDS (default 20) of fuzzing; any find fails the run
#   scripts/fuzz.sh --corpus         rewrite the seed corpora with the library's own writers
#   scripts/fuzz.sh --list           the targets
# Finds go to build/fuzz/hallazgos/TARGET/, new corpus units to build/fuzz/corpus/TARGET/.
# FUZZ_CONSTRUIDO=1 skips the build (for several runs side by side after one build);
# FUZZ_OPCIONES adds libFuzzer flags.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
bin=$raiz/build/fuzz/fuzz

construye() {
  [ "${FUZZ_CONSTRUIDO:-0}" = 1 ] && return 0
  scripts/deps.sh fuzz
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
}

objetivos() {
  for f in fuzz/fuzz_*.cpp; do
    basename "$f" .cpp | sed 's/^fuzz_//'
  done
}

# ejecuta TARGET SECONDS: the corpus alone when SECONDS is 0.
ejecuta() {
  local nombre=${1#fuzz_} segundos=$2
  local semillas=$raiz/fuzz/corpus/$nombre trabajo=$raiz/build/fuzz/corpus/$nombre
  local hallazgos=$raiz/build/fuzz/hallazgos/$nombre/ tmp=$raiz/build/fuzz/tmp/$nombre
  [ -x "$bin/fuzz_$nombre" ] || { echo "no such target: $nombre" >&2; return 2; }
  mkdir -p "$semillas" "$trabajo" "$hallazgos" "$tmp"
  chmod 700 "$tmp"
  local opciones=(-timeout=5 -rss_limit_mb=2048 -artifact_prefix="$hallazgos" ${FUZZ_OPCIONES:-})
  if [ "$segundos" -eq 0 ]; then
    opciones+=(-runs=0)
  else
    opciones+=(-max_total_time="$segundos" -max_len=4096 -print_final_stats=1 "$trabajo")
  fi
  echo "== fuzz_$nombre ${segundos}s"
  # Each target silences the assertion layer itself: a report is an answer, not a fault.
  TMPDIR=$tmp ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$bin/fuzz_$nombre" "${opciones[@]}" "$semillas" 2>"$raiz/build/fuzz/$nombre.log" || {
      tail -n 60 "$raiz/build/fuzz/$nombre.log" >&2
      echo "fuzz_$nombre found a fault: see $hallazgos" >&2
      return 1
    }
  grep -E '^(Done|stat::number_of_executed_units)' "$raiz/build/fuzz/$nombre.log" || true
}

case "${1:-}" in
  --ci)
    construye
    fallos=0
    for t in $(objetivos); do
      ejecuta "$t" 0 || fallos=$((fallos + 1))
      ejecuta "$t" "${FUZZ_SECONDS:-20}" || fallos=$((fallos + 1))
    done
    [ "$fallos" -eq 0 ] || { echo "$fallos fuzz runs found faults" >&2; exit 1; }
    ;;
  --corpus)
    construye
    rm -rf fuzz/corpus
    build/fuzz/fuzz/hace_corpus fuzz/corpus
    ;;
  --list)
    objetivos
    ;;
  "" | -*)
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
  *)
    [ $# -eq 2 ] || { echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2; exit 2; }
    construye
    ejecuta "$1" "$2"
    ;;
esac
