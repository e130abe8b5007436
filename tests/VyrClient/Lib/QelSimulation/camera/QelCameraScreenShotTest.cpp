// The game camera's screenshot: the main camera's frame buffer written as a
// BMP under ./ScreenShot and its name told; without a camera, or without a
// main camera, nothing is written or told.
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "engine/RtPortImage.h"
#include "engine/RwCamera.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/support/RecordingCamera.h"
#include "tests/support/TempFolder.h"

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// Runs on a started engine, because real rasters and the BMP writer are needed. The manager is
// given a camera step by step by the test itself, so that the incomplete states can be tried too.
class ScreenShotTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // A skip or a fatal failure in the base does not leave this function by itself, so it is
        // asked for before the engine is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(RwImageRegisterImageFormat("bmp", RtBMPImageRead, RtBMPImageWrite));
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        camera.Create();
    }
    void TearDown() override
    {
        // TearDown runs even after a skipped SetUp, when none of these objects was created.
        if (started) {
            camera.Destroy();
            registry.Destroy();
            RWS::CEventHandler::Close();
        }
        EngineStarted::TearDown();
    }
    // The screenshots told, and the files in ./ScreenShot.
    std::vector<std::string> Shoot()
    {
        // The recorder lives for one call, so the names returned belong to this shot. They are
        // copied while the message is being handled.
        sltest::Recorder told({&g_EventScreenShot});
        std::vector<std::string> names;
        told.onMessage = [&](RWS::CMsg& msg) {
            names.emplace_back(static_cast<const SQelEventScreenShot*>(msg.pData)->chScreenShotName);
        };
        camera.SetCaptureScreenShot();
        return names;
    }

    // The manager writes to the relative ./ScreenShot, and the checks find it below this folder.
    TempFolder folder{"vyr_shot_"};
    CQelSLEventHandler registry;
    RecordingCamera application;
    CQelGameCameraManager camera;
};

TEST_F(ScreenShotTest, TheMainCamerasPictureIsWrittenUnderItsTimeAndTold)
{
    EXPECT_TRUE(Shoot().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ScreenShot")) << "no camera: nothing at all";

    camera.SetActiveCamera(&application);
    EXPECT_TRUE(Shoot().empty()) << "no main camera: nothing written or told";
    // With a camera but no main camera the folder is already made, yet it stays empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "ScreenShot"));

    RwCamera main{};
    main.frameBuffer = RwRasterCreate(4, 2, 32, rwRASTERTYPETEXTURE | 0x500);
    ASSERT_NE(main.frameBuffer, nullptr);
    std::uint8_t* texels = RwRasterLock(main.frameBuffer, 0, rwRASTERLOCKWRITE);
    ASSERT_NE(texels, nullptr);
    // Eight texels of four bytes are written in one run, so the two rows are taken to follow each
    // other without padding. Red grows by 20 per texel, which makes each position recognisable.
    for (int i = 0; i < 8; ++i) {
        const std::uint8_t texel[4] = {10, 100, static_cast<std::uint8_t>(20 * i), 255}; // blue first
        std::memcpy(texels + 4 * i, texel, 4);
    }
    RwRasterUnlock(main.frameBuffer);
    application.SetMain(&main);
    const std::vector<std::string> names = Shoot();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(\./ScreenShot/\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.bmp)")))
        << names[0];
    RwImage* shot = RtBMPImageRead(names[0].c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 4);
    EXPECT_EQ(shot->height, 2);
    // Second row, fourth pixel: texel 7, with red 20 * 7 = 140. The image holds red first and the
    // raster blue first, so the two checks also prove the swap and that the rows are not upside
    // down.
    const std::uint8_t* last = shot->cpPixels + shot->stride + 4 * 3;
    EXPECT_EQ(last[0], 140) << "red";
    EXPECT_EQ(last[2], 10) << "blue";
    RwImageDestroy(shot);
    RwRasterDestroy(main.frameBuffer);
}

} // namespace
