"""The field's formats: extended XYZ frames from velmora-batch --xyz and
Trajectory.write_xyz, read by ASE, an independent reader."""

import sys

import ase.io
import numpy
import pandas
import pytest

import velmora
from conftest import LATTICE, array_bits, run_batch

STEPS, EVERY = 30, 10


def lattice_run():
    state = velmora.load(LATTICE)
    return state, velmora.Simulation(state, blockade=False).run(STEPS, every=EVERY)


@pytest.fixture(scope="module")
def runner_files(tmp_path_factory):
    folder = tmp_path_factory.mktemp("runner")
    xyz, csv = folder / "run.xyz", folder / "run.csv"
    status, _, err = run_batch(LATTICE, "--no-blockade", "--steps", STEPS, "--every", EVERY,
                               "--xyz", xyz, "--trajectory", csv)
    assert status == 0, err
    return xyz, csv


def test_ase_reads_every_frame_with_the_csvs_positions(runner_files):
    xyz, csv = runner_files
    frames = ase.io.read(xyz, index=":")
    # pandas' own fast parser may miss the nearest float64 of a long text.
    table = pandas.read_csv(csv, float_precision="round_trip")
    assert len(frames) == STEPS // EVERY + 1
    dt = velmora.load(LATTICE).dt
    for k, atoms in enumerate(frames):
        rows = table[table.step == k * EVERY]
        assert len(atoms) == len(rows) > 0
        assert set(atoms.get_chemical_symbols()) == {"X"}
        assert numpy.array_equal(atoms.get_positions(), rows[["x", "y", "z"]].to_numpy())
        assert numpy.array_equal(atoms.arrays["velo"], rows[["vx", "vy", "vz"]].to_numpy())
        assert atoms.arrays["id"].tolist() == rows.taon.tolist()
        assert atoms.arrays["group"].tolist() == [1 if i <= 20 else 2 if i <= 40 else 3 for i in rows.taon]
        assert atoms.info["step"] == k * EVERY
        assert atoms.info["time"] == pytest.approx(float(k * EVERY * dt))
        assert not atoms.pbc.any()


def test_write_xyz_writes_the_runners_bytes_that_read_back_bit_for_bit(runner_files, tmp_path):
    state, trajectory = lattice_run()
    path = tmp_path / "python.xyz"
    trajectory.write_xyz(path)
    assert path.read_bytes() == runner_files[0].read_bytes()
    # Every number of a taon line read back as longdouble is the trajectory's value.
    lines = [line.split() for line in path.read_text().splitlines() if line.startswith("X ")]
    present = numpy.flatnonzero(trajectory.present)
    written = numpy.array([[numpy.longdouble(t) for t in line[1:7]] for line in lines], dtype=numpy.longdouble)
    expected = numpy.asarray(trajectory)[:, present, :].reshape(-1, 6)
    assert array_bits(written) == array_bits(expected)


def test_to_ase_equals_what_ase_reads_from_the_file(runner_files):
    _, trajectory = lattice_run()
    frames = trajectory.to_ase()
    from_file = ase.io.read(runner_files[0], index=":")
    assert len(frames) == len(from_file)
    for mine, theirs in zip(frames, from_file):
        assert numpy.array_equal(mine.get_positions(), theirs.get_positions())
        assert numpy.array_equal(mine.arrays["velo"], theirs.arrays["velo"])


def test_to_ase_without_ase_names_the_debian_package(monkeypatch):
    _, trajectory = lattice_run()
    monkeypatch.setitem(sys.modules, "ase", None)
    monkeypatch.setitem(sys.modules, "ase.io", None)
    with pytest.raises(ImportError, match="python3-ase"):
        trajectory.to_ase()


def test_xyz_of_a_slice_is_refused():
    _, trajectory = lattice_run()
    with pytest.raises(ValueError):
        trajectory[1:].write_xyz("never.xyz")


# write_xyz writes as the documents are written: a FIFO or a missing folder is
# refused at once as velmora.IoError naming the path, and the file is put in
# place only once it is whole.
def test_write_xyz_refuses_a_fifo_and_a_missing_folder_without_blocking(tmp_path):
    import os
    import subprocess

    fifo = tmp_path / "fifo.xyz"
    os.mkfifo(fifo)
    code = (
        "import sys, velmora\n"
        "frames = velmora.Simulation(velmora.square(), threads=1).run(2)\n"
        "for path in sys.argv[1:]:\n"
        "    try:\n"
        "        frames.write_xyz(path)\n"
        "    except velmora.IoError as e:\n"
        "        print(e.code, e.filename, e.message)\n"
    )
    done = subprocess.run([sys.executable, "-c", code, str(fifo), str(tmp_path / "none" / "a.xyz")],
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    assert done.stdout.splitlines() == [
        f"5 {fifo} File access denied",
        f"3 {tmp_path / 'none' / 'a.xyz'} Invalid filename",
    ]
    assert sorted(os.listdir(tmp_path)) == ["fifo.xyz"]
