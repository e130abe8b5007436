// The particle tanks' drawing table: each particle becomes a quad of
// immediate-mode vertices (matrix particles on their own axes, the others
// facing the camera), drawn with the tank's blend modes and its material's
// texture. The engine's own table draws nothing; a layer that wants tanks
// drawn installs this one before it makes them.
#pragma once
#include <cstdint>

#include "engine/RpPTank.h"

const RpPTankCallBacks* RpPTankDrawCallBacks();
int32_t PTankDrawInstance(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount, uint32_t instFlags);
int32_t PTankDrawRender(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount);
