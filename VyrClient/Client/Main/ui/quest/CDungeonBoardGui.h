// What the NPC's dungeon boards share: the title, the two close buttons, the
// level, time and count lines, the difficulty choice and the party-matching
// and enter buttons of one page layout, and the NPC it was opened at: opened
// at the NPC's ask, closed when the NPC goes, refuses or the entry is answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace RWS {
class CEventId;
class CMsg;
} // namespace RWS
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CStaticBox;
} // namespace gui

class CDungeonBoardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kNoNpc = 0xFFFFFFFF;
    static constexpr std::uint8_t kNoDifficulty = 255;
    static constexpr unsigned int kLabelColour = 0x44A8FF;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    // The entry's answer, the NPC's ask for the board, the NPC gone and the refused dialog.
    void HandleEvents(RWS::CMsg& msg) override;

    void ClickedCloseButton(gui::CComponent* component);
    // What party matching should register is not known: the button does nothing.
    void ClickedRequestPartyMatchingButton(gui::CComponent*) {}
    virtual void ClickedDirectEnterButton(gui::CComponent* component) = 0;
    virtual void OnSelectDifficulty(int index) = 0;

    std::uint32_t GetNpcHandle() const { return m_hNPC; }
    std::uint8_t GetDifficulty() const { return m_byDifficulty; }
    gui::CComboBox* GetDifficultyCombo() const { return m_pcbbDifficulty; }
    gui::CStaticBox* GetLimitedLevelValue() const { return m_pstbLimitedLevelValue; }
    gui::CButton* GetDirectEnter() const { return m_pbtnDirectEnter; }

protected:
    // What sets one board apart: its dialog, its pages, its title and the entry's answer.
    struct SBoardKind {
        int id;
        const char* rsr;
        const char* srf;
        const char* frm;
        const char* titleKey;
        RWS::CEventId* enterResult;
    };

    CDungeonBoardGui(const char* name, const SBoardKind& kind) : CQelPLGui(name), m_kind(kind) {}

    // A display string with one number in its conversion.
    static std::wstring Formatted(const char* key, int value);
    // The board's own components and their signals; false when one is missing.
    virtual bool CreateOwn() = 0;
    // What the board's own Destroy lets go before the components go.
    virtual void DestroyOwn() {}
    // Fills the board for the NPC; false when it has nothing to offer.
    virtual bool LoadBoard(std::uint32_t npcHandle) = 0;
    // What closing forgets beyond the NPC and the difficulty.
    virtual void OnShut() {}
    void CloseBoard();

    std::uint32_t m_hNPC = kNoNpc;
    std::uint8_t m_byDifficulty = kNoDifficulty;

    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CStaticBox* m_pstbLimitedLevel = nullptr;
    gui::CStaticBox* m_pstbLimitedLevelValue = nullptr;
    gui::CStaticBox* m_pstbDifficulty = nullptr;
    gui::CStaticBox* m_pstbLimitedTime = nullptr;
    gui::CStaticBox* m_pstbFatigability = nullptr;
    gui::CStaticBox* m_pstbLimitedTimeValue = nullptr;
    gui::CStaticBox* m_pstbFatigabilityValue = nullptr;
    gui::CComboBox* m_pcbbDifficulty = nullptr;
    gui::CButton* m_pbtnRequestPartyMatching = nullptr;
    gui::CButton* m_pbtnDirectEnter = nullptr;
    gui::CButton* m_pbtnBottomClose = nullptr;
    std::vector<gui::CSlot> m_vecSlots;

private:
    // Binds the shared components of the made page and words them; false when one is missing.
    bool BindBoard();
    // The messages the board follows, the entry's answer last.
    std::vector<RWS::CEventId*> Messages() const;

    SBoardKind m_kind;
};
