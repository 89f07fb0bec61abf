#pragma once
// The quantities of a state over a run, for the graphs: one sample per kept
// step, in step order. Memory is bounded: when the samples pass the cap,
// every second one is dropped and the spacing between kept steps doubles,
// so a long run keeps an even, coarser record of the whole run. Nothing is
// computed while no one watches: Offer then returns at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Observables.h"
#include "TaonState.h"

namespace velmora {

struct ObservablesSample {
  long long step = 0;
  Observables values;
};

class ObservablesHistory {
 public:
  // A sample takes 272 bytes: about 27 MB at the cap.
  static constexpr std::size_t kDefaultCap = 100000;

  // A cap below 2 is taken as 2.
  explicit ObservablesHistory(std::size_t cap = kDefaultCap);

  // While unwatched, Offer computes and keeps nothing.
  void SetWatched(bool watched) { watched_ = watched; }
  bool Watched() const { return watched_; }

  // Whether a sample at `step` would be kept now: watched, and at least the
  // spacing after the last kept step (or at or before it: see Append).
  bool Wants(long long step) const;
  // The run loop's call after each step (and for the start state): the
  // quantities of st are computed and kept only when Wants(step).
  void Offer(long long step, const TaonState& st);
  // Keeps the values of `step`, whether watched or not. A step at or before
  // the last kept one first drops the samples from it on: the run goes on
  // from an earlier step.
  void Append(long long step, const Observables& values);
  // A new state was loaded: no samples, the spacing back to one step.
  void Clear();

  const std::vector<ObservablesSample>& Samples() const { return samples_; }
  // Steps between kept samples: 1, doubled by each thinning.
  long long Spacing() const { return spacing_; }
  std::size_t Cap() const { return cap_; }
  // Called after every change of the samples (a viewer schedules a redraw).
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void Thin();
  void Changed() const {
    if (listener_) listener_();
  }

  std::size_t cap_;
  bool watched_ = false;
  long long spacing_ = 1;
  std::vector<ObservablesSample> samples_;
  std::function<void()> listener_;
};

}  // namespace velmora
