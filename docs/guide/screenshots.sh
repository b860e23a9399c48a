#!/usr/bin/env bash
# Retakes the user guide's screenshots from the running program: the demo
# (kx-sim with the stack-mixed profile, scripts/run-demo.sh) on a virtual
# screen with a window manager, one window per picture, each cropped to its
# window and reduced to 256 colours so that the pictures stay small.
#
#   bash docs/guide/screenshots.sh [DISPLAY_NUMBER]     (default 223)
#
# Needs a build (build/, or the folder $KX_BUILD_DIR names), Xvfb, openbox,
# xdotool and ImageMagick (import, convert).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=docs/guide/images
display=":${1:-223}"
work=$(mktemp -d -t crestline-shots.XXXXXX)
xvfb_pid=""
wm_pid=""
demo_pid=""

stop() { # PID: ends that process if it still runs, and waits for it
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
close_demo() {
  [ -n "$demo_pid" ] || return 0
  # The manager runs under the demo script, which stops kx-sim once it ends.
  local manager
  for manager in $(pgrep -P "$demo_pid" -x crestline || true); do
    kill -TERM "$manager" 2>/dev/null || true
  done
  for _ in $(seq 1 50); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop "$demo_pid"
  demo_pid=""
}
cleanup() {
  close_demo
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing" >&2; exit 1; }
done

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# The id of the first visible window whose title matches PATTERN, waiting up
# to 30 seconds for it.
window() {
  local id=""
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshots: no window \"$1\"" >&2
  return 1
}

# Saves window ID as images/NAME.png: 256 colours, no metadata.
take() {
  import -window "$2" "$work/$1.png"
  convert "$work/$1.png" -strip -colors 256 -define png:compression-level=9 "PNG8:$out/$1.png"
  echo "screenshots: $out/$1.png"
}

# Starts the demo with ARGS for the manager and waits for the main window,
# whose title is the device's address, and for its panels to be read.
demo() {
  bash scripts/run-demo.sh "$@" >"$work/demo.log" 2>&1 &
  demo_pid=$!
  window '^127\.0\.0\.1$' >/dev/null
  # Discovery, then a few LED readings.
  sleep 8
}

mkdir -p "$out"

demo
take main-window "$(window '^127\.0\.0\.1$')"
xdotool key --window "$(window '^127\.0\.0\.1$')" ctrl+k
find=$(window '^Find a Command$')
xdotool type --window "$find" --delay 80 "port"
sleep 1
take find-command "$find"
close_demo

demo --open "Layer 2 Management > Port Management > Port Control Table"
take generic-table "$(window '^Port Control Table')"
close_demo

demo --open "VLAN > 802.1Q > 802.1Q VLAN > Static Table"
take vlan-static "$(window '^Static Table')"
close_demo

# The connect dialog, the demo's device chosen from the known devices.
bash scripts/run-demo.sh --connect >"$work/demo.log" 2>&1 &
demo_pid=$!
sleep 2
take connect-dialog "$(window '^Connect to a Device$')"
close_demo

du -ch "$out"/*.png | tail -n 1
