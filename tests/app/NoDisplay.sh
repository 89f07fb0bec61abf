#!/usr/bin/env bash
# A window program started without a display (none set, or a local one where
# no X server answers) says so in one line on stderr and exits with status 1,
# without Qt's abort.
#   NoDisplay.sh PROGRAM
set -u
program=${1:?program}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
run() {  # run WHAT ENV...
  local what=$1; shift
  env -i "$@" "$program" >"$work/out" 2>"$work/err"
  local status=$?
  local lines; lines=$(wc -l <"$work/err")
  if [[ $status -eq 1 && $lines -eq 1 && ! -s "$work/out" ]] && grep -qi 'display' "$work/err"; then
    echo "ok: $what: $(cat "$work/err")"
  else
    echo "FAIL: $what: status $status, $lines lines on stderr:"; cat "$work/err"; failed=1
  fi
}
run "empty environment"
run "X11 chosen" QT_QPA_PLATFORM=xcb
# A display number no X server uses (its socket absent).
for n in 917 918 919; do
  [[ -e /tmp/.X11-unix/X$n ]] && continue
  run "no server on :$n" DISPLAY=":$n"
  break
done
exit $failed
