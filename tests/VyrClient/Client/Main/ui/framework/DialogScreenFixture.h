// The framework's dialogs drawn on the OpenGL renderer without a display at
// 1024 x 768, shared by the screen tests of the framework and the windows above
// it: one frame read back, written as a PNG and checked by pixels.
#pragma once
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <unistd.h>
#include <stb_image_write.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/VyrTestPaths.h"
#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "gui/core/CComponent.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/BgraPng.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/framework/quad/CCameraRenderTargetSurface.h"
#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/CSurfaceCamera.h"
#include "gui/core/CTextureManager.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

namespace dlgtest {

// Defaults for m_w and m_h; the fixture's own code reads those members, not these constants.
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// SetUp builds a hidden window, the engine, a camera and the GUI in that order, and TearDown takes
// them down again. In between, a test calls Frame to fill m_pixels and then reads it through Rgb
// and RunOf, so those two show the last frame drawn and need at least one Frame call first.
class DialogScreenTest : public dlgtest::MessagesFixture
{
protected:
    // A failed ASSERT leaves SetUp early and skips the test body, but googletest still runs
    // TearDown, which is why the handles start null and are checked there.
    void SetUp() override
    {
        // The scripts, pages and font table each test writes go to a folder of
        // its own: tests of this folder run side by side in one working folder.
        m_home = std::filesystem::current_path();
        // The process id keeps parallel test processes apart and the test name separates tests
        // within one process, for example dialog_screen_4242_DrawsBox.
        m_scratch =
            std::filesystem::temp_directory_path() / ("dialog_screen_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would otherwise leak its files into
        // this test.
        std::filesystem::remove_all(m_scratch);
        std::filesystem::create_directories(m_scratch);
        std::filesystem::current_path(m_scratch);
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("dialogs", m_w, m_h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        // Backend and display size are chosen before the engine is initialised and opened on the
        // window.
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(m_w, m_h);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once init, open and start have all succeeded, so TearDown never stops an engine
        // that did not start.
        m_started = true;
        m_camera = RwCameraCreate();
        m_frame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_frame);
        // Both rasters take the window's size; m_w and m_h must not change after this, since Frame
        // sizes its readback buffer from them.
        m_camera->frameBuffer = RwRasterCreate(m_w, m_h, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(m_w, m_h, 0, rwRASTERTYPEZBUFFER);
        // The base fixture starts with the engine running and the working folder already switched,
        // so relative paths it uses resolve inside m_scratch.
        MessagesFixture::SetUp();
        gui_test::LoadGameFonts();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(m_w, m_h);
        m_global = std::make_unique<CVyrGlobal>();
        m_global->m_iClientWidth = m_w;
        m_global->m_iClientHeight = m_h;
    }
    void TearDown() override
    {
        // The message boxes go before the GUI manager, and both go while the fonts, the component
        // types and the engine still exist.
        CMsgBoxManager::DeleteInstance();
        CQelPLGuiManager::GetInstance()->Destroy();
        m_global.reset();
        gui::UnregisterGuiComponentTypes();
        gui::g_FontMgr.Terminate();
        MessagesFixture::TearDown();
        if (m_camera) {
            // The camera's rasters are destroyed by hand and its pointers cleared, and the frame
            // is detached, before the camera itself goes. All of this has to happen before the
            // engine stops.
            RwRasterDestroy(m_camera->frameBuffer);
            RwRasterDestroy(m_camera->depthBuffer);
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
        }
        if (m_frame)
            RwFrameDestroy(m_frame);
        if (m_started) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
        // The engine was opened on this window, so the window outlives it.
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Leave the scratch folder before deleting it; the error_code overload keeps a failed
        // delete from throwing out of TearDown.
        std::filesystem::current_path(m_home);
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }
    // One frame of the GUI (plus what draw adds) over the background, read back and written as a PNG.
    void Frame(RwRGBA background, const std::string& png, const std::function<void()>& draw = {})
    {
        // A failed ASSERT in here returns from Frame only, so the calling test carries on unless
        // it checks for a fatal failure.
        ASSERT_NE(RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(10, reinterpret_cast<void*>(uintptr_t(5)));
        BgfxSetRenderState(11, reinterpret_cast<void*>(uintptr_t(6)));
        // A given draw replaces the manager's Render: only what it queues between ResetRender and
        // Render is shown. A test that wants the manager's windows as well has to draw them
        // itself.
        if (draw) {
            gui::g_GuiRenderer.ResetRender();
            draw();
            gui::g_GuiRenderer.Render();
        } else
            CQelPLGuiManager::GetInstance()->Render();
        ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
        m_pixels.assign(size_t(m_w) * m_h * 4, 0);
        // The readback is requested before the frame is shown and completed by the wait after it.
        // m_pixels must not be resized or read in between, as the request holds its data pointer.
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, m_pixels.data(), 0);
        ASSERT_NE(id, 0u);
        ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
        ASSERT_EQ(rwgpuReadbackWait(id), 1);
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            // The readback is BGRA and the PNG writer wants RGBA, so red and blue swap: bytes 10,
            // 20, 30, 40 become 30, 20, 10, 255. Alpha is forced opaque so the picture shows the
            // colours that Rgb returns.
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = 255;
        }
        // Built from the build folder because the working folder is the scratch one, which is
        // deleted. The target folder must exist, and a repeated name overwrites the earlier
        // picture.
        const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Client/Main/ui/framework/" + png;
        ASSERT_NE(stbi_write_png(path.c_str(), m_w, m_h, 4, rgba.data(), m_w * 4), 0);
    }
    // Red, green and blue of one pixel.
    std::array<int, 3> Rgb(int x, int y) const
    {
        // Rows are packed without padding: at width 1024, pixel (10, 2) starts at byte (2 * 1024 +
        // 10) * 4 = 8232. Coordinates are not checked and must lie inside the frame.
        const uint8_t* p = &m_pixels[(size_t(y) * m_w + size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    // The tolerance applies to each channel separately and is inclusive: with 6, a channel of 206
    // matches 200 and 207 does not.
    static bool Near(std::array<int, 3> got, std::array<int, 3> want, int tolerance = 6)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return false;
        return true;
    }
    // Counts every matching pixel in row y, whether or not they touch: two separate stretches of
    // 30 and 20 give 50.
    int RunOf(int y, std::array<int, 3> colour) const
    {
        int n = 0;
        for (int x = 0; x < m_w; ++x)
            n += Near(Rgb(x, y), colour) ? 1 : 0;
        return n;
    }

    int m_w = kScreenW;
    int m_h = kScreenH;
    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_frame = nullptr;
    std::vector<uint8_t> m_pixels;
    std::filesystem::path m_home;
    std::filesystem::path m_scratch;
    std::unique_ptr<CVyrGlobal> m_global;
};

} // namespace dlgtest
