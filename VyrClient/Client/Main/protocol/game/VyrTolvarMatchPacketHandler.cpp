// The game server's notices of the tournament's three match kinds (the minor
// or preliminary, the major and the final match): states, teams, players,
// scores, selections, the ends of stages and matches and the awards, each one
// simulation message. The score and selection records pass on unread.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrShared/VyrWire/packets/VyrTolvarMatchPackets.h"
#include "VyrShared/VyrWire/records/VyrMinorMatchRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace vyrtolvarmatch_detail {

// Length of the zeroed block that SVouchedBlock substitutes when no head can be read; Size() then
// reports 4.
constexpr std::size_t kBlockHead = 4;

// Score() casts a packet's score record straight to sMATCH_SCORE, so the two must stay equal in
// size. Only the size is checked here; a change to the order of fields has to be made in both
// types.
static_assert(sizeof(SMatchScoreRecord) == sizeof(sMATCH_SCORE));
// The team score handler decodes each record's bytes into SMinorMatchTeamScore, which must use up
// exactly one record.
static_assert(SMinorMatchTeamScore::kBytes == sizeof(SMinorMatchTeamScoreRecord));
// The selection handler copies sizeof abyData bytes out of each record, so equal sizes keep the
// copy from running past the record or leaving a tail unfilled.
static_assert(sizeof(SMinorMatchSelectionRecord) == sizeof(sMINORMATCH_SELECTION_DATA::abyData));

// The notice's variable block as its readers trust it: a block claiming more
// than the notice carries is copied with the size it really has, and logged.
class SVouchedBlock
{
public:
    // Ends in one of three ways: a block without a readable head becomes four zero bytes, a block
    // whose claim fits is used where it lies, and a block claiming too much is rebuilt in m_copy.
    // In the second case only a pointer is kept, so the bytes behind the span must outlive this
    // object.
    SVouchedBlock(std::span<const std::uint8_t> block, std::uint16_t opcode, int length)
    {
        CQelBodyReader reader(block);
        SMatchBlockHead head;
        if (!head.Read(reader)) {
            m_copy.assign(kBlockHead, 0);
            m_size = kBlockHead;
            return;
        }
        // The claim counts the data behind the head only. With 10 bytes left, a claim of 10 or 8
        // passes and the whole block is kept as it came, so Size() may exceed what the head
        // claims; a claim of 12 goes on to the copy.
        if (head.wDataSize <= reader.Remaining()) {
            m_pBlock = block.data();
            m_size = block.size();
            return;
        }
        const std::span<const std::uint8_t> held = reader.TakeRest(reader.Remaining());
        // Logged before the head is changed, since the report needs both numbers: a claim of 40
        // with 28 bytes left is logged as 40 and 28, and the copy's head then says 28.
        Vyr_LogCutBlock(opcode, length, head.wDataSize, held.size());
        head.wDataSize = static_cast<std::uint16_t>(held.size());
        CQelBodyWriter copy;
        head.Write(copy);
        copy.WriteBytes(held.data(), held.size());
        // The writer is gone when the constructor ends, so its bytes move into the member that
        // Get() can point to later.
        m_copy.assign(copy.Bytes().begin(), copy.Bytes().end());
        m_size = m_copy.size();
    }
    // The pointer may lead into m_copy, so it is good only while this object lives. The handlers
    // therefore keep the block as a named local until their event call has returned.
    const sVARIABLE_DATA* Get() const
    {
        return reinterpret_cast<const sVARIABLE_DATA*>(m_pBlock ? m_pBlock : m_copy.data());
    }
    // The bytes behind Get, the head included.
    std::uint16_t Size() const { return static_cast<std::uint16_t>(m_size); }

private:
    // Null means that m_copy holds the block; Get() chooses by this alone.
    const std::uint8_t* m_pBlock = nullptr;
    std::vector<std::uint8_t> m_copy;
    std::size_t m_size = 0;
};

// A view into the packet, not a copy: it is valid only as long as the packet the handler was
// given.
const sMATCH_SCORE* Score(const SMatchScoreRecord& score)
{
    return reinterpret_cast<const sMATCH_SCORE*>(score.bytes.data());
}

} // namespace vyrtolvarmatch_detail

namespace vtm = vyrtolvarmatch_detail;

