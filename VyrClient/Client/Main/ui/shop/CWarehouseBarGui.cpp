// The warehouse visit: its start request, the server's opening and ending,
// and the end request when the bar is asked to close.
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsDebugStream.h"

namespace cwarehousebar_detail {
constexpr std::uint32_t kUpdateBank = 0x4000;
// Warehouse update kinds.
enum : std::uint32_t { kOpened = 1, kClosed = 5 };
// Dialog event kinds aimed at the bar.
enum : std::int32_t { kCloseAsked = 0, kStartFailed = 7 };

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CWarehouseCommonGui* CommonPage()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dynamic_cast<CWarehouseCommonGui*>(dialogs->GetDialog(CWarehouseBarGui::kFirstPage + 3))
                   : nullptr;
}

RWS::CEventId* const kMessages[] = {&g_EventNPCDialogOpen, &g_EventSobInfoUpdate, &g_EventDialog};
} // namespace cwarehousebar_detail

namespace cwb = cwarehousebar_detail;

CWarehouseBarGui::CWarehouseBarGui(const char* name) : CQelPLGui(name) {}

CWarehouseBarGui::~CWarehouseBarGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : cwb::kMessages)
            UnLinkMsg(*id);
}

bool CWarehouseBarGui::Create()
{
    // Its buttons are the touch warehouse's here: the bar keeps only its frame.
    if (!CQelPLGui::Create("", "", "gui\\Backboard.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    Show(false);
    if (!m_bLinked) {
        for (RWS::CEventId* id : cwb::kMessages)
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
    }
    return true;
}

void CWarehouseBarGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : cwb::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
    }
    CQelPLGui::Destroy();
}

int CWarehouseBarGui::SwitchDialog(bool open)
{
    if (!open) {
        // Closing while the visit lasts asks the server; the bar closes with its answer.
        if (m_hNPCSerial != kNone)
            if (CGamePacketGenerator* game = cwb::Game())
                game->SendBankEnd();
    }
    Show(false);
    return 1;
}

void CWarehouseBarGui::CloseWarehouse()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchBag(0);
    m_hNPCSerial = kNone;
    if (CWarehouseCommonGui* common = cwb::CommonPage())
        common->SetNPCHandle(kNone);
}

void CWarehouseBarGui::Opened(std::uint32_t npc)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    m_hNPCSerial = npc;
    if (CWarehouseCommonGui* common = cwb::CommonPage())
        common->SetNPCHandle(npc);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelWarehouse* warehouse = avatar ? avatar->GetWarehouse() : nullptr;
    if (warehouse && warehouse->GetSlotSerailID(0) == kNone)
        RWS_ASSERT(false, "CWarehouseBarGui::HandleEvents, Not exist bagic warehouse");
    if (!dialogs)
        return;
    dialogs->OpenDialog(kDialogId, npc, 0);
    for (int i = 0; warehouse && i < kPages; ++i)
        if (warehouse->GetSlotSerailID(static_cast<unsigned char>(i)) != kNone)
            dialogs->OpenDialog(kFirstPage + i, kNone, 0);
}

void CWarehouseBarGui::Ended()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // Forgotten first, so that the closing asks the server nothing more.
        m_hNPCSerial = kNone;
        dialogs->CloseDialog(kDialogId, 0);
        for (int i = 0; i < kPages; ++i)
            dialogs->CloseDialog(kFirstPage + i, 0);
    }
    CloseWarehouse();
}

void CWarehouseBarGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto& open = *static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (open.eDialog != kDialogId || (dialogs && dialogs->IsOpenDialog(kDialogId)) || open.hSerial == m_hNPCSerial)
            return;
        m_hNPCSerial = open.hSerial;
        int held = 0;
        if (CGamePacketGenerator* game = cwb::Game())
            game->SendBankStart(open.hSerial, &held);
        return;
    }
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto& info = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (!(info.uiUpdateType & cwb::kUpdateBank))
            return;
        if (info.uiParam1 == cwb::kOpened)
            Opened(info.hSerialId);
        else if (info.uiParam1 == cwb::kClosed)
            Ended();
        return;
    }
    if (msg.Id == g_EventDialog) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog.iDestDialog != kDialogId)
            return;
        if (dialog.iType == cwb::kCloseAsked && m_hNPCSerial != kNone) {
            if (CGamePacketGenerator* game = cwb::Game())
                game->SendBankEnd();
        } else if (dialog.iType == cwb::kStartFailed) {
            CloseWarehouse();
        }
    }
}
