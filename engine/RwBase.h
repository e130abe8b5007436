// The engine's value types and memory system, as every engine module sees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "engine/types/RwTypes.h"
