/*
 * Reads a file into a local record and tests its length, then its reals, then its presence bytes,
 * stopping at the first test that fails. The order matters: the later tests mean something only
 * once a complete record has been read.
 */
#include "documents/DocumentLook.h"

#include <array>
#include <cstdint>

#include "documents/ExtendedBytes.h"
#include "documents/FileLayer.h"
#include "documents/IoError.h"
#include "documents/TaonFileRecord.h"
#include "simulation/DocumentValues.h"

namespace velmora {

namespace {

using Record = std::array<std::uint8_t, TaonFileRecord::Size>;

// Reads the whole record; false when the file does not open, or is shorter
// or longer than one record.
bool ReadOneRecord(const std::string& path, Record& record) {
  try {
    auto file = InputFile::Open(path, OpenStyle::Tested);
    if (!file) return false;
    std::uint8_t beyond = 0;
    // The second read asks for one byte past the record: 0 means the file ends there, so 3785
    // bytes fail. It is skipped when the first read fell short.
    const bool exact = file->ReadUpTo(record.data(), record.size()) == record.size() &&
                       file->ReadUpTo(&beyond, 1) == 0;
    file->Close();
    return exact;
  } catch (const IoError&) {
    // A Tested open reports failure by an empty result, but reading and closing still raise.
    return false;
  }
}

bool RealsAreOrdinary(const Record& record) {
  for (const DocumentValue& value : kDocumentValues)
    if (!IsOrdinaryExtended(&record[value.recordOffset])) return false;
  for (const std::size_t array : {TaonFileRecord::CoordX, TaonFileRecord::CoordY, TaonFileRecord::CoordZ,
                                  TaonFileRecord::VeloX, TaonFileRecord::VeloY, TaonFileRecord::VeloZ})
    for (int i = 1; i <= kMaxTaons; ++i)
      if (!IsOrdinaryExtended(&record[TaonFileRecord::Slot(array, i)])) return false;
  return true;
}

bool PresenceIsZeroOrOne(const Record& record) {
  for (int i = 1; i <= kMaxTaons; ++i)
    if (record[TaonFileRecord::PresentSlot(i)] > 1) return false;
  return true;
}

}  // namespace

bool LooksLikeTaonDocument(const std::string& path) {
  Record record{};
  return ReadOneRecord(path, record) && RealsAreOrdinary(record) && PresenceIsZeroOrOne(record);
}

}  // namespace velmora
