// The channel rows, their window and their bars.
#include "VyrClient/Client/Main/ui/lobby/CChannelListGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRows.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

// Builds a row of widgets for each channel record, up to VYR_MAX_SERVER_CHANNEL, and shows the
// part of the list that the scroll value selects. A dialog sets m_pRoot, then calls
// CreateListControls, CreateChannels and ConnectListSignals; DestroyList undoes them together.
// Labels and gauges are placed relative to the root, but bars and gauge backs use screen
// coordinates, so a moved dialog needs UpdateList again. Mouse handlers work in window rows, and
// adding the scroll value gives the list index. A press and release on the same row ends in
// PlaceSelection, which each dialog supplies.
CChannelListGui::CChannelListGui(const char* name, const SRowLayout& layout) : RowListDialog(name, kRows), m_layout(layout) {}

// The lobby is looked up on each call and not stored, so a change of the selected server takes
// effect at once. The result can be null, and callers have to test it.
CLobby* CChannelListGui::SelectedLobby()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    return lobbies ? lobbies->GetLobby(lobbies->GetSelectedServerHandle()) : nullptr;
}

gui::CSurface CChannelListGui::ListSurface(const char* name) const
{
    return vyr_channel::Surface(m_layout.pcSurfacePage, name);
}

void CChannelListGui::CreateListControls()
{
    // m_byPressRow holds a window row, while m_byFocusIndex and m_bySelectIndex hold list indexes;
    // kNone means none in each of them.
    m_byFocusIndex = m_byDownIndex = m_bySelectIndex = m_byPressRow = kNone;
    m_pScrollBar = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    if (m_pScrollBar) {
        // A changed value and a dragged slider both lead to OnScrollChanged, so the rows follow
        // during the drag too.
        m_slotScroll = m_pScrollBar->SigValueChanged().Connect(this, &CChannelListGui::OnScrollChanged);
        m_slotSlider = m_pScrollBar->SigSliderMoved().Connect(this, &CChannelListGui::OnScrollChanged);
    }
    m_pOkButton = dynamic_cast<gui::CButton*>(GetComponent("btnOk"));
    m_pCancelButton = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    if (m_pOkButton) {
        m_pOkButton->SetText(DisplayText("DST_LOBBY_OK").c_str());
        // The handler is pure virtual here, so the click reaches the derived dialog's own version.
        m_slotOk = m_pOkButton->SigClicked().Connect(this, &CChannelListGui::OnClickOKButton);
    }
    if (m_pCancelButton) {
        m_pCancelButton->SetText(DisplayText("DST_LOBBY_CANCLE2").c_str());
        m_slotCancel = m_pCancelButton->SigClicked().Connect(this, &CChannelListGui::OnClickCancleButton);
    }
    for (gui::CButton* b : {m_pOkButton, m_pCancelButton}) {
        if (!b)
            continue;
        b->SetTextFocusColor(0xFFFFFF);
        b->SetTextDownColor(0xC1C1C1);
    }
    // The focus bar's size matters beyond its picture: its width bounds the hit test in the mouse
    // handlers, and PlaceBar gives its width and height to whichever bar it places.
    m_srfFocusBar.SetSurface(ListSurface("srfFocusBar"));
    m_srfSelectBar.SetSurface(ListSurface("srfSelectBar"));
    m_srfDownBar.SetSurface(ListSurface("srfDownBar"));
}

void CChannelListGui::ConnectListSignals()
{
    // This signal belongs to the GUI manager and not to the root, so destroying the root does not
    // end it; DestroyList has to clear the slot.
    m_slotWheel = CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &CChannelListGui::OnCaptureWheelMove);
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CChannelListGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CChannelListGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CChannelListGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CChannelListGui::OnMouseLeave);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CChannelListGui::OnPaint);
}

void CChannelListGui::DestroyList()
{
    // The slots are emptied first, so none of these handlers can run on widgets or rows that are
    // being destroyed.
    for (gui::CSlot* slot : {&m_slotOk, &m_slotCancel, &m_slotScroll, &m_slotSlider, &m_slotWheel, &m_slotDown,
                             &m_slotUp, &m_slotMove, &m_slotLeave, &m_slotPaint})
        *slot = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
    // The row widgets went with the root.
    for (sChannelGui* row : m_listChannel)
        delete row;
    // Emptying the list and the root pointer leaves nothing that points at freed objects; PlaceBar
    // returns early on a null root.
    m_listChannel.clear();
    m_pRoot = nullptr;
}

