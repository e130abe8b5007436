// The feature icons and views come from their makers, which the game GUI
// group links; the column's own logic stands without them.
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"

// The live column, set by the constructor. Icons reach the column through it and have to allow for
// null.
CSideIconGui* CSideIconGui::s_pSideIconGui = nullptr;

namespace csideicongui_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {&g_EventVURCleintState, &g_EventChangeWorldConceptState, &g_EventTolvarStateInfoNfy,
                                    &g_EventTolvarUpdateStateNfy, &g_EventPetition};
constexpr unsigned int kConceptTutorial = 0x10001;

// Indexed by eSideIconType, so the order has to follow the enum. A null name (petition at 7,
// unused at 10) makes MakeIcon build nothing and still report success; a petition icon exists only
// if it is registered through RegSideIcon.
const char* const kIconNames[] = {"HintIconGui",
                                  "ZRXSideIconGui",
                                  "RBSideIconGui",
                                  "DoRepairSideIconGui",
                                  "TutorialSideIconGui",
                                  "CautionSideIconGui",
                                  "TolvarSideIconGui",
                                  nullptr,
                                  "GMSideIconGui",
                                  "CDojoSideIconGui",
                                  nullptr,
                                  "CQMXSideIconGui"};
// Indexed by eSideViewType in the same way, with null at 9 and 12. SIDEVIEW_NONE is 15, past the
// end of the table, and must not be passed to MakeView.
const char* const kViewNames[] = {"HelpHintViewGui",
                                  "GuideHintViewGui",
                                  "StringHintViewGui",
                                  "ZRXSideViewGui",
                                  "RBSideViewGui",
                                  "DoRepairSideViewGui",
                                  "TutorialSideViewGui",
                                  "CautionSideViewGui",
                                  "TolvarSideViewGui",
                                  nullptr,
                                  "GMSideViewGui",
                                  "CDojoSideViewGui",
                                  nullptr,
                                  "CQMXSideViewGui"};

// What Create makes, in its order (the tournament pair comes between, while a tournament runs).
struct SMade {
    bool bIcon;
    // An eSideIconType or an eSideViewType, depending on bIcon.
    int iType;
};
// The tutorial pair is in neither table; HandleEvents makes it when the tutorial starts.
constexpr SMade kBeforeTolvar[] = {
    {true, SIDEICON_HINT},     {false, SIDEVIEW_HELP_HINT}, {false, SIDEVIEW_GUIDE_HINT}, {false, SIDEVIEW_STRING_HINT},
    {true, SIDEICON_ZRX},      {false, SIDEVIEW_ZRX},       {true, SIDEICON_RB},          {false, SIDEVIEW_RB},
    {true, SIDEICON_DOREPAIR}, {false, SIDEVIEW_DOREPAIR},  {true, SIDEICON_CAUTION},     {false, SIDEVIEW_CAUTION}};
constexpr SMade kAfterTolvar[] = {{true, SIDEICON_GM},    {false, SIDEVIEW_GM}, {true, SIDEICON_DOJO},
                                  {false, SIDEVIEW_DOJO}, {true, SIDEICON_QMX}, {false, SIDEVIEW_QMX}};

// Both makers are null until LinkMakers runs; until then MakeIcon and MakeView succeed without
// making anything.
SSideIconMakers g_makers;

// States 0 and 5 count as not running, and a missing global is read as state 0.
bool TolvarRunning()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const unsigned int state = global ? global->GetTolvarStateBlock()->sStateInfo.byState : 0;
    return state != 0 && state != 5;
}

bool GameMaster()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global && global->GetAvatarInfo() && global->GetAvatarInfo()->sCharPf.bIsGameMaster == 1;
}
// The row starts this far from the right edge and the icons' bottoms stand at y 47. With a client
// 1280 wide and a first icon of 40 by 40, x is 1280 - 345 - 45 = 890 and y is 47 - 40 = 7.
constexpr int kRightMargin = 345;
constexpr int kBottom = 47;
constexpr int kGap = 5;
} // namespace csideicongui_detail

void CSideIconGui::LinkMakers(const SSideIconMakers& makers)
{
    csideicongui_detail::g_makers = makers;
}

CSideIconGui::CSideIconGui(const char* name) : CQelPLGui(name)
{
    s_pSideIconGui = this;
}

