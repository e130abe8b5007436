// The equipment viewer: filled by the equipment check's answer, emptied when
// it closes.
#include "VyrClient/Client/Main/ui/status/CGaugelPCInfoViewerGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

#include <cstring>

namespace cgaugelpcinfoviewergui_detail {

// Marks a slot that holds no item. SlotItem returns it, and OnMouseMove shows no tooltip for a
// slot that carries it.
constexpr std::uint32_t kViewerNoItem = 0xFFFFFFFF;
// The two values of iType in the g_EventGaugel message that this dialog answers. HandleEvents
// ignores messages of other kinds.
constexpr int kViewerCloseKind = 4, kViewerFillKind = 6;

struct SViewerPlace {
    int x, y;
};
// Offsets from the dialog's top left corner, indexed by the equipment position in an item's
// record, not by reading order on the screen: position 7 stands at 22, 184, below position 2 at
// 22, 121.
constexpr SViewerPlace kViewerSlotPlaces[CGaugelPCInfoViewerGui::kSlots] = {
    {44, 58},   {88, 58},  {22, 121}, {65, 121}, {110, 121}, {44, 285},  {88, 285}, {22, 184}, {66, 184},
    {110, 184}, {44, 223}, {88, 223}, {22, 347}, {65, 347},  {110, 347}, {44, 386}, {88, 386},
};

struct SViewerSurfacePlace {
    const char* file;
    const char* name;
    int x, y;
};
// The section backs, then the contour lines. The index ties each row to the surface at the same
// place in m_aSurface, so the two lengths must stay equal.
constexpr SViewerSurfacePlace kViewerSurfaces[10] = {
    {"GaugelPCInfoViewer.srf", "srfWeaponBack", 42, 56},     {"GaugelPCInfoViewer.srf", "srfDefenceBack", 20, 119},
    {"GaugelPCInfoViewer.srf", "srfAccessaryBack", 20, 182}, {"GaugelPCInfoViewer.srf", "srfSpecialBack", 42, 283},
    {"GaugelPCInfoViewer.srf", "srfCostumeBack", 20, 346},   {"GameCommon.srf", "srfSideContourLine", 0, 97},
    {"GameCommon.srf", "srfSideContourLine", 0, 159},        {"GameCommon.srf", "srfSideContourLine", 0, 262},
    {"GameCommon.srf", "srfSideContourLine", 0, 325},        {"GameCommon.srf", "srfSideContourLine", 0, 426},
};

void CloseViewer()
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->CloseDialog(CGaugelPCInfoViewerGui::kSideDialogId);
}

// The information window is shared by the dialogs, so this asks who requested what it shows.
// Without the check, closing or moving the viewer would hide a tooltip another dialog had opened.
bool TipIsOurs()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    return info && info->GetRequestGui() == CGaugelPCInfoViewerGui::kSideDialogId;
}

} // namespace cgaugelpcinfoviewergui_detail

using namespace cgaugelpcinfoviewergui_detail;

CGaugelPCInfoViewerGui::CGaugelPCInfoViewerGui(const char* name) : CQelPLGui(name)
{
    // The array's own initial value is 0, which would pass for an item, so the slots are marked
    // empty here.
    m_aItem.fill(kViewerNoItem);
}

CGaugelPCInfoViewerGui::~CGaugelPCInfoViewerGui() = default;

