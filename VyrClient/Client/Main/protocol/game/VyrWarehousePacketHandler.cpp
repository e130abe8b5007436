// The warehouse's replies: its loading, opening and closing, its items and
// money, the moves into and out of it, what it sells and what it deletes.
// A failed reply shows its result, named by the reply when the code has no
// name of its own.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vyrwarehousepackethandler_detail {

constexpr std::uint16_t kOk = 500;
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
// Warehouse update kinds.
enum : std::uint32_t { kLoaded = 0, kOpened = 1, kMoneyIn = 3, kMoneyOut = 4, kClosed = 5 };
constexpr std::size_t kItemRecords = 4;
constexpr std::size_t kBoughtItem = 12;

// Frees the reply's lock; true when its result (at `at`) is a success, else shows it.
bool Succeeded(const void* data, std::size_t at, int reply, const char* name)
{
    Vyr_UnlockReply(reply);
    const auto result = Vyr_Read<std::uint16_t>(data, at);
    if (result == kOk)
        return true;
    Vyr_ShowResult(result, name);
    return false;
}

} // namespace vyrwarehousepackethandler_detail

namespace wh = vyrwarehousepackethandler_detail;

void PacketHandler_GSBankLoadReq(void* data, int)
{
    if (wh::Succeeded(data, 6, 5518, "GU_BANK_LOAD_RES"))
        CQelSLEventGenerator::SobWarehouseUpdate(wh::kLoaded, Vyr_Read<std::uint32_t>(data, 2), 0, 0);
}

void PacketHandler_GSBankStartRes(void* data, int)
{
    Vyr_UnlockReply(5178);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != wh::kOk) {
        // The warehouse window that waited for the opening closes first.
        CVyrEventGenerator::DialogEvent(7, 0, 103, 0, 0);
        Vyr_ShowResult(result, "GU_BANK_START_RES");
        return;
    }
    if (CQelWorldConcept* world = CQelWorldConcept::GetInstance())
        if (CQelWorldConceptController* talk = world->GetWorldConceptController(WORLD_PLAY_NPC_COMMU))
            talk->ChangeState(7);
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kOpened, Vyr_Read<std::uint32_t>(data, 2), 0, 0);
}

void PacketHandler_GSBankMoveRes(void* data, int)
{
    if (!wh::Succeeded(data, 18, 5179, "GU_BANK_MOVE_RES"))
        return;
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::SobWarehouseItemMove(CQelSLGlobal::FindAvatarSerial(), Vyr_Read<std::uint32_t>(data, 6),
                                               Vyr_Read<std::uint8_t>(data, 14), Vyr_Read<std::uint8_t>(data, 15),
                                               Vyr_Read<std::uint32_t>(data, 10), Vyr_Read<std::uint8_t>(data, 16),
                                               Vyr_Read<std::uint8_t>(data, 17));
}

void PacketHandler_GSBankStackRes(void* data, int)
{
    if (!wh::Succeeded(data, 20, 5180, "GU_BANK_MOVE_STACK_RES"))
        return;
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::SobWarehouseItemMoveStack(
        CQelSLGlobal::FindAvatarSerial(), Vyr_Read<std::uint32_t>(data, 6), Vyr_Read<std::uint8_t>(data, 14),
        Vyr_Read<std::uint8_t>(data, 15), Vyr_Read<std::uint8_t>(data, 18), Vyr_Read<std::uint32_t>(data, 10),
        Vyr_Read<std::uint8_t>(data, 16), Vyr_Read<std::uint8_t>(data, 17), Vyr_Read<std::uint8_t>(data, 19));
}

void PacketHandler_GSBankEndRes(void* data, int)
{
    if (wh::Succeeded(data, 2, 5181, "GU_BANK_END_RES"))
        CQelSLEventGenerator::SobWarehouseUpdate(wh::kClosed, wh::kNoHandle, 0, 0);
}

// Only the records the body holds are read, whatever count it claims.
void PacketHandler_GSBankItemInfo(void* data, int length)
{
    const std::size_t room = length > static_cast<int>(wh::kItemRecords)
                                 ? (static_cast<std::size_t>(length) - wh::kItemRecords) / sizeof(sITEM_PROFILE)
                                 : 0;
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(Vyr_Read<std::uint8_t>(data, 3), room));
    CQelSLEventGenerator::SobWarehouseItemCreate(count, static_cast<std::uint8_t*>(data) + wh::kItemRecords);
}

void PacketHandler_GSBankKoldaInfo(void* data, int)
{
    CQelSLEventGenerator::SobWarehouseUpdate(wh::kMoneyIn, wh::kNoHandle, Vyr_Read<std::uint32_t>(data, 2), 0);
}

void PacketHandler_GSBankKoldaRes(void* data, int)
{
    if (!wh::Succeeded(data, 6, 5184, "GU_BANK_KOLDA_RES"))
        return;
    CVyrItemMoveLink::IconMoveEnd();
    const bool into = Vyr_Read<std::uint8_t>(data, 12) == 1;
    CQelSLEventGenerator::SobWarehouseUpdate(into ? wh::kMoneyIn : wh::kMoneyOut, Vyr_Read<std::uint32_t>(data, 2),
                                             Vyr_Read<std::uint32_t>(data, 8), 0);
}

// The bought item's profile, from the item record that follows the handle.
void PacketHandler_GSBankBuyRes(void* data, int)
{
    if (!wh::Succeeded(data, 6, 5185, "GU_BANK_BUY_RES"))
        return;
    const auto* item = static_cast<const std::uint8_t*>(data) + wh::kBoughtItem;
    sITEM_PROFILE profile{};
    profile.handle = Vyr_Read<std::uint32_t>(data, 8);
    profile.tblidx = Vyr_Read<std::uint32_t>(item, 8);
    profile.byPlace = item[16];
    profile.byPos = item[17];
    profile.byStackcount = item[18];
    profile.byRank = item[19];
    profile.byCurDur = item[20];
    profile.bNeedToIdentify = item[21];
    profile.byGrade = item[22];
    std::memcpy(profile.abyOptionSet, item + 59, sizeof profile.abyOptionSet);
    CQelSLEventGenerator::SobWarehouseItemCreate(1, &profile);
    CQelSLEventGenerator::SysMsg(wh::kNoHandle, "DST_WAREHOUSE_SUCCESS_BUY", 0);
}

// The deletion itself comes as an item notice.
void PacketHandler_GSBankItemDeleteRes(void* data, int)
{
    wh::Succeeded(data, 2, 5186, "GU_BANK_ITEM_DELETE_RES");
}
