/*
 * Turns the runner's arguments into a BatchOptions or throws UsageError with the reason.
 * ParseBatchOptions walks the arguments once: TakeOption looks each option up in kOptionRules and
 * lets its rule store the value, while TakeInput takes the document. Rules that involve more than
 * one option wait for CheckTogether after the walk, so options may come in any order. The Given
 * flags in Parse carry what the stored values alone cannot tell.
 */
#include "BatchOptions.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "film/VideoFormats.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The step counter is a 32-bit number, as in the window.
constexpr long long kMaxSteps = 2147483647;
// More workers than this only wait on each other.
constexpr long long kMaxThreads = 64;
// The trail store holds 60 points of 48 bytes per step of trail: at most
// some 30 MB.
constexpr long long kMaxTrails = 10000;
// As many frames a second as a player shows.
constexpr long long kMaxFps = 240;

// What the parse gathers beyond the options themselves.
struct Parse {
  BatchOptions o;  // the main window's state at start: 2010B, Blockade, Gravoscope
  // Set when the option itself appears, because its value may equal the default: "--every 1" with
  // no output to apply it to is still refused.
  bool everyGiven = false;
  bool fpsGiven = false;
  // Step 0 is a valid choice, so the number alone could not show that --at is missing.
  bool atGiven = false;
};

// A plain decimal count in [min, max].
long long Count(const std::string& option, const std::string& text, long long min, long long max) {
  // strtoll would also accept leading spaces and a sign; this test refuses " 5", "+5" and "-5" as
  // well as an empty text.
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // strtoll sets errno on failure but does not clear it on success, so an older ERANGE would
  // otherwise be taken for this number's.
  errno = 0;
  const long long n = digitsOnly ? std::strtoll(text.c_str(), nullptr, 10) : -1;
  if (!digitsOnly || errno == ERANGE || n < min || n > max)
    throw UsageError(option + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", not '" + text + "'");
  return n;
}

// An output's name; an empty one would silently write nothing.
std::string FileName(const std::string& option, const std::string& text) {
  if (text.empty()) throw UsageError(option + " needs a file name");
  return text;
}

// "WxH", each side from 1 to 16384 pixels.
void TakeSize(const std::string& text, PictureOptions& p) {
  // Splits at the first x: "640x480" gives 640 and 480. "640x" leaves an empty height and "1x2x3"
  // a height of "2x3", both of which Count refuses.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size: WIDTHxHEIGHT, not '" + text + "'");
  // The upper bound of 16384 is what makes the narrowing to int lossless.
  p.width = static_cast<int>(Count("--size", text.substr(0, x), 1, 16384));
  p.height = static_cast<int>(Count("--size", text.substr(x + 1), 1, 16384));
}

// "THETA,PSI,PHI" in radians.
void TakeView(const std::string& text, PictureOptions& p) {
  // b stays npos when there is no first comma, so one test below covers both missing commas.
  const std::size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
  // Exactly two commas are accepted; the second half of the test refuses a fourth value.
  if (b == std::string::npos || text.find(',', b + 1) != std::string::npos)
    throw UsageError("--view: THETA,PSI,PHI, not '" + text + "'");
  p.theta = OptionNumber("--view", text.substr(0, a));
  // For "0,1.5,3" the commas are at 1 and 5, so this takes 5 - 1 - 1 = 3 characters from position
  // 2: "1.5".
  p.psi = OptionNumber("--view", text.substr(a + 1, b - a - 1));
  p.phi = OptionNumber("--view", text.substr(b + 1));
}

// A film's name, whose extension chooses its format.
void TakeVideo(const std::string& text, PictureOptions& p) {
  // The format is settled from the name during parsing, so an unknown extension is refused before
  // a run begins.
  if (VideoFormatForName(text) == nullptr)
    throw UsageError("--video: films are written as " + std::string(kVideoFormatsText) + ", not '" + text + "'");
  p.videoPath = text;
}

