/*
 * Ties the icon's visibility to the join event: HandleEvents reads the event's kind, shows the
 * icon and opens its side view on acceptance, and hides it when the player leaves or the match is
 * cancelled. The click goes another way and asks the avatar's rank battle record for its current
 * state. Create has to succeed first, because it both loads the button and links the message that
 * Destroy later unlinks.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBSideIconGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/widgets/CButton.h"

namespace crbsideicon_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr int kBoardDialog = 98;
constexpr std::uint32_t kJoined = 0, kLeft = 2, kCancelled = 3;
} // namespace crbsideicon_detail

CRBSideIconGui::CRBSideIconGui(const char* name) : CSideIconBase(name) {}

CRBSideIconGui::~CRBSideIconGui() = default;

bool CRBSideIconGui::Create()
{
    m_pIcon = LoadIcon("", "gui\\RankBattleSide.srf", "gui\\RankBattleSideIcon.frm");
    if (!m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CRBSideIconGui::OnIconButtonClicked);
    LinkMsg(g_EventRBJoin, nullptr, crbsideicon_detail::kPriority);
    m_bLinked = true;
    Show(false);
    return true;
}

void CRBSideIconGui::Destroy()
{
    // The flag is set at the end of Create, so a Destroy after a failed Create, or a second
    // Destroy, unlinks nothing.
    if (m_bLinked)
        UnLinkMsg(g_EventRBJoin);
    m_bLinked = false;
    // The slot is emptied while the button still exists; DestroyComponents comes after it.
    m_slotClick = gui::CSlot();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CRBSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace crbsideicon_detail;
    if (msg.Id != g_EventRBJoin.GetRegisteredMsgs() || !msg.pData)
        return;
    const std::uint32_t kind = static_cast<const SQelEventRBBoardJoin*>(msg.pData)->uiKind;
    // Kinds not named here, such as 4, leave the icon as it is.
    if (kind == kLeft || kind == kCancelled) {
        Show(false);
    } else if (kind == kJoined) {
        Show(true);
        // Without a column the icon still appears and the sound still plays; only the side view
        // stays closed.
        if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
            column->OpenSideView(this, SIDEVIEW_RB, nullptr);
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_ALART.wav");
    }
}

// The board opens without an NPC, only while the application waits.
void CRBSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    CQelRankBattle* rb = Avatar_RankBattle();
    if (rb && rb->GetRBState() == CQelRankBattle::RB_STATE_APPLIED)
        CVyrEventGenerator::NPCDialogOpen(0xFFFFFFFF, crbsideicon_detail::kBoardDialog);
}
