"""States: documents byte for byte, values as numpy.longdouble, parameters
set as --set sets them, and edits that a following step keeps."""

import copy
import pickle

import numpy
import pytest

import velmora
from conftest import (COORD_X, DOCUMENT_SIZE, LATTICE, PARAMETER_OFFSETS, array_bits, batch_document, bits,
                      extended, run_batch, saved)

NAN_BYTES = bytes([1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F])  # a quiet NaN with a payload
NEGATIVE_ZERO = bytes(9) + b"\x80"


@pytest.fixture
def odd_document(tmp_path):
    """The lattice with nonzero gap bytes, a NaN, a -0, a presence byte of 2
    and 216 bytes of trailing junk."""
    raw = bytearray(open(LATTICE, "rb").read())
    for offset in list(range(10, 16)) + list(range(116, 120)) + list(range(3780, 3784)):
        raw[offset] = 0xA5
    raw[COORD_X:COORD_X + 10] = NAN_BYTES
    raw[COORD_X + 10:COORD_X + 20] = NEGATIVE_ZERO
    raw[3720 + 2] = 2
    path = tmp_path / "odd.velm"
    path.write_bytes(bytes(raw) + b"junk" * 54)
    return path, bytes(raw)


def test_save_writes_the_document_byte_for_byte_as_the_runner(odd_document, tmp_path):
    path, first_record = odd_document
    python_bytes = saved(velmora.load(path), tmp_path)
    assert python_bytes == first_record
    assert python_bytes == batch_document(tmp_path, path, "--steps", 0)


def test_square_saves_as_the_runner_square(tmp_path):
    assert saved(velmora.square(), tmp_path) == batch_document(tmp_path, "--square", "--steps", 0)


def test_values_are_the_document_bits(odd_document):
    path, raw = odd_document
    state = velmora.load(path)
    assert state.positions.dtype == numpy.longdouble and state.positions.shape == (60, 3)
    for array, offset in ((state.positions, COORD_X), (state.velocities, 1920)):
        for axis in range(3):
            start = offset + 600 * axis
            assert array_bits(array[:, axis]) == raw[start:start + 600]
    assert state.present.dtype == numpy.uint8
    assert bytes(state.present) == raw[3720:3780]
    for name, offset in PARAMETER_OFFSETS.items():
        value = getattr(state, name.lower() if name == "Dt" else name)
        assert isinstance(value, numpy.longdouble)
        assert bits(value) == raw[offset:offset + 10]
    assert extended(raw[COORD_X:COORD_X + 10]) != extended(raw[COORD_X:COORD_X + 10])  # the NaN survives as a NaN


@pytest.mark.parametrize("content, code, message", [
    (None, 2, "File not found"),
    (bytes(DOCUMENT_SIZE - 1), 100, "Read beyond end of file"),
], ids=["missing", "short"])
def test_load_errors_carry_the_code_and_message(tmp_path, content, code, message):
    path = tmp_path / "doc.velm"
    if content is not None:
        path.write_bytes(content)
    with pytest.raises(velmora.IoError) as caught:
        velmora.load(path)
    assert (caught.value.code, str(caught.value)) == (code, message)
    status, _, err = run_batch(path, "--steps", 0)
    # The runner adds the cause after the same text.
    assert status == 4 and err.startswith(f"velmora-batch: {path}: {message}")


def test_save_into_a_missing_folder_raises(tmp_path):
    with pytest.raises(velmora.IoError) as caught:
        velmora.square().save(tmp_path / "missing" / "doc.velm")
    assert caught.value.code == 3


@pytest.mark.parametrize("name, text", [
    ("Dt", "0.01"), ("B2", "0.1"), ("A1", "-1.5E-5"), ("D3", "123456789.123456789"), ("C3", "1e-4000"),
])
def test_parameter_from_text_equals_set(tmp_path, name, text):
    state = velmora.load(LATTICE)
    setattr(state, name.lower() if name == "Dt" else name, text)
    expected = batch_document(tmp_path, LATTICE, "--steps", 0, "--set", f"{name}={text}")
    assert saved(state, tmp_path) == expected


