// The terrain's level-of-detail index lists: per level a centre body, four
// edge bodies and the edge links that meet coarser neighbours without
// cracks, over the one vertex grid every sector shares.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types/RwV3d.h"

enum CHUNK_DIRECTION { CHUNK_DIR_POS_Z = 0, CHUNK_DIR_POS_X = 1, CHUNK_DIR_NEG_X = 2, CHUNK_DIR_NEG_Z = 3 };

struct sLODIdxList {
    std::int32_t iCount = 0;
    std::vector<std::uint16_t> vecIdx;
};

struct gbGenLODIdxGrp {
    std::unique_ptr<sLODIdxList> m_pCBody;
    std::array<sLODIdxList, 4> m_pEBody{};
    std::array<std::vector<sLODIdxList>, 4> m_pELink{};
    std::int32_t m_Lvl = 0;
};

class gbGenLODIdx
{
public:
    gbGenLODIdx(int iTileSize, int iTileNum);
    virtual ~gbGenLODIdx() = default;

    // Only a power-of-two tile count of at least 8 whose vertices fit 16-bit indices has lists.
    static bool IsGeneratable(int iTileNum);
    bool Create();

    std::int32_t m_TileSize;
    std::int32_t m_TileNum;
    std::int32_t m_VertNum;
    std::int32_t m_ChunkSize;
    std::int32_t m_ChunkHalfSize;
    std::int32_t m_LvlNum = 0;
    RwV3d m_vMin{0.0f, 0.0f, 0.0f};
    RwV3d m_vMax{0.0f, 0.0f, 0.0f};
    std::vector<std::unique_ptr<gbGenLODIdxGrp>> m_vecGrp;

private:
    void Triangle(sLODIdxList& list, int c0, int r0, int c1, int r1, int c2, int r2) const;
    void Cell(sLODIdxList& list, int c, int r, int s) const;
    void AppendCBody(gbGenLODIdxGrp& grp, int s) const;
    void CreateEBody(gbGenLODIdxGrp& grp) const;
    void AppendEBody(gbGenLODIdxGrp& grp, int s) const;
    void CreateELink(gbGenLODIdxGrp& grp) const;
    // The link of one side to level 0 and to a finer level j, built as on the +z side and turned onto `iDir`.
    void AppendELinkX20(sLODIdxList& list, int iDir, int s) const;
    void AppendELinkX2X(sLODIdxList& list, int iDir, int s, int j) const;
    void SideTriangle(sLODIdxList& list, int iDir, int u0, int v0, int u1, int v1, int u2, int v2) const;
    void CreateUniqueLvl(gbGenLODIdxGrp& grp0, gbGenLODIdxGrp& grp1) const;
};
