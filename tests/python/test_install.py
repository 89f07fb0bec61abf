"""An install into any prefix puts the package, its type stubs included, at
the interpreter's site folder relative to that prefix."""

import os
import subprocess
import sys


def test_install_into_a_temporary_prefix_imports(tmp_path):
    prefix = tmp_path / "prefix"
    done = subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["VELMORA_BUILD_DIR"],
                           "--component", "python", "--prefix", str(prefix)], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    site = prefix / os.environ["VELMORA_PYTHON_INSTALL_DIR"]
    environment = dict(os.environ, PYTHONPATH=str(site))
    probe = "import velmora; print(velmora.__file__); print(velmora.square().B1)"
    done = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True, env=environment,
                          cwd=tmp_path)
    assert done.returncode == 0, done.stderr
    assert done.stdout.splitlines() == [str(site / "velmora" / "__init__.py"), "2.718"]
    # Type checkers find the stubs of the compiled part beside it.
    assert (site / "velmora" / "_velmora.pyi").is_file() and (site / "velmora" / "py.typed").is_file()
