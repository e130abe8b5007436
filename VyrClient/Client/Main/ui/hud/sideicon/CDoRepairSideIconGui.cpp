// The icon joins the update list only while it is shown, so its pulse costs
// nothing otherwise.
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideIconGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"

// Holds the kWornDown and kExpired bits of the last equipment check; zero means no warning.
// CheckEquipment rebuilds it from nothing each time.
std::uint32_t flagDoRepairState = 0;

namespace cdorepairsideicon_detail {
// A bit within uiUpdateType, so it is tested with a mask: an update may report other changes along
// with it.
constexpr std::uint32_t kItemChanges = 4;
constexpr int kEquipSlots = 17;
constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
// At or below this share an item counts as worn: 30 of 100 does, 31 of 100 does not.
constexpr float kWornShare = 0.3f;
} // namespace cdorepairsideicon_detail

CDoRepairSideIconGui::CDoRepairSideIconGui(const char* name) : CSideIconBase(name) {}

CDoRepairSideIconGui::~CDoRepairSideIconGui() = default;

bool CDoRepairSideIconGui::Create()
{
    m_pIcon = LoadIcon("", "gui\\DoRepairSide.srf", "gui\\DoRepairSideIcon.frm");
    if (!m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CDoRepairSideIconGui::OnIconButtonClicked);
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_Pulse.Create(m_pIcon, m_pRoot,
                   guis->GetSurfaceManager()->GetSurface("DoRepairSide.srf", "srfDoRepairSideIconPulse"));
    // Hidden until the first warning.
    Show(false);
    // Linked last, because the handler may show the icon and start its pulse, which must both
    // exist by then.
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

void CDoRepairSideIconGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        m_bLinked = false;
    }
    // Called whether or not the icon is shown, so the update list cannot keep a pointer to a
    // destroyed icon.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_slotClick = gui::CSlot();
    m_Pulse.Destroy();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CDoRepairSideIconGui::Update(float fElapsed)
{
    m_Pulse.Update(fElapsed);
}

void CDoRepairSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OpenSideView(this, SIDEVIEW_DOREPAIR, nullptr);
}

void CDoRepairSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobInfoUpdate || !msg.pData)
        return;
    const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
    // Updates of other objects, and those of the avatar that do not touch items, are passed over
    // before the costlier check.
    if (p->hSerialId != Logic_GetAvatarHandle() || !(p->uiUpdateType & cdorepairsideicon_detail::kItemChanges))
        return;
    CheckEquipment();
}

// Looks through the whole equipment, then shows or hides the icon only if the result differs from
// what is on screen.
void CDoRepairSideIconGui::CheckEquipment()
{
    using namespace cdorepairsideicon_detail;
    flagDoRepairState = 0;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelInventory* inventory = avatar ? Avatar_Inventory() : nullptr;
    // Without an avatar or inventory the loop does not run, the flags stay zero, and an icon still
    // shown is hidden below.
    for (int slot = 0; inventory && slot < kEquipSlots; ++slot) {
        const std::uint32_t serial = inventory->GetEquipItem(slot);
        auto* item = serial == kNoItem ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        // Passes over empty slots, serials that find no item, and items without attributes.
        if (!attr)
            continue;
        // An item without a maximum never counts as worn.
        if (attr->m_byMaxDurability != 0 &&
            static_cast<float>(attr->m_byDurability) / static_cast<float>(attr->m_byMaxDurability) <= kWornShare)
            flagDoRepairState |= kWornDown;
        // Tested apart from durability, so one item can set both bits. Remaining time counts only
        // for items that have a time limit.
        if (attr->IsTimeLimited() && attr->m_nRemainTime < 1)
            flagDoRepairState |= kExpired;
    }
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // Acts on the step from hidden to shown. Further item changes while the warning stands neither
    // repeat the sound nor add the icon to the update list again.
    if (flagDoRepairState != 0 && !IsShownFlag()) {
        if (!IsPulsing())
            Logic_PlayGUISound("System\\SYSTEM_WINDOW_ALART.wav");
        Show(true);
        guis->AddUpdateFunc(this);
        m_Pulse.Start();
    } else if (flagDoRepairState == 0 && IsShownFlag()) {
        Show(false);
        // Pairs with AddUpdateFunc above; the two must stay in step with Show.
        guis->RemoveUpdateFunc(this);
        m_Pulse.Stop();
    }
}
