// The special dungeon board, dialog 102: the difficulties of the dungeon group
// the NPC names, the level each asks for, and the enter request for the chosen
// one. No entry item is shown or asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

struct sDUNGEON_TBLDAT;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CUltimateDungeonGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 102;
    static constexpr std::uint32_t kNoNpc = 0xFFFFFFFF;
    static constexpr std::uint8_t kNoDifficulty = 255;

    explicit CUltimateDungeonGui(const char* name);
    ~CUltimateDungeonGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool LoadUdInfo(std::uint32_t npcHandle);

    void ClickedCloseButton(gui::CComponent* component);
    void ClickedRequestPartyMatchingButton(gui::CComponent* component);
    void ClickedDirectEnterButton(gui::CComponent* component);
    void OnSelectDifficulty(int index);

    std::uint32_t GetNpcHandle() const { return m_hNPC; }
    std::uint8_t GetDifficulty() const { return m_byDifficulty; }
    gui::CComboBox* GetDifficultyCombo() const { return m_pcbbDifficulty; }
    gui::CStaticBox* GetDungeonName() const { return m_pstbDungeonName; }
    gui::CStaticBox* GetLimitedLevelValue() const { return m_pstbLimitedLevelValue; }
    gui::CButton* GetDirectEnter() const { return m_pbtnDirectEnter; }

private:
    // The dungeon record of the NPC's group at the chosen difficulty, with its warnings.
    const sDUNGEON_TBLDAT* ChosenDungeon(std::uint32_t npcHandle) const;
    void Close();

    std::uint32_t m_hNPC = kNoNpc;
    std::uint8_t m_byDifficulty = kNoDifficulty;

    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CHtmlBox* m_phbxDungeonInfo = nullptr;
    gui::CStaticBox* m_pstbDungeonName = nullptr;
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
};
