#pragma once
// A round lamp of the run panel (ShapeLime, ShapeRed): a filled circle.

#include <QColor>
#include <QWidget>

namespace velmora {

class Lamp : public QWidget {
 public:
  explicit Lamp(QColor fill, QWidget* parent = nullptr);
  void SetFill(QColor fill);
  QColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace velmora
