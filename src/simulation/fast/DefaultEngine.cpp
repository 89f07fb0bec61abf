#include "simulation/fast/DefaultEngine.h"

#include "simulation/fast/FastEngine.h"

namespace velmora {

// The fast engine gives the reference's bits; it uses every core while that
// is faster than the calling thread alone.
std::unique_ptr<StepEngine> MakeDefaultEngine() { return MakeFastEngine(0); }

std::unique_ptr<StepEngine> MakeEngine(int threads) { return MakeFastEngine(threads); }

}  // namespace velmora