// The three state notices carry the same four values in the same order; only the event raised
// tells the match kinds apart.
void PacketHandler_GUMinorMatchStateUpdateNfy(const sGU_MATCH_MINORMATCH_STATE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::MinorMatchStateUpdate(p.byMatchState, p.byStage, p.dwTime, p.byFlag);
}

void PacketHandler_GUMajorMatchStateUpdateNfy(const sGU_MATCH_MAJORMATCH_STATE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::MajorMatchStateUpdate(p.byMatchState, p.byStage, p.dwTime, p.byFlag);
}

void PacketHandler_GUFinalMatchStateUpdateNfy(const sGU_MATCH_FINALMATCH_STATE_UPDATE_NFY& p)
{
    CQelSLEventGenerator::FinalMatchStateUpdate(p.byMatchState, p.byStage, p.dwTime, p.byFlag);
}

void PacketHandler_GUMinorMatchPlayerStateNfy(const sGU_MATCH_MINORMATCH_PLAYER_STATE_NFY& p)
{
    CQelSLEventGenerator::MinorMatchPlayerState(p.hPc, p.byPcState);
}

void PacketHandler_GUMajorMatchPlayerStateNfy(const sGU_MATCH_MAJORMATCH_PLAYER_STATE_NFY& p)
{
    CQelSLEventGenerator::MajorMatchPlayerState(p.hPc, p.byPcState);
}

void PacketHandler_GUFinalMatchPlayerStateNfy(const sGU_MATCH_FINALMATCH_PLAYER_STATE_NFY& p)
{
    CQelSLEventGenerator::FinalMatchPlayerState(p.hPc, p.byPcState);
}

// The minor match sends its score as four plain values, where the major and final matches send a
// whole score record.
void PacketHandler_GUMinorMatchUpdateScoreNfy(const sGU_MATCH_MINORMATCH_UPDATE_SCORE_NFY& p)
{
    CQelSLEventGenerator::MinorMatchUpdateScore(p.wTeam, p.byScore, p.dwValue1, p.dwValue2);
}

// Takes the raw bytes and reads the packet itself, because SVouchedBlock needs the received length
// for its log entry. A packet that cannot be read raises no event.
void PacketHandler_GUMinorMatchTeamInfoNfy(void* data, int length)
{
    sGU_MATCH_MINORMATCH_TEAM_INFO_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const vtm::SVouchedBlock block(p.sData.View(), p.wOpCode, length);
    CQelSLEventGenerator::MinorMatchTeamInfo(p.byMatchIndex, p.byTeamCount, p.wTeamInfoIndex, block.Get(),
                                             block.Size());
}

// Works as the minor match's does, with the match depth passed ahead of the match index; the final
// match follows the same order.
void PacketHandler_GUMajorMatchTeamInfoNfy(void* data, int length)
{
    sGU_MATCH_MAJORMATCH_TEAM_INFO_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const vtm::SVouchedBlock block(p.sData.View(), p.wOpCode, length);
    CQelSLEventGenerator::MajorMatchTeamInfo(p.byMatchDepth, p.byMatchIndex, p.byTeamCount, p.wTeamInfoIndex,
                                             block.Get(), block.Size());
}

void PacketHandler_GUFinalMatchTeamInfoNfy(void* data, int length)
{
    sGU_MATCH_FINALMATCH_TEAM_INFO_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const vtm::SVouchedBlock block(p.sData.View(), p.wOpCode, length);
    CQelSLEventGenerator::FinalMatchTeamInfo(p.byMatchDepth, p.byMatchIndex, p.byTeamCount, p.wTeamInfoIndex,
                                             block.Get(), block.Size());
}

// Only the records the packet holds are read, 15 at most.
void PacketHandler_GUMinorMatchSelectionNfy(const sGU_MATCH_MINORMATCH_SELECTION_NFY& p)
{
    // Zeroed first, so entries past the received count reach the event as zeros.
    sMINORMATCH_SELECTION_DATA selection[kMinorMatchSelections]{};
    // The list's own size is the only bound on this loop, so kMinorMatchSelections must not fall
    // below what the packet's list can hold.
    for (std::size_t i = 0; i < p.aSelection.size(); ++i)
        std::copy_n(p.aSelection[i].bytes.begin(), sizeof selection[i].abyData, selection[i].abyData);
    CQelSLEventGenerator::MinorMatchSelection(p.wTeam, static_cast<std::uint8_t>(p.aSelection.size()), selection);
}

