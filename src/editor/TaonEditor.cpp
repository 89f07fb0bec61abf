// The editor as File > New sees it: made once with the program, run modally
// each time.

#include "editor/TaonEditor.h"

#include <QPointer>

#include "editor/TEditDlg.h"

namespace velmora {

namespace {

class TaonEditorDialog : public TaonEditor {
 public:
  TaonEditorDialog(const EditorContext& context, std::string startFilePath)
      : dialog_(new TEditDlg(context, std::move(startFilePath))) {}
  // The main window may already have deleted its child dialog.
  ~TaonEditorDialog() override { delete dialog_.data(); }

  bool Execute() override { return dialog_ && dialog_->Execute(); }

 private:
  QPointer<TEditDlg> dialog_;
};

}  // namespace

std::unique_ptr<TaonEditor> MakeTaonEditor(const EditorContext& context, std::string startFilePath) {
  return std::make_unique<TaonEditorDialog>(context, std::move(startFilePath));
}

}  // namespace velmora
