// The portal dialog: which registered portals the NPC's portal reaches and
// at what cost, their icons on the map of their land, the confirmation that
// sends the move, and the registration of the portals the avatar meets.
#include "VyrClient/Client/Main/ui/options/CPortalGui.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"

#include <algorithm>
#include <cstring>

namespace cportalgui_detail {

// Keeps one SPortalInfo per portal record and derives from it what is drawn, hovered and clicked.
// Opening the dialog merges the avatar's registered list into those entries, picks the map of the
// NPC's portal and recomputes the icon states; mouse moves then switch icons between plain and
// focused looks, and a click on a focused destination raises the confirmation. Incoming events
// drive opening, closing and registration. The icon state, the hovered point and the shown map are
// shared by nearly all handlers, so the map and current portal must be set before the icons are
// refreshed.
constexpr unsigned short kPortalPriority = 32990;
// The number of destination columns scanned in a portal record. The column found in aPoint also
// selects the price in adwPointKolda.
constexpr std::size_t kPointColumns = 70;
// The confirmation is raised in OnMouseUp and deleted in SwitchDialog under this one name.
constexpr const char* kConfirmBox = "DST_PORTAL_CONFIRM";
// The order must follow EPortalIconState, because iIconState indexes the loaded surfaces directly:
// 2 is the camp icon and 3 its focused look. The hidden state, 7, has no entry here, so it has to
// be filtered out before any lookup.
const char* const kIconSurfaces[6] = {"srfIconStartPoint",   "srfIconStartPointFoc", "srfIconCampPoint",
                                      "srfIconCampPointFoc", "srfIconTownPoint",     "srfIconTownPointFoc"};

CPortalTable* Portals()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? tables->GetPortalTable() : nullptr;
}

// Gives null both when the table is unavailable and when the index is unknown, so callers need a
// single check.
const sPORTAL_TBLDAT* PortalRecord(std::uint32_t index)
{
    CPortalTable* portals = Portals();
    return portals ? static_cast<const sPORTAL_TBLDAT*>(portals->FindData(index)) : nullptr;
}

// Points into the avatar's own data rather than at a copy, so what Vyr_AddRegisteredPortal writes
// here is seen by every later reader of that list.
std::uint8_t* RegisteredList()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo()->abyRegisteredPortal : nullptr;
}

// With onlyOurs set, a tooltip that another dialog requested stays up; without it, whatever
// tooltip is showing is taken down.
void HideTip(bool onlyOurs)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && (!onlyOurs || info->GetRequestGui() == CPortalGui::kDialogId))
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
}

} // namespace cportalgui_detail

using namespace cportalgui_detail;

int Vyr_PortalPointIndex(const sPORTAL_TBLDAT* portal, std::uint32_t point)
{
    if (!portal)
        return -1;
    // Every column is compared and the first match wins; no value ends the list early.
    for (std::size_t i = 0; i < kPointColumns; ++i)
        if (portal->aPoint[i] == point)
            return static_cast<int>(i);
    return -1;
}

// Rebuilds each state from nothing, so focused looks fall back to plain ones and old costs are
// cleared. Without a current record no destination can be found, and only the current portal
// itself can still show.
void Vyr_PortalIconStates(std::map<std::uint32_t, SPortalInfo*>& points, const sPORTAL_TBLDAT* current,
                          std::uint32_t currentPortal, int shownMap)
{
    for (auto& [index, info] : points) {
        info->iIconState = PORTAL_ICON_HIDDEN;
        info->uiCost = 0;
        if (!info->bRegistered)
            continue;
        // True when the portal's land is the one on display. With map 1 shown, world 14 gives true
        // == true and matches; with map 0 shown, world 14 gives false == true and does not. Every
        // world other than 14 counts as map 0.
        const bool onMap = (shownMap == 1) == (info->uiWorld == CPortalGui::kOtherLand);
        // The current portal is settled before the destination lookup, as it need not be listed
        // among its own destinations. Its cost stays 0.
        if (onMap && index == currentPortal) {
            info->iIconState = PORTAL_ICON_START;
            continue;
        }
        const int at = Vyr_PortalPointIndex(current, index);
        if (at < 0)
            continue;
        // The cost is stored even for a destination on the other map, whose icon stays hidden
        // until that map is selected.
        info->uiCost = current->adwPointKolda[at];
        if (onMap)
            info->iIconState = index == currentPortal ? PORTAL_ICON_START
                               : info->bCamp          ? PORTAL_ICON_CAMP
                                                      : PORTAL_ICON_TOWN;
    }
}

