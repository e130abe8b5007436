// The chat server's ranking boards: the rank-battle ladder's pages, the name
// search, the compare day's ranks and the time-machine quest records. Each
// reply frees its lock and goes to the board as a client event with its
// variable block; the record count never names more records than the block's
// entry holds.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vyrrankboard_detail {

constexpr std::uint16_t kChatSuccess = 300, kNameNotFound = 344;
constexpr std::size_t kRankEntryBytes = 16, kCompareRankBytes = 4;
// The block: a u16 the board does not read, the u16 data size, the data.
constexpr std::size_t kBlockHeadBytes = SVariableDataHead::kBytes;

// The block's data size is cut to the bytes that came, so that the board,
// which reads by it, stays inside them.
template <std::size_t N>
std::span<const std::uint8_t> BlockData(WireRest<N>& block, std::uint16_t opcode, int length)
{
    if (block.size < kBlockHeadBytes)
        return {};
    SVariableDataHead head;
    Vyr_ReadRecord(head, block.bytes.data(), kBlockHeadBytes);
    const std::uint16_t declared = head.wDataSize;
    const std::size_t held = block.size - kBlockHeadBytes;
    if (declared > held)
        Vyr_LogCutBlock(opcode, length, declared, held);
    const auto size = static_cast<std::uint16_t>(std::min<std::size_t>(declared, held));
    head.wDataSize = size;
    const auto written = Vyr_RecordBytes<kBlockHeadBytes>(head);
    std::copy(written.begin(), written.end(), block.bytes.begin());
    return {block.bytes.data() + kBlockHeadBytes, size};
}

// As many of the claimed records as the entry at `offset` holds; none when it cannot be read.
template <class Reply>
std::uint8_t RecordsPresent(Reply& p, int length, std::size_t recordBytes)
{
    const auto entry = Vyr_ReadVarField(BlockData(p.sData, Reply::kOpcode, length), p.wRankInfo);
    const std::size_t present = entry ? entry->size() / recordBytes : 0;
    return static_cast<std::uint8_t>(Vyr_CountPresent(Reply::kOpcode, length, p.byInfoCount, present));
}

template <std::size_t N>
void* Block(WireRest<N>& block)
{
    return block.bytes.data();
}

} // namespace vyrrankboard_detail

namespace rbd = vyrrankboard_detail;

// A failed page shows nothing: the board keeps what it had.
void PacketHandler_TURankBattle_Rank_List_Res(void* data, int length)
{
    Vyr_UnlockReply(TU_RANK_BATTLE_RANK_LIST_RES);
    sTU_RANKBATTLE_RANK_LIST_RES p;
    if (!Vyr_ReadPacket(p, data, length) || p.wResultCode != rbd::kChatSuccess)
        return;
    const std::uint8_t count = rbd::RecordsPresent(p, length, rbd::kRankEntryBytes);
    CVyrEventGenerator::RankBattleRankListRes(p.wResultCode, p.dwPage, p.byCompareDay, count, p.wRankInfo,
                                              rbd::Block(p.sData));
}

// A name nobody holds (344) goes to the board as an answer, which says so.
void PacketHandler_TURankBattle_Rank_Find_Character_Res(void* data, int length)
{
    Vyr_UnlockReply(TU_RANK_BATTLE_RANK_FIND_CHARACTER_RES);
    sTU_RANKBATTLE_RANK_FIND_CHARACTER_RES p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode != rbd::kChatSuccess && p.wResultCode != rbd::kNameNotFound) {
        Vyr_ShowResult(p.wResultCode, "sTU_RANKBATTLE_RANK_FIND_CHARACTER_RES");
        return;
    }
    const std::wstring name = Vyr_FromWireText(p.wszCharName.Bytes());
    const std::uint8_t count = rbd::RecordsPresent(p, length, rbd::kRankEntryBytes);
    CVyrEventGenerator::RankBattleRankFindCharacterRes(p.wResultCode, p.dwPage, p.byCompareDay, name.c_str(), count,
                                                       p.wRankInfo, rbd::Block(p.sData));
}

void PacketHandler_TURankBattle_Rank_Compare_Day_Res(void* data, int length)
{
    Vyr_UnlockReply(TU_RANK_BATTLE_RANK_COMPARE_DAY_RES);
    sTU_RANKBATTLE_RANK_COMPARE_DAY_RES p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode != rbd::kChatSuccess) {
        Vyr_ShowResult(p.wResultCode, "TU_RANKBATTLE_RANK_COMPARE_DAY_RES");
        return;
    }
    const std::size_t recordBytes = p.bIsFullList ? rbd::kRankEntryBytes : rbd::kCompareRankBytes;
    const std::uint8_t count = rbd::RecordsPresent(p, length, recordBytes);
    CVyrEventGenerator::RankBattleRankCompareDayRes(p.wResultCode, p.dwPage, p.byCompareDay, p.bIsFullList, count,
                                                    p.wRankInfo, p.wRankInfo, rbd::Block(p.sData));
}

void PacketHandler_TUTMQ_Record_List_Res(void* data, int length)
{
    Vyr_UnlockReply(TU_TMQ_RECORD_LIST_RES);
    sTU_TMQ_RECORD_LIST_RES p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode != rbd::kChatSuccess) {
        Vyr_ShowResult(p.wResultCode, "TU_VUR_RECORD_LIST_RES");
        return;
    }
    rbd::BlockData(p.sData, TU_TMQ_RECORD_LIST_RES, length);
    CVyrEventGenerator::VURRecordListRes(p.wResultCode, p.dwValue, p.byFirst, p.bySecond, rbd::Block(p.sData));
}

void PacketHandler_TUTMQ_Member_List_Res(void* data, int length)
{
    Vyr_UnlockReply(TU_TMQ_MEMBER_LIST_RES);
    sTU_TMQ_MEMBER_LIST_RES p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode != rbd::kChatSuccess) {
        Vyr_ShowResult(p.wResultCode, "TU_VUR_MEMBER_LIST_RES");
        return;
    }
    rbd::BlockData(p.sData, TU_TMQ_MEMBER_LIST_RES, length);
    CVyrEventGenerator::VURMemberListRes(p.wResultCode, p.dwValue, p.byFirst, p.bySecond, rbd::Block(p.sData));
}
