/*
 * Joins the file layer to the record buffer: a load fills the buffer and leaves unpacking to the
 * caller, while a save packs the state before the file is replaced.
 */
#include "documents/Document.h"

#include "documents/FileLayer.h"
#include "documents/RecordPacking.h"
#include "documents/SafeReplace.h"

namespace velmora {

bool ReadDocument(const std::string& path, RecordBuffer& buffer, OpenStyle openStyle) {
  auto file = InputFile::Open(path, openStyle);
  if (!file) return false;
  file->ReadExactly(buffer.data(), buffer.size());
  file->Close();
  return true;
}

void WriteDocument(const std::string& path, const TaonState& state, RecordBuffer& buffer) {
  PackRecord(state, buffer);
  ReplaceFileSafely(path, buffer.Bytes());
}

}  // namespace velmora