CSideIconGui::~CSideIconGui()
{
    // A newer column may have taken the pointer over, so only its current holder clears it.
    if (s_pSideIconGui == this)
        s_pSideIconGui = nullptr;
}

// Returns 0 at the first maker that fails. What was made before it stays recorded in m_vecOwned,
// so Destroy can still release it, and the messages are not yet linked.
int CSideIconGui::Create()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // An empty rectangle: the icons and views are windows of their own, and this root supplies the
    // move signal that places the row again.
    auto* own = new gui::CDialog(CRectangle(0, 0, 0, 0), guis->GetGuiManager(), guis->GetSurfaceManager(), false);
    own->SetMovable(false);
    own->SetPriority(31000);
    m_pRoot = own;
    m_slotMove = own->SigMove().Connect(this, &CSideIconGui::OnMove);
    using namespace csideicongui_detail;
    auto make = [this](const SMade& m) {
        return m.bIcon ? MakeIcon(static_cast<eSideIconType>(m.iType)) : MakeView(static_cast<eSideViewType>(m.iType));
    };
    for (const SMade& m : kBeforeTolvar)
        if (!make(m))
            return 0;
    if (TolvarRunning() && !MakeTolvar())
        return 0;
    for (const SMade& m : kAfterTolvar)
        if (!make(m))
            return 0;
    if (CSideIconBase* gm = GetSideIcon(SIDEICON_GM); gm && GameMaster())
        gm->Show(true);
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    // A petition may already be open when the column is created, and then no message would
    // announce it; its icon and view are brought up here.
    if (CSideIconBase* petition = GetSideIcon(SIDEICON_PETITION);
        petition && CPetitionManager::GetInstance() &&
        CPetitionManager::GetInstance()->GetPetitionID() != CPetitionManager::kNone) {
        petition->Show(true);
        OpenSideView(petition, SIDEVIEW_PETITION, nullptr);
    }
    return 1;
}

bool CSideIconGui::MakeIcon(eSideIconType type)
{
    const char* name = csideicongui_detail::kIconNames[type];
    if (!csideicongui_detail::g_makers.pfnIcon || !name)
        return true;
    bool failed = false;
    CSideIconBase* icon = csideicongui_detail::g_makers.pfnIcon(type, name, &failed);
    // Null alone means the type is not built, which is no error; only the flag set by the maker
    // makes this false.
    if (!icon)
        return !failed;
    // Records that the column made this icon, so Destroy will delete it. Icons that come in
    // through RegSideIcon alone get no such record.
    m_vecOwned.emplace_back(true, type);
    RegSideIcon(type, icon);
    if (gui::CComponent* root = icon->GetRoot())
        root->SetPriority(31000);
    RocateSideIcon();
    return true;
}

bool CSideIconGui::MakeView(eSideViewType type)
{
    const char* name = csideicongui_detail::kViewNames[type];
    if (!csideicongui_detail::g_makers.pfnView || !name)
        return true;
    bool failed = false;
    CSideViewBase* view = csideicongui_detail::g_makers.pfnView(type, name, &failed);
    if (!view)
        return !failed;
    m_vecOwned.emplace_back(false, type);
    RegSideView(type, view);
    if (gui::CComponent* root = view->GetRoot())
        root->SetPriority(31000);
    return true;
}

// The tournament pair, its icon shown; false when a maker failed, and no
// view is built without the icon.
bool CSideIconGui::MakeTolvar()
{
    if (!MakeIcon(SIDEICON_TOLVAR))
        return false;
    CSideIconBase* icon = GetSideIcon(SIDEICON_TOLVAR);
    // MakeIcon succeeded without an icon, so the type is not built and its view is left out too.
    if (!icon)
        return true;
    icon->Show(true);
    return MakeView(SIDEVIEW_TOLVAR);
}

// The order matters: the pointer is fetched before the map forgets it, and the icon is
// unregistered while still alive because that step may close its view. By the time the row is
// placed again, the list no longer holds the deleted icon.
void CSideIconGui::RemoveIcon(eSideIconType type)
{
    CSideIconBase* icon = GetSideIcon(type);
    std::erase(m_vecOwned, std::make_pair(true, static_cast<int>(type)));
    UnRegSideIcon(type);
    if (icon) {
        icon->Destroy();
        delete icon;
    }
    RocateSideIcon();
}

