// What the NPC's dungeon boards share: the title, the two close buttons, the
// level, time and count lines, the difficulty choice and the party-matching
// and enter buttons of one page layout, and the NPC it was opened at: opened
// at the NPC's ask, closed when the NPC goes, refuses or the entry is answered.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

namespace RWS {
class CEventId;
class CMsg;
} // namespace RWS
namespace gui {
class CButton;
class CComboBox;
class CStaticBox;
} // namespace gui

class CDungeonBoardGui : public CQelPLGui
{
public:
    static constexpr std::uint32_t kNoNpc = 0xFFFFFFFF;
    static constexpr std::uint8_t kNoDifficulty = 255;
    static constexpr unsigned int kLabelColour = 0x44A8FF;

    gui::CComboBox* GetDifficultyCombo() const { return m_pcbbDifficulty; }
    gui::CStaticBox* GetLimitedLevelValue() const { return m_pstbLimitedLevelValue; }
    gui::CButton* GetDirectEnter() const { return m_pbtnDirectEnter; }

protected:
    explicit CDungeonBoardGui(const char* name) : CQelPLGui(name) {}

    // A display string with one number in its conversion.
    static std::wstring Formatted(const char* key, int value);
    // Binds the shared components of the made page and words them; false when one is missing.
    bool BindBoard(const char* titleKey);

    virtual int BoardId() const = 0;
    // Fills the board for the NPC; false when it has nothing to offer.
    virtual bool LoadBoard(std::uint32_t npcHandle) = 0;
    // In the middle of the screen, over the dimmed back.
    void ShowCentred();
    // Hidden, the NPC let go and the difficulties emptied.
    void ShutBoard();
    void CloseBoard();
    // The entry's answer `enterResult`, the NPC's ask for the board, the NPC
    // gone and the refused dialog.
    void BoardEvent(RWS::CMsg& msg, const RWS::CEventId& enterResult);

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
};
