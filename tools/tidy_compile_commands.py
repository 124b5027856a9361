#!/usr/bin/env python3
"""Writes the build's compile commands for clang-tidy: FOLDER/tidy/compile_commands.json.

The build precompiles Qt's and GoogleTest's headers with gcc, and clang,
asked to include the precompiled header, finds gcc's file and stops. The
commands for tidy are the build's own without the precompiled header: each
file then includes what it names itself, as it must anyway.
  tools/tidy_compile_commands.py [build folder, default build]
  clang-tidy-14 -p build/tidy FILE.cpp
"""
import json
import pathlib
import shlex
import sys


def without_precompiled_header(arguments):
    """gcc's -Winvalid-pch -include .../cmake_pch.hxx, and clang's -Xclang pairs naming it."""
    out = []
    for argument in arguments:
        if argument == "-Winvalid-pch":
            continue
        if "cmake_pch" in argument and out and out[-1] in ("-include", "-Xclang"):
            out.pop()
            if out and out[-1] in ("-include-pch", "-include") and len(out) > 1 and out[-2] == "-Xclang":
                out.pop()
                out.pop()
            continue
        out.append(argument)
    return out


def main(argv):
    build = pathlib.Path(argv[0] if argv else "build")
    entries = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    for entry in entries:
        arguments = entry.pop("arguments", None) or shlex.split(entry.pop("command"))
        entry["arguments"] = without_precompiled_header(arguments)
    (build / "tidy").mkdir(exist_ok=True)
    (build / "tidy" / "compile_commands.json").write_text(json.dumps(entries, indent=1),
                                                          encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
