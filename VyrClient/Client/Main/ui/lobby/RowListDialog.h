// What the lobby's server list and channel lists share: a window of rows over
// a longer list with its scroll bar, and the hover, press and selection bars
// with the list indexes they name. Each dialog lays out and hit-tests its own
// rows and places its bars by its own layout.
#pragma once

#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CScrollBar;
} // namespace gui
struct CPos;

class RowListDialog : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr std::uint8_t kNone = 255;

protected:
    RowListDialog(const char* name, int rows);

    // How many entries the list holds.
    virtual int EntryCount() const = 0;
    virtual void UpdateList(int first) = 0;
    // `bar` on window row `row` by the dialog's layout.
    virtual void PlaceBar(CSurfaceGui& bar, std::uint8_t row) = 0;

    int ScrollValue() const;
    // The pressed bar, or the selection bar, on window row `row` when it
    // names an entry, and its index; else the index is none.
    void PressRow(unsigned char row);
    void SelectRow(unsigned char row);
    // After a scroll the bars move to the rows of the indexes they name; a bar
    // whose row left the window hides.
    void FollowScroll(int value);
    // The wheel over the dialog scrolls the list by one row.
    void ScrollByWheel(short delta, const CPos& pos);
    void ForgetPointer();
    // The pressed bar, then the selection and the hover bars where they name
    // other entries.
    void RenderBars();

    gui::CScrollBar* m_pScrollBar = nullptr;
    CSurfaceGui m_srfFocusBar;
    CSurfaceGui m_srfSelectBar;
    CSurfaceGui m_srfDownBar;
    std::uint8_t m_byFocusIndex = kNone;
    std::uint8_t m_byDownIndex = kNone;
    std::uint8_t m_bySelectIndex = kNone;
    std::uint8_t m_byPressRow = kNone;

private:
    bool HasEntry(int index) const { return index >= 0 && index < EntryCount(); }

    int m_iRows;
};
