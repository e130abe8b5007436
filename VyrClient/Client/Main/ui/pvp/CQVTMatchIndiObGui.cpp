/*
 * Shows a spectator one fighter's name, level and two gauges, the side being fixed by the flag
 * given at construction. A match state update from 4 to 6 fills and shows the panel, other entered
 * states hide it, and attribute updates for that fighter refresh it in between. SetUserData finds
 * the fighter and writes the name, then UpdateUserData reads the numbers from the live object. The
 * gauges move in Update, which runs only while the panel is registered with the gui manager.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace qvtindiob_detail {
constexpr unsigned int kPriority = 0x8000;
// The one bit of the update mask that matters here: a mask of 0x3 contains it and refreshes the
// panel, one of 0x6 does not.
constexpr std::uint32_t kAttributes = 0x1;
RWS::CEventId* const kLinked[] = {&g_EventSobInfoUpdate, &g_EventMajorMatchStateUpdate, &g_EventFinalMatchStateUpdate};

// Gives null both when there is no concept manager and when the controller is not a tournament
// concept, so callers must test the result.
CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

// Knocked out or out of the area: the panel keeps what it showed.
bool IsOut(std::uint8_t state)
{
    return state == 4 || state == 5;
}
} // namespace qvtindiob_detail

namespace qindiob = qvtindiob_detail;

CQVTMatchIndiObGui::CQVTMatchIndiObGui(const char* name, bool blue) : CQelPLGui(name), m_bBlue(blue) {}

CQVTMatchIndiObGui::~CQVTMatchIndiObGui() = default;

// The messages are written for the blue panel; for the red one each "Blue" becomes "Red", so
// "CQVTMatchIndiObBlueGui" is reported as "CQVTMatchIndiObRedGui". The search resumes 3 characters
// on, just past the inserted word.
std::string CQVTMatchIndiObGui::Assertion(const char* text) const
{
    std::string out = text;
    if (!m_bBlue)
        for (std::size_t at = out.find("Blue"); at != std::string::npos; at = out.find("Blue", at + 3))
            out.replace(at, 4, "Red");
    return out;
}

int CQVTMatchIndiObGui::Create()
{
    const char* srf = m_bBlue ? "gui\\QVTMatchIndiObBlueGui.srf" : "gui\\QVTMatchIndiObRedGui.srf";
    const char* frm = m_bBlue ? "gui\\QVTMatchIndiObBlueGui.frm" : "gui\\QVTMatchIndiObRedGui.frm";
    if (!CQelPLGui::Create("gui\\Observer.rsr", srf, frm))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName"));
    m_pLP = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbLP"));
    m_pEP = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbEP"));
    m_pLPText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbLP"));
    m_pEPText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEP"));
    m_pLevel = dynamic_cast<gui::CStaticBox*>(GetComponent("stbLevel"));
    // The other methods use these parts mostly without a null test, so a form lacking one of them,
    // or having it as another widget type, fails here before any event is linked.
    if (!m_pRoot || !m_pName || !m_pLP || !m_pEP || !m_pLPText || !m_pEPText || !m_pLevel)
        return 0;
    for (RWS::CEventId* id : qindiob::kLinked)
        LinkMsg(*id, nullptr, qindiob::kPriority);
    m_bLinked = true;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    Show(false);
    return 1;
}

// The two flags record how far Create got, so a panel that failed halfway, or is destroyed twice,
// does not remove a registration it never made. Events and updates are cut off before the
// components they touch go away.
void CQVTMatchIndiObGui::Destroy()
{
    if (m_bUpdating)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    m_bUpdating = false;
    if (m_bLinked)
        for (RWS::CEventId* id : qindiob::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTMatchIndiObGui::Update(float elapsed)
{
    if (m_pLP)
        m_LPAnimation.Update(elapsed, m_pLP);
    if (m_pEP)
        m_EPAnimation.Update(elapsed, m_pEP);
}

// A missing concept or team is asserted, but a team without members quietly gives null, so every
// caller needs its own null test.
stTTolvarMember* CQVTMatchIndiObGui::GetSideUser()
{
    CQelWorldConceptQVT* match = qindiob::Match();
    if (!match) {
        RWS_ASSERT(false, Assertion("CQVTMatchIndiObBlueGui : must World concept is valid").c_str());
        return nullptr;
    }
    const stTTolvarTeam* team = m_bBlue ? match->GetBlueTeam() : match->GetRedTeam();
    if (!team) {
        RWS_ASSERT(false, Assertion("CQVTmatchIndiObBlueGui : must Tolvar red team is valid").c_str());
        return nullptr;
    }
    return team->vecMember.empty() ? nullptr : team->vecMember.front();
}

void CQVTMatchIndiObGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobInfoUpdate) {
        // Attribute updates count only once the panel has been filled and while it is visible; a
        // hidden panel takes fresh values at its next fill instead.
        if (!m_bUserDataSet || !IsShow())
            return;
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        const stTTolvarMember* fighter = GetSideUser();
        if (fighter && update.hSerialId == fighter->hSerial && (update.uiUpdateType & qindiob::kAttributes))
            UpdateUserData(update.hSerialId);
        return;
    }
    if (msg.Id != g_EventMajorMatchStateUpdate && msg.Id != g_EventFinalMatchStateUpdate)
        return;
    // Both the knock-out's and the final's update are read through the same struct, so the two
    // payloads must keep the same layout.
    const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
    if (!update.bFlag)
        return;
    if (update.byMatchState < 4 || update.byMatchState > 6) {
        if (IsShow())
            Show(false);
        return;
    }
    // A panel already on screen is not filled again: going from state 4 to 5 changes nothing here,
    // and the attribute updates keep it current.
    if (IsShow())
        return;
    CQelWorldConceptQVT* match = qindiob::Match();
    if (!match) {
        RWS_ASSERT(false, Assertion("CQVTMatchIndiObBlueGui::HandleEvents : must World concept is valid").c_str());
        return;
    }
    // The fighters themselves get no spectator panels; a party match has its own.
    if (match->FindMember(Logic_GetAvatarHandle()) || match->IsPartyBattle())
        return;
    // Tested before the fill, so that a side without a fighter leaves the panel hidden rather than
    // raising the assertion in SetUserData.
    if (!GetSideUser())
        return;
    SetUserData();
    // The blue panel is set flush with the right edge: in a client 1024 wide, a panel 200 wide
    // starts at x 824. Red starts at 0.
    SetPosition(m_bBlue ? Vyr_ClientWidth() - GetWidth() : 0, 0);
    Show(true);
}

void CQVTMatchIndiObGui::SetUserData()
{
    const stTTolvarMember* fighter = GetSideUser();
    if (!fighter) {
        RWS_ASSERT(false, Assertion("CQVTMatchIndiObBlueGui : must Tolvar member is valid").c_str());
        return;
    }
    // The two sides differ here: the red panel follows its fighter's updates even when it was out at the fill.
    if (m_bBlue) {
        if (qindiob::IsOut(fighter->byState))
            return;
        m_bUserDataSet = 1;
    } else {
        m_bUserDataSet = 1;
        if (qindiob::IsOut(fighter->byState))
            return;
    }
    m_pName->SetText(fighter->wstrName.c_str());
    UpdateUserData(fighter->hSerial);
}

// Reads the values from the fighter's object in the world, not from the team's member record, so
// the object must exist at this moment; otherwise the old numbers stay.
void CQVTMatchIndiObGui::UpdateUserData(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob) {
        RWS_ASSERT(false, Assertion("CQVTMatchIndiObBlueGui : must player handle is valid").c_str());
        return;
    }
    const unsigned int lp = Logic_GetLp(sob), maxLp = Logic_GetMaxLp(sob);
    const unsigned int ep = Logic_GetEp(sob), maxEp = Logic_GetMaxEp(sob);
    m_pLevel->SetText(static_cast<unsigned int>(Logic_GetLevel(sob)));
    // The ranges follow the current maxima on every call, since a maximum can change along with
    // the value. They are set before the animations receive the new values for the same bars.
    m_pLP->SetRange(0, static_cast<int>(maxLp));
    m_pEP->SetRange(0, static_cast<int>(maxEp));
    m_pLPText->Format(L"%u / %u", lp, maxLp);
    m_pEPText->Format(L"%u / %u", ep, maxEp);
    m_LPAnimation.SetValue(static_cast<int>(lp), static_cast<int>(maxLp), m_pLP, 0);
    m_EPAnimation.SetValue(static_cast<int>(ep), static_cast<int>(maxEp), m_pEP, 0);
}
