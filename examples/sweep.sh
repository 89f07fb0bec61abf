#!/usr/bin/env bash
# A parameter sweep with velmora-batch: one run per point of a grid of
# --set values, spread over every core (and, with --sshlogin, over other
# machines) by GNU parallel. Each point writes its trajectory; summary.csv
# gets one line per point: the parameters, the last step done, the mean
# distance of the taons from their centroid at that step, and the exit
# status (3: a floating-point fault, the trajectory ends at the last step
# done before it).
#
# On one machine, `velmora-batch --sweep POINTS.csv` runs such points in one
# process, one per core, without this script; this one is for grids spread
# over several machines.
#
# `examples/sweep.sh --help` lists the options and their defaults.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

# One point: called back by parallel as
#   sweep.sh --point BATCH DOCUMENT STEPS EVERY OUTDIR NAME=VALUE...
run_point() {
  local batch=$1 document=$2 steps=$3 every=$4 outdir=$5
  shift 5
  local label="" sets=() values=()
  for assignment in "$@"; do
    label+="${label:+_}$assignment"
    sets+=(--set "$assignment")
    values+=("${assignment#*=}")
  done
  local trajectory="$outdir/points/$label.csv" status=0
  "$batch" --quiet --steps "$steps" "${sets[@]}" --trajectory "$trajectory" --every "$every" -- "$document" \
    2>"$outdir/points/$label.err" || status=$?
  # The last step in the trajectory and the mean distance from the centroid
  # of its taons.
  local last=""
  [ -f "$trajectory" ] && last=$(awk -F, '
    NR > 1 {
      if (!seen || $1 != step) { seen = 1; step = $1; n = 0 }
      n++; x[n] = $3; y[n] = $4; z[n] = $5
    }
    END {
      if (n == 0) { print ","; exit }
      for (i = 1; i <= n; i++) { cx += x[i]; cy += y[i]; cz += z[i] }
      cx /= n; cy /= n; cz /= n
      for (i = 1; i <= n; i++) d += sqrt((x[i]-cx)^2 + (y[i]-cy)^2 + (z[i]-cz)^2)
      printf "%s,%.15g\n", step, d / n
    }' "$trajectory")
  local IFS=,
  echo "${values[*]},${last:-,},$status"
}

if [ "${1:-}" = "--point" ]; then
  shift
  run_point "$@"
  exit 0
fi

usage() {
  cat <<'EOF'
Usage: sweep.sh [-b BATCH] [-o OUTDIR] [-n STEPS] [-e EVERY] [-p NAME=V1,V2,...]...
                [-j JOBS] [DOCUMENT]
Run velmora-batch once per point of a grid of --set values, spread over every
core by GNU parallel. OUTDIR/summary.csv gets one line per point: the values,
the last step done, the mean distance of the taons from their centroid there
and the exit status; OUTDIR/points/ holds each point's trajectory.

  -b BATCH       the runner (default velmora-batch from PATH)
  -o OUTDIR      the output folder (default sweep-out)
  -n STEPS       steps per point (default 1000)
  -e EVERY       steps between trajectory rows (default 100)
  -p NAME=V1,... one axis of the grid: a --set name and its values; repeat it
                 for more axes (default -p A1=0.9,1,1.1 -p Dt=0.001,0.002)
  -j JOBS        parallel jobs (default one per core)
  -h, --help     print this help and exit
  DOCUMENT       the taon document to start from (default bench/lattice.velm)

SWEEP_PARALLEL_OPTS passes further options to GNU parallel, for example
SWEEP_PARALLEL_OPTS="--sshlogin 8/alpha,8/beta --workdir ." where every
machine sees the same paths. On one machine, velmora-batch --sweep runs the
points of a CSV itself, one per core.
EOF
}

if [ "${1:-}" = "--help" ]; then
  usage
  exit 0
fi

batch=velmora-batch outdir=sweep-out steps=1000 every=100 jobs=100%
grid=()
while getopts "b:o:n:e:p:j:h" option; do
  case $option in
    b) batch=$OPTARG ;;
    o) outdir=$OPTARG ;;
    n) steps=$OPTARG ;;
    e) every=$OPTARG ;;
    p) grid+=("$OPTARG") ;;
    j) jobs=$OPTARG ;;
    h) usage
       exit 0 ;;
    *) usage >&2
       exit 2 ;;
  esac
done
shift $((OPTIND - 1))
document=${1:-$here/../bench/lattice.velm}
[ ${#grid[@]} -gt 0 ] || grid=(A1=0.9,1,1.1 Dt=0.001,0.002)
command -v "$batch" >/dev/null || { echo "sweep.sh: no $batch (give -b)" >&2; exit 2; }
batch=$(command -v "$batch")

# Each -p NAME=V1,V2 becomes one input source of NAME=V1 NAME=V2; parallel
# runs every combination.
sources=() header=""
for axis in "${grid[@]}"; do
  name=${axis%%=*}
  sources+=(:::)
  IFS=, read -r -a values <<<"${axis#*=}"
  for v in "${values[@]}"; do sources+=("$name=$v"); done
  header+="$name,"
done

mkdir -p "$outdir/points"
{
  echo "${header}last_step,mean_distance,status"
  # shellcheck disable=SC2086
  parallel --will-cite --quote --keep-order --jobs "$jobs" ${SWEEP_PARALLEL_OPTS:-} \
    "$here/sweep.sh" --point "$batch" "$document" "$steps" "$every" "$outdir" "${sources[@]}"
} >"$outdir/summary.csv"
echo "sweep.sh: $(($(wc -l <"$outdir/summary.csv") - 1)) points, summary in $outdir/summary.csv"
