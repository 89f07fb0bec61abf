"""Paths reach the system as its own bytes, whatever form Python gives them
in, and an I/O error names its file and errno as OSError does."""

import errno
import os
import pickle

import pytest

import velmora
from conftest import DOCUMENT_SIZE, saved

# How a caller may spell a path of tmp_path: as str, bytes or os.PathLike.
FORMS = {
    "str": os.fsdecode,
    "bytes": os.fsencode,
    "PathLike": lambda path: path,
}

# File names as the system's bytes: plain, with a blank, and one that is no
# UTF-8 (a str holds it with surrogate escapes).
NAMES = [b"out.velm", b"two words.velm", b"caf\xe9.velm"]


@pytest.mark.parametrize("form", FORMS)
@pytest.mark.parametrize("name", NAMES, ids=["plain", "blank", "latin1"])
def test_save_and_load_use_the_paths_bytes(tmp_path, form, name):
    folder = tmp_path / "docs"
    folder.mkdir()
    path = folder / os.fsdecode(name)
    state = velmora.square()
    state.B2 = "0.25"
    state.save(FORMS[form](path))
    assert os.listdir(os.fsencode(folder)) == [name]
    assert saved(velmora.load(FORMS[form](path)), tmp_path) == saved(state, tmp_path)


@pytest.mark.parametrize("form", ["str", "bytes"])
def test_a_nul_in_a_path_is_refused(tmp_path, form):
    real = tmp_path / "real.velm"
    velmora.square().save(real)
    before = real.read_bytes()
    forged = FORMS[form](str(real) + "\0.bak")
    state = velmora.square()
    state.B2 = "0.25"
    with pytest.raises(ValueError, match="null byte"):
        state.save(forged)
    with pytest.raises(ValueError, match="null byte"):
        velmora.load(forged)
    assert real.read_bytes() == before
    assert sorted(os.listdir(tmp_path)) == ["real.velm"]


@pytest.mark.parametrize("value", [3, None, ["a.velm"]])
def test_what_is_no_path_is_refused(value):
    with pytest.raises(TypeError):
        velmora.square().save(value)


def missing_document(tmp_path):
    return "load", tmp_path / "missing.velm"


def missing_folder(tmp_path):
    return "save", tmp_path / "missing" / "doc.velm"


def a_folder(tmp_path):
    return "load", tmp_path


def short_document(tmp_path):
    path = tmp_path / "short.velm"
    path.write_bytes(bytes(DOCUMENT_SIZE - 1))
    return "load", path


# What fails, the system's code and the errno behind it (none for a short
# document: nothing failed in the system).
FAILURES = [
    (missing_document, 2, errno.ENOENT),
    (missing_folder, 3, errno.ENOENT),
    (a_folder, 5, errno.EISDIR),
    (short_document, 100, None),
]


@pytest.mark.parametrize("form", FORMS)
@pytest.mark.parametrize("make, code, number", FAILURES, ids=lambda f: getattr(f, "__name__", None))
def test_io_errors_name_the_file_and_errno(tmp_path, form, make, code, number):
    operation, path = make(tmp_path)
    given = FORMS[form](path)
    with pytest.raises(velmora.IoError) as caught:
        if operation == "load":
            velmora.load(given)
        else:
            velmora.square().save(given)
    error = caught.value
    assert isinstance(error, OSError)
    assert (error.code, error.errno, error.strerror) == (code, number, str(error))
    assert error.filename == os.fspath(given)  # str or bytes, as OSError keeps it
    again = pickle.loads(pickle.dumps(error))  # for worker processes
    assert (again.code, again.errno, again.filename, str(again)) == (code, number, error.filename, str(error))
