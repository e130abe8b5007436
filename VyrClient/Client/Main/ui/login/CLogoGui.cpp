// The logo state ends at once when the movie player declines the movie.
#include "VyrClient/Client/Main/ui/login/CLogoGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CGUIManager.h"

// Waits for the login stage to enter its logo state, plays the logo movie and raises a login event
// when it is over. Create makes the root dialog and links the stage message, which HandleEvents
// filters. A movie that cannot start raises the same event as CallBackMoviePlayStop, so both paths
// report the end alike.
CLogoGui::CLogoGui(const char* name) : CQelPLGui(name) {}

CLogoGui::~CLogoGui() = default;

int CLogoGui::Create()
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    m_pRoot = new gui::CDialog(CRectangle(0, 0, 0, 0), bridge->GetGuiManager(), bridge->GetSurfaceManager(), false);
    LinkMsg(g_EventLogInStageStateEnter, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CLogoGui::Destroy()
{
    // The flag pairs each unlink with one link, so Destroy can run twice or without Create.
    if (m_bLinked) {
        UnLinkMsg(g_EventLogInStageStateEnter);
        m_bLinked = false;
    }
    delete m_pRoot;
    m_pRoot = nullptr;
}

void CLogoGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventLogInStageStateEnter || !msg.pData)
        return;
    if (static_cast<const SVyrLogInStageStateEnter*>(msg.pData)->byState != LOGIN_STATE_LOGO)
        return;
    CMoviePlayer* player = CMoviePlayer::GetInstance();
    if (!player || !player->Play("movie/logo.avi", MOVIE_SIZE_FIT)) {
        CVyrEventGenerator::LoginEvent(2, 0, 0);
        return;
    }
    // Reached only when Play succeeded, so a declined movie neither sets the option nor registers
    // the callback.
    Logic_SetOptionMoviePlay();
    player->SetCallBack(this, &CLogoGui::CallBackMoviePlayStop);
}

int CLogoGui::CallBackMoviePlayStop()
{
    CVyrEventGenerator::LoginEvent(2, 0, 0);
    return 1;
}
