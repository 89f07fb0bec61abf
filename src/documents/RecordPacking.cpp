/*
 * Copies taon values between the state and fixed offsets of the record, in both directions through
 * the same two tables, so a value is loaded from the offset it was stored at.
 */
#include "documents/RecordPacking.h"

#include "documents/ExtendedBytes.h"
#include "simulation/DocumentValues.h"

namespace velmora {
namespace {

using R = TaonFileRecord;

// The six arrays in record order.
struct ArrayField {
  // Start of the array within the record; R::Slot adds the position of taon i.
  std::size_t offset;
  TaonArray<Extended> TaonState::*member;
};
constexpr ArrayField kArrays[] = {
    {R::CoordX, &TaonState::CoordX}, {R::CoordY, &TaonState::CoordY},
    {R::CoordZ, &TaonState::CoordZ}, {R::VeloX, &TaonState::VeloX},
    {R::VeloY, &TaonState::VeloY},   {R::VeloZ, &TaonState::VeloZ}};

}  // namespace

void PackRecord(const TaonState& state, RecordBuffer& buffer) {
  for (const auto& value : kDocumentValues) StoreExtended(state.*value.member, buffer.data() + value.recordOffset);
  // Taons count from 1, so element 0 of the state's arrays is neither stored nor loaded.
  for (int i = 1; i <= state.TaonCount; ++i) buffer[R::PresentSlot(i)] = state.Present[i];
  for (int i = 1; i <= state.TaonCount; ++i)
    for (const auto& field : kArrays)
      StoreExtended((state.*field.member)[i], buffer.data() + R::Slot(field.offset, i));
}

void UnpackRecord(const RecordBuffer& buffer, TaonState& state) {
  for (const auto& value : kDocumentValues) LoadExtended(buffer.data() + value.recordOffset, state.*value.member);
  for (int i = 1; i <= state.TaonCount; ++i) state.Present[i] = buffer[R::PresentSlot(i)];
  for (int i = 1; i <= state.TaonCount; ++i) {
    for (const auto& field : kArrays)
      LoadExtended(buffer.data() + R::Slot(field.offset, i), (state.*field.member)[i]);
    // Must follow the inner loop: run earlier, the working copies would take the values from
    // before this load.
    state.SyncWorkingCopies(i);
  }
}

}  // namespace velmora
