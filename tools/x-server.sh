# shellcheck shell=bash
# Sourced by scripts that run the program on a real X server: Xvfb with the
# openbox window manager, started once the caller has installed them
# (xvfb openbox x11-utils python3-xlib), and ended with the caller's shell.
#   start_x_server FOLDER DISPLAY [COMMAND PREFIX...]
# FOLDER receives the display number and both logs; an empty DISPLAY lets
# Xvfb pick a free one. A prefix (e.g. taskset -c 0,1) runs before both
# servers. Exports DISPLAY; returns 1, naming openbox's log, when the window
# manager does not take windows within 20 s. x_server_pids lists what it
# started, stopped in reverse order on exit.

x_server_pids=()
stop_x_server() {
  local i
  for ((i = ${#x_server_pids[@]} - 1; i >= 0; i--)); do
    kill "${x_server_pids[i]}" 2>/dev/null || true
  done
  for pid in "${x_server_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_x_server EXIT

start_x_server() {
  local folder=$1 display=$2
  shift 2
  rm -f "$folder/display"
  if [ -n "$display" ]; then
    "$@" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    x_server_pids+=($!)
    echo "${display#:}" >"$folder/display"
  else
    "$@" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" \
      >"$folder/xvfb.log" 2>&1 &
    x_server_pids+=($!)
  fi
  for _ in $(seq 50); do
    [ -s "$folder/display" ] && xdpyinfo -display ":$(cat "$folder/display")" >/dev/null 2>&1 && break
    sleep 0.2
  done
  DISPLAY=":$(cat "$folder/display")"
  export DISPLAY
  "$@" openbox >"$folder/openbox.log" 2>&1 &
  x_server_pids+=($!)
  # openbox announces itself before it takes new windows: a program started
  # at once went unmanaged in 14 of 100 starts.
  if ! /usr/bin/python3 tools/xsession_wm_ready.py --seconds 20; then
    echo "openbox did not start; its log: $folder/openbox.log" >&2
    return 1
  fi
}
