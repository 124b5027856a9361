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
$x_server && deps+=(xvfb openbox x11-utils python3-xlib)
[ -n "$cpus" ] && deps+=(util-linux)
tools/install-deps.sh "${deps[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
suffix=
if $x_server; then
  suffix=-x
  run=build-bench/x-server
  mkdir -p "$run"
  # shellcheck source=tools/x-server.sh
  . tools/x-server.sh
  start_x_server "$run" "$display" "${pin[@]}"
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
