// The exchange merchant's shop (dialog 112): his entries by tab and by page
// of six, each the good the player gets, the item and count given for it and
// a price in kolda. A right click on a good asks the cart (dialog 47) to
// confirm the exchange; the server opens and ends the shop.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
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
class CPanel;
class CStaticBox;
class CTexture;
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
    static constexpr int kWidth = 340, kHeight = 476;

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

    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedPrePageButton(gui::CComponent* = nullptr);
    void ClickedNextPageButton(gui::CComponent* = nullptr);
    void ClickedRepairAllButton(gui::CComponent* = nullptr);
    // The single repair and the identification: each dialog mode takes over from the other.
    void ClickedRepairButton(gui::CComponent* = nullptr);
    void ClickedIdentifyButton(gui::CComponent* = nullptr);
    void SetRepairAllTooltip();
    void OnTab(gui::CComponent* button);
    // A right click on panel k's good, pressed and released on it, asks for its exchange.
    void OnGoodsDown(const CKey& key, int panel);
    void OnGoodsUp(const CKey& key, int panel);

    std::uint32_t GetNPCHandle() const { return m_hNPCSerial; }
    const ShopItem& GetGoods(int tab, int pos) const { return m_aShopItem[tab][pos]; }
    int GetCurTab() const { return m_iCurTab; }
    int GetCurPage() const { return m_iCurPage; }
    bool IsTabPresent(int tab) const { return m_abTab[tab] != 0; }
    gui::CButton* GetPrePageButton() const { return m_pPrev; }
    gui::CButton* GetNextPageButton() const { return m_pNext; }
    gui::CButton* GetTabButton(int tab) const { return m_apTab[tab]; }
    gui::CPanel* GetGoodsPanel(int panel) const { return m_aPanel[panel].pGoods; }
    gui::CPanel* GetNeedPanel(int panel) const { return m_aPanel[panel].pNeed; }
    gui::CButton* GetRepairButton() const { return m_pRepair; }
    gui::CButton* GetIdentifyButton() const { return m_pIdentify; }
    gui::CButton* GetRepairAllButton() const { return m_pRepairAll; }
    // What the information window shows for the shop: k for panel k's good, 100 + k for its needed item.
    int InfoTarget() const { return m_byInfoTarget; }
    const std::wstring& GetPageText() const { return m_wstrPage; }

private:
    struct sPanel {
        gui::CPanel* pBack = nullptr;
        gui::CPanel* pGoods = nullptr;
        gui::CPanel* pNeed = nullptr;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pNeedCount = nullptr;
        gui::CStaticBox* pPrice = nullptr;
        gui::CTexture* pGoodsTex = nullptr;
        gui::CTexture* pNeedTex = nullptr;
    };

    void EnterItemMode(int mode, int other);
    void ShowItemInfo(int panel, bool needed);
    void OnGoodsEnter(gui::CComponent*, int panel);
    void OnNeedEnter(gui::CComponent*, int panel);
    void OnIconLeave(gui::CComponent*);
    void StartShopFor(std::uint32_t npcHandle);
    void OpenShopFromReply(std::uint32_t npcHandle);
    void ShowPage();
    void SetMoney();
    void Place();

    std::uint32_t m_hNPCSerial = kNone;
    std::array<std::array<ShopItem, kPositions>, kTabs> m_aShopItem{};
    std::array<std::uint8_t, kTabs> m_abTab{};
    int m_iCurTab = 0;
    int m_iCurPage = -1;
    int m_iPressedPanel = -1;
    std::wstring m_wstrPage;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CPanel* m_pBack = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pMoneyName = nullptr;
    gui::CStaticBox* m_pMoneyValue = nullptr;
    gui::CStaticBox* m_pPageLabel = nullptr;
    gui::CStaticBox* m_pHint = nullptr;
    std::array<gui::CButton*, kTabs> m_apTab{};
    std::array<sPanel, kPanels> m_aPanel{};
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CButton* m_pRepairAll = nullptr;
    gui::CButton* m_pRepair = nullptr;
    gui::CButton* m_pIdentify = nullptr;
    std::uint8_t m_byInfoTarget = 255;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
