"""The sweep example runs in spawned processes and gives the bits a run in
this process gives."""

import csv
import os
import subprocess
import sys

import numpy
from PIL import Image

from conftest import LATTICE

sys.path.insert(0, os.environ["VELMORA_EXAMPLES"])
import sweep_centroid  # noqa: E402

SCRIPT = os.path.join(os.environ["VELMORA_EXAMPLES"], "sweep_centroid.py")


def test_sweep_draws_the_curves_of_in_process_runs(tmp_path):
    png, table = tmp_path / "sweep.png", tmp_path / "sweep.csv"
    values = ["0.3", "0.35"]
    done = subprocess.run(
        [sys.executable, SCRIPT, "--document", LATTICE, "--steps", "60", "--every", "20", "--workers", "2",
         "--values", *values, "--out", str(png), "--csv", str(table)],
        capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    with Image.open(png) as picture:
        assert picture.size == (700, 400)
    rows = list(csv.DictReader(open(table)))
    for b2 in values:
        steps, distances, fault = sweep_centroid.sweep_point(LATTICE, b2, 60, 20)
        assert fault is None
        written = [(int(r["step"]), float(r["mean_distance"])) for r in rows if r["B2"] == b2]
        assert written == list(zip(steps.tolist(), distances.astype(float).tolist()))


def test_mean_distance_of_a_known_square():
    # Four corners of a square of side 2 around (1, 1, 1): each is sqrt(2) from the centre.
    frame = numpy.zeros((1, 60, 6), dtype=numpy.longdouble)
    frame[0, :4, :3] = [[0, 0, 1], [2, 0, 1], [2, 2, 1], [0, 2, 1]]
    frame[0, 10, :3] = [100, 100, 100]  # absent: left out
    present = numpy.zeros(60, dtype=numpy.uint8)
    present[:4] = 1
    assert sweep_centroid.mean_centroid_distance(frame, present)[0] == numpy.sqrt(numpy.longdouble(2))
