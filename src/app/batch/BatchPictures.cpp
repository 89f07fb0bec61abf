#include "BatchPictures.h"

#include <cstdio>

namespace velmora {

std::string FrameFileName(long long frame) {
  char name[40];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  return name;
}

}  // namespace velmora
