#!/usr/bin/env bash
# Builds the libFuzzer executables with clang (ASan, UBSan, LSan) and fuzzes
# the targets from their committed seeds, giving the time to the targets
# whose coverage still grows: a first round of every target, then rounds
# of the targets that found new coverage in their last round, until the
# budget is spent or no target grows any more. Fails on any crash, leak,
# timeout or out-of-memory stop; the input that caused it is kept in the
# build folder's artifacts/ and copied into the target's seeds as
# finding-<name>, where the seed replay test keeps failing on it until the
# code is mended.
#   tools/ci-fuzz.sh [budget in target-seconds, default 600]
# Targets run side by side, one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-600}
first_round=15
later_round=30
# The fuzz preset builds the fuzz executables of the sanitize build; the X
# session, which .ci/run runs beside this stage, builds the same folder, so
# the two builds take turns.
dir=build-ci-sanitize
# clang, its sanitizer runtimes and libFuzzer.
tools/install-deps.sh clang libclang-rt-14-dev
mkdir -p "$dir"
{
  flock 8
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -- -j"$(nproc)"
} 8<"$dir"

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/artifacts"
rm -rf "$dir/fuzz-work"

# How much a run's coverage grew in the last third of its inputs, from
# libFuzzer's status lines ("#<inputs> ... cov: <edges> ..."): a target
# still finding new edges late in its run gets more time.
late_growth() {
  awk '/^#[0-9]+\t/ && /cov: / {
         n[k] = substr($1, 2) + 0; match($0, /cov: [0-9]+/); c[k] = substr($0, RSTART + 5, RLENGTH - 5) + 0; k++ }
       END { if (k == 0) { print 0; exit } base = c[0]
             for (i = 0; i < k; i++) if (n[i] <= n[k - 1] * 2 / 3) base = c[i]
             print c[k - 1] - base }' "$1"
}

# One run of a target for some seconds; its new inputs go to a scratch
# folder, the committed seeds stay as they are. Writes <log>.status.
fuzz_once() {
  local name=$1 seconds=$2 log=$3
  local work="$dir/fuzz-work/$name"
  mkdir -p "$work"
  if "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" "$work" \
       "fuzz/corpus/$name" >"$log" 2>&1; then
    echo clean >"$log.status"
  else
    echo failed >"$log.status"
  fi
}

declare -A executions
failed=()
spent=0
round=1
targets=()
for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
while [ ${#targets[@]} -ne 0 ] && [ "$spent" -lt "$budget" ]; do
  seconds=$([ "$round" -eq 1 ] && echo "$first_round" || echo "$later_round")
  left=$(((budget - spent) / ${#targets[@]}))
  [ "$round" -gt 1 ] && [ "$left" -lt "$seconds" ] && seconds=$left
  [ "$seconds" -lt 5 ] && break
  echo "round $round: ${seconds}s for ${targets[*]}"
  running=0
  for name in "${targets[@]}"; do
    fuzz_once "$name" "$seconds" "$dir/fuzz-$name-$round.log" &
    running=$((running + 1))
    if [ "$running" -ge "$(nproc)" ]; then wait -n || true; running=$((running - 1)); fi
  done
  wait
  spent=$((spent + seconds * ${#targets[@]}))
  next=()
  for name in "${targets[@]}"; do
    log="$dir/fuzz-$name-$round.log"
    if [ "$(cat "$log.status")" != clean ]; then
      echo "fuzz_$name: FAILED (log: $log)"
      tail -n 60 "$log"
      for artifact in "$dir/artifacts/$name"-*; do
        [ -f "$artifact" ] && cp "$artifact" "fuzz/corpus/$name/finding-${artifact##*/"$name"-}"
      done
      failed+=("$name")
      continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    executions[$name]=$((${executions[$name]:-0} + ${runs:-0}))
    gain=$(late_growth "$log")
    echo "fuzz_$name: ${runs:-?} executions in ${seconds}s ($((${runs:-0} / seconds))/s), coverage +$gain in its last third"
    if [ "$gain" -gt 0 ]; then next+=("$name"); fi
  done
  targets=("${next[@]+"${next[@]}"}")
  round=$((round + 1))
done
for name in "${!executions[@]}"; do
  echo "fuzz_$name: ${executions[$name]} executions in all"
done | sort
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}; their inputs are in fuzz/corpus/<target>/finding-*" >&2
  exit 1
fi
