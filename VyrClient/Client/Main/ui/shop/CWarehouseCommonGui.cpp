// The common warehouse's money: its label follows the warehouse record, a
// click with money dragged from the bags puts it down here, a click with
// nothing dragged asks how much to take out and picks that up.
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cwarehousecommon_detail {
// Same update bit as the bar tests. Of the warehouse kinds only the two money ones matter here;
// opening, page and closing kinds are the bar's.
constexpr std::uint32_t kUpdateBank = 0x4000;
enum : std::uint32_t { kMoneyIn = 3, kMoneyOut = 4 };

// Reads the record afresh on each call. Without an avatar the amount is 0, and then neither the
// popup nor a pick-up starts.
std::uint32_t WarehouseMoney()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? Avatar_Warehouse()->GetKolda() : 0;
}

// Without a dialog manager there is no mode that could forbid a click, so that counts as neutral.
bool NeutralMode()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return !dialogs || dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN);
}
} // namespace cwarehousecommon_detail

namespace cwc = cwarehousecommon_detail;

// The index must be set before Create, because Init picks the title by it and the base page finds
// its container through it.
CWarehouseCommonGui::CWarehouseCommonGui(const char* name) : CWarehouseGui(name)
{
    m_byWarehouseIndex = 3;
}

// The base looks after its own messages; only the drag message linked in Create is undone here,
// and only if Destroy has not done so already.
CWarehouseCommonGui::~CWarehouseCommonGui()
{
    if (m_bMoneyLinked)
        UnLinkMsg(g_EventIconMoveClick);
}

// Replaces the base's Create because the frame differs, but still runs the base's Init for slots,
// title and messages. The root has to be found before Init, and the money row is added after it.
// Each failure returns 0.
int CWarehouseCommonGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\BasicBag.srf", "gui\\WarehouseCommon.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot || !Init())
        return 0;
    m_pMoneyButton = dynamic_cast<gui::CButton*>(GetComponent("btnKolda"));
    if (!m_pMoneyButton)
        return 0;
    m_vecSlots.push_back(m_pMoneyButton->SigClicked().Connect(this, &CWarehouseCommonGui::ClickedMoneyButton));
    m_vecSlots.push_back(m_pMoneyButton->SigPaint().Connect(this, &CWarehouseCommonGui::OnMoneyButtonPaint));
    m_pMoney = new gui::CStaticBox(CRectangle(19, 32, 115, 52), m_pRoot, guis->GetSurfaceManager(),
                                   gui::CStaticBox::TEXT_STYLE_RIGHT, 0);
    m_pMoney->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pMoney->SetText(L"0");
    m_pMoney->Enable(false);
    // Created once and reused as the dragged picture whenever money is picked up. Destroy gives it
    // back.
    m_pMoneyIcon = Logic_CreateTexture("I_SYS_Kolda.png");
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager())
        m_DropHint.SetSurface(surfaces->GetSurface("BasicBag.srf", "srfMoneyBtnWayFocus"));
    // Called with no real move, just to put the drop hint at the window's present place before the
    // first drag.
    OnMove(0, 0);
    ShowMoney();
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    m_bMoneyLinked = true;
    Show(false);
    return 1;
}

// The label and the button are not deleted here, only forgotten; the base's Destroy takes down the
// components.
void CWarehouseCommonGui::Destroy()
{
    if (m_pMoneyIcon)
        Logic_DeleteTexture(m_pMoneyIcon);
    m_pMoneyIcon = nullptr;
    if (m_bMoneyLinked)
        UnLinkMsg(g_EventIconMoveClick);
    m_bMoneyLinked = false;
    m_pMoney = nullptr;
    m_pMoneyButton = nullptr;
    CWarehouseGui::Destroy();
}

// Keeps the amount as well as showing it: the stored value decides whether a click opens the popup
// and serves as its upper limit.
void CWarehouseCommonGui::ShowMoney()
{
    m_uiWarehouseMoney = cwc::WarehouseMoney();
    if (m_pMoney)
        m_pMoney->SetText(m_uiWarehouseMoney);
}

// The hint is a surface with screen coordinates and not a component of the window, so it has to be
// moved along by hand.
void CWarehouseCommonGui::OnMove(int oldX, int oldY)
{
    CWarehouseGui::OnMove(oldX, oldY);
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_DropHint.SetPosition(screen.left + 31, screen.top + 32);
}

void CWarehouseCommonGui::ClickedMoneyButton(gui::CComponent*)
{
    if (!cwc::NeutralMode())
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (moves && moves->IsPickedUp()) {
        // The destination is the money place with the NPC's handle, where an item page would pass
        // its container's serial and a slot number.
        moves->IconMovePutDown(kMoneyPlace, m_hNPCHandle, 255);
    } else if (m_uiWarehouseMoney > 0 && m_pMoneyButton) {
        // Nothing is taken out yet. The popup is told the source place, and its answer comes back
        // to HandleEvents under the same number. An empty warehouse opens no popup.
        const CRectangle button = m_pMoneyButton->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, kNone, static_cast<int>(kMoneyPlace), button.right, button.bottom,
                                          m_uiWarehouseMoney, false);
    }
    SelectEffect(false, -1);
}

// Drawn during the button's own painting. The place is worked out again each time, so the hint
// fits the window even if it moved since.
void CWarehouseCommonGui::OnMoneyButtonPaint()
{
    if (!m_bDropHint || !m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_DropHint.SetPosition(screen.left + 31, screen.top + 32);
    m_DropHint.Render(false);
}

// Money events are dealt with first and the rest is passed to the base page, which handles items,
// slot marks and split stacks.
void CWarehouseCommonGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventIconMoveClick.GetRegisteredMsgs()) {
        // The message carries the number itself in the pointer, not an address, so it must not be
        // dereferenced. Non-zero means a drag has begun.
        const bool started = static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)) != 0;
        CIconMoveManager* moves = CIconMoveManager::GetInstance();
        if (!started)
            m_bDropHint = false;
        else if (moves && moves->GetSrcPlace() == PLACE_SUBBAG_KOLDA)
            m_bDropHint = true;
        return;
    }
    // No return here on purpose of flow: the same update still goes on to the base, which may have
    // items to refresh.
    if (msg.Id == g_EventSobInfoUpdate.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (p && (p->uiUpdateType & cwc::kUpdateBank) &&
            (p->uiParam1 == cwc::kMoneyIn || p->uiParam1 == cwc::kMoneyOut))
            ShowMoney();
    }
    if (msg.Id == g_EventCalcPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (p->nSrcPlace == static_cast<int>(kMoneyPlace)) {
            // Never more than the warehouse holds, whatever the popup answered.
            const std::uint32_t amount = std::min(p->uiValue, cwc::WarehouseMoney());
            // With 500 in the warehouse an answer of 800 picks up 500. An amount of 0 starts no
            // drag, but the answer still counts as handled and does not reach the base.
            if (CIconMoveManager* moves = CIconMoveManager::GetInstance(); moves && amount > 0)
                moves->IconMovePickUp(kNone, kMoneyPlace, kNone, amount, m_pMoneyIcon);
            return;
        }
    }
    CWarehouseGui::HandleEvents(msg);
}
