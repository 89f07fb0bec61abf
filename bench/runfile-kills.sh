#!/bin/bash
# How often a run file survives its writer being killed: runs velmora-batch
# --run-file on the easy square, kills it with SIGKILL after a random 0.2 to
# 2.5 seconds, and reads the file back with --from. Prints one line per
# kill and the tally: opened (with the frames written so far), refused with
# a message naming the file (exit 4), anything else (a crash).
#
#   bench/runfile-kills.sh VELMORA-BATCH [KILLS] [EVERY]
set -u
batch=$1
kills=${2:-100}
every=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
opened=0 refused=0 other=0
for ((k = 1; k <= kills; k++)); do
  file=$work/run-$k.h5
  "$batch" --square --quiet --steps 2000000000 --threads 1 --every "$every" --run-file "$file" &
  writer=$!
  sleep "$(awk -v s=$RANDOM 'BEGIN { printf "%.3f", 0.2 + 2.3 * s / 32767 }')"
  kill -KILL "$writer"
  wait "$writer" 2>/dev/null
  "$batch" --from "$file" --at 0 --listing coordinates >/dev/null 2>"$work/err"
  status=$?
  if [ $status -eq 0 ]; then
    opened=$((opened + 1)); echo "$k opened"
  elif [ $status -eq 4 ] && grep -q "^velmora-batch: $file: " "$work/err"; then
    refused=$((refused + 1)); echo "$k refused: $(cat "$work/err")"
  else
    other=$((other + 1)); echo "$k OTHER (exit $status): $(cat "$work/err")"
  fi
  rm -f "$file"
done
echo "kills $kills opened $opened refused $refused other $other"
