/*
 * Supplies an editor whose Execute returns false at once, and ignores the context it is given.
 */
#include "app/gui/EditorHook.h"

namespace velmora {

namespace {

class PlaceholderEditor : public TaonEditor {
 public:
  bool Execute() override { return false; }
};

}  // namespace

std::unique_ptr<TaonEditor> MakePlaceholderEditor(const EditorContext&) {
  return std::make_unique<PlaceholderEditor>();
}

}  // namespace velmora
