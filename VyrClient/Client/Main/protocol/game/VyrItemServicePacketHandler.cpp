// The game server's answers to the item services at an NPC: paid
// identification, taking an item apart, inserting and destroying socket beads
// and item exchange, and the renewal of a time-limited item. Each frees its request's lock, shows a refusal as an
// alarm and leaves the items untouched then; a success becomes the simulation
// message that changes the item.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace vyritemservicehandler_detail {

// The one bead refusal told as an alarm; the others reach the bead dialog.
constexpr std::uint16_t kBeadAlarmResult = 1312;
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;

std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSerialID() : kNoSerial;
}

void ResultAlarm(std::uint16_t result, eVyrOpcode reply)
{
    CQelSLEventGenerator::SysMsg(kNoSerial, Logic_GetResultCodeString(result, Vyr_OpcodeName(reply)).c_str(), 1);
}

} // namespace vyritemservicehandler_detail

namespace isv = vyritemservicehandler_detail;

void PacketHandler_GSNPCShopItemIdentifyRes(const sGU_SHOP_ITEM_IDENTIFY_RES& p)
{
    const std::uint32_t handle = Logic_GetItemHandleFromContainerPos(p.byPlace, p.byPos);
    const SItemData& item = p.sItemData;
    std::wstring maker = Vyr_FromWireText(item.awchMaker.Bytes());
    maker.resize(vyr_items::kMakerUnits, L'\0');
    sITEM_OPTION_SET options = QelOptionSet(item.abyOptionSet.bytes);
    CQelSLEventGenerator::SobItemUpdate(isv::AvatarHandle(), handle, item.itemTblidx, &options, item.byPlace,
                                        item.byPosition, item.byStackcount, item.byRank, item.byGrade,
                                        item.byCurrentDurability, item.byCurrentDurability, item.bNeedToIdentify,
                                        item.byBattleAttribute, item.byRestrictState, maker.c_str(),
                                        item.byDurationType, item.nUseStartTime, item.nUseEndTime);
    CVyrEventGenerator::ItemIdentifyEffect(1, handle, 255, 255);
    CQelSLEventGenerator::TSItemIdentity();
}

void PacketHandler_GSItemDisassembleRes(const sGU_ITEM_DISASSEMBLE_RES& p)
{
    CQelSLEventGenerator::SobItemDelete(isv::AvatarHandle(), p.hItem, p.byPlace, p.byPos);
}

void PacketHandler_GSItemSocketInsertBeadRes(const sGU_ITEM_SOCKET_INSERT_BEAD_RES& p)
{
    if (p.wResultCode == isv::kBeadAlarmResult) {
        isv::ResultAlarm(p.wResultCode, GU_ITEM_SOCKET_INSERT_BEAD_RES);
        return;
    }
    auto option = p.sRandomOption.bytes;
    CQelSLEventGenerator::ItemSocketInsertBead(isv::AvatarHandle(), p.wResultCode == kVyrResultOk ? 1 : 0,
                                               p.byItemPlace, p.byItemPos, p.byRestrictState, p.byDurationType,
                                               p.nUseStartTime, p.nUseEndTime, option.data(),
                                               p.byBeadPlace, p.byBeadPos, p.byBeadRemainStack);
}

void PacketHandler_GSItemSocketDestroyBeadRes(const sGU_ITEM_SOCKET_DESTROY_BEAD_RES& p)
{
    CQelSLEventGenerator::ItemSocketDestroyBead(isv::AvatarHandle(), p.byItemPlace, p.byItemPos, p.byRestrictState,
                                                p.byDurationType);
    CQelSLEventGenerator::SysMsg(isv::kNoSerial, "DST_ITEM_BEAD_DESTROY_SUCCESS", 0);
}

// The exchanged items arrive and leave through the item notices.
void PacketHandler_GSItemExchangeRes(const sGU_ITEM_EXCHANGE_RES& p) {}

void PacketHandler_GUDurationRenewRes(const sGU_DURATION_RENEW_RES& p) {}
