// The cash shop (dialog 115): every product of the cash-item table on sale,
// in nine categories of ten-cell pages, the cash balance, a name search and,
// per product, the buy and gift buttons that hand it to the purchase dialogs.
// It sends only the visit's end and refresh; the start and end replies open
// and close it. With the touch routes on it opens in its touch layout: tabs,
// cards two to a row and as many rows as the screen's height holds.
#pragma once
#include "VyrClient/Client/Main/ui/cash/VyrCashShopIds.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

#include <array>
#include <list>
#include <cstdint>
#include <string>
#include <vector>

namespace gui {
// Forward declarations are enough here because these types appear only behind pointers and
// references. gui::CSlot is held by value, so its full definition has to be included.
class CTexture;
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

// One object takes both roles: the dialog base drives Update and Destroy, and the event-handler
// base delivers messages to HandleEvents. The members hold many raw widget pointers, so a copy
// would point at the same widgets as the original; pass the shop by pointer or reference.
class CQMXShopGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // Cell size is in pixels. At ten cells to a page, 23 products fill two pages and leave three
    // cells on a third.
    static constexpr int kCellWidth = 229, kCellHeight = 86, kPageCells = 10;

    // One product with the widgets and slots of its desktop cell. The lists below hold pointers to
    // these records, so the same product can stand in its category, in the search result and on
    // the shown page at once. Before a record is deleted, its pointer must leave each of those
    // lists and the touch cards.
    struct sQMX_PRODUCTS {
        std::uint32_t cashItemTblidx = 0;
        gui::CPanel* cell = nullptr;
        int homeX = 0, homeY = 0;
        CRegularSlotGui slot;
        gui::CPanel* iconPanel = nullptr;
        gui::CSlot iconEnterSlot, iconLeaveSlot;
        CSurfaceGui background;
        gui::CStaticBox* nameBox = nullptr;
        gui::CStaticBox* priceBox = nullptr;
        gui::CPanel* cashMark = nullptr;
        gui::CButton* buyButton = nullptr;
        gui::CSlot buySlot;
        gui::CButton* giftButton = nullptr;
        gui::CSlot giftSlot;
        std::wstring name;
    };

    explicit CQMXShopGui(const char* name);
    ~CQMXShopGui() override;

    // Building is kept apart from the constructor, so failure can be reported through the result.
    // Until the widgets are made, the pointers keep their null initialisers and the getters below
    // return null.
    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void CreateCategoryButton();
    void CreateItems();
    void SelectCategory(int category);
    void ShowItemInfoWindow(bool show, sQMX_PRODUCTS* product);

    void OnClickedBtnSearch(gui::CComponent*);
    void OnClickedBtnInitSearchList(gui::CComponent*);
    void OnClickedBtnClose(gui::CComponent*);
    void OnClickedBtnVelmar(gui::CComponent*);
    void OnClickedBtnCashRecharge(gui::CComponent*) {}
    void OnClickedBtnProductFirstList(gui::CComponent*);
    void OnClickedBtnProductPrevList(gui::CComponent*);
    void OnClickedBtnProductNextList(gui::CComponent*);
    void OnClickedBtnProductLastList(gui::CComponent*);
    // One handler serves the whole row of category buttons, and the component passed in is what
    // tells them apart.
    void OnClickUpButtonCategory(gui::CComponent* button);
    void OnClickBuyButton(gui::CComponent* button);
    void OnClickGiftButton(gui::CComponent* button);
    void OnMouseEnterItem(gui::CComponent* component);
    void OnMouseLeaveItem(gui::CComponent* component);
    void OnMove(int, int) {}
    void OnPaint();

    // What the rules and the tests read.
    const std::vector<sQMX_PRODUCTS*>& Shown() const { return m_vecShown; }
    // The index is not checked: it must lie between 0 and kCategories - 1. SelectedCategory()
    // starts at -1, so test it before passing it on. The result refers to the live list, so
    // changes to that list show through it and can invalidate iterators.
    const std::vector<sQMX_PRODUCTS*>& CategoryProducts(int category) const { return m_aCategory[category]; }
    int SelectedCategory() const { return m_iSelectedCategory; }
    // This page number starts at 1, while TouchPage() starts at 0. Shift by one before comparing
    // or exchanging them.
    int CurrentPage() const { return m_iCurrentPage; }
    int PageCount() const { return m_iPageCount; }
    bool IsSearching() const { return m_bSearchMode; }
    gui::CButton* CategoryButton(int category) const { return m_apCategory[category]; }
    gui::CStaticBox* PageLabel() const { return m_pPage; }
    gui::CStaticBox* CashLabel() const { return m_pHaveCash; }
    gui::CInputBox* SearchInput() const { return m_pSearch; }
    gui::CButton* CloseButton() const { return m_pClose; }
    gui::CButton* RefreshButton() const { return m_pVelmar; }

