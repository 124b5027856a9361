#!/usr/bin/env bash
# Fails on a test file that does not mirror its source file, on an include
# that the link graph does not allow, on a page of docs/ that names a file or
# function the code does not have, on any finding of shellcheck in the shell
# scripts or of pyflakes in the Python files, on C++ code that .clang-format
# would change, and on any finding of
# the checks in .clang-tidy in the project's own translation units and
# headers. clang-tidy reads the compile commands of the build folder
# (configured with the default preset when it is not there yet), each
# translation unit once.
#   tools/ci-style.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
tools/install-deps.sh clang-format-14 clang-tidy-14 shellcheck python3-pyflakes

tools/check_test_layout.py
tools/check_include_layers.py
tools/check_doc_references.py

mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck "${scripts[@]}"
mapfile -t pythons < <(git ls-files '*.py')
pyflakes3 "${pythons[@]}"
echo "shellcheck and pyflakes: ${#scripts[@]} shell scripts, ${#pythons[@]} Python files"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run -Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files formatted"

[ -f "$dir/compile_commands.json" ] || cmake --preset default -B "$dir" >/dev/null
# The build's own compile commands, less the precompiled headers clang cannot read.
tools/tidy_compile_commands.py "$dir"
# The tracked sources that the build compiles, each once.
mapfile -t units < <(comm -12 \
  <(git ls-files '*.cpp' | sed "s|^|$PWD/|" | sort) \
  <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$dir/compile_commands.json" | sort -u))
log="$dir/clang-tidy.log"
if ! printf '%s\n' "${units[@]}" |
     xargs -P "$(nproc)" -n 1 clang-tidy-14 -p "$dir/tidy" --quiet --warnings-as-errors='*' >"$log" 2>&1; then
  grep -Ev '^[0-9]+ (warning|error)s? .*generated\.$' "$log" >&2
  echo "clang-tidy: findings above (log: $log)" >&2
  exit 1
fi
echo "clang-tidy: ${#units[@]} translation units, no findings"
