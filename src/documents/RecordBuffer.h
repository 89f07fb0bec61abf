#pragma once
// The one record buffer of the program: every document read lands in it and
// every document write is taken from it. The program holds exactly one for its
// whole life and passes it by reference; tests make as many as they like.
//
// It is zero at construction. Its gap bytes are never assigned by packing, so
// a write carries zeros until the first read and afterwards the gap bytes of
// the last document read.

#include <array>
#include <cstdint>
#include <span>

#include "documents/TaonFileRecord.h"

namespace velmora {

class RecordBuffer {
 public:
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  static constexpr std::size_t size() { return TaonFileRecord::Size; }

  std::uint8_t& operator[](std::size_t offset) { return bytes_[offset]; }
  std::uint8_t operator[](std::size_t offset) const { return bytes_[offset]; }

  // The record as the bytes a document holds.
  std::span<const char> Bytes() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::array<std::uint8_t, TaonFileRecord::Size> bytes_{};
};

}  // namespace velmora
