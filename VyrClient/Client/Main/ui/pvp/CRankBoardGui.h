// The ranking board, dialog 78: the chat server's rank-battle ladder ten
// players a page, hosted as one board per board type (only the PvP board).
// Every request locks its controls for half a second; the lock's end applies
// the last reply.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRankBattleBoard.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <memory>
#include <vector>

namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CStaticBox;
} // namespace gui

class CRankBoardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_RANKBOARD;
    static constexpr float kLockSeconds = 0.5f;

    explicit CRankBoardGui(const char* name);
    ~CRankBoardGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;

    void DisableAllButton();
    int IsEnableButton() const { return m_bEnableButton; }
    void OnSelectBoard(int index);
    void OnClickedBtnClose(gui::CComponent* component);
    void OnListToggledCbbTitle(int open, gui::CComponent* list);
    void OnClickedBtnTitle(gui::CComponent*) {}

    CRankBattleBoard* GetPvpBoard() const;
    gui::CStaticBox* GetDataLoading() const { return m_pstbDataLoading; }

private:
    std::array<std::unique_ptr<CBoard>, eBOARD_NUMS> m_apBoard;
    int m_eCurrentBoard = eBOARD_RANKBATTLE;
    gui::CStaticBox* m_psttTitle = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CComboBox* m_pcbbTitle = nullptr;
    gui::CStaticBox* m_pstbDataLoading = nullptr;
    float m_fLockTime = 0.0f;
    int m_bEnableButton = 1;
    std::vector<gui::CSlot> m_vecSlots;
};
