// The terrain material plug-in: one pointer per engine material to the
// terrain sector it belongs to, which the terrain render callbacks read.
#pragma once

#include "engine/RwPluginOffset.h"

#include <cstdint>

struct RpMaterial;
class CQelWorldSector;

struct sRpQelWorldSectorSplat {
    CQelWorldSector* pQelWorldSector;
};

extern RwPluginOffset QelWorldMaterialOffset;

bool RpQelWorldMaterialPluginAttach();
// The address of the material's slot, or null when the plug-in is not attached.
CQelWorldSector** RpQelWorldGetSectorSplat(RpMaterial* pMaterial);
bool RpQelWorldSetSectorSplat(RpMaterial* pMaterial, sRpQelWorldSectorSplat* pSplat);
// What a copy of a material whose slot holds a sector does to the sectors: the
// sector gives it (every sector as it is made, before its first slot is set).
void RpQelWorldSetSectorCopier(void (*pCopier)(void* pDst, const void* pSrc));
