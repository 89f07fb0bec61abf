#!/usr/bin/env bash
# Starts the real program under a window manager (openbox) on a private X
# server (Xvfb), where error boxes take the focus and uncover the window as
# they come and go, and counts the boxes each action brings:
#   1. a document with a taon at x = 1e30: File > Open, F7, F8 and Go each
#      bring exactly one error box;
#   2. a picture renamed x.velm: File > Open asks first, and Enter (the
#      default, No) leaves the start file alone; named by the start file, it
#      starts with no box at all, and Ctrl+S asks for a name rather than write
#      over the picture.
#
#   EndToEndBoxes.sh PROGRAM CAPTION DOCUMENT_WRITER TITLE
# TITLE is the application title the error boxes carry.
# Exit 0 passed, 1 failed, 77 skipped (a tool is missing).
set -u
# shellcheck source=XSession.sh
source "$(dirname "$0")/XSession.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  program=$1 caption=$2 title=$3 work=$4 scenario=$5
  result="$work/$scenario.result"; : >"$result"
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  "$program" >"$work/$scenario.log" 2>&1 & pid=$!
  win=$(wait_for_window "^$caption\$")
  if [[ -z $win ]]; then kill $pid $wm; echo "no window captioned $caption"; exit 1; fi
  sleep 1.5
  # Visible windows titled $1, the main window left out.
  windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$win"; }
  # Closes boxes titled $1 with Escape as they come, until none has come
  # for three seconds, and prints how many there were. Escape, unlike Enter,
  # does nothing to the main window should it get the key.
  close_all() {
    local n=0 quiet=0 box
    while (( quiet < 6 )); do
      sleep 0.5
      box=$(windows "$1" | head -n 1)
      if [[ -z $box ]]; then quiet=$((quiet + 1)); continue; fi
      quiet=0
      xdotool windowactivate --sync "$box" >/dev/null 2>&1
      xdotool key Escape
      for _ in $(seq 1 20); do windows "$1" | grep -qx "$box" || break; sleep 0.1; done
      n=$((n + 1))
    done
    echo "$n"
  }
  to_window() { xdotool windowactivate --sync "$win" >/dev/null 2>&1; sleep 0.3; }
  # File > Open, typing the path into the dialog.
  open() {
    to_window; xdotool key F3
    for _ in $(seq 1 50); do [[ -n $(windows Open) ]] && break; sleep 0.1; done
    sleep 0.5
    xdotool type --delay 10 "$1"; xdotool key Return
  }
  case $scenario in
    far)
      echo "start=$(close_all "$title")" >>"$result"
      open "$work/faulty.velm"; echo "open=$(close_all "$title")" >>"$result"
      for key in F7 F8 Return; do
        to_window; xdotool key "$key"; echo "$key=$(close_all "$title")" >>"$result"
      done
      ;;
    ask)
      open "$work/x.velm"
      sleep 1.5
      echo "questions=$(windows Confirm | wc -l)" >>"$result"
      box=$(windows Confirm | head -n 1)
      [[ -n $box ]] && { xdotool windowactivate --sync "$box" >/dev/null 2>&1; xdotool key Return; }
      echo "errors=$(close_all "$title")" >>"$result"
      ;;
    start)
      echo "errors=$(close_all "$title")" >>"$result"
      echo "questions=$(windows Confirm | wc -l)" >>"$result"
      to_window; xdotool key ctrl+s
      sleep 1.5
      echo "save_dialogs=$(windows 'Save As' | wc -l)" >>"$result"
      close_all "Save As" >/dev/null
      ;;
  esac
  to_window; xdotool key alt+x
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill $pid $wm 2>/dev/null
  wait $pid 2>/dev/null
  exit 0
fi

program=${1:?program}; caption=${2:?caption}; writer=${3:?document writer}; title=${4:?title}
require_tools xvfb-run Xvfb xdotool openbox convert cmp
make_scratch_home
"$writer" "$work/cloud.velm" || exit 1
"$writer" "$work/faulty.velm" faulty || exit 1
# A picture of noise, larger than a document record, renamed.
convert -size 120x120 xc: +noise Random "$work/picture.png" || exit 1
cp "$work/picture.png" "$work/x.velm"

# Should two parallel tests still pick the same display, a further try keeps
# them apart.
run() {  # run SCENARIO
  local attempt
  for attempt in 1 2 3; do
    start_x_server 1280x1024x24 \
      "$0" --inside "$program" "$caption" "$title" "$work" "$1" && return 0
    echo "attempt $attempt failed; program output:"; cat "$work/$1.log" 2>/dev/null
    sleep $((RANDOM % 3 + 1))
  done
  return 1
}

failed=0
check() {  # check SCENARIO KEY VALUE WHAT
  if grep -qx "$2=$3" "$work/$1.result"; then echo "ok: $4"; else echo "FAIL: $4"; failed=1; fi
}

printf '%s' "$work/cloud.velm" >"$work/Start.ruda"
run far || exit 1
cat "$work/far.result"
check far start 0 "no box for a document that draws"
check far open 1 "one box for File > Open of a document that cannot be drawn"
check far F7 1 "one box for F7"
check far F8 1 "one box for F8"
check far Return 1 "one box for Go"

printf '%s' "$work/cloud.velm" >"$work/Start.ruda"
run ask || exit 1
cat "$work/ask.result"
check ask questions 1 "File > Open of a picture asks first"
check ask errors 0 "no error box when the answer is No"
if [[ $(cat "$work/Start.ruda") == "$work/cloud.velm" ]]; then echo "ok: the refused file is not the start file"
else echo "FAIL: the start file names $(cat "$work/Start.ruda")"; failed=1; fi

printf '%s' "$work/x.velm" >"$work/Start.ruda"
run start || exit 1
cat "$work/start.result"
check start errors 0 "a start file naming a picture starts without an error box"
check start questions 0 "and without a question"
check start save_dialogs 1 "Ctrl+S asks for a name"
if cmp -s "$work/picture.png" "$work/x.velm"; then echo "ok: the picture is not written over"
else echo "FAIL: the picture was written over"; failed=1; fi

exit $failed