void TakeEdition(const std::string& v, BatchOptions& o) {
  // The spelling must match exactly, "2010b" included among the refusals. Given twice, the later
  // edition replaces the earlier one.
  if (v == "2010B") o.step.edition = Edition::Velmora2010B;
  else if (v == "2010") o.step.edition = Edition::Velmora2010;
  else throw UsageError("--edition: 2010B or 2010, not '" + v + "'");
}

void TakeListing(const std::string& v, BatchOptions& o) {
  if (v == "coordinates") o.listing = ListingKind::Coordinates;
  else if (v == "velocities") o.listing = ListingKind::Velocities;
  else throw UsageError("--listing: coordinates or velocities, not '" + v + "'");
}

void TakeColourBy(const std::string& v, PictureOptions& p) {
  if (v == "group") p.colourBy = ColourBy::Group;
  else if (v == "speed") p.colourBy = ColourBy::Speed;
  else if (v == "kinetic") p.colourBy = ColourBy::Kinetic;
  else throw UsageError("--colour-by: group, speed or kinetic, not '" + v + "'");
}

void TakeEngine(const std::string& v, BatchOptions& o) {
  if (v == "reference") o.engine = EngineKind::Reference;
  else if (v == "fast") o.engine = EngineKind::Fast;
  else throw UsageError("--engine: reference or fast, not '" + v + "'");
}

// One option: a flag sets something, a valued option takes the next argument
// (or the text after "=").
struct OptionRule {
  const char* name;
  // Exactly one of the two pointers is set in each rule. TakeOption tests flag and otherwise calls
  // valued without a test, so a rule with neither would call a null pointer. The lambdas capture
  // nothing, which is what lets them convert to these pointers.
  void (*flag)(Parse&);
  void (*valued)(Parse&, const std::string& value);
};

