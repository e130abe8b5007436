// The four SDL callbacks end to end on the offscreen driver: boot without
// download into a given folder that holds the game data tables, frames
// counted only while not suspended.
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "tools/demo/ArranqueDemo.h"
#include "tools/demo/TablasDemo.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(SdlAppCallbacks, BootIterateSuspendQuit)
{
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("vyr_callbacks_" + std::to_string(::getpid()));
    fs::create_directories(dir / "docs");
    ASSERT_TRUE(vyr_demo::EscribirTablasDemo((dir / "elegida" / "data").string()));
    ASSERT_TRUE(vyr_demo::EscribirArranqueDemo((dir / "elegida").string()));
    ::setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    ::setenv("VYR_DOCUMENTOS", (dir / "docs").c_str(), 1);
    ::setenv("VYR_BUNDLE", VYR_BUNDLE_GENERADO, 1);
    ::setenv("VYR_PREF_DIR", (dir / "prefs").c_str(), 1);
    const std::string datos = "datos=" + (dir / "elegida").string();
    std::string a0 = "vyrclient", a1 = "sin_descarga=1", a2 = datos;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};

    void* appstate = nullptr;
    ASSERT_EQ(SDL_AppInit(&appstate, 3, argv), SDL_APP_CONTINUE);
    EXPECT_EQ(fs::current_path(), dir / "elegida"); // taken as given, and made the working folder
    auto* estado = static_cast<SVyrEstadoApp*>(appstate);
    ASSERT_NE(estado->app, nullptr);
    CQelApplication::m_uiFrameRate = 0;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(estado->frames, 60u);

    SDL_Event e{};
    e.type = SDL_EVENT_WILL_ENTER_BACKGROUND;
    SDL_PushEvent(&e);
    EXPECT_TRUE(VyrCicloVida_Suspendido());
    const std::uint64_t updates = estado->app->GetUpdateCount();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(estado->frames, 60u);                    // stands still while suspended
    EXPECT_EQ(estado->app->GetUpdateCount(), updates); // the update returns right after the lifecycle
    e.type = SDL_EVENT_DID_ENTER_FOREGROUND;
    SDL_PushEvent(&e);
    EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_CONTINUE);
    EXPECT_EQ(estado->frames, 61u);

    // On a desktop a window close is the user's quit: it ends the loop.
    SDL_Event quit{};
    quit.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    EXPECT_EQ(SDL_AppEvent(appstate, &quit), SDL_APP_SUCCESS);
    EXPECT_EQ(SDL_AppIterate(appstate), SDL_APP_SUCCESS);
    SDL_AppQuit(appstate, SDL_APP_SUCCESS);
    CQelApplication::m_uiFrameRate = 1000;
    EXPECT_EQ(CQelApplication::m_pInstance, nullptr);
    SDL_Quit();
    fs::current_path(home);
    fs::remove_all(dir);
    ::unsetenv("VYR_DOCUMENTOS");
    ::unsetenv("VYR_BUNDLE");
    ::unsetenv("VYR_PREF_DIR");
}

TEST(SdlAppCallbacks, QuitWithoutStateAndIterateWithoutApplication)
{
    SDL_AppQuit(nullptr, SDL_APP_FAILURE); // nothing to do
    SVyrEstadoApp* empty = new SVyrEstadoApp;
    EXPECT_EQ(SDL_AppIterate(empty), SDL_APP_FAILURE);
    EXPECT_EQ(SDL_AppEvent(empty, nullptr), SDL_APP_CONTINUE);
    SDL_AppQuit(empty, SDL_APP_FAILURE); // deletes the record
}

} // namespace