// Returns 0 when the base dialog, the root or the close button cannot be had. The update and
// message registrations come after those tests, so their flags are still false if it stops early
// and Destroy then skips them.
int CGaugelPCInfoViewerGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\GaugelPCInfoViewer.srf", "gui\\GaugelPCInfoViewer.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pClose)
        return 0;
    // The connections are kept in m_vecSlots for as long as the dialog lives, and Destroy drops
    // them together.
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CGaugelPCInfoViewerGui::OnClickedClose));
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    for (std::size_t i = 0; i < m_aSurface.size(); ++i)
        m_aSurface[i].SetSurface(surfaces->GetSurface(kViewerSurfaces[i].file, kViewerSurfaces[i].name));
    const struct {
        const char* box;
        const char* key;
    } labels[] = {
        {"stbDialogName", "DST_SIDEDLG_TITLE_TARGETITEMINFO"}, {"stbWeapon", "DST_GAUGEL_PC_VIEWER_WEAPON"},
        {"stbDefence", "DST_GAUGEL_PC_VIEWER_DEFENCE"},        {"stbAccesary", "DST_GAUGEL_PC_VIEWER_ACCESARY"},
        {"stbSpecial", "DST_GAUGEL_PC_VIEWER_SPECIAL"},        {"stbCostume", "DST_GAUGEL_PC_VIEWER_COSTUME"}};
    // The title alone gets a font of its own, before the loop below sets its text along with the
    // headings.
    if (auto* title = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogName")))
        title->CreateFontStd(const_cast<char*>("Default"), 110, 0);
    for (const auto& label : labels)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(label.box)))
            box->SetText(DisplayText(label.key).c_str());
    for (int i = 0; i < kSlots; ++i) {
        CRegularSlotGui& slot = m_aSlot[static_cast<std::size_t>(i)];
        slot.Create(m_pRoot, kSideDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
        slot.SetPosition_fromParent(kViewerSlotPlaces[i].x, kViewerSlotPlaces[i].y);
    }
    // The move signal is not connected yet, so the first placing has to be asked for.
    PlaceAll();
    guis->AddUpdateFunc(this);
    m_bUpdating = true;
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CGaugelPCInfoViewerGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CGaugelPCInfoViewerGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CGaugelPCInfoViewerGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CGaugelPCInfoViewerGui::OnMouseLeave));
    LinkMsg(g_EventGaugel, nullptr, 0x8000);
    m_bLinked = true;
    // The dialog starts hidden, and while it is hidden Update counts no time.
    Show(false);
    return 1;
}

// Undoes Create from the outside in: the tooltip first, since it was given a pointer into
// m_aProfile, then the update and message registrations, and the components last.
void CGaugelPCInfoViewerGui::Destroy()
{
    if (TipIsOurs())
        HideTip();
    // The flag pairs each removal with one registration, so a dialog that never finished Create
    // has nothing to remove.
    if (m_bUpdating) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFuncWithoutRefCheck(this);
        m_bUpdating = false;
    }
    for (CRegularSlotGui& slot : m_aSlot)
        slot.Destroy();
    if (m_bLinked) {
        UnLinkMsg(g_EventGaugel);
        m_bLinked = false;
    }
    // The connections go before the components whose signals they are tied to.
    m_vecSlots.clear();
    DestroyComponents();
    m_pClose = nullptr;
    CQelPLGui::Destroy();
}

void CGaugelPCInfoViewerGui::PlaceAll()
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    // Surfaces take screen positions, so they must be worked out again after each move: with the
    // dialog at 100, 50 the first back goes to 142, 106. The slots keep their own offsets and need
    // only the new corner.
    for (std::size_t i = 0; i < m_aSurface.size(); ++i)
        m_aSurface[i].SetPosition(screen.left + kViewerSurfaces[i].x, screen.top + kViewerSurfaces[i].y);
    for (CRegularSlotGui& slot : m_aSlot)
        slot.SetParentPosition(screen.left, screen.top);
}

void CGaugelPCInfoViewerGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventGaugel || !msg.pData)
        return;
    // For a filling message iValue[0] carries the number of records and pData the records
    // themselves, laid end to end.
    const auto& gaugel = *static_cast<const SQelEventGaugel*>(msg.pData);
    if (gaugel.iType == kViewerCloseKind)
        OnClickedClose(nullptr);
    else if (gaugel.iType == kViewerFillKind)
        ShowPCInfo(gaugel.hSerialId, static_cast<std::uint8_t>(gaugel.iValue[0]),
                   static_cast<const std::uint8_t*>(gaugel.pData));
}

