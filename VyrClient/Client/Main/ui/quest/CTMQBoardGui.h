// The time-machine quest board, dialog 101: the NPC's time-machine quest with
// its difficulties, the level and entry item each asks for, and the enter
// request for the chosen one.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

struct sTIMEQUEST_TBLDAT;
class CKey;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CTMQBoardGui : public CDungeonBoardGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_TMQ_BOARD;

    explicit CTMQBoardGui(const char* name);
    ~CTMQBoardGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool LoadVurInfo(std::uint32_t npcHandle);
    void LoadItem();

    void ClickedCloseButton(gui::CComponent* component);
    void ClickedRequestPartyMatchingButton(gui::CComponent* component);
    void ClickedDirectEnterButton(gui::CComponent* component);
    void OnSelectDifficulty(int index);
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnMouseUp_Movil(const CKey& key);

    std::uint32_t GetNpcHandle() const { return m_hNPC; }
    std::uint8_t GetDifficulty() const { return m_byDifficulty; }
    const CRegularSlotGui& GetItemSlot() const { return m_slotItem; }
    gui::CStaticBox* GetQuestName() const { return m_pstbQuestName; }

private:
    int BoardId() const override { return kDialogId; }
    bool LoadBoard(std::uint32_t npcHandle) override { return LoadVurInfo(npcHandle); }
    void ShowLevel();
    void HideOwnTooltip();
    void Close();

    const sTIMEQUEST_TBLDAT* m_pTMQTable = nullptr;
    CRegularSlotGui m_slotItem;
    bool m_bSlotMade = false;

    gui::CHtmlBox* m_phbxSenario = nullptr;
    gui::CStaticBox* m_pstbQuestName = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
