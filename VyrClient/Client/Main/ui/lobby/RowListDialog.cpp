/*
 * Keeps three marks over a scrolling list: the selected, the pressed and the pointed-at entry. A
 * window row becomes an entry index by adding the scroll value, and is turned back by subtracting
 * it when the list scrolls. The derived dialog lays out its rows in UpdateList and sets the bars
 * in PlaceBar.
 */
#include "VyrClient/Client/Main/ui/lobby/RowListDialog.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"

RowListDialog::RowListDialog(const char* name, int rows) : CQelPLGui(name), m_iRows(rows) {}

int RowListDialog::ScrollValue() const
{
    // Without a scroll bar the window starts at entry 0.
    return m_pScrollBar ? m_pScrollBar->GetValue() : 0;
}

void RowListDialog::PressRow(unsigned char row)
{
    if (HasEntry(row + ScrollValue())) {
        PlaceBar(m_srfDownBar, row);
        m_byDownIndex = static_cast<std::uint8_t>(row + ScrollValue());
    } else {
        m_byDownIndex = kNone;
    }
}

void RowListDialog::SelectRow(unsigned char row)
{
    // Row 3 at scroll value 5 selects entry 8; a row without an entry clears the selection.
    if (HasEntry(row + ScrollValue())) {
        PlaceBar(m_srfSelectBar, row);
        m_bySelectIndex = static_cast<std::uint8_t>(row + ScrollValue());
    } else {
        m_bySelectIndex = kNone;
    }
}

// Departure [row-bars-follow-scroll]: after a scroll the bars move with the entries they name and hide when
// those leave the window, where staying put they would mark a row that now shows another entry.
void RowListDialog::FollowScroll(int value)
{
    UpdateList(value);
    // Read back rather than taken from the argument, since UpdateList may settle on another value.
    const int first = ScrollValue();
    auto follow = [&](CSurfaceGui& bar, std::uint8_t index) {
        const int row = index - first;
        const bool inWindow = index != kNone && row >= 0 && row < m_iRows;
        bar.Show(inWindow);
        if (inWindow)
            PlaceBar(bar, static_cast<std::uint8_t>(row));
    };
    follow(m_srfSelectBar, m_bySelectIndex);
    follow(m_srfDownBar, m_byDownIndex);
    follow(m_srfFocusBar, m_byFocusIndex);
}

void RowListDialog::ScrollByWheel(short delta, const CPos& pos)
{
    if (!m_pScrollBar || !Vyr_WheelReachesDialog(*this, m_pRoot, pos))
        return;
    const int value = m_pScrollBar->GetValue() + (delta < 0 ? 1 : -1);
    // One entry a move, whatever the size of delta, stopping at both ends.
    m_pScrollBar->SetValue(std::clamp(value, 0, m_pScrollBar->GetMaxValue()), 1);
}

void RowListDialog::ForgetPointer()
{
    m_byFocusIndex = m_byDownIndex = kNone;
}

void RowListDialog::RenderBars()
{
    if (m_byDownIndex != kNone)
        m_srfDownBar.Render();
    // An entry gets one bar: pressed goes before selected, selected before pointed-at.
    if (m_bySelectIndex != kNone && m_bySelectIndex != m_byDownIndex)
        m_srfSelectBar.Render();
    if (m_byFocusIndex != kNone && m_byFocusIndex != m_bySelectIndex && m_byFocusIndex != m_byDownIndex)
        m_srfFocusBar.Render();
}
