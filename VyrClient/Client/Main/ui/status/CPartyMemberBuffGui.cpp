// The row keeps no pages of its own: the buff display draws under the GUI
// manager's root like the other dialogs.
#include "VyrClient/Client/Main/ui/status/CPartyMemberBuffGui.h"

#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"

namespace cpartymemberbuff_detail {
// A bit mask, not a value: an update of 0x401 passes the test in HandleEvents, one of 0x3FF does
// not.
constexpr std::uint32_t kBuffsChanged = 0x400;
constexpr int kPartyMenuDialog = 11;
} // namespace cpartymemberbuff_detail

CPartyMemberBuffGui::CPartyMemberBuffGui() : CQelPLGui("PartyMemberBuff") {}

CPartyMemberBuffGui::~CPartyMemberBuffGui()
{
    // Destroy may already have run; a second pass finds a null display and m_bLinked false, and
    // changes nothing.
    Destroy();
}

bool CPartyMemberBuffGui::Create(std::uint32_t handle)
{
    m_hMember = handle;
    m_pBuff = std::make_unique<CBuffDispGui>();
    m_pBuff->Create(3, CBuffDispGui::ICONSIZE_SMALL, 5, 2, cpartymemberbuff_detail::kPartyMenuDialog,
                    CBuffDispGui::ORIGIN_FAKE);
    m_pBuff->Show(true);
    // Linked last, when the handle and the display that HandleEvents needs are both set.
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

void CPartyMemberBuffGui::Destroy()
{
    m_pBuff.reset();
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        m_bLinked = false;
    }
}

void CPartyMemberBuffGui::Update(float elapsed)
{
    if (m_pBuff)
        m_pBuff->Update(elapsed);
}

void CPartyMemberBuffGui::Show(bool show)
{
    if (m_pBuff)
        m_pBuff->Show(show);
}

void CPartyMemberBuffGui::SetPosition(int x, int y)
{
    // Left equals right and top equals bottom: only the corner is meaningful, so take no size from
    // this rectangle.
    m_rtAt = CRectangle(x, y, x, y);
    if (m_pBuff)
        m_pBuff->SetMove(m_rtAt);
}

void CPartyMemberBuffGui::HandleEvents(RWS::CMsg& msg)
{
    // After Destroy has reset the display there is nothing to fill, so the message is dropped.
    if (msg.Id != g_EventSobInfoUpdate.GetRegisteredMsgs() || !m_pBuff)
        return;
    const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
    // The message goes out for other objects and other kinds of change too; both the bit and the
    // serial must match.
    if (!(update->uiUpdateType & cpartymemberbuff_detail::kBuffsChanged) || update->hSerialId != m_hMember)
        return;
    CQelParty* party = Avatar_Party();
    sPartyMember* member = party ? party->GetMember(m_hMember) : nullptr;
    // With no party, or the member no longer in it, the row keeps the buffs it last showed.
    if (!member) {
        RWS_ASSERT(false, "CPartyMemberBuffGui::HandleEvents, Not exist party member of handle : " << m_hMember);
        return;
    }
    // The message only says that something changed, so the whole list is set again from the party
    // record, which keeps ownership of the container.
    m_pBuff->SetBuffAll(member->pFakeBuffContainer.get());
}
