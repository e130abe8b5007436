/*
 * Shows one of three stacked buttons as the icon's face and opens the side view when it is
 * clicked. Schedule and inventory events both arrive in HandleEvents, which first looks for a
 * complete set and otherwise falls back to the season's state. m_eState ties the parts together:
 * it picks the face, keeps the alert from repeating and is what the side view is given to display.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideIconGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WishgemTable.h"

namespace czrxsideicon_detail {
// The order follows eZRXSideIconType, because ShowFace uses the state as an index into the faces
// loaded from these names.
constexpr const char* kFaces[] = {"btnZRXSideIconNoSeason", "btnZRXSideIconSeason", "btnZRXSideIconCollect"};
constexpr const char* kAlert = "System\\SYSTEM_WINDOW_ALART.wav";

bool SeasonOn()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Only the value 1 counts as a running season; a missing global counts as none.
    return global && global->m_sZRXSchedule.wSeason == 1;
}
} // namespace czrxsideicon_detail

CZRXSideIconGui::CZRXSideIconGui(const char* name) : CSideIconBase(name) {}

CZRXSideIconGui::~CZRXSideIconGui() = default;

bool CZRXSideIconGui::Create()
{
    using namespace czrxsideicon_detail;
    if (!CQelPLGui::Create("", "gui\\ZRXSideIcon.srf", "gui\\ZRXSideIcon.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    for (int i = 0; i < 3; ++i) {
        m_apFace[i] = dynamic_cast<gui::CButton*>(GetComponent(kFaces[i]));
        // A missing button fails the whole creation, so ShowFace can use the three pointers
        // without testing them.
        if (!m_apFace[i])
            return false;
        m_aslotFace[i] = m_apFace[i]->SigClicked().Connect(this, &CZRXSideIconGui::OnIconButtonClicked);
    }
    LinkMsg(g_EventZRXShedule_Info, nullptr, 0x8000);
    LinkMsg(g_EventSobCheckItemInOut, nullptr, 0x8000);
    m_bLinked = true;
    // Hidden first, so that a season already on sounds its alert as the icon appears.
    Show(false);
    ResetSheduleInfo();
    return true;
}

void CZRXSideIconGui::Destroy()
{
    // The flag keeps Destroy from unlinking events when Create failed before it linked them.
    if (m_bLinked) {
        UnLinkMsg(g_EventZRXShedule_Info);
        UnLinkMsg(g_EventSobCheckItemInOut);
        m_bLinked = false;
    }
    for (gui::CSlot& slot : m_aslotFace)
        slot = gui::CSlot();
    DestroyComponents();
    for (gui::CButton*& face : m_apFace)
        face = nullptr;
    CQelPLGui::Destroy();
}

void CZRXSideIconGui::ShowFace(eZRXSideIconType state)
{
    m_eState = state;
    // All faces are hidden first, so exactly one is left visible.
    for (gui::CButton* face : m_apFace)
        face->Show(false);
    m_apFace[state]->Show(true);
}

void CZRXSideIconGui::ResetSheduleInfo()
{
    const bool on = czrxsideicon_detail::SeasonOn();
    if (on) {
        ShowFace(ZRX_SIDEICON_SEASON);
        // The alert sounds only on the step from hidden to shown; a repeated schedule event during
        // a season is silent.
        if (!IsShow())
            Logic_PlayGUISound(czrxsideicon_detail::kAlert);
    }
    Show(on);
}

bool CZRXSideIconGui::IsCompleteSet()
{
    CTableContainer* tables = API_GetTableContainer();
    auto* sets = tables ? dynamic_cast<CWishgemTable*>(tables->GetTable(CTableContainer::TABLE_WISHGEM)) : nullptr;
    if (!sets)
        return false;
    for (std::uint8_t type = 1; type <= 5; ++type) {
        const sWISHGEM_TBLDAT* set = sets->GetDBTbldat(type);
        // A set number without a table row is skipped and can't count as complete.
        if (!set)
            continue;
        bool all = true;
        // Only presence is tested, not stack size. One missing item makes the set fail, and the
        // loop moves on to the next type.
        for (std::uint32_t item : set->adwBall_Tblidx)
            all = all && Logic_FindInventoryItemByTableId(item) != nullptr;
        if (all)
            return true;
    }
    return false;
}

void CZRXSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventZRXShedule_Info && msg.Id != g_EventSobCheckItemInOut)
        return;
    if (!IsCompleteSet()) {
        ResetSheduleInfo();
        return;
    }
    // Inventory events can come in while the set stays complete; without this return each one
    // would sound the alert again.
    if (m_eState == ZRX_SIDEICON_COLLECT)
        return;
    Logic_PlayGUISound(czrxsideicon_detail::kAlert);
    ShowFace(ZRX_SIDEICON_COLLECT);
}

void CZRXSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    // The state goes by address. The enum is declared over std::uint32_t, the type through which
    // CZRXSideViewGui::OnSideViewOpen reads it.
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OpenSideView(this, SIDEVIEW_ZRX, &m_eState);
}
