#!/usr/bin/env bash
# Runs the sanitized program (ASan, UBSan without recovery, LSan) on a real
# X server (Xvfb with the openbox window manager) and drives it for a bounded
# time with seeded random input over the frame, every menu, every dialog and
# the About box, ending with Alt+F4 (tools/xsession_input.py). Fails on any
# sanitizer report, a crash, a hang (a ping unanswered for 2 s), an exit
# code other than 0 and resident memory growing after warm-up beyond the
# bound. Prints the seed; the same seed replays the same choices.
#   tools/ci-xsession.sh [--seed N] [--seconds S] [--display :N]
# Without --display (or ZORVEX_XSESSION_DISPLAY), Xvfb picks a free display
# number itself.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
seconds=60
display=${ZORVEX_XSESSION_DISPLAY:-}
while [ $# -gt 0 ]; do
  case $1 in
    --seed) seed=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) echo "usage: $0 [--seed N] [--seconds S] [--display :N]" >&2; exit 2 ;;
  esac
done
# Measured over four seeds: 87 to 102 MB once warm, then at most 7 MB more
# by the end of the minute; growth beyond this bound is memory the program
# keeps piling up.
rss_growth_mb=40

tools/install-deps.sh xvfb openbox x11-utils python3 python3-xlib
# The sanitized build of tools/ci-sanitize.sh, through the same preset;
# .ci/run fuzzes in the same folder beside this stage, so the two builds
# take turns.
dir=build-ci-sanitize
mkdir -p "$dir"
{
  flock 8
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -- -j"$(nproc)"
} 8<"$dir"
out="$dir/xsession/seed-$seed"
rm -rf "$out" && mkdir -p "$out"
echo "X session seed: $seed (replay: tools/ci-xsession.sh --seed $seed --seconds $seconds)"

# shellcheck source=tools/x-server.sh
. tools/x-server.sh
if ! start_x_server "$out" "$display"; then
  echo "X session FAILED (seed $seed): no window manager" >&2
  exit 1
fi

# A small quarantine of freed blocks (256 MB by default), so that resident
# memory shows what the program holds rather than how full the quarantine
# is; a block is still caught when used within the next 16 MB of frees.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:quarantine_size_mb=16:log_path=$PWD/$out/sanitizer"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$PWD/$out/sanitizer"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
"$dir/app/zorvex" >"$out/program.log" 2>&1 &
program=$!
x_server_pids+=("$program")

failures=()
# Debian's interpreter, which has the Xlib binding installed beside it.
/usr/bin/python3 tools/xsession_input.py --pid "$program" --seed "$seed" --seconds "$seconds" \
  --rss-growth-mb "$rss_growth_mb" | tee "$out/report.txt" || failures+=("input driver (exit $?)")

# The leak check at exit takes a while under the sanitizers.
for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$program" 2>/dev/null; then
  failures+=("the program was still running 60 s after the input ended")
  kill -ABRT "$program" 2>/dev/null || true
fi
code=0
wait "$program" || code=$?
[ "$code" -eq 0 ] || failures+=("the program exited with code $code")
for report in "$out"/sanitizer*; do
  [ -e "$report" ] || continue
  failures+=("sanitizer report $report")
  cat "$report"
done

if [ ${#failures[@]} -ne 0 ]; then
  printf 'X session FAILED (seed %s):\n' "$seed" >&2
  printf '  %s\n' "${failures[@]}" >&2
  echo "Program output: $out/program.log" >&2
  exit 1
fi
echo "X session clean (seed $seed)"
