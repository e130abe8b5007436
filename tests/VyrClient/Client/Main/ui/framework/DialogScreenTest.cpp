// The framework's dialogs drawn on the OpenGL renderer without a display at
// 1024 x 768: an alarm's message box, numbers and the backboard, written as PNGs
// beside the test program and checked by pixels.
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

#include "VyrTestPaths.h"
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
#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestRewardGui.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/framework/quad/CCameraRenderTargetSurface.h"
#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/CSurfaceCamera.h"
#include "gui/core/CTextureManager.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharMakePartGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CButton.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

class DialogScreenTest : public dlgtest::MessagesFixture
{
protected:
    void SetUp() override
    {
        // The scripts, pages and font table each test writes go to a folder of
        // its own: tests of this folder run side by side in one working folder.
        m_home = std::filesystem::current_path();
        m_scratch =
            std::filesystem::temp_directory_path() / ("dialog_screen_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_scratch);
        std::filesystem::create_directories(m_scratch);
        std::filesystem::current_path(m_scratch);
        setenv("RWGPU_FFP_PS_DIR", VYR_BUILD_DIR "/bundle", 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("dialogs", m_w, m_h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(m_w, m_h);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        m_started = true;
        m_camera = RwCameraCreate();
        m_frame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_frame);
        m_camera->frameBuffer = RwRasterCreate(m_w, m_h, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(m_w, m_h, 0, rwRASTERTYPEZBUFFER);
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
        CMsgBoxManager::DeleteInstance();
        CQelPLGuiManager::GetInstance()->Destroy();
        m_global.reset();
        gui::UnregisterGuiComponentTypes();
        gui::g_FontMgr.Terminate();
        MessagesFixture::TearDown();
        if (m_camera) {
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
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::filesystem::current_path(m_home);
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }
    // One frame of the GUI (plus what draw adds) over the background, read back and written as a PNG.
    void Frame(RwRGBA background, const std::string& png, const std::function<void()>& draw = {})
    {
        ASSERT_NE(RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t(1)));
        BgfxSetRenderState(10, reinterpret_cast<void*>(uintptr_t(5)));
        BgfxSetRenderState(11, reinterpret_cast<void*>(uintptr_t(6)));
        if (draw) {
            gui::g_GuiRenderer.ResetRender();
            draw();
            gui::g_GuiRenderer.Render();
        } else
            CQelPLGuiManager::GetInstance()->Render();
        ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
        m_pixels.assign(size_t(m_w) * m_h * 4, 0);
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, m_pixels.data(), 0);
        ASSERT_NE(id, 0u);
        ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
        ASSERT_EQ(rwgpuReadbackWait(id), 1);
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = 255;
        }
        const std::string path = VYR_BUILD_DIR "/tests/VyrClient/Client/Main/ui/framework/" + png;
        ASSERT_NE(stbi_write_png(path.c_str(), m_w, m_h, 4, rgba.data(), m_w * 4), 0);
    }
    // Red, green and blue of one pixel.
    std::array<int, 3> Rgb(int x, int y) const
    {
        const uint8_t* p = &m_pixels[(size_t(y) * m_w + size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    static bool Near(std::array<int, 3> got, std::array<int, 3> want, int tolerance = 6)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return false;
        return true;
    }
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

TEST_F(DialogScreenTest, AnAlarmKeyShowsItsBoxFiveHundredSixtyPixelsWide)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    CDisplayParser parser = LoadTexts({{"DST_ASK_CHANGE_CHANNEL", L"Change to channel 3?"},
                                       {"DST_MSG_BTN_OK", L"OK"},
                                       {"DST_MSG_BTN_CANCEL", L"Cancel"},
                                       {"DST_MSG_BOX_TITLE", L"Notice"}});
    ASSERT_TRUE(LoadAlarms(
        parser,
        {{"DST_ASK_CHANGE_CHANNEL", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
    CMsgBoxManager::CreateInstance();
    CAlarmManager::GetInstance()->AlarmMessage("DST_ASK_CHANGE_CHANNEL", 0);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_ASK_CHANGE_CHANNEL");
    ASSERT_NE(box, nullptr);
    const CRectangle at = box->GetRoot()->GetScreenRect();
    EXPECT_EQ(at.GetWidth(), 560);
    EXPECT_EQ(at.left, (kScreenW - 560) / 2);
    Frame({250, 250, 250, 255}, "dialogs_msgbox.png");
    // The panel's flat colour (20, 24, 40 at 235 over the dimmed backdrop) spans the box: 560 pixels.
    const int row = at.top + 8; // above the title
    const std::array<int, 3> panel = Rgb(at.left + 8, row);
    EXPECT_LT(panel[0], 60);
    EXPECT_NEAR(RunOf(row, panel), 560, 2);
    // The primary button's orange stands in the button row.
    const int buttonY = at.top + box->GetButtonsTop() + 32;
    const CRectangle ok = box->GetOkButton()->GetScreenRect();
    const std::array<int, 3> orange = Rgb(ok.left + 20, buttonY);
    EXPECT_GT(orange[0], 200);
    EXPECT_LT(orange[2], 80);
    // The html display lays the question out in white over the panel.
    if (gui_test::GameFontsPresent()) {
        const CRectangle html = box->GetHtmlDisplay()->GetScreenRect();
        int white = 0;
        for (int y = html.top; y < html.bottom; ++y)
            for (int x = html.left; x < html.right; ++x)
                white += Rgb(x, y)[0] > 200 && Rgb(x, y)[2] > 200;
        EXPECT_GT(white, 0);
    }
}

TEST_F(DialogScreenTest, NumbersShowTheirZerosAndSigns)
{
    CNumberGui seven, minusFive;
    const std::array<std::array<unsigned char, 3>, 12> colours = {{{255, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {255, 255, 255},
                                                                   {0, 0, 0},
                                                                   {0, 255, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {255, 255, 0},
                                                                   {0, 0, 255}}};
    for (CNumberGui* n : {&seven, &minusFive})
        for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i) {
            n->Glyph(i).SetRectWH(0, 0, 20, 30);
            n->Glyph(i).SetColor(colours[i][0], colours[i][1], colours[i][2], 255);
        }
    seven.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 4, CNumberGui::NSIGN_MINUS, 3);
    seven.SetNumber(7);
    seven.SetPosition(100, 100);
    minusFive.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 4, CNumberGui::NSIGN_MINUS, 1);
    minusFive.SetNumber(-5);
    minusFive.SetPosition(100, 200);
    Frame({40, 40, 40, 255}, "dialogs_numbers.png", [&] {
        seven.Render();
        minusFive.Render();
    });
    // "007": red, red, green at 24-pixel steps.
    EXPECT_TRUE(Near(Rgb(110, 115), {255, 0, 0}));
    EXPECT_TRUE(Near(Rgb(134, 115), {255, 0, 0}));
    EXPECT_TRUE(Near(Rgb(158, 115), {0, 255, 0}));
    EXPECT_TRUE(Near(Rgb(182, 115), {40, 40, 40}));
    // "-5": the minus glyph, then 5.
    EXPECT_TRUE(Near(Rgb(110, 215), {0, 0, 255}));
    EXPECT_TRUE(Near(Rgb(134, 215), {255, 255, 255}));
    EXPECT_TRUE(Near(Rgb(158, 215), {40, 40, 40}));
}

// A slot painted by its dialog: the icon inside the parent at its offset, its count over the icon's corner.
struct PaintedSlot {
    void OnPaint() { slot.Paint(false); }
    CRegularSlotGui slot;
};

TEST_F(DialogScreenTest, ASlotDrawsItsIconAndItsCount)
{
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    std::vector<std::uint8_t> blue(32 * 32 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i] = 220, blue[i + 3] = 255;
    ASSERT_TRUE(writeBgraPng("texture/gui/icon/potion.png", blue, 32, 32));
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/SlotParent.frm", 200, 100));
    auto* parent = new dlgtest::PlainDialog("SlotParent", "gui\\SlotParent.frm");
    ASSERT_EQ(parent->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(parent);
    parent->SetPosition(100, 200);
    PaintedSlot painted;
    painted.slot.Create(parent->GetRoot(), 1, REGULAR_SLOT_NONE, CSlotGui::FLAG_COUNT);
    painted.slot.SetPosition_fromParent(10, 20);
    painted.slot.SetParentPosition(100, 200);
    ASSERT_EQ(painted.slot.SetIcon("potion.png", 5), 1);
    gui::CSlot paint = parent->GetRoot()->SigPaint().Connect(&painted, &PaintedSlot::OnPaint);
    Frame({40, 40, 40, 255}, "dialogs_slot.png");
    EXPECT_TRUE(Near(Rgb(114, 224), {0, 0, 220})) << "the icon at the parent plus its offset";
    EXPECT_TRUE(Near(Rgb(108, 224), {40, 40, 40})) << "and nothing left of it";
    if (gui_test::GameFontsPresent()) {
        int light = 0;
        for (int y = 220; y < 252; ++y)
            for (int x = 110; x < 142; ++x)
                light += Rgb(x, y)[1] > 150;
        EXPECT_GT(light, 5) << "the count 5 over the icon";
    }
    painted.slot.Destroy();
}

// The time-machine quest's status draws its window 1.4 times its size: the point gauge, 180 wide
// in its script, fills 455 of 1000 of its scaled width; 1000 points come round to an empty gauge.
TEST_F(DialogScreenTest, TheQuestStatusGaugeFillsItsShareOfTheScaledWindow)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."));
    CSideDialogManager::CreateInstance();
    CTMQStatusGui::CreateInstance();
    ASSERT_NE(CTMQStatusGui::GetInstance(), nullptr);
    CTMQStatusGui& status = *CTMQStatusGui::GetInstance();
    status.GetRoot()->SetPosition(100, 100);
    status.Show(true);
    CQelSLEventGenerator::SLTMQNotify(4, 455);
    const std::array<int, 3> fill{90, 200, 250};
    // The gauge's middle row: 118 + 3 down the script, scaled from the window's corner.
    const int row = 100 + static_cast<int>(121 * CTMQStatusGui::kWindowScale);
    Frame({40, 40, 40, 255}, "dialogs_tmq_status.png");
    EXPECT_NEAR(RunOf(row, fill), 0.455 * 180 * CTMQStatusGui::kWindowScale, 3);
    EXPECT_TRUE(Near(Rgb(100 + static_cast<int>(12 * CTMQStatusGui::kWindowScale), row), fill)) << "from its left end";
    CQelSLEventGenerator::SLTMQNotify(4, 1000);
    Frame({40, 40, 40, 255}, "dialogs_tmq_status_empty.png");
    EXPECT_EQ(RunOf(row, fill), 0);
    CTMQStatusGui::DestroyInstance();
    CSideDialogManager::DestoryInstance();
}

// The time-machine quest's result screen over the whole window: the
// experience's four digits centred a full number width left of the middle,
// the label above the middle, and the confirm button at the foot.
TEST_F(DialogScreenTest, TheQuestResultShowsTheExperienceLeftOfTheMiddleAndTheConfirmAtTheFoot)
{
    ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCommonPages("."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQReward("."));
    // The game's dialog set loads the number pages for all of its dialogs.
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf"));
    CQelTriggerSyncManager sync;
    ASSERT_TRUE(sync.Create());
    CTMQRewardGui::CreateInstance();
    ASSERT_NE(CTMQRewardGui::GetInstance(), nullptr);
    CTMQRewardGui& reward = *CTMQRewardGui::GetInstance();
    sTS_KEY key;
    key.byKind = 0;
    key.tID = 11001;
    key.tgID = 0;
    key.tcID = 5;
    key.taID = 0xFF;
    sREWARD_INFO none[CVyrTSContReward::REWARD_SLOTS];
    CQelSLEventGenerator::QuestRewardDialog_Req(key, static_cast<eREWARD_CONTAINER_TYPE>(1), 0, 1, 2, 3, 4,
                                                static_cast<eGRADE_TYPE>(0), 5, none, none, 1234, 0);
    ASSERT_TRUE(reward.IsShow());
    Frame({40, 40, 40, 255}, "dialogs_tmq_reward.png");
    const std::array<int, 3> green{120, 255, 120};
    const int width = reward.GetExpNumber().GetWidth();
    EXPECT_EQ(width, 4 * 24 + 3 * 5) << "four digits five apart";
    // The digits' middle row, 20 below the middle and 16 into the 32-high glyphs.
    const int digits = RunOf(384 + 20 + 16, green);
    EXPECT_GE(digits, 4 * 24 - 4);
    EXPECT_LE(digits, 4 * 24 + 4);
    // Centred on a full width left of the middle: from one and a half widths to half a width left of it.
    EXPECT_TRUE(Near(Rgb(512 - width - width / 2 + 3, 384 + 36), green)) << "the first digit";
    EXPECT_TRUE(Near(Rgb(512 - width / 2 - 3, 384 + 36), green)) << "the last digit";
    EXPECT_FALSE(Near(Rgb(512 - width / 2 + 4, 384 + 36), green)) << "nothing nearer the middle";
    EXPECT_EQ(RunOf(384 - 40 + 12, green), 48) << "the label, centred above the middle";
    const CRectangle confirm = reward.GetConfirm()->GetScreenRect();
    EXPECT_EQ(confirm.bottom, 768 - 40);
    CTMQRewardGui::DestroyInstance();
    sync.Destroy();
}

// A red texture masked by one opaque on its left half and clear on its right:
// the right half shows the blue under it. Beside it, a surface camera's texture
// cleared to black, shown through a render-target surface.
TEST_F(DialogScreenTest, AMaskedQuadShowsOnlyWhereItsMaskIsOpaqueAndACameraTextureReadsBack)
{
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui");
    std::vector<std::uint8_t> red(64 * 64 * 4), mask(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* r = &red[(y * 64 + x) * 4];
            r[0] = 0, r[1] = 0, r[2] = 255, r[3] = 255;
            std::uint8_t* m = &mask[(y * 64 + x) * 4];
            m[0] = m[1] = m[2] = 255;
            m[3] = x < 32 ? 255 : 0;
        }
    ASSERT_TRUE(writeBgraPng("texture/gui/red.png", red, 64, 64));
    // The PNG writer keeps the alpha given: the mask's own.
    ASSERT_NE(stbi_write_png("texture/gui/mask.png", 64, 64, 4, mask.data(), 64 * 4), 0);
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture("red.png");
    gui::CTexture* filter = gui::g_TextureMgr.CreateTexture("mask.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(filter, nullptr);
    CFilteredSurfaceGui masked;
    masked.SetTexture(texture, 0);
    masked.SetFilterTexture(filter);
    masked.SetRect(100, 100, 228, 228);
    CSurfaceCamera camera;
    ASSERT_TRUE(camera.Create(256, 128));
    ASSERT_EQ(camera.CreateTexture(), 1);
    ASSERT_TRUE(camera.CameraBeginUpdate());
    camera.CameraEndUpdate();
    CCameraRenderTargetSurface target;
    target.SetTexture(camera.GetTexture(), 0);
    target.SetRect(400, 100, 656, 228);
    Frame({0, 0, 255, 255}, "dialogs_direct_quads.png", [&] {
        masked.Render();
        target.Render();
    });
    EXPECT_TRUE(Near(Rgb(130, 160), {255, 0, 0}, 20)) << "the texture where the mask is opaque";
    EXPECT_TRUE(Near(Rgb(200, 160), {0, 0, 255}, 20)) << "the blue where it is clear";
    EXPECT_TRUE(Near(Rgb(500, 160), {0, 0, 0}, 20)) << "the camera's cleared texture";
    EXPECT_TRUE(Near(Rgb(380, 160), {0, 0, 255}, 20)) << "and nothing beside it";
    masked.UnsetFilterTexture();
    gui::g_TextureMgr.DeleteTexture(texture);
    gui::g_TextureMgr.DeleteTexture(filter);
    camera.Destroy();
}

TEST_F(DialogScreenTest, TheBackboardIsBlackAtAlpha150)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
    auto* board = new CBackboardGui("Backboard");
    ASSERT_EQ(board->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(board);
    board->SwitchDialog(true);
    Frame({255, 255, 255, 255}, "dialogs_backboard.png");
    // White under black at 150 of 255: 255 x 105 / 255.
    EXPECT_TRUE(Near(Rgb(512, 384), {105, 105, 105}, 3));
    EXPECT_TRUE(Near(Rgb(1, 1), {105, 105, 105}, 3));
}

// The bag's menu opened at (100, 100): its rows of 23 pixels from (147, 147),
// the pressed entry drawn with its surface, the other rows and the rest of the
// screen left as they were.
TEST_F(DialogScreenTest, TheIconMenuLaysItsEntriesOutInRowsBesideThePoint)
{
    using vyr_dialogs_tools::DialogScriptWriter;
    ASSERT_TRUE(DialogScriptWriter::WriteIconPopup(".") && DialogScriptWriter::WriteCalcPopup("."));
    LoadTexts({{"DST_POPUPMENU_HELP", L"Help"},
               {"DST_POPUPMENU_ITEM_SORT", L"Sort"},
               {"DST_MULTIDIALOG_MENU_SMITH_DISASSEMBLE", L"Take apart"},
               {"DST_POPUPMENU_CANCEL", L"Cancel"}});
    ASSERT_TRUE(CPopupManager::CreateInstance());
    CIconPopupGui* menu = CPopupManager::GetInstance()->GetIconPopup();
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 37, 0, 100, 100);
    ASSERT_EQ(menu->GetCount(), 4);
    menu->GetItem(PMW_ITEM_SORT)->GetButton()->SetDown(true);
    Frame({0, 0, 0, 255}, "dialogs_icon_menu.png");
    const std::array<int, 3> pressed{40, 60, 200};
    for (int row = 0; row < 4; ++row) {
        const int y = 147 + 23 * row + 2; // above the label
        EXPECT_EQ(Near(Rgb(150, y), pressed), row == 1) << "row " << row;
    }
    // The pressed entry covers (147, 170) to (314, 192) and no more.
    EXPECT_TRUE(Near(Rgb(147, 170), pressed));
    EXPECT_TRUE(Near(Rgb(313, 191), pressed));
    EXPECT_FALSE(Near(Rgb(146, 180), pressed));
    EXPECT_FALSE(Near(Rgb(314, 180), pressed));
    EXPECT_FALSE(Near(Rgb(150, 169), pressed));
    EXPECT_FALSE(Near(Rgb(150, 192), pressed));
    CPopupManager::DeleteInstance();
}

// Twelve farms, the second selected, then one row scrolled: the selection bar
// stands on window row 0 with its farm, and nowhere else.
TEST_F(DialogScreenTest, TheServerListsSelectionFollowsItsFarmAfterAScroll)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteServerSelect("."));
    LoadTexts({{"DST_LOBBY_CHOICE_SERVER", L"Elige un servidor"},
               {"DST_LOBBY_YOU_CAN_CHOICE_SERVER", L"Puedes elegir un servidor"},
               {"DST_LOBBY_SERVER", L"Servidor"},
               {"DST_LOBBY_CHAR", L"Pers."},
               {"DST_LOBBY_STATE", L"Estado"},
               {"DST_LOBBY_OK", L"Aceptar"},
               {"DST_LOBBY_CANCLE2", L"Cancelar"},
               {"DST_LOBBY_SERVER_NOT_BUSY", L"Libre"},
               {"DST_LOBBY_SERVER_NORMAL", L"Normal"},
               {"DST_LOBBY_SERVER_BUSY", L"Ocupado"},
               {"DST_LOBBY_SERVER_EXCESS", L"Lleno"}});
    ASSERT_TRUE(CLobbyManager::CreateInstance());
    for (int i = 0; i < 12; ++i) {
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = static_cast<std::uint8_t>(i);
        farm.wszGameServerFarmName[0] = static_cast<char16_t>(u'A' + i);
        farm.dwLoad = static_cast<std::uint32_t>(i * 10);
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
    }
    auto* dialog = new CServerSelectGui("ServerSelect");
    ASSERT_EQ(dialog->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    SVyrEventLobbyMessage list{0, 0.0f, 0};
    RWS::CMsg msg(g_EventLobbyMessage, &list);
    dialog->HandleEvents(msg);
    dialog->Show(true);
    CKey key;
    key.m_nState = 1;
    key.m_fX = 60;
    key.m_fY = 112 + 24;
    dialog->OnMouseDown(key);
    dialog->OnMouseUp(key);
    dialog->GetScrollBar()->SetValue(1, 1);
    Frame({20, 24, 40, 255}, "lobby_server_select.png");
    const CRectangle at = dialog->GetRoot()->GetScreenRect();
    const int x = at.left + 22 + 300;
    const std::array<int, 3> plain = Rgb(x, at.top + 108 + 24 * 5 + 12);
    const std::array<int, 3> selected = Rgb(x, at.top + 108 + 12);
    EXPECT_FALSE(Near(selected, plain, 20)) << "the bar stands on window row 0";
    EXPECT_TRUE(Near(Rgb(x, at.top + 108 + 24 + 12), plain, 6)) << "no bar left on window row 1";
    EXPECT_GT(selected[2], selected[0]) << "the selection bar is blue";
    CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    CLobbyManager::DestoryInstance();
}

// The touch screens are laid out for a 720-pixel-high window.
class LobbyScreen720Test : public DialogScreenTest
{
protected:
    LobbyScreen720Test()
    {
        m_w = 1280;
        m_h = 720;
    }
};

TEST_F(LobbyScreen720Test, TheSelectionShowsThreeCardsAndCreateWithTheLastPlayedHighlighted)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelect("."));
    ASSERT_TRUE(CLobbyManager::CreateInstance());
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 1;
    CLobbyManager::GetInstance()->SetServerInfo(&farm);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(1);
    sPC_SUMMARY summaries[3];
    const char16_t* names[] = {u"Kael", u"Mira", u"Toren"};
    for (int i = 0; i < 3; ++i) {
        summaries[i].charId = static_cast<std::uint32_t>(10 + i);
        std::memcpy(summaries[i].awchName, names[i], std::char_traits<char16_t>::length(names[i]) * 2);
        summaries[i].byLevel = static_cast<std::uint8_t>(5 + 10 * i);
    }
    CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(1);
    lobby->SetCharacterInfo(3, summaries);
    ASSERT_TRUE(GetQelStorageManager()->SetData(1000, "Toren"));
    auto* dialog = new CCharSelectGui("CharSelect");
    ASSERT_EQ(dialog->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    SVyrCharStageStateEnter enter{CHAR_STAGE_STATE_SELECT_ENTER};
    RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
    dialog->HandleEvents(msg);
    GetQelStorageManager()->SetData(1000, "");
    ASSERT_EQ(dialog->GetCardCount(), 4);
    ASSERT_EQ(dialog->GetSelectedCard(), 2);
    EXPECT_EQ(dialog->GetCardName(3)->GetText(), L"+  Crear personaje");
    Frame({8, 8, 12, 255}, "lobby_char_select.png");

    const int top = (720 - 88 * 4) / 2;
    const int x = 1280 - 456 + 410; // right of the card texts
    const std::array<int, 3> plain = Rgb(x, top + 40);
    const std::array<int, 3> lit = Rgb(x, top + 88 * 2 + 40);
    EXPECT_FALSE(Near(plain, {8, 8, 12}, 4)) << "the first card is drawn";
    EXPECT_TRUE(Near(Rgb(x, top + 88 + 40), plain, 4)) << "the second card is plain";
    EXPECT_GT(lit[0], lit[2]) << "the highlight is warm over the third card";
    EXPECT_TRUE(Near(Rgb(x, top + 88 * 4 + 40), {8, 8, 12}, 4)) << "nothing below the create card";
    EXPECT_TRUE(Near(Rgb(1280 - 456 - 20, top + 40), {8, 8, 12}, 4)) << "the cards stand at the right";
    EXPECT_FALSE(Near(Rgb(36 + 260, 28 + 4), {8, 8, 12}, 4)) << "the information box is drawn";
    EXPECT_FALSE(Near(Rgb((1280 - 480) / 2 + 10, 720 - 104 + 4), {8, 8, 12}, 4)) << "Play is drawn";

    CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    CLobbyManager::DestoryInstance();
}

TEST_F(LobbyScreen720Test, TheCreationWizardShowsEachOfItsFourSteps)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharCreate("."));
    LoadTexts({{"DST_LOBBY_CHARACTER_MAKE", L"Crear personaje"},
               {"DST_LOBBY_GENDER", L"G\u00E9nero"},
               {"DST_AVATAR_SEX_MALE", L"Hombre"},
               {"DST_AVATAR_SEX_FEMALE", L"Mujer"},
               {"DST_LOBBY_HAIR", L"Peinado"},
               {"DST_LOBBY_HAIRCOLOR", L"Color de pelo"},
               {"DST_LOBBY_FACE", L"Cara"},
               {"DST_LOBBY_SKIN", L"Piel"},
               {"DST_LOBBY_RANDOM_CHOICE", L"Al azar"},
               {"DST_STATUS_NAME", L"Nombre"},
               {"DST_LOBBY_MAKE", L"Crear"}});
    m_global->m_uiFunctionFlag = 7;
    auto* screen = new CCharCreateGuiGui("CharCreate");
    ASSERT_EQ(screen->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(screen);
    for (int state : {CHAR_STAGE_STATE_MAKE_ENTER, CHAR_STAGE_STATE_MAKE_IDLE}) {
        SVyrCharStageStateEnter enter{static_cast<std::uint8_t>(state)};
        RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
        screen->GetPartPicker()->HandleEvents(msg);
        screen->HandleEvents(msg);
    }
    screen->GetNameInput()->SetText(L"Kael");
    const RwRGBA back{8, 8, 12, 255};
    for (int step = 0; step < 4; ++step) {
        ASSERT_EQ(screen->GetStep(), step);
        Frame(back, "lobby_char_create_step" + std::to_string(step) + ".png");
        EXPECT_FALSE(Near(Rgb(36 + 10, 80 + 10), {8, 8, 12}, 4)) << "the panel is drawn on step " << step;
        EXPECT_TRUE(Near(Rgb(700, 360), {8, 8, 12}, 4)) << "nothing right of the panel on step " << step;
        const std::array<int, 3> next = Rgb(292 + 10, 552 + 5);
        EXPECT_GT(next[0], next[2]) << "the next button is orange on step " << step;
        if (step == 0) {
            EXPECT_EQ(screen->GetOptionCount(), 3);
            const std::array<int, 3> lit = Rgb(86 + 10, 80 + 104 + 40);
            EXPECT_GT(lit[0], lit[2]) << "the human card is highlighted";
        }
        if (step == 3) {
            EXPECT_FALSE(Near(Rgb(56 + 470, 80 + 152 + 5), {8, 8, 12}, 30)) << "the name field is drawn";
        }
        screen->OnClickSiguienteMovil(nullptr);
    }
    CQelPLGuiManager::GetInstance()->RemoveGui(screen);
    screen->Destroy();
    delete screen;
}

} // namespace

// The hand-in's touch panel at 1024 x 768: a 984 x 696 panel on screen, the
// default card on the first reward row, two selectable cards below, and the
// chosen one framed in orange.
TEST_F(DialogScreenTest, TheHandInPanelShowsItsCardsAndFramesTheChosenOne)
{
    ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
    CQelTriggerSyncManager sync;
    ASSERT_TRUE(sync.Create());
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto hub = std::make_unique<CQuestGui>();
    ASSERT_TRUE(hub->Create());
    CQuestRewardGui& handIn = *hub->GetQuestReward();
    sTS_KEY key;
    key.byKind = 0;
    key.tID = 1202;
    key.tgID = 0;
    key.tcID = 3;
    sREWARD_INFO basic[CVyrTSContReward::REWARD_SLOTS], select[CVyrTSContReward::REWARD_SLOTS];
    basic[0] = {2, 0, 120};
    select[0] = {4, 0, 40};
    select[1] = {7, 0, 2};
    CQelSLEventGenerator::QuestRewardDialog_Req(key, static_cast<eREWARD_CONTAINER_TYPE>(0), 0, 1, 2, 3, 4,
                                                static_cast<eGRADE_TYPE>(-1), 5, basic, select, 120, 40);
    ASSERT_TRUE(handIn.IsShow());
    CKey at;
    at.m_fX = static_cast<float>(handIn.GetSlotRect(1).left + 20);
    at.m_fY = static_cast<float>(handIn.GetSlotRect(1).top + 20);
    handIn.OnMouseDown(at);
    handIn.OnMouseUp(at);
    ASSERT_EQ(handIn.GetChosenReward(), 1);
    Frame({0, 0, 0, 255}, "dialogs_quest_reward.png");

    const CRectangle panel = handIn.GetRoot()->GetScreenRect();
    EXPECT_EQ(panel.GetWidth(), 984);
    EXPECT_EQ(panel.GetHeight(), 696);
    EXPECT_GE(panel.left, 0) << "the regular dialogs' row places it after it opens";
    EXPECT_LE(panel.right, 1024);
    // Without its image the panel is its own flat colour, the frames theirs.
    const auto blend = [](int colour, int alpha) { return colour * alpha / 255; };
    const std::array<int, 3> back{blend(20, 235), blend(24, 235), blend(40, 235)};
    EXPECT_TRUE(Near(Rgb(panel.left + 10, panel.bottom - 10), back)) << "the panel";
    const auto frameAt = [&](int slot) {
        const CRectangle card = handIn.GetSlotRect(slot);
        return Rgb(panel.left + card.left + 14, panel.top + card.top + 2);
    };
    // The frame's (60, 64, 90) at alpha 220 over the panel.
    EXPECT_TRUE(Near(frameAt(0), {54, 58, 83}, 8)) << "a card's frame over the panel";
    EXPECT_TRUE(Near(frameAt(1), {255, 170, 50}, 8)) << "the chosen card";
    EXPECT_EQ(handIn.GetSlotRect(4).top + 144 + 34, handIn.GetSlotRect(0).top) << "the default row above";
    EXPECT_FALSE(Near(Rgb(panel.left + handIn.GetSlotRect(2).left + 14, panel.top + handIn.GetSlotRect(2).top + 2),
                      {54, 58, 83}, 8))
        << "no third selectable card";

    hub->Destroy();
    hub.reset();
    CDialogManager::DestoryInstance();
    sync.Destroy();
}

// A name wider than its card splits at the space nearest its middle; a name
// without one at the middle, each line shortened with "...".
TEST_F(DialogScreenTest, ARewardNameSplitsNearItsMiddleAndEachLineIsShortened)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "needs the game fonts");
    auto root = std::make_unique<gui::CComponent>(CRectangle(0, 0, 300, 200), nullptr, nullptr);
    gui::CStaticBox* box = CQuestMovil::Caja(root.get(), 150, 0xEEE6E6, 0x28);
    box->SetPosition(CRectangle(0, 0, 110, 44));
    CQuestMovil::AjustarNombre(box, L"Oro");
    EXPECT_EQ(std::wstring(box->GetText()), L"Oro") << "fits";
    CQuestMovil::AjustarNombre(box, L"Espada larga de hierro");
    const std::wstring split = box->GetText();
    const auto feed = split.find(L'\n');
    ASSERT_NE(feed, std::wstring::npos) << std::string(split.begin(), split.end());
    EXPECT_TRUE(split.starts_with(L"Espada l"));
    EXPECT_TRUE(split.substr(feed + 1).starts_with(L"de")) << "split at the space nearest the middle, dropped";
    CQuestMovil::AjustarNombre(box, std::wstring(40, L'M'));
    const std::wstring cut = box->GetText();
    const auto mid = cut.find(L'\n');
    ASSERT_NE(mid, std::wstring::npos);
    EXPECT_TRUE(cut.substr(0, mid).ends_with(L"...")) << "no space: cut at the middle, then shortened";
    EXPECT_TRUE(cut.ends_with(L"..."));
    EXPECT_EQ(CQuestMovil::Recortar(box, L"M", 1), L"M") << "one character stays without dots";
}