def test_parameter_keeps_every_bit_of_a_longdouble():
    state = velmora.square()
    value = numpy.nextafter(numpy.longdouble(1), numpy.longdouble(2))  # needs the 64-bit significand
    state.B2 = value
    assert bits(state.B2) == bits(value) and state.B2 != 1
    state.A3 = 0.1  # a Python float is taken exactly: double 0.1, not the extended nearest to 1/10
    assert state.A3 == numpy.longdouble(0.1) and state.A3 != numpy.longdouble("0.1")


@pytest.mark.parametrize("value, error, text", [
    ("0,1", ValueError, "'0,1' is not a valid floating point value"),
    ("", ValueError, "'' is not a valid floating point value"),
    (True, TypeError, "bool"),
    ([1], TypeError, "list"),
])
def test_bad_parameter_values_are_refused(value, error, text):
    state = velmora.square()
    with pytest.raises(error, match=text):
        state.B1 = value
    assert state.B1 == numpy.longdouble("2.718")


def test_arrays_are_read_only_copies():
    state = velmora.square()
    with pytest.raises(ValueError):
        state.positions[0, 0] = 1
    with pytest.raises(ValueError):
        state.present[0] = 0


def test_edited_position_is_kept_by_the_next_step(lattice, tmp_path):
    # An edit followed by a step equals a document holding the edit from the start.
    positions = lattice.positions.copy()
    positions[4] = ["0.5", "-0.25", "1e-3"]
    velocities = lattice.velocities.copy()
    velocities[4, 1] = numpy.longdouble("0.01")
    lattice.positions = positions
    lattice.velocities = velocities
    assert array_bits(lattice.next_positions[4]) == array_bits(positions[4])
    saved(lattice, tmp_path, "edited.velm")
    reloaded = velmora.load(tmp_path / "edited.velm")
    velmora.Simulation(lattice, engine="reference").step(3)
    velmora.Simulation(reloaded, engine="reference").step(3)
    assert saved(lattice, tmp_path, "a.velm") == saved(reloaded, tmp_path, "b.velm")
    assert array_bits(lattice.positions[4]) != array_bits(positions[4])


def test_edits_leave_absent_taons_working_copies_as_the_editor_does():
    state = velmora.square()  # taons 5..60 absent
    positions = state.positions.copy()
    positions[9] = [1, 2, 3]
    state.positions = positions
    assert list(state.positions[9]) == [1, 2, 3]
    assert list(state.next_positions[9]) == [0, 0, 0]
    present = state.present.copy()
    present[9] = 1
    state.present = present  # now present: its copies follow
    assert list(state.next_positions[9]) == [1, 2, 3]


@pytest.mark.parametrize("attribute, value, error", [
    ("positions", numpy.zeros((60, 2)), ValueError),
    ("velocities", numpy.zeros((59, 3)), ValueError),
    ("positions", numpy.full((60, 3), "x"), ValueError),
    ("present", numpy.zeros(61), ValueError),
    ("present", numpy.full(60, 256), ValueError),
    ("present", numpy.zeros(60, dtype=float), TypeError),
])
def test_badly_shaped_arrays_change_nothing(tmp_path, attribute, value, error):
    state = velmora.square()
    before = saved(state, tmp_path)
    with pytest.raises(error):
        setattr(state, attribute, value)
    assert saved(state, tmp_path) == before


def test_copy_and_pickle_keep_every_bit_and_the_gap_bytes(odd_document, tmp_path):
    path, raw = odd_document
    state = velmora.load(path)
    velmora.Simulation(state, blockade=False).step(2)
    for other in (state.copy(), copy.deepcopy(state), pickle.loads(pickle.dumps(state))):
        assert saved(other, tmp_path, "other.velm") == saved(state, tmp_path)
        assert other.step_count == 2
        assert array_bits(other.next_velocities) == array_bits(state.next_velocities)
    assert saved(state, tmp_path)[10:16] == raw[10:16]
