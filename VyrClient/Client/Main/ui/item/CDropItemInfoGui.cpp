// The marker drives itself from the focus messages and its per-frame update;
// the dialog manager never opens or closes it.
#include "VyrClient/Client/Main/ui/item/CDropItemInfoGui.h"

#include <cstring>
#include <string>

#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"

namespace dropmark {
constexpr std::uint32_t kWorldItemClass = 6;

// Looks the item up afresh by serial, so callers need not keep a pointer across frames. The result
// is null for kNone, for a serial that is no longer found and for an object of another class, and
// callers have to check it.
CQelSobWorldItem* WorldItem(std::uint32_t serial)
{
    CQelSob* sob = serial == CDropItemInfoGui::kNone ? nullptr : CQelSobManager::Find(serial);
    return sob && sob->GetClassID() == kWorldItemClass ? dynamic_cast<CQelSobWorldItem*>(sob) : nullptr;
}

std::uint32_t SerialOf(const RWS::CMsg& msg)
{
    std::uint32_t serial = CDropItemInfoGui::kNone;
    // Copies the first four bytes of the payload, so the event's data must begin with the serial.
    // Without data the result stays kNone.
    if (msg.pData)
        std::memcpy(&serial, msg.pData, sizeof serial);
    return serial;
}
} // namespace dropmark

void CDropItemFade::Start()
{
    m_ePhase = FADE_IN;
    m_fTime = 0.0f;
    m_byAlpha = 0;
    m_bLostInFade = false;
}

void CDropItemFade::Reset()
{
    m_ePhase = IDLE;
    m_fTime = 0.0f;
    m_byAlpha = 0;
    m_bLostInFade = false;
}

// Focus came back to the same item. A fade-out starts over from alpha 0 as a new fade-in, while a
// lingering marker is still fully opaque and just returns to SHOWN.
void CDropItemFade::Refocus()
{
    if (m_ePhase == FADE_OUT)
        Start();
    else if (m_ePhase == LINGER)
        m_ePhase = SHOWN;
}

// A shown marker starts its linger time from zero. During the fade-in the loss is merely noted, so
// the fade runs to full alpha before the linger begins.
void CDropItemFade::FocusLost()
{
    if (m_ePhase == SHOWN) {
        m_ePhase = LINGER;
        m_fTime = 0.0f;
    } else if (m_ePhase == FADE_IN) {
        m_bLostInFade = true;
    }
}

// Advances the clock and returns true just once the fade-out has run its full time. The phase is
// not changed then; the caller is expected to call Reset, as Update does.
bool CDropItemFade::Tick(float elapsed)
{
    if (m_ePhase == IDLE)
        return false;
    m_fTime += elapsed;
    switch (m_ePhase) {
    case FADE_IN:
        // Tested before the alpha is computed, because a time beyond kFadeTime would give more
        // than 255, which does not fit an unsigned char.
        if (m_fTime >= kFadeTime) {
            m_byAlpha = 255;
            m_ePhase = m_bLostInFade ? LINGER : SHOWN;
            // The linger needs a clock that starts at zero. SHOWN does not read the time, and
            // FocusLost clears it on the way out, so the old value can stay.
            m_fTime = m_bLostInFade ? 0.0f : m_fTime;
        } else {
            // Rises linearly and drops the fraction: halfway through the fade, 255 * 0.5 = 127.5
            // becomes 127.
            m_byAlpha = static_cast<unsigned char>(255.0f * m_fTime / kFadeTime);
        }
        return false;
    case LINGER:
        if (m_fTime > kLingerTime) {
            m_ePhase = FADE_OUT;
            m_fTime = 0.0f;
        }
        return false;
    case FADE_OUT:
        // Leaves before the formula below could go negative; converting a negative float to
        // unsigned char is undefined.
        if (m_fTime >= kFadeTime)
            return true;
        // Falls linearly from 255: after a quarter of the fade, 255 - 63.75 = 191.25 becomes 191.
        m_byAlpha = static_cast<unsigned char>(255.0f + (0.0f - 255.0f) * m_fTime / kFadeTime);
        return false;
    case SHOWN:
    case IDLE: break;
    }
    return false;
}

CDropItemInfoGui::CDropItemInfoGui(const char* name) : CQelPLGui(name) {}

CDropItemInfoGui::~CDropItemInfoGui()
{
    // Destroy clears m_bLinked, so the events are unlinked here only if Destroy has not already
    // done it.
    if (m_bLinked) {
        UnLinkMsg(g_EventSobGotFocus);
        UnLinkMsg(g_EventSobLostFocus);
        UnLinkMsg(g_EventCharObjDelete);
    }
}

int CDropItemInfoGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\DropItemInfo.srf", "gui\\DropItemInfo.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CDropItemInfoGui::OnMouseDown);
    m_slotEnter = m_pRoot->SigMouseEnter().Connect(this, &CDropItemInfoGui::OnMouseEnter);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CDropItemInfoGui::OnMouseLeave);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CDropItemInfoGui::OnPaint);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CDropItemInfoGui::OnMove);
    m_surIcon.SetRect(0, 0, 32, 32);
    // From here Update is driven by the manager, which holds this object until Destroy removes it
    // again.
    guis->AddUpdateFunc(this);
    Reset();
    // The events are linked last, so HandleEvents does not run before the root component, its
    // signals and the cleared state are in place.
    LinkMsg(g_EventSobGotFocus, nullptr, 0x8000);
    LinkMsg(g_EventSobLostFocus, nullptr, 0x8000);
    LinkMsg(g_EventCharObjDelete, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// Undoes Create from the outside in: events and updates stop first, then Reset hides the marker
// and frees the icon while the components still exist, and the slots are replaced before the
// components go.
void CDropItemInfoGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventSobGotFocus);
        UnLinkMsg(g_EventSobLostFocus);
        UnLinkMsg(g_EventCharObjDelete);
        m_bLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    Reset();
    m_slotDown = m_slotEnter = m_slotLeave = m_slotPaint = m_slotMove = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CDropItemInfoGui::CloseOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared, so it is closed only if this dialog made the current request;
    // otherwise leaving the marker would close another dialog's window.
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr,
                             CInfoWndManager::INFOWND_REQUEST_NONE);
}

// Returns to the idle, hidden state. It can run repeatedly: the icon pointer is nulled after
// deletion, so a second call does not delete the texture twice.
void CDropItemInfoGui::Reset()
{
    m_hSerial = kNone;
    CloseOwnInfo();
    if (m_pIcon) {
        Logic_DeleteTexture(m_pIcon);
        m_pIcon = nullptr;
    }
    m_surIcon.UnsetTexture();
    Show(false);
    m_fade.Reset();
}

void CDropItemInfoGui::SetAlpha(unsigned char alpha)
{
    CQelPLGui::SetAlpha(alpha);
    // The icon is a separate surface drawn in OnPaint, so it needs the alpha set alongside the
    // dialog's to fade with it.
    m_surIcon.SetAlpha(alpha);
}

void CDropItemInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobGotFocus) {
        const std::uint32_t serial = dropmark::SerialOf(msg);
        CQelSobWorldItem* item = dropmark::WorldItem(serial);
        // Focus on anything but a world item is ignored, and a marker already on screen carries on
        // with its own item.
        if (!item)
            return;
        if (serial == m_hSerial) {
            // Refocus changes the phase, so the old one is saved first to tell whether a fade-out
            // was interrupted.
            const CDropItemFade::EPhase before = m_fade.GetPhase();
            m_fade.Refocus();
            if (before == CDropItemFade::FADE_OUT)
                Show(true);
            return;
        }
        const CQelSobWorldItemAttr* attr = item->GetWorldItemAttr();
        std::string icon;
        if (attr && attr->IsMoney())
            icon = "reward_money.png";
        else if (attr && attr->IsItem())
            icon = attr->m_byDisplay ? "i_ucap.png" : (attr->m_pItemTbl ? attr->m_pItemTbl->szIcon_Name : "");
        else
            return;
        m_hSerial = serial;
        if (m_pIcon)
            Logic_DeleteTexture(m_pIcon);
        // An empty name yields no texture; the marker still runs through its phases, but OnPaint
        // draws no icon.
        m_pIcon = icon.empty() ? nullptr : Logic_CreateTexture(icon.c_str(), TEXTTYPE_ICON);
        m_surIcon.SetTexture(m_pIcon, 0);
        m_fade.Start();
        // Set before Show so that the dialog does not appear for a moment with the alpha left by
        // the previous marker.
        SetAlpha(0);
        Show(true);
    } else if (msg.Id == g_EventSobLostFocus) {
        // The kNone test matters when idle: a message without data also yields kNone and would
        // otherwise match the empty m_hSerial.
        if (dropmark::SerialOf(msg) == m_hSerial && m_hSerial != kNone)
            m_fade.FocusLost();
    } else if (msg.Id == g_EventCharObjDelete) {
        // A deleted item ends the marker at once, without linger or fade, since there is no
        // position left to follow.
        if (dropmark::SerialOf(msg) == m_hSerial && m_hSerial != kNone)
            Reset();
    }
}

