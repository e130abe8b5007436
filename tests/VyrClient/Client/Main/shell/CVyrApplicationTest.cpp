// The client application's first form over the demo data, the gamma
// controller, the screenshot add-in, the movie player and the failure file.
#include "VyrClient/Client/Main/ui/options/CTeleportProposalManager.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"
#include "VyrClient/Client/Main/shell/CDumpCmdManager.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "presentation/core/QelPLGlobal.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/shell/CQelGammaController.h"
#include "VyrClient/Client/Main/shell/CVYRAddinManager.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "core/QelCharsetPrint.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "port/input/CSdlInputSource.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "port/download/StateFiles.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "network/QelClientNet.h"
#if VYR_HAS_ENGINE
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxDevice.h"
#include "tests/support/VyrTestPaths.h"
#include "tests/support/WrittenOnce.h"
#include "port/gpu/rwgpu.h"
// The library keeps its decoder file-local; this program reads PNGs with its own (PngPicture.cpp).
#include <stb_image.h>
#endif

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CStringLocalConverter.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "sound/QelSoundManager.h"
#include "sound/QelSoundGlobal.h"
#include "port/audio/FmodShimHooks.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class InFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old = fs::current_path();
        dir = fs::temp_directory_path() / ("vyr_app_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        // The game data tables the start loads from the data folder.
        // The demo's tables and start files: written once a program, copied for each case.
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "demo start",
            [](const std::string& folder) {
                return vyr_demo::WriteTablesDemo(folder + "/data") && vyr_demo::WriteBootDemo(folder);
            },
            "."));
        // The configuration the data download writes; its login server is a closed port.
        vyr::AsegurarConfig(dir.string());
    }
    void TearDown() override
    {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path old, dir;
};

TEST_F(InFolder, CreateFailAppendsOneLinePerFailure)
{
    VyrCreateFail(415);
    VyrCreateFail(697);
    EXPECT_EQ(Read("create_fail.txt"),
              "CreateSubSystem failed at VyrApplication:415\nCreateSubSystem failed at VyrApplication:697\n");
}

// Every table the client names is loaded from the demo data, the world's own
// tables through its record; an id the client does not name stays empty.
void ExpectTheDemoTables(CTableContainer* tables)
{
    ASSERT_NE(tables, nullptr);
    int loaded = 0;
    for (unsigned id = 0; id < CTableContainer::TABLE_COUNT; ++id)
        loaded += tables->GetTable(static_cast<CTableContainer::eTABLE>(id)) != nullptr;
    EXPECT_EQ(loaded, 54); // the 55 named tables but the texts, which are kept apart
    EXPECT_NE(tables->GetTextAllTable(), nullptr);
    EXPECT_NE(tables->GetTable(CTableContainer::TABLE_ITEM), nullptr);
    EXPECT_EQ(tables->GetTable(CTableContainer::TABLE_STATUS_TRANSFORM), nullptr);
    ASSERT_NE(tables->GetPcTable(), nullptr);
    EXPECT_NE(tables->GetPcTable()->FindData(1), nullptr);
    ASSERT_NE(tables->GetWorldTable(), nullptr);
    // The demo world, and the same world under a party arena's rules.
    EXPECT_EQ(tables->GetWorldTable()->GetNumberOfTables(), 2u);
    EXPECT_NE(tables->GetObjectTable(1), nullptr);
    EXPECT_NE(tables->GetNpcSpawnTable(1), nullptr);
    EXPECT_EQ(tables->GetObjectTable(2), nullptr);
}

