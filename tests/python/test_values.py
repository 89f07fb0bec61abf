"""Values going in: NaNs and infinities only when the caller asks for them,
nothing complex or masked; values coming out: longdouble elements whose
padding is zero, so their bytes are the values' alone."""

import numpy
import pytest

import velmora
from conftest import LATTICE, array_bits, batch_document, bits, saved

NON_FINITE = [numpy.nan, numpy.inf, -numpy.inf, numpy.longdouble("-inf"), "NAN", "INF", "-INF"]


def with_value(array, value):
    """A copy of a (60, 3) array with element [3, 1] set to value."""
    edited = array.astype(object)
    edited[3, 1] = value
    return edited


# How each kind of value is assigned plainly and with allow_nonfinite, and
# read back.
TARGETS = {
    "positions": (
        lambda s, v: setattr(s, "positions", with_value(s.positions, v)),
        lambda s, v: s.set_positions(with_value(s.positions, v), allow_nonfinite=True),
        lambda s: s.positions[3, 1],
    ),
    "velocities": (
        lambda s, v: setattr(s, "velocities", with_value(s.velocities, v)),
        lambda s, v: s.set_velocities(with_value(s.velocities, v), allow_nonfinite=True),
        lambda s: s.velocities[3, 1],
    ),
    "dt": (
        lambda s, v: setattr(s, "dt", v),
        lambda s, v: s.set_parameters(dt=v, allow_nonfinite=True),
        lambda s: s.dt,
    ),
    "B2": (
        lambda s, v: setattr(s, "B2", v),
        lambda s, v: s.set_parameters(B2=v, allow_nonfinite=True),
        lambda s: s.B2,
    ),
}


@pytest.mark.parametrize("target", TARGETS)
@pytest.mark.parametrize("value", NON_FINITE, ids=lambda v: f"{type(v).__name__}({v})")
def test_non_finite_values_need_allow_nonfinite(tmp_path, target, value):
    assign, allow, read = TARGETS[target]
    state = velmora.load(LATTICE)
    before = saved(state, tmp_path)
    with pytest.raises(ValueError, match="not a finite number"):
        assign(state, value)
    assert saved(state, tmp_path) == before
    allow(state, value)
    expected = numpy.longdouble(value)
    assert bits(read(state)) == bits(expected) or (numpy.isnan(read(state)) and numpy.isnan(expected))


def test_a_float_array_goes_in_whole_when_finite():
    state = velmora.square()
    positions = numpy.arange(180, dtype=float).reshape(60, 3) / 7
    state.positions = positions
    assert array_bits(state.positions) == array_bits(positions.astype(numpy.longdouble))
    positions[59, 2] = numpy.nan
    with pytest.raises(ValueError, match=r"positions\[59, 2\] is NAN"):
        state.positions = positions


def test_set_parameters_equals_set_and_stores_nothing_on_a_refusal(tmp_path):
    state = velmora.load(LATTICE)
    state.set_parameters(dt="0.01", B2="0.1", D3=-2)
    assert saved(state, tmp_path) == batch_document(tmp_path, LATTICE, "--steps", 0, "--set", "Dt=0.01",
                                                    "--set", "B2=0.1", "--set", "D3=-2")
    before = saved(state, tmp_path)
    for refused, error in (({"A1": "1", "B1": numpy.nan}, ValueError), ({"A1": "1", "E9": 1}, TypeError),
                           ({"A1": "1", "B1": "x"}, ValueError)):
        with pytest.raises(error):
            state.set_parameters(**refused)
        assert saved(state, tmp_path) == before


def test_a_state_with_a_nan_still_steps_as_its_document(tmp_path):
    state = velmora.load(LATTICE)
    velocities = state.velocities.copy()
    velocities[7, 0] = numpy.nan
    state.set_velocities(velocities, allow_nonfinite=True)
    path = tmp_path / "nan.velm"
    state.save(path)
    velmora.Simulation(state, threads=1).step(3)
    assert saved(state, tmp_path) == batch_document(tmp_path, path, "--steps", 3)


MASK = numpy.zeros((60, 3), dtype=bool)
MASK[3, 1] = True

# Values whose imaginary part or mask would be dropped on the way in.
LOSSY = [
    ("B1", numpy.complex128(2 + 1j)),
    ("B1", numpy.clongdouble(2)),
    ("B1", 2 + 0j),
    ("B1", numpy.ma.masked),
    ("B1", numpy.ma.masked_array(2.0, mask=True)),
    ("positions", numpy.ma.masked_array(numpy.ones((60, 3)), mask=MASK)),
    ("positions", numpy.ma.masked_array(numpy.ones((60, 3)))),
    ("positions", numpy.full((60, 3), numpy.complex128(1 + 1j), dtype=object)),
    ("velocities", numpy.ones((60, 3), dtype=numpy.complex64)),
    ("present", numpy.ma.masked_array(numpy.ones(60, dtype=numpy.uint8), mask=True)),
]


@pytest.mark.parametrize("attribute, value", LOSSY,
                         ids=[f"{k}-{attribute}-{type(value).__name__}" for k, (attribute, value) in enumerate(LOSSY)])
def test_complex_and_masked_values_are_refused(tmp_path, attribute, value):
    state = velmora.square()
    before = saved(state, tmp_path)
    with pytest.raises(TypeError):
        setattr(state, attribute, value)
    assert saved(state, tmp_path) == before


def test_a_complex_view_angle_is_refused():
    with pytest.raises(TypeError):
        velmora.render(velmora.square(), view=(numpy.complex128(1j), 0, 0))


def soil_the_heap():
    """Frees blocks full of 0xA5 of the sizes the reads below allocate, so
    bytes left unwritten would show."""
    for size in (16, 60 * 3 * 16, 3 * 60 * 6 * 16):
        block = numpy.full(size, 0xA5, dtype=numpy.uint8)
        del block


# Every way an extended value comes out of the module.
READERS = {
    "positions": lambda s: s.positions,
    "velocities": lambda s: s.velocities,
    "next_positions": lambda s: s.next_positions,
    "next_velocities": lambda s: s.next_velocities,
    "parameter": lambda s: numpy.asarray(s.B2),
    "run": lambda s: velmora.Simulation(s.copy(), threads=1).run(2),
}


@pytest.mark.parametrize("reader", READERS)
def test_values_come_out_with_zero_padding(lattice, reader):
    reads = []
    for _ in range(2):
        soil_the_heap()
        reads.append(numpy.ascontiguousarray(READERS[reader](lattice)))
    first, second = reads
    assert first.dtype == numpy.longdouble
    assert first.tobytes() == second.tobytes()
    padding = first.view(numpy.uint8).reshape(-1, 16)[:, 10:]
    assert not padding.any()
