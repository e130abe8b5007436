// Terrain LOD index lists: the triangle counts of every level, every
// triangle counter-clockwise, bodies that cover each cell once, links that
// close the gap to a coarser neighbour, and tile counts that fit no lists.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/world/terrain/gbDxGenLODIdx.h"

namespace {

// A place on the sector's grid as column and row. They are doubles so that a point can also lie
// inside a cell, as the coverage samples do.
struct LodPoint {
    double c, r;
};

// Vertices are numbered row by row, verts to a row. With 17 to a row, index 263 = 15 * 17 + 8 is
// column 8, row 15.
LodPoint lodVertex(std::uint16_t index, int verts)
{
    return {static_cast<double>(index % verts), static_cast<double>(index / verts)};
}

// Twice the signed area of the triangle a, b, p: positive when the three turn counter-clockwise
// with columns to the right and rows upward, 0 when they lie on one line.
double lodCross(LodPoint a, LodPoint b, LodPoint p)
{
    return (b.c - a.c) * (p.r - a.r) - (b.r - a.r) * (p.c - a.c);
}

// How many triangles of the list hold the point (strictly inside).
int lodCover(const std::vector<std::uint16_t>& idx, int verts, LodPoint p)
{
    int n = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const LodPoint a = lodVertex(idx[t], verts), b = lodVertex(idx[t + 1], verts), c = lodVertex(idx[t + 2], verts);
        // All three tests are strict, so a point on an edge shared by two triangles counts for
        // neither. Sample points must keep off the edges. A clockwise triangle never counts
        // either.
        n += lodCross(a, b, p) > 0 && lodCross(b, c, p) > 0 && lodCross(c, a, p) > 0;
    }
    return n;
}

// The areas are summed with their sign, so a clockwise triangle takes away from the total instead
// of adding to it.
double lodArea(const std::vector<std::uint16_t>& idx, int verts)
{
    double area = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3)
        area += lodCross(lodVertex(idx[t], verts), lodVertex(idx[t + 1], verts), lodVertex(idx[t + 2], verts)) / 2;
    return area;
}

// The entries themselves: without a device the set hands none of them out.
const sLODIdxBuffer* lodBody(const gbDxGenLODIdx& lod, int k, int b)
{
    // b is a mask with one bit for each side that has a coarser neighbour: 0 is the full body, 15
    // the centre alone. An entry with no indices is returned as null.
    const sLODIdxBuffer& entry = lod.m_pMipMapDat[static_cast<std::size_t>(k)].Body[static_cast<std::size_t>(b)];
    return entry.iIdxCapacity > 0 ? &entry : nullptr;
}

const sLODIdxBuffer& lodLink(const gbDxGenLODIdx& lod, int k, int j, int d)
{
    return lod.m_pMipMapDat[static_cast<std::size_t>(k)]
        .pLink[static_cast<std::size_t>(d)][static_cast<std::size_t>(j)];
}