TEST_F(InFolder, CreateRunsTheStepsThatExistAndDestroyUndoesThem)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CVyrApplication app;
        EXPECT_EQ(VyrGetInputSource()->GetListener(), CVyrInputEventListener::GetInstance());
        // The system options saved by an earlier run are read before the start.
        GetQelStorageManager()->SetData(4001, 0.25f);
        ASSERT_TRUE(Logic_SaveSystemOption());
        GetQelStorageManager()->SetData(4001, 0.5f);
        ASSERT_TRUE(app.Create(nullptr, 50, 50, 1024, 768, false));
        EXPECT_FLOAT_EQ(GetQelStorageManager()->GetFloatData(4001), 0.25f);
        GetQelStorageManager()->SetData(4001, 0.5f);
        // Their background volume reaches its six groups only.
        if (CQelSoundManager::IsUsableSound()) {
            for (int group : {1, 2, 3, 8, 9, 11})
                EXPECT_FLOAT_EQ(CQelSoundManager::GetInstance()->GetGroupVolume(group), 0.25f) << group;
            EXPECT_NE(CQelSoundManager::GetInstance()->GetGroupVolume(0), 0.25f);
        }
        const RWS::CEventId& plMessage = *Helper_GetPLEventEntries().front().pId;
        EXPECT_NE(plMessage.GetRegisteredMsgs(), nullptr);
        ASSERT_NE(CQelPLPropertyContainer::GetInstance(), nullptr);
        EXPECT_NE(CQelPLPropertyContainer::GetInstance()->GetProperty(PLENTITY_WATER, "QelWorldWater"), nullptr);
        EXPECT_NE(gui::CGlobalComponent::GetInstance()->GetToolTip(), nullptr);
        EXPECT_NE(gui::CStringLocalConverter::GetInstance(), nullptr);
        EXPECT_NE(CLobbyManager::GetInstance(), nullptr);
        EXPECT_NE(CMoviePlayer::GetInstance(), nullptr);
        EXPECT_NE(CVYRAddinManager::GetInstance(), nullptr);
        EXPECT_NE(CTeleportProposalManager::GetInstance(), nullptr);
        // The visual manager is the scene manager; the GUI it makes and drives is the bridge's.
        ASSERT_NE(app.GetVisualManager(), nullptr);
        EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), app.GetVisualManager());
        EXPECT_NE(CQelPLGuiManager::GetInstance()->GetGuiManager(), nullptr);
        EXPECT_TRUE(CVyrApplication::MissingCreateSteps().empty());
        // The simulation names NPC jobs through the client's texts.
        EXPECT_STREQ(Logic_GetSLNPCJobName(200), L"Maestro Gacha");
        // Every option section applies through the client's function: the texture level here.
        const unsigned int quality = CQelPLOptionManager::GetTextureQuality();
        GetQelStorageManager()->SetData(2017, 0);
        EXPECT_TRUE(GetQelStorageManager()->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, 0x1000));
        EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), 2u);
        GetQelStorageManager()->SetData(2017, 2);
        CQelPLOptionManager::SetTextureQuality(quality);
        // The arena's crowd direction from the demo data.
        ASSERT_NE(CQelSLQVTCrowdManager::m_pInstance, nullptr);
        EXPECT_NE(CQelSLQVTCrowdManager::m_pInstance->FindController("Crowd_Cheer"), nullptr);
        EXPECT_EQ(std::find(CVyrApplication::MissingCreateSteps().begin(), CVyrApplication::MissingCreateSteps().end(),
                            std::string_view("tournament crowd direction")),
                  CVyrApplication::MissingCreateSteps().end());
#if VYR_HAS_ENGINE
        // The scene is drawn through the post-effect camera, the presentation's active camera.
        ASSERT_NE(CQelPostEffectCamera::GetInstance(), nullptr);
        EXPECT_EQ(app.GetMainCamera(), CQelPostEffectCamera::GetInstance());
        EXPECT_EQ(static_cast<CQelApplication&>(app).GetCamera(), CQelPostEffectCamera::GetInstance());
        EXPECT_EQ(CQelPLGlobal::m_RwCamera, CQelPostEffectCamera::GetInstance()->GetCamera());
        EXPECT_NE(CQelPLGlobal::m_RwCamera, CQelPostEffectCamera::GetInstance()->GetMainCamera())
            << "the scene has its own target";
        float w = 0, h = 0;
        CQelPostEffectCamera::GetInstance()->GetScreenSize(w, h);
        EXPECT_GT(w, 0.0f);
        EXPECT_GT(h, 0.0f);
        // The simulation's game camera drives that camera: its field of view and its reset look-at.
        CQelGameCameraManager* gameCamera = CQelGameCameraManager::GetInstance();
        ASSERT_NE(gameCamera, nullptr);
        gameCamera->SetFov(60.0f);
        EXPECT_FLOAT_EQ(CQelPostEffectCamera::GetInstance()->GetFov(), 60.0f);
        // The normal camera places itself first (no avatar yet: around the origin), then the engine camera looks.
        gameCamera->ResetCamera();
        const RwV3d eye = gameCamera->GetCameraPos();
        const RwV3d target = gameCamera->GetLookAt();
        const RwMatrix* view = RwFrameGetMatrix(RwCameraGetFrame(CQelPLGlobal::m_RwCamera));
        EXPECT_FLOAT_EQ(view->pos.z, eye.z);
        EXPECT_NEAR(eye.z, -9.848f, 1e-3f) << "ten behind at a pitch of 10";
        const float dy = target.y - eye.y, dz = target.z - eye.z;
        const float length = std::sqrt(dy * dy + dz * dz);
        EXPECT_NEAR(view->at.z, dz / length, 1e-5f);
