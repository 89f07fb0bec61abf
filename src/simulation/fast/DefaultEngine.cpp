#include "simulation/fast/DefaultEngine.h"

namespace velmora {

std::unique_ptr<StepEngine> MakeDefaultEngine() { return MakeReferenceEngine(); }

}  // namespace velmora
