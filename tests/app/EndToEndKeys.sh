#!/usr/bin/env bash
# The keyboard on a real X server (Xvfb), with the cloud document open:
#   1. the rotation pad by its keys (Alt+PgUp, Ctrl+-) changes the scene,
#      from whichever control holds the focus; F10 opens a menu;
#   2. in the taon editor's dt field, Ctrl+A, Ctrl+C, Ctrl+V and
#      Shift+Insert work, a value pasted or typed survives the context menu
#      closing over the dialog, and OK saves it.
#
#   EndToEndKeys.sh PROGRAM CAPTION DOCUMENT_WRITER VALUES_READER
# Exit 0 passed, 1 failed, 77 skipped (a tool is missing).
set -u
program=${1:?program}; caption=${2:?caption}; writer=${3:?document writer}; reader=${4:?values reader}
# shellcheck source=XSession.sh
source "$(dirname "$0")/XSession.sh"
require_tools xvfb-run Xvfb xdotool import compare
make_scratch_home
export LC_ALL=C.UTF-8  # a full stop as the decimal separator
"$writer" "$work/cloud.velm" || exit 1
printf '%s' "$work/cloud.velm" >"$work/Start.ruda"

tour_once() {
  start_x_server 1024x768x24 bash -c '
    source "$XSESSION_HELPER"
    program=$1 work=$2 caption=$3
    result="$work/keys.result"; : >"$result"
    "$program" >"$work/keys.log" 2>&1 & pid=$!
    win=$(wait_for_window "^$caption\$")
    if [[ -z $win ]]; then kill $pid; echo "no window captioned $caption"; exit 1; fi
    sleep 1.5
    shot() { import -window "$win" "$work/$1.png"; }
    differ() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) != 0 ]]; }
    xdotool windowfocus --sync "$win"
    shot before
    # The cloud faces the viewer: a roll moves its squares most.
    xdotool key --clearmodifiers alt+Prior alt+Prior alt+Prior alt+Prior alt+Prior alt+Prior alt+Prior alt+Prior
    sleep 0.7; shot tilted
    differ before tilted && echo "roll_changes_scene=1" >>"$result"
    xdotool key --clearmodifiers ctrl+minus ctrl+minus ctrl+minus
    sleep 0.7; shot zoomed
    differ tilted zoomed && echo "zoom_changes_scene=1" >>"$result"
    windows() { xdotool search --onlyvisible --classname . 2>/dev/null | wc -l; }
    before=$(windows)
    xdotool key --clearmodifiers F10
    sleep 0.7
    (( $(windows) > before )) && echo "f10_opens_a_menu=1" >>"$result"
    xdotool key --clearmodifiers Escape Escape
    sleep 0.5

    # The editor: its dt field has the focus when it opens.
    xdotool windowfocus --sync "$win" key --clearmodifiers F2
    dlg=$(wait_for_window "Editing of gravon")
    if [[ -z $dlg ]]; then kill $pid; echo "no editor"; exit 1; fi
    sleep 1
    xdotool windowfocus --sync "$dlg"
    k() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
    k ctrl+a; xdotool type --delay 40 "0.125"; sleep 0.3
    k ctrl+a ctrl+c
    k ctrl+a 9 ctrl+a ctrl+v            # pasted over the selection: 0.125
    k ctrl+a 7 ctrl+a shift+Insert      # again: 0.125
    k ctrl+a 5 ctrl+a Menu              # the context menu, then its Paste
    k p
    k Menu                              # and once more, closed without a choice
    k Escape
    sleep 0.5
    # OK, then the save dialog takes the path.
    xdotool mousemove --window "$dlg" 608 428 click 1
    save=$(wait_for_window "^Save As\$")
    if [[ -z $save ]]; then echo "no save dialog" >>"$result"; else
      sleep 0.7
      xdotool windowfocus --sync "$save"
      xdotool type --delay 20 "$work/pasted.velm"; sleep 0.3
      k Return
      sleep 1
    fi
    xdotool windowfocus --sync "$win" key --clearmodifiers alt+x
    for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill $pid 2>/dev/null; wait $pid 2>/dev/null
    exit 0
  ' keys "$program" "$work" "$caption"
}

tour_once || exit 1
cat "$work/keys.result"
failed=0
check() {  # check KEY VALUE WHAT
  if grep -qx "$1=$2" "$work/keys.result"; then echo "ok: $3"; else echo "FAIL: $3"; failed=1; fi
}
check roll_changes_scene 1 "Alt+PgUp rolls the scene"
check zoom_changes_scene 1 "Ctrl+- zooms the scene out"
check f10_opens_a_menu 1 "F10 opens a menu"
values=$("$reader" "$work/pasted.velm" 2>&1)
echo "saved: $values"
if [[ $values == "dt=0.125 "* ]]; then echo "ok: the pasted dt reached the document"; else
  echo "FAIL: the pasted dt did not reach the document"; failed=1; cat "$work/keys.log"; fi
exit $failed
