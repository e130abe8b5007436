// The point shop (dialog 113): four tabs of goods from the merchant table,
// bought with ZinTor points. The server opens and ends the shop; the dialog
// sends one buy request per purchase and the end request when the player
// closes it. Its only face is the touch layout built over the script's root;
// its own texts are Spanish, as the other touch layouts'.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/shop/CShopTouchPages.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CKey;
struct sITEM_TBLDAT;

class CZinTorShopGui : public CQelPLGui, public RWS::CEventHandler, public CShopTouchPages
{
public:
    static constexpr int kDialogId = DIALOG_ZINTOR_SHOP;
    static constexpr int kTabs = 4;
    static constexpr int kEntryTabs = 6;
    static constexpr int kPositions = 36;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint32_t kFirstMerchant = 1001;

    struct ShopItem {
        std::uint32_t uiIndex = kNone;
        std::wstring wstrName;
        std::uint32_t uiPoint = 0;
        sITEM_TBLDAT* pItemData = nullptr;
    };

    explicit CZinTorShopGui(const char* name);
    ~CZinTorShopGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenShop();
    void CloseShop();
    void ClearShop();
    // The purchase of count pieces at a tab's position; nothing beyond the balance.
    void Purchase(int tab, int pos, int count);

    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedNetStoreButton(gui::CComponent* = nullptr);
    // A press on the shop raises it with the cart linked to it; leaving it hides the tooltip.
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseLeave(gui::CComponent*);
    void OnCaptureMouseDown(const CKey& key);

    // The touch layout.
    void MovilCrear() override;
    void MovilUbicar() override;
    void MovilRefrescar() override;
    void MovilReunir() override;
    void MovilLimpiar() override;
    void MovilLiberarTex() override;
    void MovilOnTab(gui::CComponent* button) override;
    void MovilOnCelda(gui::CComponent* button) override;
    void MovilOnComprar(gui::CComponent* = nullptr);
    // The chosen count of the chosen good goes into the cart, which opens beside the shop.
    void OnTouchCart(gui::CComponent* = nullptr);

    // What the shop holds and shows, for tests.
    const ShopItem& GetGoods(int tab, int pos) const { return m_aShopItem[tab][pos]; }
    bool IsTabPresent(int tab) const { return m_abTab[tab] != 0; }
    int GetMvPage() const { return m_iMvPage; }
    int GetMvPages() const { return m_iMvPages; }
    int GetMvSelection() const { return m_iMvSelPos; }
    const std::vector<int>& GetMvShown() const { return m_vecMvShown; }
    gui::CButton* GetMvBuy() const { return m_pMvBuy; }
    gui::CButton* GetMvCart() const { return m_pMvCart; }
    gui::CButton* GetMvClose() const { return m_pMvClose; }

private:
    struct sMvCellView {
        gui::CPanel* pIcon = nullptr;
        gui::CStaticBox* pPrice = nullptr;
    };

    std::array<std::uint32_t, kTabs> m_auiMerchant{};
    std::array<std::uint8_t, kTabs> m_abTab{};
    std::array<std::wstring, kTabs> m_awstrTab;
    std::array<std::array<ShopItem, kPositions>, kEntryTabs> m_aShopItem{};

    std::vector<int> m_vecMvShown;

    gui::CComponent* m_pDlgMain = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    std::array<gui::CButton*, kTabs> m_apMvTab{};
    std::array<gui::CStaticBox*, kTabs> m_apMvTabLabel{};
    std::array<sMvCellView, kCells> m_aMvCellView{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pMoneyName = nullptr;
    gui::CStaticBox* m_pMoneyValue = nullptr;
    gui::CStaticBox* m_pPageLabel = nullptr;
    gui::CStaticBox* m_pMvPrice = nullptr;
    gui::CButton* m_pMvBuy = nullptr;
    gui::CButton* m_pMvStore = nullptr;
    gui::CButton* m_pMvCart = nullptr;
};
