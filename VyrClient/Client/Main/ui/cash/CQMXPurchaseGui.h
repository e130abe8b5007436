// The cash shop's purchase dialogs (buy 117, buy-confirm 118, gift 119,
// gift-confirm 120): the product with its icon, name, price and the player's
// balance, the confirms adding what would remain or is missing. They meet
// through the shop's product messages, never calling each other; only the
// confirms send a request.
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
class CComboBox;
class CInputBox;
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
        // A gift's dialogs answer the gift messages; its confirm names the recipient on this row.
        bool gift = false;
        int receiverY = 0;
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
    void MovilMostrar(std::uint32_t cashItemTblidx, const wchar_t* name = nullptr);

    std::uint32_t Product() const { return m_uiCashItemTblidx; }
    bool EnoughCash() const { return m_bEnoughCash; }
    gui::CStaticBox* NameLabel() const { return m_pItemName; }
    gui::CStaticBox* PriceLabel() const { return m_pPrice; }
    gui::CStaticBox* BalanceLabel() const { return m_pBalance; }
    gui::CStaticBox* ResultLabel() const { return m_pResult; }
    gui::CButton* AcceptButton() const { return m_pAccept; }
    gui::CButton* CancelButton() const { return m_pCancel; }
    gui::CStaticBox* ReceiverLabel() const { return m_pReceiver; }

protected:
    // Steps of the product message: false when the product is unknown.
    bool Load(std::uint32_t cashItemTblidx, const wchar_t* name = nullptr);
    // The gift dialog's name components, between the item's name and its price.
    virtual void MovilCrearExtra() {}
    virtual void MovilUbicarExtra() {}
    virtual void OnClosed() {}
    void ReleaseIcon();
    static int Balance();

    SKind m_kind;
    std::uint32_t m_uiCashItemTblidx = kNoProduct;
    bool m_bEnoughCash = true;
    std::uint32_t m_uiPrice = 0;
    std::vector<gui::CSlot> m_vecSlots;
    // The gift-confirm's recipient, as it was shown.
    std::wstring m_wstrRecipient;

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
    gui::CStaticBox* m_pReceiver = nullptr;
    gui::CButton* m_pAccept = nullptr;
    gui::CButton* m_pCancel = nullptr;
    gui::CButton* m_pClose = nullptr;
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

// The gift's first step: the product and the recipient's name, typed or
// picked from the friends' combo (hidden under the touch layout, kept current).
class CQMXShopGiftGui : public CQMXPurchaseGui
{
public:
    // The wire's name field: 16 UTF-16 units and a 0.
    static constexpr int kNameMost = 16;

    explicit CQMXShopGiftGui(const char* name);
    void OnClickedBtnBuy(gui::CComponent*) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnSelectedFriend(int index);
    void OnMovilGotFocus();
    void OnMovilLostFocus();
    gui::CInputBox* NameInput() const { return m_pNameInput; }
    gui::CComboBox* FriendCombo() const { return m_pFriendCombo; }

protected:
    void MovilCrearExtra() override;
    void MovilUbicarExtra() override;
    void OnClosed() override;

private:
    gui::CStaticBox* m_pReceiverCaption = nullptr;
    gui::CPanel* m_pNameFrame = nullptr;
    gui::CInputBox* m_pNameInput = nullptr;
    gui::CComboBox* m_pFriendCombo = nullptr;
};

// The gift's confirm: for whom, what remains or is missing, and the gift
// request with the name and product it was shown with.
class CQMXShopGiftConfirmGui : public CQMXPurchaseGui
{
public:
    explicit CQMXShopGiftConfirmGui(const char* name);
    void OnClickedBtnBuy(gui::CComponent*) override;
    const std::wstring& Recipient() const { return m_wstrRecipient; }
};
