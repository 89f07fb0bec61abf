/*
 * Formats each sampled state as CSV rows and hands them to the file.
 */
#include "TrajectoryFile.h"

#include "documents/TrajectoryCsv.h"

namespace velmora {

TrajectoryFile::TrajectoryFile(const std::string& path, std::ostream& standardOutput)
    : file_(path, kTrajectoryHeader, standardOutput) {}

void TrajectoryFile::WriteStep(const TaonState& st, long long step) {
  // Rows are appended, so old ones would be written again.
  rows_.clear();
  AppendTrajectoryRows(rows_, st, step, AbsentTaons::Skip);
  file_.Write(rows_);
}

}  // namespace velmora