bool Vyr_PortalRegistered(const std::uint8_t* list, std::size_t size, std::uint8_t portal)
{
    // The scan stops at the end mark, so in 3, 7, 0xFF, 5 the 5 is not found. A null list holds
    // nothing, and the end mark itself is never reported as registered.
    for (std::size_t i = 0; list && i < size && list[i] != kNoPortal; ++i)
        if (list[i] == portal)
            return true;
    return false;
}

// Fills the first free entry, which keeps the used entries packed ahead of the end mark: adding 7
// to 3, 0xFF, 0xFF gives 3, 7, 0xFF. A portal already present is not added twice.
void Vyr_AddRegisteredPortal(std::uint8_t* list, std::size_t size, std::uint8_t portal)
{
    if (!list || Vyr_PortalRegistered(list, size, portal))
        return;
    for (std::size_t i = 0; i < size; ++i)
        if (list[i] == kNoPortal) {
            list[i] = portal;
            return;
        }
}

CPortalGui::CPortalGui(const char* name) : CQelPLGui(name) {}

CPortalGui::~CPortalGui()
{
    // Frees the entries even if Destroy was not called; after Destroy the map is already empty and
    // this does nothing.
    ClearPoints();
}

// The map owns its entries through raw pointers, so they must be deleted before it is emptied. Any
// SPortalInfo pointer taken earlier is invalid afterwards.
void CPortalGui::ClearPoints()
{
    for (auto& [index, info] : m_mapPoint)
        delete info;
    m_mapPoint.clear();
}

// Returns 0 as soon as the resources or a required component are missing. The events are linked
// only after those checks, so m_bLinked is still false on that path and Destroy will not unlink
// what was never linked.
int CPortalGui::Create()
{
    if (!CQelPLGui::Create("gui\\Portal.rsr", "gui\\Portal.srf", "gui\\Portal.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pStartPoint = dynamic_cast<gui::CStaticBox*>(GetComponent("sttStartPoint"));
    m_pEnablePoint = dynamic_cast<gui::CStaticBox*>(GetComponent("sttEnablePoint"));
    m_pSearchWorld = dynamic_cast<gui::CComboBox*>(GetComponent("cbbSearchWorld"));
    if (!m_pRoot || !m_pExit || !m_pStartPoint || !m_pEnablePoint || !m_pSearchWorld)
        return 0;
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    // Index 0 is the main world and 1 the other land. The combo box items and m_iShownMap use the
    // same numbering, so the three must change together.
    m_aMapSurface[0] = surfaces->GetSurface("Portal.srf", "srfPortalMap");
    m_aMapSurface[1] = surfaces->GetSurface("Portal.srf", "srfFearLandPortalMap");
    m_pStartPoint->SetText(DisplayText("DST_PORTAL_ICON_START").c_str());
    m_pEnablePoint->SetText(DisplayText("DST_PORTAL_ICON_ENABLE").c_str());
    m_pSearchWorld->AddItem(DisplayText("DST_PORTAL_MAINWORLD").c_str(), 0);
    m_pSearchWorld->AddItem(DisplayText("DST_PORTAL_FEARLAND").c_str(), 1);
    // Selected before the signals are connected, so OnSearchWorldSelect does not run for this
    // first choice; m_iShownMap already starts at 0.
    m_pSearchWorld->SelectItem(0, true);

    m_vecSlots.push_back(m_pSearchWorld->SigSelected().Connect(this, &CPortalGui::OnSearchWorldSelect));
    m_vecSlots.push_back(m_pSearchWorld->SigListToggled().Connect(this, &CPortalGui::OnSearchWorldToggled));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CPortalGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CPortalGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CPortalGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CPortalGui::OnMove));
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CPortalGui::OnClickExitBtn));
    // Destroy unlinks the same five events, so an event added to this list must be added there
    // too.
    for (RWS::CEventId* id :
         {&g_EventNPCDialogOpen, &g_EventDialog, &g_EventPortalAddReq, &g_EventPortalAddRes, &g_EventPortalRes})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    SetupPortalInfo();
    m_pRoot->SetPriority(kPortalPriority);
    Show(false);
    return 1;
}