    // The touch layout.
    static constexpr int kTouchCards = 8;
    void MovilCrear();
    void MovilUbicar();
    void MovilRefrescar();
    void MovilOnCat(gui::CComponent* tab);
    void MovilOnComprar(gui::CComponent* button);
    void MovilOnRegalar(gui::CComponent* button);
    void MovilOnPrev(gui::CComponent*);
    void MovilOnNext(gui::CComponent*);
    void MovilLiberarTex();
    bool IsTouchShown() const { return m_bTouchShown; }
    // Must not exceed kTouchCards, the fixed length of the card arrays. With two cards to a row,
    // the initial 4 means two rows, and the limit of 8 means four.
    int CardsPerPage() const { return m_iCardsPerPage; }
    int TouchPage() const { return m_iTouchPage; }
    int TouchPageCount() const { return m_iTouchPageCount; }
    gui::CPanel* TouchPanel() const { return m_pTouchBack; }
    gui::CStaticBox* TouchEmptyNote() const { return m_pTouchEmpty; }
    gui::CStaticBox* TouchBalance() const { return m_pTouchBalance; }
    gui::CStaticBox* TouchPageLabel() const { return m_pTouchPage; }
    // The card number is a position on the touch page, from 0 to kTouchCards - 1, not a product id
    // or an index into a category.
    gui::CStaticBox* CardPrice(int card) const { return m_apCardPrice[card]; }
    gui::CButton* CardBuy(int card) const { return m_apCardBuy[card]; }
    gui::CButton* CardGift(int card) const { return m_apCardGift[card]; }
    gui::CButton* TouchTab(int category) const { return m_apTouchTab[category]; }
    gui::CButton* TouchPrev() const { return m_pTouchPrev; }
    gui::CButton* TouchNext() const { return m_pTouchNext; }

private:
    void StoreCash(std::uint32_t cash);
    void ShowPage(const std::vector<sQMX_PRODUCTS*>& list, std::size_t start, int page);
    void EndSearch();
    void SetPageLabel();
    // Returns a reference, so the list must outlive the call: it has to be a member, never a local
    // built inside.
    const std::vector<sQMX_PRODUCTS*>& CurrentList() const;
    static int PagesOf(std::size_t count);
    static void Place(sQMX_PRODUCTS& product, int left, int top);
    void DestroyProduct(sQMX_PRODUCTS* product);
    bool PurchaseDialogOpen() const;

    std::array<std::vector<sQMX_PRODUCTS*>, vyr_cash::kCategories> m_aCategory;
    std::vector<sQMX_PRODUCTS*> m_vecShown;
    bool m_bSearchMode = false;
    std::vector<sQMX_PRODUCTS*> m_vecSearch;
    // -1 means no category has been chosen yet, and is not a valid index into m_aCategory.
    int m_iSelectedCategory = -1;
    int m_iCurrentPage = 1;
    // Starts at 1 rather than 0, so the initial state already reads as page 1 of 1.
    int m_iPageCount = 1;
    std::array<gui::CButton*, vyr_cash::kCategories> m_apCategory{};
    std::vector<gui::CSlot> m_vecCategorySlots;

    gui::CComponent* m_pMain = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CInputBox* m_pSearch = nullptr;
    gui::CButton* m_pSearchButton = nullptr;
    gui::CButton* m_pInitSearch = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CStaticBox* m_pHaveCash = nullptr;
    gui::CStaticBox* m_pHaveCoin = nullptr;
    gui::CButton* m_pVelmar = nullptr;
    gui::CButton* m_pRecharge = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    // Where the page puts the shop, taken again on each opening.
    CRectangle m_rtHome;
    bool m_bPlaceOnOpen = false;

    // Shows one layout and hides the other; the desktop one comes back as it was left.
    void ShowTouchLayout(bool touch);
    std::vector<gui::CComponent*> m_vecTouchShown;
    touch_cards::SDesktopFace m_desktopFace;
    bool m_bTouchShown = false;
    // Kept apart from m_iSelectedCategory, so each layout has its own selection. This one starts
    // on a valid index, 0, instead of -1.
    int m_iTouchCategory = 0;
    int m_iTouchPage = 0;
    int m_iTouchPageCount = 1;
    int m_iCardsPerPage = 4;
    int m_iPanelWidth = 0, m_iPanelHeight = 0;
    int m_iTabWidth = 144;
    std::array<int, vyr_cash::kCategories> m_aiTabX{}, m_aiTabY{};
    // Links a card to the product it carries, null for none. The card arrays share one index:
    // m_apCardBuy[2] and m_apCardGift[2] belong with m_apCardProduct[2]. Cards are reused from
    // page to page, so this array must change together with what the cards display, or a button
    // would act on the previous page's product.
    std::array<sQMX_PRODUCTS*, kTouchCards> m_apCardProduct{};
    std::array<gui::CTexture*, kTouchCards> m_apIconTexture{};
    gui::CPanel* m_pTouchBack = nullptr;
    // Indexed by category, in step with m_apTouchTabLabel, m_aiTabX and m_aiTabY.
    std::array<gui::CButton*, vyr_cash::kCategories> m_apTouchTab{};
    std::array<gui::CStaticBox*, vyr_cash::kCategories> m_apTouchTabLabel{};
    gui::CPanel* m_pTouchHighlight = nullptr;
    // Each name needs its own braces: the initialiser applies to a single declarator, and without
    // it the pointers of that array would start indeterminate instead of null.
    std::array<gui::CPanel*, kTouchCards> m_apCard{}, m_apCardIcon{};
    std::array<gui::CStaticBox*, kTouchCards> m_apCardName{}, m_apCardPrice{};
    std::array<gui::CButton*, kTouchCards> m_apCardBuy{}, m_apCardGift{};
    gui::CStaticBox* m_pTouchEmpty = nullptr;
    gui::CStaticBox* m_pTouchTitle = nullptr;
    gui::CStaticBox* m_pTouchCashCaption = nullptr;
    gui::CStaticBox* m_pTouchBalance = nullptr;
    gui::CStaticBox* m_pTouchCoinCaption = nullptr;
    gui::CStaticBox* m_pTouchCoin = nullptr;
    gui::CStaticBox* m_pTouchPage = nullptr;
    gui::CButton* m_pTouchClose = nullptr;
    gui::CButton* m_pTouchRefresh = nullptr;
    gui::CButton* m_pTouchRecharge = nullptr;
    gui::CButton* m_pTouchPrev = nullptr;
    gui::CButton* m_pTouchNext = nullptr;
    // A flag separate from m_bLinked, so either can be set or cleared without disturbing the
    // other.
    bool m_bResizeLinked = false;
};
