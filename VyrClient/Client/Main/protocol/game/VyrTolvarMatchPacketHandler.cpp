// The game server's notices of the tournament's three match kinds (the minor
// or preliminary, the major and the final match): states, players, scores and
// the ends of stages and matches, each one simulation message. The score
// records pass on unread.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include <algorithm>

namespace vyrtolvarmatch_detail {

constexpr std::size_t kTeamScoreAt = 3;

const sMATCH_SCORE* Score(const void* data, std::size_t at)
{
    return reinterpret_cast<const sMATCH_SCORE*>(static_cast<const std::uint8_t*>(data) + at);
}

std::uint8_t Byte(const void* data, std::size_t at)
{
    return Vyr_Read<std::uint8_t>(data, at);
}

} // namespace vyrtolvarmatch_detail

namespace vtm = vyrtolvarmatch_detail;

// u8 state, u8 flag, u8 stage, u32 time.
void PacketHandler_GUMinorMatchStateUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::MinorMatchStateUpdate(vtm::Byte(data, 2), vtm::Byte(data, 4),
                                                Vyr_Read<std::uint32_t>(data, 5), vtm::Byte(data, 3));
}

void PacketHandler_GUMajorMatchStateUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::MajorMatchStateUpdate(vtm::Byte(data, 2), vtm::Byte(data, 4),
                                                Vyr_Read<std::uint32_t>(data, 5), vtm::Byte(data, 3));
}

void PacketHandler_GUFinalMatchStateUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::FinalMatchStateUpdate(vtm::Byte(data, 2), vtm::Byte(data, 4),
                                                Vyr_Read<std::uint32_t>(data, 5), vtm::Byte(data, 3));
}

void PacketHandler_GUMinorMatchPlayerStateNfy(void* data, int)
{
    CQelSLEventGenerator::MinorMatchPlayerState(Vyr_Read<std::uint32_t>(data, 2), vtm::Byte(data, 6));
}

void PacketHandler_GUMajorMatchPlayerStateNfy(void* data, int)
{
    CQelSLEventGenerator::MajorMatchPlayerState(Vyr_Read<std::uint32_t>(data, 2), vtm::Byte(data, 6));
}

void PacketHandler_GUFinalMatchPlayerStateNfy(void* data, int)
{
    CQelSLEventGenerator::FinalMatchPlayerState(Vyr_Read<std::uint32_t>(data, 2), vtm::Byte(data, 6));
}

void PacketHandler_GUMinorMatchUpdateScoreNfy(void* data, int)
{
    CQelSLEventGenerator::MinorMatchUpdateScore(Vyr_Read<std::uint16_t>(data, 2), vtm::Byte(data, 4),
                                                Vyr_Read<std::uint32_t>(data, 5), Vyr_Read<std::uint32_t>(data, 9));
}

// The count is the server's: only the records the packet holds are read.
void PacketHandler_GUMinorMatchTeamScoreNfy(void* data, int length)
{
    const std::size_t held =
        (static_cast<std::size_t>(length) - vtm::kTeamScoreAt) / sizeof(sMATCH_MINORMATCH_TEAM_SCORE);
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(vtm::Byte(data, 2), held));
    CQelSLEventGenerator::MinorMatchTeamScore(count, reinterpret_cast<const sMATCH_MINORMATCH_TEAM_SCORE*>(
                                                         static_cast<const std::uint8_t*>(data) + vtm::kTeamScoreAt));
}

void PacketHandler_GUMajorMatchUpdateScoreNfy(void* data, int)
{
    CQelSLEventGenerator::MajorMatchUpdateScore(vtm::Score(data, 2));
}

void PacketHandler_GUFinalMatchUpdateScoreNfy(void* data, int)
{
    CQelSLEventGenerator::FinalMatchUpdateScore(vtm::Score(data, 2));
}

void PacketHandler_GUMinorMatchStageFinishNfy(void* data, int)
{
    CQelSLEventGenerator::MinorMatchStageFinish(vtm::Byte(data, 2), Vyr_Read<std::uint16_t>(data, 3));
}

// u8 result, u16 winner, the score, u8 flag.
void PacketHandler_GUMajorMatchStageFinishNfy(void* data, int)
{
    CQelSLEventGenerator::MajorMatchStageFinish(vtm::Score(data, 5), Vyr_Read<std::uint16_t>(data, 3),
                                                vtm::Byte(data, 2), vtm::Byte(data, 7) != 0);
}

void PacketHandler_GUFinalMatchStageFinishNfy(void* data, int)
{
    CQelSLEventGenerator::FinalMatchStageFinish(vtm::Score(data, 5), Vyr_Read<std::uint16_t>(data, 3),
                                                vtm::Byte(data, 2), vtm::Byte(data, 7) != 0);
}

void PacketHandler_GUMinorMatchMatchFinishNfy(void* data, int)
{
    CQelSLEventGenerator::MinorMatchMatchFinish(vtm::Byte(data, 2), Vyr_Read<std::uint16_t>(data, 3),
                                                vtm::Byte(data, 5));
}

void PacketHandler_GUMajorMatchMatchFinishNfy(void* data, int)
{
    CQelSLEventGenerator::MajorMatchMatchFinish(vtm::Score(data, 5), Vyr_Read<std::uint16_t>(data, 3),
                                                vtm::Byte(data, 2));
}

void PacketHandler_GUFinalMatchMatchFinishNfy(void* data, int)
{
    CQelSLEventGenerator::FinalMatchMatchFinish(vtm::Score(data, 5), Vyr_Read<std::uint16_t>(data, 3),
                                                vtm::Byte(data, 2));
}
