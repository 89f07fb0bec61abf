"""Run files written by velmora-batch --run-file, opened by velmora.open_run."""

import numpy

from . import _velmora
from ._trajectory import COLUMNS


class Run:
    """A run file: its frames and every step it records.

    ``steps`` holds the step of every frame, ``times`` the sum of the Dt of
    the steps done by then (numpy.longdouble), ``positions`` and
    ``velocities`` the (frames, 60, 3) numpy.longdouble arrays of the
    frames, row i - 1 taon i, ``present`` the (frames, 60) presence bytes and
    ``species`` the group (1, 2, 3) of each taon. ``state(step)`` recomputes
    any step from ``first_step`` to ``last_step``, frame or not: a State
    equal bit for bit to the one a straight run of that many steps reaches.
    """

    def __init__(self, data):
        self._data = data
        self.steps = data.steps
        self.times = data.times
        self.positions = data.positions
        self.velocities = data.velocities
        self.present = data.present
        self.species = data.species
        self.first_step = data.first_step
        self.last_step = data.last_step
        self.creator = data.creator

    def state(self, step):
        """A new velmora.State: the run at step ``step``."""
        return self._data.state(step)

    def to_dataframe(self):
        """The frames as a pandas DataFrame with the columns of the runner's
        trajectory CSV: step, taon, x, y, z, vx, vy, vz, one row per present
        taon and frame, values as numpy.longdouble. Needs pandas."""
        import pandas

        frame, taon = numpy.nonzero(self.present)
        data = {
            "step": self.steps[frame].astype(numpy.int64),
            "taon": (taon + 1).astype(numpy.int64),
        }
        for k, name in enumerate(COLUMNS[2:5]):
            data[name] = self.positions[frame, taon, k]
        for k, name in enumerate(COLUMNS[5:]):
            data[name] = self.velocities[frame, taon, k]
        return pandas.DataFrame(data, columns=list(COLUMNS))

    def __repr__(self):
        return f"<velmora.Run steps {self.first_step}..{self.last_step}, {len(self.steps)} frames>"


def open_run(path):
    """Reads the run file at ``path`` (str, bytes or os.PathLike) whole.
    A file that is not HDF5, an HDF5 file of another program or a damaged
    one raises velmora.IoError naming the file."""
    return Run(_velmora.open_run_file(path))
