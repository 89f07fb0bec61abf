"""Unpickling takes only what pickling this version gives: every field is
checked, so a forged or foreign pickle raises ValueError and never reaches
the core."""

import copyreg
import pickle
import struct

import pytest

import velmora
from conftest import saved

REFUSAL = "^not a state pickled by this version$"


class Forged:
    """Pickles as a State whose pickled fields are `fields`."""

    __class__ = velmora.State  # what pickle checks the __newobj__ class against

    def __init__(self, fields):
        self.fields = fields

    def __reduce__(self):
        return copyreg.__newobj__, (velmora.State,), self.fields


def fields_of(state):
    return state.__reduce_ex__(2)[2]


def replaced(k, value):
    return lambda t: t[:k] + (value,) + t[k + 1:]


# The fields: tag, format, taon count, record, working copies, step count,
# Stopped, ShowTime.
FORGERIES = {
    "a list": list,
    "a field short": lambda t: t[:-1],
    "a field over": lambda t: t + (0,),
    "another tag": replaced(0, "velmora.Simulation"),
    "the tag as bytes": replaced(0, b"velmora.State"),
    "another format": replaced(1, 2),
    "the format a bool": replaced(1, True),
    "59 taons": replaced(2, 59),
    "61 taons": replaced(2, 61),
    "the count as text": replaced(2, "60"),
    "a huge count": replaced(2, 2 ** 100),
    "a short record": lambda t: t[:3] + (t[3][:-1],) + t[4:],
    "a long record": lambda t: t[:3] + (t[3] + b"\0",) + t[4:],
    "the record as a bytearray": lambda t: t[:3] + (bytearray(t[3]),) + t[4:],
    "short working copies": lambda t: t[:4] + (t[4][:-10],) + t[5:],
    "working copies as a list": lambda t: t[:4] + (list(t[4]),) + t[5:],
    "a negative step": replaced(5, -1),
    "a step past the counter": replaced(5, 2 ** 31),
    "a float step": replaced(5, 3.0),
    "Stopped as 2": replaced(6, 2),
    "ShowTime as None": replaced(7, None),
    # The layout of earlier builds: the state's memory, taon count first, and the record.
    "an earlier layout": lambda t: (struct.pack("<i", 61) + bytes(30000), bytes(3784)),
}


@pytest.mark.parametrize("forge", FORGERIES)
def test_forged_pickles_are_refused(forge):
    state = velmora.square()
    forged = pickle.dumps(Forged(FORGERIES[forge](fields_of(state))))
    with pytest.raises(ValueError, match=REFUSAL):
        pickle.loads(forged)


def test_a_pickle_keeps_the_count_flags_and_working_copies(tmp_path):
    state = velmora.square()
    state.dt = "0.01"
    state.A1 = "1e4000"  # the second step faults with taons integrated but not committed
    with pytest.raises(velmora.FloatingPointFault):
        velmora.Simulation(state, engine="reference").step(3)
    again = pickle.loads(pickle.dumps(state))
    assert fields_of(again) == fields_of(state)
    assert again.step_count == 1
    assert saved(again, tmp_path, "a.velm") == saved(state, tmp_path, "b.velm")
    # A pickle of the edited fields that stay in range goes in.
    fields = fields_of(state)
    edited = pickle.loads(pickle.dumps(Forged(fields[:5] + (7, True, True))))
    assert edited.step_count == 7
