"""Ensembles: every simulation of an ensemble gets the bits of its own
steps, a fault stops only its simulation, the GIL is released and Ctrl+C
stops the steps."""

import os
import signal
import threading

import pytest

import velmora
from conftest import LATTICE, array_bits, saved

# Keyword arguments of the simulations of one ensemble; the last faults.
MEMBERS = [
    {},
    {"blockade": False, "taoscope": True},
    {"cool": True, "pes1_out": True, "engine": "reference"},
    {"edition": "2010", "pe_e_out": True, "v_form": True, "threads": 2},
    {"pes2_out": True},
]


def overflowing():
    state = velmora.square()
    state.dt = "0.01"
    state.A1 = "1e4000"  # the first step's velocities overflow in the second step
    return state


def starts():
    states = [velmora.load(LATTICE) for _ in MEMBERS] + [overflowing()]
    for k, state in enumerate(states[:-1]):
        state.B3 = str(0.1 + k / 10)
    return states


@pytest.mark.parametrize("threads", [0, 1, 3])
def test_each_simulation_gets_the_bits_of_its_own_steps(tmp_path, threads):
    keywords = MEMBERS + [{}]
    states = starts()
    ensemble = velmora.Ensemble(velmora.Simulation(s, **k) for s, k in zip(states, keywords))
    ensemble.step(30, threads=threads)
    alone = starts()
    faults = []
    for state, k in zip(alone, keywords):
        try:
            velmora.Simulation(state, **k).step(30)
            faults.append(None)
        except velmora.FloatingPointFault as fault:
            faults.append((fault.message, fault.step))
    assert faults[-1] == ("Floating point overflow", 2)
    assert [f and (f.message, f.step) for f in ensemble.faults] == faults
    for mine, theirs in zip(states, alone):
        assert mine.step_count == theirs.step_count
        assert saved(mine, tmp_path, "a.velm") == saved(theirs, tmp_path, "b.velm")
    # The next call starts with no faults but those it meets.
    ensemble = velmora.Ensemble(ensemble.simulations[:-1])
    ensemble.step(2)
    assert ensemble.faults == [None] * len(MEMBERS)
    assert [s.state.step_count for s in ensemble.simulations] == [32] * len(MEMBERS)


def test_steps_release_the_gil_and_hold_the_states():
    states = [velmora.square() for _ in range(2)]
    for state in states:
        state.dt = "0.01"
    ensemble = velmora.Ensemble([velmora.Simulation(s, blockade=False) for s in states])
    worker = threading.Thread(target=ensemble.step, args=(20000,), kwargs={"threads": 2})
    refused = 0
    worker.start()
    while worker.is_alive():
        try:
            states[1].dt
        except RuntimeError:
            refused += 1  # Python ran while the steps held the state
    worker.join()
    assert refused > 0
    assert [s.step_count for s in states] == [20000, 20000]
    assert array_bits(states[0].positions) == array_bits(states[1].positions)


def test_ctrl_c_stops_every_simulation_between_steps():
    states = [velmora.load(LATTICE) for _ in range(3)]
    ensemble = velmora.Ensemble([velmora.Simulation(s, blockade=False) for s in states])

    def interrupt_when_busy():
        while True:
            try:
                states[0].dt
            except RuntimeError:
                break
        os.kill(os.getpid(), signal.SIGINT)

    previous = signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        sender = threading.Thread(target=interrupt_when_busy)
        sender.start()
        with pytest.raises(KeyboardInterrupt):
            ensemble.step(10 ** 6, threads=3)
        sender.join()
    finally:
        signal.signal(signal.SIGINT, previous)
    done = [s.step_count for s in states]
    assert all(0 < n < 10 ** 6 for n in done)
    twin = velmora.load(LATTICE)
    velmora.Simulation(twin, blockade=False, threads=1).step(done[0])
    assert array_bits(twin.positions) == array_bits(states[0].positions)


@pytest.mark.parametrize("make, error, text", [
    (lambda s: [velmora.Simulation(s), velmora.Simulation(s)], ValueError, "the same velmora.State"),
    (lambda s: [velmora.Simulation(s), s], TypeError, "velmora.Simulation"),
])
def test_bad_ensembles_are_refused(make, error, text):
    with pytest.raises(error, match=text):
        velmora.Ensemble(make(velmora.square()))


@pytest.mark.parametrize("n, threads, text", [(-1, 0, "0 or more"), (1, -1, "threads"), (1, 65, "threads")])
def test_bad_step_arguments_are_refused(n, threads, text):
    state = velmora.square()
    ensemble = velmora.Ensemble([velmora.Simulation(state)])
    with pytest.raises(ValueError, match=text):
        ensemble.step(n, threads=threads)
    assert state.step_count == 0
