#pragma once
// The --frames folder: made when missing, and never mixed with the frames of
// an earlier run (a film made of the folder would show both). A folder that
// already holds frame files is refused unless the old frames are to be
// removed first. Each frame is a new file, made next to no file of the same
// name and through no symbolic link; a failed write leaves no file behind.

#include <span>
#include <string>

namespace velmora {

class FramesFolder {
 public:
  // Makes the folder ready; IoError when it cannot be made or read,
  // std::runtime_error naming --overwrite-frames when it holds frames and
  // `removeOldFrames` is false.
  FramesFolder(const std::string& path, bool removeOldFrames);
  ~FramesFolder();
  FramesFolder(const FramesFolder&) = delete;
  FramesFolder& operator=(const FramesFolder&) = delete;

  // The path of frame number `frame`, as the messages name it.
  std::string PathOf(long long frame) const;
  // Writes frame number `frame`; IoError on failure.
  void Write(long long frame, std::span<const char> bytes);

 private:
  void RemoveOldFrames(bool allowed);

  std::string path_;
  int fd_ = -1;  // the folder itself, so each frame lands in the folder checked
};

}  // namespace velmora
