#pragma once
// The numeric key filter of the number fields: a typed character passes if
// it is a digit, backspace, comma, minus or full stop; any other character
// is refused, control characters included, so cut and undo (Ctrl+X, Ctrl+Z
// and their other keys) do nothing in a filtered field. Copy and select all
// (Ctrl+C, Ctrl+Insert, Ctrl+A) change no text and pass. Keys that type no
// character (arrows, Delete, Home, End) and the window's keys (Enter,
// Escape, Tab) pass.
//
// Text pasted by its keys (Ctrl+V, Shift+Insert), by the context menu's
// paste, a middle click or a drop goes in whole when every character of it
// would pass, and not at all otherwise.

#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velmora {

// True for the characters the filter lets through.
bool PassesNumericFilter(QChar c);

// True when the filter refuses this key press.
bool RefusedByNumericFilter(const QKeyEvent& key);

class NumericKeyFilter : public QObject {
 public:
  explicit NumericKeyFilter(QObject* parent = nullptr) : QObject(parent) {}
  // Installs a filter owned by `field` on it.
  static void Attach(QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QLineEdit* field);
  void CheckEdit(QLineEdit* field, const QString& now);

  QString before_;  // the field's text before the latest edit
};

}  // namespace velmora
