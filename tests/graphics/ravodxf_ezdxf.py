#!/usr/bin/env python3
"""Reads every drawing of ravodxf_dibujos back with ezdxf, a DXF reader of its
own, and checks that each one is a DXF file that passes ezdxf's audit without
errors and holds the layers, entities and values it was drawn with.

Usage: ravodxf_ezdxf.py PATH_OF_ravodxf_dibujos
"""
import math
import os
import subprocess
import sys
import tempfile

import ezdxf

# Short line (0, 0)-(100, 0): each end moved 0.5 % toward the other.
LINEA_A = ("LINE", "A", (0.5, 0.0), (99.5, 0.0))
# Triangle (0, 0), (10, 0), (0, 10) shrunk 15 % toward its centroid, side by side.
TRIANGULO = [((0.5, 0.5), (9.0, 0.5)), ((9.0, 0.5), (0.5, 9.0)), ((0.5, 9.0), (0.5, 0.5))]

# File name -> layers of its table (name: colour) and its entities in order:
# ("LINE", layer, start, end) or ("TEXT", layer, insert, height, degrees, text).
DIBUJOS = {
    "PLANTA0001.DXF": (
        {"MUROS": 1, "TEXTOS": 7},
        [("LINE", "MUROS", (0.5, 0.0), (99.5, 0.0))]
        + [("LINE", "MUROS", a, b) for a, b in TRIANGULO]
        + [
            ("TEXT", "TEXTOS", (1.5, -2.25), 0.3, 90.0, "Planta baja"),
            ("TEXT", "TEXTOS", (0.0, 5.0), 0.25, -45.0, "100% \u20ac real"),
        ],
    ),
    "SINCAPAS0002.DXF": ({}, [LINEA_A, ("TEXT", "B", (3.0, 4.0), 1.0, 0.0, "sin tabla")]),
    "VACIO0003.DXF": ({}, []),
    "TABLAVACIA0004.DXF": ({}, []),
    "ENTABLA0005.DXF": ({"A": 3}, [LINEA_A, ("TEXT", "A", (1.0, 2.0), 0.5, 0.0, "tras la tabla")]),
    "CIERRAENTABLA0006.DXF": ({"B": 5}, []),
    "NOFINITOS0007.DXF": ({}, [LINEA_A]),
    "FUERA0008.DXF": ({}, [LINEA_A]),
    "DESORDEN0009.DXF": ({}, [LINEA_A]),
    "CONTROL0010.DXF": ({"a^Jb": 2}, [("TEXT", "a^Jb", (0.0, 0.0), 1.0, 0.0, "x^Iy^M^J  0^JEOF")]),
    "PRIMERO0011.DXF": ({}, [LINEA_A]),
    "SEGUNDO0012.DXF": ({}, [("LINE", "B", (0.0, 0.5), (0.0, 99.5))]),
}

# Layers every document has in ezdxf, drawn or not.
CAPAS_DE_EZDXF = {"0", "Defpoints"}


def cerca(a, b):
    return all(math.isclose(x, y, abs_tol=1e-6) for x, y in zip(a, b))


def comprueba(ruta, capas, entidades):
    fallos = []
    doc = ezdxf.readfile(ruta)
    auditoria = doc.audit()
    for error in auditoria.errors:
        fallos.append(f"audit: {error.message}")
    leidas = {capa.dxf.name: capa.dxf.color for capa in doc.layers if capa.dxf.name not in CAPAS_DE_EZDXF}
    if leidas != capas:
        fallos.append(f"layers {leidas}, expected {capas}")
    leidas = list(doc.modelspace())
    if len(leidas) != len(entidades):
        fallos.append(f"{len(leidas)} entities, expected {len(entidades)}")
    for i, (e, esperada) in enumerate(zip(leidas, entidades)):
        tipo, capa = esperada[0], esperada[1]
        if e.dxftype() != tipo or e.dxf.layer != capa:
            fallos.append(f"entity {i}: {e.dxftype()} on {e.dxf.layer}, expected {tipo} on {capa}")
            continue
        if tipo == "LINE":
            leido = (tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2])
            if not (cerca(leido[0], esperada[2]) and cerca(leido[1], esperada[3])):
                fallos.append(f"entity {i}: line {leido}, expected {esperada[2:]}")
        else:
            leido = (tuple(e.dxf.insert)[:2], e.dxf.height, e.dxf.rotation, e.dxf.text)
            if not (
                cerca(leido[0], esperada[2])
                and cerca((leido[1], leido[2]), esperada[3:5])
                and leido[3] == esperada[5]
            ):
                fallos.append(f"entity {i}: text {leido}, expected {esperada[2:]}")
    return fallos


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory(prefix="ravodxf_ezdxf_") as base:
        # The drawings directory lies one level down, so that a drawing that
        # climbed out of it would be seen beside it.
        dibujos = os.path.join(base, "cad")
        os.mkdir(dibujos)
        subprocess.run([sys.argv[1], dibujos], check=True)
        fallos = []
        fuera = sorted(set(os.listdir(base)) - {"cad"})
        if fuera:
            fallos.append(f"outside the drawings directory: {fuera}")
        escritos = sorted(os.listdir(dibujos))
        if escritos != sorted(DIBUJOS):
            fallos.append(f"drawings {escritos}, expected {sorted(DIBUJOS)}")
        for nombre in escritos:
            if nombre not in DIBUJOS:
                continue
            try:
                fallos += [f"{nombre}: {f}" for f in comprueba(os.path.join(dibujos, nombre), *DIBUJOS[nombre])]
            except Exception as e:  # ezdxf refuses the file
                fallos.append(f"{nombre}: {type(e).__name__}: {e}")
    for f in fallos:
        print(f)
    print(f"{len(DIBUJOS)} drawings read with ezdxf {ezdxf.__version__}: {len(fallos)} faults")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
