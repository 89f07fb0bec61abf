#pragma once
// The numeric key filter of the number fields: a typed character passes if
// it is a digit, backspace, comma, minus or full stop; any other printable
// character is swallowed, so the field does not insert it. Control keys
// (arrows, Delete, Enter, Ctrl combinations) pass, and pasted text is not
// filtered.

#include <QObject>

class QWidget;

namespace velmora {

// True for the characters the filter lets through.
bool PassesNumericFilter(QChar c);

class NumericKeyFilter : public QObject {
 public:
  explicit NumericKeyFilter(QObject* parent = nullptr) : QObject(parent) {}
  // Installs a filter owned by `field` on it.
  static void Attach(QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmora
