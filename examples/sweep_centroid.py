#!/usr/bin/python3
"""A parameter sweep with velmora: how far the taons spread as B2 changes.

Each value of B2 runs in a process of its own (started with spawn, one
engine thread each, so the processes share the cores without waiting on
each other). Every run records the mean distance of the present taons from
their centroid over time; matplotlib draws the curves into a PNG.

    PYTHONPATH=build-test/python /usr/bin/python3 examples/sweep_centroid.py \
        --steps 3000 --every 20 --values 0.2 0.25 0.3 0.35 0.4 --out sweep.png

A value whose run faults is reported and drawn up to its last frame.
"""

import argparse
import concurrent.futures
import csv
import multiprocessing
import os
import sys

import numpy

import velmora

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DOCUMENT = os.path.join(HERE, "..", "bench", "lattice.velm")


def mean_centroid_distance(frames, present):
    """Mean distance from the centroid of the present taons, per frame, in
    extended precision."""
    points = numpy.asarray(frames)[:, present != 0, :3]
    centroid = points.mean(axis=1, keepdims=True)
    return numpy.sqrt(((points - centroid) ** 2).sum(axis=2)).mean(axis=1)


def sweep_point(document, b2, steps, every):
    """One run with B2 = b2 (decimal text, as --set B2=...): the step numbers,
    the mean distances and the fault message (None when the run finished)."""
    state = velmora.load(document)
    state.B2 = b2
    simulation = velmora.Simulation(state, blockade=False, threads=1)
    fault = None
    try:
        frames = simulation.run(steps, every=every)
    except velmora.FloatingPointFault as error:
        frames, fault = error.trajectory, str(error)
    return frames.steps, mean_centroid_distance(frames, frames.present), fault


def sweep(document, values, steps, every, workers):
    """Runs every value in its own spawned process; results in value order."""
    context = multiprocessing.get_context("spawn")
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers, mp_context=context) as pool:
        futures = [pool.submit(sweep_point, document, b2, steps, every) for b2 in values]
        return [future.result() for future in futures]


def plot(values, results, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure, axes = plt.subplots(figsize=(7, 4), dpi=100)
    for b2, (steps, distances, fault) in zip(values, results):
        label = f"B2 = {b2}" + (" (fault)" if fault else "")
        axes.plot(steps, distances.astype(float), label=label)
    axes.set_xlabel("step")
    axes.set_ylabel("mean distance from the centroid")
    axes.set_title("Spread of the taon cloud as B2 changes")
    axes.legend()
    figure.tight_layout()
    figure.savefig(out)


def write_csv(values, results, path):
    """step, B2, mean distance (as exact float text), one row per frame."""
    with open(path, "w", newline="") as file:
        writer = csv.writer(file)
        writer.writerow(["B2", "step", "mean_distance"])
        for b2, (steps, distances, _) in zip(values, results):
            for step, distance in zip(steps, distances):
                writer.writerow([b2, int(step), repr(float(distance))])


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--document", default=DEFAULT_DOCUMENT, help="taon document to start from")
    parser.add_argument("--values", nargs="+", default=["0.2", "0.25", "0.3", "0.35", "0.4"],
                        help="values of B2, decimal text with '.'")
    parser.add_argument("--steps", type=int, default=3000)
    parser.add_argument("--every", type=int, default=20)
    parser.add_argument("--workers", type=int, default=os.cpu_count())
    parser.add_argument("--out", default="sweep_centroid.png", help="PNG to draw")
    parser.add_argument("--csv", help="also write the curves as CSV")
    args = parser.parse_args(argv)

    results = sweep(args.document, args.values, args.steps, args.every, args.workers)
    for b2, (_, _, fault) in zip(args.values, results):
        if fault:
            print(f"B2 = {b2}: {fault}", file=sys.stderr)
    plot(args.values, results, args.out)
    if args.csv:
        write_csv(args.values, results, args.csv)
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
