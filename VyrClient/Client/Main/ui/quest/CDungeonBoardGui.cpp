/*
 * Runs the life of an NPC's dungeon board page: builds it once, then opens and closes it as
 * messages arrive. An NPC's request reaches HandleEvents, which has the derived board load its
 * content and asks the dialog manager to open the dialog. Closing goes back through that manager,
 * and SwitchDialog does the showing, hiding and resetting. m_hNPC ties the steps together: kNoNpc
 * means no board is open, another value names the NPC being served. Create must succeed before the
 * page is used, and Destroy undoes it in reverse.
 */
#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

#include <vector>

namespace cdungeonboard_detail {

constexpr unsigned int kPriority = 0x8000;

} // namespace cdungeonboard_detail

// Returns 1 on success and 0 as soon as the page, a shared component or one of the derived board's
// own parts fails. Signals and messages are connected after both binding steps, so the handlers
// find the component pointers set.
int CDungeonBoardGui::Create()
{
    if (!CQelPLGui::Create(m_kind.rsr, m_kind.srf, m_kind.frm))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!BindBoard() || !CreateOwn())
        return 0;
    // The returned slots are kept in m_vecSlots, which holds the connections until Destroy clears
    // it. Both close buttons share one handler.
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CDungeonBoardGui::ClickedCloseButton));
    m_vecSlots.push_back(m_pbtnBottomClose->SigClicked().Connect(this, &CDungeonBoardGui::ClickedCloseButton));
    m_vecSlots.push_back(
        m_pbtnRequestPartyMatching->SigClicked().Connect(this, &CDungeonBoardGui::ClickedRequestPartyMatchingButton));
    m_vecSlots.push_back(m_pbtnDirectEnter->SigClicked().Connect(this, &CDungeonBoardGui::ClickedDirectEnterButton));
    m_vecSlots.push_back(m_pcbbDifficulty->SigSelected().Connect(this, &CDungeonBoardGui::OnSelectDifficulty));
    Show(false);
    // Linked last, so no message can reach HandleEvents while the page is half built.
    for (RWS::CEventId* id : Messages())
        LinkMsg(*id, nullptr, cdungeonboard_detail::kPriority);
    return 1;
}

