// The world light volumes: a sphere blends its colour by the distance from
// its centre, a turned box imposes its colour inside its six faces, with its
// bounding sphere tried first.
#include <cmath>

#include <gtest/gtest.h>

#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"

namespace {

// Makes a box with its centre at `at`, full edge lengths in `scale` and angles in degrees. The
// position is handed over as the address of a by-value parameter, which ends with this call. The
// colour's alpha of 7 is there to be told apart from the alpha the volume reports.
void Make(CQelPLWorldLight_Box& box, RwV3d at, RwV3d scale, RwV3d rotate = {0, 0, 0})
{
    SPLWorldLightCreateParam param;
    param.pPos = &at;
    param.sColor = {0, 0, 255, 7};
    param.vScale = scale;
    param.vRotate = rotate;
    box.Create(&param);
}

TEST(WorldLightVolumeTest, ASphereBlendsFromItsColourAtTheCentreToTheBaseAtItsRim)
{
    RwV3d at{3, 0, 0};
    SPLWorldLightCreateParam param;
    param.pPos = &at;
    param.sColor = {255, 0, 0, 0};
    param.fRadius = 10.0f;
    CQelPLWorldLight_Sphere sphere;
    sphere.Create(&param);
    RwRGBAReal base{1, 1, 1, 1}, out{0, 0, 0, 0.25f};
    const RwV3d centre{3, 0, 0}, half{3, 5, 0}, rim{3, 0, 10}, beyond{3, 0, 10.01f};
    ASSERT_TRUE(sphere.GetWorldLightColorf(&centre, &out, &base));
    EXPECT_FLOAT_EQ(out.green, 0.0f);
    // At 5 from the centre with a radius of 10, the weight is one half: green goes from 0 to 0.5,
    // while red is 1 in both colours and stays so.
    ASSERT_TRUE(sphere.GetWorldLightColorf(&half, &out, &base));
    EXPECT_FLOAT_EQ(out.red, 1.0f);
    EXPECT_FLOAT_EQ(out.green, 0.5f);
    EXPECT_FLOAT_EQ(out.alpha, 0.25f) << "the alpha is left as it was";
    ASSERT_TRUE(sphere.GetWorldLightColorf(&rim, &out, &base)) << "the rim is inside";
    EXPECT_FLOAT_EQ(out.blue, 1.0f) << "and gives the base";
    EXPECT_FALSE(sphere.GetWorldLightColorf(&beyond, &out, &base));
    EXPECT_EQ(sphere.GetColor().alpha, 255) << "a volume's own alpha is whole";

    // With a radius of 0, the distance over the radius would be 0 / 0 at the centre.
    sphere.SetRadius(0.0f);
    ASSERT_TRUE(sphere.GetWorldLightColorf(&centre, &out, &base)) << "a point sphere holds its centre";
    EXPECT_FLOAT_EQ(out.green, 0.0f) << "with its own colour, not a division by nothing";
}

TEST(WorldLightVolumeTest, ABoxHoldsWhatIsInsideItsFacesAndTriesItsBoundingSphereFirst)
{
    CQelPLWorldLight_Box plain, flat, turned;
    Make(plain, {0, 0, 0}, {2, 2, 2});
    // An edge of 2 reaches 1 to each side of the centre.
    const RwV3d in{0.99f, 0, 0}, out{1.01f, 0, 0}, face{1.0f, 0, 0};
    EXPECT_TRUE(plain.IsIn(&in, nullptr));
    EXPECT_FALSE(plain.IsIn(&out, nullptr));
    EXPECT_TRUE(plain.IsIn(&face, nullptr)) << "a face is inside";

    Make(flat, {5, 1, -2}, {10, 4, 2});
    // The half edges are 5, 2 and 1, so the corner lies at sqrt(25 + 4 + 1), about 5.48.
    EXPECT_NEAR(flat.GetRadius(), std::sqrt(30.0f), 1e-5f);
    const RwV3d alongX{9.9f, 1, -2}, alongY{5, 6, -2};
    EXPECT_TRUE(flat.IsIn(&alongX, nullptr));
    float d = 0.0f;
    EXPECT_TRUE(flat.IsInSphere(&alongY, &d)) << "within the bounding sphere";
    EXPECT_FLOAT_EQ(d, 5.0f);
    EXPECT_FALSE(flat.IsIn(&alongY, nullptr)) << "but outside the box";

    // Yawed a quarter turn, its long side lies along z.
    Make(turned, {0, 0, 0}, {10, 4, 2}, {0, 90, 0});
    // After the turn the half edge along z is 5 and the one along x is 1, so 4.9 fits only on z.
    const RwV3d alongZ{0, 0, 4.9f}, oldX{4.9f, 0, 0};
    EXPECT_TRUE(turned.IsIn(&alongZ, nullptr));
    EXPECT_FALSE(turned.IsIn(&oldX, nullptr));
    RwRGBAReal colour{};
    // No base colour is needed, as the box does not blend.
    ASSERT_TRUE(turned.GetWorldLightColorf(&alongZ, &colour, nullptr));
    EXPECT_FLOAT_EQ(colour.blue, 1.0f);
    EXPECT_FLOAT_EQ(colour.alpha, 1.0f);
}

} // namespace
