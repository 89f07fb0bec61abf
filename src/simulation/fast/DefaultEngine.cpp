#include "simulation/fast/DefaultEngine.h"

namespace velmora {

std::unique_ptr<StepEngine> MakeDefaultEngine() { return MakeReferenceEngine(); }

std::unique_ptr<StepEngine> MakeEngine(int /*threads*/) { return MakeReferenceEngine(); }

}  // namespace velmora
