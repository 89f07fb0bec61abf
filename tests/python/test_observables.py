"""The quantities of a state from Python, against the runner's --observables
and against a recomputation from the runner's trajectory CSV."""

import csv
import io

import numpy
import pytest

import velmora
from conftest import LATTICE, run_batch

HEADER = ("step,present,kinetic_energy,kinetic_energy_1,kinetic_energy_2,kinetic_energy_3,"
          "momentum_x,momentum_y,momentum_z,centroid_x,centroid_y,centroid_z,radius_of_gyration,min_distance")


def read_csv(text):
    """Rows of a CSV as dicts of numpy.longdouble (None for an empty field)."""
    return [{k: (numpy.longdouble(v) if v != "" else None) for k, v in row.items()}
            for row in csv.DictReader(io.StringIO(text))]


def recomputed(rows):
    """The quantities of one step from its trajectory rows, by the formulas."""
    r = numpy.array([[row[k] for k in ("x", "y", "z")] for row in rows], dtype=numpy.longdouble)
    v = numpy.array([[row[k] for k in ("vx", "vy", "vz")] for row in rows], dtype=numpy.longdouble)
    taons = numpy.array([int(row["taon"]) for row in rows])
    kinetic = (v * v).sum(axis=1) / 2
    group = numpy.where(taons <= 20, 1, numpy.where(taons <= 40, 2, 3))
    centroid = r.mean(axis=0)
    pairs = numpy.sqrt(((r[:, None, :] - r[None, :, :]) ** 2).sum(axis=2))
    q = {"present": len(rows), "kinetic_energy": kinetic.sum(),
         "radius_of_gyration": numpy.sqrt(((r - centroid) ** 2).sum(axis=1).mean()),
         "min_distance": pairs[numpy.triu_indices(len(rows), 1)].min()}
    for g in (1, 2, 3):
        q[f"kinetic_energy_{g}"] = kinetic[group == g].sum()
    for k, axis in enumerate("xyz"):
        q[f"momentum_{axis}"] = v[:, k].sum()
        q[f"centroid_{axis}"] = centroid[k]
    return q


def test_the_runners_quantities_equal_a_recomputation_from_its_trajectory(tmp_path):
    status, _, err = run_batch(LATTICE, "--steps", 40, "--every", 20, "--set", "Dt=0.01",
                               "--trajectory", tmp_path / "t.csv", "--observables", tmp_path / "q.csv")
    assert status == 0, err
    text = (tmp_path / "q.csv").read_text()
    assert text.splitlines()[0] == HEADER
    quantities = read_csv(text)
    trajectory = read_csv((tmp_path / "t.csv").read_text())
    assert [int(q["step"]) for q in quantities] == [0, 20, 40]
    for q in quantities:
        expected = recomputed([row for row in trajectory if row["step"] == q["step"]])
        for name, value in expected.items():
            # The CSV's 15 digits; near zero the sums of a symmetric cloud cancel.
            assert q[name] == pytest.approx(value, rel=1e-12, abs=1e-12), name
    assert quantities[-1]["kinetic_energy"] > 0


def test_simulation_observables_are_the_csvs_columns_in_longdouble(tmp_path):
    state = velmora.load(LATTICE)
    state.dt = "0.01"
    sim = velmora.Simulation(state, threads=1)
    sim.step(20)
    values = sim.observables()
    assert list(values) == HEADER.split(",")[1:]
    assert all(type(v) is numpy.longdouble for v in values.values())
    status, out, err = run_batch(LATTICE, "--steps", 20, "--set", "Dt=0.01", "--every", 20, "--observables", "-")
    assert status == 0, err
    row = out.splitlines()[-1].split(",")
    assert row[0] == "20"
    # The runner writes the same values to 15 digits.
    for name, text in zip(HEADER.split(",")[1:], row[1:]):
        assert values[name] == pytest.approx(numpy.longdouble(text), rel=1e-14, abs=1e-300), name


def test_few_taons_give_none():
    state = velmora.square()
    present = state.present.copy()
    present[1:] = 0
    state.present = present
    one = velmora.Simulation(state).observables()
    assert one["present"] == 1 and one["min_distance"] is None
    assert one["radius_of_gyration"] == 0 and one["centroid_y"] == numpy.longdouble("0.212")
    present[0] = 0
    state.present = present
    none = velmora.Simulation(state).observables()
    assert none["present"] == 0 and none["kinetic_energy"] == 0
    assert all(none[k] is None for k in ("centroid_x", "centroid_y", "centroid_z", "radius_of_gyration",
                                         "min_distance"))


def test_trajectory_observables_equal_the_runners_csv(tmp_path):
    pandas = pytest.importorskip("pandas")
    state = velmora.load(LATTICE)
    state.dt = "0.01"
    table = velmora.Simulation(state, threads=1).run(30, every=10).observables()
    assert list(table.columns) == HEADER.split(",")
    assert table["step"].tolist() == [0, 10, 20, 30] and table["present"].tolist() == [60] * 4
    assert table["kinetic_energy"].dtype == numpy.longdouble
    status, out, err = run_batch(LATTICE, "--steps", 30, "--set", "Dt=0.01", "--every", 10, "--observables", "-")
    assert status == 0, err
    expected = pandas.read_csv(io.StringIO(out), dtype=str)
    for name in HEADER.split(",")[2:]:
        ours = table[name].to_numpy()
        theirs = numpy.array([numpy.longdouble(v) for v in expected[name]])
        assert numpy.allclose(ours, theirs, rtol=1e-14, atol=1e-300), name


def test_a_trajectory_of_too_few_taons_has_nan_where_absent():
    state = velmora.square()
    present = state.present.copy()
    present[1:] = 0
    state.present = present
    table = velmora.Simulation(state).run(2).observables()
    assert numpy.isnan(table["min_distance"].to_numpy(dtype=float)).all()
    assert (table["present"] == 1).all()
    with pytest.raises(ValueError):
        velmora.Simulation(velmora.square()).run(2)[1:].observables()
