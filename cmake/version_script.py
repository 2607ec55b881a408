#!/usr/bin/env python3
"""Writes a linker version script exporting exactly the functions the headers
declare with the export macro: template instances of the standard library
would otherwise leak into the dynamic symbol table."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "exports"))
from check_exports import declared  # noqa: E402


def main() -> int:
    out, macro, header_dir = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    names = sorted(declared(header_dir, macro))
    text = "{\n  global:\n" + "".join(f"    {n};\n" for n in names) + "  local: *;\n};\n"
    if not out.exists() or out.read_text() != text:
        out.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
