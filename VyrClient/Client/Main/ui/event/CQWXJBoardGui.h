// The battle-dungeon entry board, dialog 122: opened from the dungeon NPC's
// menu, it takes an optional coupon that names the first stage, tells the
// stage the party will start from and sends the enter request.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CQWXJBoardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QWXJ_BOARD;
    // Stands for no NPC and for no coupon alike, and is also what the enter request carries when
    // the coupon is left out.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint8_t kCouponType = 72;

    explicit CQWXJBoardGui(const char* name);
    ~CQWXJBoardGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // With kNone as serial the place and position are ignored and stored as 0xFF.
    void SetItem(std::uint32_t serial, std::uint8_t place, std::uint8_t pos);
    void SetBarText(int stage);
    void ShowItemInfoWindow(bool show);

    void OnClickedBtnPartyMatching(gui::CComponent* component);
    void OnClickedBtnEnter(gui::CComponent* component);
    void OnClickedBtnCancel(gui::CComponent* component);
    void OnMove(int x, int y);
    void OnPaint();
    void OnMouseEnterItem(gui::CComponent* component);
    void OnMouseLeaveItem(gui::CComponent* component);
    void OnMouseDownAttachItem(const CKey& key);
    void OnMouseUpAttachItem(const CKey& key);

    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    std::uint32_t GetItemSerial() const { return m_uiItemSerial; }
    gui::CStaticBox* GetBarText() const { return m_pstbBarText; }

private:
    // The shown coupon's bag icon unlocked and the slot emptied (the record stays).
    void ReleaseShownItem();
    // Touches only the record, so the bag icon must be unlocked beforehand.
    void ClearItem();
    void HideOwnTooltip();
    void Close();

    // Set just before the dialog opens and reset when it closes.
    std::uint32_t m_hNPCSerial = kNone;
    bool m_bFocus = false;
    // This serial, the place and the position describe one coupon and change together: kNone goes
    // with 0xFF in both of the others.
    std::uint32_t m_uiItemSerial = kNone;
    std::uint8_t m_byItemPlace = 0xFF;
    std::uint8_t m_byItemPos = 0xFF;
    CSurfaceGui m_srfNeedItem;
    CSurfaceGui m_srfFocusEffect;
    CRegularSlotGui m_slotItem;
    // Tells that the slot widget exists, not that it shows something; it stays true after the
    // coupon is gone, until Destroy.
    bool m_bSlotMade = false;

    gui::CStaticBox* m_psttTitle = nullptr;
    gui::CStaticBox* m_pstbQWXJSetup = nullptr;
    gui::CHtmlBox* m_phbxExplain = nullptr;
    gui::CPanel* m_ppnlAttachItem = nullptr;
    gui::CStaticBox* m_pstbBarText = nullptr;
    // May be null after a successful Create, which does not insist on this widget, so test it
    // before use.
    gui::CPanel* m_ppnlBar = nullptr;
    gui::CButton* m_pbtnRequestPartyMatching = nullptr;
    gui::CButton* m_pbtnDirectEnter = nullptr;
    gui::CButton* m_pbtnCancel = nullptr;
    // Handles of the signal connections; they have to go before the components they are connected
    // to.
    std::vector<gui::CSlot> m_vecSlots;
};