void CPortalGui::Destroy()
{
    // The flag makes a repeated Destroy, or one after a failed Create, skip the unlinking.
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventNPCDialogOpen, &g_EventDialog, &g_EventPortalAddReq, &g_EventPortalAddRes, &g_EventPortalRes})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    ClearPoints();
    // The connections are dropped while the components whose signals they are attached to still
    // exist.
    m_vecSlots.clear();
    DestroyComponents();
    m_pExit = nullptr;
    m_pStartPoint = m_pEnablePoint = nullptr;
    m_pSearchWorld = nullptr;
    CQelPLGui::Destroy();
}

// Rebuilds the entries from the portal table, one per record. Calling it again discards the old
// entries, along with their hover looks and costs.
void CPortalGui::SetupPortalInfo()
{
    ClearPoints();
    CPortalTable* portals = Portals();
    if (!portals)
        return;
    const std::uint8_t* registered = RegisteredList();
    for (auto it = portals->Begin(); it != portals->End(); ++it) {
        const auto* record = static_cast<const sPORTAL_TBLDAT*>(it->second);
        if (!record)
            continue;
        auto* info = new SPortalInfo;
        info->uiPortalIndex = record->tblidx;
        info->uiWorld = record->worldId;
        // Grade 1 makes a camp point; every other grade is treated as a town point.
        info->bCamp = record->byGrade == 1;
        info->bRegistered =
            Vyr_PortalRegistered(registered, VYR_MAX_REGISTERED_PORTAL, static_cast<std::uint8_t>(record->tblidx));
        // Only a starting value: UpdatePortalIcon works out the real state from the current portal
        // and the shown map.
        info->iIconState = !info->bRegistered ? PORTAL_ICON_HIDDEN : info->bCamp ? PORTAL_ICON_CAMP : PORTAL_ICON_TOWN;
        m_mapPoint[record->tblidx] = info;
    }
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (std::size_t i = 0; i < m_aIconSurface.size(); ++i)
        m_aIconSurface[i] = surfaces->GetSurface("Portal.srf", kIconSurfaces[i]);
}

// Returns the destination column, not a portal index, and -1 if the portal has no record or does
// not reach the point.
int CPortalGui::FindPointIndex(unsigned int portal, unsigned int point) const
{
    return Vyr_PortalPointIndex(PortalRecord(portal), point);
}

// The background keeps absolute screen coordinates, so this has to run again whenever the shown
// map changes or the window moves.
void CPortalGui::SetBackground()
{
    m_surBack.SetSurface(m_aMapSurface[static_cast<std::size_t>(m_iShownMap)]);
    if (m_pRoot) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        m_surBack.SetRectWH(screen.left, screen.top, screen.GetWidth(), screen.GetHeight());
    }
}

// Switches the dialog to the current portal's land. If that portal has no record, the map, the
// selection and the icons stay as they were.
void CPortalGui::UpdatePortalInfo()
{
    const sPORTAL_TBLDAT* record = PortalRecord(m_uiCurrentPortal);
    if (!record)
        return;
    // Set ahead of the calls below, which read it. It also makes OnSearchWorldSelect return at
    // once if selecting the item signals back, since the index then equals the shown map.
    m_iShownMap = record->worldId == kOtherLand ? 1 : 0;
    SetBackground();
    m_pSearchWorld->SelectItem(m_iShownMap, true);
    UpdatePortalIcon();
}

