#include "documents/LastDocument.h"

#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "documents/StartFile.h"
#include "figures/FigureBuilder.h"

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

}  // namespace velmora
