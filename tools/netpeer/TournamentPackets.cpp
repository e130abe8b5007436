/*
 * Builds the tournament's packets and the demo's scripted runs of them. Packets with lists or
 * texts carry a TournamentBlock: each piece is added to it, Add returns the piece's offset, and
 * that offset goes into a packet field or a later record. Pieces must therefore be added before
 * whatever refers to them, and the block is copied into the packet last. The Demo functions that
 * return several bodies list them in sending order, and their match states continue from one
 * function to the next: arrival, then the fight or dice, then the finish or awarding.
 */
#include "tools/netpeer/TournamentPackets.h"

#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrTolvarPackets.h"
#include "VyrShared/VyrWire/packets/VyrTolvarMatchPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <cmath>

#include <cstring>

namespace vyr::netpeer {

namespace {

// The result code of the two replies built from sTU_ layouts; the sGU_ replies here use
// kVyrResultOk.
constexpr std::uint16_t kChatOk = 300;

// Low byte first: 0x1234 is stored as 34 12.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The position gives the entry's id: name i belongs to id 100 + i, so 103 is Rin. The results and
// the individual information rely on this order.
const char16_t* const kDemoNames[32] = {u"Kael",  u"Bea",   u"Tomi", u"Rin",   u"Oda",   u"Lia",  u"Nico",  u"Sora",
                                        u"Iker",  u"Maya",  u"Duna", u"Leo",   u"Vera",  u"Hugo", u"Alba",  u"Enzo",
                                        u"Noa",   u"Pablo", u"Yara", u"Gael",  u"Irene", u"Teo",  u"Luna",  u"Marco",
                                        u"Sofia", u"Dario", u"Elsa", u"Bruno", u"Clara", u"Omar", u"Nerea", u"Ivan"};

} // namespace

// Appends a length and the bytes, and returns where the length starts. Offsets count from the
// start of m_data and leave out the four bytes that Bytes() puts in front. They are 16 bits wide,
// so pieces must start below 0xFFFF, the value used here for "no record".
std::uint16_t TournamentBlock::Add(const std::vector<std::uint8_t>& bytes)
{
    const auto at = static_cast<std::uint16_t>(m_data.size());
    const std::size_t n = bytes.size();
    if (n < 0x80) {
        m_data.push_back(static_cast<std::uint8_t>(n));
    } else {
        // Lengths from 128 up take two bytes: the low seven bits with the top bit set, then the
        // rest. 300 becomes AC 02, since 300 & 0x7F is 0x2C and 300 >> 7 is 2. The second byte
        // limits a piece to 32767 bytes.
        m_data.push_back(static_cast<std::uint8_t>(0x80 | (n & 0x7F)));
        m_data.push_back(static_cast<std::uint8_t>(n >> 7));
    }
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    return at;
}

// Two bytes per UTF-16 unit and no terminator; the length in front counts bytes, so "Kael" is
// stored as 8 and then 8 bytes.
std::uint16_t TournamentBlock::AddText(const std::u16string& text)
{
    std::vector<std::uint8_t> bytes;
    for (char16_t c : text)
        Put16(bytes, static_cast<std::uint16_t>(c));
    return Add(bytes);
}

// The records gather in a buffer of their own while each name goes straight into the block;
// otherwise the names would land between the records. An entry takes 5 bytes, so the demo's 32
// entries make 160 bytes with the length A0 01.
std::uint16_t TournamentBlock::AddEntries(const std::vector<TournamentEntry>& entries)
{
    std::vector<std::uint8_t> records;
    for (const TournamentEntry& e : entries) {
        const std::uint16_t name = AddText(e.name);
        Put16(records, e.id);
        records.push_back(e.dojo);
        Put16(records, name);
    }
    return Add(records);
}

// Each result takes 11 bytes. The block stores just the total byte length, 33 for three results,
// so the packet has to carry the count itself.
std::uint16_t TournamentBlock::AddResults(const std::vector<TournamentResult>& results)
{
    std::vector<std::uint8_t> records;
    for (const TournamentResult& r : results) {
        records.push_back(r.depth);
        records.push_back(r.number);
        records.push_back(r.result);
        Put16(records, r.winner);
        Put16(records, r.slot0);
        Put16(records, r.slot1);
        records.push_back(r.score0);
        records.push_back(r.score1);
    }
    return Add(records);
}

// Puts a zero word and the data's size before the data. The size is written in 16 bits, so the
// data must stay under 65536 bytes. The block itself is unchanged, and pieces added later don't
// reach a copy already taken.
std::vector<std::uint8_t> TournamentBlock::Bytes() const
{
    std::vector<std::uint8_t> block;
    Put16(block, 0);
    Put16(block, static_cast<std::uint16_t>(m_data.size()));
    block.insert(block.end(), m_data.begin(), m_data.end());
    return block;
}

// Ids run from 100 to 131. Entry 3, Rin, is the one with dojo 1; DemoTournamentIndividualInfoRes
// sets a byte for the same entry, so change both together.
std::vector<TournamentEntry> DemoTournamentEntries()
{
    std::vector<TournamentEntry> entries;
    for (std::uint16_t i = 0; i < 32; ++i)
        entries.push_back(
            {static_cast<std::uint16_t>(100 + i), static_cast<std::uint8_t>(i == 3 ? 1 : 0), kDemoNames[i]});
    return entries;
}

// Match n of this round pairs ids 100 + 2n and 101 + 2n: match 8 is 116 against 117, Noa and
// Pablo. The winner is given as an id and has to be one of the two slots.
std::vector<TournamentResult> DemoTournamentResults()
{
    // Kael beat Bea and Tomi beat Rin in the first round; Noa beat Pablo in the second half.
    return {{4, 0, 2, 100, 100, 101, 2, 1}, {4, 1, 2, 102, 102, 103, 2, 0}, {4, 8, 2, 116, 116, 117, 2, 1}};
}

// Both offsets must come from this same block, or be 0xFFFF for a list that isn't there; nothing
// here checks them.
Bytes TolvarTournamentIndividualListRes(const TournamentBlock& block, std::uint16_t entriesAt, std::uint8_t resultCount,
                                        std::uint16_t resultsAt)
{
    sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES p;
    p.wResultCode = kChatOk;
    p.wListValue = entriesAt;
    p.byValue = resultCount;
    p.wValue = resultsAt;
    p.sData.Set(block.Bytes());
    return Wire(p);
}

Bytes DemoTournamentIndividualListRes(bool withEntries)
{
    TournamentBlock block;
    // 0xFFFF stands for no entry list. The results are added in both cases, and without entries
    // they start at offset 0.
    const std::uint16_t entries = withEntries ? block.AddEntries(DemoTournamentEntries()) : 0xFFFF;
    const std::vector<TournamentResult> results = DemoTournamentResults();
    const std::uint16_t at = block.AddResults(results);
    return TolvarTournamentIndividualListRes(block, entries, static_cast<std::uint8_t>(results.size()), at);
}

Bytes DemoTournamentIndividualInfoRes(std::uint16_t first, std::uint16_t second)
{
    TournamentBlock block;
    // Adds the texts first and the record after them, then returns the record's offset. Ids
    // outside 100 to 131 add nothing and give 0xFFFF, which also keeps the index into kDemoNames
    // within its 32 names.
    const auto record = [&block](std::uint16_t id) -> std::uint16_t {
        if (id < 100 || id >= 132)
            return 0xFFFF;
        const int i = id - 100;
        const std::uint16_t name = block.AddText(kDemoNames[i]);
        const std::uint16_t guild = block.AddText(i % 2 ? u"Grulla" : u"Tortuga");
        // The record is 24 bytes in a fixed order, so a field added or moved shifts all that
        // follow. For id 103, i is 3: the name is Rin, the guild Grulla, the two bytes after the
        // name offset are 3 and 33, and the points are 1030.
        std::vector<std::uint8_t> r;
        Put16(r, id);
        r.push_back(0);
        r.insert(r.end(), 4, 0);
        Put16(r, name);
        r.push_back(static_cast<std::uint8_t>(i % 4));
        r.push_back(static_cast<std::uint8_t>(30 + i));
        const float points = 1000.0f + 10.0f * static_cast<float>(i);
        std::uint8_t raw[4];
        // Copies the float's bytes as the machine holds them, which matches Put16's low-byte-first
        // order on a little-endian machine.
        std::memcpy(raw, &points, 4);
        r.insert(r.end(), raw, raw + 4);
        r.push_back(i == 3 ? 1 : 0);
        Put16(r, static_cast<std::uint16_t>(5 + i));
        Put16(r, 1);
        Put16(r, 2);
        Put16(r, guild);
        return block.Add(r);
    };
    sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES p;
    p.wResultCode = kChatOk;
    p.awValue.items[0] = record(first);
    p.awValue.items[1] = record(second);
    // Taken after both records, because each call to `record` still adds to the block.
    p.sData.Set(block.Bytes());
    return Wire(p);
}

Bytes TolvarStateInfoNfy()
{
    // An open adult tournament (8), number 7; individual registration open,
    // teams too; no entry.
    const std::int32_t next = 1893456000; // the next step, 2030-01-01
    const std::int32_t left = 3600;
    // The field is typed as four raw bytes, so the time is copied in bytewise, in the machine's
    // own byte order.
    auto nextStep = [&](WireBytes<4>& field) { std::memcpy(field.bytes.data(), &next, sizeof next); };
    STolvarStateBlockRecord block;
    block.sStateInfo.byState = 8;
    nextStep(block.sStateInfo.abyReserved);
    block.sStateInfo.nCountDown = left;
    block.sStateInfo.wStateTag = 7;
    // Each match type gets the same state, next step and countdown.
    for (STolvarMatchStateRecord& match : block.asMatchStateInfo.items) {
        match.byMatchState = 0;
        nextStep(match.abyReserved);
        match.nCountDown = left;
    }
    block.sJoinInfo.byJoinResult = 0;
    sGU_TOLVAR_STATE_INFO_NFY p;
    p.dwValue = 0;
    // The layout holds the state block as plain bytes, so the record is turned into its kBytes
    // bytes first.
    p.abyState.Set(Vyr_RecordBytes<STolvarStateBlockRecord::kBytes>(block));
    return Wire(p);
}

// Accepts the registration each time, with the same fixed values; a refusal can't be built with
// it.
Bytes TolvarJoinIndividualRes()
{
    sGU_TOLVAR_JOIN_INDIVIDUAL_RES p;
    p.wResultCode = kVyrResultOk;
    p.wValue = 103;
    p.byFlag = 0;
    return Wire(p);
}

// The result code is OK whatever `result` says: `result` travels as the third value, apart from
// the code.
Bytes TolvarJoinStateRes(std::uint8_t kind, std::uint8_t state, std::uint8_t result)
{
    sGU_TOLVAR_JOIN_STATE_RES p;
    p.wResultCode = kVyrResultOk;
    p.byValue1 = kind;
    p.byValue2 = state;
    p.byValue3 = result;
    return Wire(p);
}

// The tag 7 is the tournament number TolvarStateInfoNfy announces, so the two have to change
// together. The countdown and next step keep the layout's defaults.
Bytes TolvarUpdateStateNfy(std::uint8_t state)
{
    sGU_TOLVAR_UPDATE_STATE_NFY p;
    p.sStateInfo.byState = state;
    p.sStateInfo.wStateTag = 7;
    return Wire(p);
}

Bytes TolvarUpdateMatchStateNfy(std::uint8_t matchType, std::uint8_t state)
{
    sGU_TOLVAR_UPDATE_MATCH_STATE_NFY p;
    p.byMatchType = matchType;
    p.sMatchStateInfo.byMatchState = state;
    // The same next step as in TolvarStateInfoNfy, but with a countdown of 600 where that one has
    // 3600.
    const std::int32_t next = 1893456000;
    std::memcpy(p.sMatchStateInfo.abyReserved.bytes.data(), &next, 4);
    p.sMatchStateInfo.nCountDown = 600;
    return Wire(p);
}

namespace {

// The teams' array and members in a block; returns where the array starts.
std::uint16_t AddTourneyTeams(TournamentBlock& block, const std::vector<TourneyTeam>& teams)
{
    // Collected apart from the block, as the names and member lists of each team go into the block
    // first and would split the array. A team takes 8 bytes, so two teams make 16.
    std::vector<std::uint8_t> array;
    for (const TourneyTeam& team : teams) {
        std::vector<std::uint8_t> members;
        for (const auto& [serial, name] : team.members) {
            const std::uint16_t nameAt = block.AddText(name);
            // The serial goes low byte first: 0x01020304 is stored as 04 03 02 01.
            for (int i = 0; i < 4; ++i)
                members.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
            // Fighting, level 30, class 4, no guild, records 7, 9, 8.
            members.insert(members.end(), {1, 30, 4});
            // The name's offset closes the 17-byte member record; 0xFFFF is the guild offset of a
            // member without one.
            for (std::uint16_t v :
                 {std::uint16_t(0xFFFF), std::uint16_t(7), std::uint16_t(9), std::uint16_t(8), nameAt})
                Put16(members, v);
        }
        // A team without members still gets a piece of its own, a lone zero length, so its offset
        // stays usable.
        const std::uint16_t membersAt = block.Add(members);
        const std::uint16_t nameAt = block.AddText(team.name);
        Put16(array, team.index);
        Put16(array, nameAt);
        // The member count is one byte, so a team can list at most 255.
        array.insert(array.end(), {0, static_cast<std::uint8_t>(team.members.size())});
        Put16(array, membersAt);
    }
    return block.Add(array);
}

} // namespace

// The team count goes in the packet because the block knows the array's length in bytes only. The
// block is the same as for the major and final matches, but this packet has no depth.
Bytes MinorMatchTeamInfoNfy(const std::vector<TourneyTeam>& teams)
{
    TournamentBlock block;
    const std::uint16_t teamsAt = AddTourneyTeams(block, teams);
    sGU_MATCH_MINORMATCH_TEAM_INFO_NFY p;
    p.byTeamCount = static_cast<std::uint8_t>(teams.size());
    p.wTeamInfoIndex = teamsAt;
    p.sData.Set(block.Bytes());
    return Wire(p);
}

Bytes MajorMatchTeamInfoNfy(std::uint8_t depth, const std::vector<TourneyTeam>& teams)
{
    TournamentBlock block;
    const std::uint16_t teamsAt = AddTourneyTeams(block, teams);
    sGU_MATCH_MAJORMATCH_TEAM_INFO_NFY p;
    p.byMatchDepth = depth;
    p.byTeamCount = static_cast<std::uint8_t>(teams.size());
    p.wTeamInfoIndex = teamsAt;
    p.sData.Set(block.Bytes());
    return Wire(p);
}

// `enter` tells whether the state begins (1) or ends (0); a state that is both entered and left
// takes two packets, as state 6 does in DemoTourneyMajorFinish.
Bytes MajorMatchStateUpdateNfy(std::uint8_t state, bool enter, std::uint32_t time)
{
    sGU_MATCH_MAJORMATCH_STATE_UPDATE_NFY p;
    p.byMatchState = state;
    p.byFlag = enter ? 1 : 0;
    p.dwTime = time;
    return Wire(p);
}

// Blue's score comes first, then red's. Blue is the side the demos list as team 0.
Bytes MajorMatchStageFinishNfy(std::uint8_t blue, std::uint8_t red)
{
    sGU_MATCH_MAJORMATCH_STAGE_FINISH_NFY p;
    p.sScore.bytes = {blue, red};
    return Wire(p);
}

// Both fighters are other players, created before the team information names their handles. One
// stage has already ended 2 to 1 when state 5 starts.
std::vector<Bytes> DemoTourneyMajorArrival(const std::array<float, 3>& at, const std::array<float, 3>& facing)
{
    return {PlayerCreate(Ahead(kDemoTourneyBlue, at, facing, 7.0f, -2.0f), 1, u"Duna", 6.0f),
            PlayerCreate(Ahead(kDemoTourneyRed, at, facing, 7.0f, 2.0f), 1, u"Iker", 6.0f),
            MajorMatchTeamInfoNfy(
                4, {{0, u"Duna", {{kDemoTourneyBlue, u"Duna"}}}, {1, u"Iker", {{kDemoTourneyRed, u"Iker"}}}}),
            MajorMatchStateUpdateNfy(4, true, 0),
            MajorMatchStageFinishNfy(2, 1),
            MajorMatchStateUpdateNfy(5, true, 60000)};
}

std::vector<Bytes> DemoObservedPartyMatch(const std::array<float, 3>& at, const std::array<float, 3>& facing)
{
    // The names are sized by kDemoObservedSide: raising it without adding names leaves null
    // pointers that the loop would use as text, and lowering it below three doesn't compile.
    static constexpr const char16_t* kBlue[kDemoObservedSide] = {u"Duna", u"Iker", u"Sol"};
    static constexpr const char16_t* kRed[kDemoObservedSide] = {u"Brasa", u"Ceniza", u"Lumbre"};
    std::vector<Bytes> out;
    TourneyTeam blue{0, u"Lobos", {}}, red{1, u"Osos", {}};
    for (int i = 0; i < kDemoObservedSide; ++i) {
        // Handles are consecutive within a side, so the two base handles must lie at least
        // kDemoObservedSide apart or the sides would share players.
        const auto b = kDemoObservedBlue + static_cast<std::uint32_t>(i),
                   r = kDemoObservedRed + static_cast<std::uint32_t>(i);
        // The sides mirror each other: the last argument runs -1.5, -3 and -4.5 for blue, and 1.5,
        // 3 and 4.5 for red.
        out.push_back(
            PlayerCreate(Ahead(b, at, facing, 8.0f, -1.5f - 1.5f * static_cast<float>(i)), 1, kBlue[i], 6.0f));
        out.push_back(PlayerCreate(Ahead(r, at, facing, 8.0f, 1.5f + 1.5f * static_cast<float>(i)), 1, kRed[i], 6.0f));
        // The team lists reuse the handles and names of the creates above, so each member matches
        // a created player.
        blue.members.emplace_back(b, kBlue[i]);
        red.members.emplace_back(r, kRed[i]);
    }
    out.push_back(MajorMatchTeamInfoNfy(4, {blue, red}));
    out.push_back(MajorMatchStateUpdateNfy(4, true, 0));
    out.push_back(MajorMatchStateUpdateNfy(5, true, 60000));
    return out;
}

// The avatar is team 0 under its own handle and gets no create here; just the foe does. The first
// stage ends 1 to 0, the score DemoTourneyMajorFinish goes on from.
std::vector<Bytes> DemoTourneyMajorFight(std::uint32_t avatar, const std::array<float, 3>& at,
                                         const std::array<float, 3>& facing)
{
    return {PlayerCreate(Ahead(kDemoTourneyFoe, at, facing, 7.0f, 0.0f), 1, u"Sable", 6.0f),
            MajorMatchTeamInfoNfy(4, {{0, u"Lobos", {{avatar, u"Kael"}}}, {1, u"Osos", {{kDemoTourneyFoe, u"Sable"}}}}),
            MajorMatchStateUpdateNfy(4, true, 0), MajorMatchStageFinishNfy(1, 0),
            MajorMatchStateUpdateNfy(5, true, 60000)};
}

Bytes MajorMatchMatchFinishNfy(std::uint8_t result, std::uint16_t winner, std::uint8_t blue, std::uint8_t red)
{
    sGU_MATCH_MAJORMATCH_MATCH_FINISH_NFY p;
    p.byMatchResult = result;
    p.wMatchWinner = winner;
    p.sScore.bytes = {blue, red};
    return Wire(p);
}

// Continues DemoTourneyMajorFight, which stops with state 5 entered: it leaves 5, brings the score
// to 2 to 0, passes through 6 and ends the match in 7 with team 0 as winner.
std::vector<Bytes> DemoTourneyMajorFinish()
{
    return {MajorMatchStateUpdateNfy(5, false, 0), MajorMatchStageFinishNfy(2, 0),
            MajorMatchStateUpdateNfy(6, true, 0),  MajorMatchStateUpdateNfy(6, false, 0),
            MajorMatchStateUpdateNfy(7, true, 0),  MajorMatchMatchFinishNfy(2, 0, 2, 0)};
}

// The same block and fields as MajorMatchTeamInfoNfy, under the final's own layout.
Bytes FinalMatchTeamInfoNfy(std::uint8_t depth, const std::vector<TourneyTeam>& teams)
{
    TournamentBlock block;
    const std::uint16_t teamsAt = AddTourneyTeams(block, teams);
    sGU_MATCH_FINALMATCH_TEAM_INFO_NFY p;
    p.byMatchDepth = depth;
    p.byTeamCount = static_cast<std::uint8_t>(teams.size());
    p.wTeamInfoIndex = teamsAt;
    p.sData.Set(block.Bytes());
    return Wire(p);
}

Bytes FinalMatchStateUpdateNfy(std::uint8_t state, bool enter, std::uint32_t time)
{
    sGU_MATCH_FINALMATCH_STATE_UPDATE_NFY p;
    p.byMatchState = state;
    p.byFlag = enter ? 1 : 0;
    p.dwTime = time;
    return Wire(p);
}

Bytes FinalMatchStageFinishNfy(std::uint8_t blue, std::uint8_t red)
{
    sGU_MATCH_FINALMATCH_STAGE_FINISH_NFY p;
    p.sScore.bytes = {blue, red};
    return Wire(p);
}

// Each name is a separate text, and its offset goes in the slot of its place in `names`. With
// "Kael" first, the offsets begin 0 and 9, since his text takes one length byte and 8 bytes of
// name.
Bytes AwardingNfy(const std::array<std::u16string, 4>& names)
{
    TournamentBlock block;
    sGU_MATCH_AWARDING_NFY p;
    for (std::size_t i = 0; i < names.size(); ++i)
        p.awTeamNameIndex[i] = block.AddText(names[i]);
    p.sData.Set(block.Bytes());
    return Wire(p);
}

// The first of the final's three steps: it enters state 3, which DemoFinalStage leaves. Just the
// foe is created, as the avatar's handle comes from the caller.
std::vector<Bytes> DemoFinalArrival(std::uint32_t avatar, const std::array<float, 3>& at,
                                    const std::array<float, 3>& facing)
{
    return {PlayerCreate(Ahead(kDemoFinalFoe, at, facing, 7.0f, 0.0f), 1, kDemoFinalFoeName, 6.0f),
            FinalMatchTeamInfoNfy(
                0, {{0, u"Lobos", {{avatar, u"Kael"}}}, {1, u"Osos", {{kDemoFinalFoe, kDemoFinalFoeName}}}}),
            FinalMatchStateUpdateNfy(3, true, 0)};
}

// Needs DemoFinalArrival before it, whose state 3 it closes; the stage goes 1 to 0 to the avatar's
// team.
std::vector<Bytes> DemoFinalStage()
{
    return {FinalMatchStateUpdateNfy(3, false, 0), FinalMatchStateUpdateNfy(4, true, 0), FinalMatchStageFinishNfy(1, 0),
            FinalMatchStateUpdateNfy(5, true, 60000)};
}

// Follows DemoFinalStage. The names are sent once state 7 is entered, and state 9 comes after
// them.
std::vector<Bytes> DemoFinalAwarding()
{
    return {FinalMatchStateUpdateNfy(6, true, 0), FinalMatchStateUpdateNfy(6, false, 0),
            FinalMatchStateUpdateNfy(7, true, 0), AwardingNfy({u"Kael", kDemoFinalFoeName, u"Duna", u"Iker"}),
            FinalMatchStateUpdateNfy(9, true, 0)};
}

Bytes MinorMatchStateUpdateNfy(std::uint8_t state, bool enter)
{
    sGU_MATCH_MINORMATCH_STATE_UPDATE_NFY p;
    p.byMatchState = state;
    p.byFlag = enter ? 1 : 0;
    return Wire(p);
}

Bytes MinorMatchUpdateScoreNfy(std::uint16_t team, std::uint8_t kills)
{
    sGU_MATCH_MINORMATCH_UPDATE_SCORE_NFY p;
    p.wTeam = team;
    p.byScore = kills;
    return Wire(p);
}

// `winner` is written as given and isn't worked out from the numbers, so the caller has to keep
// the two in agreement.
Bytes MinorMatchSelectionNfy(std::uint16_t winner, const std::vector<std::pair<std::uint16_t, std::uint8_t>>& numbers)
{
    sGU_MATCH_MINORMATCH_SELECTION_NFY p;
    p.wTeam = winner;
    for (const auto& [team, number] : numbers) {
        // Pairs beyond the layout's array are dropped, so the count never passes its size.
        if (p.aSelection.count >= p.aSelection.items.size())
            break;
        // Three bytes per pair: the team low byte first, then its number. Team 0x0102 with 5
        // becomes 02 01 05.
        p.aSelection.items[p.aSelection.count++].bytes = {static_cast<std::uint8_t>(team),
                                                          static_cast<std::uint8_t>(team >> 8), number};
    }
    return Wire(p);
}

Bytes MinorMatchMatchFinishNfy(std::uint8_t result, std::uint16_t winner, std::uint8_t kills)
{
    sGU_MATCH_MINORMATCH_MATCH_FINISH_NFY p;
    p.byMatchResult = result;
    p.wMatchWinner = winner;
    p.byValue = kills;
    return Wire(p);
}

std::vector<Bytes> DemoTourneyArrival(std::uint32_t avatar, const std::array<float, 3>& at,
                                      const std::array<float, 3>& facing)
{
    // Height is ignored: just x and z give the heading, scaled to length 1. Facing x 3 and z 4 has
    // length 5 and gives 0.6 and 0.8.
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    // A facing with no x or z falls back to +z, which avoids dividing by zero.
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // Ahead of the avatar, facing it.
    constexpr float kForward = 6.0f;
    // The reversed heading turns the rival toward the avatar. With 0.6 and 0.8 it stands 3.6 along
    // x and 4.8 along z from the avatar, at the same height.
    ObjectPlacement rival{.handle = kDemoTourneyRival, .direction = {-fx, 0, -fz}};
    rival.position[0] = at[0] + fx * kForward;
    rival.position[1] = at[1];
    rival.position[2] = at[2] + fz * kForward;
    return {PlayerCreate(rival, 1, kDemoTourneyRivalName, 6.0f),
            MinorMatchTeamInfoNfy({{kDemoTourneyTeam, u"Lobos", {{avatar, u"Kael"}}},
                                   {kDemoTourneyRivalTeam, u"Osos", {{kDemoTourneyRival, kDemoTourneyRivalName}}}}),
            MinorMatchStateUpdateNfy(2, true)};
}

// Starts by leaving state 2, which DemoTourneyArrival entered, so it has to follow it. The
// avatar's team is named winner with 5 against 2.
std::vector<Bytes> DemoTourneyDice()
{
    // The stage is readied and the avatar's team scores its kill before the dice.
    return {MinorMatchStateUpdateNfy(2, false),
            MinorMatchStateUpdateNfy(5, true),
            MinorMatchUpdateScoreNfy(kDemoTourneyTeam, 1),
            MinorMatchStateUpdateNfy(5, false),
            MinorMatchStateUpdateNfy(7, true),
            MinorMatchSelectionNfy(kDemoTourneyTeam, {{kDemoTourneyTeam, 5}, {kDemoTourneyRivalTeam, 2}})};
}

// Leaves the state 7 that DemoTourneyDice entered. The one kill reported here repeats the score
// sent there.
std::vector<Bytes> DemoTourneyWinner()
{
    return {MinorMatchStateUpdateNfy(7, false), MinorMatchMatchFinishNfy(2, kDemoTourneyTeam, 1)};
}

} // namespace vyr::netpeer
