#!/usr/bin/env python3
"""The names a shared object exports must be exactly the functions its headers
declare with the export macro: nothing missing, nothing extra."""
import pathlib
import re
import subprocess
import sys


def declared(header_dir: pathlib.Path, macro: str) -> set[str]:
    names = set()
    pattern = re.compile(macro + r"\s+[^;(){}#]*?\b([A-Za-z_]\w*)\s*\(")
    interno = re.compile(r"\bPLATAFORMA_NOMBRE_INTERNO\((\w+)\)")
    for header in sorted(header_dir.glob("*.h")):
        text = header.read_text(encoding="utf-8", errors="replace")
        text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
        text = re.sub(r"//[^\n]*", " ", text)
        text = re.sub(r"#\s*define[^\n]*(\\\n[^\n]*)*", " ", text)
        names.update(pattern.findall(text))
        # A declaration may give its symbol another name than its C name.
        for name in interno.findall(text):
            names.discard(name)
            names.add("tolvano2_interno_" + name)
    return names


def exported(library: str) -> set[str]:
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[1] in "TtWwiDdBbRrVv":
            names.add(parts[2].split("@")[0])
    # Symbols the toolchain itself puts into every shared object.
    return {n for n in names if not n.startswith(("_init", "_fini", "__bss_start", "_edata", "_end",
                                                   "__asan", "__ubsan", "__odr_asan", "__sanitizer"))}


# The Windows names a program needs for the handles the library hands out (the
# formula typesetter's metafiles); every other Windows call of the base layer
# is served to the library under an internal name.
WINDOWS_NAMES_KEPT = {"DeleteEnhMetaFile", "GetEnhMetaFileBits"}
WINDOWS_NAME = re.compile(r"^[A-Z][a-z]+(?:[A-Z][a-z0-9]*)+[A-Z]?$")


def main() -> int:
    library, macro, header_dir = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    want, have = declared(header_dir, macro), exported(library)
    missing, extra = sorted(want - have), sorted(have - want)
    for name in missing:
        print(f"declared but not exported: {name}")
    for name in extra:
        print(f"exported but not declared: {name}")
    windows = sorted(n for n in have if WINDOWS_NAME.match(n) and n not in WINDOWS_NAMES_KEPT)
    for name in windows:
        print(f"Windows name exported: {name}")
    print(f"{library}: {len(have)} exported, {len(want)} declared")
    return 1 if missing or extra or windows else 0


if __name__ == "__main__":
    sys.exit(main())
