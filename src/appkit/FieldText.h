#pragma once
// A text the program puts in a field is shown from its start (sign and
// leading digits), as a number is read, also where it is wider than the
// field: setText alone leaves the cursor, and the view, at its end.

#include <QLineEdit>
#include <QString>

namespace velmora {

inline void ShowFieldText(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
}

}  // namespace velmora
