#pragma once
// How readable a caption is as the screen shows it: the contrast ratio
// (WCAG 2: relative luminance, (L1 + 0.05) / (L2 + 0.05)) of its text
// against its background, measured on the pixels drawn. And the dark
// palette of a desktop's dark theme (qt6ct's "darker"), to draw under.

#include <algorithm>
#include <cmath>
#include <map>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace velmora::test {

inline double RelativeLuminance(QColor c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double ContrastRatio(QColor a, QColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the commonest colour of the image; the text is the
// colour that stands out most from it.
inline double DrawnContrast(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  if (counts.empty()) return 0;
  const QColor background = QColor::fromRgb(
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  double best = 1;
  for (const auto& [rgb, n] : counts) best = std::max(best, ContrastRatio(background, QColor::fromRgb(rgb)));
  return best;
}

// The part `area` (in the widget's own coordinates) of a widget as its
// window shows it, its parent's background included.
inline QImage Drawn(const QWidget* widget, QRect area) {
  QWidget* parent = widget->parentWidget();
  return parent->grab(area.translated(widget->pos())).toImage();
}

// qt6ct's "darker" colours on every colour group.
inline QPalette DarkPalette() {
  QPalette p;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, QColor(255, 255, 255)}, {QPalette::Button, QColor(0x42, 0x42, 0x45)},
      {QPalette::Light, QColor(0x97, 0x97, 0x97)},   {QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b)},
      {QPalette::Dark, QColor(0x30, 0x2f, 0x2e)},    {QPalette::Mid, QColor(0x4a, 0x49, 0x47)},
      {QPalette::Text, QColor(255, 255, 255)},       {QPalette::BrightText, QColor(255, 255, 255)},
      {QPalette::ButtonText, QColor(255, 255, 255)}, {QPalette::Base, QColor(0x3d, 0x3d, 0x3d)},
      {QPalette::Window, QColor(0x22, 0x20, 0x20)},  {QPalette::Shadow, QColor(0xe7, 0xe4, 0xe0)},
      {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)}, {QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9)},
      {QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a)}, {QPalette::ToolTipBase, QColor(0x3f, 0x3f, 0x36)},
      {QPalette::ToolTipText, QColor(255, 255, 255)}};
  for (const auto& [role, colour] : roles) p.setColor(role, colour);
  return p;
}

// Draws under the dark palette while it lives.
class DarkTheme {
 public:
  DarkTheme() : saved_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~DarkTheme() { QApplication::setPalette(saved_); }
  DarkTheme(const DarkTheme&) = delete;
  DarkTheme& operator=(const DarkTheme&) = delete;

 private:
  QPalette saved_;
};

}  // namespace velmora::test
