"""The package as tools see it: its version is the project's, and its type
stubs describe every public name of the compiled part."""

import ast
import importlib.util
import os
import subprocess
import sys

import pytest

import velmora
from velmora import _velmora
from conftest import run_batch

PACKAGE = os.path.dirname(velmora.__file__)
STUB = os.path.join(PACKAGE, "_velmora.pyi")
ALLOWLIST = os.path.join(os.path.dirname(__file__), "stubtest-allowlist.txt")


def test_version_is_the_projects():
    status, out, _ = run_batch("--version")
    assert status == 0
    assert out.split() == ["velmora-batch", velmora.__version__]
    cache = open(os.path.join(os.environ["VELMORA_BUILD_DIR"], "CMakeCache.txt")).read()
    assert f"CMAKE_PROJECT_VERSION:STATIC={velmora.__version__}\n" in cache


def stub_names(body):
    """Names a stub body defines, its private aliases left out."""
    names = set()
    for node in body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
        elif isinstance(node, ast.Assign):
            names.update(t.id for t in node.targets if not t.id.startswith("_"))
    return names


def public(names):
    return {n for n in names if not n.startswith("_")}


STUB_TREE = ast.parse(open(STUB).read())
STUB_CLASSES = {node.name: node for node in STUB_TREE.body if isinstance(node, ast.ClassDef)}


def test_the_stub_names_the_modules_public_names():
    names = stub_names(STUB_TREE.body)
    assert public(names) == public(dir(_velmora))
    assert "__version__" in names
    assert os.path.exists(os.path.join(PACKAGE, "py.typed"))


@pytest.mark.parametrize("name", sorted(n for n in public(dir(_velmora)) if isinstance(getattr(_velmora, n), type)))
def test_the_stub_names_each_classs_members(name):
    runtime = getattr(_velmora, name)
    stubbed = stub_names(STUB_CLASSES[name].body)
    assert public(stubbed) == public(vars(runtime))
    assert all(hasattr(runtime, member) for member in stubbed)


def split_top_level(text):
    """text split at the commas outside brackets and quotes."""
    parts, depth, quote, start = [], 0, None, 0
    for k, c in enumerate(text):
        if quote:
            quote = None if c == quote else quote
        elif c in "'\"":
            quote = c
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:k].strip())
            start = k + 1
    return parts + [text[start:].strip()] if text.strip() else parts


def runtime_parameters(function):
    """(name, default) of each parameter in the signature pybind11 writes
    first in a docstring; "*" and "**" mark the keyword-only start and
    **kwargs, whose name a stub may choose."""
    first = function.__doc__.splitlines()[0]
    inside = first[first.index("(") + 1:first.rindex(") ->")]
    parameters = []
    for part in split_top_level(inside):
        if part.startswith("**"):
            parameters.append(("**", None))
        elif part == "*":
            parameters.append(("*", None))
        else:
            name, _, default = part.partition(" = ")
            parameters.append((name.split(":")[0], ast.literal_eval(default) if default else None))
    return parameters


def stub_parameters(node):
    """The same list for a function of the stub."""
    arguments = node.args
    positional = arguments.posonlyargs + arguments.args
    defaults = [None] * (len(positional) - len(arguments.defaults)) + arguments.defaults
    parameters = [(a.arg, d if d is None else ast.literal_eval(d)) for a, d in zip(positional, defaults)]
    if arguments.kwonlyargs:
        parameters.append(("*", None))
    parameters += [(a.arg, d if d is None else ast.literal_eval(d))
                   for a, d in zip(arguments.kwonlyargs, arguments.kw_defaults)]
    if arguments.kwarg:
        parameters.append(("**", None))
    return parameters


def stub_functions():
    """{qualified name: (runtime function, stub node)} of every function and
    method the stub types, properties and the pickling and copying dunders
    left out (pybind11 names their arguments arg0)."""
    functions = {}
    for node in STUB_TREE.body:
        if isinstance(node, ast.FunctionDef):
            functions[node.name] = getattr(_velmora, node.name), node
        if isinstance(node, ast.ClassDef):
            for member in node.body:
                if (isinstance(member, ast.FunctionDef) and not member.decorator_list
                        and (not member.name.startswith("__") or member.name == "__init__")):
                    runtime = getattr(getattr(_velmora, node.name), member.name)
                    functions[f"{node.name}.{member.name}"] = runtime, member
    return functions


STUB_FUNCTIONS = stub_functions()


@pytest.mark.parametrize("name", STUB_FUNCTIONS)
def test_the_stubs_parameters_are_the_runtimes(name):
    function, node = STUB_FUNCTIONS[name]
    assert stub_parameters(node) == runtime_parameters(function)


def test_stubtest_finds_the_stub_true(tmp_path):
    if importlib.util.find_spec("mypy") is None:
        pytest.skip("mypy's stubtest is not installed (Debian: python3-mypy)")
    environment = dict(os.environ, MYPY_CACHE_DIR=str(tmp_path / "mypy-cache"))
    done = subprocess.run([sys.executable, "-m", "mypy.stubtest", "velmora._velmora", "--allowlist", ALLOWLIST],
                          capture_output=True, text=True, env=environment, cwd=tmp_path)
    assert done.returncode == 0, done.stdout + done.stderr
