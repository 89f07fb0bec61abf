#pragma once
// Which of the editor's fields the user has changed since the program last
// loaded them. A paint of the dialog reloads only the others, so an expose
// (a menu closing over the dialog, another window passing) never takes back
// what the user typed and has not stored yet.

#include <QObject>
#include <QSet>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace velmora {

class TypedFields : public QObject {
 public:
  explicit TypedFields(QObject* parent) : QObject(parent) {}

  // An edit by the user (typing, pasting, dropping) marks the field; a text
  // the program sets does not.
  void Watch(QLineEdit* field);
  // A click of the user (mouse or space bar) marks the box.
  void Watch(QCheckBox* box);

  bool Typed(const QWidget* field) const { return typed_.contains(field); }
  // The program has loaded the field from the state.
  void Loaded(const QWidget* field) { typed_.remove(field); }
  // A new opening: every field loads afresh.
  void ForgetAll() { typed_.clear(); }

 private:
  QSet<const QWidget*> typed_;
};

}  // namespace velmora
