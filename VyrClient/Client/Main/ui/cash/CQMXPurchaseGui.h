// The cash shop's purchase dialogs (buy 117, buy-confirm 118): the product
// with its icon, name, price and the player's balance, the confirm adding what
// would remain or is missing. They meet through the shop's product messages,
// never calling each other; only the confirm sends the purchase.
#pragma once
#include "VyrClient/Client/Main/ui/cash/VyrCashShopIds.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CQMXPurchaseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kNoProduct = 0xFFFFFFFF;

    // What sets one purchase dialog apart from another.
    struct SKind {
        int id;
        const char* frm;
        int panelWidth, panelHeight;
        const wchar_t* title;
        const wchar_t* accept;
        bool confirm;
        // The panel's rows: price, balance, result (confirm only), the two buttons.
        int priceY, balanceY, resultY, buttonsY;
    };

    CQMXPurchaseGui(const char* name, const SKind& kind);
    ~CQMXPurchaseGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    virtual void OnClickedBtnBuy(gui::CComponent*) = 0;
    void OnClickedBtnClose(gui::CComponent*);
    void OnMouseEnterItem(gui::CComponent*);
    void OnMouseLeaveItem(gui::CComponent*);
    void ShowItemInfoWindow(bool show);

    void MovilCrear();
    void MovilUbicar();
    void MovilMostrar(std::uint32_t cashItemTblidx);

    std::uint32_t Product() const { return m_uiCashItemTblidx; }
    bool EnoughCash() const { return m_bEnoughCash; }
    gui::CStaticBox* NameLabel() const { return m_pItemName; }
    gui::CStaticBox* PriceLabel() const { return m_pPrice; }
    gui::CStaticBox* BalanceLabel() const { return m_pBalance; }
    gui::CStaticBox* ResultLabel() const { return m_pResult; }
    gui::CButton* AcceptButton() const { return m_pAccept; }
    gui::CButton* CancelButton() const { return m_pCancel; }

protected:
    // Steps of the product message: false when the product is unknown.
    bool Load(std::uint32_t cashItemTblidx);
    void ReleaseIcon();
    static int Balance();

    SKind m_kind;
    std::uint32_t m_uiCashItemTblidx = kNoProduct;
    bool m_bEnoughCash = true;
    std::uint32_t m_uiPrice = 0;

private:
    CRegularSlotGui m_slotItem;
    gui::CComponent* m_pSlotPanel = nullptr;
    gui::CTexture* m_pIconTexture = nullptr;
    gui::CPanel* m_pBackground = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CPanel* m_pIconCell = nullptr;
    gui::CPanel* m_pIconPicture = nullptr;
    gui::CStaticBox* m_pItemName = nullptr;
    gui::CStaticBox* m_pPrice = nullptr;
    gui::CStaticBox* m_pBalance = nullptr;
    gui::CStaticBox* m_pResult = nullptr;
    gui::CButton* m_pAccept = nullptr;
    gui::CButton* m_pCancel = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

// The first step: the product and a buy button that hands it to the confirm.
class CQMXShopBuyGui : public CQMXPurchaseGui
{
public:
    explicit CQMXShopBuyGui(const char* name);
    void OnClickedBtnBuy(gui::CComponent*) override;
};

// The confirm: what remains or is missing, and the purchase request.
class CQMXShopBuyConfirmGui : public CQMXPurchaseGui
{
public:
    explicit CQMXShopBuyConfirmGui(const char* name);
    void OnClickedBtnBuy(gui::CComponent*) override;
};
