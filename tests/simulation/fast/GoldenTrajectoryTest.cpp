// Golden trajectories: bench/lattice.velm run for a fixed number of steps in
// each edition under a few switch sets, the resulting state hashed bit for
// bit and compared with pinned hashes. Any change to a result of the step,
// however small, fails here.
//
// The x87 logarithm and exponential instructions are not promised to round
// alike on every processor make, so the hashes are pinned for the make they
// were made on. On another make the test prints the hashes it got and skips.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "simulation/DefaultEngine.h"
#include "simulation/FloatingPointFault.h"

namespace velmora {
namespace {

constexpr int kSteps = 150;

// The processor make the hashes below were made on.
constexpr const char* kPinnedMake = "AuthenticAMD family 26 model 2";

struct GoldenCase {
  const char* name;
  Edition edition;
  bool blockade;
  bool cool;
  ForceSwitches switches;
  std::uint64_t pinnedHash;
};

// Named by its case, so the test's listing does not print the case's bytes
// (which hold a pointer and change from one build to the next).
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

// Vendor, family and model from /proc/cpuinfo ("unknown" where unreadable).
std::string ProcessorMake() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, vendor, family, model;
  while (std::getline(cpuinfo, line) && (vendor.empty() || family.empty() || model.empty())) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    key.erase(key.find_last_not_of(" \t") + 1);
    const std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string();
    if (key == "vendor_id" && vendor.empty()) vendor = value;
    if (key == "cpu family" && family.empty()) family = value;
    if (key == "model" && model.empty()) model = value;
  }
  if (vendor.empty()) return "unknown";
  return vendor + " family " + family + " model " + model;
}

// FNV-1a over the ten value bytes of each Extended (never the padding).
class Fnv1a {
 public:
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < n; ++k) hash_ = (hash_ ^ p[k]) * 0x100000001b3ULL;
  }
  void Value(Extended x) { Bytes(&x, 10); }
  void Value(std::int32_t x) { Bytes(&x, sizeof x); }
  void Text(const std::string& s) { Bytes(s.data(), s.size()); }
  std::uint64_t Get() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t HashState(const TaonState& st, const std::string& fault) {
  Fnv1a h;
  for (int i = 1; i <= st.TaonCount; ++i) {
    h.Bytes(&st.Present[i], 1);
    for (const auto* a : {&st.CoordX, &st.CoordY, &st.CoordZ, &st.VeloX, &st.VeloY, &st.VeloZ, &st.NextX,
                          &st.NextY, &st.NextZ, &st.NextVeloX, &st.NextVeloY, &st.NextVeloZ, &st.DisplayX,
                          &st.DisplayY, &st.DisplayZ})
      h.Value((*a)[i]);
  }
  h.Text(fault);
  return h.Get();
}

TaonState LoadLattice() {
  RecordBuffer buffer;
  EXPECT_TRUE(ReadDocument(VELMORA_LATTICE_DOCUMENT, buffer, OpenStyle::Strict));
  TaonState st;
  st.TaonCount = 60;
  UnpackRecord(buffer, st);
  return st;
}

// Runs kSteps steps; a fault ends the run and enters the hash with its step.
std::uint64_t RunAndHash(const GoldenCase& c) {
  TaonState st = LoadLattice();
  StepOptions o;
  o.edition = c.edition;
  o.Blockade = c.blockade;
  o.Cool = c.cool;
  o.switches = c.switches;
  const auto engine = MakeDefaultEngine();
  std::string fault;
  for (int step = 1; step <= kSteps && fault.empty(); ++step) {
    try {
      engine->Step(st, o);
    } catch (const FloatingPointFault& e) {
      fault = "step " + std::to_string(step) + ": " + e.what();
    }
  }
  return HashState(st, fault);
}

ForceSwitches Switches(bool group1Off, bool group2Off, bool group3Off, bool vForm, bool taoscope) {
  return ForceSwitches{group1Off, group2Off, group3Off, vForm, taoscope};
}

const GoldenCase kCases[] = {
    {"B_plain", Edition::Velmora2010B, true, false, Switches(false, false, false, false, false), 0x5a0125dfc6764b01ULL},
    {"B_free_cool", Edition::Velmora2010B, false, true, Switches(false, false, false, false, false), 0xd8f5dcb2f07943d5ULL},
    {"B_taoscope_vform", Edition::Velmora2010B, true, false, Switches(false, false, false, true, true), 0x5998a4cae133c202ULL},
    {"B_groups_off", Edition::Velmora2010B, true, false, Switches(true, false, true, false, false), 0xeb28ef9b7f4c8b45ULL},
    {"A_plain", Edition::Velmora2010, true, false, Switches(false, false, false, false, false), 0xcfee3f072413d9feULL},
    {"A_free", Edition::Velmora2010, false, false, Switches(false, false, false, false, false), 0x524b80004bcc1673ULL},
    {"A_taoscope_vform", Edition::Velmora2010, true, false, Switches(false, false, false, true, true), 0x2402bc716e69bb6cULL},
    {"A_group2_off", Edition::Velmora2010, true, false, Switches(false, true, false, false, false), 0xcf2330f362d42972ULL},
};

class GoldenTrajectory : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTrajectory, HashIsPinned) {
  const GoldenCase& c = GetParam();
  const std::uint64_t hash = RunAndHash(c);
  const std::string make = ProcessorMake();
  if (make != kPinnedMake) {
    std::printf("golden hash %s = 0x%016llxULL on %s\n", c.name, static_cast<unsigned long long>(hash),
                make.c_str());
    GTEST_SKIP() << "hashes are pinned for " << kPinnedMake << ", not " << make
                 << "; the printed hashes are this processor's";
  }
  EXPECT_EQ(hash, c.pinnedHash) << "0x" << std::hex << hash;
}

INSTANTIATE_TEST_SUITE_P(Lattice, GoldenTrajectory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