// Unregistering first clears the current view if it is this one, so the column keeps no pointer to
// it when it is deleted.
void CSideIconGui::RemoveView(eSideViewType type)
{
    CSideViewBase* view = GetSideView(type);
    std::erase(m_vecOwned, std::make_pair(false, static_cast<int>(type)));
    UnRegSideView(type);
    if (view) {
        view->Destroy();
        delete view;
    }
}

void CSideIconGui::Destroy()
{
    // A copy, because RemoveIcon and RemoveView erase from m_vecOwned while this loop runs.
    const std::vector<std::pair<bool, int>> owned = m_vecOwned;
    for (const auto& [isIcon, type] : owned) {
        if (isIcon)
            RemoveIcon(static_cast<eSideIconType>(type));
        else
            RemoveView(static_cast<eSideViewType>(type));
    }
    // Whatever is still registered here was not made by the column; it is dropped from the lists
    // but not deleted.
    m_listIcon.clear();
    m_mapIcon.clear();
    m_mapView.clear();
    m_pCurrentIcon = nullptr;
    m_pCurrentView = nullptr;
    m_eCurrentView = SIDEVIEW_NONE;
    // The connection is dropped before the dialog that sends the signal is deleted.
    m_slotMove = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
    // Create links the messages last, so a Destroy after a failed Create has nothing to unlink.
    if (m_bLinked) {
        for (RWS::CEventId* id : csideicongui_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    CQelPLGui::Destroy();
}

// Hides or restores the whole column without changing its state. The base Show is called by its
// qualified name to pass over the overrides, so each icon keeps its flag and the open view stays
// current. An icon whose flag is off stays hidden when the column returns.
int CSideIconGui::SwitchDialog(bool bOpen)
{
    if (m_pRoot)
        m_pRoot->Show(bOpen);
    for (CSideIconBase* icon : m_listIcon)
        icon->CQelPLGui::Show(bOpen && icon->IsShownFlag());
    if (m_pCurrentView)
        m_pCurrentView->CQelPLGui::Show(bOpen);
    return 1;
}

void CSideIconGui::OnMove(int, int)
{
    RocateSideIcon();
}

void CSideIconGui::RegSideIcon(const eSideIconType& type, CSideIconBase* pIcon)
{
    // The first icon registered for a type stays; a later one is ignored until the type is
    // unregistered.
    if (!pIcon || m_mapIcon.count(type))
        return;
    m_mapIcon[type] = pIcon;
    m_listIcon.push_back(pIcon);
}

void CSideIconGui::UnRegSideIcon(eSideIconType type)
{
    auto it = m_mapIcon.find(type);
    if (it == m_mapIcon.end())
        return;
    // Departure [side-view-goes-with-its-icon]: an icon taken out of the column closes the view
    // it opened; left open without its icon, the view could never be placed or closed by it.
    ForgetIcon(it->second);
    m_listIcon.remove(it->second);
    m_mapIcon.erase(it);
}

CSideIconBase* CSideIconGui::GetSideIcon(eSideIconType type) const
{
    auto it = m_mapIcon.find(type);
    return it == m_mapIcon.end() ? nullptr : it->second;
}

void CSideIconGui::RegSideView(const eSideViewType& type, CSideViewBase* pView)
{
    if (pView && !m_mapView.count(type))
        m_mapView[type] = pView;
}

void CSideIconGui::UnRegSideView(eSideViewType type)
{
    auto it = m_mapView.find(type);
    if (it == m_mapView.end())
        return;
    // The view is leaving, so the column forgets it without telling the icon through
    // OnSideViewClosed.
    if (m_pCurrentView == it->second) {
        m_pCurrentView = nullptr;
        m_eCurrentView = SIDEVIEW_NONE;
    }
    m_mapView.erase(it);
}

CSideViewBase* CSideIconGui::GetSideView(eSideViewType type) const
{
    auto it = m_mapView.find(type);
    return it == m_mapView.end() ? nullptr : it->second;
}

// Icons are searched first, then views by ascending type; the first match is returned.
CQelPLGui* CSideIconGui::FindByName(const std::string& name) const
{
    for (CSideIconBase* icon : m_listIcon)
        if (icon && icon->GetName() == name)
            return icon;
    for (const auto& [type, view] : m_mapView)
        if (view && view->GetName() == name)
            return view;
    return nullptr;
}

bool CSideIconGui::SortSideIconCompare(const CSideIconBase* a, const CSideIconBase* b)
{
    return a->GetNumber() < b->GetNumber();
}

// The list sort is stable, so icons with equal numbers keep their order. Numbers 50, 0, 50 become
// 0, 50, 50: the 0 stands rightmost and the two others stay as they were.
void CSideIconGui::SortIcons()
{
    m_listIcon.sort(&CSideIconGui::SortSideIconCompare);
}

// Places the shown icons from right to left in order of number, then moves the open view along
// with its icon. It runs again whenever an icon is made, removed, shown or hidden, or the root
// moves.
void CSideIconGui::RocateSideIcon()
{
    using namespace csideicongui_detail;
    SortIcons();
    int x = Vyr_ClientWidth() - kRightMargin;
    // Departure [side-icons-clear-of-target-panel]: a row that would reach the open target panel (centred
    // at the top at its drawn size: on a screen 1024 wide, or 1280 with three icons) starts right of it,
    // where its icons stood over the panel's life gauge and numbers.
    int row = 0;
    // The full width of the row is needed before placing, to test it against the target panel.
    // Hidden icons take no room.
    for (CSideIconBase* icon : m_listIcon)
        if (icon->IsShownFlag())
            row += icon->GetWidth() + kGap;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* target = dialogs ? dialogs->GetDialog(DIALOG_TARGHUD) : nullptr;
    if (const gui::CComponent* panel = target && target->IsShow() ? target->GetRoot() : nullptr; panel && row > 0) {
        // The panel's width is scaled to the size it is drawn at, since that is what covers the
        // screen.
        const int drawn = static_cast<int>(panel->m_fEscala * static_cast<float>(panel->GetWidth()));
        const int left = (Vyr_ClientWidth() - drawn) / 2, right = left + drawn;
        // At client width 1024, x is 679; three icons 40 wide make a row of 135, from 544 to 679.
        // A panel drawn 200 wide spans 412 to 612, so they overlap and x becomes 612 + 5 + 135 =
        // 752. The icons then stand at 707, 662 and 617, the last one 5 right of the panel.
        if (x - row < right && x > left)
            x = right + kGap + row;
    }
    for (CSideIconBase* icon : m_listIcon) {
        if (!icon->IsShownFlag())
            continue;
        x -= icon->GetWidth() + kGap;
        icon->SetPosition(x, kBottom - icon->GetHeight());
    }
    // A view whose icon went keeps its place.
    if (m_pCurrentView && m_pCurrentIcon) {
        m_pCurrentView->OnSideViewLocate(m_pCurrentIcon->GetPosition());
        VistaLateralMovil(m_pCurrentView);
    }
}

// Does nothing during narration, or when the view is not registered or the icon is null; the view
// already open then stays.
void CSideIconGui::OpenSideView(CSideIconBase* pIcon, eSideViewType type, void* pData)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION)
        return;
    CSideViewBase* view = GetSideView(type);
    if (!view || !pIcon)
        return;
    // The old view is hidden while it is still recorded as current, so a ForgetView call coming
    // from its Show would match and tell its icon. The new pair is recorded last, so such a call
    // cannot wipe it.
    if (m_pCurrentView)
        m_pCurrentView->Show(false);
    view->OnSideViewOpen(pData);
    view->OnSideViewLocate(pIcon->GetPosition());
    VistaLateralMovil(view);
    m_pCurrentIcon = pIcon;
    m_pCurrentView = view;
    m_eCurrentView = type;
}