CChannelListGui::sChannelGui* CChannelListGui::RowOf(int index) const
{
    // A negative index or one past the end gives null, so callers can pass a row plus scroll value
    // unchecked. The list is walked from its start.
    if (index < 0 || index >= static_cast<int>(m_listChannel.size()))
        return nullptr;
    return *std::next(m_listChannel.begin(), index);
}

// Rows are appended to whatever m_listChannel holds, so a rebuild has to call DestroyChannels
// first or each channel would appear twice.
void CChannelListGui::CreateChannels()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        CLobbyManager* lobbies = CLobbyManager::GetInstance();
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(lobbies ? lobbies->GetSelectedServerHandle() : kNone));
        return;
    }
    const int count = std::min<int>(lobby->GetChannelCount(), VYR_MAX_SERVER_CHANNEL);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const SRowLayout& l = m_layout;
    for (int k = 0; k < count; ++k) {
        sVYR_GAME_SERVER_CHANNEL_INFO* record = lobby->GetChannel(static_cast<std::uint8_t>(k));
        auto* row = new sChannelGui;
        // The id comes from the record, while the shown name below comes from the position k.
        // Later updates find their row by this id.
        row->byChannelId = record->serverChannelId;
        // Each row is created at the place of the first one, where d is 112 and the gauge top is
        // 117; UpdateList at the end spreads the rows and hides those outside the window.
        row->pGauge =
            new gui::CProgressBar(CRectangle(l.iGaugeLeft, 117, l.iGaugeLeft + l.iGaugeWidth, 117 + l.iGaugeHeight),
                                  m_pRoot, surfaces, ListSurface("srfGauge"));
        row->pGauge->SetRange(0, static_cast<int>(vyr_channel::Capacity(*record)));
        row->pGauge->SetPos(static_cast<int>(vyr_channel::Load(*record)));
        row->pGauge->Enable(false);
        row->pName = vyr_channel::Label(m_pRoot, CRectangle(32, 108, 32 + l.iNameWidth, 133),
                                        gui::CStaticBox::TEXT_STYLE_CENTER);
        row->pName->SetText(vyr_channel::RowName(k).c_str());
        row->pName->SetTextColor(0x00C0FF, 1);
        row->pState = vyr_channel::Label(m_pRoot, CRectangle(l.iStateLeft, 112, l.iStateLeft + l.iStateWidth, 126),
                                         gui::CStaticBox::TEXT_STYLE_CENTER);
        SetChannelState(row, record);
        row->srfGaugeBack.SetSurface(ListSurface("srfGaugeBack"));
        m_listChannel.push_back(row);
    }
    // No current channel (255) leaves the window at its last rows, where the scroll bar clamps it.
    UpdateList(lobby->GetCurrentChannel());
}

void CChannelListGui::DestroyChannels()
{
    for (sChannelGui* row : m_listChannel) {
        // The root lives on here, so the row's widgets are deleted one by one. DestroyList deletes
        // only the row records, because there the widgets go with the root.
        delete row->pGauge;
        delete row->pName;
        delete row->pState;
        delete row;
    }
    m_listChannel.clear();
}

void CChannelListGui::SetChannelState(sChannelGui* row, sVYR_GAME_SERVER_CHANNEL_INFO* record)
{
    if (row && record)
        vyr_channel::ShowState(row->pGauge, row->pState, *record);
}