TEST(TerrainLODTest, EveryLevelHasTheTrianglesItShould)
{
    const gbDxGenLODIdx lod(nullptr, 4, 16, true);
    ASSERT_EQ(lod.m_LvlNum, 4);
    ASSERT_EQ(lod.GetLevelCount(), 5);
    EXPECT_EQ(lod.GetBodyPrimitiveNum(0, false, false, false, false), 2);
    EXPECT_EQ(lod.GetBodyPrimitiveNum(1, false, false, false, false), 8);
    EXPECT_EQ(lodBody(lod, 1, 15), nullptr) << "links only";
    EXPECT_EQ(lodBody(lod, 0, 0)->pIB, nullptr) << "no device: the indices only";
    struct Level {
        int k, centre, edge;
    };
    // Level k has 2^k cells along a side and two triangles to a cell. The centre leaves out the
    // outer ring, 2 * (2^k - 2)^2, and each edge strip has 2 * 2^k - 2. For level 4 that is 392 +
    // 4 * 30 = 512 = 2 * 16 * 16.
    for (const Level l : {Level{2, 8, 6}, Level{3, 72, 14}, Level{4, 392, 30}}) {
        EXPECT_EQ(lod.GetBodyPrimitiveNum(l.k, false, false, false, false), l.centre + 4 * l.edge) << l.k;
        EXPECT_EQ(lod.GetBodyPrimitiveNum(l.k, true, false, true, false), l.centre + 2 * l.edge) << l.k;
        EXPECT_EQ(lod.GetBodyPrimitiveNum(l.k, true, true, true, true), l.centre) << l.k;
    }
    EXPECT_EQ(lodBody(lod, 4, 0)->iIdxCapacity, 1536);
    // A link from level k to level j has 2^k - 2 triangles on its fine side and 2^j on its coarse
    // side. From level 4 to level 3 that is 14 + 8 = 22.
    const int links4[] = {15, 16, 18, 22};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(lod.GetLinkPrimitiveNum(1, 0, d), 1);
        EXPECT_EQ(lod.GetLinkPrimitiveNum(2, 0, d), 3);
        EXPECT_EQ(lod.GetLinkPrimitiveNum(2, 1, d), 4);
        EXPECT_EQ(lod.GetLinkPrimitiveNum(3, 2, d), 10);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(lod.GetLinkPrimitiveNum(4, j, d), links4[j]) << d << " " << j;
        EXPECT_EQ(lod.GetLink(4, 4, static_cast<CHUNK_DIRECTION>(d)), nullptr);
        EXPECT_EQ(lod.GetLink(0, 0, static_cast<CHUNK_DIRECTION>(d)), nullptr);
    }
    // The middle triangle of the +z link of level 4 to level 0.
    const std::vector<std::uint16_t>& link = lodLink(lod, 4, 0, CHUNK_DIR_POS_Z).pIdx;
    // Seven triangles of three indices come before it, hence 21. Its apex is (8, 15), and its base
    // spans the whole of row 16 as one edge, which is how a level 0 neighbour draws that border.
    EXPECT_EQ((std::vector<std::uint16_t>(link.begin() + 21, link.begin() + 24)),
              (std::vector<std::uint16_t>{8 + 15 * 17, 16 + 16 * 17, 0 + 16 * 17}));
}

TEST(TerrainLODTest, BodiesAndLinksCoverTheSectorOnceCounterClockwise)
{
    const int n = 16, verts = 17;
    const gbDxGenLODIdx lod(nullptr, 4, n, true);
    for (int k = 0; k <= 4; ++k)
        for (int b = 0; b < 16; ++b) {
            // Level 0 has no coarser neighbour, so only its full body exists.
            if (k == 0 && b != 0)
                continue;
            // The body with the links of its coarser sides, those towards level 0, fills the square.
            std::vector<std::uint16_t> all;
            if (const sLODIdxBuffer* body = lodBody(lod, k, b))
                all = body->pIdx;
            // A set bit takes that side's edge strip out of the body, and the link for the same
            // direction has to fill the hole.
            for (int d = 0; d < 4; ++d)
                if (k > 0 && b >> d & 1)
                    all.insert(all.end(), lodLink(lod, k, 0, d).pIdx.begin(), lodLink(lod, k, 0, d).pIdx.end());
            for (std::size_t t = 0; t + 2 < all.size(); t += 3)
                ASSERT_GT(
                    lodCross(lodVertex(all[t], verts), lodVertex(all[t + 1], verts), lodVertex(all[t + 2], verts)), 0)
                    << "level " << k << " body " << b << " triangle " << t / 3;
            EXPECT_DOUBLE_EQ(lodArea(all, verts), n * n) << "level " << k << " body " << b;
            // One sample for each of the 256 cells. The uneven fractions keep the samples off the
            // triangle edges, where lodCover would count nothing. The area alone could hide an
            // overlap that makes up for a hole.
            for (double r = 0.1732; r < n; r += 1.0)
                for (double c = 0.3183; c < n; c += 1.0)
                    ASSERT_EQ(lodCover(all, verts, {c, r}), 1)
                        << "level " << k << " body " << b << " at " << c << "," << r;
        }
    for (int k = 2; k <= 4; ++k)
        for (int j = 1; j < k; ++j)
            for (int d = 0; d < 4; ++d) {
                const auto& idx = lodLink(lod, k, j, d).pIdx;
                const int s = n >> k;
                // The strip is a trapezoid of height s with parallel sides n and n - 2s, whatever
                // the coarser level j. For level 2, s is 4 and the area is 8 * 4 + 16 = 48.
                EXPECT_DOUBLE_EQ(lodArea(idx, verts), static_cast<double>(n - 2 * s) * s + s * s) << k << j << d;
            }
}

