// RpQelWorldMaterial: the slot is not owned, and a copy hands the source
// sector's splat layers to the destination's sector.
#include "presentation/world/terrain/RpQelWorldMaterial.h"

#include "engine/RpMaterial.h"
#include "engine/RwStream.h"

// Reserves room for one terrain sector pointer inside each engine material and gives typed access
// to it. Attaching stores the slot's offset here, and the getter and setter work from that offset,
// so attach has to run before either is of use. Copying a material calls a hook installed from
// outside, so the sector class need not be known here.
RwPluginOffset QelWorldMaterialOffset;

namespace {

void (*sectorCopier)(void* pDst, const void* pSrc) = nullptr;

constexpr uint32_t kQelWorldMaterialPluginId = 0x177;

CQelWorldSector*& materialSlot(void* pMaterial, int32_t offset)
{
    return *reinterpret_cast<CQelWorldSector**>(static_cast<uint8_t*>(pMaterial) + offset);
}

void* materialConstructor(void* pMaterial, int32_t offset, int32_t)
{
    // Null marks a material without a sector; materialCopier tests for it.
    materialSlot(pMaterial, offset) = nullptr;
    return pMaterial;
}

void* materialDestructor(void* pMaterial, int32_t, int32_t)
{
    return pMaterial;
}

void* materialCopier(void* pDst, const void* pSrc, int32_t offset, int32_t)
{
    // The destination's slot is tested and stays as it is: a copy into a material without a sector
    // passes nothing on.
    if (pDst != nullptr && materialSlot(pDst, offset) != nullptr && sectorCopier != nullptr)
        sectorCopier(pDst, pSrc);
    return pDst;
}

RwStream* materialRead(RwStream* pStream, int32_t, void*, int32_t, int32_t)
{
    return pStream;
}

RwStream* materialWrite(RwStream* pStream, int32_t, const void*, int32_t, int32_t)
{
    return pStream;
}

// No bytes are written for the slot, so none may be announced: a stream would be cut short.
int32_t materialSize(const void*, int32_t, int32_t)
{
    return 0;
}

} // namespace

bool RpQelWorldMaterialPluginAttach()
{
    QelWorldMaterialOffset =
        RpMaterialRegisterPlugin(8, kQelWorldMaterialPluginId, materialConstructor, materialDestructor, materialCopier);
    if (QelWorldMaterialOffset < 0)
        return false;
    // Success means the stream callbacks were registered at the same offset as the slot itself.
    return RpMaterialRegisterPluginStream(kQelWorldMaterialPluginId, materialRead, materialWrite, materialSize) ==
           QelWorldMaterialOffset;
}

CQelWorldSector** RpQelWorldGetSectorSplat(RpMaterial* pMaterial)
{
    // A negative offset would give an address in front of the material.
    if (pMaterial == nullptr || QelWorldMaterialOffset < 0)
        return nullptr;
    return &materialSlot(pMaterial, QelWorldMaterialOffset);
}

void RpQelWorldSetSectorCopier(void (*pCopier)(void* pDst, const void* pSrc))
{
    sectorCopier = pCopier;
}

// Only the sector pointer is taken from pSplat, so the struct may be a temporary.
bool RpQelWorldSetSectorSplat(RpMaterial* pMaterial, sRpQelWorldSectorSplat* pSplat)
{
    CQelWorldSector** ppSlot = RpQelWorldGetSectorSplat(pMaterial);
    if (pSplat == nullptr || ppSlot == nullptr)
        return false;
    *ppSlot = pSplat->pQelWorldSector;
    return true;
}
