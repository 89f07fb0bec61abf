#!/usr/bin/env bash
# Starts the real program on a private X server (Xvfb) twice, with a start
# file in a scratch folder, and checks screenshots of its scene:
#   1. no start file: the spiral picture, white and red lines;
#   2. a start file naming a document of sixty taons: yellow, fuchsia and
#      aqua squares.
# It also checks the window's caption. A third run starts with a document
# whose scene cannot be drawn (a coordinate of 1e30): exactly one error box,
# none after it is dismissed (no repaint loop), then F3 opens the Open
# dialog and Alt+X ends the program.
#
#   EndToEnd.sh PROGRAM CAPTION DOCUMENT_WRITER [TITLE]
# TITLE is the application title the error boxes carry.
# Exit 0 passed, 1 failed, 77 skipped (a tool is missing).
set -u
program=${1:?program}; caption=${2:?caption}; writer=${3:?document writer}; title=${4:-$2}
# shellcheck source=XSession.sh
source "$(dirname "$0")/XSession.sh"
require_tools xvfb-run Xvfb xdotool import convert
make_scratch_home

# Runs the program on its own X server, waits for its window and saves a
# screenshot of the root window and the window's geometry. Should two
# parallel tests still pick the same display, a further try keeps them apart.
shoot() {
  local name=$1 attempt
  for attempt in 1 2 3; do
    shoot_once "$name" && return 0
    echo "attempt $attempt failed; program output:"; cat "$work/$name.log" 2>/dev/null
    sleep $((RANDOM % 3 + 1))
  done
  return 1
}
shoot_once() {
  local name=$1
  start_x_server 1024x768x24 bash -c '
    source "$XSESSION_HELPER"
    "$1" >"$2/$3.log" 2>&1 & pid=$!
    win=$(wait_for_window "^$4\$")
    if [[ -z $win ]]; then kill $pid; echo "no window captioned $4"; exit 1; fi
    sleep 1.5
    xdotool getwindowgeometry --shell "$win" >"$2/$3.geometry"
    import -window root "$2/$3.png"
    xdotool search --onlyvisible --name "^Form1\$" >/dev/null 2>&1 && echo "Form1 is visible" >"$2/$3.form1"
    kill $pid; wait $pid 2>/dev/null
    exit 0
  ' shoot "$program" "$work" "$name" "$caption"
}

# Pixel count of one colour inside the scene area of a screenshot.
count() {
  local name=$1 colour=$2
  # shellcheck disable=SC1090
  source "$work/$name.geometry"
  # The scene: below the menu bar and the Blockade box, above the panel.
  local top=$((Y + 45)) height=$((HEIGHT - 192 - 45))
  convert "$work/$name.png" -crop "${WIDTH}x${height}+${X}+${top}" +repage \
      -fill black +opaque "$colour" -fill white -opaque "$colour" \
      -format "%[fx:round(mean*w*h)]" info:
}

failed=0
expect() {  # expect NAME COLOUR MINIMUM WHAT
  local n; n=$(count "$1" "$2")
  if (( n >= $3 )); then echo "ok: $4 ($n pixels)"; else echo "FAIL: $4 ($n pixels, want $3)"; failed=1; fi
}

shoot spiral || exit 1
expect spiral "#FF0000" 200 "red lines of the spiral"
expect spiral "#FFFFFF" 40 "white lines of the spiral"
[[ -s "$work/Start.ruda" ]] && { echo "FAIL: the start file should be created empty"; failed=1; }
[[ -e "$work/Start.ruda" ]] || { echo "FAIL: no start file created"; failed=1; }

"$writer" "$work/cloud.velm" || exit 1
printf '%s' "$work/cloud.velm" >"$work/Start.ruda"
shoot cloud || exit 1
expect cloud "#FFFF00" 60 "yellow taons 1-20"
expect cloud "#FF00FF" 60 "fuchsia taons 21-40"
expect cloud "#00FFFF" 60 "aqua taons 41-60"
if (( $(count cloud "#FF0000") > 0 )); then echo "FAIL: red in the taon scene"; failed=1; fi
[[ -e "$work/cloud.form1" || -e "$work/spiral.form1" ]] && { echo "FAIL: Form1 was shown"; failed=1; }

# The faulty document: one box, no loop, the window stays usable.
fault_once() {
  start_x_server 1024x768x24 bash -c '
    source "$XSESSION_HELPER"
    "$1" >"$2/fault.log" 2>&1 & pid=$!
    result="$2/fault.result"; : >"$result"
    win=$(wait_for_window "^$3\$")
    if [[ -z $win ]]; then kill $pid; echo "no window captioned $3"; exit 1; fi
    title=$4
    boxes() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$win"; }
    sleep 2
    echo "boxes_at_start=$(boxes | wc -l)" >>"$result"
    box=$(boxes | head -n 1)
    if [[ -n $box ]]; then xdotool windowfocus --sync "$box" key Return; fi
    sleep 2
    echo "boxes_after_dismiss=$(boxes | wc -l)" >>"$result"
    xdotool windowfocus --sync "$win" key F3
    sleep 1.5
    echo "open_dialogs=$(xdotool search --onlyvisible --name "^Open\$" 2>/dev/null | wc -l)" >>"$result"
    xdotool key Escape
    sleep 1
    xdotool windowfocus --sync "$win" key alt+x
    for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "running_after_exit=1" >>"$result"; kill $pid; else echo "running_after_exit=0" >>"$result"; fi
    wait $pid 2>/dev/null
    exit 0
  ' fault "$program" "$work" "$caption" "$title"
}
"$writer" "$work/faulty.velm" faulty || exit 1
printf '%s' "$work/faulty.velm" >"$work/Start.ruda"
fault_once || exit 1
cat "$work/fault.result"
check() {  # check KEY VALUE WHAT
  if grep -qx "$1=$2" "$work/fault.result"; then echo "ok: $3"; else echo "FAIL: $3"; failed=1; fi
}
check boxes_at_start 1 "one error box for a scene that cannot be drawn"
check boxes_after_dismiss 0 "no further box once it is dismissed"
check open_dialogs 1 "F3 opens the Open dialog"
check running_after_exit 0 "Alt+X ends the program"

exit $failed
