# shellcheck shell=bash
# Shared by the end-to-end scripts: the tools they need, a scratch home for
# the program, its own X server (Xvfb) for each run, and waiting for a window.
# Source it; it only defines functions and XSESSION_HELPER, its own path,
# which the part of a script that runs under the X server sources again.

XSESSION_HELPER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/XSession.sh"
export XSESSION_HELPER

# require_tools TOOL...: exits 77 (skipped) when one is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# make_scratch_home: sets $work to a scratch folder, removed at exit, that
# holds the program's home, state and start file, so no run sees another's.
make_scratch_home() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME="$work/home" XDG_STATE_HOME="$work/state" VELMORA_START_FILE="$work/Start.ruda"
  # The interface in English, whatever the machine's language: the scripts
  # look for the English captions.
  export LANGUAGE=en
  mkdir -p "$HOME"
}

# start_x_server SCREEN COMMAND...: runs COMMAND on an X server of its own
# with one screen of SCREEN (WIDTHxHEIGHTxDEPTH), and returns its status.
# Servers started at the same moment by parallel tests may pick the same
# display number; a random first number keeps them apart.
start_x_server() {
  local screen=$1; shift
  xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 $screen -nolisten tcp" "$@"
}

# wait_for_window NAME-REGEX: prints the first visible window whose name
# matches, once it shows; prints nothing if none has shown in ten seconds.
wait_for_window() {
  local w=""
  for _ in $(seq 1 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $w ]] && break
    sleep 0.1
  done
  echo "$w"
}