// A buffer the device could not make is handed out as none, so nothing draws from it; its triangle count stays.
TEST(TerrainLODTest, EntriesWithoutADeviceBufferAreHandedOutAsNone)
{
    const gbDxGenLODIdx lod(nullptr, 4, 16, true);
    ASSERT_EQ(lod.GetLevelCount(), 5);
    struct Body {
        int k, b, triangles;
    };
    // Body 5 has bits 0 and 2 set, so level 2 keeps its centre and two edges: 8 + 2 * 6 = 20. Body
    // 15 of level 1 has nothing left, as that level has no centre.
    for (const Body c : {Body{0, 0, 2}, Body{1, 0, 8}, Body{1, 15, 0}, Body{2, 5, 20}, Body{4, 0, 512}}) {
        EXPECT_EQ(lod.GetBody(c.k, c.b & 1, c.b & 2, c.b & 4, c.b & 8), nullptr) << c.k << " " << c.b;
        EXPECT_EQ(lod.GetBodyPrimitiveNum(c.k, c.b & 1, c.b & 2, c.b & 4, c.b & 8), c.triangles) << c.k << " " << c.b;
    }
    struct Link {
        int k, j, d, triangles;
    };
    for (const Link c : {Link{1, 0, 0, 1}, Link{2, 1, 1, 4}, Link{3, 2, 2, 10}, Link{4, 0, 3, 15}}) {
        EXPECT_EQ(lod.GetLink(c.k, c.j, static_cast<CHUNK_DIRECTION>(c.d)), nullptr) << c.k << c.j << c.d;
        EXPECT_EQ(lod.GetLinkPrimitiveNum(c.k, c.j, c.d), c.triangles) << c.k << c.j << c.d;
        EXPECT_EQ(lodLink(lod, c.k, c.j, c.d).pIB, nullptr);
    }
}

// Every list is allocated once, at the size it is filled to.
TEST(TerrainLODTest, EachListIsAllocatedAtItsFinalSize)
{
    gbGenLODIdx gen(4, 16);
    ASSERT_TRUE(gen.Create());
    ASSERT_EQ(gen.m_vecGrp.size(), 5u);
    // Size and capacity must both match, so a list that grew while it was being filled, and kept
    // spare room, is caught as well as a wrong count.
    auto full = [](const sLODIdxList& list, std::size_t capacity) {
        return list.vecIdx.size() == capacity && list.vecIdx.capacity() == capacity &&
               list.iCount == static_cast<std::int32_t>(capacity);
    };
    struct Level {
        int k;
        std::size_t centre, edge;
    };
    // These are indices, three to a triangle: level 4 has 3 * 392 = 1176 in its centre and 3 * 30
    // = 90 in each edge. Level 0 is a single centre of two triangles, and level 1 is edges only.
    for (const Level l : {Level{0, 6, 0}, Level{1, 0, 6}, Level{2, 24, 18}, Level{3, 216, 42}, Level{4, 1176, 90}}) {
        const gbGenLODIdxGrp& grp = *gen.m_vecGrp[static_cast<std::size_t>(l.k)];
        ASSERT_EQ(grp.m_Lvl, l.k);
        ASSERT_EQ(grp.m_pCBody != nullptr, l.centre > 0) << l.k;
        if (grp.m_pCBody) {
            EXPECT_TRUE(full(*grp.m_pCBody, l.centre)) << "centre " << l.k;
        }
        for (int d = 0; d < 4 && l.k > 0; ++d) {
            EXPECT_TRUE(full(grp.m_pEBody[static_cast<std::size_t>(d)], l.edge)) << "edge " << l.k << " " << d;
            ASSERT_EQ(grp.m_pELink[static_cast<std::size_t>(d)].size(), static_cast<std::size_t>(l.k));
            for (int j = 0; j < l.k; ++j)
                EXPECT_TRUE(full(grp.m_pELink[static_cast<std::size_t>(d)][static_cast<std::size_t>(j)],
                                 3 * ((std::size_t{1} << l.k) - 2 + (std::size_t{1} << j))))
                    << "link " << l.k << " " << j << " " << d;
        }
    }
}

TEST(TerrainLODTest, TileCountsTheListsDoNotFitMakeNone)
{
    // 7, 12 and 24 are not powers of two, so halving does not bring them evenly down to one cell.
    // 256 tiles need 257 * 257 = 66049 vertices, more than a 16-bit index can name, while 128 need
    // only 16641.
    for (int n : {0, 4, 7, 12, 24, 256, 512}) {
        const gbDxGenLODIdx lod(nullptr, 4, n, true);
        EXPECT_EQ(lod.GetLevelCount(), 0) << n;
        EXPECT_EQ(lod.GetBody(0, false, false, false, false), nullptr) << n;
    }
    EXPECT_TRUE(gbGenLODIdx::IsGeneratable(8));
    EXPECT_TRUE(gbGenLODIdx::IsGeneratable(128));
}

} // namespace
