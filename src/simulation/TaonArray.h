#pragma once
// A per-taon array, indexed 1..60 like the taons themselves. Index 0 and
// anything above 60 are out of reach.

#include <array>
#include <cassert>
#include <cstdint>

namespace velmora {

inline constexpr int kMaxTaons = 60;

template <class T>
class TaonArray {
 public:
  T& operator[](int i) {
    assert(i >= 1 && i <= kMaxTaons);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= kMaxTaons);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  void Fill(const T& value) { items_.fill(value); }
  // Contiguous storage of entries 1..60, entry 1 first.
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }
  bool operator==(const TaonArray&) const = default;

 private:
  std::array<T, kMaxTaons> items_{};
};

}  // namespace velmora
