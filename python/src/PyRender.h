#pragma once
// velmora.render: the scene as the main window draws it.

#include <string>
#include <tuple>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "BatchPictures.h"
#include "simulation/TaonState.h"
#include "simulation/TrailStore.h"

namespace velmora::python {

void BindRender(pybind11::module_& m);

// The picture options of render's keyword arguments; ValueError for a size
// or a colour_by it does not know, TypeError or ValueError for a number.
PictureOptions SceneOptions(std::tuple<pybind11::object, pybind11::object, pybind11::object> angles,
                            const pybind11::object& scale, std::tuple<int, int> size, bool numbers, bool taoscope,
                            const std::string& colourBy);

// The scene of `taons` with the trails of `trails` (null: none) as a
// numpy.uint8 array (height, width, 3); velmora.FloatingPointFault with
// step None for a projection that overflows, MemoryError for a picture
// whose memory cannot be had.
pybind11::array RenderScene(const TaonState& taons, const PictureOptions& options, const TrailStore* trails);

}  // namespace velmora::python
