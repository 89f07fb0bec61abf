/*
 * Supplies fonts, colours and field lookup for the windows. The styling functions copy a widget's
 * palette or font, change a few entries and set the copy back, so its other settings survive.
 */
#include "appkit/WindowLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

QColor GroupColour(int group) {
  const Colour c = GroupColourOf(group);
  return QColor(c.Red, c.Green, c.Blue);
}

// The search covers nested children too and gives null when no line edit has that name.
QLineEdit* ValueField(const QWidget* parent, const char* fieldName) {
  return parent->findChild<QLineEdit*>(QString::fromLatin1(fieldName));
}

QFont WindowFont() {
  QFont font = QApplication::font();
  // A size in pixels keeps the text height independent of the screen's DPI, as a layout in pixels
  // needs.
  font.setPixelSize(11);
  return font;
}

QFont PadFont() {
  QFont font = QApplication::font();
  font.setPixelSize(15);
  return font;
}

void ShowOnDesignedFace(QWidget* caption, QColor text) {
  QPalette p = caption->palette();
  p.setColor(QPalette::Window, QColor(kDesignedFace));
  p.setColor(QPalette::WindowText, text);
  // Check boxes and radio buttons draw their captions in ButtonText.
  p.setColor(QPalette::ButtonText, text);
  caption->setPalette(p);
  // Buttons fill with the Button role unless told otherwise.
  caption->setBackgroundRole(QPalette::Window);
  // Without this the widget would not fill its background, and the parent would show through.
  caption->setAutoFillBackground(true);
}

void Colourise(QLineEdit* edit, QColor background) {
  QPalette p = edit->palette();
  // A line edit fills with Base and writes with Text, not with the Window roles used for captions.
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, Qt::black);
  edit->setPalette(p);
}

void StyleNameField(QLineEdit* edit) {
  QPalette p = edit->palette();
  p.setColor(QPalette::Base, QColor(192, 192, 192));
  p.setColor(QPalette::Text, QColor(kCaptionBlue));
  edit->setPalette(p);
  QFont font = edit->font();
  font.setBold(true);
  edit->setFont(font);
}

void StyleScopeButton(QRadioButton* button) {
  ShowOnDesignedFace(button, QColor(kCaptionBlue));
  QFont font = button->font();
  font.setBold(true);
  font.setPixelSize(16);
  button->setFont(font);
}

}  // namespace velmora