void CPortalGui::UpdatePortalIcon()
{
    Vyr_PortalIconStates(m_mapPoint, PortalRecord(m_uiCurrentPortal), m_uiCurrentPortal, m_iShownMap);
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (auto& [index, info] : m_mapPoint) {
        // Must come before the surface lookup: state 7 lies beyond the six icon surfaces.
        if (info->iIconState == PORTAL_ICON_HIDDEN)
            continue;
        info->surIcon.SetSurface(m_aIconSurface[static_cast<std::size_t>(info->iIconState)]);
        const sPORTAL_TBLDAT* record = PortalRecord(index);
        if (!record)
            continue;
        const int w = info->surIcon.GetWidth(), h = info->surIcon.GetHeight();
        // Centres the icon on its map position, using x and z as the plane. With the window at
        // 100, 50, a point at 200, 150 and a 32 by 32 icon, the corner lands at 100 + 200 - 16 =
        // 284 and 50 + 150 - 16 = 184. The size is read after the surface is set because it
        // belongs to that surface.
        info->surIcon.SetRectWH(screen.left + static_cast<int>(record->vMap.x) - w / 2,
                                screen.top + static_cast<int>(record->vMap.z) - h / 2, w, h);
    }
}

void CPortalGui::OnSearchWorldSelect(int index)
{
    // Choosing the map already shown is ignored, so the icons are not recomputed and a focused one
    // keeps its look.
    if ((index != 0 && index != 1) || index == m_iShownMap)
        return;
    m_iShownMap = index;
    SetBackground();
    UpdatePortalIcon();
}

void CPortalGui::OnSearchWorldToggled(int opened, gui::CComponent* list)
{
    if (opened && list)
        list->Raise();
}

// Finds the icon under the pointer, gives it the focused look and tooltip, returns the other icons
// to their plain look, and ends the hover when no icon is hit. OnMouseUp relies on the hovered
// point and focused state left here.
void CPortalGui::OnMouseMove(int, int x, int y)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The pointer position is relative to the dialog, while the icon rectangles are in screen
    // coordinates.
    const int sx = screen.left + x, sy = screen.top + y;
    SPortalInfo* hit = nullptr;
    for (auto& [index, info] : m_mapPoint) {
        if (info->iIconState == PORTAL_ICON_HIDDEN)
            continue;
        CRectangle r;
        info->surIcon.GetRect(r);
        // Right and bottom edges are exclusive. Where icons overlap, the lowest portal index wins,
        // because the map is walked in key order and the loop stops at the first hit.
        if (sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom) {
            hit = info;
            break;
        }
    }
    if (hit) {
        if (!PortalRecord(hit->uiPortalIndex))
            return;
        // Entered only when the pointer reaches a different point, so the sound plays once rather
        // than on every move within the icon.
        if (hit->uiPortalIndex != m_uiHoveredPoint) {
            m_uiHoveredPoint = hit->uiPortalIndex;
            if (hit->iIconState == PORTAL_ICON_START || hit->iIconState == PORTAL_ICON_CAMP ||
                hit->iIconState == PORTAL_ICON_TOWN) {
                // Each plain state is even and its focused look is the next number, so 4 becomes
                // 5. The test above keeps a focused state from being raised again.
                ++hit->iIconState;
                CRectangle r;
                // The rectangle is saved and put back around the surface change so that the icon
                // keeps its place.
                hit->surIcon.GetRect(r);
                hit->surIcon.SetSurface(m_aIconSurface[static_cast<std::size_t>(hit->iIconState)]);
                hit->surIcon.SetRect(r);
                Logic_PlayGUISound("System\\SYSTEM_PORTAL_MOUSE_OVER.wav");
            }
        }
        // Its name and cost: the information window reads the three words as the point, its look and the cost.
        if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
            CRectangle r;
            hit->surIcon.GetRect(r);
            std::uint32_t tip[3] = {hit->uiPortalIndex, static_cast<std::uint32_t>(hit->iIconState), hit->uiCost};
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_PORTAL, r.left, r.top, tip, kDialogId);
        }
    }
    for (auto& [index, info] : m_mapPoint) {
        // Odd states are the focused ones, but hidden is 7 and odd as well, so it needs its own
        // test; lowering it would give 6, which has no surface. This pass also covers a pointer
        // that jumps straight from one icon to another.
        if (info == hit || info->iIconState == PORTAL_ICON_HIDDEN || info->iIconState % 2 == 0)
            continue;
        --info->iIconState;
        CRectangle r;
        info->surIcon.GetRect(r);
        info->surIcon.SetSurface(m_aIconSurface[static_cast<std::size_t>(info->iIconState)]);
        info->surIcon.SetRect(r);
    }
    // Off the icons the hover ends only while the tooltip is the portal's: another dialog's keeps the point.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!hit && (!info || info->GetRequestGui() == kDialogId)) {
        // 0 means that no point is hovered, and OnMouseUp ignores clicks in that case.
        m_uiHoveredPoint = 0;
        HideTip(true);
    }
}

