/*
 * Helpers without state of their own that fetch what lobby screens need from the GUI manager and
 * the lobby manager. Backboard builds its three surfaces through PageSurface, so without a surface
 * manager it gets empty ones instead of failing. FollowStage and LeaveStage work on the same three
 * event ids and belong together: a screen that called the first has to call the second before it
 * goes.
 */
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"

#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "core/RwsDebugStream.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEvent.h"
#include "gui/core/CSurfaceManager.h"

namespace vyr_lobby {

gui::CSurface PageSurface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

CLobby* SelectedLobby()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    CLobby* lobby = lobbies ? lobbies->GetLobby(lobbies->GetSelectedServerHandle()) : nullptr;
    // The assertion reports the handle, or 255 without a manager; the null is still returned, so
    // callers have to test for it.
    if (!lobby)
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(lobbies ? lobbies->GetSelectedServerHandle() : 255));
    return lobby;
}

void Backboard(CWindowby3& board, const char* page, int width, int height)
{
    board.SetType(1);
    board.SetSurface(0, PageSurface(page, "srfBackgroundUp"));
    board.SetSurface(1, PageSurface(page, "srfBackgroundCenter"));
    board.SetSurface(2, PageSurface(page, "srfBackgroundBottom"));
    board.SetSize(width, height);
}

void FollowStage(RWS::CEventHandler& screen)
{
    screen.LinkMsg(g_EventCharStageStateEnter, nullptr, 0x8000);
    screen.LinkMsg(g_EventCharStageStateExit, nullptr, 0x8000);
    screen.LinkMsg(g_EventResize, nullptr, 0x8000);
}

void LeaveStage(RWS::CEventHandler& screen)
{
    // An event added to FollowStage needs its line here too.
    screen.UnLinkMsg(g_EventCharStageStateEnter);
    screen.UnLinkMsg(g_EventCharStageStateExit);
    screen.UnLinkMsg(g_EventResize);
}

} // namespace vyr_lobby
