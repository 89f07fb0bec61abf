#pragma once
// The comment file beside a document: plain text, UTF-8 (the platform's 8-bit
// encoding here), lines separated by CR LF with no break after the last line.
// The text is passed as the memo holds it, with "\n" line breaks.

#include <optional>
#include <string>

namespace velmora {

// The whole text of the comment file, or nothing when it does not open for
// reading (absent or unreadable: the memo keeps its text). Every CR LF, lone CR
// and lone LF of the file becomes one "\n". A read failure after the open
// raises IoError.
std::optional<std::string> LoadComment(const std::string& commentPath);

// Replaces the comment file with memoText, each line break ("\n", also
// "\r\n" or a lone "\r") written as CR LF, nothing added after the last line.
// Strict: a failure raises IoError and leaves any old comment file as it was.
void SaveComment(const std::string& commentPath, const std::string& memoText);

// The two text conversions, exposed for the tests.
std::string CommentTextFromFile(const std::string& fileText);
std::string CommentFileText(const std::string& memoText);

}  // namespace velmora
