#include "PyNotebook.h"

#include "PyState.h"

#ifdef VELMORA_PYTHON_RENDER
#include <QImage>

#include "BatchPictures.h"
#include "FpEnvironment.h"
#include "ScenePictures.h"
#include "simulation/FloatingPointFault.h"
#include "view/qt/ImageEncoding.h"
#endif

namespace velmora::python {

namespace py = pybind11;

namespace {

constexpr const char* kReprDoc =
    "The scene as a PNG, as render() draws it with its defaults and velmora-batch --png writes it, for "
    "Jupyter and IPython; None when the scene cannot be drawn.";

// The PNG of the scene at the window's start view and scene size; None
// when the view cannot place the taons or there is no picture library.
py::object ScenePng(PyState& s) {
#ifdef VELMORA_PYTHON_RENDER
  s.CheckIdle();
  QByteArray png;
  try {
    CoreFpEnvironment environment;
    png = EncodeImage(DrawSceneImage(s.taons, PictureOptions{}), "PNG");
  } catch (const FloatingPointFault&) {
    return py::none();
  } catch (const ImageError&) {
    return py::none();
  }
  return py::bytes(png.constData(), static_cast<std::size_t>(png.size()));
#else
  (void)s;
  return py::none();
#endif
}

}  // namespace

void BindNotebook(py::module_& m) {
  py::object state = m.attr("State");
  state.attr("_repr_png_") =
      py::cpp_function([](PyState& s) { return ScenePng(s); }, py::is_method(state), py::name("_repr_png_"),
                       kReprDoc);
  py::object simulation = m.attr("Simulation");
  simulation.attr("_repr_png_") = py::cpp_function(
      [](const py::object& sim) { return ScenePng(sim.attr("state").cast<PyState&>()); }, py::is_method(simulation),
      py::name("_repr_png_"), kReprDoc);
}

}  // namespace velmora::python
