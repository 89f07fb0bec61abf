#pragma once
// Every event handler runs through this guard, so no exception crosses a Qt
// frame. A floating-point fault, a conversion error or an input/output error
// ends the handler at once; what it did before stays done, and the guard
// shows the error's exact message in the standard error box titled with the
// application title. The program then goes on with the next event. The box
// of an input/output error names the file on a second line.
//
// One box per user action: while an error box shows, the paints and timer
// ticks its own event loop runs may fault again, but they raise no second
// box; the one showing stands for them.

#include <functional>
#include <type_traits>
#include <utility>

class QString;
class QWidget;

namespace velmora {

class Dialogs;
class IoError;

// The text of a file error's box: the error's message as its first line,
// unchanged, and the file's path as the second (when the error names one).
QString FileErrorText(const IoError& error);

// A message of the core as an error box shows it: line by line in the
// interface's language, the values it carries (a number, a taon, a code)
// unchanged.
QString ShownCoreMessage(const char* message);

class ErrorGuard {
 public:
  ErrorGuard(Dialogs& dialogs, QWidget* parent) : dialogs_(&dialogs), parent_(parent) {}

  // Runs the handler; true when it finished, false when it ended by an error
  // (which has been shown, or was covered by the box already showing).
  bool Run(const std::function<void()>& handler) const;

  // Shows an error box with the message, unless one is showing already.
  void Report(const QString& message) const;

  // True while an error box of the program shows.
  static bool BoxShowing();

  // A guarded copy of a handler, for connect(): the signal's arguments are
  // passed on when the handler takes them, and dropped when it takes none.
  template <class F>
  auto Wrap(F handler) const {
    return [guard = *this, handler = std::move(handler)](auto&&... args) {
      guard.Run([&] {
        if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
          handler(std::forward<decltype(args)>(args)...);
        else
          handler();
      });
    };
  }

  Dialogs& dialogs() const { return *dialogs_; }

 private:
  Dialogs* dialogs_;
  QWidget* parent_;
};

}  // namespace velmora
