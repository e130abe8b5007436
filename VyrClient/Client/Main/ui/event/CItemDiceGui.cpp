// The party inventory dice: its gauge drains over a minute, then the dice
// waits three seconds more and cancels itself through the manager.
#include "VyrClient/Client/Main/ui/event/CItemDiceGui.h"

#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"

namespace citemdice_detail {
constexpr int kDiceSlotBackX = 228, kDiceSlotBackY = 18, kDiceGaugeBackX = 21, kDiceGaugeBackY = 73;
constexpr int kDiceSlotX = 230, kDiceSlotY = 34;
} // namespace citemdice_detail

// The slot is made here, not in Create, so m_ItemSlot is never null for the accessors and handlers
// that dereference it unchecked.
CItemDiceGui::CItemDiceGui(const char* name, std::uint8_t workId)
    : CDiceGui(name, workId), m_ItemSlot(std::make_unique<CRegularSlotGui>())
{}

// Defaulted here because the unique_ptr must see the full CRegularSlotGui to delete it, and the
// header only forward-declares that class.
CItemDiceGui::~CItemDiceGui() = default;

// Builds the page first, since the gauge lookup, the slot and the signal connections all need it.
// A missing form or gauge returns false before the slot is created or any signal of this class is
// connected.
bool CItemDiceGui::Create(std::uint8_t functionFlags)
{
    if (!CreatePage("gui\\ItemDice.frm", "stbAutoDiceExplain", functionFlags))
        return false;
    m_pTimeGauge = dynamic_cast<gui::CProgressBar*>(GetComponent("TimeGauge"));
    if (!m_pTimeGauge)
        return false;
    // Without a surface manager creation still goes on; the two surfaces are just never assigned.
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager()) {
        m_srfItemSlot.SetSurface(surfaces->GetSurface("Dice.srf", "srfItemSlot"));
        m_srfGaugeBack.SetSurface(surfaces->GetSurface("Dice.srf", "srfTimeGaugeBack"));
    }
    m_srfItemSlot.SetPositionfromParent(citemdice_detail::kDiceSlotBackX, citemdice_detail::kDiceSlotBackY);
    m_srfGaugeBack.SetPositionfromParent(citemdice_detail::kDiceGaugeBackX, citemdice_detail::kDiceGaugeBackY);
    m_ItemSlot->Create(m_pRoot, kDiceDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
    m_ItemSlot->SetPosition_fromParent(citemdice_detail::kDiceSlotX, citemdice_detail::kDiceSlotY);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CItemDiceGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CItemDiceGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CItemDiceGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CItemDiceGui::OnPaint));
    // Runs the move handler once by hand, so the surfaces and the slot get the window's present
    // screen position without waiting for a first move.
    const CRectangle at = m_pRoot->GetScreenRect();
    OnMove(at.left, at.top);
    return true;
}

void CItemDiceGui::Destroy()
{
    m_ItemSlot->Destroy();
    // Update tests this pointer before it drives the gauge.
    m_pTimeGauge = nullptr;
    CDiceGui::Destroy();
}

// Rearms both clocks for a new roll. The three cancel seconds are loaded now but stay untouched
// until m_bTimeOver is set. The result is that of LoadMovie.
bool CItemDiceGui::ReadyDice()
{
    m_fElapsedTime = 0.0f;
    m_fCancelTime = kCancelSeconds;
    m_bTimeOver = 0;
    if (m_pflaDice)
        m_pflaDice->Enable(true);
    return LoadMovie();
}

