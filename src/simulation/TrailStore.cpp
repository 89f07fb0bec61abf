/*
 * Keeps the trails in a ring of slots, 60 points each: Add advances the newest slot and At counts
 * back from it.
 */
#include "TrailStore.h"

#include <algorithm>
#include <cassert>

namespace velmora {

TrailStore::TrailStore(int length) : length_(std::max(length, 0)) {
  points_.resize(static_cast<std::size_t>(length_) * kMaxTaons);
}

void TrailStore::Add(const TaonState& st) {
  // The modulo below would divide by zero.
  if (length_ == 0) return;
  newest_ = (newest_ + 1) % length_;
  count_ = std::min(count_ + 1, length_);
  Point* slot = &points_[static_cast<std::size_t>(newest_) * kMaxTaons];
  for (int i = 1; i <= kMaxTaons; ++i)
    slot[i - 1] = {st.DisplayX[i], st.DisplayY[i], st.DisplayZ[i], i <= st.TaonCount && st.IsPresent(i)};
}

const TrailStore::Point& TrailStore::At(int taon, int age) const {
  assert(taon >= 1 && taon <= kMaxTaons && age >= 0 && age < count_);
  // Adding the length keeps the dividend from going negative: length 5, newest 1, age 3 gives slot
  // 3.
  const int slot = (newest_ - age + length_) % length_;
  return points_[static_cast<std::size_t>(slot) * kMaxTaons + static_cast<std::size_t>(taon - 1)];
}

}  // namespace velmora
