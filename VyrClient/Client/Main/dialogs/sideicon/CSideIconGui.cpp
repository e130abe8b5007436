// The feature icons and views join the column in Create as they are built;
// the column's own logic stands without them.
#include "VyrClient/Client/Main/dialogs/sideicon/CSideIconGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/dialogs/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/dialogs/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/logic/events/VyrEventDef.h"
#include "VyrClient/Client/Main/logic/events/VyrEventId.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"

// The column constructed last; the icons reach the column through it when they are clicked.
CSideIconGui* CSideIconGui::s_pSideIconGui = nullptr;

namespace csideicongui_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {&g_EventVURCleintState, &g_EventChangeWorldConceptState, &g_EventPetition};
// Compared with the eWorldConcept of both world messages in HandleEvents.
constexpr unsigned int kConceptTutorial = 0x10001;
constexpr int kRightMargin = 345;
constexpr int kBottom = 47;
constexpr int kGap = 5;
} // namespace csideicongui_detail

CSideIconGui::CSideIconGui(const char* name) : CQelPLGui(name)
{
    s_pSideIconGui = this;
}

CSideIconGui::~CSideIconGui()
{
    // If another column was constructed since, the pointer is that one's and must stay.
    if (s_pSideIconGui == this)
        s_pSideIconGui = nullptr;
}

// The root is an empty dialog that cannot be dragged: it gives the column a priority and a move
// signal, and that signal sets off the layout of the icons.
int CSideIconGui::Create()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    auto* own = new gui::CDialog(CRectangle(0, 0, 0, 0), guis->GetGuiManager(), guis->GetSurfaceManager(), false);
    own->SetMovable(false);
    own->SetPriority(31000);
    m_pRoot = own;
    m_slotMove = own->SigMove().Connect(this, &CSideIconGui::OnMove);
    for (RWS::CEventId* id : csideicongui_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Remembers the linking, so that a second Destroy, or one without Create, does not unlink.
    m_bLinked = true;
    return 1;
}

void CSideIconGui::Destroy()
{
    // The tables hold plain pointers. The icons and views are only forgotten here, not deleted, so
    // their owner must delete them; the root dialog is the column's own.
    m_listIcon.clear();
    m_mapIcon.clear();
    m_mapView.clear();
    m_pCurrentIcon = nullptr;
    m_pCurrentView = nullptr;
    m_eCurrentView = SIDEVIEW_NONE;
    // The slot is let go before the dialog whose signal it is connected to is deleted.
    m_slotMove = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
    if (m_bLinked) {
        for (RWS::CEventId* id : csideicongui_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    CQelPLGui::Destroy();
}

int CSideIconGui::SwitchDialog(bool bOpen)
{
    if (m_pRoot)
        m_pRoot->Show(bOpen);
    // The flag decides which icons come back when the column opens. The qualified call goes to the
    // base Show and passes by the icon class's own, so hiding the whole column does not run that
    // code.
    for (CSideIconBase* icon : m_listIcon)
        icon->CQelPLGui::Show(bOpen && icon->IsShownFlag());
    if (m_pCurrentView)
        m_pCurrentView->CQelPLGui::Show(bOpen);
    return 1;
}

// The new position is not used: the layout starts from the client's width, not from the root.
void CSideIconGui::OnMove(int, int)
{
    RocateSideIcon();
}

// The first icon of a type stays; a null icon or a second one for the same type is ignored. The
// map serves lookups by type and the list the order in the column, so both must change together.
void CSideIconGui::RegSideIcon(const eSideIconType& type, CSideIconBase* pIcon)
{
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
    // A view left open without its icon could never be placed or closed by it.
    ForgetIcon(it->second);
    // The map entry goes last, because the iterator still supplies the pointer to remove from the
    // list.
    m_listIcon.remove(it->second);
    m_mapIcon.erase(it);
}

CSideIconBase* CSideIconGui::GetSideIcon(eSideIconType type) const
{
    auto it = m_mapIcon.find(type);
    return it == m_mapIcon.end() ? nullptr : it->second;
}

// As with the icons, the first view registered for a type stays.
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
    // The current icon is left set. The layout, ForgetView and ForgetIcon need both pointers, so
    // with the view null they treat it as no open view.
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

// Icons with equal numbers keep their order in the list, since std::list sorts stably.
bool CSideIconGui::SortSideIconCompare(const CSideIconBase* a, const CSideIconBase* b)
{
    return a->GetNumber() < b->GetNumber();
}

void CSideIconGui::SortIcons()
{
    m_listIcon.sort(&CSideIconGui::SortSideIconCompare);
}

// Lays the shown icons out from right to left in ascending number. With a width of 1024 and icons
// 40 wide, x starts at 679; the first icon stands at 634 and the second at 589.
void CSideIconGui::RocateSideIcon()
{
    using namespace csideicongui_detail;
    SortIcons();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    int x = (global ? global->m_iClientWidth : 1024) - kRightMargin;
    for (CSideIconBase* icon : m_listIcon) {
        // A hidden icon takes no room, so the next one moves into its place.
        if (!icon->IsShownFlag())
            continue;
        x -= icon->GetWidth() + kGap;
        // The icons are aligned at their lower edge: one 40 high gets y 7, one 30 high gets y 17.
        icon->SetPosition(x, kBottom - icon->GetHeight());
    }
    // A view whose icon went keeps its place.
    if (m_pCurrentView && m_pCurrentIcon) {
        m_pCurrentView->OnSideViewLocate(m_pCurrentIcon->GetPosition());
        VistaLateralMovil(m_pCurrentView);
    }
}

// Opens a view at its icon and makes the pair current. In narration mode, without an icon or with
// no view registered for the type, it returns before the open view is touched.
void CSideIconGui::OpenSideView(CSideIconBase* pIcon, eSideViewType type, void* pData)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION)
        return;
    CSideViewBase* view = GetSideView(type);
    if (!view || !pIcon)
        return;
    // The old view is hidden before the new pair is stored. Should hiding it lead to ForgetView,
    // that clears the old pair and not the new one. Opening the current view again also hides it
    // first.
    if (m_pCurrentView)
        m_pCurrentView->Show(false);
    view->OnSideViewOpen(pData);
    view->OnSideViewLocate(pIcon->GetPosition());
    VistaLateralMovil(view);
    m_pCurrentIcon = pIcon;
    m_pCurrentView = view;
    m_eCurrentView = type;
}