// Every option there is: the parser knows no other, and --help must list
// exactly these (a test compares them).
constexpr OptionRule kOptionRules[] = {
    {"--help", [](Parse& p) { p.o.help = true; }, nullptr},
    {"-h", [](Parse& p) { p.o.help = true; }, nullptr},
    {"--version", [](Parse& p) { p.o.version = true; }, nullptr},
    {"--quiet", [](Parse& p) { p.o.quiet = true; }, nullptr},
    {"--square", [](Parse& p) { p.o.square = true; }, nullptr},
    {"--blockade", [](Parse& p) { p.o.step.Blockade = true; }, nullptr},
    {"--no-blockade", [](Parse& p) { p.o.step.Blockade = false; }, nullptr},
    {"--cool", [](Parse& p) { p.o.step.Cool = true; }, nullptr},
    {"--taoscope", [](Parse& p) { p.o.step.switches.taoscope = true; }, nullptr},
    {"--gravoscope", [](Parse& p) { p.o.step.switches.taoscope = false; }, nullptr},
    {"--pe-e-out", [](Parse& p) { p.o.step.switches.group1Off = true; }, nullptr},
    {"--pes1-out", [](Parse& p) { p.o.step.switches.group2Off = true; }, nullptr},
    {"--pes2-out", [](Parse& p) { p.o.step.switches.group3Off = true; }, nullptr},
    {"--v-form", [](Parse& p) { p.o.step.switches.vForm = true; }, nullptr},
    {"--numbers", [](Parse& p) { p.o.pictures.numbers = true; }, nullptr},
    {"--overwrite-frames", [](Parse& p) { p.o.pictures.overwriteFrames = true; }, nullptr},
    {"--edition", nullptr, [](Parse& p, const std::string& v) { TakeEdition(v, p.o); }},
    {"--steps", nullptr, [](Parse& p, const std::string& v) { p.o.steps = Count("--steps", v, 0, kMaxSteps); }},
    {"--dt", nullptr, [](Parse& p, const std::string& v) { p.o.dt = OptionNumber("--dt", v); }},
    {"--set", nullptr, [](Parse& p, const std::string& v) { p.o.overrides.push_back(ParseOverride(v)); }},
    {"--listing", nullptr, [](Parse& p, const std::string& v) { TakeListing(v, p.o); }},
    {"--out", nullptr,
     [](Parse& p, const std::string& v) {
       if (v.empty()) throw UsageError("--out needs a file name (- for standard output)");
       p.o.outPath = v;
     }},
    {"--engine", nullptr, [](Parse& p, const std::string& v) { TakeEngine(v, p.o); }},
    {"--threads", nullptr,
     [](Parse& p, const std::string& v) { p.o.threads = static_cast<int>(Count("--threads", v, 1, kMaxThreads)); }},
    {"--trajectory", nullptr,
     [](Parse& p, const std::string& v) { p.o.trajectoryPath = FileName("--trajectory", v); }},
    {"--observables", nullptr,
     [](Parse& p, const std::string& v) { p.o.observablesPath = FileName("--observables", v); }},
    {"--xyz", nullptr, [](Parse& p, const std::string& v) { p.o.xyzPath = FileName("--xyz", v); }},
    {"--every", nullptr,
     [](Parse& p, const std::string& v) {
       p.o.every = Count("--every", v, 1, kMaxSteps);
       p.everyGiven = true;
     }},
    {"--run-file", nullptr,
     [](Parse& p, const std::string& v) {
       p.o.runFilePath = FileName("--run-file", v);
       // Refused here, while the dash is accepted by other outputs, whose rules leave its meaning
       // to the code that writes them.
       if (v == kStandardOutput) throw UsageError("--run-file needs a file: a run file cannot go to standard output");
     }},
    {"--from", nullptr, [](Parse& p, const std::string& v) { p.o.fromPath = FileName("--from", v); }},
    {"--at", nullptr,
     [](Parse& p, const std::string& v) {
       p.o.at = Count("--at", v, 0, kMaxSteps);
       p.atGiven = true;
     }},
    {"--png", nullptr, [](Parse& p, const std::string& v) { p.o.pictures.pngPath = FileName("--png", v); }},
    {"--frames", nullptr,
     [](Parse& p, const std::string& v) {
       if (v.empty()) throw UsageError("--frames needs a folder name");
       p.o.pictures.framesDir = v;
     }},
    {"--video", nullptr, [](Parse& p, const std::string& v) { TakeVideo(v, p.o.pictures); }},
    {"--fps", nullptr,
     [](Parse& p, const std::string& v) {
       p.o.pictures.fps = static_cast<int>(Count("--fps", v, 1, kMaxFps));
       p.fpsGiven = true;
     }},
    {"--size", nullptr, [](Parse& p, const std::string& v) { TakeSize(v, p.o.pictures); }},
    {"--view", nullptr, [](Parse& p, const std::string& v) { TakeView(v, p.o.pictures); }},
    {"--trails", nullptr,
     [](Parse& p, const std::string& v) { p.o.pictures.trails = static_cast<int>(Count("--trails", v, 0, kMaxTrails)); }},
    {"--colour-by", nullptr, [](Parse& p, const std::string& v) { TakeColourBy(v, p.o.pictures); }},
    {"--sweep", nullptr, [](Parse& p, const std::string& v) { p.o.sweepPath = FileName("--sweep", v); }},
    {"--summary", nullptr,
     [](Parse& p, const std::string& v) {
       if (v.empty()) throw UsageError("--summary needs a file name (- for standard output)");
       p.o.summaryPath = v;
     }},
    {"--out-dir", nullptr,
     [](Parse& p, const std::string& v) {
       if (v.empty()) throw UsageError("--out-dir needs a folder name");
       p.o.outDir = v;
     }},
    {"--scale", nullptr, [](Parse& p, const std::string& v) { p.o.pictures.scale = OptionNumber("--scale", v); }},
};

const OptionRule* RuleFor(const std::string& name) {
  // Compares whole names, so a shortened "--step" does not stand for "--steps".
  const auto rule = std::find_if(std::begin(kOptionRules), std::end(kOptionRules),
                                 [&](const OptionRule& r) { return name == r.name; });
  // Null means an unknown name, which TakeOption reports.
  return rule == std::end(kOptionRules) ? nullptr : rule;
}