void CDropItemInfoGui::Update(float elapsed)
{
    if (m_fade.GetPhase() == CDropItemFade::IDLE)
        return;
    // The finishing tick returns without computing a new alpha, so it is Reset that hides the
    // marker, not an alpha of zero.
    const bool done = m_fade.Tick(elapsed);
    PositionUpdate();
    if (done) {
        Reset();
        return;
    }
    SetAlpha(m_fade.GetAlpha());
}

void CDropItemInfoGui::PositionUpdate()
{
    CQelSobWorldItem* item = dropmark::WorldItem(m_hSerial);
    // With the item gone the dialog keeps its last position, while the fade in Update goes on.
    if (!item)
        return;
    CPos offset(-10, -60), at;
    if (CGuiFunctor::GetInstance()->Calc3DPosTo2D(item->GetPosition(), 1.0f, &offset, &at)) {
        SetPosition(at.x, at.y);
        Show(true);
    } else {
        // Hides the dialog when the position cannot be projected, but the phase and its clock keep
        // running. If the projection works again before the fade ends, the dialog reappears at the
        // current alpha.
        Show(false);
    }
}

void CDropItemInfoGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle r = m_pRoot->GetScreenRect();
    m_surIcon.SetPosition(r.left, r.top);
}

void CDropItemInfoGui::OnPaint()
{
    if (!m_surIcon.GetTexture() || !m_pRoot)
        return;
    // The dialog follows its item every frame; the icon follows the dialog.
    const CRectangle r = m_pRoot->GetScreenRect();
    m_surIcon.SetPosition(r.left, r.top);
    m_surIcon.Render();
}

// Chooses one of three info windows: a money text, the unidentified notice or a full item profile.
// Each request carries kDialogId, which is what lets CloseOwnInfo recognise it later.
void CDropItemInfoGui::OnMouseEnter(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    CQelSobWorldItem* item = dropmark::WorldItem(m_hSerial);
    const CQelSobWorldItemAttr* attr = item ? item->GetWorldItemAttr() : nullptr;
    if (!info || !attr || !m_pRoot)
        return;
    const CRectangle r = m_pRoot->GetScreenRect();
    if (attr->IsMoney()) {
        CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
        const wchar_t* format = strings ? strings->GetString("DST_DROPITEM_KOLDA") : nullptr;
        std::wstring text;
        const SVyrFormatArg args[] = {SVyrFormatArg(Logic_FormatKold(attr->m_uiMoney))};
        SVyrFormatOptions options;
        options.uiMaxLength = 256;
        // If the display string is missing, the plain "%s" still shows the formatted amount.
        VyrFormatText(format ? format : L"%s", args, text, options);
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, r.left, r.top, text.data(), kDialogId);
        return;
    }
    // Comes before the profile is built, so the unidentified window receives no item data at all.
    if (attr->m_byDisplay) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, r.left, r.top, nullptr, kDialogId);
        return;
    }
    // The profile window expects an item profile, so a temporary one is filled from the world
    // item's attributes. Without a table record the index becomes 0xFFFFFFFF and the durability 0.
    sITEM_PROFILE profile{};
    profile.handle = m_hSerial;
    profile.tblidx = attr->m_pItemTbl ? attr->m_pItemTbl->tblidx : 0xFFFFFFFF;
    profile.byPlace = 255;
    profile.byPos = 255;
    profile.byStackcount = 1;
    profile.byRank = attr->m_byRank;
    profile.byGrade = attr->m_byGrade;
    profile.byBattleAttribute = attr->m_byBattleAttribute;
    // The durability comes from the table record, not from the world item's attributes.
    profile.byCurDur = attr->m_pItemTbl ? attr->m_pItemTbl->byDurability : 0;
    // The options are copied as raw bytes, so the build must fail if either array changes size;
    // otherwise memcpy could read or write past an end.
    static_assert(sizeof(attr->m_aqwOption) == sizeof(profile.abyOptionSet));
    std::memcpy(profile.abyOptionSet, attr->m_aqwOption.data(), sizeof(profile.abyOptionSet));
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_PROFILE_ITEM, r.left, r.top, &profile, kDialogId);
}

void CDropItemInfoGui::OnMouseLeave(gui::CComponent*)
{
    CloseOwnInfo();
}

void CDropItemInfoGui::OnMouseDown(const CKey&)
{
    // Moves the focus to the GUI manager itself before the pick, so that the clicked marker does
    // not hold on to it.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->GetGuiManager()->SetFocus(guis->GetGuiManager());
    Logic_WorldItemPick(m_hSerial);
}