// Only hides the view; the current pair is cleared by ForgetView, ForgetIcon, UnRegSideView or
// Destroy.
void CSideIconGui::CloseSideView(eSideViewType type)
{
    if (CSideViewBase* view = GetSideView(type))
        view->Show(false);
}

// Data for a type with no registered icon is dropped; OnSideViewSend does the same for views.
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

// Called for a view that is closing; a view that is not the current one changes nothing.
void CSideIconGui::ForgetView(const CSideViewBase* view)
{
    if (view != m_pCurrentView || !m_pCurrentIcon)
        return;
    // The icon is kept in a local and the state cleared before the callback, so code that comes
    // back into the column from there finds no open view and can open another.
    CSideIconBase* icon = m_pCurrentIcon;
    m_pCurrentIcon = nullptr;
    m_pCurrentView = nullptr;
    m_eCurrentView = SIDEVIEW_NONE;
    icon->OnSideViewClosed();
}

// The counterpart of ForgetView for an icon that goes: here the view is told, again after the
// state is cleared.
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
    // State 1 of the tutorial concept hides the ZRX icon.
    if (msg.Id == g_EventVURCleintState) {
        const auto* p = static_cast<const SQelEventVURServerState*>(msg.pData);
        if (static_cast<unsigned int>(p->eWorldConcept) == csideicongui_detail::kConceptTutorial && p->uiState == 1)
            if (CSideIconBase* zrx = GetSideIcon(SIDEICON_ZRX); zrx && zrx->IsShownFlag())
                zrx->Show(false);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (static_cast<unsigned int>(p->eWorldConcept) != csideicongui_detail::kConceptTutorial || p->uiState != 3)
            return;
        // State 3 of the tutorial concept shows both icons again, where they are registered and
        // not already shown.
        for (eSideIconType type : {SIDEICON_ZRX, SIDEICON_UNUSED})
            if (CSideIconBase* icon = GetSideIcon(type); icon && !icon->IsShownFlag())
                icon->Show(true);
    } else if (msg.Id == g_EventPetition) {
        const int kind = static_cast<const SVyrEventPetition*>(msg.pData)->iType;
        CSideIconBase* petition = GetSideIcon(SIDEICON_PETITION);
        if (!petition)
            return;
        // Kinds 2 and 3 show the icon and open its view, 4 and 5 hide the icon, and other kinds
        // change nothing. In narration mode the icon is shown but OpenSideView returns without
        // opening.
        if (kind == 2 || kind == 3) {
            petition->Show(true);
            OpenSideView(petition, SIDEVIEW_PETITION, nullptr);
        } else if (kind == 4 || kind == 5) {
            petition->Show(false);
        }
    }
}