// An argument that is no option: the input document.
void TakeInput(const std::string& path, BatchOptions& o) {
  // A non-empty path is the sign that a document was already given. That works because the next
  // line never lets an empty one be stored.
  if (!o.inputPath.empty()) throw UsageError("more than one input document");
  if (path.empty()) throw UsageError("the input document needs a file name");
  o.inputPath = path;
}

// Takes the option at args[i], and its value from args[i + 1] unless it came
// as "--option=value" (only the first "=" splits). Returns the index of the
// last argument used.
std::size_t TakeOption(const std::vector<std::string>& args, std::size_t i, Parse& p) {
  const std::string& arg = args[i];
  // Arguments with a single dash are not split. For "--set=A1=2" the first "=" is at 5, giving the
  // name "--set" and the value "A1=2".
  const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
  const bool joined = equals != std::string::npos;
  // Without "=" the count is npos, and substr then returns the whole argument.
  const std::string name = arg.substr(0, equals);
  const OptionRule* rule = RuleFor(name);
  if (rule == nullptr) throw UsageError("unknown option " + name);
  if (rule->flag != nullptr) {
    if (joined) throw UsageError(name + " takes no value");
    rule->flag(p);
    return i;
  }
  if (joined) {
    // The value may be empty here, as in "--out=", so the rules themselves have to refuse an empty
    // text.
    rule->valued(p, arg.substr(equals + 1));
    return i;
  }
  if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
  // The next argument is taken whatever it looks like; this is how "--out -" and "--dt -0.5" reach
  // their rules.
  rule->valued(p, args[i + 1]);
  // The loop in ParseBatchOptions adds one more, so the value is not read again as an argument.
  return i + 1;
}

// A sweep writes its summary and its documents, and nothing a lone run
// writes.
void CheckSweep(const BatchOptions& o, bool everyGiven) {
  if (o.sweepPath.empty()) {
    // Both have meaning only for a sweep, so without one they are an error and not silently
    // ignored.
    if (!o.summaryPath.empty() || !o.outDir.empty()) throw UsageError("--summary and --out-dir go with --sweep");
    return;
  }
  if (o.summaryPath.empty()) throw UsageError("--sweep needs --summary");
  const bool lone = o.listing != ListingKind::None || !o.outPath.empty() || !o.trajectoryPath.empty() ||
                    !o.observablesPath.empty() || !o.xyzPath.empty() || everyGiven || o.pictures.Wanted();
  if (lone)
    throw UsageError("--sweep writes --summary and --out-dir, not --listing, --out, --trajectory, --observables, "
                     "--xyz, --every, --png, --frames or --video");
  // Giving neither is allowed, unlike for a lone run, because the rows can name their own
  // documents.
  if (o.square && !o.inputPath.empty()) throw UsageError("give either an input document or --square");
}

// A step taken from a run file is the run's own: nothing of a run may be given.
void CheckRecordedStep(const BatchOptions& o, bool atGiven) {
  if (o.fromPath.empty()) {
    if (atGiven) throw UsageError("--at goes with --from");
    return;
  }
  if (!atGiven) throw UsageError("--from needs --at, the step to take");
  if (o.square || !o.inputPath.empty()) throw UsageError("give either an input document, --square or --from");
  // Compares values with the defaults, not whether an option was typed, so "--steps 0" passes. A
  // stray --every is caught later by CheckTogether, since no output it could go with gets past
  // this test.
  if (o.steps != 0 || o.dt || !o.overrides.empty() || !(o.step == StepOptions{}) || !o.trajectoryPath.empty() ||
      !o.observablesPath.empty() || !o.xyzPath.empty() || !o.sweepPath.empty() || !o.runFilePath.empty() ||
      o.pictures.Wanted())
    throw UsageError("--from takes the run file's own steps and options: only --at, --out, --listing, "
                     "--engine, --threads and --quiet go with it");
}

