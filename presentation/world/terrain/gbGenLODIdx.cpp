// gbGenLODIdx: the lists of every level, each triangle counter-clockwise in
// the (column, row) plane; links are built on the +z side and turned onto
// the other three.
#include "presentation/world/terrain/gbGenLODIdx.h"

namespace {

// Builds triangle index lists over one square vertex grid, with the step between vertices halving
// from level to level: level 0 spans the chunk in one step, the last level steps by 1. Create is
// the entry point and fills m_vecGrp so that a group's index is its level. Levels 0 and 1 are
// written out by hand; from level 2 on, a centre body, four edge strips and the links of each side
// are computed. Triangle turns columns and rows into vertex numbers, and Cell chooses the diagonal
// of a square.
bool lodIsPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

gbGenLODIdx::gbGenLODIdx(int iTileSize, int iTileNum)
    : m_TileSize(iTileSize), m_TileNum(iTileNum), m_VertNum(iTileNum + 1), m_ChunkSize(iTileNum * iTileSize),
      m_ChunkHalfSize(iTileNum * iTileSize / 2)
{
    m_vMax = RwV3d{static_cast<float>(m_ChunkSize), 0.0f, static_cast<float>(m_ChunkSize)};
    // Counts the halvings down to 1: 32 tiles give 5, and Create then makes levels 0 to 5.
    for (int n = iTileNum; n > 1; n /= 2)
        ++m_LvlNum;
}

// The counts that pass are 8, 16, 32, 64 and 128: 128 tiles need 129 * 129 = 16641 vertices, while
// 256 would need 257 * 257 = 66049.
bool gbGenLODIdx::IsGeneratable(int iTileNum)
{
    // Departure [lod-tiles-power-of-two]: only a power of two of at least 8 whose vertices fit 16-bit indices gets
    // lists; any other even count would cut cells between vertices, or wrap indices, and draw torn terrain.
    return iTileNum >= 8 && lodIsPowerOfTwo(iTileNum) && static_cast<long long>(iTileNum + 1) * (iTileNum + 1) <= 65536;
}

// Vertices are numbered row by row: with 8 tiles a row holds 9, so column 2 of row 3 is 2 + 3 * 9
// = 29. The corners must come in counter-clockwise; nothing here corrects their order.
void gbGenLODIdx::Triangle(sLODIdxList& list, int c0, int r0, int c1, int r1, int c2, int r2) const
{
    for (auto [c, r] : {std::pair{c0, r0}, std::pair{c1, r1}, std::pair{c2, r2}})
        list.vecIdx.push_back(static_cast<std::uint16_t>(c + r * m_VertNum));
    list.iCount = static_cast<std::int32_t>(list.vecIdx.size());
}

void gbGenLODIdx::Cell(sLODIdxList& list, int c, int r, int s) const
{
    const int h = m_TileNum / 2;
    // The diagonal points from the chunk's corner towards its centre in each quadrant. The corner
    // cells can therefore be split between two sides along the same line.
    if ((c < h && r >= h) || (c >= h && r < h)) {
        Triangle(list, c, r, c + s, r, c, r + s);
        Triangle(list, c, r + s, c + s, r, c + s, r + s);
    } else {
        Triangle(list, c, r, c + s, r + s, c, r + s);
        Triangle(list, c, r, c + s, r, c + s, r + s);
    }
}

void gbGenLODIdx::AppendCBody(gbGenLODIdxGrp& grp, int s) const
{
    const int n = m_TileNum, h = n / 2;
    grp.m_pCBody = std::make_unique<sLODIdxList>();
    // The outer ring takes one cell at either end of a row and is left to the edge strips or
    // links. Level 3 keeps 6 by 6 cells, that is 216 indices.
    const std::size_t side = (static_cast<std::size_t>(1) << grp.m_Lvl) - 2;
    grp.m_pCBody->vecIdx.reserve(6 * side * side);
    struct Pass {
        bool upper, left;
    };
    // h is a multiple of s here, so no cell straddles two quadrants and each one is added in
    // exactly one pass.
    for (const Pass p : {Pass{true, true}, Pass{false, true}, Pass{true, false}, Pass{false, false}})
        for (int r = s; r < n - s; r += s)
            for (int c = s; c < n - s; c += s)
                if ((r >= h) == p.upper && (c < h) == p.left)
                    Cell(*grp.m_pCBody, c, r, s);
}

// A corner cell touches two sides, so each takes the triangle on its own side of the diagonal. A
// side's strip and its link thus cover the same area, and one can replace the other without
// touching the next side.
void gbGenLODIdx::AppendEBody(gbGenLODIdxGrp& grp, int s) const
{
    const int n = m_TileNum, h = n / 2;
    sLODIdxList& e0 = grp.m_pEBody[CHUNK_DIR_POS_Z];
    Triangle(e0, 0, n, s, n - s, s, n);
    for (int c = s; c <= h - s; c += s)
        Cell(e0, c, n - s, s);
    for (int c = h; c <= n - 2 * s; c += s)
        Cell(e0, c, n - s, s);
    Triangle(e0, n - s, n, n - s, n - s, n, n);

    sLODIdxList& e1 = grp.m_pEBody[CHUNK_DIR_POS_X];
    Triangle(e1, 0, n, 0, n - s, s, n - s);
    for (int r = h; r <= n - 2 * s; r += s)
        Cell(e1, 0, r, s);
    Triangle(e1, 0, s, 0, 0, s, s);
    for (int r = s; r <= h - s; r += s)
        Cell(e1, 0, r, s);

    sLODIdxList& e2 = grp.m_pEBody[CHUNK_DIR_NEG_X];
    Triangle(e2, n - s, n - s, n, n - s, n, n);
    for (int r = h; r <= n - 2 * s; r += s)
        Cell(e2, n - s, r, s);
    Triangle(e2, n - s, s, n, 0, n, s);
    for (int r = s; r <= h - s; r += s)
        Cell(e2, n - s, r, s);

    sLODIdxList& e3 = grp.m_pEBody[CHUNK_DIR_NEG_Z];
    Triangle(e3, 0, 0, s, 0, s, s);
    for (int c = s; c <= h - s; c += s)
        Cell(e3, c, 0, s);
    Triangle(e3, n - s, 0, n, 0, n - s, s);
    for (int c = h; c <= n - 2 * s; c += s)
        Cell(e3, c, 0, s);
}

void gbGenLODIdx::CreateEBody(gbGenLODIdxGrp& grp) const
{
    for (sLODIdxList& edge : grp.m_pEBody) {
        edge = sLODIdxList{};
        // A side has 2^Lvl - 2 whole cells and two corner triangles: 42 indices at level 3.
        edge.vecIdx.reserve(6 * (static_cast<std::size_t>(1) << grp.m_Lvl) - 6);
    }
}

void gbGenLODIdx::CreateELink(gbGenLODIdxGrp& grp) const
{
    for (auto& links : grp.m_pELink) {
        // links[j] meets a neighbour of level j, so there is one for each coarser level. It needs
        // 2^Lvl - 2 triangles on the inner line and 2^j on the outer: 6 + 2 for level 3 against
        // level 1.
        links.assign(static_cast<std::size_t>(grp.m_Lvl), sLODIdxList{});
        for (std::size_t j = 0; j < links.size(); ++j)
            links[j].vecIdx.reserve(
                3 * ((static_cast<std::size_t>(1) << grp.m_Lvl) - 2 + (static_cast<std::size_t>(1) << j)));
    }
}

void gbGenLODIdx::SideTriangle(sLODIdxList& list, int iDir, int u0, int v0, int u1, int v1, int u2, int v2) const
{
    const int n = m_TileNum;
    // (u along the edge, v across it, the edge at v = n) onto the side; mirrored sides reverse the winding.
    auto place = [n, iDir](int u, int v) -> std::pair<int, int> {
        // With n = 8 the point (2, 7) lands on (2, 7), (1, 2), (7, 2) or (2, 1), in the order of
        // the cases.
        switch (iDir) {
        case CHUNK_DIR_POS_Z: return {u, v};
        case CHUNK_DIR_POS_X: return {n - v, u};
        case CHUNK_DIR_NEG_X: return {v, u};
        default: return {u, n - v};
        }
    };
    const auto [c0, r0] = place(u0, v0);
    const auto [c1, r1] = place(u1, v1);
    const auto [c2, r2] = place(u2, v2);
    if (iDir == CHUNK_DIR_NEG_X || iDir == CHUNK_DIR_NEG_Z)
        Triangle(list, c0, r0, c2, r2, c1, r1);
    else
        Triangle(list, c0, r0, c1, r1, c2, r2);
}

// The outer line has no vertex between the corners, as the level 0 neighbour has none. The left
// half of the inner line fans to (0, n), the right half to (n, n), and the triangle at h joins
// them: three triangles for n = 8 and s = 2.
void gbGenLODIdx::AppendELinkX20(sLODIdxList& list, int iDir, int s) const
{
    const int n = m_TileNum, h = n / 2, in = n - s;
    for (int c = s; c <= h - s; c += s)
        SideTriangle(list, iDir, c, in, c + s, in, 0, n);
    SideTriangle(list, iDir, h, in, n, n, 0, n);
    for (int c = h; c <= n - 2 * s; c += s)
        SideTriangle(list, iDir, c, in, c + s, in, n, n);
}

void gbGenLODIdx::AppendELinkX2X(sLODIdxList& list, int iDir, int s, int j) const
{
    // S is the neighbour's step, so the outer vertices are the ones both levels use and no crack
    // opens.
    const int n = m_TileNum, h = n / 2, in = n - s, S = n >> j;
    for (int X = 0; X < h; X += S) {
        for (int c = X; c < X + S; c += s)
            if (c >= s)
                SideTriangle(list, iDir, c, in, c + s, in, X, n);
        SideTriangle(list, iDir, X, n, X + S, in, X + S, n);
    }
    // The right half mirrors the left: the fan sits on the segment's right end and the last inner
    // step, beyond the corner diagonal, is left out. With n = 8, s = 1 and S = 4, right(4) adds
    // three fan triangles and one outer one.
    auto right = [&](int X) {
        for (int c = X; c < X + S; c += s)
            if (c + s <= n - s)
                SideTriangle(list, iDir, c, in, c + s, in, X + S, n);
        SideTriangle(list, iDir, X, in, X + S, n, X, n);
    };
    // For j = 1, S equals h and this loop does not run; the call after it covers the whole half.
    for (int X = n - 2 * S; X >= h; X -= S)
        right(X);
    right(n - S);
}

void gbGenLODIdx::CreateUniqueLvl(gbGenLODIdxGrp& grp0, gbGenLODIdxGrp& grp1) const
{
    const int n = m_TileNum, h = n / 2;
    grp0.m_pCBody = std::make_unique<sLODIdxList>();
    grp0.m_pCBody->vecIdx.reserve(6);
    for (sLODIdxList& edge : grp1.m_pEBody)
        edge.vecIdx.reserve(6);
    Triangle(*grp0.m_pCBody, 0, n, 0, 0, n, n);
    Triangle(*grp0.m_pCBody, 0, 0, n, 0, n, n);

    // At level 1 the four sides meet in the centre vertex, so no centre body is made and m_pCBody
    // stays null.
    Triangle(grp1.m_pEBody[0], h, h, h, n, 0, n);
    Triangle(grp1.m_pEBody[0], h, h, n, n, h, n);
    Triangle(grp1.m_pEBody[1], 0, h, h, h, 0, n);
    Triangle(grp1.m_pEBody[1], 0, h, 0, 0, h, h);
    Triangle(grp1.m_pEBody[2], h, h, n, h, n, n);
    Triangle(grp1.m_pEBody[2], h, h, n, 0, n, h);
    Triangle(grp1.m_pEBody[3], 0, 0, h, 0, h, h);
    Triangle(grp1.m_pEBody[3], h, 0, n, 0, h, h);
    for (auto& links : grp1.m_pELink) {
        links.assign(1, sLODIdxList{});
        links[0].vecIdx.reserve(3);
    }
    // A link here is one triangle from the whole side to the centre, in place of the side's two.
    Triangle(grp1.m_pELink[0][0], 0, n, h, h, n, n);
    Triangle(grp1.m_pELink[1][0], 0, n, 0, 0, h, h);
    Triangle(grp1.m_pELink[2][0], h, h, n, 0, n, n);
    Triangle(grp1.m_pELink[3][0], 0, 0, n, 0, h, h);
}

bool gbGenLODIdx::Create()
{
    // Emptied before the check, so a refused tile count leaves no groups from an earlier call.
    m_vecGrp.clear();
    if (!IsGeneratable(m_TileNum))
        return false;
    for (int k = 0; k <= m_LvlNum; ++k) {
        m_vecGrp.push_back(std::make_unique<gbGenLODIdxGrp>());
        m_vecGrp.back()->m_Lvl = k;
    }
    CreateUniqueLvl(*m_vecGrp[0], *m_vecGrp[1]);
    for (int k = 2; k <= m_LvlNum; ++k) {
        gbGenLODIdxGrp& grp = *m_vecGrp[static_cast<std::size_t>(k)];
        const int s = m_TileNum >> k;
        AppendCBody(grp, s);
        CreateEBody(grp);
        AppendEBody(grp, s);
        CreateELink(grp);
        for (int d = 0; d < 4; ++d) {
            AppendELinkX20(grp.m_pELink[static_cast<std::size_t>(d)][0], d, s);
            for (int j = 1; j < k; ++j)
                AppendELinkX2X(grp.m_pELink[static_cast<std::size_t>(d)][static_cast<std::size_t>(j)], d, s, j);
        }
    }
    return true;
}
