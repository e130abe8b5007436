// The ranking board's PvP board: ten rows of the rank-battle ladder a page,
// paging, the search by rank or name and the compare day's rank changes. A
// reply only stores its records; the rows take them when the owner's short
// control lock runs out.
#pragma once
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CRankBoardGui;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CDialog;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

enum eBoardType { eBOARD_RANKBATTLE = 0, eBOARD_NUMS };

// The board interface the ranking board hosts, one per board type.
class CBoard
{
public:
    virtual ~CBoard() = default;
    virtual void Create(eBoardType type, CRankBoardGui* owner) = 0;
    virtual void Destroy() = 0;
    virtual void Show(int show) = 0;
    virtual void Enable(int enable) = 0;
    virtual void CurrentPage() = 0;
    virtual void MessageProc(RWS::CMsg& msg) = 0;
};

// One decoded ranking record.
struct stRANKROWDATA {
    int nRank = 0;
    std::wstring wstrName;
    int nLevel = 0;
    std::uint8_t byClass = 0xFF;
    std::wstring wstrGuildName;
    int nPoint = 0;
    std::uint16_t wStraightWinCount = 0;
    std::uint32_t dwCompareRank = 0xFFFFFFFF;
};

// One row of the board: its rank, name, level, class icon, guild, points,
// straight wins and the compare day's move.
class CRankBattleRowItem
{
public:
    static constexpr int kNoRank = -1;
    static constexpr std::uint8_t kNoClass = 0xFF;

    void Create(gui::CComponent* parent, int y);
    void Destroy();
    void SetItem(int rank, const wchar_t* name, int level, unsigned char charClass, const wchar_t* guild, int points,
                 unsigned short straightWins, unsigned int compareRank, int highlight);
    void SetCompareInfo(int compareRank);
    void ClearItem();
    void Show(bool show);
    void OnMouseEnterFromClass(gui::CComponent* component);
    void OnMouseLeaveFromClass(gui::CComponent* component);

    bool IsShown() const;
    bool IsHighlighted() const { return m_bHighlight; }
    int GetRank() const { return m_nRank; }
    std::wstring GetText(int part) const;
    enum { PART_RANK, PART_NAME, PART_LEVEL, PART_GUILD, PART_POINT, PART_STRAIGHTWIN, PART_COMPARE, PART_NUMS };
    // The compare arrow: 0 none, 1 up, 2 down.
    int GetArrow() const { return m_nArrow; }

private:
    void ShowCompare(int compareRank);

    gui::CDialog* m_pDialog = nullptr;
    std::array<gui::CStaticBox*, PART_NUMS> m_apText{};
    gui::CPanel* m_pClass = nullptr;
    gui::CPanel* m_pArrow = nullptr;
    int m_nRank = kNoRank;
    std::uint8_t m_byClass = kNoClass;
    bool m_bHighlight = false;
    int m_nArrow = 0;
    std::vector<gui::CSlot> m_vecSlots;
};

class CRankBattleBoard : public CBoard
{
public:
    static constexpr int kRows = 10;
    static constexpr std::size_t kNameUnits = 16;
    enum eDataState : std::uint8_t {
        STATE_LIST,
        STATE_COMPARE,
        STATE_EMPTY_FIRST,
        STATE_EMPTY_PAGE,
        STATE_SEARCH_FAIL
    };

    void Create(eBoardType type, CRankBoardGui* owner) override;
    void Destroy() override;
    void Show(int show) override;
    void Enable(int enable) override;
    void CurrentPage() override;
    void MessageProc(RWS::CMsg& msg) override;
    void ApplyData();

    void OnClickedBtnPrev(gui::CComponent* component);
    void OnClickedBtnNext(gui::CComponent* component);
    void OnClickedBtnSearch(gui::CComponent* component);
    void OnInputReturnSearch();
    void OnIpbSearchGotFocus();
    void OnIpbSearchLostFocus();
    void OnSearchItemSelect(int index);
    void OnSearchListToggled(int open, gui::CComponent* list);

    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetCompareDay() const { return m_nCompareDay; }
    eDataState GetState() const { return m_eDataState; }
    int GetCount() const { return m_nCount; }
    const CRankBattleRowItem& GetRow(int row) const { return m_aRows[static_cast<std::size_t>(row)]; }
    gui::CInputBox* GetSearchBox() const { return m_pipbSearch; }
    gui::CButton* GetPrev() const { return m_pbtnPrev; }

    // The records of a reply's entry at `offset` in its block, at most ten.
    static std::vector<stRANKROWDATA> DecodeRecords(const void* block, std::uint16_t offset, int count, int page);

private:
    void RequestPage(int page);
    void Search();

    eBoardType m_eType = eBOARD_RANKBATTLE;
    CRankBoardGui* m_pOwner = nullptr;
    std::array<CRankBattleRowItem, kRows> m_aRows;
    gui::CDialog* m_pdlgRankBattle = nullptr;
    gui::CButton* m_pbtnPrev = nullptr;
    gui::CButton* m_pbtnNext = nullptr;
    gui::CComboBox* m_pcbbSearchTitle = nullptr;
    gui::CInputBox* m_pipbSearch = nullptr;
    gui::CButton* m_pbtnSearch = nullptr;
    std::vector<std::unique_ptr<gui::CPanel>> m_vecUnderLines;
    int m_nSearchType = 0;
    bool m_bRankSearch = false;
    int m_nSearchRow = 0;
    int m_nSearchPage = 0;
    int m_nCurrentPage = 0;
    int m_nCompareDay = 1;
    eDataState m_eDataState = STATE_EMPTY_FIRST;
    int m_nCount = 0;
    std::array<stRANKROWDATA, kRows> m_aData{};
    std::wstring m_wstrSearchName;
    std::vector<gui::CSlot> m_vecSlots;
};
