#pragma once
// What File > Export Video asks of the user, behind a small interface so
// that tests answer it: the film's steps, rate and file (FilmDialog), and
// the progress box that can cancel it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace velmora {

class Dialogs;

// A film of recorded steps first, first + every, ... up to last.
struct FilmRequest {
  std::int64_t first = 0, last = 0, every = 1;
  int fps = 25;
  std::string path;

  // The steps filmed, in order; none when first > last or every < 1.
  std::vector<std::int64_t> Steps() const;
};

// The progress of an export under way.
class FilmProgress {
 public:
  virtual ~FilmProgress() = default;
  // `done` frames of the film are written; false when the user cancelled.
  virtual bool Advance(int done) = 0;
};

class FilmDialogs {
 public:
  virtual ~FilmDialogs() = default;
  // The film the user asks for, `preset` filled in; nothing when cancelled.
  // `recorded` is the range the steps may take.
  virtual std::optional<FilmRequest> AskFilm(QWidget* parent, const FilmRequest& preset, std::int64_t firstRecorded,
                                             std::int64_t lastRecorded) = 0;
  // A progress box for a film of `frames` frames, shown while it lives.
  virtual std::unique_ptr<FilmProgress> StartProgress(QWidget* parent, int frames) = 0;
};

// The real boxes; the file name is chosen through `dialogs`.
std::unique_ptr<FilmDialogs> MakeQtFilmDialogs(Dialogs& dialogs);

}  // namespace velmora
