// The NPC shop (dialog 100): a merchant's goods by tab, bought from the
// server, and the bag items sold, repaired or identified at the same NPC. The
// server runs the shop: the dialog asks for it when the NPC's menu picks it,
// fills itself when the server opens it, and clears itself when the server
// confirms its end. The script-built face still exists and is kept filled;
// the touch layout (CNPCShop_Touch.cpp) covers it and is what the player
// touches. Its own texts are Spanish, as the other touch layouts'.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/shop/CShopTouchPages.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct sITEM_TBLDAT;
struct sNPC_TBLDAT;
class CKey;
class CQelSobItem;
namespace gui {
class CTabButton;
} // namespace gui

class CNPCShop : public CQelPLGui, public RWS::CEventHandler, public CShopTouchPages
{
public:
    static constexpr int kDialogId = DIALOG_NPCSHOP;
    static constexpr int kMerchantTabs = 6;
    static constexpr int kGoodsPerTab = 36;
    static constexpr int kPanels = 6;
    static constexpr int kMaxTouchBuyTabs = 4;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    enum eShopType : int { SHOP_TYPE_NORMAL = 0, SHOP_TYPE_TOURNAMENT_MERCHANT = 1 };
    // The value of the shop event that the event-item shop's start reply raises.
    static constexpr std::uint32_t kEventItemShopOpened = 1;
    // The shop an opening starts: the event-item shop's, or a tournament merchant's, sells for points.
    static eShopType ShopTypeOf(bool eventItemShop, std::uint8_t npcJob);

    struct ShopItem {
        std::uint32_t uiIndex = kNone;
        std::wstring wstrName;
        std::uint32_t uiPrice = 0;
        std::uint32_t uiPoint = 0;
        sITEM_TBLDAT* pItemData = nullptr;
        sITEM_TBLDAT* pNeedItemData = nullptr;
    };

    // One touch tab: 0 buy (a merchant slot's goods), 1 sell, 2 repair, 3 identify.
    struct sMvTab {
        int iKind = 0;
        int iMerchant = -1;
        std::wstring wstrLabel;
    };
    // One entry of the current touch tab.
    struct sMvEntrada {
        int iPos = -1;
        std::uint32_t hItem = kNone;
        int iEquipSlot = -1;
        std::wstring wstrName;
        std::uint32_t uiPrice = 0;
        sITEM_TBLDAT* pItem = nullptr;
        int iCount = 1;
    };

    explicit CNPCShop(const char* name);
    ~CNPCShop() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenShop(unsigned int npcHandle, sNPC_TBLDAT* npc);
    void CloseShop();
    void ClearShop();
    void ClearPanels();
    void SetPanel(int page);
    int GetPageCount_of_CurTab() const;
    void SetPageButton();
    void SetRepairAllTooltip();
    void SetKolda();
    void SetTrevikPoint();
    void ResetCartTexture(eShopType type);

    unsigned int GetNPCSerial() const { return m_hNPCSerial; }
    eShopType GetShopType() const { return m_eShopType; }

    void OnSelectChangeTabButton(int selected, int previous);
    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedRepairButton(gui::CComponent* = nullptr);
    void ClickedIdentifyButton(gui::CComponent* = nullptr);
    void ClickedRepairAllButton(gui::CComponent* = nullptr);
    void ClickedPrePageButton(gui::CComponent* = nullptr);
    void ClickedNextPageButton(gui::CComponent* = nullptr);

    // The script-built face's pointer, placement and painting.
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnPostPaint();
    void OnCaptureMouseDown(const CKey& key);

    // What the script-built face's six panels hold, for tests.
    const CRegularSlotGui& GetPanelSlot(int panel) const { return m_aPanel[panel].slot; }
    gui::CStaticBox* GetPanelName(int panel) const { return m_aPanel[panel].pName; }
    gui::CStaticBox* GetPanelPrice(int panel) const { return m_aPanel[panel].pPrice; }
    gui::CStaticBox* GetPanelOneTimes(int panel) const { return m_aPanel[panel].pOneTimes; }
    bool IsPanelNeedItemShown(int panel) const { return m_aPanel[panel].bNeedItem; }
    gui::CTexture* GetPanelNeedItemTexture(int panel) const { return m_aPanel[panel].pNeedTexture; }
    int GetCurrentTab() const { return m_iCurTab; }
    int GetCurrentPage() const { return m_iCurPage; }

