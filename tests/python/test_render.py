"""render draws the scene as velmora-batch --png does, pixel for pixel."""

import subprocess
import sys

import numpy
import pytest
from PIL import Image

import velmora
from conftest import LATTICE, run_batch

CASES = [
    ({}, []),
    ({"numbers": True}, ["--numbers"]),
    ({"view": (0.3, "0.5", numpy.longdouble("-1.25")), "scale": "200", "size": (320, 240), "taoscope": True},
     ["--view", "0.3,0.5,-1.25", "--scale", "200", "--size", "320x240", "--taoscope"]),
]


@pytest.mark.parametrize("keywords, options", CASES)
def test_render_equals_the_runners_png(tmp_path, keywords, options):
    state = velmora.load(LATTICE)
    velmora.Simulation(state, taoscope=keywords.get("taoscope", False)).step(5)
    picture = velmora.render(state, **keywords)
    png = tmp_path / "scene.png"
    status, _, err = run_batch(LATTICE, "--steps", 5, "--png", png, *options)
    assert status == 0, err
    expected = numpy.asarray(Image.open(png).convert("RGB"))
    assert picture.dtype == numpy.uint8 and picture.shape == expected.shape
    assert numpy.array_equal(picture, expected)
    assert len(numpy.unique(picture.reshape(-1, 3), axis=0)) > 1  # more than a black area


def test_render_default_is_the_windows_scene_area():
    picture = velmora.render(velmora.square())
    assert picture.shape == (217, 703, 3)
    # The square's four taons in the Gravoscope colour of group 1 (yellow).
    colours = {tuple(c) for c in picture.reshape(-1, 3)}
    assert colours == {(0, 0, 0), (255, 255, 0)}


def test_render_overflow_raises_a_fault_without_a_step():
    state = velmora.square()
    positions = state.positions.copy()
    positions[0, 0] = "1e4930"
    state.positions = positions
    with pytest.raises(velmora.FloatingPointFault) as caught:
        velmora.render(state, scale="1e10")
    assert caught.value.step is None
    assert caught.value.message == "Floating point overflow"


@pytest.mark.parametrize("size", [(0, 10), (10, -1)])
def test_render_refuses_an_empty_size(size):
    with pytest.raises(ValueError):
        velmora.render(velmora.square(), size=size)


# Under a 1 GB address space a picture too large for it raises MemoryError,
# the numbers' text painter included, and the next picture is drawn as usual.
LIMITED = """
import resource, sys, velmora
limit = 1 << 30
resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
try:
    velmora.render(velmora.square(), size=(16384, 16384), numbers=sys.argv[1] == "numbers")
except MemoryError as e:
    print("MemoryError:", e)
print(velmora.render(velmora.square()).shape)
"""


@pytest.mark.parametrize("drawing", ["points", "numbers"])
def test_a_picture_beyond_the_memory_raises_memory_error(drawing):
    done = subprocess.run([sys.executable, "-c", LIMITED, drawing], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    assert done.stdout.splitlines() == ["MemoryError: render: no memory for a picture of 16384 x 16384 pixels",
                                        "(217, 703, 3)"]


def test_colour_by_equals_the_runners_png(tmp_path):
    state = velmora.load(LATTICE)
    velmora.Simulation(state).step(5)
    for colour_by in ("speed", "kinetic"):
        png = tmp_path / f"{colour_by}.png"
        status, _, err = run_batch(LATTICE, "--steps", 5, "--png", png, "--colour-by", colour_by)
        assert status == 0, err
        expected = numpy.asarray(Image.open(png).convert("RGB"))
        assert numpy.array_equal(velmora.render(state, colour_by=colour_by), expected)
    assert numpy.array_equal(velmora.render(state, colour_by="group"), velmora.render(state))
    with pytest.raises(ValueError):
        velmora.render(state, colour_by="mass")


# A run of every step draws from its frames the trail the runner draws from
# its steps; without trails a frame is the state's own picture.
def test_trajectory_render_draws_the_runners_trails(tmp_path):
    state = velmora.square()
    state.dt = "0.05"
    frames = velmora.Simulation(state).run(40)
    picture = frames.render(-1, trails=15, colour_by="speed", scale=400)
    png = tmp_path / "trails.png"
    status, _, err = run_batch("--square", "--dt", "0.05", "--steps", 40, "--trails", 15, "--colour-by", "speed",
                               "--scale", 400, "--png", png)
    assert status == 0, err
    assert numpy.array_equal(picture, numpy.asarray(Image.open(png).convert("RGB")))
    assert numpy.array_equal(frames.render(40, scale=400), velmora.render(state, scale=400))
    assert not numpy.array_equal(frames.render(40, trails=15, scale=400), velmora.render(state, scale=400))
    with pytest.raises(IndexError, match=r"frame 41: the trajectory holds frames 0 to 40 \(-41 to -1 from the end\)"):
        frames.render(41)
    with pytest.raises(IndexError, match="frame -42: "):
        frames.render(-42)
    with pytest.raises(ValueError):
        frames.render(0, trails=-1)