// Works on any registered view, current or not. It leaves the column's record of the open view
// alone; ForgetView is what clears that.
void CSideIconGui::CloseSideView(eSideViewType type)
{
    if (CSideViewBase* view = GetSideView(type))
        view->Show(false);
}

// Data for a type with no registered icon is dropped silently.
void CSideIconGui::OnSideIconSend(eSideIconType type, void* pData)
{
    if (CSideIconBase* icon = GetSideIcon(type))
        icon->OnSideIconReceive(pData);
}

void CSideIconGui::OnSideViewSend(eSideViewType type, void* pData)
{
    if (CSideViewBase* view = GetSideView(type))
        view->OnSideViewReceive(pData);
}

void CSideIconGui::ForgetView(const CSideViewBase* view)
{
    if (view != m_pCurrentView || !m_pCurrentIcon)
        return;
    // The state is cleared before the icon is told. A nested call then stops at the check above,
    // and a view the icon opens from its callback is not wiped afterwards.
    CSideIconBase* icon = m_pCurrentIcon;
    m_pCurrentIcon = nullptr;
    m_pCurrentView = nullptr;
    m_eCurrentView = SIDEVIEW_NONE;
    icon->OnSideViewClosed();
}

// The counterpart of ForgetView, for an icon that is hidden or removed. The state is cleared
// before the view is closed, so a ForgetView made during the close finds no match and does not
// call back to the icon.
void CSideIconGui::ForgetIcon(const CSideIconBase* icon)
{
    if (icon != m_pCurrentIcon || !m_pCurrentView)
        return;
    CSideViewBase* view = m_pCurrentView;
    m_pCurrentIcon = nullptr;
    m_pCurrentView = nullptr;
    m_eCurrentView = SIDEVIEW_NONE;
    view->OnSideViewClose();
}

void CSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTolvarStateInfoNfy) {
        // Made only when neither half exists, so a repeated state message does not build a second
        // pair.
        if (!GetSideIcon(SIDEICON_TOLVAR) && !GetSideView(SIDEVIEW_TOLVAR))
            MakeTolvar();
    } else if (msg.Id == g_EventTolvarUpdateStateNfy) {
        const std::uint8_t state = static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData)->byState;
        // Only these four states change the pair; any other leaves it standing.
        if (state != 0 && state != 5 && state != 1 && state != 6)
            return;
        // All four states remove the old pair, and 1 and 6 then build a fresh one. State 5
        // therefore ends with no pair, state 1 with a new one.
        RemoveIcon(SIDEICON_TOLVAR);
        RemoveView(SIDEVIEW_TOLVAR);
        if ((state == 1 || state == 6) && MakeTolvar())
            if (auto* handler = dynamic_cast<RWS::CEventHandler*>(GetSideIcon(SIDEICON_TOLVAR)))
                handler->HandleEvents(msg);
    } else if (msg.Id == g_EventVURCleintState) {
        const auto* p = static_cast<const SQelEventVURServerState*>(msg.pData);
        if (static_cast<unsigned int>(p->eWorldConcept) != csideicongui_detail::kConceptTutorial)
            return;
        // In the tutorial, state 1 hides the ZRX icon and state 2 makes the tutorial pair.
        if (p->uiState == 1) {
            if (CSideIconBase* zrx = GetSideIcon(SIDEICON_ZRX); zrx && zrx->IsShownFlag())
                zrx->Show(false);
        } else if (p->uiState == 2 && MakeIcon(SIDEICON_TUTORIAL)) {
            if (CSideIconBase* tutorial = GetSideIcon(SIDEICON_TUTORIAL)) {
                // 0 sorts before the default number 50, which puts the tutorial icon at the right
                // end of the row.
                tutorial->SetNumber(0);
                tutorial->Show(true);
            }
            MakeView(SIDEVIEW_TUTORIAL);
        }
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Only state 3 of the tutorial concept goes on: the tutorial pair is deleted and the icons
        // hidden for it are shown again.
        if (static_cast<unsigned int>(p->eWorldConcept) != csideicongui_detail::kConceptTutorial || p->uiState != 3)
            return;
        RemoveIcon(SIDEICON_TUTORIAL);
        RemoveView(SIDEVIEW_TUTORIAL);
        // A type that is not registered is skipped; SIDEICON_UNUSED has no name in the table, so
        // the column never makes it itself.
        for (eSideIconType type : {SIDEICON_ZRX, SIDEICON_UNUSED})
            if (CSideIconBase* icon = GetSideIcon(type); icon && !icon->IsShownFlag())
                icon->Show(true);
    } else if (msg.Id == g_EventPetition) {
        const int kind = static_cast<const SVyrEventPetition*>(msg.pData)->iType;
        CSideIconBase* petition = GetSideIcon(SIDEICON_PETITION);
        if (!petition)
            return;
        // Kinds 2 and 3 show the icon and open its view. Kinds 4 and 5 hide the icon, and its
        // Show(false) also closes the view through ForgetIcon. Other kinds change nothing.
        if (kind == 2 || kind == 3) {
            petition->Show(true);
            OpenSideView(petition, SIDEVIEW_PETITION, nullptr);
        } else if (kind == 4 || kind == 5) {
            petition->Show(false);
        }
    }
}
