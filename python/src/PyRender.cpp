/*
 * Turns a state into a picture and hands it to Python as rows of red, green and blue bytes.
 * SceneOptions checks and converts the Python arguments, RenderScene draws with them and copies
 * the pixels, and Render joins the two for a State without trails. Built without
 * VELMORA_PYTHON_RENDER, the function still exists in Python but drawing raises an error.
 */
#include "PyRender.h"

#include <string>
#include <tuple>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "BatchPictures.h"
#include "Errors.h"
#include "FpEnvironment.h"
#include "LongDouble.h"
#include "PyState.h"
#include "simulation/FloatingPointFault.h"

#ifdef VELMORA_PYTHON_RENDER
#include <QImage>

#include "ScenePictures.h"
#include "view/qt/ImageEncoding.h"
#endif

namespace velmora::python {

namespace py = pybind11;

namespace {

// The match is exact and case-sensitive: "Speed" raises ValueError.
ColourBy ColourByOf(const std::string& name) {
  if (name == "group") return ColourBy::Group;
  if (name == "speed") return ColourBy::Speed;
  if (name == "kinetic") return ColourBy::Kinetic;
  throw py::value_error("colour_by: \"group\", \"speed\" or \"kinetic\", not \"" + name + "\"");
}

py::array Render(PyState& s, std::tuple<py::object, py::object, py::object> angles, const py::object& scale,
                 std::tuple<int, int> size, bool numbers, bool taoscope, const std::string& colourBy) {
  // Comes first, so a busy state is dealt with before its taons are read.
  s.CheckIdle();
  return RenderScene(s.taons, SceneOptions(angles, scale, size, numbers, taoscope, colourBy), nullptr);
}

}  // namespace

PictureOptions SceneOptions(std::tuple<py::object, py::object, py::object> angles, const py::object& scale,
                            std::tuple<int, int> size, bool numbers, bool taoscope, const std::string& colourBy) {
  const auto [width, height] = size;
  // The upper bound also keeps the sizes manageable: 16384 x 16384 pixels at 3 bytes are 805306368
  // bytes, which still fits an int.
  if (width < 1 || height < 1 || width > 16384 || height > 16384)
    throw py::value_error("size: width and height from 1 to 16384 pixels");
  // The picture options of velmora-batch --png: the same drawing.
  PictureOptions options;
  options.width = width;
  options.height = height;
  // The three angles share the label "view", the name of the one argument the caller knows them
  // by.
  options.theta = FromPython(std::get<0>(angles), "view");
  options.psi = FromPython(std::get<1>(angles), "view");
  options.phi = FromPython(std::get<2>(angles), "view");
  // None keeps the scale that PictureOptions starts with.
  if (!scale.is_none()) options.scale = FromPython(scale, "scale");
  options.numbers = numbers;
  options.Taoscope = taoscope;
  options.colourBy = ColourByOf(colourBy);
  return options;
}

#ifdef VELMORA_PYTHON_RENDER

py::array RenderScene(const TaonState& taons, const PictureOptions& options, const TrailStore* trails) {
  const int width = options.width, height = options.height;
  QImage image;
  try {
    // Lives inside the try block, so the caller's environment is restored before a handler runs
    // and before any Python exception is raised.
    CoreFpEnvironment environment;
    // The conversion fixes the layout to one 32-bit QRgb per pixel, which the cast in the copy
    // loop depends on.
    image = DrawSceneImage(taons, options, trails).convertToFormat(QImage::Format_RGB32);
  } catch (const FloatingPointFault& e) {
    ThrowFault(e.what(), py::none());
  } catch (const ImageError&) {
    // The scene's own image could not be had: left null, reported below.
  }
  // Qt hands back a null image when the picture's memory cannot be had.
  if (image.isNull()) {
    // Reached both after an ImageError and for a null image from Qt. PyErr_Format sets the Python
    // exception, and error_already_set carries it through the C++ frames.
    PyErr_Format(PyExc_MemoryError, "render: no memory for a picture of %d x %d pixels", width, height);
    throw py::error_already_set();
  }
  // Height comes first, as numpy indexes pictures by row.
  py::array_t<std::uint8_t> rgb({height, width, 3});
  // Unchecked access skips the bounds tests; the loops stay within the shape given just above.
  auto out = rgb.mutable_unchecked<3>();
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // QRgb packs the channels in one number: 0xFF102030 gives 16, 32 and 48, and the alpha byte
      // is dropped.
      out(y, x, 0) = static_cast<std::uint8_t>(qRed(line[x]));
      out(y, x, 1) = static_cast<std::uint8_t>(qGreen(line[x]));
      out(y, x, 2) = static_cast<std::uint8_t>(qBlue(line[x]));
    }
  }
  return rgb;
}

#else

// pybind11 passes this on as RuntimeError. Render builds the options before calling, so a bad
// argument raises its own error even here.
py::array RenderScene(const TaonState&, const PictureOptions&, const TrailStore*) {
  throw std::runtime_error("velmora was built without Qt's GUI module: render is not available");
}

#endif

// The integer defaults of view go through FromPython like any angle the caller gives.
void BindRender(py::module_& m) {
  m.def("render", Render, py::arg("state"), py::kw_only(), py::arg("view") = std::make_tuple(0, 0, 0),
        py::arg("scale") = py::none(), py::arg("size") = std::make_tuple(kDefaultSceneWidth, kDefaultSceneHeight),
        py::arg("numbers") = false, py::arg("taoscope") = false, py::arg("colour_by") = "group",
        R"(The scene of `state` as the main window draws it, by the same renderer:
a numpy.uint8 array of shape (height, width, 3), red, green, blue.

view: the angles (theta, psi, phi) in radians, each a numpy.longdouble, a
number or decimal text; (0, 0, 0) is the window's start view. scale: the
window's Scale (a coordinate difference of 1 spans scale / 2 pixels), 120
at start. size: (width, height) of the scene area, (703, 217) as in the
window at its default size; the origin sits at its centre. numbers: write
the taon numbers, as "Show Numbers of Points" does. taoscope: the Taoscope
colours (odd red, even lime) instead of the Gravoscope ones (yellow,
fuchsia, aqua by group). colour_by: "group" (those colours), "speed" or
"kinetic" (kinetic energy), on a ramp from blue to red over the present
taons' range, with a colour bar and the range in the top-left corner. A projection that overflows raises
velmora.FloatingPointFault with step None; a picture whose memory cannot be
had raises MemoryError.)");
}

}  // namespace velmora::python
