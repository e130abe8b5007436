// The lobby dialog "ServerSelect": the server farms in a sortable ten-row
// window, chosen with the mouse and confirmed towards the character list.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/lobby/RowListDialog.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CScrollBar;
class CStaticBox;
} // namespace gui
class CKey;
struct CPos;
class CLobby;

// The base class keeps the selected, pressed and pointed-at entries and moves their bars; this
// class supplies what it needs for that: the number of entries, the layout of the rows and the
// place of a bar. Two kinds of number must not be mixed: a window row runs from 0 to 9, while an
// entry index counts through the whole list.
class CServerSelectGui : public RowListDialog
{
public:
    // Also the limit for the scroll bar, which appears from the eleventh farm on.
    static constexpr int kRows = 10;
    static constexpr int kRowPitch = 24;

    // One farm's row: three labels and the values the sort compares. Deleting an item does not
    // delete its labels; DestroyServerInfo does that separately, and in Destroy they go with the
    // root.
    struct CServerItem {
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pCharCount = nullptr;
        gui::CStaticBox* pState = nullptr;
        std::uint8_t byServerFarmId = 0;
        // Room for 32 characters and the terminator. A longer name is cut here for sorting, while
        // the label is given the whole name.
        wchar_t wszName[33] = {};
        std::uint8_t byCharCount = 0;
        // Must stay wider than a byte: a load of 300 would wrap to 44 and count as not busy.
        std::uint32_t uiLoad = 0;
    };

    struct CServerListSort {
        static bool CompareAscentName(const CServerItem* a, const CServerItem* b);
        static bool CompareDecentName(const CServerItem* a, const CServerItem* b);
        static bool CompareAscentCharacter(const CServerItem* a, const CServerItem* b);
        static bool CompareDecentCharacter(const CServerItem* a, const CServerItem* b);
        static bool CompareAscentState(const CServerItem* a, const CServerItem* b);
        static bool CompareDecentState(const CServerItem* a, const CServerItem* b);
    };

    explicit CServerSelectGui(const char* name);
    ~CServerSelectGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void SwitchDialog(bool bOpen) { Show(bOpen); }

    void OnClickedServerButton(gui::CComponent* component);
    void OnClickedCharacterButton(gui::CComponent* component);
    void OnClickedServerStateButton(gui::CComponent* component);
    void OnClickedOKButton(gui::CComponent* component);
    void OnClickedCancleButton(gui::CComponent* component);
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPostPaint();

    // What tests and the group read.
    const std::list<CServerItem*>& GetItems() const { return m_listServer; }
    gui::CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    // An entry index with the scroll value included, or kNone.
    std::uint8_t GetSelectIndex() const { return m_bySelectIndex; }
    std::uint8_t GetDownIndex() const { return m_byDownIndex; }
    std::uint8_t GetFocusIndex() const { return m_byFocusIndex; }
    const CSurfaceGui& GetSelectBar() const { return m_srfSelectBar; }

private:
    void LocateComponent(int width, int height);
    void CreateServerInfo();
    void DestroyServerInfo();
    void SetState(CServerItem* item, CLobby* record);
    int EntryCount() const override { return static_cast<int>(m_listServer.size()); }
    void UpdateList(int first) override;
    void CalcDownBarPosition(unsigned char row);
    void SortBy(int& ascent, bool (*ascending)(const CServerItem*, const CServerItem*),
                bool (*descending)(const CServerItem*, const CServerItem*));
    // The window row under a point of the root's coordinates, or kNone.
    std::uint8_t RowAt(int x, int y) const;
    void PlaceBar(CSurfaceGui& bar, std::uint8_t row) override;
    CServerItem* ItemAt(int index) const;
    static bool InServerIdle();

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pHint = nullptr;
    gui::CButton* m_pServerButton = nullptr;
    gui::CButton* m_pCharButton = nullptr;
    gui::CButton* m_pStateButton = nullptr;
    gui::CButton* m_pOkButton = nullptr;
    gui::CButton* m_pCancelButton = nullptr;

    CSurfaceGui m_srfNameUp, m_srfNameDown, m_srfCharUp, m_srfCharDown, m_srfStateUp, m_srfStateDown;

    // Nonzero makes the next click on that column sort ascending.
    int m_bNameAscent = 0;
    int m_bCharAscent = 0;
    int m_bStateAscent = 0;
    // Owns its items. Their order is the order on screen, and the entry indices refer to it.
    std::list<CServerItem*> m_listServer;

    gui::CSlot m_slotServer, m_slotChar, m_slotState, m_slotOk, m_slotCancel;
    gui::CSlot m_slotScroll, m_slotSlider, m_slotWheel;
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotLeave, m_slotPaint;
    // Set at the end of Create and cleared by Destroy, so messages are unlinked once and the
    // destructor skips a dialog already destroyed.
    bool m_bLinked = false;
};
