#pragma once
// The About box TAboutBox: a fixed-size dialog captioned "About" with the
// product name of the edition, "Version 1.1" and an OK button.

#include <QCoreApplication>
#include <QDialog>

#include "simulation/Edition.h"

namespace velmora {

class TAboutBox : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAboutBox)

 public:
  explicit TAboutBox(Edition edition, QWidget* parent = nullptr);
};

}  // namespace velmora
