// gbDxGenLODIdx: the bodies as the centre with the edges of the finer
// sides, the links as they are; each made on the device once complete, with
// its copy kept on the CPU side.
#include "presentation/world/terrain/gbDxGenLODIdx.h"

#include <cstring>
#include <vector>

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxVertexBufferManager.h"

// Turns the index lists generated by the base class into ready index buffers for each detail
// level. Construction runs the base generator, then builds up to sixteen bodies per level, one for
// each combination of coarser neighbours, and a set of links per side. Every buffer passes through
// lodBuild, which joins its lists and then tries to make the device copy. The lookups select by
// level, neighbour flags and side; those returning a buffer need a device copy, while the
// primitive counts work from the indices alone.
gbDxGenLODIdx* g_pLODIdx = nullptr;

namespace {

void lodAppend(sLODIdxBuffer& buffer, const sLODIdxList& list)
{
    buffer.pIdx.insert(buffer.pIdx.end(), list.vecIdx.begin(), list.vecIdx.end());
    // Count and capacity are taken from the whole array, so they stay right after several appends;
    // 96 indices in total make 32 triangles.
    buffer.iIdxCnt = buffer.iIdxCapacity = static_cast<std::int32_t>(buffer.pIdx.size());
    buffer.iPrimitiveNum = buffer.iIdxCapacity / 3;
}

// The device copy of one buffer; without a device the buffer keeps only its indices.
void lodCreateDeviceBuffer(sLODIdxBuffer& buffer)
{
    const std::int32_t count = buffer.iIdxCapacity;
    // An empty buffer gets no device copy, and one that already has a copy is not given a second,
    // which would lose the first handle.
    if (count <= 0 || buffer.pIB != nullptr)
        return;
    if (RwD3D9IndexBufferCreate(count, &buffer.pIB) == 0) {
        buffer.pIB = nullptr;
        return;
    }
    // Indices are 16 bits wide, so 96 of them take 192 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(count) * sizeof(std::uint16_t);
    // A buffer that cannot be locked is not written: the device copy goes and the indices stay.
    if (_rwBgfxQelIndexLock(buffer.pIB, 0, bytes, &buffer.pLocked, 0) != 0 || buffer.pLocked == nullptr) {
        buffer.pLocked = nullptr;
        _rwBgfxQelIndexRelease(buffer.pIB);
        buffer.pIB = nullptr;
        return;
    }
    std::memcpy(buffer.pLocked, buffer.pIdx.data(), bytes);
    _rwBgfxQelIndexUnlock(buffer.pIB);
    buffer.pLocked = nullptr;
}

// One buffer of the concatenated lists, allocated at its final size.
void lodBuild(sLODIdxBuffer& buffer, const std::vector<const sLODIdxList*>& lists)
{
    std::size_t count = 0;
    for (const sLODIdxList* list : lists)
        count += list->vecIdx.size();
    buffer.pIdx.reserve(count);
    for (const sLODIdxList* list : lists)
        lodAppend(buffer, *list);
    lodCreateDeviceBuffer(buffer);
}

} // namespace

// Bit d of b means that side d has a coarser neighbour, so that side's edge list is left out and a
// link takes its place. With b = 5, sides 0 and 2 are dropped and the body is the centre plus
// edges 1 and 3. From level 2 up the centre list must exist, as lodBuild reads it unchecked.
void MIP_MAP_DAT::Create(const gbGenLODIdxGrp& grp)
{
    if (grp.m_Lvl < 2) {
        CreateUniqueLvl(grp);
        return;
    }
    for (int b = 0; b < 16; ++b) {
        std::vector<const sLODIdxList*> parts{grp.m_pCBody.get()};
        for (int d = 0; d < 4; ++d)
            if ((b >> d & 1) == 0)
                parts.push_back(&grp.m_pEBody[static_cast<std::size_t>(d)]);
        lodBuild(Body[static_cast<std::size_t>(b)], parts);
    }
    CreateLinks(grp);
}

void MIP_MAP_DAT::CreateUniqueLvl(const gbGenLODIdxGrp& grp)
{
    // Level 0 has a single body without edges or links, stored under mask 0; its other fifteen
    // entries stay empty and BodyEntry returns null for them.
    if (grp.m_Lvl == 0) {
        if (grp.m_pCBody)
            lodBuild(Body[0], {grp.m_pCBody.get()});
        return;
    }
    // All four neighbours coarser leave no body: the four links are drawn alone.
    for (int b = 0; b < 15; ++b) {
        std::vector<const sLODIdxList*> parts;
        for (int d = 0; d < 4; ++d)
            if ((b >> d & 1) == 0)
                parts.push_back(&grp.m_pEBody[static_cast<std::size_t>(d)]);
        lodBuild(Body[static_cast<std::size_t>(b)], parts);
    }
    CreateLinks(grp);
}

void MIP_MAP_DAT::CreateLinks(const gbGenLODIdxGrp& grp)
{
    for (int d = 0; d < 4; ++d) {
        auto& links = pLink[static_cast<std::size_t>(d)];
        const auto& lists = grp.m_pELink[static_cast<std::size_t>(d)];
        // The vector gets its full size before any buffer is built, so j here is the same number
        // LinkEntry later takes as iCoarserLevel.
        links.assign(lists.size(), sLODIdxBuffer{});
        for (std::size_t j = 0; j < links.size(); ++j)
            lodBuild(links[j], {&lists[j]});
    }
}

