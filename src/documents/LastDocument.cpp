#include "documents/LastDocument.h"

#include "documents/Document.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "documents/StartFile.h"
#include "figures/FigureBuilder.h"
#include "simulation/WorkingCopies.h"

namespace velmora {

LastDocument LoadLastDocument(const std::string& startFilePath, const LastDocumentTarget& target,
                              const std::function<void()>& named) {
  if (!ReadStartFile(startFilePath, target.StartFileText)) return LastDocument::NoStartFile;
  if (target.StartFileText.empty()) return LastDocument::NoName;
  target.FileName = target.StartFileText;
  if (named) named();
  if (!ReadDocument(target.FileName, target.recordBuffer, OpenStyle::Tested)) {
    BuildSquareFigure(target.taons);
    return LastDocument::EasySquare;
  }
  UnpackRecord(target.recordBuffer, target.taons);
  return LastDocument::Loaded;
}

void BuildStartPicture(TaonState& taons, bool pictureMode, int figureKind, std::string& fileName) {
  BuildFigure(taons, pictureMode, figureKind);
  fileName = kPictureName;
}

LastDocument LoadLastDocumentAtStart(const std::string& startFilePath, const LastDocumentTarget& target,
                                     const std::function<void()>& named, bool pictureMode, int figureKind) {
  const LastDocument outcome = LoadLastDocument(startFilePath, target, named);
  if (outcome == LastDocument::NoStartFile) {
    try {
      CreateEmptyStartFile(startFilePath);
    } catch (const IoError&) {
      BuildStartPicture(target.taons, pictureMode, figureKind, target.FileName);
      throw;
    }
  }
  if (outcome == LastDocument::NoStartFile || outcome == LastDocument::NoName)
    BuildStartPicture(target.taons, pictureMode, figureKind, target.FileName);
  return outcome;
}

void BuildNamelessSquare(TaonState& taons, std::string& fileName) {
  BuildSquareFigure(taons);
  fileName = kEasySquareName;
}

void OpenChosenDocument(const std::string& path, const std::string& startFilePath,
                        const LastDocumentTarget& target) {
  ReadDocument(path, target.recordBuffer, OpenStyle::Strict);
  // StartFileText names the chosen file only once the start file holds it:
  // a window's next paint copies it into FileName, and Save writes there.
  std::string startFileText = target.StartFileText;
  WriteStartFile(startFilePath, path, startFileText, CreateFailure::Strict);
  target.StartFileText = startFileText;
  UnpackRecord(target.recordBuffer, target.taons);
  target.FileName = path;
}

void SaveAsCurrentDocument(const std::string& path, const std::string& startFilePath,
                           const LastDocumentTarget& target) {
  WriteDocument(path, target.taons, target.recordBuffer);
  target.FileName = path;
  WriteStartFile(startFilePath, target.FileName, target.StartFileText, CreateFailure::ReportAtWrite);
  CopyToWorkingArrays(target.taons);
}

}  // namespace velmora
