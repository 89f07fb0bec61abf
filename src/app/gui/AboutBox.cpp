/*
 * Builds a fixed-size dialog wholly in its constructor: a sunken panel with two pictures, the
 * edition's product name and the version, and below it an OK button that closes the dialog. Each
 * widget has a parent, so Qt deletes it along with the dialog.
 */
#include "app/gui/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/gui/ProgramIcon.h"
#include "appkit/EditionLook.h"
#include "appkit/WindowLook.h"

namespace velmora {

TAboutBox::TAboutBox(Edition edition, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  setFixedSize(343, 222);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(8, 8, 327, 161);

  const QPixmap picture = ProgramPicture(33);
  // The pictures start at x = 8 and x = 49; the second ends at 82, clear of the text at 96.
  for (int i = 0; i < 2; ++i) {
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("ProgramIcon%1").arg(i + 1));
    image->setPixmap(picture);
    image->setGeometry(8 + i * 41, 8, 33, 33);
  }

  auto* product = new QLabel(QString::fromLatin1(LookOf(edition).productName), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont serif(QStringLiteral("Serif"));
  serif.setStyleHint(QFont::Serif);
  // A size in pixels, like the geometry, keeps the text in step with its 34-pixel label at any
  // screen resolution.
  serif.setPixelSize(24);
  product->setFont(serif);
  ShowOnDesignedFace(product, QColor(255, 0, 0));
  product->setGeometry(96, 12, 223, 34);

  auto* version = new QLabel(tr("Version 1.1"), panel);
  version->setObjectName(QStringLiteral("Version"));
  version->setGeometry(96, 60, 200, 16);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setGeometry(135, 180, 75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace velmora
