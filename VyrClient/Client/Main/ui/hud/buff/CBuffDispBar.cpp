// Slot rectangles are relative to the bar; the icons, sweeps and overlays are
// drawn at screen positions and follow the bar on every move.
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispBar.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/buff/CFakeBuff.h"
#include "VyrClient/Client/Main/ui/hud/buff/CSobBuff.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"

namespace cbuffdispbar_detail {
constexpr int kTextHeight = 18;
constexpr int kHpPanel = 1;
// Differs from kNoTime so that a fresh or emptied slot never matches the computed seconds, and the
// next pass sets its text and visibility anew.
constexpr int kNothingShown = -2;
constexpr int kNoTime = -1;
} // namespace cbuffdispbar_detail

CBuffDispBar::~CBuffDispBar()
{
    Destroy();
}

// The origin picks the slot class, which must match what SetBuff is later given, because the buff
// travels as an untyped pointer. An unknown origin leaves the bar with a dialog but no slots.
void CBuffDispBar::Create(int count, int dialogType, int iconSize, int origin)
{
    using namespace cbuffdispbar_detail;
    if (origin == 0 || origin == 1) {
        for (int i = 0; i < count; ++i) {
            if (origin == 0)
                m_vecBuff.push_back(std::make_unique<CSobBuff>());
            else
                m_vecBuff.push_back(std::make_unique<CFakeBuff>());
        }
    } else {
        RWS_ASSERT(false, "The buffer origin is invalid.");
    }
    m_iDialogType = dialogType;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_pDialog = new gui::CDialog(CRectangle(0, 0, 0, 0), guis->GetGuiManager(), surfaces, false);
    // Clicks are connected for the HP panel alone; under other owners nothing is ever selected or
    // dropped.
    if (dialogType == kHpPanel)
        m_slotMouseDown = m_pDialog->SigMouseDown().Connect(this, &CBuffDispBar::OnMouseDown);
    m_slotMouseMove = m_pDialog->SigMouseMove().Connect(this, &CBuffDispBar::OnMouseMove);
    m_slotMouseLeave = m_pDialog->SigMouseLeave().Connect(this, &CBuffDispBar::OnMouseLeave);
    m_slotMove = m_pDialog->SigMove().Connect(this, &CBuffDispBar::OnMove);
    m_slotPaint = m_pDialog->SigPaint().Connect(this, &CBuffDispBar::OnPaint);
    char face[] = "Default";
    for (int i = 0; i < GetCount(); ++i) {
        auto* text = new gui::CStaticBox(CRectangle(0, 0, iconSize, kTextHeight), m_pDialog, surfaces,
                                         gui::CStaticBox::TEXT_STYLE_CENTER, 0);
        text->CreateFontStd(face, 120, 0);
        text->SetEffectMode(1, 0);
        text->SetEffectValue(1, 0);
        text->Enable(false);
        text->Show(false);
        m_vecTime.push_back(text);
        m_vecShownTime.push_back(kNothingShown);
    }
    // Comes last because it needs the dialog, the slots and their texts. A row length of 0 puts
    // the slots in a single row until the owner sets another.
    SetBuffRect(iconSize, 0);
}

void CBuffDispBar::Destroy()
{
    // The connections are reset before the vectors are cleared and the dialog is deleted, since
    // the handlers use both.
    m_slotMouseDown = gui::CSlot();
    m_slotMouseMove = gui::CSlot();
    m_slotMouseLeave = gui::CSlot();
    m_slotMove = gui::CSlot();
    m_slotPaint = gui::CSlot();
    m_vecBuff.clear();
    m_vecTime.clear();
    m_vecShownTime.clear();
    // The time texts go with the bar component, their parent.
    delete m_pDialog;
    m_pDialog = nullptr;
}

void CBuffDispBar::SetBuffRect(int iconSize, int perRow)
{
    using namespace cbuffdispbar_detail;
    m_iPerRow = std::min(GetCount(), perRow);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    gui::CSurface grayed = surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect");
    gui::CSurface disable = surfaces->GetSurface("GameCommon.srf", "srfSlotDisableEffect");
    grayed.m_BaseShot.rtRect = CRectangle(0, 0, iconSize, iconSize);
    const CRectangle screen = m_pDialog->GetScreenRect();
    for (int i = 0; i < GetCount(); ++i) {
        // Columns are 3 pixels apart and rows 1 pixel. With 36-pixel icons and 6 per row, slot 7
        // lies in column 1 of row 1: x = 39, y = 37, and its time text starts at y = 37 + 36 - 18
        // = 55.
        const int x = m_iPerRow == 0 ? i * (iconSize + 3) : (i % m_iPerRow) * (iconSize + 3);
        const int y = m_iPerRow == 0 ? 0 : (i / m_iPerRow) * (iconSize + 1);
        CBuff& slot = *m_vecBuff[i];
        slot.SetRect(CRectangle(x, y, x + iconSize, y + iconSize));
        slot.GetIconSurface().SetRectWH(screen.left + x, screen.top + y, iconSize, iconSize);
        slot.GetRadar().SetSurface(grayed);
        slot.GetDisableSurface().SetSurface(disable);
        slot.GetDisableSurface().SetSize(iconSize, iconSize);
        // Adds the bar's corner to the slot's rectangle, so SetRect has to come before it.
        slot.SetScreenPosition(screen.left, screen.top);
        m_vecTime[i]->SetPosition(x, y + iconSize - kTextHeight);
    }
}

