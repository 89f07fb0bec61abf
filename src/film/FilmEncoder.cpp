#include "film/FilmEncoder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "documents/FileLayer.h"
#include "documents/TemporaryFiles.h"

extern char** environ;

namespace velmora {

namespace {

// As a safe write counts the temporary files of a crashed one.
constexpr std::time_t kStaleSeconds = 3600;

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> EncoderArguments(const std::string& program, const FilmSettings& s,
                                          const std::string& output) {
  std::vector<std::string> args = {program, "-nostdin", "-hide_banner", "-loglevel", "error", "-f", "rawvideo",
                                   "-pix_fmt", "rgb24", "-video_size",
                                   std::to_string(s.width) + "x" + std::to_string(s.height), "-framerate",
                                   std::to_string(s.fps), "-i", "pipe:0"};
  args.insert(args.end(), s.format->encoding.begin(), s.format->encoding.end());
  args.insert(args.end(), {"-f", s.format->muxer, "-y", "file:" + output});
  return args;
}

// Makes the temporary file, so that ffmpeg writes into a file of ours and
// never follows a name someone else put there.
std::string MakeTemporaryFile(const std::string& target) {
  for (int attempt = 0;; ++attempt) {
    const std::string name = TemporaryNameFor(target);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST || attempt == 100) RaiseIoError(FileStep::Create, errno, target);
  }
}

// A write to a pipe whose reader has gone raises SIGPIPE (also when part of
// the bytes went in before, and the write returns their count); the signal
// is held back and taken, so that it ends no process, and the next write
// fails with EPIPE.
ssize_t WriteHoldingSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipeSignal, old, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
  const ssize_t n = ::write(fd, data, size);
  const int err = errno;
  const timespec now{0, 0};
  while (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1 &&
         sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = err;
  return n;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = folders.substr(start, end - start);
    if (!folder.empty() && IsExecutableFile(folder + "/" + name)) return folder + "/" + name;
    start = end + 1;
  }
  return {};
}

FilmEncoder::FilmEncoder(const std::string& program, const FilmSettings& settings) : settings_(settings) {
  temporary_ = MakeTemporaryFile(settings.path);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    const int err = errno;
    ::unlink(temporary_.c_str());
    RaiseIoError(FileStep::Create, err, settings.path);
  }
  pipe_ = ends[1];
  const std::vector<std::string> args = EncoderArguments(program, settings, temporary_);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Frames in on standard input; its standard output, which may carry the
  // run's own output, is left alone; its errors go to the run's stderr.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const int err = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (err != 0) {
    child_ = -1;
    Abandon();
    throw FilmError("--video " + settings.path + ": ffmpeg could not be started (" + program + ")");
  }
}

FilmEncoder::~FilmEncoder() { Abandon(); }

void FilmEncoder::WriteFrame(std::string_view rgb) {
  std::size_t done = 0;
  while (done < rgb.size()) {
    const ssize_t n = WriteHoldingSigpipe(pipe_, rgb.data() + done, rgb.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int status = (::close(pipe_), pipe_ = -1, WaitForEncoder());
      Abandon();
      throw FilmError("--video " + settings_.path + ": ffmpeg stopped taking frames (exit status " +
                      std::to_string(status) + "); no film was written");
    }
    done += static_cast<std::size_t>(n);
  }
}

void FilmEncoder::Finish() {
  if (temporary_.empty()) return;  // finished or abandoned already
  ::close(pipe_);
  pipe_ = -1;
  const int status = WaitForEncoder();
  if (status != 0) {
    Abandon();
    throw FilmError("--video " + settings_.path + ": ffmpeg could not encode the film (exit status " +
                    std::to_string(status) + "); no film was written");
  }
  if (::rename(temporary_.c_str(), settings_.path.c_str()) != 0) {
    const int err = errno;
    Abandon();
    RaiseIoError(FileStep::Rename, err, settings_.path);
  }
  temporary_.clear();
  // Films of this name cut short by a kill leave their temporary files.
  RemoveStaleTemporaries(settings_.path, std::time(nullptr) - kStaleSeconds);
}

int FilmEncoder::WaitForEncoder() {
  int status = 0;
  pid_t done;
  do done = ::waitpid(child_, &status, 0);
  while (done < 0 && errno == EINTR);
  child_ = -1;
  if (done < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void FilmEncoder::Abandon() {
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
  if (child_ > 0) {
    ::kill(child_, SIGTERM);
    WaitForEncoder();
  }
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace velmora
