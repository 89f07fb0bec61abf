// The Python module velmora._velmora; the package velmora re-exports it.

#include <pybind11/pybind11.h>

#include "Errors.h"
#include "PyObservables.h"
#include "PyFormats.h"
#include "PyNotebook.h"
#include "PyEnsemble.h"
#include "PyRender.h"
#include "PyRunFile.h"
#include "PySimulation.h"
#include "PyState.h"
#include "PyTrails.h"

PYBIND11_MODULE(_velmora, m) {
  m.doc() = "The compiled part of the velmora package: states, documents, step engines and scene pictures.";
  // The project's version, as the programs' --version print it.
  m.attr("__version__") = VELMORA_VERSION;
  velmora::python::RegisterTranslators();
  velmora::python::BindState(m);
  velmora::python::BindSimulation(m);
  velmora::python::BindEnsemble(m);
  velmora::python::BindRender(m);
  velmora::python::BindObservables(m);
  velmora::python::BindTrails(m);
  velmora::python::BindFormats(m);
  velmora::python::BindNotebook(m);
  velmora::python::BindRunFile(m);
}
