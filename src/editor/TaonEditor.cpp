// The editor as File > New sees it: made once with the program, run modally
// each time.

#include <QPointer>

#include "app/gui/EditorHook.h"
#include "documents/StartFileLocation.h"
#include "editor/TEditDlg.h"

namespace velmora {

namespace {

class TaonEditorDialog : public TaonEditor {
 public:
  explicit TaonEditorDialog(const EditorContext& context)
      : dialog_(new TEditDlg(context, LocateStartFile())) {}
  // The main window may already have deleted its child dialog.
  ~TaonEditorDialog() override { delete dialog_.data(); }

  bool Execute() override { return dialog_ && dialog_->Execute(); }

 private:
  QPointer<TEditDlg> dialog_;
};

}  // namespace

std::unique_ptr<TaonEditor> MakeTaonEditor(const EditorContext& context) {
  return std::make_unique<TaonEditorDialog>(context);
}

}  // namespace velmora
