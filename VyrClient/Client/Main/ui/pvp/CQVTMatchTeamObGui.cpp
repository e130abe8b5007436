/*
 * Follows the state messages of major and final matches and keeps a column of fighter rows in step
 * with them. HandleEvents decides from the new state and the avatar's membership, CreateMemberGui
 * reads the side's team from the world concept and lays the rows out, and DestroyMemberGui takes
 * them down again. m_bMemberCreated ties these together: it is set once the rows have been placed,
 * and both Update and HandleEvents go by it.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamBlueMemberGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamRedMemberGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"

#include <algorithm>

namespace qvtteamob_detail {
constexpr unsigned int kPriority = 0x8000;
RWS::CEventId* const kLinked[] = {&g_EventMajorMatchStateUpdate, &g_EventFinalMatchStateUpdate};

// A missing concept manager, a missing controller and a controller of another type all end as
// null, because dynamic_cast passes null through, so callers have one pointer to test.
CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}
} // namespace qvtteamob_detail

namespace qteamob = qvtteamob_detail;

CQVTMatchTeamObGui::CQVTMatchTeamObGui(const char* name, bool blue) : CQelPLGui(name), m_bBlue(blue) {}

CQVTMatchTeamObGui::~CQVTMatchTeamObGui() = default;

int CQVTMatchTeamObGui::Create()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_pRoot = new gui::CDialog(CRectangle(0, 0, 1, 1), guis->GetGuiManager(), guis->GetSurfaceManager(), false);
    for (RWS::CEventId* id : qteamob::kLinked)
        LinkMsg(*id, nullptr, qteamob::kPriority);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CQVTMatchTeamObGui::Destroy()
{
    DestroyMemberGui();
    delete m_pRoot;
    m_pRoot = nullptr;
    // The flag makes a second Destroy, or one without a Create before it, skip the unlinking.
    if (m_bLinked)
        for (RWS::CEventId* id : qteamob::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
}

void CQVTMatchTeamObGui::Update(float elapsed)
{
    if (!m_bMemberCreated)
        return;
    for (const auto& row : m_pMemberGui)
        row->Update(elapsed);
}

CQVTMatchTeamMemberGui* CQVTMatchTeamObGui::GetMemberGui(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_pMemberGui.size()
               ? m_pMemberGui[static_cast<std::size_t>(index)].get()
               : nullptr;
}

std::unique_ptr<CQVTMatchTeamMemberGui> CQVTMatchTeamObGui::NewRow() const
{
    if (m_bBlue)
        return std::make_unique<CQVTMatchTeamBlueMemberGui>("QVTMatchTeamBlueMemberGui");
    return std::make_unique<CQVTMatchTeamRedMemberGui>("QVTMatchTeamRedMemberGui");
}

void CQVTMatchTeamObGui::HandleEvents(RWS::CMsg& msg)
{
    if ((msg.Id != g_EventMajorMatchStateUpdate && msg.Id != g_EventFinalMatchStateUpdate) || !msg.pData)
        return;
    CQelWorldConceptQVT* match = qteamob::Match();
    if (!match)
        RWS_ASSERT(false, "CQVTMatchTeamObBlueGui::HandleEvents : must World concept is valid");
    // Final match updates are read through this struct too, so both payloads have to keep the same
    // layout.
    const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
    if (!update.bFlag)
        return;
    // Rows live in states 4 to 6: entering 3 or 7 removes them, while going from 4 to 5 falls
    // through and finds them already made. The removal does not need the world concept, so it
    // works after the match is gone.
    if (update.byMatchState <= 3 || update.byMatchState >= 7) {
        if (m_bMemberCreated)
            DestroyMemberGui();
        return;
    }
    if (m_bMemberCreated || !match)
        return;
    // The fighters themselves get no spectator rows; a one-against-one match has its own panels.
    if (match->FindMember(Logic_GetAvatarHandle()))
        return;
    if (match->IsPartyBattle())
        CreateMemberGui();
}

void CQVTMatchTeamObGui::CreateMemberGui()
{
    // Red starts clean; blue is only ever called without rows.
    if (!m_bBlue)
        DestroyMemberGui();
    CQelWorldConceptQVT* match = qteamob::Match();
    if (!match) {
        RWS_ASSERT(false, (m_bBlue ? "CQVTMatchIndiObBlueGui" : "CQVTMatchIndiObRedGui")
                              << " : must World concept is valid");
        return;
    }
    const stTTolvarTeam* team = m_bBlue ? match->GetBlueTeam() : match->GetRedTeam();
    if (!team) {
        RWS_ASSERT(false, (m_bBlue ? "CQVTmatchIndiObBlueGui" : "CQVTmatchIndiObRedGui")
                              << " : must Tolvar red team is valid");
        return;
    }
    // The count is a byte: a team never lists more, but a longer list is cut, not wrapped.
    m_byMemberCount = static_cast<std::uint8_t>(std::min<std::size_t>(team->vecMember.size(), 255));
    // An empty team leaves m_bMemberCreated at 0, so the next stage update tries again.
    if (m_byMemberCount == 0)
        return;
    for (int i = 0; i < m_byMemberCount; ++i)
        m_pMemberGui.push_back(NewRow());
    for (int i = 0; i < m_byMemberCount; ++i) {
        const stTTolvarMember* member = team->vecMember[static_cast<std::size_t>(i)];
        // The result is not checked: a row whose fighter has no object stays hidden but keeps its
        // place, so row i still stands for team member i.
        m_pMemberGui[static_cast<std::size_t>(i)]->Create(member->wstrName.c_str(), member->hSerial);
    }
    const int x = m_bBlue ? Vyr_ClientWidth() - kRowWidth : 0;
    // The gap below the last row is left out so that the visible column is centred. Five rows take
    // 83 * 5 - 38 = 377, half of it 188, so at a client height of 768 the first row starts at 384
    // - 188 = 196 and the next at 279.
    int y = Vyr_ClientHeight() / 2 - (kRowStep * m_byMemberCount - kRowGap) / 2;
    for (const auto& row : m_pMemberGui) {
        row->SetPosition(x, y);
        y += kRowStep;
    }
    m_bMemberCreated = 1;
}

void CQVTMatchTeamObGui::DestroyMemberGui()
{
    // The rows get their Destroy while they still exist; clear() then frees them. With no rows
    // this just resets the counters, so it can be called at any time.
    for (const auto& row : m_pMemberGui)
        row->Destroy();
    m_pMemberGui.clear();
    m_byMemberCount = 0;
    m_bMemberCreated = 0;
}