#endif
        // A full-screen movie draws without the post effects; its end gives back what the HDR option says.
        for (const bool hdr : {true, false}) {
            GetQelStorageManager()->SetData(2018, hdr);
            CQelPostEffectCamera::SetPostEffectFilters(hdr ? 0 : 1);
            Logic_SetOptionMoviePlay();
            EXPECT_EQ(CQelPostEffectCamera::GetPostEffectFilters(), 0) << hdr;
            EXPECT_EQ(app.GetRenderEnable(), 0);
            Logic_SetOptionMovieStop();
            EXPECT_EQ(CQelPostEffectCamera::GetPostEffectFilters(), hdr ? 1 : 0) << hdr;
            EXPECT_EQ(app.GetRenderEnable(), 1);
        }
        GetQelStorageManager()->SetData(2018, true);
        ASSERT_NE(app.GetGammaController(), nullptr);
        EXPECT_TRUE(app.GetGammaController()->IsCreated());
        EXPECT_FALSE(fs::exists("create_fail.txt"));
        ExpectTheDemoTables(API_GetTableContainer());
        CQelApplication::m_uiFrameRate = 0;
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(app.Iterate());
        EXPECT_EQ(app.GetUpdateCount(), 5u);
        // The last step asked for the login stage; the first frame's queue pass made it.
        ASSERT_NE(app.GetStageManager(), nullptr);
        EXPECT_TRUE(app.GetStageManager()->ExistStage("LogIn"));
        EXPECT_EQ(CVyrGlobal::GetInstance(), &app.GetGlobal());
        CQelApplication::m_uiFrameRate = 1000;
        app.Destroy();
        EXPECT_EQ(CLobbyManager::GetInstance(), nullptr);
        EXPECT_EQ(CMoviePlayer::GetInstance(), nullptr);
        EXPECT_EQ(API_GetTableContainer(), nullptr);
        EXPECT_EQ(app.GetSdlWindow(), nullptr);
        EXPECT_EQ(CStageManager::GetInstance(), nullptr);
        EXPECT_EQ(CTeleportProposalManager::GetInstance(), nullptr);
        EXPECT_EQ(CQelPostEffectCamera::GetInstance(), nullptr);
        EXPECT_EQ(CQelPLGlobal::m_RwCamera, nullptr);
        EXPECT_EQ(CQelSLQVTCrowdManager::m_pInstance, nullptr);
        EXPECT_EQ(plMessage.GetRegisteredMsgs(), nullptr);
        EXPECT_EQ(CQelPLPropertyContainer::GetInstance()->GetProperty(PLENTITY_WATER, "QelWorldWater"), nullptr);
        EXPECT_EQ(gui::CGlobalComponent::GetInstance()->GetToolTip(), nullptr);
        EXPECT_EQ(gui::CStringLocalConverter::GetInstance(), nullptr);
        EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), nullptr);
        EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetGuiManager(), nullptr);
        EXPECT_EQ(Logic_GetSLNPCJobName(200), nullptr);
    }
    EXPECT_EQ(CQelApplication::m_pInstance, nullptr);
    EXPECT_EQ(CQelPLPropertyContainer::GetInstance(), nullptr);
    SDL_Quit();
}

// A headless run on fixed frames mixes its silent sound output by game time: each frame mixes one
// frame's samples (16 ms at 48 kHz) however long the machine took over it, so a sound ends in the same
// frame of every run. The frames run back to back, far faster than the time they stand for.
TEST_F(InFolder, FixedFramesMixTheSilentSoundByGameTimeNotTheWallClock)
{
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("FMODSHIM_OUTPUT", "null", 1);
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CVyrApplication app;
        ASSERT_TRUE(app.Create(nullptr, 50, 50, 640, 480, false));
        ASSERT_TRUE(CQelSoundManager::IsUsableSound());
        bool silent = false;
        ASSERT_EQ(FMODSHIM_System_IsSilent(CQelSoundGlobal::m_pFMODSystem, &silent), FMOD_OK);
        ASSERT_TRUE(silent);
        std::uint64_t mixed = 0;
        FMODSHIM_System_SetMixTap(CQelSoundGlobal::m_pFMODSystem,
                                  [&mixed](const float*, std::uint64_t frames, std::uint32_t) { mixed += frames; });
        app.SetBackToBackFrames(true);
        CQelApplication::m_uiFrameRate = 0;
        for (std::uint64_t frame = 1; frame <= 6; ++frame) {
            ASSERT_TRUE(app.Iterate());
            EXPECT_EQ(mixed, frame * 768) << "frame " << frame;
        }
        FMODSHIM_System_SetMixTap(CQelSoundGlobal::m_pFMODSystem, nullptr);
        CQelApplication::m_uiFrameRate = 1000;
        app.Destroy();
    }
    SDL_Quit();
    ::unsetenv("FMODSHIM_OUTPUT");
    ::unsetenv("VYR_FRAME_MS");
}

