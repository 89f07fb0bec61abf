/*
 * Each run file error carries IoCode::ReadFault; the reason becomes its message.
 */
#include "runfile/RunFileError.h"

namespace velmora {

RunFileError::RunFileError(const std::string& path, std::string reason)
    : IoError(IoCode::ReadFault, path), reason_(std::move(reason)) {}

}  // namespace velmora