void CPortalGui::OnMouseUp(const CKey&)
{
    if (m_uiHoveredPoint == 0 || m_uiHoveredPoint == m_uiCurrentPortal)
        return;
    auto it = m_mapPoint.find(m_uiHoveredPoint);
    // Only a destination in its focused look can be chosen. Start icons are refused here as well,
    // since travel needs a camp or town point.
    if (it == m_mapPoint.end() ||
        (it->second->iIconState != PORTAL_ICON_CAMP_FOCUS && it->second->iIconState != PORTAL_ICON_TOWN_FOCUS))
        return;
    const int at = FindPointIndex(m_uiCurrentPortal, m_uiHoveredPoint);
    const sPORTAL_TBLDAT* record = PortalRecord(m_uiHoveredPoint);
    // The clicked point must still be a destination of the current portal and have a record to
    // name it.
    if (at < 0 || !record)
        return;
    // Clears the tooltip whichever dialog asked for it, before the confirmation appears.
    HideTip(false);
    sMsgBoxData data;
    // The box carries the NPC handle and the destination column, not the portal index: a point
    // found in column 12 is stored as 12. Columns end at 69, so the byte can hold any of them.
    sMsgBoxNpcView{m_hNPC, static_cast<std::uint8_t>(at)}.Write(data);
    std::wstring name;
    // If one of the text tables is missing the name stays empty, and the confirmation is still
    // raised with the cost.
    if (CTableContainer* tables = API_GetTableContainer())
        if (CTextAllTable* texts = tables->GetTextAllTable())
            if (CMapNameTextTable* names = texts->GetMapNameTbl())
                names->GetText(record->dwPointName, &name);
    CAlarmManager::GetInstance()->FormattedAlarmMessage(kConfirmBox, 0, &data, Logic_FormatKold(it->second->uiCost),
                                                        name);
}

void CPortalGui::OnPaint()
{
    // Drawn first, as the icons would otherwise be covered by the map.
    m_surBack.Render();
    for (auto& [index, info] : m_mapPoint)
        if (info->iIconState != PORTAL_ICON_HIDDEN)
            info->surIcon.Render();
}

// The surfaces hold screen positions and do not follow the window by themselves. While hidden
// nothing needs moving, because opening places them afresh.
void CPortalGui::OnMove(int, int)
{
    if (!IsShow())
        return;
    SetBackground();
    UpdatePortalIcon();
}

