// The Python module velmora._velmora; the package velmora re-exports it.

#include <pybind11/pybind11.h>

#include "Errors.h"
#include "PyRender.h"
#include "PyRunFile.h"
#include "PySimulation.h"
#include "PyState.h"

PYBIND11_MODULE(_velmora, m) {
  m.doc() = "The compiled part of the velmora package: states, documents, step engines and scene pictures.";
  // The project's version, as the programs' --version print it.
  m.attr("__version__") = VELMORA_VERSION;
  velmora::python::RegisterTranslators();
  velmora::python::BindState(m);
  velmora::python::BindSimulation(m);
  velmora::python::BindRender(m);
  velmora::python::BindRunFile(m);
}
