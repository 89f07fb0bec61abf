"""Shared helpers of the Python module's tests: the runner built beside the
module, the lattice fixture, and extended values taken apart into bytes."""

import os
import subprocess

import numpy
import pytest

import velmora

BATCH = os.environ["VELMORA_BATCH"]
LATTICE = os.environ["VELMORA_LATTICE"]

# Where a document keeps Dt, the parameters and the first array.
PARAMETER_OFFSETS = {"Dt": 0, "A1": 16, "B1": 26, "A2": 36, "B2": 46, "C2": 56,
                     "D2": 66, "A3": 76, "B3": 86, "C3": 96, "D3": 106}
COORD_X = 120
DOCUMENT_SIZE = 3784


def bits(value):
    """The 10 value bytes of a numpy.longdouble."""
    return numpy.asarray(value, dtype=numpy.longdouble).tobytes()[:10]


def array_bits(values):
    """The 10 value bytes of every element of a longdouble array, in order."""
    raw = numpy.ascontiguousarray(values, dtype=numpy.longdouble).tobytes()
    return b"".join(raw[k:k + 10] for k in range(0, len(raw), 16))


def extended(raw10):
    """The numpy.longdouble stored in 10 document bytes."""
    return numpy.frombuffer(raw10 + bytes(6), dtype=numpy.longdouble)[0]


def run_batch(*args):
    """velmora-batch with args: (exit status, stdout, stderr)."""
    done = subprocess.run([BATCH, *map(str, args)], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def batch_document(tmp_path, *args, name="batch.velm"):
    """The bytes of the document velmora-batch writes for args."""
    out = tmp_path / name
    status, _, err = run_batch(*args, "--out", out)
    assert status == 0, err
    return out.read_bytes()


def saved(state, tmp_path, name="python.velm"):
    """The bytes of the document state.save writes."""
    out = tmp_path / name
    state.save(out)
    return out.read_bytes()


@pytest.fixture
def lattice():
    return velmora.load(LATTICE)
