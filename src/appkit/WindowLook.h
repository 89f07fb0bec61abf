#pragma once
// Sizes, colours, fonts and glyphs of the main window.

#include <QColor>
#include <QFont>

#include "view/Colour.h"

class QLineEdit;
class QRadioButton;
class QWidget;

namespace velmora {

// Outer size at start, the bottom panel's height, the right-hand panel's
// width, the listing's row height.
inline constexpr int kStartWidth = 703;
inline constexpr int kStartHeight = 431;
inline constexpr int kPanHeight = 192;
inline constexpr int kPanel1Width = 270;
inline constexpr int kListingRowHeight = 18;

// The rotation pad's arrows, as Unicode arrows of the same shapes.
inline constexpr const char* kGlyphBack = "\u2B08";      // zoom out
inline constexpr const char* kGlyphForward = "\u2B0B";   // zoom in
inline constexpr const char* kGlyphUp = "\u21E7";
inline constexpr const char* kGlyphDown = "\u21E9";
inline constexpr const char* kGlyphLeft = "\u21E6";
inline constexpr const char* kGlyphRight = "\u21E8";
inline constexpr const char* kGlyphUpLeft = "\u2B01";
inline constexpr const char* kGlyphDownLeft = "\u2B03";

// The face of the windows' panels that their coloured captions were
// designed on (a light grey); a caption in a colour of its own is drawn on
// it whatever the palette, so a dark theme leaves it readable.
inline constexpr QRgb kDesignedFace = qRgb(240, 240, 240);
// The blue of the bold captions (Taoscope, Gravoscope, FileName, ...).
inline constexpr QRgb kCaptionBlue = qRgb(0, 0, 255);

// GroupColourOf(group) as a QColor.
QColor GroupColour(int group);

// The window's font: the default UI font at 8 points.
QFont WindowFont();
// The rotation pad's font.
QFont PadFont();

// The field of one of the document values (kDocumentValues): the control
// inside `parent` with that object name (the main window's Panel1, the
// editor).
QLineEdit* ValueField(const QWidget* parent, const char* fieldName);

// A caption's text colour, on its own background of the designed face.
void ShowOnDesignedFace(QWidget* caption, QColor text);

// A field's background colour.
void Colourise(QLineEdit* edit, QColor background);
// FName: silver background, bold blue text.
void StyleNameField(QLineEdit* edit);
// Taoscope and Gravoscope: bold blue 16-pixel text on the designed face.
void StyleScopeButton(QRadioButton* button);

}  // namespace velmora
