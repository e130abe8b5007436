// The special dungeon board, dialog 102: the difficulties of the dungeon group
// the NPC names, the level each asks for, and the enter request for the chosen
// one. No entry item is shown or asked for.
#pragma once

#include <cstdint>

#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"

struct sDUNGEON_TBLDAT;
namespace gui {
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CUltimateDungeonGui : public CDungeonBoardGui
{
public:
    static constexpr int kDialogId = DIALOG_ULTIMATE_DUNGEON;

    explicit CUltimateDungeonGui(const char* name);
    ~CUltimateDungeonGui() override;

    bool LoadUdInfo(std::uint32_t npcHandle);

    void ClickedDirectEnterButton(gui::CComponent* component) override;
    void OnSelectDifficulty(int index) override;

    gui::CStaticBox* GetDungeonName() const { return m_pstbDungeonName; }

private:
    bool CreateOwn() override;
    bool LoadBoard(std::uint32_t npcHandle) override { return LoadUdInfo(npcHandle); }
    // The dungeon record of the NPC's group at the chosen difficulty, with its warnings.
    const sDUNGEON_TBLDAT* ChosenDungeon(std::uint32_t npcHandle) const;

    gui::CHtmlBox* m_phbxDungeonInfo = nullptr;
    gui::CStaticBox* m_pstbDungeonName = nullptr;
};
