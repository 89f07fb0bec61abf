#pragma once
// A main window on the offscreen platform, with its own start file in a
// scratch folder, scripted dialogs and the reference step engine. Nothing
// here touches the user's files.

#include <memory>
#include <string>

#include <QTemporaryDir>
#include <QtTest>

#include "app/seeing/AttachSeeing.h"
#include "appkit/AppState.h"
#include "app/gui/MainForm.h"
#include "ScriptedDialogs.h"
#include "simulation/TaonState.h"

namespace velmora {
class GraphsWiring;
class RunTimeline;
}

namespace velmora::test {

class AppFixture {
 public:
  AppFixture();
  ~AppFixture();

  // A path inside the scratch folder.
  std::string Path(const std::string& name) const;
  const std::string& StartFile() const { return startFile_; }

  // Writes a file's bytes as they are.
  void WriteText(const std::string& path, const std::string& text) const;
  std::string ReadText(const std::string& path) const;
  bool Exists(const std::string& path) const;
  // Writes the start file naming `documentPath` (no line break).
  void WriteStartFile(const std::string& documentPath) const { WriteText(startFile_, documentPath); }
  // Writes `state` as a document at `path` and returns the path.
  std::string WriteDocument(const std::string& path, const TaonState& state) const;

  // Creates the main window (its creation runs the start-up, opening
  // `documentToOpen` when given, as from the command line) and shows it.
  TMainForm& Start(Edition edition = Edition::Velmora2010B, bool show = true,
                   const std::string& documentToOpen = {});

  TMainForm& form() { return *form_; }
  AppState& state() { return *state_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  // The window's recording, attached as the start-up attaches it.
  RunTimeline& timeline() { return *timeline_; }
  // Trails, colours, the pace and the picker, attached as the start-up does.
  const Seeing& seeing() const { return seeing_; }
  // View > Graphs and its window, attached as the start-up does.
  GraphsWiring& graphs() { return *graphs_; }

  // A control of the window by its name.
  template <class T>
  T* Find(const char* name) {
    T* found = form_->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no control named %s", name);
    return found;
  }

  // The texts of the error boxes shown so far.
  QStringList Errors() const;

 private:
  QTemporaryDir dir_;
  std::string startFile_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<TMainForm> form_;
  RunTimeline* timeline_ = nullptr;
  Seeing seeing_{};
  GraphsWiring* graphs_ = nullptr;
};

// A state of `n` present taons at rest on a small grid, with the easy
// square's parameters and the given Dt; every working copy in line.
TaonState RestingTaons(int n, Extended dt);

// Sends the window an expose, as the platform does when it is uncovered.
void Expose(QWidget& window);

}  // namespace velmora::test