// A property file the start cannot read stops it before the camera, with its
// line in the failure file.
TEST_F(InFolder, AMissingPropertyFileStopsTheStartAt548)
{
    fs::remove(fs::path("script") / "waterproperty.xml");
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        rwstest::ReportCapture reports;
        CVyrApplication app;
        EXPECT_FALSE(app.Create(nullptr, 50, 50, 1024, 768, false));
        EXPECT_NE(reports.Text().find("Property container load fail"), std::string::npos);
        EXPECT_EQ(Read("create_fail.txt"), "CreateSubSystem failed at VyrApplication:548\n");
        EXPECT_EQ(CQelPostEffectCamera::GetInstance(), nullptr) << "nothing after the properties was made";
        app.Destroy();
    }
    SDL_Quit();
}

// Without the crowd direction file (or with one cut short) the start stops
// after the simulation, with the file's name and no line in the failure file.
TEST_F(InFolder, AMissingOrCutDirectionFileStopsTheStart)
{
    // The loose folder is read only while no property pack stands in for it.
    for (const char* pack : {"prop.pak", "prop0.pak"})
        fs::remove(fs::path("pack_local") / pack);
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut);
        const fs::path file = fs::path("property") / "OskaruDirection.dtf";
        if (cut)
            fs::resize_file(file, fs::file_size(file) - 3);
        else
            fs::rename(file, "kept.dtf");
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        {

#if VYR_HAS_ENGINE
            RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
            rwstest::ReportCapture reports;
            CVyrApplication app;
            EXPECT_FALSE(app.Create(nullptr, 50, 50, 1024, 768, false));
            EXPECT_NE(reports.Text().find("Can not load scprit file of name : .\\property\\OskaruDirection.dtf"),
                      std::string::npos);
            EXPECT_FALSE(fs::exists("create_fail.txt"));
            EXPECT_EQ(CStageManager::GetInstance(), nullptr) << "nothing after the direction was made";
            app.Destroy();
        }
        SDL_Quit();
        if (!cut)
            fs::rename("kept.dtf", file);
    }
}

// A UI configuration cut short or a folder in its place stops the start at
// 487 with the file's name and what was wrong in the failure file.
TEST_F(InFolder, ADamagedUIConfigurationStopsTheStartNamingTheFile)
{
    const fs::path file = fs::path("script") / "UIConfig.xml";
    const std::string whole = Read(file);
    ASSERT_GT(whole.size(), 200u);
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "cut at 200 bytes");
        fs::remove(file);
        if (folder)
            fs::create_directories(file);
        else
            std::ofstream(file, std::ios::binary) << whole.substr(0, 200);
        fs::remove("create_fail.txt");
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        {
#if VYR_HAS_ENGINE
            RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
            rwstest::ReportCapture reports;
            CVyrApplication app;
            EXPECT_FALSE(app.Create(nullptr, 50, 50, 1024, 768, false));
            const std::string said = Read("create_fail.txt");
            EXPECT_EQ(
                said.rfind("CreateSubSystem failed at VyrApplication:487: .\\script\\UIConfig.xml: not loaded: ", 0),
                0u)
                << said;
            EXPECT_NE(said.find(folder ? "not a file" : "(line "), std::string::npos) << said;
            EXPECT_NE(reports.Text().find("UI configuration .\\script\\UIConfig.xml"), std::string::npos);
            app.Destroy();
        }
        SDL_Quit();
        fs::remove_all(file);
    }
}

// The first font of the table damaged, or the table gone: the start stops at
// 595 naming the file and its cause in the failure file and the error log.
TEST_F(InFolder, ADamagedFontStopsTheStartNamingTheFile)
{
    const struct {
        const char* damage;
        const char* said;
    } rows[] = {
        {"font", "CreateSubSystem failed at VyrApplication:595: font font/DejaVuSans.ttf: damaged"},
        {"table", "CreateSubSystem failed at VyrApplication:595: font table .\\gui\\Font\\GuiFont.def: cannot be read"},
    };
    const fs::path font = fs::path("font") / "DejaVuSans.ttf", table = fs::path("gui") / "Font" / "GuiFont.def";
    const std::string fontBytes = Read(font), tableBytes = Read(table);
    ASSERT_GT(fontBytes.size(), 1000u);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.damage);
        fs::remove(font);
        std::ofstream(font, std::ios::binary) << (std::string(r.damage) == "font" ? "not a font" : fontBytes);
        if (std::string(r.damage) == "table")
            fs::remove(table);
        fs::remove("create_fail.txt");
        ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        {
#if VYR_HAS_ENGINE
            RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
#endif
            CVyrApplication app;
            EXPECT_FALSE(app.Create(nullptr, 50, 50, 1024, 768, false));
            const std::string said = Read("create_fail.txt");
            EXPECT_EQ(said.rfind(r.said, 0), 0u) << said;
            app.Destroy();
        }
        SDL_Quit();
        std::ofstream(font, std::ios::binary) << fontBytes;
        std::ofstream(table, std::ios::binary) << tableBytes;
    }
}

