#include "film/VideoFormats.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

// H.264 in yuv420p needs even sides: an odd width or height gets one black
// column or row at the right or the bottom, so every drawn pixel stays.
// A GIF's 256 colours are chosen for this film (palettegen over every
// frame, then paletteuse), not taken from a fixed palette.
const VideoFormat kFormats[] = {
    {".mp4", "mp4", {"-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0:black", "-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    {".webm", "webm", {"-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-crf", "32", "-b:v", "0", "-row-mt", "1"}},
    {".gif", "gif", {"-vf", "split[a][b];[a]palettegen[p];[b][p]paletteuse"}},
};

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  return text.size() > end.size() &&
         std::equal(end.rbegin(), end.rend(), text.rbegin(),
                    [](char e, char t) { return e == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

const char* const kVideoFormatsText = ".mp4 (H.264), .webm (VP9) or .gif";

const VideoFormat* VideoFormatForName(const std::string& path) {
  for (const VideoFormat& format : kFormats)
    if (EndsWithNoCase(path, format.extension)) return &format;
  return nullptr;
}

}  // namespace velmora
