// A quest row of the quest list: the state icon, the title that opens the
// quest's progress window, the toggle that tracks it in the indicator and
// the button that offers it to the party.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CGuiLineTree;
namespace gui {
class CButton;
class CComponent;
class CPanel;
} // namespace gui

// The node holds plain pointers to its four widgets: the constructor makes them, the destructor
// deletes them, and they are not null in between. The getters lend them out without giving up
// ownership.
class CQuestNode : public CGuiLineTreeNode, public RWS::CEventHandler
{
public:
    CQuestNode(CGuiLineTree* tree, const sTS_KEY& key, const std::wstring& title, std::uint32_t sortType,
               std::uint32_t stateBits, std::uint8_t shareable, bool newRegister);
    ~CQuestNode() override;

    void ShowProc() override;
    void HideProc() override;
    void HandleEvents(RWS::CMsg& msg) override;

    // Picks icon and hint from the bits; does nothing when they equal the current state.
    void SetState(std::uint32_t stateBits);
    void EnableIndicator(bool enable);

    void OnClickTitle(gui::CComponent* component);
    void OnPressTitle(gui::CComponent* component);
    void OnReleaseTitle(gui::CComponent* component);
    void OnToggleIndicator(gui::CComponent* component, bool down);
    void OnClickShare(gui::CComponent* component);

    const sTS_KEY& GetKey() const { return m_sTSKey; }
    std::uint32_t GetSortType() const { return m_eSortType; }
    std::uint32_t GetState() const { return m_uiState; }
    const std::wstring& GetTitleText() const { return m_wstrTitle; }
    bool IsNew() const { return m_bNew; }
    gui::CButton* GetTitle() const { return m_pbtnTitle; }
    gui::CButton* GetIndicator() const { return m_pbtnIndicator; }
    gui::CButton* GetShare() const { return m_pbtnShare; }
    gui::CPanel* GetStatePanel() const { return m_ppnlState; }

private:
    gui::CButton* m_pbtnTitle = nullptr;
    gui::CButton* m_pbtnIndicator = nullptr;
    gui::CButton* m_pbtnShare = nullptr;
    gui::CPanel* m_ppnlState = nullptr;
    gui::CSlot m_slotClick;
    gui::CSlot m_slotPress;
    gui::CSlot m_slotRelease;
    gui::CSlot m_slotToggle;
    gui::CSlot m_slotShare;
    sTS_KEY m_sTSKey{};
    // Starts with every bit set, so that the constructor's first SetState, even with 0, counts as
    // a change and draws an icon.
    std::uint32_t m_uiState = 0xFFFFFFFF;
    std::uint32_t m_eSortType = 0;
    // Kept in its converted form, because the caption is set again when the new mark ends.
    std::wstring m_wstrTitle;
    // Nonzero allows sharing, but the button also waits for a party of two.
    std::uint8_t m_byShareable = 0;
    // True while the title wears the new colour.
    bool m_bNew = false;
    // Tick of the last share sent, 0 before the first.
    std::uint32_t m_uiLastShare = 0;
};
