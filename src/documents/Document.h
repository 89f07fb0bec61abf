#pragma once
// Reading and writing a taon document: exactly one 3784-byte record.

#include <string>

#include "documents/FileStyles.h"
#include "documents/RecordBuffer.h"
#include "simulation/TaonState.h"

namespace velmora {

// Reads the first 3784 bytes of the document at path into buffer; whatever
// follows is ignored. Does not unpack: callers call UnpackRecord after a
// successful read. The file is opened for reading only, so a read-only
// document loads. Returns false only when a Tested open fails (nothing read);
// a Strict open, the read and the close raise IoError. A shorter document
// fails with "Read beyond end of file" (100) and buffer may hold the bytes
// read before the end.
bool ReadDocument(const std::string& path, RecordBuffer& buffer, OpenStyle openStyle);

// PackRecord, then replaces the document at path with the 3784 bytes of
// buffer (gap bytes as the buffer holds them). An existing document that does
// not open for writing fails with "File access denied" (5); a missing folder
// with "Invalid filename" (3). The old document survives a failed write.
void WriteDocument(const std::string& path, const TaonState& state, RecordBuffer& buffer);

}  // namespace velmora
