#pragma once
// Several observers on the window's one hook: the recording with its
// timeline, the trails, the pace, the view that follows the cloud, later
// the graphs. Each hears every call in the order it was added, so the
// recording, added first, has the step's options before anyone acts on
// them.

#include <vector>

#include "appkit/RunObserver.h"

namespace velmora {

class RunObservers : public RunObserver {
 public:
  // `observer` must outlive the calls; the start-up adds each once.
  void Add(RunObserver& observer) { observers_.push_back(&observer); }

  void RunStarting() override { Each(&RunObserver::RunStarting); }
  void BeforeStep(const StepOptions& options) override {
    for (RunObserver* o : observers_) o->BeforeStep(options);
  }
  void AfterStep(const TaonState& taons) override {
    for (RunObserver* o : observers_) o->AfterStep(taons);
  }
  void Faulted(const FloatingPointFault& fault) override {
    for (RunObserver* o : observers_) o->Faulted(fault);
  }
  void BetweenSteps() override { Each(&RunObserver::BetweenSteps); }
  void RunEnded() override { Each(&RunObserver::RunEnded); }
  void StateChanged() override { Each(&RunObserver::StateChanged); }
  void NewState() override { Each(&RunObserver::NewState); }

 private:
  void Each(void (RunObserver::*call)()) {
    for (RunObserver* o : observers_) (o->*call)();
  }

  std::vector<RunObserver*> observers_;
};

}  // namespace velmora
