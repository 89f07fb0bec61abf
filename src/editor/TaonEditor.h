#pragma once
// The taon editor as the start-up makes it for File > New.

#include <memory>
#include <string>

#include "appkit/EditorContext.h"

namespace velmora {

// The editor dialog, created hidden; `startFilePath` is where its OK writes
// the start file (the start-up's one location, the same the window uses).
std::unique_ptr<TaonEditor> MakeTaonEditor(const EditorContext& context, std::string startFilePath);

}  // namespace velmora
