// The game server's notices of the tournament's three match kinds (the minor
// or preliminary, the major and the final match): states, teams, players,
// scores, selections, the ends of stages and matches and the awards, each one
// simulation message. The score and selection records pass on unread.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vyrtolvarmatch_detail {

constexpr std::size_t kTeamScoreAt = 3;
constexpr std::size_t kSelectionAt = 5;
constexpr std::size_t kBlockHead = 4; // two bytes, then the u16 size of the data after them
constexpr std::size_t kMaxSelections = 15;

// The notice's variable block as its readers trust it: a block claiming more
// than the notice carries is copied with the size it really has.
class SVouchedBlock
{
public:
    SVouchedBlock(void* data, int length, std::size_t at)
    {
        const std::size_t present = static_cast<std::size_t>(std::max(length, 0)) > at ? length - at : 0;
        const auto* block = static_cast<const std::uint8_t*>(data) + at;
        if (present < kBlockHead) {
            m_copy.assign(kBlockHead, 0);
            return;
        }
        const std::size_t claimed = Vyr_Read<std::uint16_t>(block, 2);
        if (kBlockHead + claimed <= present) {
            m_pBlock = block;
            return;
        }
        m_copy.assign(block, block + present);
        const auto held = static_cast<std::uint16_t>(present - kBlockHead);
        std::memcpy(m_copy.data() + 2, &held, sizeof held);
    }
    const sVARIABLE_DATA* Get() const
    {
        return reinterpret_cast<const sVARIABLE_DATA*>(m_pBlock ? m_pBlock : m_copy.data());
    }

private:
    const std::uint8_t* m_pBlock = nullptr;
    std::vector<std::uint8_t> m_copy;
};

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

// u8 match, u8 team count, u16 team array, the variable block.
void PacketHandler_GUMinorMatchTeamInfoNfy(void* data, int length)
{
    const vtm::SVouchedBlock block(data, length, 6);
    CQelSLEventGenerator::MinorMatchTeamInfo(vtm::Byte(data, 2), vtm::Byte(data, 3), Vyr_Read<std::uint16_t>(data, 4),
                                             block.Get());
}

// u8 depth, u8 match, u8 team count, u16 team array, the variable block.
void PacketHandler_GUMajorMatchTeamInfoNfy(void* data, int length)
{
    const vtm::SVouchedBlock block(data, length, 7);
    CQelSLEventGenerator::MajorMatchTeamInfo(vtm::Byte(data, 2), vtm::Byte(data, 3), vtm::Byte(data, 4),
                                             Vyr_Read<std::uint16_t>(data, 5), block.Get());
}

void PacketHandler_GUFinalMatchTeamInfoNfy(void* data, int length)
{
    const vtm::SVouchedBlock block(data, length, 7);
    CQelSLEventGenerator::FinalMatchTeamInfo(vtm::Byte(data, 2), vtm::Byte(data, 3), vtm::Byte(data, 4),
                                             Vyr_Read<std::uint16_t>(data, 5), block.Get());
}

// u16 team, u8 count, the records; only those the packet holds are read.
void PacketHandler_GUMinorMatchSelectionNfy(void* data, int length)
{
    const std::size_t held =
        (static_cast<std::size_t>(length) - vtm::kSelectionAt) / sizeof(sMINORMATCH_SELECTION_DATA);
    const auto count =
        static_cast<std::uint8_t>(std::min<std::size_t>({vtm::Byte(data, 4), held, vtm::kMaxSelections}));
    CQelSLEventGenerator::MinorMatchSelection(Vyr_Read<std::uint16_t>(data, 2), count,
                                              reinterpret_cast<const sMINORMATCH_SELECTION_DATA*>(
                                                  static_cast<const std::uint8_t*>(data) + vtm::kSelectionAt));
}

// Four u16 values, then the variable block.
void PacketHandler_GUAwardNfy(void* data, int length)
{
    const vtm::SVouchedBlock block(data, length, 10);
    std::uint16_t teams[4];
    for (int i = 0; i < 4; ++i)
        teams[i] = Vyr_Read<std::uint16_t>(data, 2 + 2 * i);
    CQelSLEventGenerator::AwardInfo(teams, block.Get());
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
