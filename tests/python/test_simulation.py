"""Simulations: whole steps equal velmora-batch bit for bit, faults leave
what the runner leaves, trajectories follow the steps, and steps run with
the GIL released."""

import os
import signal
import threading

import numpy
import pandas
import pytest

import velmora
from conftest import LATTICE, array_bits, batch_document, run_batch, saved

# Python keyword arguments and the runner's options for the same run.
SWITCHES = [
    ({}, []),
    ({"blockade": False}, ["--no-blockade"]),
    ({"cool": True, "taoscope": True}, ["--cool", "--taoscope"]),
    ({"edition": "2010", "pe_e_out": True, "v_form": True}, ["--edition", "2010", "--pe-e-out", "--v-form"]),
    ({"edition": "2010", "blockade": False, "pes1_out": True}, ["--edition", "2010", "--no-blockade", "--pes1-out"]),
    ({"pes2_out": True, "threads": 2}, ["--pes2-out", "--threads", "2"]),
    ({"engine": "reference"}, ["--engine", "reference"]),
]


@pytest.mark.parametrize("keywords, options", SWITCHES)
def test_steps_equal_the_runner(tmp_path, keywords, options):
    steps = 3 if keywords.get("engine") == "reference" else 40
    state = velmora.load(LATTICE)
    velmora.Simulation(state, **keywords).step(steps)
    assert state.step_count == steps
    assert saved(state, tmp_path) == batch_document(tmp_path, LATTICE, "--steps", steps, *options)


def test_steps_in_parts_continue_the_count(lattice, tmp_path):
    sim = velmora.Simulation(lattice, blockade=False, threads=1)
    for n in (0, 1, 9, 20):
        sim.step(n)
    assert lattice.step_count == 30
    assert saved(lattice, tmp_path) == batch_document(tmp_path, LATTICE, "--steps", 30, "--no-blockade")


def square_with_fault(tmp_path, taon_a, taon_b):
    """The square with taon_b on top of taon_a, and Dt 0.01, as a document."""
    state = velmora.square()
    state.dt = "0.01"
    positions = state.positions.copy()
    positions[taon_b - 1] = positions[taon_a - 1]
    state.positions = positions
    path = tmp_path / "fault.velm"
    state.save(path)
    return path


@pytest.fixture(params=["fast", "reference"])
def engine(request):
    return request.param


def test_fault_reports_the_runners_message_and_step(tmp_path, engine):
    path = tmp_path / "overflow.velm"
    state = velmora.square()
    state.dt = "0.01"
    state.A1 = "1e4000"  # the first step's velocities overflow in the second step
    state.save(path)
    with pytest.raises(velmora.FloatingPointFault) as caught:
        velmora.Simulation(state, engine=engine).step(5)
    status, _, err = run_batch(path, "--steps", 5, "--engine", engine)
    assert status == 3
    assert f"step {caught.value.step}: {caught.value.message}" == err.strip()
    assert (caught.value.step, caught.value.message) == (2, "Floating point overflow")
    assert state.step_count == 1
    # The last completed step is committed, as a run of one step writes it.
    assert saved(state, tmp_path) == batch_document(tmp_path, path, "--steps", 1, "--engine", engine)


def test_fault_leaves_the_state_as_the_step_left_it(tmp_path):
    # Taons 3 and 4 coincide: taons 1 and 2 are integrated before the fault.
    path = square_with_fault(tmp_path, 3, 4)
    states = {}
    for engine in ("reference", "fast"):
        state = velmora.load(path)
        with pytest.raises(velmora.FloatingPointFault) as caught:
            velmora.Simulation(state, blockade=False, engine=engine).step(3)
        assert (caught.value.step, caught.value.message) == (1, "Floating point division by zero")
        states[engine] = state
    status, _, err = run_batch(path, "--steps", 3, "--no-blockade")
    assert (status, err.strip()) == (3, "step 1: Floating point division by zero")
    reference, fast = states["reference"], states["fast"]
    # Nothing committed, so the document is the one loaded ...
    assert saved(reference, tmp_path) == path.read_bytes()
    assert reference.step_count == 0
    # ... but the Next copies of taons 1 and 2 hold this step's values.
    assert array_bits(reference.next_velocities[:2]) != array_bits(reference.velocities[:2])
    assert array_bits(reference.next_velocities[2:]) == array_bits(reference.velocities[2:])
    for name in ("positions", "velocities", "next_positions", "next_velocities", "present"):
        assert array_bits(getattr(fast, name)) == array_bits(getattr(reference, name)), name


def test_run_records_every_kth_step_as_the_steps_leave_it(lattice, tmp_path):
    twin = lattice.copy()
    sim = velmora.Simulation(lattice, blockade=False, threads=1)
    sim.step(2)
    trajectory = sim.run(25, every=10)
    assert isinstance(trajectory, numpy.ndarray) and trajectory.dtype == numpy.longdouble
    assert trajectory.shape == (3, 60, 6)
    assert list(trajectory.steps) == [2, 12, 22]
    assert lattice.step_count == 27  # the steps after the last frame are done too
    twin_sim = velmora.Simulation(twin, blockade=False, threads=1)
    for frame, step in enumerate(trajectory.steps):
        twin_sim.step(step - twin.step_count)
        expected = numpy.hstack([twin.positions, twin.velocities])
        assert array_bits(trajectory[frame]) == array_bits(expected)


