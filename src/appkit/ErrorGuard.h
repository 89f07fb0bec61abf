#pragma once
// Every event handler runs through this guard, so no exception crosses a Qt
// frame. A floating-point fault, a conversion error or an input/output error
// ends the handler at once; what it did before stays done, and the guard
// shows the error's exact message in the standard error box titled with the
// application title. The program then goes on with the next event.

#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace velmora {

class Dialogs;

class ErrorGuard {
 public:
  ErrorGuard(Dialogs& dialogs, QWidget* parent) : dialogs_(&dialogs), parent_(parent) {}

  // Runs the handler; true when it finished, false when it ended by an error
  // (which has been shown).
  bool Run(const std::function<void()>& handler) const;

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
