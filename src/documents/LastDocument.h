#pragma once
// Loading the last document: start file -> document -> easy square. The
// window's start-up and its View > Show Images > Taons command both load
// through this one function and differ only in what they show afterwards.

#include <functional>
#include <string>

#include "documents/RecordBuffer.h"
#include "simulation/TaonState.h"

namespace velmora {

enum class LastDocument {
  NoStartFile,  // the start file did not open; nothing else was done
  NoName,       // the start file is empty; nothing else was done
  Loaded,       // the document it names was read into the buffer and the taons
  EasySquare,   // the document it names did not open: the easy square instead
};

// Where the loaded values go: the caller's StartFileText, FileName, record
// buffer and taons.
struct LastDocumentTarget {
  std::string& StartFileText;
  std::string& FileName;
  RecordBuffer& recordBuffer;
  TaonState& taons;
};

// Reads the start file; when it names a document, FileName := that name,
// `named` runs (a window shows the name there, so that a document that
// opens but fails to read still leaves its name shown), and the document is
// read (a failed open is answered by the easy square; a failure after the
// open throws its IoError).
LastDocument LoadLastDocument(const std::string& startFilePath, const LastDocumentTarget& target,
                              const std::function<void()>& named);

}  // namespace velmora
