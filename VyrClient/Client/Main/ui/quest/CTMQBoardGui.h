// The time-machine quest board, dialog 101: the NPC's time-machine quest with
// its difficulties, the level and entry item each asks for, and the enter
// request for the chosen one.
#pragma once

#include <cstdint>

#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"

struct sTIMEQUEST_TBLDAT;
class CKey;
namespace gui {
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CTMQBoardGui : public CDungeonBoardGui
{
public:
    static constexpr int kDialogId = DIALOG_TMQ_BOARD;

    explicit CTMQBoardGui(const char* name);
    ~CTMQBoardGui() override;

    bool LoadVurInfo(std::uint32_t npcHandle);
    void LoadItem();

    void ClickedDirectEnterButton(gui::CComponent* component) override;
    void OnSelectDifficulty(int index) override;
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnMouseUp_Movil(const CKey& key);

    const CRegularSlotGui& GetItemSlot() const { return m_slotItem; }
    gui::CStaticBox* GetQuestName() const { return m_pstbQuestName; }

private:
    bool CreateOwn() override;
    void DestroyOwn() override;
    bool LoadBoard(std::uint32_t npcHandle) override { return LoadVurInfo(npcHandle); }
    void OnShut() override;
    void ShowLevel();
    void HideOwnTooltip();

    const sTIMEQUEST_TBLDAT* m_pTMQTable = nullptr;
    CRegularSlotGui m_slotItem;
    bool m_bSlotMade = false;

    gui::CHtmlBox* m_phbxSenario = nullptr;
    gui::CStaticBox* m_pstbQuestName = nullptr;
};
