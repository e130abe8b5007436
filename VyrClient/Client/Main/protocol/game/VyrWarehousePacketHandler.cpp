// The warehouse's replies: its loading, opening and closing, its items and
// money, the moves into and out of it, what it sells and what it deletes.
// A failed reply shows its result, named by the reply when the code has no
// name of its own.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vyrwarehousepackethandler_detail {

constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
// Warehouse update kinds.
enum : std::uint32_t { kLoaded = 0, kOpened = 1, kMoneyIn = 3, kMoneyOut = 4, kClosed = 5 };

} // namespace vyrwarehousepackethandler_detail

namespace wh = vyrwarehousepackethandler_detail;

void PacketHandler_GSBankLoadReq(const sGU_BANK_LOAD_RES& p)
{
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kLoaded, p.hNpcHandle, 0, 0);
}

void PacketHandler_GSBankStartRes(const sGU_BANK_START_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        // The warehouse window that waited for the opening closes first.
        CVyrEventGenerator::DialogEvent(DIALOG_EVENT_REFUSED, 0, 103, 0, 0);
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_BANK_START_RES));
        return;
    }
    if (CQelWorldConcept* world = CQelWorldConcept::GetInstance())
        if (CQelWorldConceptController* talk = world->GetWorldConceptController(WORLD_PLAY_NPC_COMMU))
            talk->ChangeState(7);
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kOpened, p.hNpcHandle, 0, 0);
}

void PacketHandler_GSBankMoveRes(const sGU_BANK_MOVE_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    const SItemMove& m = p.sMove;
    CQelSLEventGenerator::SobWarehouseItemMove(CQelSLGlobal::FindAvatarSerial(), m.hSrcItem, m.bySrcPlace, m.bySrcPos,
                                               m.hDestItem, m.byDestPlace, m.byDestPos);
}

void PacketHandler_GSBankStackRes(const sGU_BANK_MOVE_STACK_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    const SItemMove& m = p.sMove;
    CQelSLEventGenerator::SobWarehouseItemMoveStack(CQelSLGlobal::FindAvatarSerial(), m.hSrcItem, m.bySrcPlace,
                                                    m.bySrcPos, p.bySrcStackCount, m.hDestItem, m.byDestPlace,
                                                    m.byDestPos, p.byDestStackCount);
}

void PacketHandler_GSBankEndRes(const sGU_BANK_END_RES& p)
{
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kClosed, wh::kNoHandle, 0, 0);
}

// Only the records the body holds are read, whatever count it claims; the
// warehouse takes them as its profiles.
void PacketHandler_GSBankItemInfo(const sGU_BANK_ITEM_INFO& p)
{
    std::vector<sITEM_PROFILE> profiles;
    for (const SItemProfile& profile : p.aItemProfile)
        profiles.push_back(QelItemProfile(profile));
    CQelSLEventGenerator::SobWarehouseItemCreate(static_cast<std::uint8_t>(p.aItemProfile.size()), profiles.data());
}

void PacketHandler_GSBankKoldaInfo(const sGU_BANK_KOLDA_INFO& p)
{
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kMoneyIn, wh::kNoHandle, p.dwKolda, 0);
}

void PacketHandler_GSBankKoldaRes(const sGU_BANK_KOLDA_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::SobWarehouseUpdate(p.bIsSave == 1 ? wh::kMoneyIn : wh::kMoneyOut, p.hNpcHandle, p.dwKolda, 0);
}

// The bought item's profile, from the item record that follows the handle.
void PacketHandler_GSBankBuyRes(const sGU_BANK_BUY_RES& p)
{
    const SItemData& item = p.sItemData;
    sITEM_PROFILE profile{};
    profile.handle = p.hItem;
    profile.tblidx = item.itemTblidx;
    profile.byPlace = item.byPlace;
    profile.byPos = item.byPosition;
    profile.byStackcount = item.byStackcount;
    profile.byRank = item.byRank;
    profile.byCurDur = item.byCurrentDurability;
    profile.bNeedToIdentify = item.bNeedToIdentify;
    profile.byGrade = item.byGrade;
    std::copy(item.abyOptionSet.bytes.begin(), item.abyOptionSet.bytes.end(), profile.abyOptionSet);
    CQelSLEventGenerator::SobWarehouseItemCreate(1, &profile);
    CQelSLEventGenerator::SysMsg(wh::kNoHandle, "DST_WAREHOUSE_SUCCESS_BUY", 0);
}

// The deletion itself comes as an item notice.
void PacketHandler_GSBankItemDeleteRes(const sGU_BANK_ITEM_DELETE_RES& p) {}
