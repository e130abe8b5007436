// The auction house (dialog 121), opened from an auction board: the buy page
// searches everybody's sales by category, item type, class, rank, level and
// name; the sell page lists the avatar's own sales and holds the sell slot.
// Both pages share one list of ten rows, one list site at a time, and every
// purchase, cancel and sale is followed by a fresh list request. The window is
// built in code on the "dlgMain" of its script (CAuctionHouseGui.cpp), its
// search panel in CAuctionHouseGui_Search.cpp and its sell page in
// CAuctionHouseGui_Sell.cpp.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"
#include "VyrShared/VyrWire/records/VyrAuctionSaleRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CRegularSlotGui;
class CQelSobItem;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CDialog;
class CInputBox;
class CStaticBox;
class CTabButton;
} // namespace gui
class CKey;

class CAuctionHouseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_AUCTION_HOUSE;
    static constexpr int kRows = 10;
    static constexpr int kTypeButtons = 8;
    static constexpr int kSiteButtons = 10;
    static constexpr std::uint8_t kNone = 255;
    static constexpr std::size_t kRecordBytes = 177;
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;

    // One sale as the list-data packet carries it, with the fields the dialog reads.
    struct sRECORD {
        sOSKARUDAISIJYOU_DATA_CLIENT sale;
        std::uint64_t auctionId = 0;
        std::uint8_t useLevel = 0;
        std::wstring seller;
        std::uint32_t price = 0;
        std::int64_t remainSeconds = 0;
        std::uint32_t itemTblidx = 0;
        std::uint8_t stackCount = 0;
        std::uint8_t rank = 0;
        std::uint8_t grade = 0;
    };

    struct sITEM {
        std::unique_ptr<CRegularSlotGui> itemSlot;
        CSurfaceGui lineSurface;
        CSurfaceGui iconFrame;
        CSurfaceGui moneySurface;
        gui::CButton* selectButton = nullptr;
        gui::CStaticBox* nameStatic = nullptr;
        gui::CStaticBox* rankStatic = nullptr;
        gui::CStaticBox* levelStatic = nullptr;
        gui::CStaticBox* priceStatic = nullptr;
        gui::CStaticBox* timeStatic = nullptr;
        gui::CStaticBox* sellerStatic = nullptr;
        gui::CButton* cancelButton = nullptr;
        bool HoldsItem() const;
    };

    explicit CAuctionHouseGui(const char* name);
    ~CAuctionHouseGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override {}
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetPage(unsigned char newPage);
    void SetSite(unsigned int newSite, unsigned int newSiteCount);
    void OnAuctionHouseListRes(unsigned int newSite, unsigned int newSiteCount, unsigned char, unsigned char newPage);
    void ParseItemData(const void* record);
    void DeleteItems();
    void ClearItemList();
    void InitOrder();
    void ClearSellItem();

    // The widget handlers.
    void OnClicked_Close(gui::CComponent* = nullptr);
    void OnClicked_Buy(gui::CComponent* = nullptr);
    void OnClicked_OrderItemName(gui::CComponent* = nullptr);
    void OnClicked_OrderItemRank(gui::CComponent* = nullptr);
    void OnClicked_OrderItemLevel(gui::CComponent* = nullptr);
    void OnClicked_OrderItemPrice(gui::CComponent* = nullptr);
    void OnClicked_OrderItemRemainingTime(gui::CComponent* = nullptr);
    void OnMouseDown_ItemBuy(const CKey& key);
    void OnMouseUp_ItemBuy(const CKey& key);
    void OnClicked_CancelItem(gui::CComponent* button);
    void OnSelectPage(int index);
    void OnClicked_PrevPrev(gui::CComponent* = nullptr);
    void OnClicked_Prev(gui::CComponent* = nullptr);
    void OnClicked_Next(gui::CComponent* = nullptr);
    void OnClicked_NextNext(gui::CComponent* = nullptr);
    void OnClicked_PageNumber(gui::CComponent* button);
    void OnMove(int, int);
    void OnPaint();
    // The tooltips: a row's sale, and the item in the sell slot.
    void OnMainMouseMove(int flags, int x, int y);
    void OnSellMouseMove(int flags, int x, int y);
    // A press on the window raises it over the others.
    void OnCaptureMouseDown(const CKey& key);
    // The search panel.
    void InitBuyPage();
    void OnSelectedTab(int index, int);
    void OnClicked_Search(gui::CComponent* = nullptr);
    void OnClicked_BuyRefresh(gui::CComponent* = nullptr);
    void OnClicked_MinLevel(gui::CComponent* = nullptr);
    void OnClicked_MaxLevel(gui::CComponent* = nullptr);
    void OnSelectedItemRank(int);
    void OnSelectedItemClass(int);
    void OnItemNameInput_GotFocus();
    void OnItemNameInput_LostFocus();
    void ResetSearchPanel();
    // The item-type filter.
    void LoadItemTypeButtons();
    void SetItemTypeButtonText();
    void SetItemTypeButtonActive();
    void OnClicked_LeftArrowItemType(gui::CComponent* = nullptr);
    void OnClicked_RightArrowItemType(gui::CComponent* = nullptr);
    void OnClicked_ItemType(int button);
    // The eight type buttons' clicks: the handler numbered N reads button N - 1.
    void OnClicked_ItemType1(gui::CComponent*) { OnClicked_ItemType(0); }
    void OnClicked_ItemType2(gui::CComponent*) { OnClicked_ItemType(1); }
    void OnClicked_ItemType3(gui::CComponent*) { OnClicked_ItemType(2); }
    void OnClicked_ItemType4(gui::CComponent*) { OnClicked_ItemType(3); }
    void OnClicked_ItemType5(gui::CComponent*) { OnClicked_ItemType(4); }
    void OnClicked_ItemType6(gui::CComponent*) { OnClicked_ItemType(5); }
    void OnClicked_ItemType7(gui::CComponent*) { OnClicked_ItemType(6); }
    void OnClicked_ItemType8(gui::CComponent*) { OnClicked_ItemType(7); }
    // The sell page.
    void InitSellPage();
    void OnClicked_SetItemPrice(gui::CComponent* = nullptr);
    void OnClicked_RegisterItem(gui::CComponent* = nullptr);
    void OnClicked_SellRefresh(gui::CComponent* = nullptr);
    void OnMouseUp(const CKey& key);
    void OnMouseDown(const CKey& key);
    // Puts a bag item into the sell slot; false when it may not be sold.
    bool SetSellItem(std::uint32_t serial, std::uint8_t count);
    // The info window's item data for a sale: its table index, counts, grade, maker and options.
    static constexpr std::size_t kTooltipBytes = 132;
    static std::array<std::uint8_t, kTooltipBytes> TooltipProfile(const sRECORD& record);
    // The price a registered item first asks: twice its shop sell price, without wrapping.
    static std::uint32_t DefaultAskingPrice(std::uint32_t sellPrice);

    // What the window shows and holds, for its readers.
    std::uint8_t Page() const { return page; }
    std::uint32_t Site() const { return site; }
    std::uint32_t SiteCount() const { return siteCount; }
    std::uint8_t SortType() const { return sortType; }
    std::uint8_t ItemTypeFilter() const { return itemTypeFilter; }
    std::uint8_t CategoryFilter() const { return categoryFilter; }
    std::uint8_t ClassFilter() const { return classFilter; }
    std::uint8_t MinLevel() const { return minLevel; }
    std::uint8_t MaxLevel() const { return maxLevel; }
    std::uint8_t RankFilter() const { return rankFilter; }
    std::uint32_t SellPrice() const { return sellPrice; }
    int SelectedRow() const { return selectedRow; }
    std::size_t RecordCount() const { return rowRecords.size(); }
    const sITEM& Row(int row) const { return *rows[static_cast<std::size_t>(row)]; }
    gui::CButton* TypeButton(int index) const { return typeButtons[static_cast<std::size_t>(index)]; }
    gui::CButton* SiteButton(int index) const { return siteButtons[static_cast<std::size_t>(index)]; }
    gui::CButton* PrevButton() const { return prevButton; }
    gui::CButton* NextButton() const { return nextButton; }
    gui::CButton* PrevPrevButton() const { return prevPrevButton; }
    gui::CButton* NextNextButton() const { return nextNextButton; }
    gui::CButton* BuyButton() const { return buyButton; }
    gui::CButton* CloseButton() const { return closeButton; }
    gui::CDialog* BuyPanel() const { return buyPanel; }
    gui::CDialog* SellPanel() const { return sellPanel; }
    gui::CTabButton* CategoryTab() const { return categoryTab; }
    gui::CComboBox* RankCombo() const { return rankCombo; }
    gui::CComboBox* ClassCombo() const { return classCombo; }
    gui::CComboBox* PageCombo() const { return pageCombo; }
    gui::CInputBox* ItemNameInput() const { return itemNameInput; }
    gui::CStaticBox* SellItemName() const { return sellItemName; }
    gui::CStaticBox* FeeStatic() const { return feeStatic; }
    gui::CButton* PriceButton() const { return priceButton; }
    std::uint32_t SellSlotSerial() const;
    gui::CButton* SortButton(int column) const { return SortHeaders()[static_cast<std::size_t>(column)]; }

