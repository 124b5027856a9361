#!/usr/bin/env python3
"""Fails when a page names a file, folder or function that the code does not have.

In the pages' code spans:
  `path/to/file.cpp`, `path/to/folder/`   the file or folder exists;
  `path/to/file.cpp:Name`                 the file exists and has the word
                                          Name (Class::Member, or a word);
  `Class::Member`                         some tracked C++ file has it.
Other code spans (commands, plain words) are not checked. A span is a path
when it has a slash and no space; a path inside a fenced block is checked
too when it stands first on its line (the library graph, a file tree).
  tools/check_doc_references.py [page ...]   (default: docs/*.md)
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SPAN = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^```.*?^```", re.S | re.M)
MEMBER = re.compile(r"^~?[A-Za-z_]\w*(::~?[A-Za-z_]\w*)+$")
PATH = re.compile(r"^[\w.+-]+(/[\w.+-]+)*/?$")


def tracked_sources():
    listed = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    return [(ROOT / name).read_text(encoding="utf-8") for name in listed]


def has_word(text, name):
    return re.search(r"(?<![\w:])" + re.escape(name) + r"(?!\w)", text) is not None


def defines(text, name):
    """Whether the text defines name, or declares Class::Member in its class."""
    if has_word(text, name):
        return True
    owner, _, member = name.rpartition("::")
    return bool(owner) and re.search(r"\b(class|struct)\s+" + re.escape(owner.split("::")[-1]) +
                                     r"\b", text) is not None and has_word(text, member)


def problems_in(page, sources):
    text = page.read_text(encoding="utf-8")
    spans = [span for span in SPAN.findall(FENCE.sub("", text))]
    for block in FENCE.findall(text):
        for line in block.splitlines()[1:-1]:
            first = line.split()[0] if line.split() else ""
            if "/" in first and PATH.match(first):
                spans.append(first)
    for span in spans:
        where, _, name = span.partition(":") if "/" in span else ("", "", span)
        if where:
            if " " in where or not PATH.match(where):
                continue
            path = ROOT / where
            if not path.exists():
                yield f"{span}: no such file or folder"
            elif name and not (path.is_file() and defines(path.read_text(encoding="utf-8"), name)):
                yield f"{span}: {where} has no {name}"
        elif MEMBER.match(name):
            if not any(defines(source, name) for source in sources):
                yield f"{span}: no source file has it"


def main(argv):
    pages = [pathlib.Path(arg).resolve() for arg in argv] or sorted((ROOT / "docs").glob("*.md"))
    sources = tracked_sources()
    failed = False
    for page in pages:
        for problem in problems_in(page, sources):
            print(f"{page.relative_to(ROOT)}: {problem}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    print(f"doc references: {len(pages)} pages, every named file and function exists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
