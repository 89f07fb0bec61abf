#pragma once
// The films the runner writes, chosen by the file name's extension: the
// muxer and the encoding arguments handed to ffmpeg for each.

#include <string>
#include <vector>

namespace velmora {

struct VideoFormat {
  const char* extension;  // ".mp4", lower case; a name's is compared without case
  const char* muxer;      // ffmpeg's -f
  std::vector<std::string> encoding;  // filters and codec, between the input and -f
};

// The format a film's name asks for; null for any other name.
const VideoFormat* VideoFormatForName(const std::string& path);

// The formats as a sentence for messages: ".mp4 (H.264), .webm (VP9) or .gif".
extern const char* const kVideoFormatsText;

}  // namespace velmora
