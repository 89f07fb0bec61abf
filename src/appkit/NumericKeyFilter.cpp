#include "appkit/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

namespace velmora {

namespace {

// The part of `now` an edit put in place of part of `before`: what lies
// between their common beginning and their common end.
QString InsertedPart(const QString& before, const QString& now, int* where) {
  int head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  int tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  *where = head;
  return now.mid(head, now.size() - head - tail);
}

bool AllPass(const QString& text) {
  for (const QChar c : text)
    if (!PassesNumericFilter(c)) return false;
  return true;
}

}  // namespace

bool PassesNumericFilter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || u == 8 || u == u',' || u == u'-' || u == u'.';
}

bool RefusedByNumericFilter(const QKeyEvent& key) {
  // Copy and select all leave the text as it is; a paste is checked whole
  // once it is in (CheckEdit), as any other route's text is.
  for (QKeySequence::StandardKey passing : {QKeySequence::Copy, QKeySequence::SelectAll, QKeySequence::Paste})
    if (key.matches(passing)) return false;
  for (QKeySequence::StandardKey editing : {QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
    if (key.matches(editing)) return true;
  // The keys the window handles itself type no character into the field.
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      break;
  }
  for (const QChar c : key.text())
    if (!PassesNumericFilter(c)) return true;
  return false;
}

void NumericKeyFilter::Attach(QWidget* field) {
  auto* filter = new NumericKeyFilter(field);
  field->installEventFilter(filter);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) filter->Watch(edit);
}

void NumericKeyFilter::Watch(QLineEdit* field) {
  before_ = field->text();
  // Connected first, so a refused insertion is undone before anyone else
  // hears of the edit.
  connect(field, &QLineEdit::textEdited, this, [this, field](const QString& now) { CheckEdit(field, now); });
  // The field's own text, not the signal's: a refused edit announces its
  // text after it has been undone.
  connect(field, &QLineEdit::textChanged, this, [this, field] { before_ = field->text(); });
}

void NumericKeyFilter::CheckEdit(QLineEdit* field, const QString& now) {
  int where = 0;
  if (AllPass(InsertedPart(before_, now, &where))) return;
  const QString restored = before_;
  field->setText(restored);
  field->setCursorPosition(where);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && RefusedByNumericFilter(*static_cast<QKeyEvent*>(event)))
    return true;  // swallowed
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
