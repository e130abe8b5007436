// The API_PL_ helpers: models by path from the packs or loose, atomics on
// frames of their own, clamps, camera look-at and screen projection.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

using ApiHelpersTest = ResourceManagerFixture;

TEST_F(ApiHelpersTest, ModelsComeFromThePackByTheirPathOrFromTheLooseFile)
{
    RpClump* packed = API_PL_LoadClump("object/a/tree.dff");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(RpClumpGetNumAtomics(packed), 2);
    RpClumpDestroy(packed);

    std::filesystem::create_directories("object/loose");
    const vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().Clump(model());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load below opens it.
    std::ofstream("object/loose/bush.dff", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    RpClump* loose = API_PL_LoadClump("object/loose/bush.dff");
    ASSERT_NE(loose, nullptr);
    RpClumpDestroy(loose);

    for (const char* path :
         std::initializer_list<const char*>{"object/missing.dff", "object/notaclump.dff", "../outside.dff", nullptr})
        EXPECT_EQ(API_PL_LoadClump(path), nullptr) << (path ? path : "null");
    // The path names a real model, but a model is not accepted as a UV animation dictionary.
    EXPECT_EQ(API_PL_LoadUVAnimDict("object/a/tree.dff"), nullptr);

    // A real model one folder up is out of reach from the data folder.
    std::filesystem::copy_file("object/loose/bush.dff", "outside.dff");
    std::filesystem::create_directories("data");
    // The working directory belongs to the whole process, so it has to be set back. Only EXPECTs
    // stand in between, and a failing one does not leave the test early.
    std::filesystem::current_path("data");
    EXPECT_EQ(API_PL_LoadClump("..\\outside.dff"), nullptr);
    EXPECT_EQ(manager->LoadClump("../outside.dff", nullptr), nullptr);
    std::filesystem::current_path("..");
    // The same file loads from its own folder, so the refusals above were about the path and not
    // the contents.
    RpClump* reachable = API_PL_LoadClump("outside.dff");
    EXPECT_NE(reachable, nullptr);
    if (reachable)
        RpClumpDestroy(reachable);
}

TEST_F(ApiHelpersTest, AnAtomicLeavesItsModelWithAFrameOfItsOwn)
{
    RpAtomic* atomic = API_PL_LoadAtomic("object\\a\\tree.dff", "texture\\object\\");
    ASSERT_NE(atomic, nullptr);
    ASSERT_NE(RpAtomicGetFrame(atomic), nullptr);
    // The atomic no longer belongs to a clump, so it needs its own frame for the moves below and
    // is deleted by itself.
    EXPECT_EQ(atomic->clump, nullptr);
    RwV3d move{1, 2, 3};
    API_PL_TranslationAtomic(atomic, move, CombineReplace);
    EXPECT_FLOAT_EQ(RwFrameGetMatrix(RpAtomicGetFrame(atomic))->pos.y, 2.0f);
    // A quarter turn takes the at axis from +Z to +X.
    API_PL_RotationAtomic(atomic, 90.0f, CombinePreConcat);
    EXPECT_NEAR(RwFrameGetMatrix(RpAtomicGetFrame(atomic))->at.x, 1.0f, 1e-5f);
    API_PL_AtomicSetMaterialSetAlpha(atomic, 77);
    ASSERT_NE(API_PL_AtomicGetMaterial(atomic), nullptr);
    EXPECT_EQ(API_PL_AtomicGetMaterial(atomic)->color.alpha, 77);
    EXPECT_EQ(API_PL_AtomicGetTexture(atomic), nullptr);
    // The flags are replaced, not added to: the geometry ends up with exactly 0x12.
    API_PL_AtomicSetGeoFlags(atomic, 0x12);
    EXPECT_EQ(RpAtomicGetGeometry(atomic)->flags, 0x12u);
    EXPECT_EQ(API_PL_DeleteAtomic(atomic), 1);
    EXPECT_EQ(API_PL_LoadAtomic("object\\missing.dff", nullptr), nullptr);
}

TEST_F(ApiHelpersTest, TheCameraLooksAtItsTargetAndProjectsPoints)
{
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    ASSERT_NE(camera, nullptr);
    RwCameraSetFrame(camera, frame);
    const RwV3d from{0, 0, -5}, to{0, 0, 0};
    // The view runs from z = -5 to the origin, so at is +Z; with up at +Y, right comes out as +X.
    API_PL_CameraLookAt(camera, &from, &to);
    const RwMatrix* m = RwFrameGetMatrix(frame);
    EXPECT_NEAR(m->at.z, 1.0f, 1e-5f);
    EXPECT_NEAR(m->up.y, 1.0f, 1e-5f) << "the default up points to +Y";
    EXPECT_NEAR(m->right.x, 1.0f, 1e-5f);
    RwV3d pos{0, 0, 0}, target{0, 0, 1};
    // The last argument rolls the camera about its view direction. 90 degrees brings up onto the X
    // axis, and the check leaves the sign open.
    API_PL_CameraLookAt(camera, &pos, &target, nullptr, 90.0f);
    EXPECT_NEAR(std::fabs(m->up.x), 1.0f, 1e-5f) << "rolled a quarter turn";

    RwMatrix lookAt{};
    RwV3d eye{0, 10, 0}, centre{10, 10, 0};
    API_PL_CameraMatrixLookAt(&lookAt, &eye, &centre);
    EXPECT_NEAR(lookAt.at.x, 1.0f, 1e-5f);
    EXPECT_NEAR(lookAt.up.y, 1.0f, 1e-5f);

    CQelPLGlobal::SetActiveCamera(camera);
    // The view matrix is set by hand, with unit axes and no offset, so the projection can be
    // worked out from the point alone: x / z and y / z, scaled to the screen.
    camera->viewMatrix = RwMatrix{{1, 0, 0}, 0x20003, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
    RwV3d behind{0, 0, -5}, ahead{1, 0.5f, 2};
    // A point behind the camera has no place on the screen and gets 9999 in both coordinates.
    const RwV2d hidden = API_PL_Calc3DPosTo2D(&behind, 800, 600, 1);
    EXPECT_EQ(hidden.x, 9999.0f);
    EXPECT_EQ(hidden.y, 9999.0f);
    // 1 / 2 of 800 is 400 and 0.5 / 2 of 600 is 150; the result lies half a pixel further on both
    // axes.
    const RwV2d shown = API_PL_Calc3DPosTo2D(&ahead, 800, 600, 1);
    EXPECT_FLOAT_EQ(shown.x, 400.5f);
    EXPECT_FLOAT_EQ(shown.y, 150.5f);
    // The global pointer is cleared before the camera is destroyed, so it is not left pointing at
    // freed memory.
    CQelPLGlobal::SetActiveCamera(nullptr);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

TEST(ApiColorClampTest, ComponentsStayInTheirRange)
{
    struct Case {
        unsigned char start;
        int delta;
        unsigned char want;
    };
    // The sum has to be clamped before it goes back into a byte: 250 + 10 would wrap to 4, and 5 -
    // 10 to 251.
    for (const Case c : {Case{250, 10, 255}, Case{5, -10, 0}, Case{100, 20, 120}}) {
        unsigned char v = c.start;
        API_PL_8BColorClamp(&v, c.delta);
        EXPECT_EQ(v, c.want) << int(c.start) << " " << c.delta;
    }
    float f = 0.9f;
    // 0.9 + 0.5 = 1.4 is held at 1, and from there 1 - 3 = -2 is held at 0.
    API_PL_1BColorClamp(&f, 0.5f);
    EXPECT_EQ(f, 1.0f);
    API_PL_1BColorClamp(&f, -3.0f);
    EXPECT_EQ(f, 0.0f);
}

} // namespace
