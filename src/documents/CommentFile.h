#pragma once
// The comment file beside a document: plain 8-bit text, lines separated by
// CR LF with no break after the last line. The text is passed as the memo
// holds it: UTF-8 with "\n" line breaks.
//
// A file that is valid UTF-8 is read as UTF-8. Any other file is read as
// Latin-1, where every byte is a character, and written back in Latin-1, so
// that its bytes come back unchanged when it is saved.

#include <optional>
#include <string>

namespace velmora {

// The encoding a comment was read in and is written back in.
enum class CommentEncoding { Utf8, Latin1 };

struct LoadedComment {
  std::string text;  // UTF-8, "\n" line breaks
  CommentEncoding encoding;
};

// The whole text of the comment file, or nothing when it does not open for
// reading (absent or unreadable: the memo keeps its text). Every CR LF, lone CR
// and lone LF of the file becomes one "\n". A read failure after the open
// raises IoError.
std::optional<LoadedComment> LoadComment(const std::string& commentPath);

// Replaces the comment file with memoText, each line break ("\n", also
// "\r\n" or a lone "\r") written as CR LF, nothing added after the last line.
// Latin-1 writes each character as its byte; a text with a character beyond
// Latin-1 is written as UTF-8 rather than lose it. Strict: a failure raises
// IoError and leaves any old comment file as it was.
void SaveComment(const std::string& commentPath, const std::string& memoText,
                 CommentEncoding encoding = CommentEncoding::Utf8);

// The text conversions, exposed for the tests.
std::string CommentTextFromFile(const std::string& fileText);
std::string CommentFileText(const std::string& memoText);
bool IsValidUtf8(const std::string& bytes);
std::string Latin1ToUtf8(const std::string& bytes);
// nullopt when the text holds a character beyond U+00FF.
std::optional<std::string> Utf8ToLatin1(const std::string& text);

}  // namespace velmora
