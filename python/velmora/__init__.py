"""Velmora from Python: taon states, documents, step engines and pictures.

Every number is the same bits as velmora-batch gives: states hold x87 80-bit
extended values and hand them out as numpy.longdouble.

    import velmora
    state = velmora.load("cloud.velm")          # or velmora.square()
    state.B2 = "0.1"                            # as --set B2=0.1
    sim = velmora.Simulation(state, blockade=False, threads=1)
    sim.step(100)                               # 100 whole steps
    frames = sim.run(1000, every=10)            # (101, 60, 6) longdouble
    table = frames.to_dataframe()               # with pandas
    picture = velmora.render(state)             # (217, 703, 3) uint8
    frames.write_xyz("run.xyz")                 # extended XYZ; frames.to_ase() with ASE
    film = velmora.animate(frames)              # a matplotlib FuncAnimation
    state.save("after.velm")
    run = velmora.open_run("run.h5")           # velmora-batch --run-file
    run.positions                               # (frames, 60, 3) longdouble
    later = run.state(1234)                     # any recorded step, exactly

In Jupyter a State or Simulation shows itself as its scene picture.
"""

from ._animate import animate
from ._errors import FloatingPointFault, IoError
from ._run import Run, open_run
from ._trajectory import Trajectory
from ._velmora import Ensemble, Simulation, State, __version__, load, render, square

__all__ = [
    "Ensemble",
    "FloatingPointFault",
    "IoError",
    "Run",
    "Simulation",
    "State",
    "Trajectory",
    "animate",
    "load",
    "open_run",
    "render",
    "square",
]
