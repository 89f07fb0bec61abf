/*
 * Connects each watched field's user-input signal to an insert into typed_; the connections end
 * with this object.
 */
#include "editor/TypedFields.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velmora {

void TypedFields::Watch(QLineEdit* field) {
  connect(field, &QLineEdit::textEdited, this, [this, field] { typed_.insert(field); });
}

void TypedFields::Watch(QCheckBox* box) {
  connect(box, &QCheckBox::clicked, this, [this, box] { typed_.insert(box); });
}

}  // namespace velmora