#if VYR_HAS_ENGINE
// F11 and Alt+Enter switch the desktop window to full screen and back.
TEST_F(InFolder, FullScreenKeysToggleTheVideoMode)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        CVyrApplication app;
        // Opened smaller than the screen's 1024 x 768: no smaller than that then.
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 800, 600, false));
        EXPECT_EQ(app.IsFullScreen(), 0);
        EXPECT_EQ(RwEngineGetCurrentVideoMode(), 0);
        const auto keyCode = [&](SDL_Keycode key, SDL_Keymod mod) {
            SDL_Event e{};
            e.type = SDL_EVENT_KEY_DOWN;
            e.key.key = key;
            e.key.mod = mod;
            return app.HandleSdlEvent(&e);
        };
        keyCode(SDLK_F11, SDL_KMOD_NONE); // it goes on to the game, which reloads its interface on it
        EXPECT_EQ(app.IsFullScreen(), 1);
        EXPECT_EQ(RwEngineGetCurrentVideoMode(), 1);
        EXPECT_TRUE(keyCode(SDLK_RETURN, SDL_KMOD_LALT));
        EXPECT_EQ(app.IsFullScreen(), 0);
        EXPECT_EQ(RwEngineGetCurrentVideoMode(), 0);
        EXPECT_FALSE(keyCode(SDLK_RETURN, SDL_KMOD_NONE)) << "Enter alone is no switch";
        EXPECT_EQ(app.IsFullScreen(), 0);
        // In a window a new mode size sizes the window, within the screen's 1024 x 768 and no smaller than
        // the window's own 800 x 600; F11 then still switches, and back in the window the size is the same.
        const struct {
            int width, height, w, h;
        } sizes[] = {{900, 700, 900, 700}, {20000, 20000, 1024, 768}, {100, 100, 800, 600}, {1024, 700, 1024, 700}};
        for (const auto& s : sizes) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
            EXPECT_TRUE(app.ChangeVideoMode(s.width, s.height, 32));
            EXPECT_EQ(app.IsFullScreen(), 0);
            EXPECT_EQ(app.GetModeWidth(), s.w);
            EXPECT_EQ(app.GetModeHeight(), s.h);
            EXPECT_EQ(app.GetClientWidth(), s.w);
            EXPECT_EQ(app.GetClientHeight(), s.h);
            int x = -1, y = -1;
            ASSERT_TRUE(SDL_GetWindowPosition(app.GetSdlWindow(), &x, &y));
            EXPECT_GE(x, 0) << "on the screen";
            EXPECT_LE(x + s.w, 1024);
            EXPECT_GE(y, 0);
            EXPECT_LE(y + s.h, 768);
        }
        keyCode(SDLK_F11, SDL_KMOD_NONE);
        EXPECT_EQ(app.IsFullScreen(), 1);
        // In full screen a size the display lacks takes the closest it has: here its one 1024 x 768.
        EXPECT_TRUE(app.ChangeVideoMode(20000, 20000, 32));
        EXPECT_EQ(app.IsFullScreen(), 1);
        EXPECT_EQ(app.GetModeWidth(), 1024);
        EXPECT_EQ(app.GetModeHeight(), 768);
        keyCode(SDLK_F11, SDL_KMOD_NONE);
        EXPECT_EQ(app.IsFullScreen(), 0);
        EXPECT_EQ(app.GetClientWidth(), 1024);
        EXPECT_EQ(app.GetClientHeight(), 700);
        app.Destroy();
    }
    SDL_Quit();
}

// A run that ends itself leaves the PNG of its last presented frame: opaque,
// the clear colour, and the information rows lit at the top right.
TEST_F(InFolder, ScreenshotOfTheEngineFrameIsOpaqueWithTheOverlay)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    const std::string png = (dir / "shot.png").string();
    // The GPU layer's fixed-function shader packs, which the boot copies into the data folder.
    ::setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    ::setenv("VYR_QUIT_AFTER_MS", "0", 1);
    ::setenv("VYR_SHOT", png.c_str(), 1);
    {
        // As the boot does: the renderer, and the screen size it draws at.
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(1024, 768);
        CVyrApplication app;
        ::unsetenv("VYR_QUIT_AFTER_MS");
        ::unsetenv("VYR_SHOT");
        ASSERT_TRUE(app.Create(nullptr, 50, 50, 1024, 768, false));
        ASSERT_NE(app.GetCharset(), nullptr);
        EXPECT_EQ(CQelApplication::m_uiFrameRate, 60u);
        app.SetShowFps(1); // as the graphic option does
        CQelApplication::m_uiFrameRate = 0;
        int frames = 0;
        while (app.Iterate() && frames < 100)
            ++frames;
        CQelApplication::m_uiFrameRate = 1000;
        app.Destroy();
    }
    SDL_Quit();
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << png;
    ASSERT_GT(w, 300);
    ASSERT_GT(h, 40);
    size_t transparent = 0, lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (size_t(y) * size_t(w) + size_t(x)) * 4;
            if (p[3] != 255)
                ++transparent;
            if (x >= w - 300 && y < 40 && p[0] > 200 && p[1] > 200 && p[2] > 200)
                ++lit;
        }
    EXPECT_EQ(transparent, 0u);
    EXPECT_GT(lit, 50u); // "FPS: ..."
    const unsigned char* corner = pixels + (size_t(h - 1) * size_t(w)) * 4;
    EXPECT_EQ(corner[0] | corner[1] | corner[2], 0);
    stbi_image_free(pixels);
}
#endif

