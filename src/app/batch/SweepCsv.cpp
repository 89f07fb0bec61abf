/*
 * Splits CSV text into rows with a single forward pass and writes single fields back in quotes
 * where they need them. Rows calls ReadRow, which calls ReadField for each field; they share the
 * position at_ and the line count line_. ReadField stops on the separator without consuming it,
 * and ReadRow consumes it.
 */
#include "SweepCsv.h"

#include "BatchOptions.h"

namespace velmora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// Reads the text one field at a time; `at` stays on the next unread byte.
class CsvReader {
 public:
  CsvReader(const std::string& text, const std::string& name) : text_(text), name_(name) {
    if (text_.rfind("\xEF\xBB\xBF", 0) == 0) at_ = 3;
  }

  std::vector<CsvRow> Rows() {
    std::vector<CsvRow> rows;
    while (at_ < text_.size()) {
      // Braces evaluate from left to right, so line_ is the row's first line, taken before ReadRow
      // moves it on.
      CsvRow row{line_, ReadRow()};
      // A blank line reads as one empty unquoted field and is dropped; a line holding just "" is
      // kept as a row.
      if (!(row.fields.size() == 1 && row.fields[0].empty() && !lastQuoted_)) rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // One row, up to and including its line end.
  std::vector<std::string> ReadRow() {
    std::vector<std::string> fields;
    for (;;) {
      // Reading before testing for the end gives "a," two fields, the second empty.
      fields.push_back(ReadField());
      if (at_ >= text_.size()) return fields;
      const char c = text_[at_++];
      if (c == ',') continue;
      if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      ++line_;
      return fields;
    }
  }

  bool AtFieldEnd() const {
    return at_ >= text_.size() || text_[at_] == ',' || text_[at_] == '\n' || text_[at_] == '\r';
  }

  std::string ReadField() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    lastQuoted_ = at_ < text_.size() && text_[at_] == '"';
    if (!lastQuoted_) {
      at_ = start;
      while (!AtFieldEnd()) ++at_;
      return Trimmed(text_.substr(start, at_ - start));
    }
    return ReadQuoted();
  }

  // A quoted field, from its opening quote; only blanks may follow the
  // closing one.
  std::string ReadQuoted() {
    // Kept because line_ moves on with each line feed inside the quotes, while the message should
    // point to the opening quote.
    const int opened = line_;
    std::string field;
    for (++at_;; ++at_) {
      if (at_ >= text_.size())
        throw UsageError(name_ + ": line " + std::to_string(opened) + ": a quote that is never closed");
      const char c = text_[at_];
      if (c == '\n') ++line_;
      if (c != '"') {
        // Commas and line ends are plain text here. For "a""b" the doubled quote adds one quote
        // and skips its twin, giving a"b.
        field += c;
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        field += '"';
        ++at_;
      } else {
        break;
      }
    }
    ++at_;
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    if (!AtFieldEnd())
      throw UsageError(name_ + ": line " + std::to_string(line_) + ": text after a closing quote");
    return field;
  }

  const std::string& text_;
  const std::string& name_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool lastQuoted_ = false;
};

}  // namespace

std::vector<CsvRow> ParseCsv(const std::string& text, const std::string& name) {
  return CsvReader(text, name).Rows();
}

std::string CsvField(const std::string& text) {
  // Surrounding blanks force quotes because ReadField would trim them from a plain field.
  const bool plain = text.find_first_of(",\"\r\n") == std::string::npos && Trimmed(text) == text;
  if (plain) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace velmora
