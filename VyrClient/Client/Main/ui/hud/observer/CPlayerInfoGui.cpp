/*
 * Shows one tournament player's details in a window filled from the match's member data. The owner
 * calls Create, then SetPlayerSerial, and shows the window only if both succeed. The close button
 * destroys nothing itself: it posts an observer event with the player's handle, and the bar that
 * owns the window deletes it. Resize messages, linked in Create, place the window again.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CPlayerInfoGui.h"

#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

namespace cplayerinfo_detail {
// label and content name components in the form, and key is the string the label shows. The
// content is written per player in SetPlayerSerial.
struct SRow {
    const char* label;
    const char* key;
    const char* content;
};
constexpr SRow kRows[] = {
    {"stbLevel", "DST_LOBBY_CHAR_LEVEL", "stbLevel_content"},
    {"stbRace", "DST_RACE", "stbRace_content"},
    {"stbClass", "DST_LOBBY_CHAR_CLASS", "stbClass_content"},
    {"stbRecord", "DST_RECORD", "stbRecord_content"},
    {"stbGuild", "DST_GUILD", "stbGuild_content"},
    {"stbTeam", "DST_TAB_PARTY", "stbTeam_content"},
};
// SetPlayerSerial addresses rows by their ROW_ values, so the table's order must match them as
// well; this checks the count only.
static_assert(std::size(kRows) == CPlayerInfoGui::ROW_COUNT);
} // namespace cplayerinfo_detail

CPlayerInfoGui::CPlayerInfoGui(const char* name) : CQelPLGui(name) {}

CPlayerInfoGui::~CPlayerInfoGui() = default;

// One missing control fails the whole window, so SetPlayerSerial can write to the name and row
// boxes without checking them. The resize link comes last.
bool CPlayerInfoGui::Create()
{
    using namespace cplayerinfo_detail;
    if (!CQelPLGui::Create("gui\\Observer.rsr", "gui\\GMPlayerInfo.srf", "gui\\GMPlayerInfo.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPlayerName"));
    if (!m_pRoot || !m_pExit || !m_pName)
        return false;
    m_pRoot->SetPriority(32567);
    m_slotExit = m_pExit->SigClicked().Connect(this, &CPlayerInfoGui::OnClicked_CloseButton);
    for (int i = 0; i < ROW_COUNT; ++i) {
        m_apLabel[i] = dynamic_cast<gui::CStaticBox*>(GetComponent(kRows[i].label));
        m_apContent[i] = dynamic_cast<gui::CStaticBox*>(GetComponent(kRows[i].content));
        if (!m_apLabel[i] || !m_apContent[i])
            return false;
        m_apLabel[i]->SetText(DisplayText(kRows[i].key).c_str());
    }
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

// Also runs on a window whose Create failed part way; m_bLinked then keeps it from unlinking a
// message that was not linked.
void CPlayerInfoGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_slotExit = gui::CSlot();
    DestroyComponents();
    m_pExit = nullptr;
    m_pName = nullptr;
    for (int i = 0; i < ROW_COUNT; ++i)
        m_apLabel[i] = m_apContent[i] = nullptr;
    CQelPLGui::Destroy();
}

int CPlayerInfoGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    return 1;
}

void CPlayerInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize)
        Logic_LocateDialog_in_CleintRect(this, 1);
}

// The checks all come before the first write, so a false return leaves the handle and texts as
// they were. Outside the tournament concept it fails quietly; an invalid handle or an unknown
// player also asserts.
bool CPlayerInfoGui::SetPlayerSerial(unsigned int handle)
{
    if (handle == kNoPlayer) {
        RWS_ASSERT(false, "CPlayerInfoGui::SetPlayerSerial, Invalid serial ID");
        return false;
    }
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    auto* match =
        concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR)) : nullptr;
    if (!match)
        return false;
    const stTTolvarMember* member = match->FindMember(handle);
    if (!member) {
        RWS_ASSERT(false, "CPlayerInfoGui::SetPlayerSerial, Not exist player of handle : " << handle);
        return false;
    }
    m_uiHandle = handle;
    m_pName->SetText(member->wstrName.c_str());
    m_apContent[ROW_LEVEL]->SetText(static_cast<unsigned int>(member->byLevel));
    // The race is worked out from the member's class, not read from a field of its own.
    m_apContent[ROW_RACE]->SetText(Logic_GetPlayerRaceName(Logic_ConverClasstoRace(member->byClass)).c_str());
    m_apContent[ROW_CLASS]->SetText(Logic_GetClassName(member->byClass).c_str());
    // The total counts all three records, but only the first two are passed on beside it: records
    // of 5, 3 and 2 give the arguments 10, 5 and 3.
    const unsigned int all = member->awRecord[0] + member->awRecord[1] + member->awRecord[2];
    const SVyrFormatArg record[] = {all, static_cast<unsigned int>(member->awRecord[0]),
                                    static_cast<unsigned int>(member->awRecord[1])};
    std::wstring text;
    VyrFormatText(DisplayText("DST_OBSERVER_RECORD"), record, text);
    m_apContent[ROW_RECORD]->SetText(text.c_str());
    m_apContent[ROW_GUILD]->SetText(member->wstrGuildName.empty() ? DisplayText("DST_NOT_JOINED_GUILD").c_str()
                                                                  : member->wstrGuildName.c_str());
    // Label and content show or hide together; a player with no team, or with an unnamed one, gets
    // no team row.
    const bool team = member->pTeam && !member->pTeam->wstrTeamName.empty();
    m_apLabel[ROW_TEAM]->Show(team);
    m_apContent[ROW_TEAM]->Show(team);
    if (team)
        m_apContent[ROW_TEAM]->SetText(member->pTeam->wstrTeamName.c_str());
    return true;
}

// Event 3 makes the bar delete this window; done inside the click, that would destroy the button
// while its own signal is still running.
void CPlayerInfoGui::OnClicked_CloseButton(gui::CComponent*)
{
    // The bar ends this window once the pump delivers it, not during the click.
    CVyrEventGenerator::ObserverMenuPost(3, m_uiHandle, 0xFFFFFFFF);
}
