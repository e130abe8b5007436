// The game server's rank battle replies and notices: the arena board,
// joining and leaving, the match's start and cancellation, and the battle's
// teams, states, scores and end. The arena, result and score records pass
// on to the rank battle unread.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include <algorithm>
#include <span>
#include <string>

namespace vyrrankbattle_detail {

constexpr std::uint16_t kSuccess = 500;
constexpr int kTeamInfoBlockAt = 17;

const std::uint8_t* Bytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

} // namespace vyrrankbattle_detail

namespace rb = vyrrankbattle_detail;

void PacketHandler_GSRBInfoRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5254))
        CQelSLEventGenerator::RBBoardInfo(rb::Bytes(data)[4], Vyr_Read<std::uint32_t>(data, 5), rb::Bytes(data)[9],
                                          rb::Bytes(data) + 10);
}

void PacketHandler_GSRBJoinRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5255)) {
        CQelSLEventGenerator::RBJoinFail();
        return;
    }
    CQelSLEventGenerator::RBJoin(true, Vyr_Read<std::uint32_t>(data, 4), Vyr_Read<std::uint32_t>(data, 8),
                                 Vyr_Read<std::uint32_t>(data, 12), rb::Bytes(data)[16], rb::Bytes(data) + 17);
}

void PacketHandler_GSRBJoinNfy(void* data, int)
{
    CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, Vyr_Read<std::uint32_t>(data, 2), 0, 0, nullptr);
}

void PacketHandler_GSRBLeaveRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5257))
        CQelSLEventGenerator::RBLeave();
}

void PacketHandler_GSRBLeaveNfy(void*, int)
{
    CQelSLEventGenerator::RBLeave();
}

void PacketHandler_GSRBMatchStartNfy(void* data, int)
{
    const auto result = Vyr_Read<std::int16_t>(data, 2);
    if (result != rb::kSuccess)
        Vyr_ShowResult(static_cast<std::uint16_t>(result), "");
    CQelSLEventGenerator::RBStart(result);
}

void PacketHandler_GSRBMatchCanceledNfy(void*, int)
{
    CQelSLEventGenerator::RBCancled();
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_RANKBATTLE_CANCELED", 0);
}

void PacketHandler_GSRBBattleStateUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattleStateUpdate(rb::Bytes(data)[2], rb::Bytes(data)[3]);
}

void PacketHandler_GSRBBattleTeamInfoNfy(void* data, int size)
{
    const std::size_t declared = Vyr_Read<std::uint16_t>(data, 15);
    const std::size_t present = static_cast<std::size_t>(size) - rb::kTeamInfoBlockAt;
    const std::span<const std::uint8_t> block(rb::Bytes(data) + rb::kTeamInfoBlockAt, std::min(declared, present));
    const auto members = Vyr_ReadVarField(block, Vyr_Read<std::uint16_t>(data, 7));
    const auto ownName = Vyr_ReadVarField(block, Vyr_Read<std::uint16_t>(data, 9));
    const auto enemyName = Vyr_ReadVarField(block, Vyr_Read<std::uint16_t>(data, 11));
    // A member count beyond the list's records names none that are not there.
    std::uint8_t count = rb::Bytes(data)[6];
    if (!members || count > members->size() / 6)
        count = members ? static_cast<std::uint8_t>(members->size() / 6) : 0;
    const std::wstring own = ownName ? Vyr_FromWireText(*ownName) : std::wstring();
    const std::wstring enemy = enemyName ? Vyr_FromWireText(*enemyName) : std::wstring();
    CQelSLEventGenerator::RBBattleTeamInfo(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint16_t>(data, 4), count,
                                           members ? members->data() : nullptr, own.c_str(), enemy.c_str());
}

void PacketHandler_GSRBBattlePlayerStateNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattlePlayerState(Vyr_Read<std::uint32_t>(data, 2), rb::Bytes(data)[6]);
}

void PacketHandler_GSRBBattleKillScoreUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattleKillScoreUpdate(rb::Bytes(data)[2], rb::Bytes(data)[3]);
}

void PacketHandler_GSRBBattleStageFinishNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattleStageFinish(rb::Bytes(data)[2], rb::Bytes(data) + 3);
}

void PacketHandler_GSRBBattleMatchFinishNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattleMatchFinish(rb::Bytes(data) + 2);
}

void PacketHandler_GSRBBattleEndNfy(void* data, int)
{
    CQelSLEventGenerator::RBBattleEnd(rb::Bytes(data)[2]);
}

void PAcketHandler_GSRBForcedEndNfy(void*, int)
{
    CQelSLEventGenerator::RBForcedEnd();
}

void PacketHandler_GSRBTotalScoreUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::RBTotalScoreUpdate(rb::Bytes(data)[2], rb::Bytes(data) + 3);
}