void PacketHandler_GUAwardNfy(void* data, int length)
{
    sGU_MATCH_AWARDING_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const vtm::SVouchedBlock block(p.sData.View(), p.wOpCode, length);
    // Unlike the team notices, no size goes along, so the size in the block's own head is the only
    // length handed over. This is why the block has to pass through SVouchedBlock first.
    CQelSLEventGenerator::AwardInfo(p.awTeamNameIndex.items.data(), block.Get());
}

// The count is the server's: only the records the packet holds are read.
void PacketHandler_GUMinorMatchTeamScoreNfy(const sGU_MATCH_MINORMATCH_TEAM_SCORE_NFY& p)
{
    // The event keeps 15; the rest are not read.
    sMATCH_MINORMATCH_TEAM_SCORE scores[SQelEventMinorMatchTeamScore::kMaxTeams]{};
    // The array sets the limit: with room for 15, a packet of 20 records gives a count of 15, and
    // one of 6 gives 6.
    const std::size_t count = std::min<std::size_t>(p.aTeamScore.size(), std::size(scores));
    for (std::size_t i = 0; i < count; ++i) {
        SMinorMatchTeamScore record;
        // Decoded field by field instead of cast, so the event's score type need not share the
        // wire record's layout.
        Vyr_ReadRecord(record, p.aTeamScore[i].bytes);
        scores[i] = {record.wTeamIndex, record.byScore};
    }
    // The clipped count is sent, not the packet's, so it never exceeds the entries filled above.
    CQelSLEventGenerator::MinorMatchTeamScore(static_cast<std::uint8_t>(count), scores);
}

void PacketHandler_GUMajorMatchUpdateScoreNfy(const sGU_MATCH_MAJORMATCH_UPDATE_SCORE_NFY& p)
{
    CQelSLEventGenerator::MajorMatchUpdateScore(vtm::Score(p.sScore));
}

void PacketHandler_GUFinalMatchUpdateScoreNfy(const sGU_MATCH_FINALMATCH_UPDATE_SCORE_NFY& p)
{
    CQelSLEventGenerator::FinalMatchUpdateScore(vtm::Score(p.sScore));
}

// The result comes before the winner here; the major and final stage events take the score first,
// then the winner, then the result. Check the order when copying one handler to another, as these
// are plain numbers.
void PacketHandler_GUMinorMatchStageFinishNfy(const sGU_MATCH_MINORMATCH_STAGE_FINISH_NFY& p)
{
    CQelSLEventGenerator::MinorMatchStageFinish(p.byStageResult, p.wStageWinner);
}

void PacketHandler_GUMajorMatchStageFinishNfy(const sGU_MATCH_MAJORMATCH_STAGE_FINISH_NFY& p)
{
    CQelSLEventGenerator::MajorMatchStageFinish(vtm::Score(p.sScore), p.wStageWinner, p.byStageResult, p.byFlag != 0);
}

void PacketHandler_GUFinalMatchStageFinishNfy(const sGU_MATCH_FINALMATCH_STAGE_FINISH_NFY& p)
{
    CQelSLEventGenerator::FinalMatchStageFinish(vtm::Score(p.sScore), p.wStageWinner, p.byStageResult, p.byFlag != 0);
}

// Only the minor match's finish has this extra value; the other two pass their final score record
// instead.
void PacketHandler_GUMinorMatchMatchFinishNfy(const sGU_MATCH_MINORMATCH_MATCH_FINISH_NFY& p)
{
    CQelSLEventGenerator::MinorMatchMatchFinish(p.byMatchResult, p.wMatchWinner, p.byValue);
}

void PacketHandler_GUMajorMatchMatchFinishNfy(const sGU_MATCH_MAJORMATCH_MATCH_FINISH_NFY& p)
{
    CQelSLEventGenerator::MajorMatchMatchFinish(vtm::Score(p.sScore), p.wMatchWinner, p.byMatchResult);
}

void PacketHandler_GUFinalMatchMatchFinishNfy(const sGU_MATCH_FINALMATCH_MATCH_FINISH_NFY& p)
{
    CQelSLEventGenerator::FinalMatchMatchFinish(vtm::Score(p.sScore), p.wMatchWinner, p.byMatchResult);
}
