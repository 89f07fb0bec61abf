"""Films of recorded trajectories for notebooks: matplotlib animations of
the scene pictures render draws."""


def animate(trajectory, *, view=(0, 0, 0), scale=None, size=(703, 217), numbers=False, taoscope=False, fps=25):
    """A matplotlib FuncAnimation of a velmora.Trajectory: frame f is the
    scene of the taons of trajectory[f] as velmora.render draws it with the
    same view, scale, size, numbers and taoscope. Jupyter plays it (for
    instance through IPython.display.HTML(animation.to_jshtml())), and
    animation.to_html5_video() or .save("film.mp4") make a film where ffmpeg
    is installed. fps: frames a second. Needs matplotlib."""
    import matplotlib.pyplot as pyplot
    from matplotlib.animation import FuncAnimation

    from ._velmora import render, square

    if trajectory.ndim != 3 or trajectory.shape[1:] != (60, 6) or trajectory.present is None:
        raise ValueError("animate needs a velmora.Trajectory of shape (frames, 60, 6)")
    if len(trajectory) == 0:
        raise ValueError("animate needs a trajectory of one frame or more")
    # A state that holds each frame's taons in turn; only where they are and
    # which are present is drawn.
    state = square()
    state.present = trajectory.present

    def picture(frame):
        state.set_positions(trajectory[frame, :, :3], allow_nonfinite=True)
        return render(state, view=view, scale=scale, size=size, numbers=numbers, taoscope=taoscope)

    width, height = size
    dpi = 100
    figure = pyplot.figure(figsize=(width / dpi, height / dpi), dpi=dpi)
    axes = figure.add_axes((0, 0, 1, 1))
    axes.set_axis_off()
    image = axes.imshow(picture(0), interpolation="nearest")
    pyplot.close(figure)  # shown by the animation, not as a still of its own

    def update(frame):
        image.set_data(picture(frame))
        return (image,)

    return FuncAnimation(figure, update, frames=len(trajectory), interval=1000 / fps, blit=True)
