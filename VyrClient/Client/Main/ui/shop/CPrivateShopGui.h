// The private shop window (dialog 61), for both sides of a player's stand: the
// owner registers bag items at its 36 positions, prices them, names the shop
// and opens and stops the sale; a visitor pages through what is on sale and
// picks items for the cart. Every step is a request; the window changes only
// when the server's outcome arrives. It also keeps the name plate over every
// shop owner in view, the avatar's or another player's.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Only pointers and references to these types appear below, so their names are enough here; a
// source file that calls into one of them has to include its full definition.
class CInputDevice;
class CKey;
class CPrivateShopGui;
class CPrivateShopMovil;
namespace gui {
class CButton;
class CComponent;
class CDialog;
class CInputBox;
class CPanel;
class CStaticBox;
class CTabButton;
} // namespace gui

// One of the six cells of a page: an item's icon, name and price.
class CPrivateShopItemGui
{
public:
    // Lies outside the shop's positions 0 to 35, so it can mark a cell that stands for no
    // position. Test for it before using GetPosition() as an index.
    static constexpr std::uint8_t kNoPosition = 255;

    CPrivateShopItemGui() = default;
    virtual ~CPrivateShopItemGui();
    // The window refers to its cells by address, as the picked and the hovered one, and a copy
    // would also share the first cell's component pointers.
    CPrivateShopItemGui(const CPrivateShopItemGui&) = delete;
    CPrivateShopItemGui& operator=(const CPrivateShopItemGui&) = delete;

    // The cell has only plain pointers for the two surfaces and the shop, so the caller keeps
    // ownership and must keep them alive for as long as the cell uses them.
    bool Create(const CRectangle& rect, CSurfaceGui* grayed, CSurfaceGui* focus, gui::CComponent* parent,
                CPrivateShopGui* shop);
    void Destroy();
    // A tblidx of 0xFFFFFFFF empties the cell.
    void SetIcon(std::uint8_t position, std::uint32_t tblidx, std::uint32_t stackCount, std::uint32_t price,
                 std::uint8_t state, eREGULAR_SLOT_TYPE type);
    void Clear();

    std::uint8_t GetPosition() const { return m_byPosition; }
    std::uint8_t GetState() const { return m_byState; }
    // Goes by the slot's serial alone, so m_byPosition says nothing about whether the cell is
    // filled.
    bool HoldsItem() const { return m_Slot.GetSerial() != CRegularSlotGui::INVALID_SERIAL; }
    CRegularSlotGui& GetSlot() { return m_Slot; }
    gui::CDialog* GetComponent() const { return m_pDialog; }
    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CButton* GetPriceButton() const { return m_pPrice; }
    CRectangle GetSlotScreenRect() const;

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnClickedBtnPrice(gui::CComponent*);
    void OnMove(int oldX, int oldY);
    void OnBgPaint();
    void OnPaint() {}

private:
    CPrivateShopGui* m_pShop = nullptr;
    gui::CDialog* m_pDialog = nullptr;
    gui::CPanel* m_pBack = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CButton* m_pPrice = nullptr;
    CRegularSlotGui m_Slot;
    CSurfaceGui m_Pick;
    CSurfaceGui* m_pGrayed = nullptr;
    CSurfaceGui* m_pFocus = nullptr;
    bool m_bArmed = false;
    std::uint8_t m_byPosition = kNoPosition;
    std::uint8_t m_byState = 0;
    // Declared last and so destroyed first, while the slot and the surface above still exist.
    std::vector<gui::CSlot> m_vecSlots;
};

class CPrivateShopGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // NONE is 2, not 0, so a zeroed value would read as a visitor. That is why m_eType is set to
    // PRIVATESHOP_NONE explicitly.
    enum ePrivateShopType : std::int32_t { PRIVATESHOP_VISITOR = 0, PRIVATESHOP_OWNER = 1, PRIVATESHOP_NONE = 2 };

    static constexpr int kDialogId = DIALOG_PRIVATESHOP;
    static constexpr int kCartDialog = 20;
    static constexpr int kPlace = 14;
    static constexpr int kPositions = 36;
    // With 36 positions, six cells to a page make at most 36 / 6 = 6 pages.
    static constexpr int kCells = 6;
    static constexpr int kNameUnits = 32;
    static constexpr int kNoticeUnits = 64;
    // The same value that empties a cell when passed to SetIcon as the tblidx.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    // Four items at this price come to 4,000,000,000 and still fit in 32 unsigned bits; a fifth
    // makes 5,000,000,000 and wraps. Totals over several positions need a 64-bit type.
    static constexpr std::uint32_t kMostPrice = 1000000000;

    explicit CPrivateShopGui(const char* name);
    // Has to be defined where CPrivateShopMovil is complete, because destroying m_pTouch deletes
    // one and this header only declares the type.
    ~CPrivateShopGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnShopItemClicked(CPrivateShopItemGui* cell, const CKey& key);
    void ShowInfoWindow(bool show, CPrivateShopItemGui* cell);
    // Stores the pointer as given, and null means no cell. Cells are reused from page to page, so
    // a remembered cell may show a different item after a page turn.
    void SetPickedCell(CPrivateShopItemGui* cell) { m_pPicked = cell; }
    void SetHoveredCell(CPrivateShopItemGui* cell) { m_pHovered = cell; }

    void SetUserInterface(ePrivateShopType type, const sPRIVATESHOP_SHOP_DATA* shop, bool sale);
    void SetSale(bool sale);
    void UpdateShopItem();
    void ClearShopItem();
    void CheckSoldOut();
    void Clear();

    // The null default lets this and the handlers below be called directly as well as from a
    // component, so their bodies can't count on getting one.
    void OnClickedBtnSale(gui::CComponent* = nullptr);
    void OnClickedBtnClose(gui::CComponent* = nullptr);
    void OnClickedBtnNext(gui::CComponent* = nullptr);
    void OnClickedBtnPrev(gui::CComponent* = nullptr);
    void OnClickedBtnAway(gui::CComponent* = nullptr);
    void OnClickedBtnMail(gui::CComponent* = nullptr);
    void OnTabChanged(int index, int old);
    void OnNoticeCharChanged(int value);
    void OnGotFocus();
    void OnLostFocus();

    // What the window holds and shows, for the touch window and tests.
    ePrivateShopType GetShopType() const { return m_eType; }
    // The position must be 0 to 35, as nothing is checked here. A negative value turns into a huge
    // index through the cast, and kNoPosition (255) is out of range too.
    const sPRIVATESHOP_ITEM_DATA& GetItem(int position) const { return m_aItem[static_cast<std::size_t>(position)]; }
    const sPRIVATESHOP_SHOP_DATA& GetShop() const { return m_sShop; }
    int GetItemCount() const { return m_iItemCount; }
    std::uint32_t GetPageCount() const { return m_uiPageCount; }
    std::uint32_t GetCurrentPage() const { return m_uiCurrentPage; }
    bool IsAway() const { return m_bAway; }
    // Changes the local flag and nothing else: no request goes out and nothing is redrawn from
    // here.
    void SetAway(bool away) { m_bAway = away; }
    bool IsSale() const { return m_bSale; }
    // Takes a cell number on the page, 0 to 5, not a shop position, and hands out the live cell
    // rather than a copy.
    CPrivateShopItemGui& GetCell(int k) { return m_aCell[static_cast<std::size_t>(k)]; }
    gui::CInputBox* GetShopNameInput() const { return m_pShopName; }
    gui::CInputBox* GetShopNoticeInput() const { return m_pShopNotice; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }
    gui::CStaticBox* GetPageLabel() const { return m_pCurrentPage; }
    gui::CStaticBox* GetCounterLabel() const { return m_pMaxNumText; }
    gui::CButton* GetSaleButton() const { return m_pSale; }
    gui::CButton* GetCloseButton() const { return m_pClose; }
    gui::CButton* GetMailButton() const { return m_pMail; }
    gui::CPanel* GetSoldOutPanel() const { return m_pSoldOut; }
    gui::CTabButton* GetTabs() const { return m_pTabs; }
    // Null while no touch layout exists. The window keeps ownership, so callers must not delete
    // the result.
    CPrivateShopMovil* GetTouch() const { return m_pTouch.get(); }

    // The text of the plate over an owner, held to what a plate can show.
    static std::wstring NameTagText(const wchar_t* name, bool away, const wchar_t* ownerName);
    // A record's UTF-16 text, stopped at its first NUL or its room.
    static std::wstring ShopName(const sPRIVATESHOP_SHOP_DATA& shop);
    // Static like ShopName, so it also works on a record that isn't the one held in m_sShop, and
    // the returned string doesn't depend on the record staying alive.
    static std::wstring ShopNotice(const sPRIVATESHOP_SHOP_DATA& shop);

