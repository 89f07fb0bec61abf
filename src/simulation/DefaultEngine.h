#pragma once
// Forwarding header: the engine factory lives in the library velmora_engine.
#include "simulation/fast/DefaultEngine.h"