// Opens the dialog, then copies each record into the slot its own position byte names, so the
// order of the records does not matter. With a null pointer or a count of 0 the dialog opens and
// no slot is filled.
void CGaugelPCInfoViewerGui::ShowPCInfo(std::uint32_t, std::uint8_t count, const std::uint8_t* profiles)
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->OpenDialog(kSideDialogId);
    else
        SwitchDialog(true);
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (std::size_t i = 0; profiles && i < count; ++i) {
        // Records lie kProfileSize bytes apart: the third, i = 2, starts at byte 248.
        const std::uint8_t* profile = profiles + i * kProfileSize;
        SItemProfile item;
        Vyr_ReadRecord(item, profile, kProfileSize);
        const std::uint32_t tblidx = item.tblidx;
        const std::uint8_t slot = item.byPos;
        // The position comes from the message and indexes three arrays of kSlots entries. A record
        // with 17 or more is logged and passed over, and the records after it are still read.
        if (slot >= kSlots) {
            RWS_WARNING(false, "Invalid equip slot index : " << int{slot});
            continue;
        }
        m_aSlot[slot].SetParentPosition(screen.left, screen.top);
        m_aSlot[slot].SetIcon(tblidx, 1);
        // This entry and the profile beside it must be set together: OnMouseMove takes a set entry
        // as proof that the profile can be shown.
        m_aItem[slot] = tblidx;
        m_aProfile[slot] = QelItemProfile(item);
    }
    // Each new answer starts the time afresh, so a second one after 50 seconds gives the viewer
    // another full 60.
    m_fTime = 0.0f;
}

void CGaugelPCInfoViewerGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    m_fTime += elapsed;
    if (m_fTime >= kShowSeconds) {
        m_fTime = 0.0f;
        OnClickedClose(nullptr);
    }
}

// Opening only shows the dialog, as ShowPCInfo does the filling. Closing empties the slots and
// marks them without items; the old profiles stay in m_aProfile but are no longer reached.
int CGaugelPCInfoViewerGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        return 1;
    }
    for (std::size_t i = 0; i < m_aSlot.size(); ++i) {
        m_aSlot[i].Clear();
        m_aItem[i] = kViewerNoItem;
    }
    Show(false);
    if (TipIsOurs())
        HideTip();
    return 1;
}

void CGaugelPCInfoViewerGui::HideTip()
{
    // Forgetting the slot lets the same one raise its tooltip again when the pointer comes back.
    m_byShownTip = kNoSlot;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void CGaugelPCInfoViewerGui::OnMouseMove(int, int x, int y)
{
    // While an icon is being dragged, no tooltip is opened or changed.
    if (const CIconMoveManager* drag = CIconMoveManager::GetInstance(); drag && drag->IsPickedUp())
        return;
    int at = -1;
    for (int i = 0; i < kSlots && at < 0; ++i)
        if (m_aSlot[static_cast<std::size_t>(i)].PtInRect(x, y))
            at = i;
    // The pointer is inside the dialog but between slots, so a tooltip from the last slot has to
    // go.
    if (at < 0) {
        m_byShownTip = kNoSlot;
        if (TipIsOurs())
            HideTip();
        return;
    }
    // Mouse moves arrive many times over one slot. The remembered slot keeps the window from being
    // asked again for what it already shows.
    if (m_aItem[static_cast<std::size_t>(at)] == kViewerNoItem || m_byShownTip == at)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const CRegularSlotGui& slot = m_aSlot[static_cast<std::size_t>(at)];
    // The side dialog id passed here as the requester is what TipIsOurs later compares. The
    // profile is passed by address, from a member array that outlives this call.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_PROFILE_ITEM, screen.left + slot.GetX_fromParent(),
                             screen.top + slot.GetY_fromParent(), &m_aProfile[static_cast<std::size_t>(at)],
                             kSideDialogId);
    m_byShownTip = static_cast<std::uint8_t>(at);
}

void CGaugelPCInfoViewerGui::OnMouseLeave(gui::CComponent*)
{
    m_byShownTip = kNoSlot;
    if (TipIsOurs())
        HideTip();
}

// Through the side dialog manager when there is one, which then switches this dialog off.
void CGaugelPCInfoViewerGui::OnClickedClose(gui::CComponent*)
{
    if (CSideDialogManager::GetInstance())
        CloseViewer();
    else
        SwitchDialog(false);
}

void CGaugelPCInfoViewerGui::OnPaint()
{
    // The backs are drawn before the slots so that the icons lie over them.
    for (CSurfaceGui& surface : m_aSurface)
        surface.Render();
    for (CRegularSlotGui& slot : m_aSlot)
        slot.Paint(false);
}

void CGaugelPCInfoViewerGui::OnMove(int, int)
{
    PlaceAll();
    // The tooltip was placed from the slot's old screen position, so it is hidden rather than left
    // behind.
    if (TipIsOurs())
        HideTip();
}
