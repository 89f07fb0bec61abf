#pragma once
// A run of steps on the lattice fixture as the window's run loop does them
// (RunSession), with or without the recorder: the one loop both the Run/
// benchmarks and velmora-bench --recording time.

#include "figures/LatticeFixture.h"
#include "recording/Recorder.h"
#include "simulation/RunSession.h"

namespace velmora::bench {

// The lattice Summary.cpp calls "2010B Blockade": the programs' defaults.
inline StepOptions RunOptions() { return StepOptions{}; }

// `steps` steps from the fixture; recorded into `recording` when given.
inline void RunLattice(StepEngine& engine, int steps, Recording* recording) {
  TaonState taons = MakeLatticeFixture();
  const StepOptions options = RunOptions();
  RunSession session(engine, taons, 0);
  if (recording == nullptr) {
    for (int i = 0; i < steps; ++i) session.Step(options);
    return;
  }
  Recorder recorder(*recording, engine);
  recorder.Start(taons, GapBytes{}, 0);
  for (int i = 0; i < steps; ++i) RecordedStep(session, recorder, taons, options);
}

}  // namespace velmora::bench
