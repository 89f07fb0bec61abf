#pragma once
// The command line of the headless runner.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BatchHelp.h"
#include "BatchPictures.h"
#include "ParameterOverrides.h"
#include "simulation/Extended.h"
#include "simulation/StepRules.h"

namespace velmora {

enum class ListingKind { None, Coordinates, Velocities };
enum class EngineKind { Reference, Fast };

struct BatchOptions {
  StepOptions step;              // edition, Blockade, Cool, force switches
  long long steps = 0;
  std::optional<Extended> dt;    // replaces the document's Dt when given
  std::vector<ParameterOverride> overrides;  // --set, in the order given
  ListingKind listing = ListingKind::None;
  std::string outPath;           // empty: no document written; "-": standard output
  std::string inputPath;         // empty with square
  bool square = false;
  EngineKind engine = EngineKind::Fast;
  int threads = 0;               // 0: every core
  std::string trajectoryPath;    // empty: no trajectory
  std::string observablesPath;   // empty: no quantities written
  std::string xyzPath;           // extended XYZ frames; empty: none
  long long every = 1;           // steps between trajectory and quantity rows, XYZ frames and pictures
  std::string runFilePath;       // empty: no run file
  std::string fromPath;          // a run file to take a step's state from instead of running
  long long at = 0;              // the step of fromPath
  PictureOptions pictures;
  std::string sweepPath;         // --sweep POINTS.csv: one run per row
  std::string summaryPath;       // the sweep's summary CSV; "-": standard output
  std::string outDir;            // the sweep's final documents; empty: none
  bool quiet = false;            // no progress line
  bool help = false;             // print the usage and stop
  bool version = false;          // print the version and stop
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name; a bad option throws
// UsageError with a one-line reason. Anything beginning with '-' is an
// option, up to a "--" that ends the options; "-" alone is a file name.
BatchOptions ParseBatchOptions(const std::vector<std::string>& args);

// Every option the parser knows, "-h" and "--help" among them.
std::vector<std::string> BatchOptionNames();

// A number of an option's value: '.' as the decimal separator, finite
// (NAN and INF would only run to a result of NaNs). Else UsageError.
Extended OptionNumber(const std::string& option, const std::string& text);

// The --out value that sends the document to standard output.
inline const char* const kStandardOutput = "-";

}  // namespace velmora