// The rules between options, once all are read.
void CheckTogether(const BatchOptions& o, bool everyGiven, bool fpsGiven, bool atGiven) {
  CheckSweep(o, everyGiven);
  CheckRecordedStep(o, atGiven);
  if (everyGiven && o.trajectoryPath.empty() && o.observablesPath.empty() && o.xyzPath.empty() &&
      o.pictures.framesDir.empty() && o.pictures.videoPath.empty() && o.runFilePath.empty())
    throw UsageError("--every goes with --trajectory, --observables, --xyz, --frames, --video or --run-file");
  if (fpsGiven && o.pictures.videoPath.empty()) throw UsageError("--fps goes with --video");
  if (o.pictures.overwriteFrames && o.pictures.framesDir.empty())
    throw UsageError("--overwrite-frames goes with --frames");
  const PictureOptions& p = o.pictures;
  // These too are compared with their defaults: "--trails 0" or "--colour-by group" without a
  // picture is not counted as drawing.
  const bool drawing = p.width != kDefaultSceneWidth || p.height != kDefaultSceneHeight || p.theta || p.scale ||
                       p.numbers || p.trails || p.colourBy != ColourBy::Group;
  if (drawing && !p.Wanted())
    throw UsageError("--size, --view, --scale, --numbers, --trails and --colour-by go with --png, --frames or --video");
  // True when both or neither are given: with --square and a document the sides are true and true,
  // with nothing they are false and false. A sweep and --from have had their own checks above.
  if (o.sweepPath.empty() && o.fromPath.empty() && o.square == !o.inputPath.empty())
    throw UsageError("give either an input document or --square");
  // An override names its target by pointer to member, so Dt is recognised by field and not by its
  // text. This p hides the picture options of the same name above.
  for (const ParameterOverride& p : o.overrides)
    if (p.field == &TaonState::Dt && o.dt) throw UsageError("give Dt either by --dt or by --set Dt=, not both");
  // Checked here and not in the rule for --cool, because --edition may come after it.
  if (o.step.Cool && !RulesOf(o.step.edition).hasCool)
    throw UsageError("--cool: edition 2010 has no cooling");
  if (o.outPath == kStandardOutput && o.listing != ListingKind::None)
    throw UsageError("--out - and --listing both want standard output");
}

}  // namespace

Extended OptionNumber(const std::string& option, const std::string& text) {
  Extended value;
  try {
    // The decimal separator is passed explicitly, so "0.5" does not depend on a locale setting
    // here.
    value = TextToFloat(text, '.');
  } catch (const ConversionError& e) {
    // Turns the conversion failure into a usage error that names the option it belongs to.
    throw UsageError(option + ": " + e.what());
  }
  if (!std::isfinite(value)) throw UsageError(option + ": a finite number, not '" + text + "'");
  return value;
}

std::vector<std::string> BatchOptionNames() {
  std::vector<std::string> names;
  // Follows the table's order and includes "-h" as a name of its own beside "--help".
  for (const OptionRule& rule : kOptionRules) names.push_back(rule.name);
  return names;
}

BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
  Parse p;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument are shorter than 2 and go to TakeInput, which refuses the
    // empty one; the length test also keeps arg[0] valid. Once "--" has been seen, an argument
    // such as "--steps" is taken as the document's name.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') TakeInput(arg, p.o);
    else if (arg == "--") optionsEnded = true;
    else i = TakeOption(args, i, p);
  }
  // Skips the rules between options, so "--help --every 5" still gives help. The walk has finished
  // by then, so an unknown option beside --help has already thrown.
  if (p.o.help || p.o.version) return p.o;
  CheckTogether(p.o, p.everyGiven, p.fpsGiven, p.atGiven);
  // Copied after the walk, so the pictures follow whichever of --taoscope and --gravoscope came
  // last.
  p.o.pictures.Taoscope = p.o.step.switches.taoscope;
  return p.o;
}

}  // namespace velmora
