/*
 * Hosts the PvP board in a dialog frame and limits how often it may ask for a page. Opening the
 * dialog, picking the board or a g_EventRankBoardDisable message ends in DisableAllButton, which
 * locks the controls and registers Update. Update counts the lock down, gives the controls back
 * and unregisters itself. m_bEnableButton is the state they share: it is 0 while the lock runs,
 * and SwitchDialog and OnSelectBoard then skip the page request. Messages other than the disable
 * one go on to the board's MessageProc.
 */
#include "VyrClient/Client/Main/ui/pvp/CRankBoardGui.h"

#include "VyrClient/Client/Main/base/events/VyrRankEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace crankboardgui_detail {

constexpr unsigned int kPriority = 0x8000;
constexpr unsigned int kTutorialCloseInput = 43;

// Create links and Destroy unlinks by walking this one table, so an id added here is covered on
// both sides.
RWS::CEventId* const kMessages[] = {&g_EventRankBattleRankListRes, &g_EventRankBattleRankFindCharacterRes,
                                    &g_EventRankBattleRankCompareDayRes, &g_EventRankBoardDisable};

} // namespace crankboardgui_detail

namespace rbg = crankboardgui_detail;

CRankBoardGui::CRankBoardGui(const char* name) : CQelPLGui(name) {}

CRankBoardGui::~CRankBoardGui() = default;

int CRankBoardGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\RankingGui.srf", "gui\\RankingGui.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_psttTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("sttTitle"));
    m_pbtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pcbbTitle = dynamic_cast<gui::CComboBox*>(GetComponent("cbbTitle"));
    m_pstbDataLoading = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDataLoading"));
    if (!m_pRoot || !m_psttTitle || !m_pbtnClose || !m_pcbbTitle || !m_pstbDataLoading)
        return 0;
    m_psttTitle->SetText(DisplayText("DST_RANKBOARD_TITLE").c_str());
    m_pstbDataLoading->SetText(DisplayText("DST_RANKBOARD_BOARD_DATALOADING").c_str());
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CRankBoardGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pcbbTitle->SigListToggled().Connect(this, &CRankBoardGui::OnListToggledCbbTitle));
    m_vecSlots.push_back(m_pcbbTitle->GetButton()->SigClicked().Connect(this, &CRankBoardGui::OnClickedBtnTitle));
    m_vecSlots.push_back(m_pcbbTitle->SigSelected().Connect(this, &CRankBoardGui::OnSelectBoard));
    m_pcbbTitle->ClearAllItems();
    m_pcbbTitle->AddItem(DisplayText("DST_RANKBOARD_BOARD_TITLE_PVP").c_str(), eBOARD_RANKBATTLE);
    // No board exists yet, so if this selection reaches OnSelectBoard, its null check returns
    // before any request is made.
    m_pcbbTitle->SelectItem(0, true);
    Show(false);
    auto board = std::make_unique<CRankBattleBoard>();
    board->Create(eBOARD_RANKBATTLE, this);
    m_apBoard[eBOARD_RANKBATTLE] = std::move(board);
    // Linked last, so HandleEvents finds the board and the widgets in place from the first message
    // on.
    for (RWS::CEventId* id : rbg::kMessages)
        LinkMsg(*id, nullptr, rbg::kPriority);
    return 1;
}

void CRankBoardGui::Destroy()
{
    // The dialog may be destroyed while a lock still runs, so its Update registration goes first,
    // before the board and widgets that Update touches.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    for (auto& board : m_apBoard)
        if (board) {
            board->Destroy();
            board.reset();
        }
    for (RWS::CEventId* id : rbg::kMessages)
        UnLinkMsg(*id);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

CRankBattleBoard* CRankBoardGui::GetPvpBoard() const
{
    // The static_cast holds because Create puts nothing but a CRankBattleBoard in this slot;
    // before Create and after Destroy the result is null.
    return static_cast<CRankBattleBoard*>(m_apBoard[eBOARD_RANKBATTLE].get());
}

// A call during a running lock sets the timer back to the full 0.5 rather than adding to it.
void CRankBoardGui::DisableAllButton()
{
    if (CBoard* board = m_apBoard[static_cast<std::size_t>(m_eCurrentBoard)].get())
        board->Enable(0);
    m_pcbbTitle->Enable(false);
    m_pcbbTitle->GetButton()->ClickEnable(0);
    m_fLockTime = kLockSeconds;
    m_bEnableButton = 0;
    m_pstbDataLoading->Show(true);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
}

void CRankBoardGui::Update(float elapsed)
{
    if (m_bEnableButton)
        return;
    m_fLockTime -= elapsed;
    // The lock ends only below zero: with steps of 0.25 the timer goes 0.25, 0.0, -0.25, and the
    // third call unlocks.
    if (m_fLockTime >= 0.0f)
        return;
    if (CBoard* board = m_apBoard[static_cast<std::size_t>(m_eCurrentBoard)].get())
        board->Enable(1);
    m_pcbbTitle->Enable(true);
    m_pcbbTitle->GetButton()->ClickEnable(1);
    m_pstbDataLoading->Show(false);
    m_bEnableButton = 1;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
}

int CRankBoardGui::SwitchDialog(bool open)
{
    if (!open) {
        m_pRoot->Show(false);
        Show(false);
        return 1;
    }
    CBoard* board = m_apBoard[static_cast<std::size_t>(m_eCurrentBoard)].get();
    // Reopening within the lock shows the board without sending another request.
    if (m_bEnableButton && board) {
        board->CurrentPage();
        DisableAllButton();
    }
    // An entire-focus dialog stands in the middle of the screen.
    SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
    Show(true);
    if (CBoard* pvp = m_apBoard[eBOARD_RANKBATTLE].get())
        pvp->Show(m_eCurrentBoard == eBOARD_RANKBATTLE);
    // The label follows the lock, whether it was started just above or was still running from
    // before.
    m_pstbDataLoading->Show(!m_bEnableButton);
    return 1;
}

void CRankBoardGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventRankBoardDisable) {
        DisableAllButton();
        return;
    }
    if (CBoard* board = m_apBoard[eBOARD_RANKBATTLE].get())
        board->MessageProc(msg);
}

// An index other than the PvP board's only hides that board; m_eCurrentBoard keeps its value, so
// the lock still acts on the PvP board.
void CRankBoardGui::OnSelectBoard(int index)
{
    if (index != eBOARD_RANKBATTLE) {
        if (CBoard* board = m_apBoard[eBOARD_RANKBATTLE].get())
            board->Show(0);
        return;
    }
    m_eCurrentBoard = eBOARD_RANKBATTLE;
    CBoard* board = m_apBoard[eBOARD_RANKBATTLE].get();
    if (!board)
        return;
    board->Show(1);
    if (m_bEnableButton) {
        board->CurrentPage();
        DisableAllButton();
    }
}

void CRankBoardGui::OnClickedBtnClose(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(rbg::kTutorialCloseInput))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CRankBoardGui::OnListToggledCbbTitle(int, gui::CComponent* list)
{
    // The open flag is ignored, so the list is raised on closing as well as on opening.
    if (list)
        list->Raise();
}
