#pragma once
// The CSV of a sweep, read as spreadsheets and scripts write it: fields
// separated by commas, a field in double quotes may hold commas, line ends
// and doubled quotes; lines end in LF or CRLF; a UTF-8 byte order mark at
// the start and blank lines are skipped; spaces around an unquoted field
// are dropped.

#include <string>
#include <vector>

namespace velmora {

struct CsvRow {
  int line = 0;  // where the row starts in the file, from 1
  std::vector<std::string> fields;
};

// The rows of `text`; an unterminated quote or text after a closing quote
// throws UsageError naming `name` and the line.
std::vector<CsvRow> ParseCsv(const std::string& text, const std::string& name);

// A field as CSV writes it: in quotes (inner quotes doubled) when it holds
// a comma, a quote, a line end or surrounding spaces.
std::string CsvField(const std::string& text);

}  // namespace velmora
