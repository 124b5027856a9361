#!/usr/bin/env bash
# Passes its input through but for the progress lines (those matching the
# extended regular expression given), which it shows on one line: on a
# terminal each replaces the one before; elsewhere, as in a log, only the
# last one is printed. Their leading blanks go and runs of padding dots
# shrink to three.
set -uo pipefail
progress=$1

on_terminal=false
[ -t 1 ] && on_terminal=true
columns=$(tput cols 2>/dev/null || echo 80)
last=""

end_progress() {
  [ -z "$last" ] && return
  if $on_terminal; then printf '\n'; else printf '%s\n' "$last"; fi
  last=""
}

while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line =~ $progress ]]; then
    last=$(sed -E 's/^ +//; s/ \.{4,} / ... /' <<<"$line")
    $on_terminal && printf '\r\033[K%s' "${last:0:columns-1}"
  else
    end_progress
    printf '%s\n' "$line"
  fi
done
end_progress
