#!/usr/bin/env bash
# Builds the libFuzzer executables with clang (ASan, UBSan, LSan) and fuzzes
# every target for a fixed time, starting from its committed seeds. Fails on
# any crash, leak, timeout or out-of-memory stop; the input that caused it
# is kept in the build folder's artifacts/.
#   tools/ci-fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
dir=build-ci-fuzz
# clang, its sanitizer runtimes and libFuzzer.
tools/install-deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -- -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/artifacts"
failed=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  # New inputs go to a scratch folder; the committed seeds stay as they are.
  work="$dir/fuzz-work/$name"
  rm -rf "$work" && mkdir -p "$work"
  log="$dir/fuzz-$name.log"
  if "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" "$work" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: ${runs:-?} executions in ${seconds}s, clean"
  else
    echo "fuzz_$name: FAILED (log: $log)"
    tail -n 60 "$log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
