/*
 * Makes the numbered names of frame files and recognises them again, both from the one prefix and
 * suffix below.
 */
#include "BatchPictures.h"

#include <cstdio>
#include <string_view>

namespace velmora {

namespace {
constexpr std::string_view kFramePrefix = "frame-";
constexpr std::string_view kFrameSuffix = ".png";
}  // namespace

std::string FrameFileName(long long frame) {
  char name[40];
  // Six digits at least: frame 1000000 simply gets seven.
  std::snprintf(name, sizeof name, "%06lld", frame);
  return std::string(kFramePrefix) + name + std::string(kFrameSuffix);
}

bool IsFrameFileName(const std::string& name) {
  return name.size() >= kFramePrefix.size() + kFrameSuffix.size() && name.starts_with(kFramePrefix) &&
         name.ends_with(kFrameSuffix);
}

}  // namespace velmora
