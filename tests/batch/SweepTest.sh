#!/usr/bin/env bash
# examples/sweep.sh on a 4-point grid: two points run through, two fault at
# their first step; and its --help. The summary holds all four; each trajectory equals a run
# of velmora-batch by hand.
#   SweepTest.sh SWEEP BATCH DOCUMENT
set -euo pipefail
sweep=$1 batch=$2 document=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --help and -h print the usage on standard output and succeed.
for help in --help -h; do
  "$sweep" "$help" | grep -q '^Usage: sweep.sh ' || fail "sweep.sh $help"
done

"$sweep" -b "$batch" -o "$out/sweep" -n 20 -e 10 -j 2 -p A1=1,1.5 -p Dt=0.01,1E1300 "$document"

summary=$out/sweep/summary.csv
[ "$(sed -n 1p "$summary")" = "A1,Dt,last_step,mean_distance,status" ] || fail "header: $(sed -n 1p "$summary")"
[ "$(wc -l <"$summary")" -eq 5 ] || fail "expected 4 points: $(cat "$summary")"
# Parameters, last step and status of each point, in grid order.
actual=$(cut -d, -f1,2,3,5 "$summary" | tail -n +2)
expected=$'1,0.01,20,0\n1,1E1300,0,3\n1.5,0.01,20,0\n1.5,1E1300,0,3'
[ "$actual" = "$expected" ] || fail "summary: $actual"
# The mean distance is a number on every line, faulting points included.
cut -d, -f4 "$summary" | tail -n +2 | grep -qvE '^[0-9]+\.[0-9]+$' && fail "mean distances: $(cat "$summary")"

for point in "1 0.01" "1.5 0.01" "1.5 1E1300"; do
  read -r a1 dt <<<"$point"
  status=0
  "$batch" "$document" --steps 20 --set "A1=$a1" --set "Dt=$dt" --trajectory "$out/byhand.csv" --every 10 \
    2>/dev/null || status=$?
  cmp -s "$out/byhand.csv" "$out/sweep/points/A1=${a1}_Dt=$dt.csv" || fail "trajectory of A1=$a1 Dt=$dt differs"
done
[ "$status" -eq 3 ] || fail "the faulting point ran through by hand"
echo "sweep test passed"
