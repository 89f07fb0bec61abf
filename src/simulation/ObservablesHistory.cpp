/*
 * Offers pass a spacing test, are stored in step order, and are thinned once they exceed the cap;
 * the listener runs after the samples change.
 */
#include "ObservablesHistory.h"

#include <algorithm>

namespace velmora {

// Thinning two samples leaves both, the first and the newest, so a cap of 1 could not be met.
ObservablesHistory::ObservablesHistory(std::size_t cap) : cap_(std::max<std::size_t>(cap, 2)) {}

bool ObservablesHistory::Wants(long long step) const {
  if (!watched_) return false;
  if (samples_.empty()) return true;
  const long long last = samples_.back().step;
  return step <= last || step - last >= spacing_;
}

void ObservablesHistory::Offer(long long step, const TaonState& st) {
  if (Wants(step)) Append(step, ObservablesOf(st));
}

void ObservablesHistory::Append(long long step, const Observables& values) {
  const auto from = std::lower_bound(samples_.begin(), samples_.end(), step,
                                     [](const ObservablesSample& s, long long k) { return s.step < k; });
  samples_.erase(from, samples_.end());
  samples_.push_back({step, values});
  if (samples_.size() > cap_) Thin();
  Changed();
}

// Keeps the samples of even index; the newest sample is kept as well, so
// the graphs always reach the present step.
void ObservablesHistory::Thin() {
  const ObservablesSample newest = samples_.back();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < samples_.size(); i += 2) samples_[kept++] = samples_[i];
  samples_.resize(kept);
  // With cap 3 and steps 0, 1, 2, 3 the loop leaves 0 and 2, so 3 is put back; the doubled spacing
  // then makes 5 the next step wanted.
  if (samples_.back().step != newest.step) samples_.push_back(newest);
  spacing_ *= 2;
}

void ObservablesHistory::Clear() {
  samples_.clear();
  spacing_ = 1;
  Changed();
}

}  // namespace velmora
