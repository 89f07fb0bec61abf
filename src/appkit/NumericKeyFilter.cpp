#include "appkit/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace velmora {

bool PassesNumericFilter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || u == 8 || u == u',' || u == u'-' || u == u'.';
}

void NumericKeyFilter::Attach(QWidget* field) {
  field->installEventFilter(new NumericKeyFilter(field));
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  for (const QChar c : text)
    if (c.isPrint() && !PassesNumericFilter(c)) return true;  // swallowed
  return false;
}

}  // namespace velmora
