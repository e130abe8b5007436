// The status window's honor tab: the rank-battle record and the tournament
// points as a short rich text behind an expand button.
#pragma once

#include "gui/core/CSignal.h"

#include <vector>

// Declares a tab whose click handlers set a flag and leave the layout to UpdateUI, while
// HandleEvents decides which messages lead to Refresh and so to new text. Create has to succeed
// before these are used.
class CQelPLGui;
namespace RWS {
struct CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
} // namespace gui

class CStatusHonorTab
{
public:
    bool Create(CQelPLGui* owner);
    gui::CComponent* GetRoot() const { return m_pRoot; }
    gui::CComponent* HonorExpand() const;
    gui::CComponent* HonorReduce() const;
    gui::CComponent* HonorHtml() const;
    void UpdateUI();
    void Refresh();
    void HandleEvents(RWS::CMsg& msg);
    bool RankBattleExpanded() const { return m_bRankBattleExpanded != 0; }

    void OnClickedBtnExpandHonor(gui::CComponent*);
    void OnClickedBtnReduceHonor(gui::CComponent*);
    void OnClickedBtnExpandRankBattle(gui::CComponent*);
    void OnClickedBtnReduceRankBattle(gui::CComponent*);

private:
    // The widgets are looked up in the owner by name; the tab does not delete them.
    gui::CComponent* m_pRoot = nullptr;
    gui::CButton* m_pHonorExpand = nullptr;
    gui::CButton* m_pHonorReduce = nullptr;
    gui::CButton* m_pRankExpand = nullptr;
    gui::CButton* m_pRankReduce = nullptr;
    gui::CHtmlBox* m_pHonorHtml = nullptr;
    gui::CHtmlBox* m_pRankHtml = nullptr;
    int m_bHonorExpanded = 0;
    int m_bRankBattleExpanded = 0;
    // The connections are bound to this object's address, so it must not be copied or moved once
    // Create has run.
    std::vector<gui::CSlot> m_vecSlots;
};
