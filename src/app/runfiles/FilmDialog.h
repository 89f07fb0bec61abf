#pragma once
// The small dialog of File > Export Video: the first and the last step of
// the recording to film, a frame every N steps, the frames a second and the
// film's file (.mp4, .webm or .gif).

#include <cstdint>

#include <QCoreApplication>
#include <QDialog>

#include "app/runfiles/FilmDialogs.h"

class QLineEdit;
class QSpinBox;

namespace velmora {

class Dialogs;

class FilmDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(FilmDialog)

 public:
  FilmDialog(QWidget* parent, Dialogs& dialogs, const FilmRequest& preset, std::int64_t firstRecorded,
             std::int64_t lastRecorded);

  FilmRequest Request() const;

 private:
  QSpinBox* AddNumber(const char* name, const char* label, std::int64_t low, std::int64_t high, std::int64_t value);
  void Browse();

  Dialogs& dialogs_;
  QSpinBox* first_ = nullptr;
  QSpinBox* last_ = nullptr;
  QSpinBox* every_ = nullptr;
  QSpinBox* fps_ = nullptr;
  QLineEdit* path_ = nullptr;
};

}  // namespace velmora
