// The exchange merchant's shop (dialog 112): his entries by tab and by page
// of six, each the good the player gets, the item and count given for it and
// a price in kolda. A right click on a good asks the cart (dialog 47) to
// confirm the exchange; the server opens and ends the shop. Its face comes
// from its scripts, on every device.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CKey;
struct sITEM_TBLDAT;
struct sNPC_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTabButton;
} // namespace gui

class CItemSwapGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_SWAP;
    static constexpr int kCartDialog = 47;
    static constexpr int kTabs = 6;
    static constexpr int kPositions = 36;
    static constexpr int kPanels = 6;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct ShopItem {
        std::uint32_t uiIndex = kNone;
        std::wstring wstrName;
        std::uint32_t uiNeedCount = 0;
        std::uint32_t uiPrice = 0;
        std::wstring wstrNeedName;
        sITEM_TBLDAT* pItemData = nullptr;
        sITEM_TBLDAT* pNeedItemData = nullptr;
    };

    explicit CItemSwapGui(const char* name);
    ~CItemSwapGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenShop(std::uint32_t npcHandle, sNPC_TBLDAT* npc);
    void CloseShop();
    void ClearShop();
    void ClearPanels();
    void SetPanel(int page);
    int GetPageCount_of_CurTab() const;
    void SetRepairAllTooltip();
    // The first panel whose good's slot, or needed item's slot, holds the point (dialog coordinates); -1 none.
    int PtinSlot(int x, int y) const;
    int PtinSlot_of_SmallIcon_in_panel(int x, int y) const;

    void OnSelectChangeTabButton(int selected, int previous);
    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedPrePageButton(gui::CComponent* = nullptr);
    void ClickedNextPageButton(gui::CComponent* = nullptr);
    void ClickedRepairAllButton(gui::CComponent* = nullptr);
    // The single repair and the identification: each dialog mode takes over from the other.
    void ClickedRepairButton(gui::CComponent* = nullptr);
    void ClickedIdentifyButton(gui::CComponent* = nullptr);

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnPostPaint();
    void OnCaptureMouseDown(const CKey& key);

    std::uint32_t GetNPCHandle() const { return m_hNPCSerial; }
    const ShopItem& GetGoods(int tab, int pos) const { return m_aShopItem[tab][pos]; }
    int GetCurTab() const { return m_iCurTab; }
    int GetCurPage() const { return m_iCurPage; }
    gui::CTabButton* GetTabButton() const { return m_pTabButton; }
    gui::CButton* GetPrePageButton() const { return m_pPrePageButton; }
    gui::CButton* GetNextPageButton() const { return m_pNextPageButton; }
    gui::CButton* GetRepairButton() const { return m_pRepairButton; }
    gui::CButton* GetIdentifyButton() const { return m_pIdentifyButton; }
    gui::CButton* GetRepairAllButton() const { return m_pRepairAllButton; }
    const CRegularSlotGui& GetGoodsSlot(int panel) const { return m_aPanel[panel].slot; }
    const CRegularSlotGui& GetNeedSlot(int panel) const { return m_aPanel[panel].needSlot; }
    gui::CComponent* GetItemPanel(int panel) const { return m_aPanel[panel].pBackPanel; }
    // What the information window shows for the shop: k for panel k's good, 100 + k for its needed item.
    int InfoTarget() const { return m_byInfoWindowIndex; }
    bool IsFocusShown() const { return m_bFocus; }
    int PressedPanel() const { return m_iMouseDownSlot; }
    std::wstring GetPageText() const;
    std::wstring GetMoneyName() const;

private:
    struct ItemPanel {
        CRegularSlotGui slot;
        CRegularSlotGui needSlot;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pNeedCount = nullptr;
        gui::CStaticBox* pPrice = nullptr;
        gui::CComponent* pBackPanel = nullptr;
    };

    void EnterItemMode(int mode, int other);
    void StartShopFor(std::uint32_t npcHandle);
    void OpenShopFromReply(std::uint32_t npcHandle);
    void ShowPageLabel();
    void SetMoney();
    void ShowInfo(const CRegularSlotGui& slot, sITEM_TBLDAT* record, std::uint8_t target);
    void HideInfo();

    std::uint32_t m_hNPCSerial = kNone;
    std::array<std::array<ShopItem, kPositions>, kTabs> m_aShopItem{};
    int m_iCurTab = 0;
    int m_iCurPage = -1;
    int m_iMouseDownSlot = -1;
    int m_iClickEffectedSlot = -1;
    std::uint8_t m_byInfoWindowIndex = 255;
    bool m_bFocus = false;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CTabButton* m_pTabButton = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CButton* m_pRepairButton = nullptr;
    gui::CButton* m_pRepairAllButton = nullptr;
    gui::CButton* m_pIdentifyButton = nullptr;
    gui::CButton* m_pPrePageButton = nullptr;
    gui::CButton* m_pNextPageButton = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pMoneyName = nullptr;
    gui::CStaticBox* m_pMoneyValue = nullptr;
    gui::CStaticBox* m_pPageLabel = nullptr;
    std::array<ItemPanel, kPanels> m_aPanel{};
    CWindowby3 m_BackLineSurface;
    CSurfaceGui m_srfPageBack;
    CSurfaceGui m_srfMoneyBack;
    CSurfaceGui m_srfFocus;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
