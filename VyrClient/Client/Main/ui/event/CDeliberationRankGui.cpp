/*
 * Places and shows a small rank panel, which a container creates, feeds with messages and deletes.
 * The container fixes its mode in Create: outside the "Game" stage the panel is made at once and
 * waits hidden for a login message, while in that stage it exists only during its brief show.
 * Update ticks stay in the container and drive two countdowns; login and resize messages go on to
 * the panel while there is one. The GUI manager holds the panel's pointer too, so it must be
 * removed there before it is deleted.
 */
#include "VyrClient/Client/Main/ui/event/CDeliberationRankGui.h"

#include <cstring>

#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "core/QelCoreApi.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEvent.h"

namespace cdeliberationrank_detail {

constexpr unsigned int kRankPriority = 0x8000, kRankResizePriority = 0;
constexpr int kTop = 7, kMinimapGap = 10, kEdgeGap = 8;
constexpr int kMinimapDialog = 6;
constexpr std::uint8_t kLoginShowMessage = 5;

bool InGameStage()
{
    // A null stage name counts as not being in the game.
    const char* active = Vyr_ActiveStageName();
    return active && std::strcmp(active, "Game") == 0;
}

} // namespace cdeliberationrank_detail

CDeliberationRankGui::CDeliberationRankGui(const char* name) : CQelPLGui(name) {}

CDeliberationRankGui::~CDeliberationRankGui() = default;

bool CDeliberationRankGui::Create(int gameStage)
{
    if (!CQelPLGui::Create("gui\\DeliberationRank.rsr", "gui\\DeliberationRank.srf", "gui\\DeliberationRank.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_bGameStage = gameStage;
    Place(Vyr_ClientWidth());
    Show(false);
    return true;
}

void CDeliberationRankGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Outside the game the panel hangs from the right screen edge: a 200 wide panel on a 1024 wide
// screen gets x = 1024 - 200 - 8 = 816. In the game it sits left of dialog 6 and screenWidth is
// not used; without that dialog or its root the position stays as it was.
void CDeliberationRankGui::Place(int screenWidth)
{
    using namespace cdeliberationrank_detail;
    if (!m_pRoot)
        return;
    const int width = m_pRoot->GetScreenRect().GetWidth();
    if (!m_bGameStage) {
        m_pRoot->SetPosition(screenWidth - width - kEdgeGap, kTop);
        return;
    }
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* minimap = dialogs ? dialogs->GetDialog(kMinimapDialog) : nullptr;
    if (minimap && minimap->GetRoot())
        m_pRoot->SetPosition(minimap->GetRoot()->GetScreenRect().left - width - kMinimapGap, kTop);
}

void CDeliberationRankGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventLoginMessage && msg.pData) {
        if (static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage !=
            cdeliberationrank_detail::kLoginShowMessage)
            return;
        // Placed again before showing, as the client width may differ from the one Create saw.
        Place(Vyr_ClientWidth());
        Show(true);
    } else if (msg.Id == g_EventResize && msg.pData) {
        Place(static_cast<const SQelPLEventResize*>(msg.pData)->iWidth);
    }
}

CDeliberationRankContainer::~CDeliberationRankContainer()
{
    Destroy();
}

CDeliberationRankGui* CDeliberationRankContainer::MakePanel(int gameStage)
{
    auto* panel = new CDeliberationRankGui("CDeliberationRankGui");
    if (!panel->Create(gameStage)) {
        // The panel has not been added to the GUI manager yet, so this path needs no RemoveGui.
        panel->Destroy();
        delete panel;
        return nullptr;
    }
    CQelPLGuiManager::GetInstance()->AddGui(panel);
    return panel;
}

void CDeliberationRankContainer::DestroyPanel()
{
    if (!m_pDeliberationRankGui)
        return;
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pDeliberationRankGui);
    m_pDeliberationRankGui->Destroy();
    delete m_pDeliberationRankGui;
    m_pDeliberationRankGui = nullptr;
}

bool CDeliberationRankContainer::Create()
{
    using namespace cdeliberationrank_detail;
    m_bGameStage = InGameStage() ? 1 : 0;
    m_fWaitTime = kWaitSeconds;
    m_fShowTime = kShowSeconds;
    // An existing panel is kept, so a repeated call does not leak one.
    if (!m_bGameStage && !m_pDeliberationRankGui)
        m_pDeliberationRankGui = MakePanel(0);
    LinkMsg(g_EventUpdateTick, nullptr, kRankPriority);
    LinkMsg(g_EventLoginMessage, nullptr, kRankPriority);
    LinkMsg(g_EventResize, nullptr, kRankResizePriority);
    m_bLinked = true;
    return true;
}

// Can run twice, since the destructor calls it too: the null panel pointer and m_bLinked turn the
// second run into a no-op.
void CDeliberationRankContainer::Destroy()
{
    DestroyPanel();
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        UnLinkMsg(g_EventLoginMessage);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
}

void CDeliberationRankContainer::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        if (msg.pData)
            Update(*static_cast<const float*>(msg.pData));
    } else if (m_pDeliberationRankGui) {
        m_pDeliberationRankGui->HandleEvents(msg);
    }
}

void CDeliberationRankContainer::Update(float elapsed)
{
    if (!m_bGameStage)
        return;
    // Once the wait is used up it stays at or below zero, so the following ticks fall through to
    // the show countdown until both are reset.
    m_fWaitTime -= elapsed;
    if (m_fWaitTime > 0.0f)
        return;
    if (!m_pDeliberationRankGui) {
        m_pDeliberationRankGui = MakePanel(1);
        if (m_pDeliberationRankGui)
            m_pDeliberationRankGui->Show(true);
        CAlarmManager::GetInstance()->AlarmMessage("DST_DELIBERATION_RANK_MESSAGE");
    }
    // The tick that makes the panel already counts here: with ticks of 0.5 the show time goes from
    // 3.0 to 2.5 at once, and the sixth tick removes the panel.
    m_fShowTime -= elapsed;
    if (m_fShowTime > 0.0f)
        return;
    m_fWaitTime = kWaitSeconds;
    m_fShowTime = kShowSeconds;
    DestroyPanel();
}