gbDxGenLODIdx::gbDxGenLODIdx(IDirect3DDevice9* pDevice, int iTileSize, int iTileNum, bool bCreate)
    : gbGenLODIdx(iTileSize, iTileNum), m_pDevice(pDevice)
{
    // The qualified call fills m_vecGrp; the Create of this class then uses those groups up, so it
    // runs only after the first succeeds.
    if (bCreate && gbGenLODIdx::Create())
        Create();
}

void gbDxGenLODIdx::Create()
{
    // Levels run from 0 to m_LvlNum inclusive, hence the extra entry. A level with no matching
    // group keeps empty buffers.
    m_pMipMapDat.assign(static_cast<std::size_t>(m_LvlNum) + 1, MIP_MAP_DAT{});
    for (int k = 0; k <= m_LvlNum; ++k)
        for (const auto& pGrp : m_vecGrp)
            if (pGrp->m_Lvl == k) {
                m_pMipMapDat[static_cast<std::size_t>(k)].Create(*pGrp);
                break;
            }
    // lodAppend has copied the indices by now, so the source groups are no longer needed.
    m_vecGrp.clear();
}

gbDxGenLODIdx::~gbDxGenLODIdx()
{
    for (MIP_MAP_DAT& mip : m_pMipMapDat) {
        for (auto& links : mip.pLink)
            for (sLODIdxBuffer& link : links)
                ReleaseDeviceBuffer(link);
        for (auto body = mip.Body.rbegin(); body != mip.Body.rend(); ++body)
            ReleaseDeviceBuffer(*body);
    }
}

// A buffer still locked is unlocked before its release. Clearing the handle makes a repeated call
// do nothing.
void gbDxGenLODIdx::ReleaseDeviceBuffer(sLODIdxBuffer& buffer)
{
    if (buffer.pIB == nullptr)
        return;
    if (buffer.pLocked != nullptr)
        _rwBgfxQelIndexUnlock(buffer.pIB);
    buffer.pLocked = nullptr;
    _rwBgfxQelIndexRelease(buffer.pIB);
    buffer.pIB = nullptr;
}

const sLODIdxBuffer* gbDxGenLODIdx::GetBody(int iLevel, bool f0, bool f1, bool f2, bool f3) const
{
    const sLODIdxBuffer* pEntry = BodyEntry(iLevel, f0, f1, f2, f3);
    return pEntry != nullptr && pEntry->pIB != nullptr ? pEntry : nullptr;
}

int gbDxGenLODIdx::GetBodyPrimitiveNum(int iLevel, bool f0, bool f1, bool f2, bool f3) const
{
    const sLODIdxBuffer* pEntry = BodyEntry(iLevel, f0, f1, f2, f3);
    return pEntry != nullptr ? pEntry->iPrimitiveNum : 0;
}

const sLODIdxBuffer* gbDxGenLODIdx::GetLink(int iLevel, int iCoarserLevel, CHUNK_DIRECTION eDirection) const
{
    const sLODIdxBuffer* pEntry = LinkEntry(iLevel, iCoarserLevel, eDirection);
    return pEntry != nullptr && pEntry->pIB != nullptr ? pEntry : nullptr;
}

int gbDxGenLODIdx::GetLinkPrimitiveNum(int iLevel, int iCoarserLevel, int iDirection) const
{
    const sLODIdxBuffer* pEntry = LinkEntry(iLevel, iCoarserLevel, iDirection);
    return pEntry != nullptr ? pEntry->iPrimitiveNum : 0;
}

const sLODIdxBuffer* gbDxGenLODIdx::BodyEntry(int iLevel, bool f0, bool f1, bool f2, bool f3) const
{
    if (iLevel < 0 || iLevel >= GetLevelCount())
        return nullptr;
    // The flags form the same mask the bodies were built with: f0 and f2 set give 1 + 4 = 5.
    const int b = (f0 ? 1 : 0) + (f1 ? 2 : 0) + (f2 ? 4 : 0) + (f3 ? 8 : 0);
    const sLODIdxBuffer& entry = m_pMipMapDat[static_cast<std::size_t>(iLevel)].Body[static_cast<std::size_t>(b)];
    // A combination that was never built has no indices and counts as absent.
    return entry.iIdxCapacity > 0 ? &entry : nullptr;
}

const sLODIdxBuffer* gbDxGenLODIdx::LinkEntry(int iLevel, int iCoarserLevel, int iDirection) const
{
    if (iLevel < 0 || iLevel >= GetLevelCount() || iDirection < 0 || iDirection > 3)
        return nullptr;
    const auto& links = m_pMipMapDat[static_cast<std::size_t>(iLevel)].pLink[static_cast<std::size_t>(iDirection)];
    if (iCoarserLevel < 0 || iCoarserLevel >= static_cast<int>(links.size()))
        return nullptr;
    // An entry built from an empty list is still returned; its primitive count is 0, and GetLink
    // turns it into null because it has no device buffer.
    return &links[static_cast<std::size_t>(iCoarserLevel)];
}