    // The touch layout.
    void MovilCrear() override;
    void MovilDestruir();
    void MovilIniciar();
    void MovilUbicar() override;
    void MovilRefrescar() override;
    void MovilLimpiar() override;
    void MovilReunir() override;
    void MovilLiberarTex() override;
    void MovilFicha();
    void MovilOnTab(gui::CComponent* button) override;
    void MovilOnCelda(gui::CComponent* button) override;
    void MovilOnAccion(gui::CComponent* = nullptr);
    gui::CButton* MvBoton(gui::CComponent* parent, int w, int h, const wchar_t* caption, int fontSize,
                          const char* image, const char* pressedImage, unsigned char r, unsigned char g,
                          unsigned char b);
    gui::CStaticBox* MvTexto(gui::CComponent* parent, int w, int h, int fontSize, unsigned int colour,
                             unsigned int alignment);
    CQelSobItem* MvBuscarItem(unsigned int handle) const;

    // What the layout shows, for tests.
    const std::vector<sMvTab>& GetMvTabs() const { return m_vecMvTabs; }
    const std::vector<sMvEntrada>& GetMvEntries() const { return m_vecMvEntries; }
    int GetMvSelection() const { return m_iMvSel; }
    bool IsMvSaleArmed() const { return m_bMvSaleArmed != 0; }
    const ShopItem& GetGoods(int tab, int pos) const { return m_aShopItem[tab][pos]; }
    // The shown cell of the current page that holds the bag item of that handle (the sale and identify tabs).
    gui::CButton* MobileCellOf(std::uint32_t item) const;
    gui::CButton* GetMvAction() const { return m_pMvAction; }
    gui::CButton* GetMvTabButton(int i) const { return m_apMvTab[i]; }
    gui::CStaticBox* GetMvTotal() const { return m_pMvTotal; }

private:
    void OnCountStep() override;
    void EnterItemMode(CDialogManager::eDialogMode mode, CDialogManager::eDialogMode other);
    struct ItemPanel {
        CRegularSlotGui slot;
        CSurfaceGui srfNeedItemBack;
        CSurfaceGui srfNeedItem;
        gui::CTexture* pNeedTexture = nullptr;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pPrice = nullptr;
        gui::CStaticBox* pOneTimes = nullptr;
        gui::CComponent* pPanel = nullptr;
        bool bNeedItem = false;
    };
    void CreateFace();
    void ReleaseNeedItem(ItemPanel& panel);
    struct sMvCellView {
        gui::CPanel* pIcon = nullptr;
        gui::CStaticBox* pCount = nullptr;
        gui::CStaticBox* pPrice = nullptr;
    };

    void StartShopFor(std::uint32_t npcHandle);
    void OpenShopFromReply(std::uint32_t npcHandle, bool eventItemShop = false);
    bool TalkConceptActive() const;
    void CloseTouchCard();
    bool BuyTab() const;
    int CurrentKind() const;
    gui::CTexture* TouchIcon(const sMvEntrada& entry, gui::CTexture*& made);

    eShopType m_eShopType = SHOP_TYPE_NORMAL;
    std::uint32_t m_hNPCSerial = kNone;
    std::array<std::array<ShopItem, kGoodsPerTab>, kMerchantTabs> m_aShopItem{};
    int m_iCurTab = 0;
    int m_iCurPage = 0;
    int m_iPickedPanel = -1;
    std::array<ItemPanel, kPanels> m_aPanel;
    CWindowby3 m_BackLineSurface;
    CSurfaceGui m_srfFocus;
    CSurfaceGui m_srfGrayed;
    CSurfaceGui m_srfMoneyBack;
    CSurfaceGui m_srfPageBack;
    gui::CStaticBox* m_pLargeBuyExplain = nullptr;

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
    std::wstring m_wstrRepairAllTip;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    // Touch state.
    std::vector<sMvTab> m_vecMvTabs;
    std::vector<sMvEntrada> m_vecMvEntries;
    std::uint32_t m_hMvSel = kNone;
    int m_bMvSaleArmed = 0;
    bool m_bTouchLinked = false;

    std::array<gui::CButton*, 7> m_apMvTab{};
    std::array<gui::CStaticBox*, 7> m_apMvTabLabel{};
    std::array<sMvCellView, kCells> m_aMvCellView{};
    gui::CStaticBox* m_pMvDescription = nullptr;
    gui::CStaticBox* m_pMvRequirement = nullptr;
    gui::CButton* m_pMvAction = nullptr;
    gui::CButton* m_pMvRepairAll = nullptr;
};
