// The cash shop's purchase dialogs (buy 117, buy-confirm 118, gift 119,
// gift-confirm 120): the product with its icon, name, price and the player's
// balance, the confirms adding what would remain or is missing. They meet
// through the shop's product messages, never calling each other; only the
// confirms send a request. Each has two faces: the script's, filled and kept
// current always, and the touch panel built over it, which is what shows
// while the touch routes are on.
#pragma once
#include "VyrClient/Client/Main/ui/cash/VyrCashShopIds.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace gui {
class CButton;
class CComboBox;
class CInputBox;
class CComponent;
class CHtmlBox;
class CPanel;
class CSurface;
class CStaticBox;
class CTexture;
} // namespace gui

struct sITEM_TBLDAT;
struct sQMX_ITEM_TBLDAT;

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
        int frameHeight = 0;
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
    void OnClickedBtnRecharge(gui::CComponent*);
    void OnMove(int, int);
    void OnPaint();
    void OnMouseEnterItem(gui::CComponent*);
    void OnMouseLeaveItem(gui::CComponent*);
    void ShowItemInfoWindow(bool show);

    void MovilCrear();
    void MovilUbicar();
    void MovilMostrar(std::uint32_t product, const wchar_t* name = nullptr);
    // The touch panel on, or the script's face in its place (the touch routes off).
    void UseTouchFace(bool on);
    bool IsTouchFace() const { return m_bTouchFace; }

    std::uint32_t Product() const { return cashItemTblidx; }
    bool EnoughCash() const { return enoughCash; }
    gui::CStaticBox* NameLabel() const { return itemNameLabel; }
    gui::CStaticBox* PriceLabel() const { return priceLabel; }
    gui::CStaticBox* BalanceLabel() const { return balanceLabel; }
    gui::CStaticBox* ResultLabel() const { return resultLabel; }
    gui::CButton* AcceptButton() const { return acceptButton; }
    gui::CButton* CancelButton() const { return cancelButton; }
    gui::CStaticBox* ReceiverLabel() const { return receiverLabel; }
    // The script's face: a component by its name, as the script laid it and the dialog holds it.
    gui::CComponent* ScriptPart(const std::string& name) const;
    std::size_t ScriptPartCount() const { return m_vecScriptNamed.size(); }
    const CRegularSlotGui& ItemSlot() const { return itemSlot; }
    const CWindowby3& WindowFrame() const { return windowFrame; }
    const CSurfaceGui& SlotBackground() const { return slotBackground; }

protected:
    // Steps of the product message: false when the product is unknown.
    bool Load(std::uint32_t product, const wchar_t* name = nullptr);
    // The gift dialog's name components, between the item's name and its price.
    virtual void CreateTouchExtra() {}
    virtual void PlaceTouchExtra() {}
    virtual void OnClosed() {}
    void ReleaseIcon();
    static int Balance();
    // The script's components, fetched in the script's order; the gift dialog adds its recipient's two.
    virtual void CreateScriptExtra() {}
    virtual void LinkExtra() {}
    virtual void UnLinkExtra() {}
    // The touch components the face switch shows and hides, beyond the common ones.
    virtual std::vector<gui::CComponent*> TouchExtra() const { return {}; }
    virtual void OnFaceChanged() {}
    gui::CComponent* Fetch(const char* name);
    gui::CStaticBox* FetchText(const char* name, const char* key = nullptr);
    gui::CButton* FetchButton(const char* name, const char* key, void (CQMXPurchaseGui::*click)(gui::CComponent*));

    SKind m_kind;
    std::uint32_t cashItemTblidx = kNoProduct;
    bool enoughCash = true;
    std::uint32_t m_uiPrice = 0;
    std::vector<gui::CSlot> m_vecSlots;
    // The gift-confirm's recipient: the script's "stbCharacter", or this where the script has none.
    std::wstring m_wstrRecipient;
    gui::CStaticBox* m_pStbCharacter = nullptr;
    bool m_bTouchFace = false;

private:
    void CreateScript();
    void FillScript(const sQMX_ITEM_TBLDAT& cash, const sITEM_TBLDAT& item);

    CWindowby3 windowFrame;
    CSurfaceGui slotBackground;
    CRegularSlotGui itemSlot;
    gui::CComponent* m_pSlotPanel = nullptr;
    gui::CTexture* iconTexture = nullptr;
    gui::CPanel* backgroundPanel = nullptr;
    gui::CStaticBox* titleLabel = nullptr;
    gui::CPanel* iconCell = nullptr;
    gui::CPanel* iconPicture = nullptr;
    gui::CStaticBox* itemNameLabel = nullptr;
    gui::CStaticBox* priceLabel = nullptr;
    gui::CStaticBox* balanceLabel = nullptr;
    gui::CStaticBox* resultLabel = nullptr;
    gui::CStaticBox* receiverLabel = nullptr;
    gui::CButton* acceptButton = nullptr;
    gui::CButton* cancelButton = nullptr;
    gui::CButton* closeButton = nullptr;
    // The script's face.
    std::vector<std::pair<std::string, gui::CComponent*>> m_vecScriptNamed;
    std::vector<gui::CComponent*> m_vecScriptParts;
    std::list<gui::CSurface> m_listScriptSurfaces;
    CRectangle m_rcScript;
    gui::CStaticBox* m_pStbItemName = nullptr;
    gui::CStaticBox* m_pStbItemInfo = nullptr;
    gui::CStaticBox* m_pStbPrice = nullptr;
    gui::CStaticBox* m_pStbHaveCash = nullptr;
    gui::CStaticBox* m_pStbRemainCash = nullptr;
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
    // The name's input of the face shown: the touch panel's, or the script's "ipbTargetName".
    gui::CInputBox* NameInput() const { return nameInput; }
    gui::CInputBox* ScriptNameInput() const { return m_pTargetName; }
    gui::CComboBox* FriendCombo() const { return friendCombo; }

protected:
    void CreateScriptExtra() override;
    void LinkExtra() override;
    void UnLinkExtra() override;
    void CreateTouchExtra() override;
    void PlaceTouchExtra() override;
    std::vector<gui::CComponent*> TouchExtra() const override;
    void OnFaceChanged() override;
    void OnClosed() override;

private:
    gui::CStaticBox* receiverCaption = nullptr;
    gui::CPanel* nameInputFrame = nullptr;
    gui::CInputBox* nameInput = nullptr;
    gui::CInputBox* m_pTargetName = nullptr;
    gui::CInputBox* m_pTouchName = nullptr;
    gui::CComboBox* friendCombo = nullptr;
};

// The gift's confirm: for whom, what remains or is missing, and the gift
// request with the name and product it was shown with.
class CQMXShopGiftConfirmGui : public CQMXPurchaseGui
{
public:
    explicit CQMXShopGiftConfirmGui(const char* name);
    void OnClickedBtnBuy(gui::CComponent*) override;
    std::wstring Recipient() const;
};
