#pragma once
// The runner's pictures, drawn by the scene renderer onto the same image
// surface as the main window, on Qt's offscreen platform: a black scene of
// the chosen size with the window's start view unless another is given.

#include <memory>

#include <QImage>

#include "BatchPictures.h"

namespace velmora {

// The scene of `st` as the window would draw it into a scene area of the
// options' size, with the trails of `trails` when the options ask for them.
// Starts an offscreen QGuiApplication when none exists. ImageError when the
// image's memory cannot be had.
QImage DrawSceneImage(const TaonState& st, const PictureOptions& options, const TrailStore* trails = nullptr);

// The writer velmora-batch uses. Its one image is had here: ImageError
// when it cannot be; UsageError for a --png name of a format not written.
std::unique_ptr<PictureWriter> MakeScenePictures(const PictureOptions& options);

}  // namespace velmora
