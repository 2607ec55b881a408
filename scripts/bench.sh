#!/usr/bin/env bash
# Benchmarks on a fresh machine in one command: installs the peer libraries,
# builds the bench preset, runs every benchmark program with its cases and
# their peers' interleaved in one process, and prints each case against its
# peer (the table on standard output, the rest on standard error).
# REPETICIONES (default 10) sets the repetitions of each case; any
# arguments go to every benchmark program (--benchmark_filter=..., ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench >&2
cmake --workflow --preset bench >&2
resultados=build/bench/resultados
mkdir -p "$resultados"
rm -f "$resultados"/*.json
for prog in build/bench/bench/*_bench; do
  [ -x "$prog" ] || continue
  nombre=$(basename "$prog")
  echo "== $nombre" >&2
  "$prog" --benchmark_enable_random_interleaving=true \
          --benchmark_repetitions="${REPETICIONES:-10}" --benchmark_report_aggregates_only=true \
          --benchmark_out="$resultados/$nombre.json" --benchmark_out_format=json "$@" >/dev/null
done
/usr/bin/env python3 - "$resultados" <<'PY'
"""The median of each case of ours beside the median of its peer."""
import json
import pathlib
import sys

# (our case, its peer): the names before any "/argument" suffix, which the pair shares.
PARES = [
    ("BM_ParrafosFormlist", "BM_ParrafosFmtPr"),
    ("BM_interp2d_interpola", "BM_gsl_interp2d_bilinear"),
    ("BM_Lista_AnadeYRecorre", "BM_StdList_AnadeYRecorre"),
    ("BM_Lista_Ordena", "BM_StdList_Ordena"),
    ("BM_CADENA", "BM_VectorString"),
    ("BM_lp_punto_interior_a_contorno", "BM_boost_covered_by"),
    ("BM_lp_calcular_posicion_por_callback", "BM_boost_covered_by"),
    ("BM_Formatea_Mixto", "BM_Snprintf_Mixto"),
    ("BM_Formatea_Punto", "BM_Snprintf_Punto"),
    ("BM_Formatea_G", "BM_Snprintf_G"),
    ("BM_Formatea_Enteros", "BM_Snprintf_Enteros"),
    ("BM_Formatea_Utf16", "BM_Snprintf_Utf16Equivalente"),
    ("BM_Recinto_AreaYCentroide", "BM_Boost_AreaYCentroide"),
    ("BM_Recinto_Extremos", "BM_Boost_Envelope"),
    ("BM_PuntoDentro_recintos", "BM_PuntoDentro_boost"),
    ("BM_Pegados<r_recintos_tienen_segmentos_pegados>", "BM_Pegados<recintos_segmentos_pegados_exhaustiva>"),
    ("BM_PegadosConsigoMismo<r_recintos_tienen_segmentos_pegados>",
     "BM_PegadosConsigoMismo<recintos_segmentos_pegados_exhaustiva>"),
    ("BM_RectclipHayClippingLinea", "BM_BoostIntersectsSegmentBox"),
    ("BM_DiasDelAnyo_rkfecha", "BM_DiasDelAnyo_date"),
    ("BM_Vencimiento_rkfecha", "BM_Vencimiento_date"),
    ("BM_RegistroNuevo_ravomem", "BM_RegistroNuevo_malloc"),
    ("BM_Wideconv_1252_a_UTF16", "BM_Iconv_1252_a_UTF16"),
    ("BM_Matheq_Caras", "BM_Matheq_Estimada"),
]


def familia(nombre):
    return nombre.split("/", 1)[0]


def argumentos(nombre):
    return nombre[len(familia(nombre)):]


def texto(ns):
    for unidad, escala in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= escala:
            return f"{ns / escala:.3g} {unidad}"
    return f"{ns:.3g} ns"


medianas = {}
for fichero in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    texto_json = fichero.read_text()
    if not texto_json.strip():
        continue  # a filter that matched none of the program's cases
    for b in json.loads(texto_json).get("benchmarks", []):
        if b.get("aggregate_name") == "median":
            escala = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
            medianas[b["run_name"]] = b["real_time"] * escala

pares = dict(PARES)
comparados = {p for p in pares.values()}
print("| Case | ours | peer | ratio |")
print("|---|---|---|---|")
def orden(nombre):
    # family first, then the arguments as numbers where they are numbers
    partes = argumentos(nombre).strip("/").split("/")
    return familia(nombre), [int(x) if x.isdigit() else 0 for x in partes], nombre


for caso, ns in sorted(medianas.items(), key=lambda c: orden(c[0])):
    par = pares.get(familia(caso))
    if par is None:
        if familia(caso) not in comparados:
            print(f"| `{caso}` | {texto(ns)} | (no peer) | - |")
        continue
    otro = medianas.get(par + argumentos(caso))
    if otro is None:
        print(f"| `{caso}` | {texto(ns)} | (`{par}` not run with these arguments) | - |")
    else:
        print(f"| `{caso}` | {texto(ns)} | {texto(otro)} (`{par + argumentos(caso)}`) | {ns / otro:.2f} |")
PY
