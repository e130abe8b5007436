// The terrain's LOD index buffers per level: a body for each combination of
// coarser neighbours and a link per side and coarser level, built once per
// world from the generator's lists.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/world/terrain/gbGenLODIdx.h"

struct IDirect3DDevice9;

struct sLODIdxBuffer {
    void* pIB = nullptr;
    std::vector<std::uint16_t> pIdx;
    void* pLocked = nullptr;
    std::int32_t iIdxCnt = 0;
    std::int32_t iIdxCapacity = 0;
    std::int32_t iPrimitiveNum = 0;
};

struct MIP_MAP_DAT {
    std::array<sLODIdxBuffer, 16> Body{};
    std::array<std::vector<sLODIdxBuffer>, 4> pLink{};

    // The buffers of one level from its lists; levels 0 and 1 go to CreateUniqueLvl.
    void Create(const gbGenLODIdxGrp& grp);
    void CreateUniqueLvl(const gbGenLODIdxGrp& grp);

private:
    void CreateLinks(const gbGenLODIdxGrp& grp);
};

class gbDxGenLODIdx : public gbGenLODIdx
{
public:
    gbDxGenLODIdx(IDirect3DDevice9* pDevice, int iTileSize, int iTileNum, bool bCreate);
    // Releases the device buffers: each side's links, then the bodies from the last to the first.
    ~gbDxGenLODIdx() override;

    // The body or link whose device buffer is made, or null: an entry without one is not drawn.
    const sLODIdxBuffer* GetBody(int iLevel, bool f0, bool f1, bool f2, bool f3) const;
    int GetBodyPrimitiveNum(int iLevel, bool f0, bool f1, bool f2, bool f3) const;
    const sLODIdxBuffer* GetLink(int iLevel, int iCoarserLevel, CHUNK_DIRECTION eDirection) const;
    int GetLinkPrimitiveNum(int iLevel, int iCoarserLevel, int iDirection) const;
    int GetLevelCount() const { return static_cast<int>(m_pMipMapDat.size()); }

    IDirect3DDevice9* m_pDevice;
    std::vector<MIP_MAP_DAT> m_pMipMapDat;

    // The buffers of every level from the generator's lists, which then go.
    void Create();

private:
    static void ReleaseDeviceBuffer(sLODIdxBuffer& buffer);
    const sLODIdxBuffer* BodyEntry(int iLevel, bool f0, bool f1, bool f2, bool f3) const;
    const sLODIdxBuffer* LinkEntry(int iLevel, int iCoarserLevel, int iDirection) const;
};

// The set of the world in use: the sector manager's Init makes it, its Free ends it.
extern gbDxGenLODIdx* g_pLODIdx;
