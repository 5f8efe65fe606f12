#!/usr/bin/env python3
"""Checks that every layer includes only itself and the layers its CMake file declares.

A layer is a folder at the root whose CMakeLists.txt calls trackside_layer(NAME DEPS ...).
Every `#include "x/..."` in its sources and headers whose first folder is a folder of the root
must name the layer itself or one of its declared DEPS; anything else is reported with the file,
the line and the include, and the check fails. Includes of other kinds (<...>, or a first part
that is no folder of the root) are left to the compiler.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script sits in)
"""
import pathlib
import re
import sys

LAYER_CALL = re.compile(r"trackside_layer\s*\(([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".inl", ".cpp", ".cc"}


def declared_layers(root):
    """Maps each layer folder to (layer name, the names its DEPS list)."""
    layers = {}
    for cmake in sorted(root.glob("*/CMakeLists.txt")):
        text = "\n".join(line.split("#", 1)[0] for line in cmake.read_text().splitlines())
        for call in LAYER_CALL.finditer(text):
            args = call.group(1).split()
            if not args:
                continue
            deps = args[args.index("DEPS") + 1 :] if "DEPS" in args else []
            layers[cmake.parent.name] = (args[0], deps)
    return layers


def violations(root):
    layers = declared_layers(root)
    top_folders = {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")}
    folder_of = {name: folder for folder, (name, _) in layers.items()}
    found = []
    for folder, (name, deps) in sorted(layers.items()):
        allowed = {folder} | {folder_of[d] for d in deps if d in folder_of}
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                target = match.group(1).split("/", 1)[0]
                if target in top_folders and target not in allowed:
                    found.append(
                        f"{path.relative_to(root)}:{number}: {line.strip()}: layer {name} "
                        f"does not declare {target} (DEPS: {' '.join(deps) or 'none'})")
    return layers, found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else __file__).resolve()
    if len(sys.argv) <= 1:
        root = root.parent.parent
    layers, found = violations(root)
    if not layers:
        print(f"{root}: no trackside_layer() found in any */CMakeLists.txt", file=sys.stderr)
        return 2
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} include(s) reach a layer that is not declared", file=sys.stderr)
        return 1
    print(f"{len(layers)} layers include only what they declare")
    return 0


if __name__ == "__main__":
    sys.exit(main())
