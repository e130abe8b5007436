/*
 * Shows one fighter of a team match as a row with class icon, level, name and LP and EP bars.
 * Create binds the row to a handle, fills it once and registers it for the attribute message and
 * the per-frame update. From then on HandleEvents refreshes the values through UpdateMemberData,
 * while Update moves the two bar animations along. Destroy withdraws both registrations before the
 * components go.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamMemberGui.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace qvtteammember_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint32_t kAttributes = 0x1;
} // namespace qvtteammember_detail

namespace qmember = qvtteammember_detail;

CQVTMatchTeamMemberGui::CQVTMatchTeamMemberGui(const char* name, bool blue) : CQelPLGui(name), m_bBlue(blue) {}

CQVTMatchTeamMemberGui::~CQVTMatchTeamMemberGui() = default;

// Returns false when the layout, a required component or the fighter is missing; the row is then
// neither linked nor registered. The blue flag picks the layout, and both layouts must use the
// same component names.
bool CQVTMatchTeamMemberGui::Create(const wchar_t* name, unsigned int handle)
{
    const char* srf = m_bBlue ? "gui\\QVTMatchTeamObBlueGui.srf" : "gui\\QVTMatchTeamObRedGui.srf";
    const char* frm = m_bBlue ? "gui\\QVTMatchTeamObBlueGui.frm" : "gui\\QVTMatchTeamObRedGui.frm";
    if (!CQelPLGui::Create("gui\\Observer.rsr", srf, frm))
        return false;
    // Set as soon as the base dialog exists, so Destroy also releases a row whose later steps
    // failed.
    m_bCreated = true;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClass = dynamic_cast<gui::CPanel*>(GetComponent("pnlClass"));
    m_pLeader = GetComponent("pnlLeader");
    m_pLevel = dynamic_cast<gui::CStaticBox*>(GetComponent("stbLevel"));
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName"));
    m_pLP = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbLp"));
    m_pEP = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbEp"));
    // The leader panel is left out of this test, so a layout without it is accepted.
    if (!m_pRoot || !m_pClass || !m_pLevel || !m_pName || !m_pLP || !m_pEP)
        return false;
    // Hidden until the fighter is known to be here.
    Show(false);
    m_pName->SetText(name ? name : L"");
    UpdateMemberData(handle);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob) {
        // Both sides' rows say "Blue" here.
        RWS_ASSERT(false, "CQVTMatchIndiObBlueGui : must player handle is valid " << handle);
        return false;
    }
    m_pClass->ClearSurface();
    m_pClass->AddSurface(Logic_GetPCClassIconSurface(Logic_GetPlayerClass(sob), false));
    LinkMsg(g_EventSobInfoUpdate, nullptr, qmember::kPriority);
    m_bLinked = true;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdateRegistered = 1;
    Show(true);
    return true;
}

// Each step has its own flag, which lets this run after a partial Create or a second time without
// undoing anything twice.
void CQVTMatchTeamMemberGui::Destroy()
{
    if (m_bUpdateRegistered)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    m_bUpdateRegistered = 0;
    if (m_bLinked)
        UnLinkMsg(g_EventSobInfoUpdate);
    m_bLinked = false;
    if (!m_bCreated)
        return;
    m_bCreated = false;
    DestroyComponents();
    m_pClass = nullptr, m_pLeader = nullptr, m_pLevel = nullptr, m_pName = nullptr, m_pLP = nullptr, m_pEP = nullptr;
    CQelPLGui::Destroy();
}

void CQVTMatchTeamMemberGui::Update(float elapsed)
{
    if (m_pLP)
        m_LPAnimation.Update(elapsed, m_pLP);
    if (m_pEP)
        m_EPAnimation.Update(elapsed, m_pEP);
}

void CQVTMatchTeamMemberGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobInfoUpdate || !msg.pData)
        return;
    const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
    // The type is a set of bits: 0x3 contains the attribute bit and refreshes the row, 0x2 does
    // not.
    if (update.hSerialId == m_hMember && (update.uiUpdateType & qmember::kAttributes))
        UpdateMemberData(m_hMember);
}

// Reads level, LP and EP afresh from the fighter's object. If the object cannot be found, the row
// keeps its last values and its former handle.
void CQVTMatchTeamMemberGui::UpdateMemberData(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob) {
        RWS_ASSERT(false, (m_bBlue ? "CQVTMatchIndiObBlueGui" : "CQVTMatchIndiObRedGui")
                              << " : must player handle is valid " << handle);
        return;
    }
    if (!m_pLevel || !m_pLP || !m_pEP)
        return;
    m_hMember = handle;
    const unsigned int maxLp = Logic_GetMaxLp(sob), maxEp = Logic_GetMaxEp(sob);
    m_pLevel->SetText(static_cast<unsigned int>(Logic_GetLevel(sob)));
    // Both ranges are set before the values, so a changed maximum is in place when the animations
    // receive the new LP and EP.
    m_pLP->SetRange(0, static_cast<int>(maxLp));
    m_pEP->SetRange(0, static_cast<int>(maxEp));
    m_LPAnimation.SetValue(static_cast<int>(Logic_GetLp(sob)), static_cast<int>(maxLp), m_pLP, 0);
    m_EPAnimation.SetValue(static_cast<int>(Logic_GetEp(sob)), static_cast<int>(maxEp), m_pEP, 0);
}