TEST(CVyrInputEventListener, ButtonMapping)
{
    EXPECT_EQ(CVyrInputEventListener::MapButton(0), 0);
    EXPECT_EQ(CVyrInputEventListener::MapButton(1), 2);
    EXPECT_EQ(CVyrInputEventListener::MapButton(2), 1);
}

class FullScreenApp : public CQelApplication
{
public:
    FullScreenApp() { m_bFullScreen = 1; }
    ~FullScreenApp() override { m_pInstance = nullptr; }
    void SetFull(bool f) { m_bFullScreen = f; }
};

TEST(CQelGammaController, RampValues)
{
    std::uint16_t ramp[3][256];
    CQelGammaController::ComputeRamp(1.0f, ramp);
    EXPECT_EQ(ramp[0][0], 256);
    for (int i = 1; i < 256; ++i)
        ASSERT_EQ(ramp[1][i], i * 256) << i;
    EXPECT_EQ(ramp[2][255], 0xFF00);
    CQelGammaController::ComputeRamp(2.2f, ramp);
    EXPECT_EQ(ramp[0][1], 5376);
    EXPECT_EQ(ramp[0][128], 47872);
}

TEST(CQelGammaController, NudgeAlternatesInFullScreenOnly)
{
    RWS::CEventHandler::Open(0, 0);
    ASSERT_TRUE(API_CoreInit());
    {
        FullScreenApp app;
        CQelGammaController g;
        ASSERT_TRUE(g.Create(0.0f));
        EXPECT_FALSE(g.Create(0.0f));
        g.SetGamma(2.2f);
        EXPECT_FLOAT_EQ(g.GetCurrentGamma(), 2.2f);
        g.SetGamma(2.2f);
        EXPECT_NEAR(g.GetCurrentGamma(), 2.19f, 1e-5);
        g.SetGamma(2.19f);
        EXPECT_NEAR(g.GetCurrentGamma(), 2.20f, 1e-5);
        // Back to full screen through the core's notification re-applies with a nudge.
        API_CoreToggleFullScreenNotify(true);
        EXPECT_NEAR(g.GetCurrentGamma(), 2.19f, 1e-5);
        API_CoreToggleFullScreenNotify(false);
        EXPECT_NEAR(g.GetCurrentGamma(), 2.19f, 1e-5);
        app.SetFull(false);
        const std::uint16_t before = g.GetRamp(0)[128];
        g.SetGamma(1.0f); // windowed: stored, ramp untouched
        EXPECT_FLOAT_EQ(g.GetCurrentGamma(), 1.0f);
        EXPECT_EQ(g.GetRamp(0)[128], before);
        g.Destroy();
    }
    API_CoreTerminate();
    RWS::CEventHandler::Close();
}

TEST_F(InFolder, ScreenshotBecomesAJpegBesideIt)
{
    VYR_SKIP_UNLESS_INSTALLED(std::system("command -v convert >/dev/null 2>&1") == 0, "ImageMagick missing");
    fs::create_directories("ScreenShot");
    ASSERT_EQ(std::system("convert -size 64x32 gradient:red-blue BMP3:ScreenShot/2026-12-16-20-00-00.bmp"), 0);
    RWS::CEventHandler::Open(0, 0);
    API_SLRegisterShellEvents();
    CVYRAddinManager::Init();
    std::string path = "./ScreenShot/2026-12-16-20-00-00.bmp";
    SQelEventScreenShot payload{path.c_str()};
    RWS::CMsg msg(g_EventScreenShot, &payload);
    EXPECT_TRUE(RWS::_SendMsg(msg));
    CVYRAddinManager::ShutDown();
    API_SLUnRegisterShellEvents();
    RWS::CEventHandler::Close();
    ASSERT_TRUE(fs::exists("ScreenShot/2026-12-16-20-00-00.jpg"));
    EXPECT_TRUE(fs::exists("ScreenShot/2026-12-16-20-00-00.bmp"));
    FILE* p = popen("identify -format '%m %w %h' ScreenShot/2026-12-16-20-00-00.jpg", "r");
    char out[64] = {};
    ASSERT_NE(p, nullptr);
    ASSERT_NE(fgets(out, sizeof out, p), nullptr);
    pclose(p);
    EXPECT_STREQ(out, "JPEG 64 32");
    // A missing BMP ends the conversion quietly.
    CVYRAddinManager::OnEventScreenShot("./ScreenShot/none.bmp");
    EXPECT_FALSE(fs::exists("ScreenShot/none.jpg"));
}

