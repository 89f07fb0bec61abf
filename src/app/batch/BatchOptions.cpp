#include "BatchOptions.h"

#include <cerrno>
#include <cstdlib>

#include "simulation/NumberText.h"

namespace velmora {

const char* const kBatchUsage =
    "usage: velmora-batch [--edition 2010B|2010] [--steps N] [--dt VALUE]\n"
    "                     [--set NAME=VALUE]... [--blockade | --no-blockade] [--cool]\n"
    "                     [--taoscope | --gravoscope] [--pe-e-out] [--pes1-out] [--pes2-out] "
    "[--v-form]\n"
    "                     [--listing coordinates|velocities] [--out FILE|-]\n"
    "                     [--engine reference|fast] [--threads N]\n"
    "                     [--trajectory FILE] [--png FILE] [--frames DIR] [--every N]\n"
    "                     [--size WxH] [--view THETA,PSI,PHI] [--scale S] [--numbers]\n"
    "                     (INPUT.velm | --square)\n"
    "       velmora-batch --help | --version\n"
    "Every --option value may also be written --option=value.\n"
    "Exit status: 0 done, 2 bad command line, 3 floating-point fault (nothing is written\n"
    "but the --trajectory rows and --frames of the steps done before it), 4 I/O error.\n";

namespace {

// The step counter is a 32-bit number, as in the window.
constexpr long long kMaxSteps = 2147483647;
// More workers than this only wait on each other.
constexpr long long kMaxThreads = 64;

// Reads the arguments one by one. "--option=value" is taken as "--option"
// followed by "value", for every option.
class ArgReader {
 public:
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
  bool AtEnd() const { return next_ >= args_.size() && !hasAttached_; }
  std::string Take() {
    if (hasAttached_) throw UsageError(current_ + " takes no value");
    const std::string& a = args_[next_++];
    const auto equals = a.find('=');
    if (a.rfind("--", 0) != 0 || equals == std::string::npos) return current_ = a;
    attached_ = a.substr(equals + 1);
    hasAttached_ = true;
    return current_ = a.substr(0, equals);
  }
  std::string ValueOf(const std::string& option) {
    if (hasAttached_) {
      hasAttached_ = false;
      return attached_;
    }
    if (next_ >= args_.size()) throw UsageError(option + " needs a value");
    return args_[next_++];
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  std::string current_;   // the option last taken
  std::string attached_;  // its "=value", not yet used
  bool hasAttached_ = false;
};

// A plain decimal count in [min, max].
long long Count(const std::string& option, const std::string& text, long long min, long long max) {
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  errno = 0;
  const long long n = digitsOnly ? std::strtoll(text.c_str(), nullptr, 10) : -1;
  if (!digitsOnly || errno == ERANGE || n < min || n > max)
    throw UsageError(option + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", not '" + text + "'");
  return n;
}

Extended Number(const std::string& option, const std::string& text) {
  try {
    return TextToFloat(text, '.');
  } catch (const ConversionError& e) {
    throw UsageError(option + ": " + e.what());
  }
}

// "WxH", each side from 1 to 16384 pixels.
void TakeSize(const std::string& text, PictureOptions& p) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size: WIDTHxHEIGHT, not '" + text + "'");
  p.width = static_cast<int>(Count("--size", text.substr(0, x), 1, 16384));
  p.height = static_cast<int>(Count("--size", text.substr(x + 1), 1, 16384));
}

// "THETA,PSI,PHI" in radians.
void TakeView(const std::string& text, PictureOptions& p) {
  const std::size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos || text.find(',', b + 1) != std::string::npos)
    throw UsageError("--view: THETA,PSI,PHI, not '" + text + "'");
  p.theta = Number("--view", text.substr(0, a));
  p.psi = Number("--view", text.substr(a + 1, b - a - 1));
  p.phi = Number("--view", text.substr(b + 1));
}

// Sets a switch named by a plain flag; false when the flag is none of them.
bool TakeSwitch(const std::string& a, BatchOptions& o) {
  ForceSwitches& sw = o.step.switches;
  if (a == "--blockade") o.step.Blockade = true;
  else if (a == "--no-blockade") o.step.Blockade = false;
  else if (a == "--cool") o.step.Cool = true;
  else if (a == "--taoscope") sw.taoscope = true;
  else if (a == "--gravoscope") sw.taoscope = false;
  else if (a == "--pe-e-out") sw.group1Off = true;
  else if (a == "--pes1-out") sw.group2Off = true;
  else if (a == "--pes2-out") sw.group3Off = true;
  else if (a == "--v-form") sw.vForm = true;
  else if (a == "--square") o.square = true;
  else if (a == "--numbers") o.pictures.numbers = true;
  else if (a == "--overwrite-frames") o.pictures.overwriteFrames = true;
  else return false;
  return true;
}

void TakeValued(const std::string& a, ArgReader& in, BatchOptions& o, bool& everyGiven) {
  if (a == "--edition") {
    const std::string v = in.ValueOf(a);
    if (v == "2010B") o.step.edition = Edition::Velmora2010B;
    else if (v == "2010") o.step.edition = Edition::Velmora2010;
    else throw UsageError("--edition: 2010B or 2010, not '" + v + "'");
  } else if (a == "--steps") {
    o.steps = Count(a, in.ValueOf(a), 0, kMaxSteps);
  } else if (a == "--dt") {
    o.dt = Number(a, in.ValueOf(a));
  } else if (a == "--set") {
    o.overrides.push_back(ParseOverride(in.ValueOf(a)));
  } else if (a == "--listing") {
    const std::string v = in.ValueOf(a);
    if (v == "coordinates") o.listing = ListingKind::Coordinates;
    else if (v == "velocities") o.listing = ListingKind::Velocities;
    else throw UsageError("--listing: coordinates or velocities, not '" + v + "'");
  } else if (a == "--out") {
    o.outPath = in.ValueOf(a);
    if (o.outPath.empty()) throw UsageError("--out needs a file name (- for standard output)");
  } else if (a == "--engine") {
    const std::string v = in.ValueOf(a);
    if (v == "reference") o.engine = EngineKind::Reference;
    else if (v == "fast") o.engine = EngineKind::Fast;
    else throw UsageError("--engine: reference or fast, not '" + v + "'");
  } else if (a == "--threads") {
    o.threads = static_cast<int>(Count(a, in.ValueOf(a), 1, kMaxThreads));
  } else if (a == "--trajectory") {
    o.trajectoryPath = in.ValueOf(a);
  } else if (a == "--every") {
    o.every = Count(a, in.ValueOf(a), 1, kMaxSteps);
    everyGiven = true;
  } else if (a == "--png") {
    o.pictures.pngPath = in.ValueOf(a);
  } else if (a == "--frames") {
    o.pictures.framesDir = in.ValueOf(a);
  } else if (a == "--size") {
    TakeSize(in.ValueOf(a), o.pictures);
  } else if (a == "--view") {
    TakeView(in.ValueOf(a), o.pictures);
  } else if (a == "--scale") {
    o.pictures.scale = Number(a, in.ValueOf(a));
  } else if (a.rfind("--", 0) == 0) {
    throw UsageError("unknown option " + a);
  } else {
    if (!o.inputPath.empty()) throw UsageError("more than one input document");
    o.inputPath = a;
  }
}

}  // namespace

BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
  BatchOptions o;  // the main window's state at start: 2010B, Blockade, Gravoscope
  ArgReader in(args);
  bool everyGiven = false;
  while (!in.AtEnd()) {
    const std::string a = in.Take();
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (!TakeSwitch(a, o)) TakeValued(a, in, o, everyGiven);
  }
  if (o.help || o.version) return o;
  if (everyGiven && o.trajectoryPath.empty() && o.pictures.framesDir.empty())
    throw UsageError("--every goes with --trajectory or --frames");
  const PictureOptions& p = o.pictures;
  const bool drawing = p.width != kDefaultSceneWidth || p.height != kDefaultSceneHeight || p.theta || p.scale ||
                       p.numbers;
  if (drawing && !p.Wanted()) throw UsageError("--size, --view, --scale and --numbers go with --png or --frames");
  o.pictures.Taoscope = o.step.switches.taoscope;
  if (o.square == !o.inputPath.empty()) throw UsageError("give either an input document or --square");
  for (const ParameterOverride& p : o.overrides)
    if (p.field == &TaonState::Dt && o.dt) throw UsageError("give Dt either by --dt or by --set Dt=, not both");
  if (o.step.Cool && !RulesOf(o.step.edition).hasCool)
    throw UsageError("--cool: edition 2010 has no cooling");
  if (o.outPath == kStandardOutput && o.listing != ListingKind::None)
    throw UsageError("--out - and --listing both want standard output");
  return o;
}

}  // namespace velmora
