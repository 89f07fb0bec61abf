#pragma once
// Loading the last document: start file -> document -> easy square. The
// window's start-up and its View > Show Images > Taons command both load
// through this one function and differ only in what they show afterwards.
// Also what stands in for a document that is not there, the opening of a
// chosen document (File > Open, a document named on the command line), and
// the editor's OK, which makes the edited state the current document.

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
  NotADocument, // it names a file that does not look like a taon document
                // (LooksLikeTaonDocument), which was not opened anyway: the
                // easy square instead, as for a missing document
};

// Asked when a file that does not look like a taon document is about to
// replace the state: true opens it anyway.
using OpenAnyway = std::function<bool()>;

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
// open throws its IoError). A file that does not look like a taon document
// is loaded only when `openAnyway` says so; otherwise the easy square
// stands in for it and the record buffer keeps its bytes.
LastDocument LoadLastDocument(const std::string& startFilePath, const LastDocumentTarget& target,
                              const std::function<void()>& named, const OpenAnyway& openAnyway);

// The names a state takes in place of a document's: the spiral picture's,
// and the easy square's when View > Show Images > Taons finds no name.
inline constexpr const char* kPictureName = "DazizeVudize";
inline constexpr const char* kEasySquareName = "This is a stabil structur of taons";

// The start-up without a last document: the figure of `figureKind` (as
// BuildFigure in `pictureMode`), named kPictureName.
void BuildStartPicture(TaonState& taons, bool pictureMode, int figureKind, std::string& fileName);
// The start-up's load: LoadLastDocument, with the start picture (as
// BuildStartPicture) in place of a last document that the start file does
// not name. A last document that does not look like a taon document is
// never opened here (NotADocument): no one has asked for it this time. A
// missing start file is created empty; when that fails, its IoError is
// thrown after the picture is built, so a window still has something to
// show.
LastDocument LoadLastDocumentAtStart(const std::string& startFilePath, const LastDocumentTarget& target,
                                     const std::function<void()>& named, bool pictureMode, int figureKind);
// View > Show Images > Taons when the start file names no document: the
// easy square, named kEasySquareName.
void BuildNamelessSquare(TaonState& taons, std::string& fileName);

// Opens the document at `path`: reads it strictly, asks `openAnyway` when
// it does not look like a taon document, then takes the record into the
// record buffer, writes its name into the start file, and only then takes
// the name as StartFileText and FileName and unpacks the record into the
// taons. False when the file was not opened anyway: nothing changed. After
// a failure (its IoError thrown) only the record buffer may have changed:
// a window still names the document it shows, and Save cannot overwrite
// the chosen file with the old state.
bool OpenChosenDocument(const std::string& path, const std::string& startFilePath,
                        const LastDocumentTarget& target, const OpenAnyway& openAnyway);

// The editor's OK: the taons written to `path`, which then becomes FileName
// and the start file's name (a failed create of the start file is reported
// at the write), and every present taon's working copies follow its
// committed values. A failed document write throws before anything else
// changes.
void SaveAsCurrentDocument(const std::string& path, const std::string& startFilePath,
                           const LastDocumentTarget& target);

}  // namespace velmora
