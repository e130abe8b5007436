// Side dialog 504: the quests the player chose to track, each with its state
// icon, title, up to three progress rows and the time left, stacked and
// scrolled by whole entries, folding to its title bar.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "gui/core/CSlot.h"

class CKey;
class CPos;
class CQuestGui;
struct SQelEventShowIndicator_Nfy;
namespace RWS {
struct CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CDialog;
class CPanel;
class CScrollBar;
class CStaticBox;
} // namespace gui

// One entry of the list: its widgets, the key of the quest it shows and its own signal
// connections. The four handlers are members of the entry, so a click or hover is handled with
// that entry's key and texts at hand and needs no search for the slot.
struct stINDICATOR_ITEM {
    static constexpr int kRows = 3;

    gui::CDialog* pDialog = nullptr;
    CWindowby3 Back;
    gui::CButton* pTitle = nullptr;
    gui::CButton* pExpend = nullptr;
    gui::CPanel* pState = nullptr;
    std::array<gui::CStaticBox*, kRows> apName{};
    std::array<gui::CStaticBox*, kRows> apCount{};
    gui::CStaticBox* pTime = nullptr;
    int iHeight = 0;
    sTS_KEY sTSKey;
    // Title and goal text ids, handed to the tooltip window.
    std::array<std::uint32_t, 2> auiText{0xFFFFFFFF, 0xFFFFFFFF};
    gui::CSlot slotClick, slotEnter, slotLeave, slotExpend;
    // An entry starts unfolded.
    bool bExpend = true;

    void OnClickTitle(gui::CComponent* component);
    void OnMouseEnterTitle(gui::CComponent* component);
    void OnMouseLeaveTitle(gui::CComponent* component);
    void OnClickExpend(gui::CComponent* component);
};

class CQuestIndicatorGui : public CQelPLGui
{
public:
    static constexpr int kSideId = 504;
    // Sizes m_aItem, so slots run from 0 to 29. The record list has no such bound of its own.
    static constexpr int kEntries = 30;

    explicit CQuestIndicatorGui(const char* name);
    // The record type is only declared in this header, and m_listData deletes records through
    // unique_ptr, so the destructor has to be defined where the full type is known.
    ~CQuestIndicatorGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg);

    void CreateData(const SQelEventShowIndicator_Nfy* data);
    void DeleteData(std::uint32_t questId);
    void Refresh();
    void DrawData(int slot, const SQelEventShowIndicator_Nfy* data);
    void UpdateState(const sTS_KEY& key, std::uint32_t state);
    // The two overloads differ in the goal they show: this one takes a count and the count needed,
    // the next a single done value. In both, row is below stINDICATOR_ITEM::kRows, so 0 to 2.
    void UpdateResultItem(const wchar_t* name, int current, int needed, int slot, int row);
    void UpdateResultItem(const wchar_t* name, int done, int slot, int row);

    void MovilCalcularPosicion();
    // Places the live indicator at (x, y), scaled to the width, its height fitted above bottom.
    static void MovilColocar(int x, int y, int width, int bottom);
    void OnMovilAbajo(const CKey& key);
    void OnMovilMover(int flags, int x, int y);
    void OnMovilArriba(const CKey& key);
    void OnMouseWheel(int flags, short delta, CPos& pos);
    void OnScrollChanged(int value);
    void OnClickMinimize(gui::CComponent* component);
    void OnClickAllExtendOn(gui::CComponent* component);
    void OnClickAllExtendOff(gui::CComponent* component);
    void OnClickQuestList(gui::CComponent* component);
    void OnPaint();

    // Held by the class and not by an object, which is what lets the static MovilColocar reach a
    // dialog without being handed one.
    static CQuestIndicatorGui* s_pMovil;
    static bool s_bMovilPlegado;

    std::size_t GetRecordCount() const { return m_listData.size(); }
    // The index is not checked, so the caller must keep slot within 0 to kEntries - 1.
    const stINDICATOR_ITEM& GetItem(int slot) const { return m_aItem[slot]; }
    gui::CStaticBox* GetTitle() const { return m_pstbTitle; }
    gui::CScrollBar* GetScrollBar() const { return m_pscrBar; }
    int GetScrollOffset() const { return m_iScroll; }
    int GetContentHeight() const { return m_iContent; }
    int GetVisibleListHeight() const { return m_iListHeight; }
    // Stores the height and does nothing else; no entry is placed anew by this call.
    void SetVisibleListHeight(int height) { m_iListHeight = height; }
    bool IsLastGestureDrag() const { return m_bLastDrag; }

private:
    // The record of the quest id and its slot; null and -1 when there is none.
    SQelEventShowIndicator_Nfy* FindData(std::uint32_t questId, int* slot = nullptr);
    void PlaceRow(int slot, int row, int x);

    gui::CComponent* m_pMain = nullptr;
    gui::CButton* m_pbtnMinimize = nullptr;
    gui::CButton* m_pbtnAllExtendOn = nullptr;
    gui::CButton* m_pbtnAllExtendOff = nullptr;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CPanel* m_ppnClippingArea = nullptr;
    gui::CPanel* m_ppnIndicatorList = nullptr;
    gui::CScrollBar* m_pscrBar = nullptr;
    gui::CButton* m_pbtnQuestListOpen = nullptr;
    // A fixed array inside the dialog, so an entry's address stays the same for as long as the
    // dialog lives.
    std::array<stINDICATOR_ITEM, kEntries> m_aItem;
    // The list owns the records. A pointer from FindData stays good while other records come and
    // go, since list nodes do not move, but it dies with its own record.
    std::list<std::unique_ptr<SQelEventShowIndicator_Nfy>> m_listData;
    // The height in force until SetVisibleListHeight gives another.
    int m_iListHeight = 345;
    int m_iScroll = 0;
    int m_iContent = 0;
    bool m_bLastDrag = false;
    bool m_bDrag = false;
    bool m_bDragMoved = false;
    bool m_bTitleBar = false;
    int m_iTouchY = 0;
    int m_iTouchScroll = 0;
    CQuestGui* m_pHub = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
