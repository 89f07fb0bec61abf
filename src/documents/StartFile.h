#pragma once
// The start file: the path of the last document opened or saved under a new
// name, written with no line break. The text last read from or written to it
// is the caller's StartFileText, passed in and out here; the start file's own
// path comes from LocateStartFile, bound once at start-up.

#include <string>

#include "documents/FileStyles.h"

namespace velmora {

// The start-file line rule: the characters up to, not including, the first
// line break, or the whole text when there is none. Only LF and CR LF break
// the line; a lone CR is an ordinary character of the path (that is the rule
// of the start file, unlike the comment file's).
std::string FirstLineOf(const std::string& text);

// Opens the start file for reading (tested). Returns false when it does not
// open: the start file is missing and StartFileText is unchanged. Otherwise
// StartFileText := its first line (read and close are strict).
bool ReadStartFile(const std::string& startFilePath, std::string& StartFileText);

// StartFileText := documentPath, then replaces the start file with that text
// and no line break. A failed create raises its own IoError with Strict
// (File > Open) and "I/O error 105" with ReportAtWrite (File > Save As, the
// editor's OK); StartFileText is set either way.
void WriteStartFile(const std::string& startFilePath, const std::string& documentPath,
                    std::string& StartFileText, CreateFailure createFailure);

// Creates the start file with no content (strict). Start-up uses it when
// ReadStartFile reports the start file missing.
void CreateEmptyStartFile(const std::string& startFilePath);

}  // namespace velmora
