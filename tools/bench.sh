#!/usr/bin/env bash
# Builds the benchmark of the option tree beside Qt's own tree and list
# widgets and runs it. It prints Google Benchmark's report, then the table of
# medians with the ratios and the floor, and the medians at every size, which
# it also draws into build-bench/scaling.png (build-bench/scaling-x.png on
# an X server).
#   tools/bench.sh [--x-server] [--display=:N] [--cpus=LIST] [benchmark arguments]
# Headless on Qt's offscreen platform by default; --x-server runs it on a
# real X server instead (Xvfb with the openbox window manager, on a free
# display or the one of --display), where showing the pixels costs what it
# costs a user. --cpus=LIST runs it, and the X server, on those CPUs only
# (taskset). Other
# arguments go to the benchmark, e.g. --rounds=5, --sizes=1000,10000 or
# --benchmark_filter=open.
set -euo pipefail
cd "$(dirname "$0")/.."
x_server=false
display=
cpus=
args=()
for arg in "$@"; do
  case $arg in
    --x-server) x_server=true ;;
    --display=*) display=${arg#--display=} ;;
    --cpus=*) cpus=${arg#--cpus=} ;;
    *) args+=("$arg") ;;
  esac
done

deps=(gnuplot-nox)
$x_server && deps+=(xvfb openbox x11-utils)
[ -n "$cpus" ] && deps+=(util-linux)
tools/install-deps.sh "${deps[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"$(nproc)"

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
suffix=
pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT
if $x_server; then
  suffix=-x
  run=build-bench/x-server
  mkdir -p "$run"
  rm -f "$run/display"
  if [ -n "$display" ]; then
    "${pin[@]}" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
    pids+=($!)
    echo "${display#:}" >"$run/display"
  else
    "${pin[@]}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
    pids+=($!)
  fi
  for _ in $(seq 50); do
    [ -s "$run/display" ] && xdpyinfo -display ":$(cat "$run/display")" >/dev/null 2>&1 && break
    sleep 0.2
  done
  DISPLAY=":$(cat "$run/display")"
  export DISPLAY
  "${pin[@]}" openbox >"$run/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.2; done
  # openbox announces itself before it manages windows: a window shown at
  # once may never be exposed.
  sleep 1
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

data="build-bench/medians$suffix.dat"
chart="build-bench/scaling$suffix.png"
"${pin[@]}" build-bench/bench/option_tree_bench --chart_data="$data" "${args[@]}"
if gnuplot -e "data='$data'; chart='$chart'" bench/scaling.gp 2>/dev/null; then
  echo "Chart: $chart"
else
  echo "No chart: it needs every operation measured."
fi