private:
    void HandlePrivateShopState(RWS::CMsg& msg);
    void HandlePrivateShopStateVisitor(RWS::CMsg& msg);
    void HandlePrivateShopItem(RWS::CMsg& msg);
    void HandlePrivateShopItemBuying(RWS::CMsg& msg);
    void HandlePrivateShopNameTag(RWS::CMsg& msg);
    void HandleMsgboxResult(RWS::CMsg& msg);
    void RecountPages();
    // Takes the record by reference. If that is an element of m_aItem, call this before
    // EmptyPosition, or it would read a record that has already been emptied.
    void ReleaseBagSlot(const sPRIVATESHOP_ITEM_DATA& item);
    void EmptyPosition(std::uint8_t position);
    void ShowPocketMoney();
    void OnMove(int oldX, int oldY);
    void OnPaintEffect();
    void OnPaintBtnAway();
    void OnMovedBtnAway(int oldX, int oldY);
    void OnKeyUp(gui::CComponent* component, CInputDevice*, const CKey& key);
    void OnCaptureMouseDown(const CKey& key);
    void EndPlaceDrag();
    bool ShopTabVisible() const;

    ePrivateShopType m_eType = PRIVATESHOP_NONE;
    // Indexed by shop position across all pages, while the cells show six at most. Turning a page
    // therefore needs no new data.
    std::array<sPRIVATESHOP_ITEM_DATA, kPositions> m_aItem{};
    sPRIVATESHOP_SHOP_DATA m_sShop{};
    CPrivateShopItemGui* m_pPicked = nullptr;
    CPrivateShopItemGui* m_pHovered = nullptr;
    int m_iItemCount = 0;
    // Both counters start at 0, so the current page isn't always below the page count. They are
    // unsigned: with no pages, m_uiPageCount - 1 gives 4,294,967,295, so compare with
    // m_uiCurrentPage + 1 instead.
    std::uint32_t m_uiPageCount = 0;
    std::uint32_t m_uiCurrentPage = 0;
    bool m_bAway = false;
    bool m_bSale = false;
    // Held by value in a fixed array, so a cell's address stays valid for the window's whole life
    // and m_pPicked and m_pHovered can point into it.
    std::array<CPrivateShopItemGui, kCells> m_aCell;
    bool m_bLinked = false;
    // The touch layout, which takes the window's frame over at every opening with the touch routes on.
    std::unique_ptr<CPrivateShopMovil> m_pTouch;

    // This and the component pointers below start out null, so getters such as GetTitle return
    // null until they are set.
    gui::CComponent* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CDialog* m_pDlgShop = nullptr;
    gui::CDialog* m_pDlgNote = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CStaticBox* m_pCurrentPage = nullptr;
    gui::CButton* m_pSale = nullptr;
    gui::CStaticBox* m_pPocketMoney = nullptr;
    gui::CStaticBox* m_pPocketMoneyTitle = nullptr;
    gui::CPanel* m_pSoldOut = nullptr;
    gui::CStaticBox* m_pSoldOutText = nullptr;
    gui::CStaticBox* m_pShopNameTitle = nullptr;
    gui::CInputBox* m_pShopName = nullptr;
    gui::CStaticBox* m_pShopNoticeTitle = nullptr;
    gui::CInputBox* m_pShopNotice = nullptr;
    gui::CButton* m_pAway = nullptr;
    gui::CButton* m_pMail = nullptr;
    gui::CStaticBox* m_pMaxNumText = nullptr;
    // Declared after m_aCell, so these surfaces are destroyed before the cells. A cell's
    // destructor must not reach them through m_pFocus or m_pGrayed.
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_GrayedEffect;
    CSurfaceGui m_AwayCheck;
    CSurfaceGui m_AwayUnCheck;
    // The last member, so it is destroyed before the surfaces, the touch layout and the cells.
    std::vector<gui::CSlot> m_vecSlots;
};
