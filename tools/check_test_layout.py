#!/usr/bin/env python3
"""Fails when the test tree stops mirroring the source tree.

A test file tests/unit/DIR/NAME_test.cpp or tests/gui/DIR/NAME_test.cpp
tests DIR/SUBJECT.cpp (or .h), where SUBJECT is NAME or NAME without an
aspect at its end (opt_tree_robustness_test.cpp tests optiontree/opt_tree);
tests/unit/support mirrors tests/support. Each of its suites is named after
the file: the subject in CamelCase, an aspect if the file needs more than one
fixture, then Test (OptTreeTest, OptTreeRobustnessTest). No two files share
a suite, so that ctest -R SUITE finds one file: a GUI test of a subject that
has a unit test too takes the aspect Gui (opt_tree_gui_test.cpp).
Tests of the program from outside (tests/program) mirror no source file,
but their suites follow the same naming.
  tools/check_test_layout.py    (from any folder of the repository)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SUITE = re.compile(
    r"^(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,"
    r"|INSTANTIATE_TEST_SUITE_P\(\s*\w+\s*,\s*(\w+)\s*,", re.M)


def camel(stem):
    return "".join(part[:1].upper() + part[1:] for part in stem.split("_"))


def subject_of(test):
    """The source file a mirrored test file tests, or None."""
    kind, *folders = test.relative_to(ROOT / "tests").parent.parts
    if kind not in ("unit", "gui"):
        return None
    if folders[:1] == ["support"]:
        base = ROOT.joinpath("tests", *folders)
    else:
        base = ROOT.joinpath(*folders)
    words = test.name.removesuffix("_test.cpp").split("_")
    for n in range(len(words), 0, -1):
        stem = "_".join(words[:n])
        for ext in (".cpp", ".h"):
            if (base / (stem + ext)).is_file():
                return base / (stem + ext)
    return False


def main():
    problems = []
    owners = {}
    tests = sorted((ROOT / "tests").rglob("*_test.cpp"))
    for test in tests:
        where = test.relative_to(ROOT)
        subject = subject_of(test)
        if subject is False:
            problems.append(f"{where}: no source file it mirrors")
            continue
        prefix = camel(subject.stem) if subject else camel(test.name.removesuffix("_test.cpp"))
        for match in SUITE.finditer(test.read_text(encoding="utf-8")):
            suite = match.group(1) or match.group(2)
            if not (suite.startswith(prefix) and suite.endswith("Test")):
                problems.append(f"{where}: suite {suite} is not named {prefix}...Test")
            owner = owners.setdefault(suite, where)
            if owner != where:
                problems.append(f"{where}: suite {suite} is also in {owner}")
                owners[suite] = where
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"test layout: {len(tests)} test files mirror their sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
