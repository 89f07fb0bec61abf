#pragma once
// Pictures of a headless run: the final scene as a PNG file and numbered PNG
// frames along the way. The runner knows only this interface; the drawing
// needs Qt's GUI module and lives in the pictures library (pictures/), which
// the program links when it is built with Qt.

#include <memory>
#include <optional>
#include <string>

#include "simulation/Extended.h"
#include "simulation/TaonState.h"

namespace velmora {

// The scene area of the main window at its default size: 703 x 431 less the
// bottom panel (192) and the menu bar (22 with the default UI font); a
// window test keeps the two in step.
inline constexpr int kDefaultSceneWidth = 703;
inline constexpr int kDefaultSceneHeight = 217;

struct PictureOptions {
  std::string pngPath;    // the final scene; empty: none
  std::string framesDir;  // numbered frames; empty: none
  int width = kDefaultSceneWidth;
  int height = kDefaultSceneHeight;
  // The view of the window at start unless given.
  std::optional<Extended> theta, psi, phi;
  std::optional<Extended> scale;
  bool numbers = false;   // the taon numbers, as Show Numbers of Points
  bool Taoscope = false;  // the colour scheme follows the force switch

  bool Wanted() const { return !pngPath.empty() || !framesDir.empty(); }
};

class PictureWriter {
 public:
  virtual ~PictureWriter() = default;
  // Frame number `frame` (0, 1, 2 ...) of the frames folder.
  virtual void WriteFrame(const TaonState& st, long long frame) = 0;
  // The final scene to the PNG file.
  virtual void WriteFinal(const TaonState& st) = 0;
};

// Makes the writer; a failure to prepare (the frames folder) throws IoError.
using PictureWriterMaker = std::unique_ptr<PictureWriter> (*)(const PictureOptions& options);

// The frame file name for frame number `frame`: "frame-000042.png".
std::string FrameFileName(long long frame);

}  // namespace velmora
