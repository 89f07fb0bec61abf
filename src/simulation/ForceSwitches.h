#pragma once
// The six switches of the main window that shape the force law, passed to
// the force functions as a plain value.

namespace velmora {

struct ForceSwitches {
  bool CheckBox1 = false;  // "PE, E-out": group 1 sources contribute nothing
  bool CheckBox2 = false;  // "PES1-out": group 2 sources contribute nothing
  bool CheckBox3 = false;  // "PES2-out": group 3 sources contribute nothing
  bool CheckBox4 = false;  // "v"-PE or E: group 1 uses the v form
  bool Taoscope = false;   // pair sign by parity; false means Gravoscope
};

}  // namespace velmora
