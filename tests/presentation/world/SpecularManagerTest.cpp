// The water's specular highlight: a field's settings fade the current
// highlight out, then their own in, a second each, only while the option is
// on; the texture matrix projects the look-at point onto the texture's centre.
#include <cstring>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/environment/QelSpecularManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

class SpecularManagerTest : public ResourceManagerFixture
{
protected:
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(events.Create(), 1);
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&NamedTexture);
        CQelPLOptionManager::CreateInstance();
        CQelPLOptionManager::g_pOptionManager->SetWaterSpecular(1);
        CQelSpecularManager::CreateInstance();
        manager = CQelSpecularManager::GetInstance();
        ASSERT_EQ(manager->Create(), 1);
    }
    void TearDown() override
    {
        if (started) {
            CQelSpecularManager::DestroyInstance();
            CQelPLOptionManager::DestroyInstance();
            RwTextureSetReadCallBack(previous);
            events.Destroy();
            RWS::CEventHandler::Close();
        }
        ResourceManagerFixture::TearDown();
    }
    void Send(std::uint8_t intensity, int enable = 1, float width = 100.0f)
    {
        sQEL_FIELD_PROP prop;
        sQEL_SPECULAR specular;
        specular.m_vDirection = RwV3d{1.0f, 100.0f, 0.0f};
        specular.m_fViewWidth = width;
        specular.m_fViewHeight = 80.0f;
        specular.m_byIntensity = intensity;
        specular.m_bEnable = enable;
        prop.m_Specular = specular;
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = &prop;
        manager->HandleEvents(msg);
    }
    // The alpha after each step of a table of frame times.
    void Expect(std::initializer_list<std::pair<float, int>> steps)
    {
        for (const auto& [dt, alpha] : steps) {
            manager->Update(dt);
            EXPECT_EQ(manager->GetCurrentAlpha(), alpha) << dt;
        }
    }
    CQelPLEventHandler events;
    CQelSpecularManager* manager = nullptr;
    RwTextureCallBackRead previous = nullptr;
};

TEST_F(SpecularManagerTest, AChangeFadesTheHighlightOutThenTheNewOneInOverASecondEach)
{
    ASSERT_NE(manager->GetFilterTexture(), nullptr);
    EXPECT_EQ(manager->GetFilterTexture()->raster->width, CQelSpecularManager::kFilterSide);
    Send(128);
    // Out from nothing, then in: 128 over one second.
    Expect({{0.5f, 0}, {0.6f, 0}, {0.0f, 0}, {0.25f, 32}, {0.25f, 64}, {0.5f, 128}, {0.1f, 128}});
    EXPECT_FALSE(manager->IsFading());
    // The same settings again, down to a fraction: nothing starts.
    Send(128, 1, 100.4f);
    EXPECT_FALSE(manager->IsFading());
    // New ones: out over a second, then theirs in.
    Send(200);
    Expect({{0.5f, 64}, {0.6f, 0}, {0.0f, 0}, {0.5f, 100}, {0.6f, 200}});
    EXPECT_EQ(manager->GetCurrent().m_byIntensity, 200);
    // A disabled field fades it out and leaves it at 0.
    Send(200, 0);
    Expect({{1.1f, 0}, {1.0f, 0}});
}

TEST_F(SpecularManagerTest, WithTheOptionOffNothingFadesAndTheDeviceRestoreDrawsItAgain)
{
    CQelPLOptionManager::g_pOptionManager->SetWaterSpecular(0);
    Send(128);
    Expect({{0.5f, 0}, {1.0f, 0}, {1.0f, 0}});
    CQelPLOptionManager::g_pOptionManager->SetWaterSpecular(1);
    Expect({{1.1f, 0}, {0.0f, 0}, {1.1f, 128}});
    EXPECT_EQ(manager->OnDeviceRestore(), 1);
    EXPECT_TRUE(manager->IsFading());
    Expect({{0.5f, 128}, {0.6f, 128}});
}

TEST_F(SpecularManagerTest, TheTextureMatrixPutsTheLookAtPointAtTheTexturesCentre)
{
    RwCamera* main = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(main, frame);
    const RwV3d at{10.0f, 20.0f, 30.0f};
    RwMatrixTranslate(RwFrameGetMatrix(frame), &at, CombineReplace);
    RwFrameUpdateObjects(frame);
    RwCamera* previousCamera = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::m_RwCamera = main;
    Send(128);
    Expect({{1.1f, 0}, {0.0f, 0}});
    // The look-at point sits k = 40 (half the view height) along the direction (1, 0, 0).
    const RwV3d target{10.0f + 40.0f, 20.0f, 30.0f};
    // In the main camera's space, whose right axis the matrix negates.
    const RwV3d q{-(target.x - 10.0f), target.y - 20.0f, target.z - 30.0f};
    const RwMatrix& m = manager->GetTextureMatrix();
    const float u = q.x * m.right.x + q.y * m.up.x + q.z * m.at.x + m.pos.x;
    const float v = q.x * m.right.y + q.y * m.up.y + q.z * m.at.y + m.pos.y;
    EXPECT_NEAR(u, 0.5f, 1e-4f);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    float w = 0;
    std::memcpy(&w, &m.pad3, sizeof(w));
    EXPECT_EQ(w, 1.0f);
    EXPECT_EQ(m.flags, 0u);
    CQelPLGlobal::m_RwCamera = previousCamera;
    RwCameraSetFrame(main, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(main);
}

} // namespace
