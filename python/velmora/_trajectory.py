"""Trajectories recorded by Simulation.run."""

import io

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
    the presence bytes of the run (a run does not change them), ``dt`` the
    run's time step.
    """

    def __new__(cls, frames, steps, present, dt=None):
        obj = numpy.asarray(frames).view(cls)
        obj.steps = numpy.asarray(steps)
        obj.present = numpy.asarray(present)
        obj.dt = dt
        return obj

    def __array_finalize__(self, obj):
        self.steps = getattr(obj, "steps", None)
        self.present = getattr(obj, "present", None)
        self.dt = getattr(obj, "dt", None)

    def _whole(self, what):
        values = numpy.asarray(self)
        if self.steps is None or values.shape != (len(self.steps), 60, 6):
            raise ValueError(what + " needs a whole trajectory (frames x 60 x 6), not a slice of one")
        return values

    def xyz_text(self):
        """The frames as extended XYZ text, as velmora-batch --xyz writes
        them: per frame the count of present taons, a comment line with
        Properties=species:S:1:pos:R:3:velo:R:3:id:I:1:group:I:1, step=,
        time= and pbc="F F F", then one line per present taon (species X,
        x y z vx vy vz, its number and group), every number in the shortest
        text that reads back to the same 80-bit value."""
        from ._velmora import _xyz_text

        values = self._whole("xyz_text")
        dt = 0 if self.dt is None else self.dt
        return _xyz_text(values, self.steps.astype(numpy.int64), self.present, dt)

    def write_xyz(self, path):
        """Writes the frames to `path` (str, bytes or os.PathLike) as
        extended XYZ, which OVITO, ASE and VMD read (see xyz_text), as the
        documents are written: the file is replaced only once it is whole,
        and a path that cannot be written (a missing folder, a FIFO) raises
        velmora.IoError."""
        from ._velmora import _write_xyz

        _write_xyz(path, self.xyz_text())

    def to_ase(self):
        """The frames as a list of ase.Atoms, one per frame, as ASE reads
        the extended XYZ text (positions and velocities as float64, the
        taon numbers in arrays["id"], the groups in arrays["group"], step
        and time in info). Needs ASE (Debian: python3-ase)."""
        try:
            import ase.io
        except ImportError as e:
            raise ImportError("Trajectory.to_ase needs ASE, which is not installed (Debian: python3-ase)") from e
        return ase.io.read(io.StringIO(self.xyz_text()), index=":", format="extxyz")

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
        count = len(self.steps)
        if not -count <= frame < count:
            raise IndexError(f"frame {frame}: the trajectory holds frames 0 to {count - 1} ({-count} to -1 from the end)")
        index = range(count)[frame]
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
