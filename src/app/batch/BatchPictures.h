#pragma once
// Pictures of a headless run: the final scene as a picture file and numbered
// PNG frames along the way. The runner knows only this interface and writes
// the files itself (PictureOutputs); the drawing and encoding need Qt's GUI
// module and live in the pictures library (pictures/), which the program
// links when it is built with Qt.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "simulation/Extended.h"
#include "simulation/TaonState.h"
#include "simulation/TrailStore.h"
#include "view/ColourBy.h"

namespace velmora {

// The scene area of the main window at its default size: 703 x 431 less the
// bottom panel (192) and the menu bar (22 with the default UI font); a
// window test keeps the two in step.
inline constexpr int kDefaultSceneWidth = 703;
inline constexpr int kDefaultSceneHeight = 217;

struct PictureOptions {
  std::string pngPath;    // the final scene; empty: none; "-": standard output
  std::string framesDir;  // numbered frames; empty: none
  std::string videoPath;  // a film of the frames; empty: none
  int fps = 25;           // the film's frames a second
  bool overwriteFrames = false;  // remove the folder's old frames instead of refusing it
  int width = kDefaultSceneWidth;
  int height = kDefaultSceneHeight;
  // The view of the window at start unless given.
  std::optional<Extended> theta, psi, phi;
  std::optional<Extended> scale;
  bool numbers = false;   // the taon numbers, as Show Numbers of Points
  bool Taoscope = false;  // the colour scheme follows the force switch
  int trails = 0;         // steps of trail drawn behind each taon; 0: none
  ColourBy colourBy = ColourBy::Group;

  bool Wanted() const { return !pngPath.empty() || !framesDir.empty() || !videoPath.empty(); }
};

// Draws and encodes the pictures; never touches a file.
class PictureWriter {
 public:
  virtual ~PictureWriter() = default;
  // Projects st with the pictures' view without drawing: FloatingPointFault
  // when the view cannot place the taons.
  virtual void CheckView(const TaonState& st) = 0;
  // A frame as PNG bytes, with the trails of `trails`.
  virtual std::string Frame(const TaonState& st, const TrailStore& trails) = 0;
  // The same frame as raw pixels for a film: width x height times red,
  // green, blue bytes, row by row from the top.
  virtual std::string FrameRgb(const TaonState& st, const TrailStore& trails) = 0;
  // The final scene in the format the --png name asks for.
  virtual std::string Final(const TaonState& st, const TrailStore& trails) = 0;
};

// Makes the writer. A --png name whose format cannot be written throws
// UsageError; a picture whose memory cannot be had throws
// std::runtime_error, before any step.
using PictureWriterMaker = std::unique_ptr<PictureWriter> (*)(const PictureOptions& options);

// A picture that cannot be drawn; what() names the picture and the fault.
class PictureFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The frame file name for frame number `frame`: "frame-000042.png".
std::string FrameFileName(long long frame);

// Whether a name is one of the frames folder's own: "frame-*.png".
bool IsFrameFileName(const std::string& name);

}  // namespace velmora