// The derived board lets go first, while the shared components still exist. Messages and signal
// slots are then cut before the components they lead to are destroyed.
void CDungeonBoardGui::Destroy()
{
    DestroyOwn();
    for (RWS::CEventId* id : Messages())
        UnLinkMsg(*id);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Create links and Destroy unlinks from this same list, so a message added here is covered on both
// sides. The last entry differs per board and comes from m_kind.
std::vector<RWS::CEventId*> CDungeonBoardGui::Messages() const
{
    return {&g_EventNPCDialogOpen, &g_EventCharObjDelete, &g_EventDialog, m_kind.enterResult};
}

bool CDungeonBoardGui::BindBoard()
{
    // The dynamic_cast yields null both for a missing name and for a component of another type, so
    // the one null check below covers both cases.
    auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    m_pstbTitle = box("stbTitle");
    m_pbtnClose = button("btnClose");
    m_pstbLimitedLevel = box("stbLimitedLevel");
    m_pstbLimitedLevelValue = box("stbLimitedLevelValue");
    m_pstbDifficulty = box("stbDifficulty");
    m_pstbLimitedTime = box("stbLimitedTime");
    m_pstbFatigability = box("stbFatigability");
    m_pstbLimitedTimeValue = box("stbLimitedTimeValue");
    m_pstbFatigabilityValue = box("stbFatigabilityValue");
    m_pcbbDifficulty = dynamic_cast<gui::CComboBox*>(GetComponent("btnDifficultyCombo"));
    m_pbtnRequestPartyMatching = button("btnRequestPartyMatching");
    m_pbtnDirectEnter = button("btnDirectEnter");
    m_pbtnBottomClose = button("btnBottomClose");
    if (!m_pRoot || !m_pstbTitle || !m_pbtnClose || !m_pstbLimitedLevel || !m_pstbLimitedLevelValue ||
        !m_pstbDifficulty || !m_pstbLimitedTime || !m_pstbFatigability || !m_pstbLimitedTimeValue ||
        !m_pstbFatigabilityValue || !m_pcbbDifficulty || !m_pbtnRequestPartyMatching || !m_pbtnDirectEnter ||
        !m_pbtnBottomClose)
        return false;
    m_pstbTitle->SetText(DisplayText(m_kind.titleKey).c_str());
    for (gui::CStaticBox* label : {m_pstbLimitedLevel, m_pstbDifficulty, m_pstbLimitedTime, m_pstbFatigability})
        label->SetTextColor(kLabelColour, 1);
    m_pstbLimitedLevel->SetText(DisplayText("DST_VUR_BOARD_LIMITE_LEVEL").c_str());
    m_pstbDifficulty->SetText(DisplayText("DST_LEVEL_OF_DIFFICULT").c_str());
    m_pstbLimitedTime->SetText(DisplayText("DST_VUR_BOARD_LIMITE_TIME").c_str());
    m_pstbFatigability->SetText(DisplayText("DST_VUR_BOARD_VUR_LIMITED_POINT").c_str());
    m_pstbLimitedTimeValue->SetText(DisplayText("DST_TMQBOARD_LIMITEDTIME").c_str());
    m_pstbFatigabilityValue->SetText(DisplayText("DST_TMQBOARD_COUNTTEXT").c_str());
    m_pbtnRequestPartyMatching->SetText(DisplayText("DST_PARTY_MATCHING_REGIST").c_str());
    m_pbtnDirectEnter->SetText(DisplayText("DST_DUNGEON_DIRECT_ENTER").c_str());
    m_pbtnBottomClose->SetText(DisplayText("DST_QUEST_CLOSE_BTN").c_str());
    return true;
}

// The text behind the key is expected to take one number; value is handed over as the sole format
// argument.
std::wstring CDungeonBoardGui::Formatted(const char* key, int value)
{
    const std::vector<SVyrFormatArg> args{SVyrFormatArg(value)};
    std::wstring out;
    VyrFormatText(DisplayText(key), args, out);
    return out;
}

int CDungeonBoardGui::SwitchDialog(bool open)
{
    // Centred from the current client size at each opening: a page 400 wide in a client 1024 wide
    // starts at x = 312.
    if (open) {
        // In the middle of the screen, over the dimmed back.
        SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
        Show(true);
        return 1;
    }
    // Closing also ends the facing towards the NPC and clears the choice. OnShut runs last, when
    // m_hNPC and m_byDifficulty already hold their "none" values, so an override can't read the
    // old ones there.
    Show(false);
    Logic_CancelNpcFacing();
    m_hNPC = kNoNpc;
    m_byDifficulty = kNoDifficulty;
    if (m_pcbbDifficulty)
        m_pcbbDifficulty->ClearAllItems();
    OnShut();
    return 1;
}

void CDungeonBoardGui::ClickedCloseButton(gui::CComponent*)
{
    CloseBoard();
}

// Asks the manager instead of hiding the page directly. The NPC and the difficulty are reset in
// SwitchDialog(false), not here.
void CDungeonBoardGui::CloseBoard()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(m_kind.id, 1);
}

void CDungeonBoardGui::HandleEvents(RWS::CMsg& msg)
{
    constexpr std::int32_t kDialogRefused = 7;
    // Tested before the pData check because this answer is used without its data: its arrival
    // alone closes an open board.
    if (msg.Id == *m_kind.enterResult) {
        if (IsShow() && m_hNPC != kNoNpc)
            CloseBoard();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        // A repeated request from the NPC already being served is ignored, so the open board keeps
        // its state.
        if (open->eDialog != m_kind.id || open->hSerial == m_hNPC)
            return;
        // Another NPC's board asked for while one is open closes it instead.
        if (m_hNPC != kNoNpc) {
            CloseBoard();
            return;
        }
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // The order matters: a board with nothing to offer stops at LoadBoard and no dialog is
        // opened. m_hNPC is set after the dialog manager agrees; on any failure the facing is
        // cancelled, since no board will be closed later to do it.
        if (LoadBoard(open->hSerial) && dialogs && dialogs->OpenDialog(m_kind.id, open->hSerial, 1))
            m_hNPC = open->hSerial;
        else
            Logic_CancelNpcFacing();
    } else if (msg.Id == g_EventCharObjDelete) {
        if (static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hNPC)
            CloseBoard();
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        // The refusal must name this dialog, as other dialogs share the message. Forgetting the
        // NPC lets the same one ask again, which the equal-serial test above would otherwise
        // ignore.
        if (dialog->iType == kDialogRefused && dialog->iDestDialog == m_kind.id) {
            Logic_CancelNpcFacing();
            m_hNPC = kNoNpc;
        }
    }
}