// The screenshot is decoded as whatever image it holds, and a picture of 16
// bits a channel keeps the high byte of each: the JPEG beside it has 8.
TEST_F(InFolder, ASixteenBitScreenshotBecomesAnEightBitJpeg)
{
    VYR_SKIP_UNLESS_INSTALLED(std::system("command -v convert >/dev/null 2>&1") == 0, "ImageMagick missing");
    fs::create_directories("ScreenShot");
    ASSERT_EQ(std::system("convert -size 48x16 gradient:red-blue -depth 16 PNG48:ScreenShot/2026-12-16-20-00-01.bmp"),
              0);
    RWS::CEventHandler::Open(0, 0);
    API_SLRegisterShellEvents();
    CVYRAddinManager::Init();
    std::string path = "./ScreenShot/2026-12-16-20-00-01.bmp";
    SQelEventScreenShot payload{path.c_str()};
    RWS::CMsg msg(g_EventScreenShot, &payload);
    EXPECT_TRUE(RWS::_SendMsg(msg));
    CVYRAddinManager::ShutDown();
    API_SLUnRegisterShellEvents();
    RWS::CEventHandler::Close();
    ASSERT_TRUE(fs::exists("ScreenShot/2026-12-16-20-00-01.jpg"));
    FILE* p = popen("identify -format '%m %w %h %z' ScreenShot/2026-12-16-20-00-01.jpg", "r");
    char out[64] = {};
    ASSERT_NE(p, nullptr);
    ASSERT_NE(fgets(out, sizeof out, p), nullptr);
    pclose(p);
    EXPECT_STREQ(out, "JPEG 48 16 8");
}

TEST(CMoviePlayer, DeclinesToPlayAndKeepsOneInstance)
{
    ASSERT_TRUE(CMoviePlayer::CreateInstance());
    CMoviePlayer* first = CMoviePlayer::GetInstance();
    EXPECT_FALSE(CMoviePlayer::CreateInstance());
    EXPECT_EQ(CMoviePlayer::GetInstance(), first);
    EXPECT_FALSE(first->Play("intro.avi", MOVIE_SIZE_ORIGINAL));
    EXPECT_FALSE(first->Stop());
    first->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(first->GetVolume(), 1.0f);
    first->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(first->GetVolume(), 0.0f);
    EXPECT_FALSE(first->HandleEvent(nullptr, 0x201, 0, 0));
    CMoviePlayer::DestoryInstance();
    EXPECT_EQ(CMoviePlayer::GetInstance(), nullptr);
    EXPECT_TRUE(CDumpCmdManager::GetInstance()->Command("anything"));
}

} // namespace

namespace {

std::time_t& AppInfoClock()
{
    static std::time_t now = 1000000;
    return now;
}

} // namespace

TEST_F(InFolder, AGameSessionSendsTheClientInformationEvery110Seconds)
{
    vyr::netpeer::ScriptedPeer gamePeer;
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CVyrApplication app;
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
        CVyrApplication::SetClientInfoClock([] { return AppInfoClock(); });
        CQelApplication::m_uiFrameRate = 0;
        CVyrGlobal& global = app.GetGlobal();
        _SConnectRecord& game = global.GetConnectData().sGameCon;
        ASSERT_TRUE(global.GetNetwork()->Connect(gamePeer.Host(), gamePeer.Port(), &game.hSocket, false,
                                                 NETCLIENT_ENCODE_NONE, 0, 0));
        global.GetGameNetSender()->SetData(game.hSocket, global.GetNetwork(), 0);
        auto conn = gamePeer.Accept(30000);
        ASSERT_TRUE(conn);
        // The notices the peer reads within a short wait.
        auto notices = [&] {
            int n = 0;
            for (int i = 0; i < 20; ++i)
                if (auto frame = conn->ReadData(5); frame && frame->Opcode() == 4325)
                    ++n;
            return n;
        };
        struct Step {
            const char* what;
            std::time_t advance;
            bool session;
            int sent;
        } steps[] = {{"the first frame of a session", 0, true, 1},
                     {"109 s later", 109, true, 0},
                     {"110 s after the last", 1, true, 1},
                     {"off the game server", 5, false, 0},
                     {"a new session sends at once", 5, true, 1}};
        const unsigned long handle = game.hSocket;
        for (const auto& s : steps) {
            AppInfoClock() += s.advance;
            game.hSocket = s.session ? handle : _SConnectRecord::kNoHandle;
            app.Iterate();
            EXPECT_EQ(notices(), s.sent) << s.what;
        }
        game.hSocket = handle;
        CVyrApplication::SetClientInfoClock({});
        CQelApplication::m_uiFrameRate = 1000;
        app.Destroy();
    }
    SDL_Quit();
}

