#pragma once
// A film written by the ffmpeg program: raw RGB frames go down a pipe to its
// standard input, and it encodes them into a temporary file beside the
// target, which becomes the target only once ffmpeg has finished well. A
// failed or abandoned film leaves no file of its own behind.
//
// ffmpeg is started directly (posix_spawn with an argument vector, never a
// shell), with the temporary file named as "file:PATH" after -y, so that no
// name can be taken for an option or a protocol.

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "film/VideoFormats.h"

namespace velmora {

// The encoder could not be had or failed; what() says why, naming the film.
class FilmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The full path of an executable `name` in a folder of PATH (empty folders,
// which would mean the working folder, are skipped); empty when none.
std::string FindProgram(const std::string& name);

struct FilmSettings {
  std::string path;  // the film's name, as given
  const VideoFormat* format = nullptr;
  int width = 0, height = 0;  // of every frame
  int fps = 25;
};

class FilmEncoder {
 public:
  // Makes the temporary file (IoError when the folder refuses it) and
  // starts `program` on it (FilmError when it cannot start).
  FilmEncoder(const std::string& program, const FilmSettings& settings);
  // An unfinished film is abandoned: ffmpeg is stopped, the temporary file
  // removed.
  ~FilmEncoder();
  FilmEncoder(const FilmEncoder&) = delete;
  FilmEncoder& operator=(const FilmEncoder&) = delete;

  // One frame: width x height pixels of red, green and blue bytes, row by
  // row from the top. FilmError when ffmpeg has stopped taking frames.
  void WriteFrame(std::string_view rgb);
  // Ends the film: ffmpeg finishes the file, which then replaces the
  // target. FilmError when ffmpeg failed (no file is left), IoError when
  // the rename fails.
  void Finish();

 private:
  void Abandon();
  int WaitForEncoder();  // its exit status, -1 for a signal

  FilmSettings settings_;
  std::string temporary_;
  pid_t child_ = -1;
  int pipe_ = -1;  // the write end of ffmpeg's standard input
};

}  // namespace velmora
