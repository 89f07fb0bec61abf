#pragma once
// For start-up measurements: with VELMORA_REPORT_FIRST_PAINT set, the
// program writes "first paint" to standard error once the first frame of the
// main window has been painted; with the value "quit" it then ends.

class QWidget;

namespace velmora {

void ReportFirstPaint(QWidget& mainWindow);

}  // namespace velmora
