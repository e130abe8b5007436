// Helpers shared by the engine tests: reading (and clearing) the error record.
#pragma once

#include <cstdint>

#include "engine/RwError.h"

inline int32_t takeEngineError()
{
    RwError e{};
    RwErrorGet(&e);
    return e.errorCode;
}

inline void clearEngineError()
{
    takeEngineError();
}