void CPortalGui::OnClickExitBtn(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

// Opening refreshes the data before showing the window; closing also clears the tooltip and any
// confirmation still waiting.
int CPortalGui::SwitchDialog(bool open)
{
    if (open) {
        const std::uint8_t* registered = RegisteredList();
        // Picks up portals that entered the avatar's list after the entries were built. It must
        // precede UpdatePortalInfo, which hides every point not flagged as registered. Flags are
        // only ever raised here, never lowered.
        for (auto& [index, info] : m_mapPoint)
            if (!info->bRegistered &&
                Vyr_PortalRegistered(registered, VYR_MAX_REGISTERED_PORTAL, static_cast<std::uint8_t>(index)))
                info->bRegistered = true;
        UpdatePortalInfo();
        m_bPortalUsed = false;
        Show(true);
        return 1;
    }
    HideTip(true);
    // After a portal response the facing is left alone; it is cancelled only when the dialog
    // closes without one.
    if (!m_bPortalUsed)
        Logic_CancelNpcFacing();
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
        boxes->DeleteMsgBox(kConfirmBox);
    Show(false);
    return 1;
}

void CPortalGui::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        // A request that arrives while the map is shown is ignored, so the NPC and current portal
        // do not change beneath it.
        if (!open || open->eDialog != kDialogId || IsShow())
            return;
        m_hNPC = open->hSerial;
        // The NPC's contents index is the portal it stands for. It is stored before the dialog is
        // opened because UpdatePortalInfo starts from it.
        if (const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(m_hNPC))
            m_uiCurrentPortal = npc->contentsTblidx;
        if (dialogs)
            dialogs->OpenDialog(kDialogId, m_hNPC, 1);
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (!dialog || dialog->iDestDialog != kDialogId || !dialogs)
            return;
        // A refusal also ends the NPC facing, and then closes the dialog just as a close request
        // does.
        if (dialog->iType == DIALOG_EVENT_REFUSED)
            Logic_CancelNpcFacing();
        if (dialog->iType == DIALOG_EVENT_CLOSE_REQUEST || dialog->iType == DIALOG_EVENT_REFUSED)
            dialogs->CloseDialog(kDialogId);
    } else if (msg.Id == g_EventPortalAddReq) {
        const auto* req = static_cast<const SQelEventPortalAddReq*>(msg.pData);
        const sNPC_TBLDAT* npc = req ? Logic_GetNPCDataFromSob(req->hNPCSerialID) : nullptr;
        if (!npc)
            return;
        // Kept for the response below, where only the point is read and the effect needs the NPC.
        m_hRegisteringNPC = req->hNPCSerialID;
        // A portal already in the list sends no packet, so meeting the same NPC again costs
        // nothing.
        if (Vyr_PortalRegistered(RegisteredList(), VYR_MAX_REGISTERED_PORTAL,
                                 static_cast<std::uint8_t>(npc->contentsTblidx & 0xFF)))
            return;
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendPortalAddReq(req->hNPCSerialID);
    } else if (msg.Id == g_EventPortalAddRes) {
        const auto* res = static_cast<const SQelEventPortalAddRes*>(msg.pData);
        // A missing response and an unknown point both end up as the end iterator, so one test
        // covers them.
        auto it = res ? m_mapPoint.find(res->byPoint) : m_mapPoint.end();
        if (it == m_mapPoint.end())
            return;
        // Both records are updated: the flag lets the icon appear, and the list stops the next
        // request for the same portal.
        it->second->bRegistered = true;
        Vyr_AddRegisteredPortal(RegisteredList(), VYR_MAX_REGISTERED_PORTAL, res->byPoint);
        it->second->iIconState = it->second->bCamp ? PORTAL_ICON_CAMP : PORTAL_ICON_TOWN;
        CAlarmManager::GetInstance()->AlarmMessage("DST_PORTAL_ADD_NOTIFY");
        // The NPC may be gone by the time the answer arrives; the effect is then skipped, while
        // the registration stands.
        CQelSob* npc = CQelSobManager::Find(m_hRegisteringNPC);
        if (CQelSobProxy* proxy = npc ? npc->GetSobProxy() : nullptr)
            proxy->CreatePLChildEffect("GME_PORTAL_NPC_001", RwV3d{0, 0, 0}, 0, 0);
    } else if (msg.Id == g_EventPortalRes) {
        // Must be set before the dialog is closed, since SwitchDialog reads it to decide whether
        // to cancel the facing.
        m_bPortalUsed = true;
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
    }
}
