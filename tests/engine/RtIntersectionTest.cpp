// Intersection tests: front and back faces, the segment tolerance, spheres
// touching edges, boxes by outcode and separating axes, and segments against
// spheres that stop short of them.
#include <gtest/gtest.h>

#include "engine/RtIntersection.h"

namespace {

const RwV3d kV0{0, 0, 0}, kV1{1, 0, 0}, kV2{0, 1, 0}; // normal +z

TEST(Intersection, LineTriangleFrontBackAndTolerance)
{
    struct Case {
        const char* what;
        RwV3d start, delta;
        bool hit;
        float distance;
    } cases[] = {
        {"from the front", {0.25f, 0.25f, 1}, {0, 0, -2}, true, 0.5f},
        {"from the back", {0.25f, 0.25f, -1}, {0, 0, 2}, false, 0},
        {"ending 1e-6 short", {0.25f, 0.25f, 1}, {0, 0, -(1 - 1e-6f)}, true, 1},
        {"ending well short", {0.25f, 0.25f, 1}, {0, 0, -0.5f}, false, 0},
        {"beside it", {2, 2, 1}, {0, 0, -2}, false, 0},
        {"edge on", {-1, 0.25f, 0}, {3, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(RtIntersectionLineTriangle(&c.start, &c.delta, &kV0, &kV1, &kV2, &distance), c.hit) << c.what;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5) << c.what;
        }
    }
}

TEST(Intersection, SphereTriangle)
{
    RpCollisionTriangle triangle{};
    float distance = 0;
    const RwSphere touchingEdge{{0.5f, -0.5f, 0}, 0.5f};
    EXPECT_TRUE(RtIntersectionSphereTriangle(&touchingEdge, &kV0, &kV1, &kV2, &triangle, &distance));
    EXPECT_FLOAT_EQ(triangle.normal.z, 1);
    const RwSphere above{{0.25f, 0.25f, 0.4f}, 0.5f};
    EXPECT_TRUE(RtIntersectionSphereTriangle(&above, &kV0, &kV1, &kV2, &triangle, &distance));
    EXPECT_FLOAT_EQ(distance, 0.4f);
    const RwSphere apart{{0.25f, 0.25f, 0.6f}, 0.5f};
    EXPECT_FALSE(RtIntersectionSphereTriangle(&apart, &kV0, &kV1, &kV2, &triangle, &distance));
    const RwSphere nearCorner{{1.4f, 1.4f, 0}, 0.5f}; // inside the axis slabs, beyond the hypotenuse
    EXPECT_FALSE(RtIntersectionSphereTriangle(&nearCorner, &kV0, &kV1, &kV2, &triangle, &distance));
    const RwV3d same{0, 0, 0};
    const RwSphere any{{0, 0, 0}, 1};
    EXPECT_FALSE(RtIntersectionSphereTriangle(&any, &same, &same, &same, &triangle, &distance));
}

TEST(Intersection, BoxTriangle)
{
    const RwBBox box{{1, 1, 1}, {-1, -1, -1}};
    const RwV3d a{0, 0, 0}, far1{100, 0, 5}, far2{0, 100, -5};
    EXPECT_TRUE(RtIntersectionBBoxTriangle(&box, &a, &far1, &far2)); // one vertex inside
    const RwV3d t0{-5, -5, 2}, t1{5, -5, 2}, t2{0, 5, 2};
    EXPECT_FALSE(RtIntersectionBBoxTriangle(&box, &t0, &t1, &t2)); // all above the top
    const RwV3d c0{-5, -5, 0}, c1{5, -5, 0}, c2{0, 5, 0};
    EXPECT_TRUE(RtIntersectionBBoxTriangle(&box, &c0, &c1, &c2)); // cuts through
    const RwV3d d0{3, -5, 0}, d1{5, -5, 0}, d2{5, 5, 0}, e0{0, 3.5f, 0};
    EXPECT_FALSE(RtIntersectionBBoxTriangle(&box, &d0, &d1, &d2)); // beside it
    EXPECT_FALSE(RtIntersectionBBoxTriangle(&box, &e0, &d1, &d2)); // separated by an edge axis
    const RwV3d f0{-5, -5, 1}, f1{5, -5, 1}, f2{0, 5, 1};
    EXPECT_TRUE(RtIntersectionBBoxTriangle(&box, &f0, &f1, &f2)); // touching the top face
}

TEST(Intersection, LineSphereLooksFromTheStartAlongTheLine)
{
    const RwSphere sphere{{10, 0, 0}, 1};
    struct Case {
        const char* what;
        RwLine line;
        bool hit;
        float distance; // the line's length times the centre's distance along it
    } cases[] = {
        {"reaching it", {{0, 0, 0}, {20, 0, 0}}, true, 200},
        {"stopping short of it", {{0, 0, 0}, {5, 0, 0}}, true, 50},
        {"ending on its surface", {{0, 0, 0}, {9, 0, 0}}, true, 90},
        {"behind the start", {{0, 0, 0}, {-20, 0, 0}}, false, 0},
        {"passing beside", {{0, 2, 0}, {20, 2, 0}}, false, 0},
        {"grazing it", {{0, 1, 0}, {20, 1, 0}}, true, 200},
        {"starting inside, any way", {{10.5f, 0, 0}, {10.5f, -5, 0}}, true, 0},
        {"no length", {{0, 0, 0}, {0, 0, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(RtLineSphereIntersectionTest(&c.line, &sphere, &distance), c.hit) << c.what;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-3) << c.what;
        }
    }
}

} // namespace