void CItemDiceGui::Update(float elapsed)
{
    // A hidden dice is paused: neither the gauge nor the cancel delay advances.
    if (!IsShow())
        return;
    if (m_pflaDice)
        m_pflaDice->Update(elapsed);
    // Stands before the 60-second clock, so the frame that runs out of time takes nothing from the
    // cancel delay; the countdown starts with the next update.
    if (m_bTimeOver && m_fCancelTime != 0.0f) {
        m_fCancelTime -= elapsed;
        if (m_fCancelTime < 0.0f) {
            // Zero marks the cancel as spent, so the test above keeps later frames from sending it
            // again.
            m_fCancelTime = 0.0f;
            if (CDiceManager* dice = CDiceManager::GetInstance())
                dice->Cancel(m_byWorkID);
        }
    }
    // The exact float comparison works because the clamp below stores this very constant.
    if (m_fElapsedTime == kLimitSeconds)
        return;
    m_fElapsedTime += elapsed;
    // Departure [party-dice-limit-reached]: reaching the 60 seconds exactly counts as running out; with only
    // "more than 60" the stop above would hold the dice at 60 for ever and it would never close itself.
    if (m_fElapsedTime >= kLimitSeconds) {
        m_fElapsedTime = kLimitSeconds;
        m_bTimeOver = 1;
    }
    if (m_pTimeGauge) {
        int min = 0, max = 0;
        m_pTimeGauge->GetRange(min, max);
        // The gauge shows the share of time left: with a maximum of 100, 15 elapsed seconds give
        // 100 * (1 - 15 / 60) = 75, and at 60 seconds it stands at 0.
        m_pTimeGauge->SetPos(static_cast<int>(static_cast<float>(max) * (1.0f - m_fElapsedTime / kLimitSeconds)));
    }
}

void CItemDiceGui::OnMovieEnd(gui::CComponent*)
{
    ShowResultNum();
    // With the disable-click flag set, the movie's enabled state is left as it is.
    if (!(m_byFunctionFlag & DICE_FUNC_DISABLE_CLICK) && m_pflaDice)
        m_pflaDice->Enable(true);
    // The waiting mark is cleared before the result is announced.
    m_bWaitResult = 0;
    RaiseResultShow();
}

// A null profile asserts and leaves the former item in place. The profile is kept by pointer, not
// copied, so it must outlive its display here.
void CItemDiceGui::SetItemData(void* itemProfile)
{
    auto* profile = static_cast<sITEM_PROFILE*>(itemProfile);
    if (!profile) {
        RWS_ASSERT(false, "Invalid item data pointer");
        return;
    }
    m_ItemSlot->Clear();
    // An item that needs identifying shows the unidentified item's look.
    m_ItemSlot->SetSerialType(profile->bNeedToIdentify ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_TABLE);
    m_ItemSlot->SetIcon(static_cast<unsigned int>(profile->tblidx), 1);
    m_pItemProfile = profile;
}

void CItemDiceGui::OnSwitchOff()
{
    m_ItemSlot->Clear();
    m_pItemProfile = nullptr;
}

void CItemDiceGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    m_srfItemSlot.SetPositionbyParent(at.left, at.top);
    m_srfGaugeBack.SetPositionbyParent(at.left, at.top);
    m_ItemSlot->SetParentPosition(at.left, at.top);
    // The tooltip was placed for the window's old position.
    HideOwnTooltip();
}

void CItemDiceGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (m_ItemSlot->GetSerial() == CRegularSlotGui::INVALID_SERIAL || !m_ItemSlot->PtInRect(x, y)) {
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
        return;
    }
    // This dialog's tooltip is already up, so it isn't requested again on every mouse move.
    if (info->GetRequestGui() == kDiceDialogId)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    // Slot offset plus window corner: a window at (100, 50) puts the tooltip at (330, 84).
    const int tipX = m_ItemSlot->GetX_fromParent() + at.left, tipY = m_ItemSlot->GetY_fromParent() + at.top;
    if (m_ItemSlot->GetSerialType() != REGULAR_SLOT_CAPSULE) {
        if (!m_pItemProfile) {
            RWS_ASSERT(false, "Invalid item profile");
            return;
        }
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_PROFILE_ITEM, tipX, tipY, m_pItemProfile, kDiceDialogId);
        return;
    }
    // An unidentified item gets no profile, so its tooltip can't reveal the item's data.
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, tipX, tipY, nullptr, kDiceDialogId);
}

void CItemDiceGui::OnMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// The slot is painted last so that its icon lies over the frame, and only while it holds an item.
void CItemDiceGui::OnPaint()
{
    m_srfItemSlot.Render();
    m_srfGaugeBack.Render();
    if (m_ItemSlot->GetSerial() != CRegularSlotGui::INVALID_SERIAL)
        m_ItemSlot->Paint(false);
}