private:
    // The list request with the state's filters; true when it left.
    bool SendList(const wchar_t* name, std::uint32_t sendSite, std::uint8_t sendSort, std::uint8_t sendPage);
    // After a request left: both panels wait and the rows empty.
    void AwaitList();
    void PacketAlarm();
    void OnSort(int column);
    void RequestSite(std::uint32_t sendSite);
    void Relist(bool buyPage);
    void ConfirmRow(const char* key, int row);
    int RowUnderMouse() const;
    void OnPriceChosen(std::uint32_t value);
    void OnMsgBoxResult(const std::string& key);
    std::wstring InputName() const;
    void Connect(gui::CButton* button, void (CAuctionHouseGui::*handler)(gui::CComponent*));
    gui::CStaticBox* MakeStatic(gui::CComponent* parent, int l, int t, int r, int b, unsigned int style);
    gui::CButton* MakeButton(gui::CComponent* parent, int l, int t, int r, int b, const char* up, const char* focus,
                             const char* down, const char* disabled);
    // A combo's construction numbers (margins, drop button, list height, scroll-bar option) and item height.
    struct SComboShape {
        int marginX, marginY, buttonWidth, buttonHeight, listHeight, scrollBar, itemHeight;
    };
    // The search and sell combos share their text box and list mask; the page combo has its own.
    gui::CComboBox* MakeCombo(gui::CComponent* parent, const CRectangle& rect, const SComboShape& shape,
                              const char* list, const char* textBox = "srfStaticMidMidStd",
                              const char* listMask = "srfStaticMidMid");
    void LockInBag(bool lock);
    std::array<gui::CButton*, 5> SortHeaders() const
    {
        return {nameSortButton, rankSortButton, levelSortButton, priceSortButton, timeSortButton};
    }
    void ShowSaleTooltip(int row);

    gui::CComponent* dlgMain = nullptr;
    gui::CStaticBox* titleStatic = nullptr;
    gui::CStaticBox* hintStatic = nullptr;
    gui::CButton* closeButton = nullptr;
    gui::CButton* buyButton = nullptr;
    gui::CButton* nameSortButton = nullptr;
    gui::CButton* rankSortButton = nullptr;
    gui::CButton* levelSortButton = nullptr;
    gui::CButton* priceSortButton = nullptr;
    gui::CButton* timeSortButton = nullptr;
    // The window's frame, and each page's own frame pieces.
    CWindowby3 topFrame;
    CWindowby3 middleFrame;
    CWindowby3 bottomFrame;
    std::array<CSurfaceGui, 8> buyFrame;
    CSurfaceGui nameFrame;
    std::array<CSurfaceGui, 9> sellFrame;
    CSurfaceGui sellLine;
    gui::CButton* buyDisabledButton = nullptr;
    std::array<gui::CStaticBox*, 6> sellLabels{};
    gui::CButton* sellerHeader = nullptr;
    std::array<std::unique_ptr<sITEM>, kRows> rows;
    CSurfaceGui lastLineSurface;
    gui::CComboBox* pageCombo = nullptr;
    gui::CButton* prevPrevButton = nullptr;
    gui::CButton* prevButton = nullptr;
    gui::CButton* nextButton = nullptr;
    gui::CButton* nextNextButton = nullptr;
    std::array<gui::CButton*, kSiteButtons> siteButtons{};
    // The search panel.
    gui::CDialog* buyPanel = nullptr;
    gui::CTabButton* categoryTab = nullptr;
    std::array<gui::CButton*, kTypeButtons> typeButtons{};
    gui::CStaticBox* itemNameGuide = nullptr;
    gui::CInputBox* itemNameInput = nullptr;
    gui::CStaticBox* minLevelLabel = nullptr;
    gui::CButton* minLevelButton = nullptr;
    gui::CStaticBox* maxLevelLabel = nullptr;
    gui::CButton* maxLevelButton = nullptr;
    gui::CButton* searchButton = nullptr;
    gui::CButton* refreshButton = nullptr;
    gui::CButton* typeLeftArrow = nullptr;
    gui::CButton* typeRightArrow = nullptr;
    gui::CComboBox* rankCombo = nullptr;
    gui::CComboBox* classCombo = nullptr;
    // The sell page.
    gui::CDialog* sellPanel = nullptr;
    gui::CStaticBox* sellItemName = nullptr;
    gui::CStaticBox* sellItemRank = nullptr;
    gui::CStaticBox* sellItemLevel = nullptr;
    gui::CButton* priceButton = nullptr;
    gui::CComboBox* periodCombo = nullptr;
    gui::CStaticBox* feeStatic = nullptr;
    gui::CButton* registerButton = nullptr;
    gui::CButton* sellRefreshButton = nullptr;
    CSurfaceGui sellSlotFrame;
    std::unique_ptr<CRegularSlotGui> sellSlot;
    std::uint8_t sellCount = 0;
    std::uint8_t sellBag = 0;
    std::uint8_t sellBagSlot = 0;

    std::uint8_t page = 0;
    std::uint32_t site = 1;
    std::uint32_t siteCount = 1;
    std::uint8_t sortType = kNone;
    std::uint8_t classFilter = kNone;
    std::uint8_t categoryFilter = kNone;
    std::uint8_t itemTypeFilter = kNone;
    std::uint8_t minLevel = kNone;
    std::uint8_t maxLevel = kNone;
    std::uint8_t rankFilter = kNone;
    std::map<int, std::unique_ptr<sRECORD>> rowRecords;
    int selectedRow = -1;
    int cancelRow = -1;
    int pressedRow = -1;
    std::uint32_t sellPrice = 1;
    bool reloadTypeButtons = false;
    // A list request went out and its records are still to come.
    bool listPending = false;
    std::map<std::uint16_t, std::wstring> itemTypeTable;
    std::uint8_t firstTypeIndex = 0;
    // The row whose sale the info window shows, and the bytes it reads.
    int tooltipRow = -1;
    std::array<std::uint8_t, kTooltipBytes> tooltipProfile{};

    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
