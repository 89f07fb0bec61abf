#pragma once
// The eleven values a document holds besides its taons: the time step and
// the ten force parameters. This table is the one list of them; the record
// layout, the state comparison, velmora-batch's --set, the Python module and
// the fields of the main window and the editor all walk it.

#include <cstddef>

#include "simulation/TaonState.h"

namespace velmora {

struct DocumentValue {
  const char* name;               // "Dt", "A1" .. "D3": the field's caption
  int group;                      // the taon group a parameter belongs to; 0 for Dt
  Extended TaonState::*member;    // where the state holds it
  std::size_t recordOffset;       // its byte offset in the document record
  const char* fieldName;          // object name of its field in both windows
  const char* windowText;         // the main window field's text before a document is shown
  const char* editorText;         // the editor field's text before its first showing
};

// In record order: Dt at 0, then the parameters at a 10-byte stride from 16.
inline constexpr DocumentValue kDocumentValues[] = {
    {"Dt", 0, &TaonState::Dt, 0, "EditDT", "0", "0,01"},
    {"A1", 1, &TaonState::A1, 16, "EditA1", "1", "0"},
    {"B1", 1, &TaonState::B1, 26, "EditB1", "1", "0"},
    {"A2", 2, &TaonState::A2, 36, "EditA2", "1", "0"},
    {"B2", 2, &TaonState::B2, 46, "EditB2", "0.3", "0"},
    {"C2", 2, &TaonState::C2, 56, "EditC2", "0.671", "0"},
    {"D2", 2, &TaonState::D2, 66, "EditD2", "1.2", "1.2"},
    {"A3", 3, &TaonState::A3, 76, "EditA3", "1", "0"},
    {"B3", 3, &TaonState::B3, 86, "EditB3", "0.3", "0"},
    {"C3", 3, &TaonState::C3, 96, "EditC3", "0.671", "0"},
    {"D3", 3, &TaonState::D3, 106, "EditD3", "1.2", "1.2"},
};
inline constexpr std::size_t kDocumentValueCount = std::size(kDocumentValues);
static_assert(kDocumentValueCount == 11);

}  // namespace velmora
