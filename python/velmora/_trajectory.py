"""Trajectories recorded by Simulation.run."""

import numpy

# The columns of velmora-batch's trajectory CSV.
COLUMNS = ("step", "taon", "x", "y", "z", "vx", "vy", "vz")

# The columns of velmora-batch's --observables CSV.
OBSERVABLE_COLUMNS = (
    "step", "present", "kinetic_energy", "kinetic_energy_1", "kinetic_energy_2", "kinetic_energy_3",
    "momentum_x", "momentum_y", "momentum_z", "centroid_x", "centroid_y", "centroid_z",
    "radius_of_gyration", "min_distance",
)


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

    def _whole(self, what):
        values = numpy.asarray(self)
        if self.steps is None or values.shape != (len(self.steps), 60, 6):
            raise ValueError(what + " needs a whole trajectory (frames x 60 x 6), not a slice of one")
        return values

    def observables(self):
        """The quantities of every frame as a pandas DataFrame with the columns
        of velmora-batch --observables: step, present (as int64), then the
        quantities as numpy.longdouble, NaN where the CSV has an empty field.
        Needs pandas."""
        import pandas

        from . import _velmora

        columns = _velmora._frame_observables(self._whole("observables"), self.present)
        data = {"step": self.steps.astype(numpy.int64)}
        for name in OBSERVABLE_COLUMNS[1:]:
            data[name] = columns[name]
        data["present"] = data["present"].astype(numpy.int64)
        return pandas.DataFrame(data, columns=list(OBSERVABLE_COLUMNS))

    def render(self, frame, *, trails=0, colour_by="group", view=(0, 0, 0), scale=None, size=(703, 217),
               numbers=False, taoscope=False):
        """Frame `frame` (an index into the frames, negative from the end)
        drawn as velmora.render draws a state, with under each taon its
        trail through the last `trails` frames (0 to 10000, the frame itself
        included; 0 draws none), fading with age, in its group colour.
        colour_by and the other arguments are render's."""
        from . import _velmora

        values = self._whole("render")
        index = range(len(self.steps))[frame]
        return _velmora._render_frame(values, self.present, index, trails=trails, view=view, scale=scale,
                                      size=size, numbers=numbers, taoscope=taoscope, colour_by=colour_by)

    def to_dataframe(self):
        """The trajectory as a pandas DataFrame with the columns of the
        runner's trajectory CSV: step, taon, x, y, z, vx, vy, vz, one row per
        present taon and frame, values as numpy.longdouble. Needs pandas."""
        import pandas

        values = self._whole("to_dataframe")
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