void CBuffDispBar::SetBuff(void* buff, CBuff::TYPE type, int index)
{
    using namespace cbuffdispbar_detail;
    // A bar takes no more buffs than it has slots: with 16 of them, index 16 is reported and
    // ignored.
    if (index < 0 || index >= GetCount()) {
        RWS_WARNING(false, "Invalid buff index, max count : " << GetCount() << ", current index : " << index);
        return;
    }
    m_vecBuff[index]->SetBuff(type == CBuff::TYPE_NONE ? nullptr : buff, type);
    // Forgetting the shown seconds matters when the next buff in this slot has the same time left
    // as the last one: the text would otherwise count as unchanged and stay hidden.
    if (type == CBuff::TYPE_NONE) {
        m_vecTime[index]->Show(false);
        m_vecShownTime[index] = kNothingShown;
    }
}

void CBuffDispBar::Update(float elapsed)
{
    for (auto& slot : m_vecBuff)
        if (!slot->IsEmpty())
            slot->Update(elapsed);
    ActualizarTiempos();
}

void CBuffDispBar::ActualizarTiempos()
{
    using namespace cbuffdispbar_detail;
    for (int i = 0; i < GetCount(); ++i) {
        const float left = m_vecBuff[i]->IsEmpty() ? -1.0f : m_vecBuff[i]->GetRestante();
        // Rounds up, so 4.2 seconds left read 5, and the text reaches 0 only when practically
        // nothing is left. A negative time becomes kNoTime, which hides the text.
        const int seconds = left < 0.0f ? kNoTime : static_cast<int>(left + 0.999f);
        if (seconds == m_vecShownTime[i])
            continue;
        m_vecShownTime[i] = seconds;
        gui::CStaticBox* text = m_vecTime[i];
        // Larger units are cut, not rounded: 3725 seconds show 1h, 125 show 2m and 59 show 59.
        if (seconds >= 3600)
            text->SetText((std::to_wstring(seconds / 3600) + L"h").c_str());
        else if (seconds >= 60)
            text->SetText((std::to_wstring(seconds / 60) + L"m").c_str());
        else if (seconds >= 0)
            text->SetText(std::to_wstring(seconds).c_str());
        text->Show(seconds >= 0);
    }
}

int CBuffDispBar::GetUsedHeight(int iconSize) const
{
    if (m_iPerRow == 0)
        return iconSize + 1;
    int row = 0;
    // Looks only at the first slot of each row, from the last row up, because buffs are given
    // indices from 0 upwards. With 16 slots, 6 per row and 13 buffs, slot 12 is taken, so row 2 is
    // the last one and 36-pixel icons need 3 * 37 = 111. An empty bar still counts one row.
    for (int r = GetCount() / m_iPerRow; r >= 1; --r) {
        const int first = r * m_iPerRow;
        // When the count divides evenly the loop starts one row past the end: 16 slots at 8 per
        // row begin with slot 16, which this test keeps from being read.
        if (first < GetCount() && !m_vecBuff[first]->IsEmpty()) {
            row = r;
            break;
        }
    }
    return (row + 1) * (iconSize + 1);
}

int CBuffDispBar::SlotAt(int x, int y) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CRectangle& rect = m_vecBuff[i]->GetRect();
        // Right and bottom edges are exclusive, and the gaps between icons belong to no slot.
        // Coordinates are relative to the bar, like the slot rectangles.
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return i;
    }
    return -1;
}

void CBuffDispBar::HideTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared, so it is closed only if it was opened under this bar's dialog
    // type; a tooltip of another dialog stays open.
    if (info && info->GetRequestGui() == m_iDialogType)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void CBuffDispBar::OnMouseDown(const CKey& key)
{
    const int index = SlotAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    // A click beside the icons keeps the current selection.
    if (index < 0)
        return;
    // Departure [buff-drop-clears-selection]: after a drop request the next click selects again, one request
    // per two clicks; the buffs shift when the drop is answered, and a selection kept would drop the next buff
    // in that slot with a single click.
    if (index == m_iSelected) {
        m_vecBuff[index]->DropBuff();
        m_iSelected = -1;
    } else {
        m_iSelected = index;
    }
}

void CBuffDispBar::OnMouseMove(int, int x, int y)
{
    const int index = SlotAt(x, y);
    if (index >= 0) {
        // The same slot is skipped so that the tooltip is not reopened on every mouse move;
        // RefreshInfoWnd keeps its content current.
        if (index == m_iTooltip || m_vecBuff[index]->IsEmpty())
            return;
        m_iTooltip = index;
        const CRectangle screen = m_pDialog->GetScreenRect();
        // Only the bar's corner is passed, as the slot adds its own rectangle.
        m_vecBuff[index]->ShowInfoWnd(screen.left, screen.top, m_iDialogType);
    } else if (m_iTooltip >= 0) {
        HideTooltip();
        m_iTooltip = -1;
    }
}

void CBuffDispBar::OnMouseLeave(gui::CComponent*)
{
    ReleaseTooltip();
}

void CBuffDispBar::ReleaseTooltip()
{
    m_iSelected = -1;
    if (m_iTooltip >= 0)
        HideTooltip();
    m_iTooltip = -1;
}

void CBuffDispBar::RefreshInfoWnd()
{
    if (m_iTooltip < 0)
        return;
    CBuff& slot = *m_vecBuff[m_iTooltip];
    // The tooltip index is kept when the slot runs empty, so a buff that lands under the resting
    // pointer gets its tooltip at the next refresh.
    if (slot.IsEmpty()) {
        HideTooltip();
        return;
    }
    const CRectangle screen = m_pDialog->GetScreenRect();
    slot.ShowInfoWnd(screen.left, screen.top, m_iDialogType);
}

void CBuffDispBar::OnMove(int, int)
{
    const CRectangle screen = m_pDialog->GetScreenRect();
    for (auto& slot : m_vecBuff)
        slot->SetScreenPosition(screen.left, screen.top);
}

void CBuffDispBar::OnPaint()
{
    for (auto& slot : m_vecBuff)
        slot->Paint();
}
