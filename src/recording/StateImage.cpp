/*
 * ImageOf and RestoreImage move a taon state and its gap bytes to and from one flat byte array,
 * walking the same offsets and tables in the same order. That shared order is the format:
 * reordering a table changes the meaning of images and diffs already made. SyncWorkingPart
 * rebuilds the working arrays inside an image from the committed ones, without a TaonState.
 */
#include "recording/StateImage.h"

#include <cstring>

#include "documents/ExtendedBytes.h"
#include "simulation/DocumentValues.h"

namespace velmora {
namespace {

using Array = TaonArray<Extended> TaonState::*;

// The committed arrays in image order.
constexpr Array kCommitted[] = {&TaonState::CoordX, &TaonState::CoordY, &TaonState::CoordZ,
                                &TaonState::VeloX,  &TaonState::VeloY,  &TaonState::VeloZ};

// The working arrays in image order, each with the committed array (index
// into kCommitted) it equals between steps.
struct WorkingArray {
  Array member;
  // The source must name the array this one copies between steps, since SyncWorkingPart relies on
  // it: DisplayY has source 1, CoordY.
  int source;
};
constexpr WorkingArray kWorking[] = {
    {&TaonState::NextX, 0},     {&TaonState::NextY, 1},     {&TaonState::NextZ, 2},
    {&TaonState::NextVeloX, 3}, {&TaonState::NextVeloY, 4}, {&TaonState::NextVeloZ, 5},
    {&TaonState::DisplayX, 0},  {&TaonState::DisplayY, 1},  {&TaonState::DisplayZ, 2}};

// TaonCount takes the first 4 bytes; each later offset is the previous one plus the size of the
// part before it.
constexpr std::size_t kPresentAt = 4;
constexpr std::size_t kGapsAt = kPresentAt + kMaxTaons;
constexpr std::size_t kValuesAt = kGapsAt + kGapByteCount;
constexpr std::size_t kCommittedArraysAt = kValuesAt + kDocumentValueCount * kStoredExtendedBytes;
// These two checks tie the tables here to the sizes in the header: an array or document value
// added on one side alone does not compile. They also show that the parts fill the image without a
// gap.
static_assert(kCommittedArraysAt + std::size(kCommitted) * kArrayImageBytes == kCommittedImageBytes);
static_assert(kCommittedImageBytes + std::size(kWorking) * kArrayImageBytes == kStateImageBytes);

std::size_t CommittedArrayAt(std::size_t k) { return kCommittedArraysAt + k * kArrayImageBytes; }
std::size_t WorkingArrayAt(std::size_t k) { return kCommittedImageBytes + k * kArrayImageBytes; }

void StoreArray(const TaonArray<Extended>& array, std::uint8_t* out) {
  // Taons count from 1 and image slots from 0, so taon 3 lies at bytes 20 to 29 of its array. All
  // kMaxTaons slots are stored, also those above TaonCount.
  for (int i = 1; i <= kMaxTaons; ++i) StoreExtended(array[i], out + 10 * (i - 1));
}

void LoadArray(const std::uint8_t* in, TaonArray<Extended>& array) {
  for (int i = 1; i <= kMaxTaons; ++i) LoadExtended(in + 10 * (i - 1), array[i]);
}

}  // namespace

StateImage ImageOf(const TaonState& state, const GapBytes& gaps) {
  // The array starts uninitialised; the copies below write every byte of it, which comparing two
  // images byte by byte depends on.
  StateImage image;
  std::memcpy(image.data(), &state.TaonCount, 4);
  std::memcpy(image.data() + kPresentAt, state.Present.data(), kMaxTaons);
  std::memcpy(image.data() + kGapsAt, gaps.data(), kGapByteCount);
  std::size_t at = kValuesAt;
  for (const DocumentValue& value : kDocumentValues) {
    StoreExtended(state.*value.member, image.data() + at);
    at += kStoredExtendedBytes;
  }
  for (std::size_t k = 0; k < std::size(kCommitted); ++k)
    StoreArray(state.*kCommitted[k], image.data() + CommittedArrayAt(k));
  for (std::size_t k = 0; k < std::size(kWorking); ++k)
    StoreArray(state.*kWorking[k].member, image.data() + WorkingArrayAt(k));
  return image;
}

void RestoreImage(const StateImage& image, TaonState& state, GapBytes& gaps) {
  std::memcpy(&state.TaonCount, image.data(), 4);
  std::memcpy(state.Present.data(), image.data() + kPresentAt, kMaxTaons);
  std::memcpy(gaps.data(), image.data() + kGapsAt, kGapByteCount);
  std::size_t at = kValuesAt;
  for (const DocumentValue& value : kDocumentValues) {
    LoadExtended(image.data() + at, state.*value.member);
    at += kStoredExtendedBytes;
  }
  for (std::size_t k = 0; k < std::size(kCommitted); ++k)
    LoadArray(image.data() + CommittedArrayAt(k), state.*kCommitted[k]);
  for (std::size_t k = 0; k < std::size(kWorking); ++k)
    LoadArray(image.data() + WorkingArrayAt(k), state.*kWorking[k].member);
}

void SyncWorkingPart(StateImage& image) {
  // Sources lie in the committed part and targets behind it, so the copies never overlap and their
  // order does not matter.
  for (std::size_t k = 0; k < std::size(kWorking); ++k)
    std::memcpy(image.data() + WorkingArrayAt(k),
                image.data() + CommittedArrayAt(static_cast<std::size_t>(kWorking[k].source)), kArrayImageBytes);
}

}  // namespace velmora
