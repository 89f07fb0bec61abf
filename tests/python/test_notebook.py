"""Jupyter: a State or Simulation shows itself as its scene picture, and
animate turns a trajectory into a matplotlib animation of render's pictures."""

import io

import numpy
import pytest
from matplotlib.animation import FuncAnimation
from PIL import Image

import velmora
from conftest import LATTICE, run_batch


def decoded(png):
    return numpy.asarray(Image.open(io.BytesIO(png)).convert("RGB"))


def test_repr_png_is_renders_picture_as_the_runners_png(tmp_path):
    state = velmora.load(LATTICE)
    sim = velmora.Simulation(state, blockade=False)
    sim.step(5)
    png = state._repr_png_()
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    assert numpy.array_equal(decoded(png), velmora.render(state))
    assert sim._repr_png_() == png
    out = tmp_path / "scene.png"
    status, _, err = run_batch(LATTICE, "--no-blockade", "--steps", 5, "--png", out)
    assert status == 0, err
    assert png == out.read_bytes()


def test_repr_png_of_a_scene_that_cannot_be_drawn_is_none():
    state = velmora.square()
    positions = state.positions.copy()
    positions[0, 0] = "1e4930"
    state.positions = positions
    assert state._repr_png_() is None


def test_animate_draws_each_frame_as_render_does():
    state = velmora.square()
    state.dt = "0.05"
    trajectory = velmora.Simulation(state).run(40, every=20)
    animation = velmora.animate(trajectory, numbers=True, size=(320, 200))
    assert isinstance(animation, FuncAnimation)
    drawn = []
    for frame in range(len(trajectory)):
        (image,) = animation._func(frame)
        drawn.append(numpy.asarray(image.get_array()))
    still = velmora.square()
    for frame, picture in enumerate(drawn):
        still.positions = trajectory[frame, :, :3]
        assert numpy.array_equal(picture, velmora.render(still, numbers=True, size=(320, 200)))
    assert not numpy.array_equal(drawn[0], drawn[-1])  # the taons moved
    assert animation.to_jshtml().count("data:image/png;base64") == len(trajectory)


def test_animate_refuses_what_is_no_trajectory():
    with pytest.raises(ValueError):
        velmora.animate(velmora.Simulation(velmora.square()).run(3)[1:2, :5])