// `first` is the list index shown in the top row. With 12 rows and `first` at 2, index 2 gets k 0
// and d 112, index 10 gets k 8 and d 296, and index 11 gets k 9 and is hidden.
void CChannelListGui::UpdateList(int first)
{
    const int count = static_cast<int>(m_listChannel.size());
    if (m_pScrollBar)
        m_pScrollBar->Show(count > kRows);
    // A list that fits the window starts at its top, whatever index the caller passed.
    if (count <= kRows)
        first = 0;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    const SRowLayout& l = m_layout;
    int index = 0;
    for (sChannelGui* row : m_listChannel) {
        const int k = index - first;
        const bool shown = k >= 0 && k < kRows;
        row->pGauge->Show(shown);
        row->pName->Show(shown);
        row->pState->Show(shown);
        if (shown) {
            const int d = 112 + kRowPitch * k;
            row->pGauge->SetPosition(
                CRectangle(l.iGaugeLeft, d + 5, l.iGaugeLeft + l.iGaugeWidth, d + 5 + l.iGaugeHeight));
            row->pName->SetPosition(CRectangle(32, d - 4, 32 + l.iNameWidth, d + 21));
            row->pState->SetPosition(CRectangle(l.iStateLeft, d, l.iStateLeft + l.iStateWidth, d + 14));
            // The same top as the gauge, d + 5, but offset by the root's screen position, because
            // this surface is not a child of the root.
            row->srfGaugeBack.SetRectWH(screen.left + l.iGaugeLeft, screen.top + 117 + kRowPitch * k,
                                        row->srfGaugeBack.GetWidth(), row->srfGaugeBack.GetHeight());
        }
        ++index;
    }
    if (!m_pScrollBar)
        return;
    // 12 rows give a maximum of 3, where indexes 3 to 11 fill the window. The range is set before
    // the value so that the value is held against the new row count.
    if (count > kRows)
        m_pScrollBar->SetMaxValue(count - kRows);
    m_pScrollBar->SetValue(first, 1);
}

// `row` is a window row, not a list index, and its range is not tested here. Row 3 puts the bar 69
// pixels below kHitTop.
void CChannelListGui::PlaceBar(CSurfaceGui& bar, std::uint8_t row)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    bar.Show(true);
    bar.SetRectWH(screen.left + vyr_channel::kBarLeft, screen.top + vyr_channel::kHitTop + kRowPitch * row,
                  m_srfFocusBar.GetWidth(), m_srfFocusBar.GetHeight());
}

void CChannelListGui::CalcDownBarPosition(unsigned char row)
{
    PressRow(row);
}

void CChannelListGui::OnScrollChanged(int value)
{
    FollowScroll(value);
}

void CChannelListGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    ScrollByWheel(delta, pos);
}

void CChannelListGui::OnMouseDown(const CKey& key)
{
    const std::uint8_t row =
        vyr_channel::RowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY), m_srfFocusBar.GetWidth());
    // The second test turns away the empty part of the window: with 4 channels, a press on window
    // row 6 has no row behind it.
    if (row == kNone || !RowOf(row + ScrollValue())) {
        m_byPressRow = kNone;
        return;
    }
    m_byPressRow = row;
    CalcDownBarPosition(row);
    // A state of 2 selects and confirms on the press itself, without waiting for the release.
    if (key.m_nState != 2)
        return;
    PlaceSelection(row);
    OnClickOKButton(nullptr);
    m_byDownIndex = kNone;
    // With the pressed row forgotten, the release that follows does not select it a second time.
    m_byPressRow = kNone;
}

void CChannelListGui::OnMouseUp(const CKey& key)
{
    m_byDownIndex = kNone;
    // The release has to land on the pressed row; sliding off it before letting go cancels the
    // click.
    if (m_byPressRow != kNone && vyr_channel::RowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY),
                                                    m_srfFocusBar.GetWidth()) == m_byPressRow)
        PlaceSelection(m_byPressRow);
    m_byPressRow = kNone;
}

void CChannelListGui::OnMouseMove(int, int x, int y)
{
    const std::uint8_t row = vyr_channel::RowAt(x, y, m_srfFocusBar.GetWidth());
    if (row == kNone) {
        m_byFocusIndex = kNone;
        return;
    }
    PlaceBar(m_srfFocusBar, row);
    // The bar is placed by window row, the focus is kept by list index: row 2 at scroll value 3 is
    // index 5.
    m_byFocusIndex = static_cast<std::uint8_t>(row + ScrollValue());
}

void CChannelListGui::OnMouseLeave(gui::CComponent*)
{
    ForgetPointer();
}

void CChannelListGui::OnPaint()
{
    RenderBars();
    // UpdateList sets the rectangle of a gauge back only for shown rows, so a hidden row's back
    // would be drawn at an outdated place. The name's visibility tells which rows are in the
    // window.
    for (sChannelGui* row : m_listChannel)
        if (row->pName->IsVisible())
            row->srfGaugeBack.Render();
}
