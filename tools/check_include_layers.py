#!/usr/bin/env python3
"""Fails on an include that the CMake link graph does not allow.

Every library reaches every header from the source root, so the compiler
cannot tell a layer from the one above it; this check can. A file belongs
to the targets that compile it; a header to the targets that compile the
.cpp of its name beside it, or list it, or else to the targets that compile
the other .cpp files of its folder. A file of target T may include
a header of T, of a library T links, and of the libraries those link
PUBLIC or INTERFACE, as CMake passes usage requirements on; and only a
target that sees a Qt6:: library may include a Qt header. The headers
under a folder that a target exports as an include directory (other than
the source root, which serves every library) are that target's.
  tools/check_include_layers.py    (reads the tracked CMakeLists.txt files)
"""
import collections
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
COMMAND = re.compile(r"^\s*(add_library|add_executable|target_link_libraries|target_sources|"
                     r"target_include_directories)\s*\(((?:[^()]|\([^()]*\))*)\)", re.M | re.S)
GENERATOR = re.compile(r"^\$<(?:BUILD_INTERFACE:|LINK_LIBRARY:[^,]*,)([^>]*)>$")
KINDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "EXCLUDE_FROM_ALL", "IMPORTED",
         "WIN32"}
VISIBILITY = {"PUBLIC", "PRIVATE", "INTERFACE"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]+)>", re.M)


def tracked(*patterns):
    out = subprocess.run(["git", "ls-files", *patterns], cwd=ROOT, check=True,
                         capture_output=True, text=True).stdout.split()
    return [ROOT / name for name in out]


def read_targets():
    """Sources per target (headers under the folders it exports included), and
    its links as (visibility, library)."""
    sources = collections.defaultdict(set)
    links = collections.defaultdict(list)
    exported = collections.defaultdict(set)
    aliases = {}
    for cmake in tracked("CMakeLists.txt", "*/CMakeLists.txt"):
        text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
        for command, body in COMMAND.findall(text):
            name, *words = body.split()
            words = [GENERATOR.sub(r"\1", word) for word in words]
            if command == "add_library" and words[:1] == ["ALIAS"]:
                aliases[name] = words[1]
                continue
            if command == "target_link_libraries":
                visibility = "PUBLIC"  # the plain signature passes everything on
                for word in words:
                    if word in VISIBILITY:
                        visibility = word
                    elif not word.startswith("$<"):
                        links[name].append((visibility, word))
                continue
            visibility = "PRIVATE"
            sources[name]  # a target without sources is a target too
            for word in words:
                if word in VISIBILITY:
                    visibility = word
                if word in KINDS or word.startswith("${GENERATED}") or word.startswith("$<"):
                    continue
                path = word.replace("${PROJECT_SOURCE_DIR}", str(ROOT))
                path = path.replace("${CMAKE_CURRENT_SOURCE_DIR}", str(cmake.parent))
                path = (cmake.parent / path).resolve()
                if command == "target_include_directories":
                    # The source root serves every library; a folder of its own marks a library's headers.
                    if visibility != "PRIVATE" and path != ROOT and path.is_dir():
                        exported[name].add(path)
                elif path.suffix in (".cpp", ".h"):
                    sources[name].add(path)
    for name, folders in exported.items():
        for header in tracked("*.h"):
            if any(folder in header.parents for folder in folders):
                sources[name].add(header)
    for name, deps in links.items():
        links[name] = [(visibility, aliases.get(dep, dep)) for visibility, dep in deps]
    return sources, links


def visible_targets(target, links):
    """The target and what its files may include from, as CMake passes it on."""
    passed = {}

    def passed_on(library):
        if library not in passed:
            passed[library] = {library}
            for visibility, dep in links.get(library, []):
                if visibility != "PRIVATE":
                    passed[library] |= passed_on(dep)
        return passed[library]

    seen = {target}
    for _, dep in links.get(target, []):
        seen |= passed_on(dep)
    return seen


def owners_of_headers(sources):
    compiled_by = collections.defaultdict(set)
    for target, files in sources.items():
        for path in files:
            compiled_by[path].add(target)
    owners = {}
    for header in tracked("*.h"):
        named = compiled_by.get(header.with_suffix(".cpp"), set()) | compiled_by.get(header, set())
        if named:
            owners[header] = named
            continue
        beside = {target for path, targets in compiled_by.items()
                  if path.parent == header.parent and path.suffix == ".cpp" for target in targets}
        if beside:
            owners[header] = beside
    return compiled_by, owners


def main():
    sources, links = read_targets()
    compiled_by, header_owners = owners_of_headers(sources)
    problems = []
    checked = 0
    for path in tracked("*.cpp", "*.h"):
        targets = compiled_by.get(path) if path.suffix == ".cpp" else header_owners.get(path)
        where = path.relative_to(ROOT)
        if not targets:
            problems.append(f"{where}: no target compiles it or its folder")
            continue
        text = path.read_text(encoding="utf-8")
        # Each target that compiles a .cpp must allow its includes; a header
        # shared by several targets needs one of them to.
        contexts = [[t] for t in sorted(targets)] if path.suffix == ".cpp" else [sorted(targets)]
        for context in contexts:
            target = " or ".join(context)
            allowed = set().union(*(visible_targets(t, links) for t in context))
            for name in INCLUDE.findall(text):
                included = ROOT / name
                if not included.is_file() or included == path:
                    continue
                checked += 1
                owners = header_owners.get(included, set())
                if not owners & allowed:
                    problems.append(f"{where}: includes {name} of {', '.join(sorted(owners))}, "
                                    f"which {target} does not link")
            if QT_INCLUDE.search(text) and not any(t.startswith("Qt6::") for t in allowed):
                problems.append(f"{where}: includes Qt, which {target} does not link")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"include layers: {checked} includes, each of a library its file links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
