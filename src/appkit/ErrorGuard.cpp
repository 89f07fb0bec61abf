#include "appkit/ErrorGuard.h"

#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "appkit/Dialogs.h"
#include "documents/IoError.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// The core's fixed messages, shown in the interface's language.
constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("CoreMessages", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("CoreMessages", "Floating point overflow"),
    QT_TRANSLATE_NOOP("CoreMessages", "File not found"),
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid filename"),
    QT_TRANSLATE_NOOP("CoreMessages", "Too many open files"),
    QT_TRANSLATE_NOOP("CoreMessages", "File access denied"),
    QT_TRANSLATE_NOOP("CoreMessages", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("CoreMessages", "Disk full"),
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid numeric input"),
    QT_TRANSLATE_NOOP("CoreMessages", "not an HDF5 file"),
    QT_TRANSLATE_NOOP("CoreMessages", "an HDF5 file, but no run file of Velmora"),
    QT_TRANSLATE_NOOP("CoreMessages", "the run's steps do not recompute: the file is damaged"),
};

// The core's messages that carry values: the texts around them as the core
// writes them (`middle` between two values; empty for one), and the
// translatable form with %1 and %2 in the values' places.
struct ValueMessage {
  const char* before;
  const char* middle;
  const char* after;
  const char* form;
};

constexpr ValueMessage kValueMessages[] = {
    {"'", "", "' is not a valid floating point value",
     QT_TRANSLATE_NOOP("CoreMessages", "'%1' is not a valid floating point value")},
    {"'", "", "' is not a valid integer value", QT_TRANSLATE_NOOP("CoreMessages", "'%1' is not a valid integer value")},
    {"I/O error ", "", "", QT_TRANSLATE_NOOP("CoreMessages", "I/O error %1")},
    {"Taon ", " at (", ") cannot be drawn.", QT_TRANSLATE_NOOP("CoreMessages", "Taon %1 at (%2) cannot be drawn.")},
};

// The values of `line` when it has the message's shape.
std::optional<QStringList> ValuesIn(const std::string& line, const ValueMessage& m) {
  const std::string before = m.before, middle = m.middle, after = m.after;
  if (line.size() < before.size() + after.size() || line.compare(0, before.size(), before) != 0 ||
      line.compare(line.size() - after.size(), after.size(), after) != 0)
    return std::nullopt;
  const std::string inner = line.substr(before.size(), line.size() - before.size() - after.size());
  if (inner.empty()) return std::nullopt;
  if (middle.empty()) return QStringList{QString::fromStdString(inner)};
  const std::size_t at = inner.find(middle);
  if (at == std::string::npos) return std::nullopt;
  return QStringList{QString::fromStdString(inner.substr(0, at)),
                     QString::fromStdString(inner.substr(at + middle.size()))};
}

QString ShownLine(const std::string& line) {
  for (const char* known : kCoreMessages)
    if (line == known) return QCoreApplication::translate("CoreMessages", known);
  for (const ValueMessage& m : kValueMessages) {
    const std::optional<QStringList> values = ValuesIn(line, m);
    if (!values) continue;
    QString shown = QCoreApplication::translate("CoreMessages", m.form);
    for (const QString& value : *values) shown = shown.arg(value);
    return shown;
  }
  return QString::fromStdString(line);
}

// Line by line: a drawing fault names its taon on a second line.
QString ShownMessage(const char* what) {
  QStringList lines;
  const std::string text(what);
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = text.find('\n', from);
    lines << ShownLine(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString ShownCoreMessage(const char* message) { return ShownMessage(message); }

QString FileErrorText(const IoError& error) {
  QString text = ShownMessage(error.what());
  if (!error.Path().empty()) text += QLatin1Char('\n') + PathToQString(error.Path());
  return text;
}

namespace {

// Error boxes showing now, in the whole program: a box's own event loop
// runs paints and timers, whose faults belong to the action the box is
// already telling about.
int boxesShowing = 0;

struct ShowingBox {
  ShowingBox() { ++boxesShowing; }
  ~ShowingBox() { --boxesShowing; }
  ShowingBox(const ShowingBox&) = delete;
  ShowingBox& operator=(const ShowingBox&) = delete;
};

}  // namespace

bool ErrorGuard::BoxShowing() { return boxesShowing > 0; }

void ErrorGuard::Report(const QString& message) const {
  if (BoxShowing()) return;
  const ShowingBox showing;
  dialogs_->ShowError(parent_, message);
}

bool ErrorGuard::Run(const std::function<void()>& handler) const {
  // Flags left standing by earlier code must not be taken for a fault of
  // this handler.
  x87::ClearFlags();
  QString message;
  try {
    handler();
    return true;
  } catch (const IoError& error) {
    message = FileErrorText(error);
  } catch (const std::exception& error) {
    // FloatingPointFault, ConversionError and IoError all carry their exact
    // message; anything else is shown the same way rather than let through.
    message = ShownMessage(error.what());
  } catch (...) {
    message = QCoreApplication::translate("ErrorGuard", "Unexpected error");
  }
  x87::ClearFlags();
  Report(message);
  return false;
}

}  // namespace velmora
