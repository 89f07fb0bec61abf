#pragma once
// The switches that shape the force law, passed to the force functions as a
// plain value. The main window sets them from its check boxes CheckBox1 ..
// CheckBox4 and the Taoscope/Gravoscope buttons; velmora-batch from its
// options.

namespace velmora {

struct ForceSwitches {
  bool group1Off = false;  // "PE, E-out": group 1 sources contribute nothing
  bool group2Off = false;  // "PES1-out": group 2 sources contribute nothing
  bool group3Off = false;  // "PES2-out": group 3 sources contribute nothing
  bool vForm = false;      // "v"-PE or E: group 1 uses the v form
  bool taoscope = false;   // pair sign by parity; false means Gravoscope

  bool operator==(const ForceSwitches&) const = default;
};

}  // namespace velmora