// The developer's information rows: the frame rate, the window, the memory used of each kind, then every print
// line held, in slot order.
TEST(CVyrApplicationInfo, RowsNameTheWindowTheMemoryAndThenThePrintLines)
{
    CVyrApplication app;
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    const int line = print->Acquire();
    ASSERT_GE(line, 0);
    print->Format(line, "Field Idx : (%d)", 3);
    app.RefreshInfoFigures(0.016f);
    const std::vector<std::string> rows = app.InfoLines();
    print->Release(line);
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[0].rfind("FPS: ", 0), 0u);
    EXPECT_EQ(rows[1].rfind("Window Width : ", 0), 0u);
    const char* const memory[] = {"Phys : ", "Virtual : ", "PageFile : ", "Video : "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[2 + i].rfind(memory[i], 0), 0u) << rows[2 + i];
        EXPECT_EQ(rows[2 + i].substr(rows[2 + i].size() - 2), "MB") << rows[2 + i];
    }
    EXPECT_NE(std::find(rows.begin() + 6, rows.end(), "Field Idx : (3)"), rows.end());
}

// The window losing the focus lets go of every held action: its keys' releases go to another window.
TEST_F(InFolder, LosingTheFocusReleasesTheHeldActions)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CVyrApplication app;
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
        CInputActionMap* actions = CInputActionMap::GetInstance();
        ASSERT_NE(actions, nullptr);
        constexpr unsigned int kActivate = 6;
        struct Case {
            const char* what;
            WPARAM activation;
            bool released;
        } cases[] = {{"focus taken back", 1, false}, {"focus lost", 0, true}};
        for (const Case& c : cases) {
            actions->SetActive(1);
            actions->InjectAction(0, 1);
            ASSERT_NE(actions->GetMoveCode(), 0u) << c.what;
            EXPECT_EQ(app.PreTranslateMessage(nullptr, kActivate, c.activation, 0), 0);
            EXPECT_EQ(actions->GetMoveCode() == 0, c.released) << c.what;
            actions->InjectAction(0, 0);
        }
        app.Destroy();
    }
    SDL_Quit();
}

TEST_F(InFolder, ClosingLogsOutOfTheLoginServerWhenLoggedIn)
{
    vyr::netpeer::ScriptedPeer loginPeer;
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    {
#if VYR_HAS_ENGINE
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
#endif
        CVyrApplication app;
        ASSERT_TRUE(app.Create(nullptr, 0, 0, 1024, 768, false));
        CVyrGlobal& global = app.GetGlobal();
        _SConnectRecord& login = global.GetConnectData().sAuthCon;
        ASSERT_TRUE(global.GetNetwork()->Connect(loginPeer.Host(), loginPeer.Port(), &login.hSocket, false,
                                                 NETCLIENT_ENCODE_NONE, 0, 0));
        global.GetLoginNetSender()->SetData(login.hSocket, global.GetNetwork(), 0);
        auto conn = loginPeer.Accept(30000);
        ASSERT_TRUE(conn);
        constexpr unsigned int kClose = 16;
        // Without a user name nothing is sent; with one, the logout goes out once per close.
        EXPECT_EQ(app.PreTranslateMessage(nullptr, kClose, 0, 0), 0);
        std::wcscpy(global.m_wchUserId, L"jugador");
        EXPECT_EQ(app.PreTranslateMessage(nullptr, kClose, 0, 0), 0);
        int logouts = 0;
        for (int i = 0; i < 40; ++i)
            if (auto frame = conn->ReadData(5); frame && frame->Opcode() == 102)
                ++logouts;
        EXPECT_EQ(logouts, 1);
        // A resize to nothing keeps the virtual size; a real one takes it.
        EXPECT_TRUE(app.Resize(0, 0, 1, 0));
        EXPECT_EQ(global.m_iClientWidth, 1024);
        EXPECT_TRUE(app.Resize(800, 600, 1, 0));
        EXPECT_EQ(global.m_iClientWidth, 800);
        EXPECT_EQ(global.m_iClientHeight, 600);
        app.Destroy();
    }
    SDL_Quit();
}

// Asked through the application base, the client gives its main camera, and says so when it has none yet.
TEST(CVyrApplicationCamera, TheBaseAsksForTheCameraAndHearsWhenThereIsNone)
{
    CVyrApplication app;
    CQelApplication& base = app;
    rwstest::ReportCapture reports;
    EXPECT_EQ(base.GetCamera(), nullptr);
    EXPECT_NE(reports.Text().find("[ASSERT] m_pCamera == NULL"), std::string::npos) << reports.Text();
}
