// Planes from points and normals, distances and line crossings.
#include "shared/maths/QelPlane.h"

#include <gtest/gtest.h>

namespace {
TEST(QelPlane, FromPointsGivesNormalAndDistance)
{
    CQelPlane plane;
    const RwV3d a{0, 0, 0}, b{1, 0, 0}, c{1, 0, 1};
    plane.PlaneFromPoints(&a, &b, &c);
    EXPECT_FLOAT_EQ(plane.normal.x, 0.0f);
    EXPECT_FLOAT_EQ(plane.normal.y, -1.0f);
    EXPECT_FLOAT_EQ(plane.normal.z, 0.0f);
    EXPECT_FLOAT_EQ(plane.d, 0.0f);

    const RwV3d up{0, 1, 0}, down{0, -1, 0};
    const RwV3d hit = plane.SplitPoint(&up, &down);
    EXPECT_FLOAT_EQ(hit.x, 0.0f);
    EXPECT_FLOAT_EQ(hit.y, 0.0f);
    EXPECT_FLOAT_EQ(hit.z, 0.0f);
    RwV3d above{5, 2, 5};
    EXPECT_FLOAT_EQ(plane.DotProduct(&above), -2.0f);
}

TEST(QelPlane, FromPointAndNormalAndNormalize)
{
    CQelPlane plane;
    const RwV3d p{0, 0, 3}, n{0, 0, 2};
    plane.PlaneFromPointNormal(&p, &n);
    EXPECT_FLOAT_EQ(plane.d, -6.0f);
    RwV3d q{1, 1, 4};
    EXPECT_FLOAT_EQ(plane.DotProduct(&q), 2.0f);
    plane.Normalize();
    EXPECT_FLOAT_EQ(plane.normal.z, 1.0f);
    EXPECT_FLOAT_EQ(plane.d, -3.0f);
    EXPECT_FLOAT_EQ(plane.DotProduct(&q), 1.0f);

    const RwV3d from{0, 0, 0}, to{0, 0, 10};
    const RwV3d hit = plane.SplitPoint(&from, &to);
    EXPECT_FLOAT_EQ(hit.z, 3.0f);
}
} // namespace
