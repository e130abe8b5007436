// Sphere tests against a camera's frustum planes and a far plane.
#include "presentation/core/CQelCamera.h"
#include "engine/RwCamera.h"

#include <gtest/gtest.h>

namespace {

// Six planes of a unit box around the origin, outward normals.
RwCamera BoxCamera()
{
    RwCamera c{};
    const RwV3d n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i)
        c.frustumPlanes[i].plane = RwPlane{n[i], 10.0f};
    return c;
}

TEST(CQelCamera, SphereAgainstFrustumAndPlane)
{
    RwCamera cam = BoxCamera();
    RwPlane far{{0, 0, 1}, 10.0f};
    struct Case {
        RwV3d c;
        float r;
        int result;
    };
    const Case cases[] = {
        {{10, 0, 0}, 1, 1}, // centred on a plane
        {{12, 0, 0}, 1, 0}, // 2 outside one plane
        {{0, 0, 0}, 1, 2},  // every distance below -r
        {{0, 0, 10.5f}, 1, 1}, {{0, 0, 11.5f}, 1, 0},
    };
    for (const Case& c : cases) {
        RwSphere s{c.c, c.r};
        EXPECT_EQ(RpQelCameraFrustumTestSphere(&cam, &s, &far), c.result) << c.c.x << "," << c.c.z;
    }
    RwPlane p{{0, 1, 0}, 0.0f};
    RwSphere inside{{0, -5, 0}, 1};
    RwSphere crossing{{0, 0.5f, 0}, 1};
    RwSphere outside{{0, 3, 0}, 1};
    EXPECT_EQ(RpQelFarPlaneFrustumTestSphere(nullptr, &inside, &p), 2);
    EXPECT_EQ(RpQelFarPlaneFrustumTestSphere(nullptr, &crossing, &p), 1);
    EXPECT_EQ(RpQelFarPlaneFrustumTestSphere(nullptr, &outside, &p), 0);
}

} // namespace
