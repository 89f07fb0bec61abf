#!/usr/bin/env bash
# The real program on a big screen at twice the scale (QT_SCALE_FACTOR=2 on
# a 1280 x 900 Xvfb: 640 x 450 of the window's pixels), once without and
# once under a window manager (openbox):
#   - the main window and the editor (F2) lie inside the screen, frame
#     included, so the File menu, Go, OK and Cancel can be reached;
#   - under the window manager, the border between the scene and the panel
#     moves with a mouse drag, and the window narrowed as far as it goes
#     keeps the blue Taoscope and Gravoscope captions whole.
#
#   BigScreen.sh PROGRAM CAPTION
# Exit 0 passed, 1 failed, 77 skipped (a tool is missing).
set -u
program=${1:?program}; caption=${2:?caption}
# shellcheck source=XSession.sh
source "$(dirname "$0")/XSession.sh"
require_tools xvfb-run Xvfb xdotool xprop xwininfo import convert openbox
make_scratch_home

# One run on its own X server; its findings go to $work/$1.result as
# key=value lines.
run() {
  local mode=$1
  start_x_server 1280x900x24 bash -s "$program" "$caption" "$work" "$mode" <<'SCRIPT'
source "$XSESSION_HELPER"
program=$1 caption=$2 work=$3 mode=$4
result="$work/$mode.result"; : >"$result"
note() { echo "$1" >>"$result"; }
if [[ $mode == wm ]]; then openbox >/dev/null 2>&1 & sleep 1; fi
QT_SCALE_FACTOR=2 "$program" >"$work/$mode.log" 2>&1 & pid=$!
# geometry WINDOW: X, Y, WIDTH, HEIGHT of its client area on the screen
# (xwininfo's: xdotool counts a window manager's frame twice).
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}
# inside NAME WINDOW: the window with its frame lies inside the screen.
inside() {
  local X Y WIDTH HEIGHT l=0 r=0 t=0 b=0 extents
  geometry "$2"
  extents=$(xprop -id "$2" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  [[ -n $extents ]] && IFS=', ' read -r l r t b <<<"$extents"
  note "$1_outer=$((X - l)),$((Y - t)),$((WIDTH + l + r))x$((HEIGHT + t + b))"
  if (( X - l >= 0 && Y - t >= 0 && X + WIDTH + r <= 1280 && Y + HEIGHT + b <= 900 )); then
    note "$1_inside=1"
  else
    note "$1_inside=0"
  fi
}
# blue TOP: pixels of pure blue in the 56-pixel strip from TOP down, across
# the window: the tab row, where Taoscope and Gravoscope stand.
blue() {
  local X Y WIDTH HEIGHT
  geometry "$win"
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${WIDTH}x56+${X}+$1" +repage -fill black +opaque "#0000FF" \
      -fill white -opaque "#0000FF" -format "%[fx:round(mean*w*h)]" info:
}
panel_top() {  # the top of the bottom panel at its designed height (2 x 192)
  local X Y WIDTH HEIGHT
  geometry "$win"
  echo $((Y + HEIGHT - 384))
}

win=$(wait_for_window "^$caption\$")
if [[ -z $win ]]; then note "no_window=1"; kill $pid; exit 0; fi
sleep 1.5
inside main "$win"
# The file name field (silver) ends left of Panel1 (its 2 x 270 pixels).
geometry "$win"
import -window root "$work/shot.png"
note "silver_under_panel1=$(convert "$work/shot.png" -crop "536x40+$((X + WIDTH - 536))+$((Y + HEIGHT - 44))" +repage \
    -fill black +opaque "#C0C0C0" -fill white -opaque "#C0C0C0" -format "%[fx:round(mean*w*h)]" info:)"

if [[ $mode == wm ]]; then
  top=$(panel_top)
  note "blue_at_start=$(blue "$top")"
  # Drag the border 100 window pixels up.
  geometry "$win"
  xdotool mousemove $((X + 100)) "$top" mousedown 1 sleep 0.3 mousemove $((X + 100)) $((top - 100)) \
      sleep 0.3 mousemove $((X + 100)) $((top - 200)) sleep 0.3 mouseup 1
  sleep 0.8
  note "blue_after_drag=$(blue $((top - 200)))"
  # Narrow the window as far as the window manager lets it.
  xdotool windowsize "$win" 100 "$HEIGHT"
  sleep 1
  note "blue_when_narrow=$(blue $(( $(panel_top) - 200 )))"
  geometry "$win"
  note "narrow_width=$WIDTH"
fi

xdotool windowfocus --sync "$win" key F2
editor=$(wait_for_window "^ Editing of gravon's or taon's values\$")
if [[ -n $editor ]]; then sleep 1; inside editor "$editor"; xdotool windowfocus --sync "$editor" key Escape; else note "editor_inside=none"; fi
sleep 0.5
kill $pid; wait $pid 2>/dev/null
exit 0
SCRIPT
}

failed=0
check() {  # check MODE KEY VALUE WHAT
  if grep -qx "$2=$3" "$work/$1.result"; then echo "ok: $4"; else echo "FAIL: $4"; failed=1; fi
}
for mode in bare wm; do
  run "$mode" || exit 1
  echo "--- $mode"; cat "$work/$mode.result"
  check "$mode" main_inside 1 "$mode: the main window lies inside the screen"
  check "$mode" editor_inside 1 "$mode: the editor lies inside the screen"
  check "$mode" silver_under_panel1 0 "$mode: the file name field ends left of Panel1"
done
# shellcheck disable=SC1090
source <(grep -E '^(blue_|narrow_)' "$work/wm.result")
if (( ${blue_at_start:-0} > 100 && ${blue_after_drag:-0} == ${blue_at_start:-0} )); then
  echo "ok: the dragged border moved the panel up"
else echo "FAIL: the dragged border did not move the panel up"; failed=1; fi
if (( ${blue_when_narrow:-0} == ${blue_at_start:-0} && ${narrow_width:-0} > 100 )); then
  echo "ok: narrowed to ${narrow_width:-?}, Taoscope and Gravoscope stay whole"
else echo "FAIL: narrowed, Taoscope and Gravoscope lose pixels"; failed=1; fi
exit $failed
