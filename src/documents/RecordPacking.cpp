#include "documents/RecordPacking.h"

#include "documents/ExtendedBytes.h"

namespace velmora {
namespace {

using R = TaonFileRecord;

// The scalars in record order.
struct ScalarField {
  std::size_t offset;
  Extended TaonState::*member;
};
constexpr ScalarField kScalars[] = {
    {R::Dt, &TaonState::Dt}, {R::A1, &TaonState::A1}, {R::B1, &TaonState::B1},
    {R::A2, &TaonState::A2}, {R::B2, &TaonState::B2}, {R::C2, &TaonState::C2},
    {R::D2, &TaonState::D2}, {R::A3, &TaonState::A3}, {R::B3, &TaonState::B3},
    {R::C3, &TaonState::C3}, {R::D3, &TaonState::D3}};

// The six arrays in record order.
struct ArrayField {
  std::size_t offset;
  TaonArray<Extended> TaonState::*member;
};
constexpr ArrayField kArrays[] = {
    {R::CoordX, &TaonState::CoordX}, {R::CoordY, &TaonState::CoordY},
    {R::CoordZ, &TaonState::CoordZ}, {R::VeloX, &TaonState::VeloX},
    {R::VeloY, &TaonState::VeloY},   {R::VeloZ, &TaonState::VeloZ}};

}  // namespace

void PackRecord(const TaonState& state, RecordBuffer& buffer) {
  for (const auto& field : kScalars) StoreExtended(state.*field.member, buffer.data() + field.offset);
  for (int i = 1; i <= state.TaonCount; ++i) buffer[R::PresentSlot(i)] = state.Present[i];
  for (int i = 1; i <= state.TaonCount; ++i)
    for (const auto& field : kArrays)
      StoreExtended((state.*field.member)[i], buffer.data() + R::Slot(field.offset, i));
}

void UnpackRecord(const RecordBuffer& buffer, TaonState& state) {
  for (const auto& field : kScalars) LoadExtended(buffer.data() + field.offset, state.*field.member);
  for (int i = 1; i <= state.TaonCount; ++i) state.Present[i] = buffer[R::PresentSlot(i)];
  for (int i = 1; i <= state.TaonCount; ++i) {
    for (const auto& field : kArrays)
      LoadExtended(buffer.data() + R::Slot(field.offset, i), (state.*field.member)[i]);
    state.SyncWorkingCopies(i);
  }
}

}  // namespace velmora
