/*
 * Decides what the taons show and which name goes with them when a document is loaded, opened or
 * saved. Loading and opening share one read step that fills a private record first, then differ in
 * what a failure means: loading falls back to a built figure, opening leaves the shown state
 * alone. Record bytes reach the taons only through UnpackRecord, after acceptance. The caller's
 * names, buffer and taons are changed through the references in the target, so the order of
 * assignments decides what remains when a step throws.
 */
#include "documents/LastDocument.h"

#include "documents/Document.h"
#include "documents/DocumentLook.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "documents/StartFile.h"
#include "figures/FigureBuilder.h"
#include "simulation/WorkingCopies.h"

namespace velmora {

namespace {

enum class Reading { NotOpened, Refused, Accepted };

// Reads the document into a record of its own and hands it to the record
// buffer only once it is accepted: a refused file leaves no byte behind
// (its gap bytes would otherwise go into every later write).
Reading ReadAcceptedDocument(const std::string& path, RecordBuffer& buffer, OpenStyle openStyle,
                             const OpenAnyway& openAnyway) {
  // Starting from a copy means a throwing read leaves buffer untouched, and bytes the read does
  // not store keep their present values.
  RecordBuffer read = buffer;
  if (!ReadDocument(path, read, openStyle)) return Reading::NotOpened;
  // The question is asked only after a successful read, and an empty openAnyway counts as a
  // refusal.
  if (!LooksLikeTaonDocument(path) && !(openAnyway && openAnyway())) return Reading::Refused;
  buffer = read;
  return Reading::Accepted;
}

}  // namespace

LastDocument LoadLastDocument(const std::string& startFilePath, const LastDocumentTarget& target,
                              const std::function<void()>& named, const OpenAnyway& openAnyway) {
  if (!ReadStartFile(startFilePath, target.StartFileText)) return LastDocument::NoStartFile;
  if (target.StartFileText.empty()) return LastDocument::NoName;
  target.FileName = target.StartFileText;
  if (named) named();
  switch (ReadAcceptedDocument(target.FileName, target.recordBuffer, OpenStyle::Tested, openAnyway)) {
    case Reading::NotOpened:
      BuildSquareFigure(target.taons);
      return LastDocument::EasySquare;
    case Reading::Refused:
      BuildSquareFigure(target.taons);
      return LastDocument::NotADocument;
    case Reading::Accepted:
      break;
  }
  // Reached only when accepted; a read that throws skips this, leaving the taons as they were
  // although FileName has already changed.
  UnpackRecord(target.recordBuffer, target.taons);
  return LastDocument::Loaded;
}

void BuildStartPicture(TaonState& taons, bool pictureMode, int figureKind, std::string& fileName) {
  BuildFigure(taons, pictureMode, figureKind);
  fileName = kPictureName;
}

LastDocument LoadLastDocumentAtStart(const std::string& startFilePath, const LastDocumentTarget& target,
                                     const std::function<void()>& named, bool pictureMode, int figureKind) {
  const LastDocument outcome = LoadLastDocument(startFilePath, target, named, [] { return false; });
  if (outcome == LastDocument::NoStartFile) {
    try {
      CreateEmptyStartFile(startFilePath);
    } catch (const IoError&) {
      // The picture must be built before the rethrow, because the code below the catch is then
      // skipped.
      BuildStartPicture(target.taons, pictureMode, figureKind, target.FileName);
      throw;
    }
  }
  // EasySquare and NotADocument are left out: their square is already built, and FileName keeps
  // the name from the start file.
  if (outcome == LastDocument::NoStartFile || outcome == LastDocument::NoName)
    BuildStartPicture(target.taons, pictureMode, figureKind, target.FileName);
  return outcome;
}

void BuildNamelessSquare(TaonState& taons, std::string& fileName) {
  BuildSquareFigure(taons);
  fileName = kEasySquareName;
}

bool OpenChosenDocument(const std::string& path, const std::string& startFilePath,
                        const LastDocumentTarget& target, const OpenAnyway& openAnyway) {
  // A failed strict open throws, so false here stands for a refused file.
  if (ReadAcceptedDocument(path, target.recordBuffer, OpenStyle::Strict, openAnyway) != Reading::Accepted)
    return false;
  // StartFileText names the chosen file only once the start file holds it:
  // a window's next paint copies it into FileName, and Save writes there.
  std::string startFileText = target.StartFileText;
  WriteStartFile(startFilePath, path, startFileText, CreateFailure::Strict);
  target.StartFileText = startFileText;
  UnpackRecord(target.recordBuffer, target.taons);
  target.FileName = path;
  return true;
}

void SaveAsCurrentDocument(const std::string& path, const std::string& startFilePath,
                           const LastDocumentTarget& target) {
  // The document goes first, so the start file never comes to name a path whose write failed.
  WriteDocument(path, target.taons, target.recordBuffer);
  target.FileName = path;
  WriteStartFile(startFilePath, target.FileName, target.StartFileText, CreateFailure::ReportAtWrite);
  CopyToWorkingArrays(target.taons);
}

}  // namespace velmora
