"""Trajectories recorded by Simulation.run."""

import numpy

# The columns of velmora-batch's trajectory CSV.
COLUMNS = ("step", "taon", "x", "y", "z", "vx", "vy", "vz")


class Trajectory(numpy.ndarray):
    """Frames of a run: a numpy.longdouble array of shape (frames, 60, 6).

    Frame f, row i - 1 holds taon i: x, y, z, vx, vy, vz, the committed
    values after step ``steps[f]`` (absent taons included, as documents
    keep them). ``steps`` holds the step number of every frame, ``present``
    the presence bytes of the run (a run does not change them).
    """

    def __new__(cls, frames, steps, present):
        obj = numpy.asarray(frames).view(cls)
        obj.steps = numpy.asarray(steps)
        obj.present = numpy.asarray(present)
        return obj

    def __array_finalize__(self, obj):
        self.steps = getattr(obj, "steps", None)
        self.present = getattr(obj, "present", None)

    def to_dataframe(self):
        """The trajectory as a pandas DataFrame with the columns of the
        runner's trajectory CSV: step, taon, x, y, z, vx, vy, vz, one row per
        present taon and frame, values as numpy.longdouble. Needs pandas."""
        import pandas

        values = numpy.asarray(self)
        if self.steps is None or values.shape != (len(self.steps), 60, 6):
            raise ValueError("to_dataframe needs a whole trajectory (frames x 60 x 6), not a slice of one")
        taons = numpy.flatnonzero(self.present) + 1
        frames = len(self.steps)
        data = {
            "step": numpy.repeat(self.steps.astype(numpy.int64), len(taons)),
            "taon": numpy.tile(taons.astype(numpy.int64), frames),
        }
        rows = values[:, taons - 1, :].reshape(frames * len(taons), 6)
        for k, name in enumerate(COLUMNS[2:]):
            data[name] = rows[:, k].copy()
        return pandas.DataFrame(data, columns=list(COLUMNS))
