// Sphere tests against a camera's frustum planes and a far plane.
#include "presentation/core/CQelCamera.h"
#include "engine/RwCamera.h"
#include "engine/RwRaster.h"
#include "tests/presentation/FigureWorld.h"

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

namespace {

// Creation and resize of a camera without a depth raster: the view window
// follows the field of view across and the raster's aspect down.
using CameraScreen = FigureWorldTest;

TEST_F(CameraScreen, TheViewWindowFollowsTheFieldOfViewAndTheColourRaster)
{
    CQelCamera camera;
    RwCamera* made = camera.Create(1280, 720, 0, 0.5f, 512.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->depthBuffer, nullptr);
    EXPECT_NEAR(made->viewWindow.x, 0.41421f, 1e-5f);
    EXPECT_NEAR(made->viewWindow.y, 0.23300f, 1e-5f);
    struct Case {
        RwRect rect;
        int width, height;
        float y;
    };
    const Case cases[] = {
        {{0, 0, 640, 640}, 640, 640, 0.41421f},
        {{0, 0, 0, 480}, 640, 640, 0.41421f}, // no width: nothing changes
        {{0, 0, 800, 0}, 640, 640, 0.41421f},
        {{0, 0, 800, 400}, 800, 400, 0.20711f},
    };
    for (const Case& c : cases) {
        RwRect rect = c.rect;
        camera.SetCameraSize(&rect);
        EXPECT_EQ(made->frameBuffer->width, c.width) << c.rect.w << "x" << c.rect.h;
        EXPECT_EQ(made->frameBuffer->height, c.height) << c.rect.w << "x" << c.rect.h;
        EXPECT_NEAR(made->viewWindow.y, c.y, 1e-5f) << c.rect.w << "x" << c.rect.h;
    }
    camera.SetCalcFov(90.0f);
    EXPECT_NEAR(made->viewWindow.x, 1.0f, 1e-5f);
    EXPECT_NEAR(made->viewWindow.y, 0.5f, 1e-5f);
    EXPECT_TRUE(camera.Destroy());
    EXPECT_EQ(camera.GetCamera(), nullptr);
    EXPECT_FALSE(camera.Destroy());
}

} // namespace
