"""Run files from Python: velmora.open_run reads what velmora-batch
--run-file wrote, and h5py and MDAnalysis read the same frames."""

import warnings

import numpy
import pytest

import velmora
from conftest import LATTICE, array_bits, batch_document, bits, run_batch, saved

# A run with switches and a frame every 7 steps.
OPTIONS = ("--edition", "2010", "--taoscope", "--pes2-out")
STEPS = 100
EVERY = 7


@pytest.fixture(scope="module")
def run_path(tmp_path_factory):
    path = tmp_path_factory.mktemp("run") / "run.h5"
    status, _, err = run_batch(LATTICE, *OPTIONS, "--steps", STEPS, "--every", EVERY, "--run-file", path)
    assert status == 0, err
    return path


def test_frames_are_the_runs_steps(run_path, tmp_path):
    run = velmora.open_run(run_path)
    assert (run.first_step, run.last_step) == (0, STEPS)
    assert list(run.steps) == list(range(0, STEPS + 1, EVERY))
    assert run.positions.shape == run.velocities.shape == (len(run.steps), 60, 3)
    assert run.positions.dtype == run.velocities.dtype == numpy.longdouble
    assert list(run.species) == [1] * 20 + [2] * 20 + [3] * 20
    # Frame 3 is step 21, as a straight run leaves it.
    sim = velmora.Simulation(velmora.load(LATTICE), edition="2010", taoscope=True, pes2_out=True, threads=1)
    sim.step(21)
    assert array_bits(run.positions[3]) == array_bits(sim.state.positions)
    assert array_bits(run.velocities[3]) == array_bits(sim.state.velocities)
    # The time is the sum of the Dt of the steps done.
    dt = velmora.load(LATTICE).dt
    time = numpy.longdouble(0)
    for _ in range(21):
        time = time + dt
    assert bits(run.times[3]) == bits(time)


@pytest.mark.parametrize("step", [0, 13, 64, 65, STEPS])
def test_state_is_a_straight_runs(run_path, tmp_path, step):
    state = velmora.open_run(run_path).state(step)
    assert state.step_count == step
    assert saved(state, tmp_path) == batch_document(tmp_path, LATTICE, *OPTIONS, "--steps", step)


def test_a_step_outside_the_run_is_an_index_error(run_path):
    with pytest.raises(IndexError, match="steps 0 to 100"):
        velmora.open_run(run_path).state(STEPS + 1)


def test_h5py_reads_our_positions_bit_for_bit(run_path):
    h5py = pytest.importorskip("h5py")
    run = velmora.open_run(run_path)
    with h5py.File(run_path, "r") as f:
        assert list(f["h5md"].attrs["version"]) == [1, 1]
        assert f["h5md/creator"].attrs["name"] == b"velmora-batch"  # fixed-length text
        box = f["particles/taons/box"]
        assert box.attrs["dimension"] == 3 and list(box.attrs["boundary"]) == [b"none"] * 3
        for element, ours in (("position", run.positions), ("velocity", run.velocities)):
            values = f[f"particles/taons/{element}/value"][()]
            assert values.dtype == numpy.longdouble
            assert array_bits(values) == array_bits(ours)
            assert list(f[f"particles/taons/{element}/step"][()]) == list(run.steps)
        assert len(f["parameters/velmora/start_document"]) == 3784


def test_mdanalysis_reads_the_frames(run_path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        mda = pytest.importorskip("MDAnalysis")
    run = velmora.open_run(run_path)
    universe = mda.Universe.empty(60, trajectory=False)
    universe.load_new(str(run_path), format="H5MD", convert_units=False)
    assert universe.trajectory.n_frames == len(run.steps)
    for frame in (0, 5, len(run.steps) - 1):
        ts = universe.trajectory[frame]
        assert ts.data["step"] == run.steps[frame]
        assert ts.time == pytest.approx(float(run.times[frame]))
        numpy.testing.assert_array_equal(ts.positions, run.positions[frame].astype(numpy.float32))
        numpy.testing.assert_array_equal(ts.velocities, run.velocities[frame].astype(numpy.float32))


def test_to_dataframe_has_a_row_per_present_taon_and_frame(run_path):
    pytest.importorskip("pandas")
    run = velmora.open_run(run_path)
    table = run.to_dataframe()
    assert list(table.columns) == ["step", "taon", "x", "y", "z", "vx", "vy", "vz"]
    assert len(table) == int(numpy.count_nonzero(run.present))
    row = table[(table.step == 21) & (table.taon == 60)].iloc[0]
    assert bits(row.z) == bits(run.positions[3, 59, 2]) and bits(row.vx) == bits(run.velocities[3, 59, 0])


def test_files_that_are_no_run_files_raise_io_error(run_path, tmp_path):
    h5py = pytest.importorskip("h5py")
    (tmp_path / "text.h5").write_text("not a run\n")
    whole = run_path.read_bytes()
    (tmp_path / "cut.h5").write_bytes(whole[: len(whole) // 2])
    with h5py.File(tmp_path / "other.h5", "w") as f:
        f.create_group("h5md/creator").attrs["name"] = "lammps"
        f.create_dataset("particles/atoms/position/value", data=numpy.zeros((2, 4, 3)))
    cases = {"text.h5": "not an HDF5 file", "cut.h5": "a damaged or truncated HDF5 file",
             "other.h5": "an HDF5 file, but no run file of Velmora", "missing.h5": "File not found"}
    for name, message in cases.items():
        path = tmp_path / name
        with pytest.raises(velmora.IoError) as caught:
            velmora.open_run(path)
        assert caught.value.filename == str(path)
        assert str(caught.value).startswith(message)
