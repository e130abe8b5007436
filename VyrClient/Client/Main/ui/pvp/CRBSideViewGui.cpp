/*
 * Turns join events into a short message that closes itself. HandleEvents picks the text and Tell
 * puts it in the box, restarts the timer and registers the view for updates; Update then counts
 * down, leaves the update list and hides the view. The close button hides the view early without
 * touching the timer. Create must have found the dialog, button and text box before an event
 * arrives, since the later methods use them unchecked.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/RankBattleTable.h"
#include "shared/text/VyrText.h"
#include "shared/text/VyrTextFormat.h"

#include <string>

namespace crbsideview_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint32_t kJoined = 0, kMatchStart = 4;
constexpr std::int16_t GAME_RANKBATTLE_CANNOT_FIND_OPPONENT = 1077;

std::wstring ArenaName()
{
    // Without a rank battle record or an arena table row the name is empty, and the message is
    // still formed around it.
    CQelRankBattle* rb = Avatar_RankBattle();
    const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
    return arena ? vyr_text::a_wstring(arena->wszName, std::size(arena->wszName)) : std::wstring();
}
} // namespace crbsideview_detail

CRBSideViewGui::CRBSideViewGui(const char* name) : CSideViewBase(name) {}

CRBSideViewGui::~CRBSideViewGui() = default;

bool CRBSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\RankBattleSide.srf", "gui\\RankBattleSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pInfo = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfo"));
    if (!m_pRoot || !m_pClose || !m_pInfo)
        return false;
    m_slotClose = m_pClose->SigClicked().Connect(this, &CRBSideViewGui::OnClickClose);
    LinkMsg(g_EventRBJoin, nullptr, crbsideview_detail::kPriority);
    m_bLinked = true;
    Show(false);
    return true;
}

void CRBSideViewGui::Destroy()
{
    // The list counts each acceptance that restarted the timer; the view leaves it whatever the count.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked)
        UnLinkMsg(g_EventRBJoin);
    m_bLinked = false;
    m_slotClose = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CRBSideViewGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace crbsideview_detail;
    if (msg.Id != g_EventRBJoin.GetRegisteredMsgs() || !msg.pData)
        return;
    const auto& join = *static_cast<const SQelEventRBBoardJoin*>(msg.pData);
    if (join.uiKind == kJoined) {
        // The name stays in a local because args holds a pointer into it while the text is
        // formatted.
        const std::wstring name = ArenaName();
        std::wstring text;
        const SVyrFormatArg args[] = {SVyrFormatArg(name.c_str())};
        VyrFormatText(DisplayText("DST_RANKBATTLE_SIDEVIEW_MESSAGE_JOIN"), args, text);
        // A match start is reported only with result 1077; other results leave the view untouched.
        Tell(text);
    } else if (join.uiKind == kMatchStart && join.wStartResult == GAME_RANKBATTLE_CANNOT_FIND_OPPONENT) {
        Tell(DisplayText("DST_RANKBATTLE_SIDEVIEW_MESSAGE_MATCHFAIL"));
    }
}

void CRBSideViewGui::Tell(const std::wstring& text)
{
    m_pInfo->SetText(text.c_str());
    // A second message while the first is showing replaces the text and starts again from the full
    // five seconds.
    m_fTimer = kShowSeconds;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
    OnSideViewOpen(nullptr);
}

void CRBSideViewGui::Update(float elapsed)
{
    // With 5.0 left, a step of 2.0 leaves 3.0 and the view stays; the step that reaches zero or
    // below closes it.
    m_fTimer -= elapsed;
    if (m_fTimer > 0.0f)
        return;
    m_fTimer = 0.0f;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    OnSideViewClose();
}

void CRBSideViewGui::OnSideViewOpen(const void*)
{
    const CRectangle r = m_pRoot->GetPosition();
    // The dialog is fitted to the text box plus 15 in height, and the button is placed afterwards
    // because it needs the new width. A 200 by 40 box gives a 200 by 55 dialog with the button at
    // x 181.
    m_pRoot->SetPosition(CRectangle(r.left, r.top, r.left + m_pInfo->GetWidth(), r.top + m_pInfo->GetHeight() + 15));
    m_pClose->SetPosition(m_pRoot->GetWidth() - 19, 6);
    Show(true);
}

void CRBSideViewGui::OnSideViewClose()
{
    Show(false);
}

void CRBSideViewGui::OnClickClose(gui::CComponent*)
{
    // The countdown runs on, so Update still takes the view off the list when it ends.
    Show(false);
}

void CRBSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    // Puts the view's bottom right corner on the icon's top right corner: an icon with right 800
    // and top 500 places a 200 by 55 view at 600, 445.
    m_pRoot->SetPosition(rtSideIcon.right - m_pRoot->GetWidth(), rtSideIcon.top - m_pRoot->GetHeight());
}