def test_dataframe_has_the_runners_csv_columns_and_rows(tmp_path):
    state = velmora.square()
    state.dt = "0.01"
    trajectory = velmora.Simulation(state).run(6, every=3)
    table = trajectory.to_dataframe()
    csv_path = tmp_path / "t.csv"
    status, _, err = run_batch("--square", "--set", "Dt=0.01", "--steps", 6, "--every", 3, "--trajectory", csv_path)
    assert status == 0, err
    runner = pandas.read_csv(csv_path)
    assert list(table.columns) == list(runner.columns)
    assert table[["step", "taon"]].values.tolist() == runner[["step", "taon"]].values.tolist()
    assert table["x"].dtype == numpy.longdouble
    # The CSV keeps every bit: its texts read back as longdouble are the state's values.
    values = table[["x", "y", "z", "vx", "vy", "vz"]].to_numpy(dtype=numpy.longdouble)
    texts = pandas.read_csv(csv_path, dtype=str)[["x", "y", "z", "vx", "vy", "vz"]].to_numpy()
    written = numpy.vectorize(numpy.longdouble, otypes=[numpy.longdouble])(texts)
    assert array_bits(written) == array_bits(values)
    assert not numpy.all(values[:4] == values[-4:])  # the taons did move


def test_dataframe_refuses_a_slice():
    trajectory = velmora.Simulation(velmora.square()).run(4)
    with pytest.raises(ValueError):
        trajectory[1:].to_dataframe()


def test_fault_in_a_run_keeps_the_frames_before_it(tmp_path):
    state = velmora.square()
    state.dt = "0.01"
    state.A1 = "1e4000"
    with pytest.raises(velmora.FloatingPointFault) as caught:
        velmora.Simulation(state).run(5)
    frames = caught.value.trajectory
    assert list(frames.steps) == [0, 1]
    assert array_bits(frames[1, :, :3]) == array_bits(state.positions)


def test_steps_release_the_gil_and_hold_the_state():
    state = velmora.square()
    state.dt = "0.01"
    sim = velmora.Simulation(state, blockade=False, threads=1)
    worker = threading.Thread(target=sim.step, args=(50000,))
    refused = 0
    worker.start()
    while worker.is_alive():
        try:
            state.dt
        except RuntimeError:
            refused += 1  # Python ran while the step held the state
    worker.join()
    assert refused > 0
    assert state.step_count == 50000
    with_gil = velmora.square()
    with_gil.dt = "0.01"
    velmora.Simulation(with_gil, blockade=False, threads=1).step(50000)
    assert array_bits(with_gil.positions) == array_bits(state.positions)


@pytest.mark.parametrize("keywords, error", [
    ({"edition": "2011"}, "edition"),
    ({"edition": "2010", "cool": True}, "cooling"),
    ({"engine": "turbo"}, "engine"),
    ({"threads": 65}, "threads"),
    ({"threads": -1}, "threads"),
])
def test_bad_switches_are_refused(keywords, error):
    with pytest.raises(ValueError, match=error):
        velmora.Simulation(velmora.square(), **keywords)


def test_bad_step_counts_are_refused():
    state = velmora.square()
    sim = velmora.Simulation(state)
    with pytest.raises(ValueError):
        sim.step(-1)
    with pytest.raises(ValueError):
        sim.run(3, every=0)
    state.step_count = 2147483647 - 2
    with pytest.raises(ValueError, match="2147483647"):
        sim.step(3)
    assert state.step_count == 2147483647 - 2


def test_a_simulation_needs_a_state():
    with pytest.raises(TypeError, match="velmora.State"):
        velmora.Simulation(LATTICE)


class Timeout(Exception):
    pass


def raise_timeout(signum, frame):
    raise Timeout()


# A signal during a run, the handler it meets and the exception that ends
# the run: Ctrl+C's KeyboardInterrupt, or whatever a handler raises.
INTERRUPTS = [
    (signal.SIGINT, signal.default_int_handler, KeyboardInterrupt),
    (signal.SIGUSR1, raise_timeout, Timeout),
]


def signal_when_busy(state, signum):
    """Sends signum to this process once a run holds `state`."""
    while True:
        try:
            state.dt
        except RuntimeError:
            break
    os.kill(os.getpid(), signum)


@pytest.mark.parametrize("signum, handler, exception", INTERRUPTS, ids=["SIGINT", "SIGUSR1"])
def test_an_interrupted_run_keeps_its_frames(lattice, signum, handler, exception):
    twin = lattice.copy()
    every = 5
    previous = signal.signal(signum, handler)
    try:
        sender = threading.Thread(target=signal_when_busy, args=(lattice, signum))
        sender.start()
        with pytest.raises(exception) as caught:
            velmora.Simulation(lattice, blockade=False, threads=1).run(10 ** 5, every=every)
        sender.join()
    finally:
        signal.signal(signum, previous)
    frames = caught.value.trajectory
    done = lattice.step_count
    assert 0 < done < 10 ** 5
    assert list(frames.steps) == list(range(0, done + 1, every))
    expected = velmora.Simulation(twin, blockade=False, threads=1).run(done, every=every)
    assert array_bits(frames) == array_bits(expected)
    assert list(frames.present) == list(lattice.present)
