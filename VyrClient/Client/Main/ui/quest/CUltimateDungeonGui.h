// The special dungeon board, dialog 102: the difficulties of the dungeon group
// the NPC names, the level each asks for, and the enter request for the chosen
// one. No entry item is shown or asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"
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

class CUltimateDungeonGui : public CDungeonBoardGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ULTIMATE_DUNGEON;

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
    gui::CStaticBox* GetDungeonName() const { return m_pstbDungeonName; }

private:
    int BoardId() const override { return kDialogId; }
    bool LoadBoard(std::uint32_t npcHandle) override { return LoadUdInfo(npcHandle); }
    // The dungeon record of the NPC's group at the chosen difficulty, with its warnings.
    const sDUNGEON_TBLDAT* ChosenDungeon(std::uint32_t npcHandle) const;
    void Close();

    gui::CHtmlBox* m_phbxDungeonInfo = nullptr;
    gui::CStaticBox* m_pstbDungeonName = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
