// Oriented boxes from matrices and the separating-axis test.
#include "shared/maths/QelOBB.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
CQelOBB Box(RwV3d centre, float halfExtent, float headingDegrees = 0.0f)
{
    const float r = headingDegrees * 0.017453292f;
    RwMatrixTag m{};
    m.right = {std::cos(r), 0, -std::sin(r)};
    m.up = {0, 1, 0};
    m.at = {std::sin(r), 0, std::cos(r)};
    m.pos = centre;
    RwBBox box{{halfExtent, halfExtent, halfExtent}, {-halfExtent, -halfExtent, -halfExtent}};
    CQelOBB obb;
    CQelOBB::CalcOBBData(&obb, &m, &box);
    return obb;
}

TEST(QelOBB, CalcFromMatrixScalesExtentsAndNormalisesAxes)
{
    RwMatrixTag m{};
    m.right = {2, 0, 0};
    m.up = {0, 3, 0};
    m.at = {0, 0, 1};
    m.pos = {10, 0, 0};
    RwBBox box{{2, 4, 6}, {0, 0, 0}};
    CQelOBB obb;
    CQelOBB::CalcOBBData(&obb, &m, &box);
    EXPECT_FLOAT_EQ(obb.center.x, 11.0f); // the box offset is not turned by the matrix
    EXPECT_FLOAT_EQ(obb.center.y, 2.0f);
    EXPECT_FLOAT_EQ(obb.center.z, 3.0f);
    EXPECT_FLOAT_EQ(obb.extent[0], 2.0f);
    EXPECT_FLOAT_EQ(obb.extent[1], 6.0f);
    EXPECT_FLOAT_EQ(obb.extent[2], 3.0f);
    EXPECT_FLOAT_EQ(obb.axis[0].x, 1.0f);
    EXPECT_FLOAT_EQ(obb.axis[1].y, 1.0f);
}

TEST(QelOBB, OverlapCases)
{
    struct Row {
        const char* name;
        CQelOBB a, b;
        int wanted;
    };
    Row caseRows[] = {
        {"same place", Box({0, 0, 0}, 1), Box({0, 0, 0}, 1), 1},
        {"touching faces", Box({0, 0, 0}, 1), Box({2, 0, 0}, 1), 1},
        {"just apart on x", Box({0, 0, 0}, 1), Box({2.001f, 0, 0}, 1), 0},
        {"turned 45, corner reaches", Box({0, 0, 0}, 1), Box({2.3f, 0, 0}, 1, 45), 1},
        {"turned 45, apart", Box({0, 0, 0}, 1), Box({2.5f, 0, 0}, 1, 45), 0},
        {"turned 30, diagonal gap", Box({0, 0, 0}, 1), Box({2.3f, 0, 2.3f}, 1, 30), 0},
        {"turned 30, diagonal overlap", Box({0, 0, 0}, 1), Box({1.5f, 0, 1.5f}, 1, 30), 1},
    };
    for (Row& c : caseRows) {
        EXPECT_EQ(CQelOBB::IntersectionOBBvsOBB(&c.a, &c.b), c.wanted) << c.name;
        EXPECT_EQ(CQelOBB::IntersectionOBBvsOBB(&c.b, &c.a), c.wanted) << c.name << " (swapped)";
    }
}

TEST(QelOBB, CrossAxisSeparatesSkewedBoxes)
{
    // Two long thin boxes skewed in different planes: no face axis separates
    // them, only an edge-edge cross axis does.
    CQelOBB a;
    a.center = {0, 0, 0};
    a.axis[0] = {1, 0, 0};
    a.axis[1] = {0, 1, 0};
    a.axis[2] = {0, 0, 1};
    a.extent[0] = 3;
    a.extent[1] = 0.1f;
    a.extent[2] = 0.1f;
    const float s = std::sqrt(0.5f);
    CQelOBB b;
    b.center = {0, 0.5f, 0.5f};
    b.axis[0] = {0, s, -s};
    b.axis[1] = {s, 0.5f, 0.5f};
    b.axis[2] = {-s, 0.5f, 0.5f};
    b.extent[0] = 3;
    b.extent[1] = 0.1f;
    b.extent[2] = 0.1f;
    EXPECT_EQ(CQelOBB::IntersectionOBBvsOBB(&a, &b), 0);
    b.center = {0, 0.1f, 0.1f};
    EXPECT_EQ(CQelOBB::IntersectionOBBvsOBB(&a, &b), 1);
}
} // namespace
