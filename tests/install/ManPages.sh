#!/usr/bin/env bash
# The manual pages the build made with help2man: every option a program's
# --help names is in its page, the hand-written sections are there, and man
# and lexgrog read the page as lintian does, without a warning.
#   ManPages.sh MAN_DIR PROGRAM...
set -euo pipefail
man_dir=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$man_dir/velmora-batch.1.gz" ] || { echo "no manual pages built (VELMORA_MAN_PAGES=OFF)"; exit 77; }

# Options as --help writes them: one dash or two and a letter, standing
# alone (not inside a word such as floating-point).
options_of() {
  grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' | sed -E 's/^[^-]+//' | sort -u
}

for program in "$@"; do
  name=$(basename "$program")
  page=$man_dir/$name.1.gz
  [ -f "$page" ] || fail "no page $page"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=C LC_ALL=C.UTF-8 "$program" --help)
  # The page as man shows it, on lines long enough never to be broken, with
  # the typographic hyphens and minus signs of UTF-8 output made plain.
  text=$(MANWIDTH=1000 LC_ALL=C.UTF-8 man -l "$page" | col -b | sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g')
  count=0
  while read -r option; do
    count=$((count + 1))
    grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$text" || fail "$name(1) lacks $option"
  done < <(options_of <<<"$help")
  [ "$count" -ge 2 ] || fail "$name --help names $count options"
  for heading in NAME DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
    grep -qx "$heading" <<<"$text" || fail "$name(1) lacks the section $heading"
  done
  # What lintian runs on a page (its groff-message and whatis checks).
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $name(1): $warnings"
  whatis=$(lexgrog "$page") || fail "lexgrog cannot parse $name(1): $whatis"
  grep -qF ": \"$name - " <<<"$whatis" || fail "$name(1) has a bad whatis entry: $whatis"
  echo "$name(1): $count options of --help, all in the page"
done
