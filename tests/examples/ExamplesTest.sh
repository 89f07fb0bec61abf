#!/usr/bin/env bash
# The examples are what the generator makes, each has its comment file, and
# each does what its comment says, checked by running it in velmora-batch.
#   ExamplesTest.sh SOURCE_DIR MAKE_EXAMPLES VELMORA_BATCH
set -euo pipefail
examples=$1/examples
make_examples=$2
batch=$3
size=$(dirname "$0")/CloudSize.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$make_examples" "$scratch"
for made in "$scratch"/*.velm; do
  name=$(basename "$made" .velm)
  cmp -s "$made" "$examples/$name.velm" || fail "examples/$name.velm differs from what the generator makes"
  [ -s "$examples/$name..txt" ] || fail "examples/$name.velm has no comment file $name..txt"
done
[ "$(ls "$examples"/*.velm | wc -l)" -eq "$(ls "$scratch"/*.velm | wc -l)" ] || fail "a document no generator makes"

# run NAME STEPS [SWITCHES...]: the cloud's radius and width after the run.
run() {
  local name=$1 steps=$2
  shift 2
  "$batch" --threads 1 --steps "$steps" --listing coordinates "$@" "$examples/$name.velm" | /usr/bin/python3 "$size"
}
listing() { "$batch" --threads 1 --listing coordinates "$@"; }
# check DESCRIPTION EXPRESSION: EXPRESSION in awk over the numbers given.
check() {
  local what=$1 expression=$2
  shift 2
  awk -v r0="$1" -v r="$2" "BEGIN { exit !($expression) }" || fail "$what (values: $*)"
  echo "ok: $what ($*)"
}

# The square passes through its centre and comes out turned half a turn; Y
# stays.
after=$(listing --steps 5000 "$examples/square.velm" | head -4)
first_x=$(awk 'NR == 1 { print $2 }' <<<"$after")
check "square: taon 1 is across the centre after 5000 steps" 'r < -0.1' 0.212 "$first_x"
awk '$3 != 0.212 { exit 1 }' <<<"$after" || fail "square: Y changed"

# The stable cube keeps its size; Taoscope tears it apart; without the
# second group's force nothing moves.
read -r r0 _ < <(run stable 0)
read -r r _ < <(run stable 10000)
check "stable: radius within 5% after 10000 steps" 'r > 0.95 * r0 && r < 1.05 * r0' "$r0" "$r"
read -r r _ < <(run stable 20000 --taoscope)
check "stable: Taoscope tears it apart" 'r > 2 * r0' "$r0" "$r"
[ "$(listing --steps 2000 --pes1-out "$examples/stable.velm")" = "$(listing --steps 0 "$examples/stable.velm")" ] ||
  fail "stable: something moved with PES1-out"

# The collapse breathes; with Cool it stays in; without the first group's
# force it stays put.
read -r r0 _ < <(run collapse 0)
read -r r _ < <(run collapse 1500)
check "collapse: all meet at the centre near step 1500" 'r < 0.05 * r0' "$r0" "$r"
read -r r _ < <(run collapse 3000)
check "collapse: back where they began near step 3000" 'r > 0.95 * r0' "$r0" "$r"
read -r r _ < <(run collapse 40000 --cool)
check "collapse: with Cool it stays in a tight ball" 'r < 0.15 * r0' "$r0" "$r"
[ "$(listing --steps 2000 --pe-e-out "$examples/collapse.velm")" = "$(listing --steps 0 "$examples/collapse.velm")" ] ||
  fail "collapse: something moved with PE, E-out"

# The mixture flies apart, holds together without the second group's force,
# and flies apart without the first group's.
read -r _ w0 < <(run mixture 0)
read -r _ w < <(run mixture 20000)
check "mixture: flies apart" 'r > 10 * r0' "$w0" "$w"
read -r _ w < <(run mixture 20000 --pes1-out)
check "mixture: holds together with PES1-out" 'r < 1.5 * r0' "$w0" "$w"
read -r _ w < <(run mixture 20000 --pe-e-out)
check "mixture: flies apart with PE, E-out" 'r > 10 * r0' "$w0" "$w"
