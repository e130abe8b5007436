// The social and event requests to the game server (party, guild, dojo, free
// battle, tutorial, ranked battle, collection event, portals, tournament,
// dice, mixing, world map, commands), each byte for byte with the reply it
// locks and that reply's lock groups.
#include "tests/VyrClient/Client/Main/protocol/game/RequestLayoutSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

#include <cstring>

namespace social_request_test {

using namespace request_layout;
using SocialRequestTest = RequestLayoutFixture;
// Four different bytes, so a field that is swapped, cut short or shifted changes the packet. An id
// with equal bytes could hide such a mistake.
constexpr std::uint32_t kNpc = 0x01020304;
// Shares no byte with kNpc, so a request that carries the wrong id fails its comparison.
constexpr std::uint32_t kOther = 0x0A0B0C0D;

// A row gives the name shown on failure, the call to make, the packet expected from it, the reply
// opcode the request locks and the lock groups of that reply as a mask. The groups are powers of
// two, so 5 means groups 1 and 4. A row ending in 0, 0, such as the shared target, expects no
// reply to be locked.
TEST_F(SocialRequestTest, PartyRequestsCarryTheirLayoutsAndLocks)
{
    // The number after a text is the width of its field. "Lobos del sur" has 13 units and only
    // "Lobos de" goes out, 8 units in a field of 9, which leaves one for the closing zero. The
    // invite by name keeps 16 of 20 letters in a field of 26. An answer of 0x101 goes out as the
    // single byte 1, since only the low byte fits. The zeros after the invites' ids are part of
    // the packet and have to be sent.
    const std::vector<RequestCase> cases = {
        {"party create, the name cut to 8 units", [](G& g) { return g.SendPartyCreate(L"Lobos del sur"); },
         Wire(4068).Text(u"Lobos de", 9), 5145, 4},
        {"party invite", [](G& g) { return g.SendPartyInvite(kOther); }, Wire(4070).U32(kOther).Zeros(18), 5156, 4},
        {"party invite by character id", [](G& g) { return g.SendPartyInvite_CharID(kOther); },
         Wire(4071).U32(kOther).Zeros(18), 5156, 4},
        {"party invite by name, 16 units of a longer name",
         [](G& g) { return g.SendPartyInvite_Name(L"Abcdefghijklmnopqrst"); }, Wire(4072).Text(u"Abcdefghijklmnop", 26),
         5156, 4},
        {"party answer, accepted", [](G& g) { return g.SendPartyResponseInvite(0); }, Wire(4073).U8(0), 5147, 4},
        {"party answer, low byte", [](G& g) { return g.SendPartyResponseInvite(0x101); }, Wire(4073).U8(1), 5147, 4},
        {"party leave", [](G& g) { return g.SendPartyLeave(); }, Wire(4074), 5155, 4},
        {"party kick out", [](G& g) { return g.SendPartyKickOut(kOther); }, Wire(4075).U32(kOther), 5148, 4},
        {"party leader", [](G& g) { return g.SendPartyChangeLeader(kOther); }, Wire(4076).U32(kOther), 5150, 4},
        {"party money looting", [](G& g) { return g.SendPartyKoldaDivision(3); }, Wire(4077).U8(3), 5116, 2},
        {"party item looting", [](G& g) { return g.SendPartyItemDivision(2); }, Wire(4078).U8(2), 5118, 1},
        {"party shared target", [](G& g) { return g.SendPartyShareTargetReq(4, kOther); }, Wire(4156).U8(4).U32(kOther),
         0, 0},
        {"party dungeon difficulty", [](G& g) { return g.SendPartyDungeonChangeReq(0x11223344); },
         Wire(4184).U32(0x11223344), 5369, 4},
        {"party dungeon reset", [](G& g) { return g.SendPartyDungeonInitReq(); }, Wire(4185), 5371, 4},
        {"battle dungeon stage choice", [](G& g) { return g.SendPartySelectStateReq(2); }, Wire(4284).U8(2), 5584, 4},
        {"ultimate dungeon enter", [](G& g) { return g.SendUltimateDungeonEnterReq(kNpc, 3); },
         Wire(4268).U32(kNpc).U8(3), 5589, 4},
        {"battle dungeon enter, no item", [](G& g) { return g.SendBattleDungeonEnterReq(kNpc, 0xFFFFFFFF); },
         Wire(4285).U32(kNpc).U32(0xFFFFFFFF), 5600, 5},
        {"battle dungeon leave", [](G& g) { return g.SendBattleDungeonLeaveReq(); }, Wire(4286), 5601, 4},
    };
    // The lambdas capture nothing and get their generator as an argument, so building the table
    // sends nothing. The fixture's lock manager goes along so that the locked reply and its groups
    // can be compared besides the bytes.
    CheckRequests(locks, cases);
}

// The lock groups vary more here than among the party requests: founding a guild expects group 32
// alone, while founding a dojo expects 7, which is groups 1, 2 and 4 together. A new row needs the
// full mask, not just one of its groups.
TEST_F(SocialRequestTest, GuildAndDojoRequestsCarryTheirLayoutsAndLocks)
{
    // Names go out in a field of 17 units however short they are, so the two bytes after "Garzas"
    // in the rename stay at a fixed place. Both answers to a dojo challenge share opcode 4212 and
    // reply 5423; only the last byte tells them apart, 1 for accepted and 0 for refused.
    const std::vector<RequestCase> cases = {
        {"guild create",
         [](G& g) { return g.SendGuildCreateReq(kNpc, L"Halcones"); },
         Wire(4112).U32(kNpc).Text(u"Halcones", 17), 5242, 32},
        {"guild invite", [](G& g) { return g.SendGuildInviteReq(kOther); }, Wire(4113).U32(kOther), 5243, 32},
        {"guild function", [](G& g) { return g.SendGuildFunctionAddReq(kNpc, 6); }, Wire(4144).U32(kNpc).U8(6), 5505, 4},
        {"guild rename",
         [](G& g) { return g.SendGuildChangeNameReq(L"Garzas", 2, 9); },
         Wire(4155).Text(u"Garzas", 17).U8(2).U8(9), 5519, 5},
        {"guild emblem create",
         [](G& g) {
             // Six rising values show that the emblem's bytes keep their order. The emblem change
             // below uses the falling row 6 to 1, so the two requests also differ in their
             // content.
             const std::uint8_t emblem[6] = {1, 2, 3, 4, 5, 6};
             return g.SendGuildCreateEmblemReq(emblem);
         },
         Wire(4151).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6), 5514, 32},
        {"guild emblem change",
         [](G& g) {
             const std::uint8_t emblem[6] = {6, 5, 4, 3, 2, 1};
             return g.SendGuildChangeEmblemReq(emblem);
         },
         Wire(4152).U8(6).U8(5).U8(4).U8(3).U8(2).U8(1), 5515, 32},
        {"guild money", [](G& g) { return g.SendGuildGiveKolda(kNpc, 5000); }, Wire(4145).U32(kNpc).U32(5000), 5506, 2},
        {"dojo found", [](G& g) { return g.SendDojo_CreateReq(kNpc); }, Wire(4204).U32(kNpc), 5397, 7},
        {"dojo upgrade with a stone",
         [](G& g) { return g.SendDojo_FunctionAddReq(kNpc, 22, 3, 8); },
         Wire(4206).U32(kNpc).U8(22).U8(3).U8(8), 5399, 2},
        {"dojo challenge", [](G& g) { return g.SendDojo_ScrambleReq(kNpc); }, Wire(4211).U32(kNpc), 5422, 4},
        {"dojo challenge accepted",
         [](G& g) { return g.SendDojo_ScrambleResponseReq(true); },
         Wire(4212).U8(1), 5423, 4},
        {"dojo challenge refused",
         [](G& g) { return g.SendDojo_ScrambleResponseReq(false); },
         Wire(4212).U8(0), 5423, 4},
        {"dojo NPC information", [](G& g) { return g.SendDojo_NPCInfoReq(kNpc); }, Wire(4217).U32(kNpc), 5435, 4},
    };
    CheckRequests(locks, cases);
}

// Among these requests some wait for an answer and some do not: the free battle answer and the
// tutorial hints expect 0, 0, while quitting the tutorial locks reply 5263. The hint value
// 0x80000001 sets the highest and the lowest bit, so losing either end of the four bytes would
// show.
TEST_F(SocialRequestTest, BattleAndEventRequestsCarryTheirLayoutsAndLocks)
{
    const std::vector<RequestCase> cases = {
        {"free battle challenge", [](G& g) { return g.SendFreeBattleChallengeReq(kOther); }, Wire(4098).U32(kOther),
         5209, 4},
        {"free battle answer without the player", [](G& g) { return g.SendFreeBattleAcceptRes(2); }, Wire(4099).U8(2),
         0, 0},
        {"tutorial hints", [](G& g) { return g.SendTutorialHintUpdateReq(0x80000001); }, Wire(4001).U32(0x80000001), 0,
         0},
        {"tutorial quit", [](G& g) { return g.SendTutorialPlayQuitReq(); }, Wire(4003), 5263, 4},
        {"time quest enter", [](G& g) { return g.SendTimeQuestEnterReq(kNpc, 2); }, Wire(4116).U32(kNpc).U8(2), 5196,
         5},
        {"rank battle board", [](G& g) { return g.SendRBInfoReq(1); }, Wire(4117).U8(1), 5254, 4},
        {"rank battle join", [](G& g) { return g.SendRBJoinReq(kNpc, 0x51525354); },
         Wire(4118).U32(kNpc).U32(0x51525354), 5255, 4},
        {"rank battle leave", [](G& g) { return g.SendRBLeaveReq(0x51525354); }, Wire(4119).U32(0x51525354), 5257, 4},
        {"collection altar check",
         [](G& g) {
             // The seven entries differ from one another, so a skipped, repeated or reordered one
             // is noticed. The second number changes from 1 to 2 after the fourth entry, which
             // also catches a request that reuses the first entry's value for the rest.
             const sITEM_POSITION_DATA items[7] = {{0x11, 1, 2}, {0x12, 1, 3}, {0x13, 1, 4}, {0x14, 1, 5},
                                                   {0x15, 2, 0}, {0x16, 2, 1}, {0x17, 2, 2}};
             // An entry takes six bytes, four for its first value and one for each of the others,
             // with no gap between entries. Seven of them make 42 bytes, and with the opcode's two
             // and the NPC's four the packet has 48.
             return g.SendZRXCheckReq(kNpc, items);
         },
         Wire(4114)
             .U32(kNpc)
             .U32(0x11)
             .U8(1)
             .U8(2)
             .U32(0x12)
             .U8(1)
             .U8(3)
             .U32(0x13)
             .U8(1)
             .U8(4)
             .U32(0x14)
             .U8(1)
             .U8(5)
             .U32(0x15)
             .U8(2)
             .U8(0)
             .U32(0x16)
             .U8(2)
             .U8(1)
             .U32(0x17)
             .U8(2)
             .U8(2),
         5274, 4},
        {"collection altar reward", [](G& g) { return g.SendZRXRewardReq(kNpc, 3); }, Wire(4115).U32(kNpc).U32(3), 5275,
         3},
        {"portal add", [](G& g) { return g.SendPortalAddReq(kNpc); }, Wire(4120).U32(kNpc), 5497, 4},
        {"portal", [](G& g) { return g.SendPortalReq(kNpc, 5); }, Wire(4121).U32(kNpc).U8(5), 5498, 4},
        {"war fog", [](G& g) { return g.SendWarFogUpdateReq(0x01020304); }, Wire(4143).U32(0x01020304), 5500, 4},
    };
    CheckRequests(locks, cases);
}

// The requests of ordinary players expect group 32 and the game master's expect group 4. Most of
// them are an opcode with no fields, so for those the opcode and the locks are all there is to
// check.
TEST_F(SocialRequestTest, TournamentRequestsCarryTheirLayoutsAndLocks)
{
    // The team name has a field of 21 units, wider than the 17 of a guild name, so the two widths
    // can't be exchanged. The arena row passes 1, 2, 3, 4 so that two bytes in the wrong order
    // would not match.
    const std::vector<RequestCase> cases = {
        {"tournament individual entry", [](G& g) { return g.SendTolvarJoinIndividualReq(); }, Wire(4178), 5339, 32},
        {"tournament team entry information",
         [](G& g) { return g.SendTolvarJoinTeamInfoReq(); },
         Wire(4174), 5341, 32},
        {"tournament team entry",
         [](G& g) { return g.SendTolvarJoinTeamReq(L"Los del valle"); },
         Wire(4175).Text(u"Los del valle", 21), 5342, 32},
        {"tournament areas", [](G& g) { return g.SendTolvarTrevikInfoReq(); }, Wire(4164), 5351, 32},
        {"GM tournament server enter", [](G& g) { return g.SendGMTolvarServerEnterReq(); }, Wire(4169), 5356, 4},
        {"GM tournament server leave", [](G& g) { return g.SendGMTolvarServerLeaveReq(); }, Wire(4170), 5357, 4},
        {"GM match progress", [](G& g) { return g.SendGMTolvarMatchProgressInfoReq(1); }, Wire(4171).U8(1), 5358, 4},
        {"GM arena enter, four bytes in order",
         [](G& g) { return g.SendGMTolvarMatchArenaEnterReq(1, 2, 3, 4); },
         Wire(4172).U8(1).U8(2).U8(3).U8(4), 5359, 4},
        {"GM arena leave", [](G& g) { return g.SendGMTolvarMatchArenaLeaveReq(); }, Wire(4173), 5360, 4},
    };
    CQelSLGlobal sl;
    // The flag has to be set before CheckRequests, because the calls in the table are made there
    // and not where the table is written.
    sl.GetAvatarInfo()->sCharPf.bIsGameMaster = 1; // the GM tools are a game master's
    CheckRequests(locks, cases);
}

// The server command starts with its length in units without the closing zero: "@ver" gives 4,
// then five units of text. The empty command still sends both parts, a length of 0 and the closing
// zero. A refused teleport repeats the 7 of the proposal, so the number goes out with either
// answer.
TEST_F(SocialRequestTest, DiceMixingMapAndCommandRequestsCarryTheirLayoutsAndLocks)
{
    const std::vector<RequestCase> cases = {
        {"dice roll", [](G& g) { return g.SendRoolReq(); }, Wire(4161), 5334, 4},
        {"teleport proposal accepted", [](G& g) { return g.SendTeleportConfirmReq(true, 7); }, Wire(4192).U8(1).U8(7),
         5377, 4},
        {"teleport proposal refused", [](G& g) { return g.SendTeleportConfirmReq(false, 7); }, Wire(4192).U8(0).U8(7),
         5377, 4},
        {"mixing, two materials and three zero entries",
         [](G& g) {
             // The count of 2 goes out before the pairs, and the packet has room for five pairs
             // whatever the count. Two pairs fill four bytes, and the other three entries go out
             // as six zero bytes.
             const std::uint8_t pairs[2][2] = {{1, 4}, {2, 9}};
             return g.SendQuiboMixItemCreateReq(kNpc, 0x31323334, 2, pairs);
         },
         Wire(4193).U32(kNpc).U32(0x31323334).U8(2).U8(1).U8(4).U8(2).U8(9).Zeros(6), 5391, 1},
        {"world map open", [](G& g) { return g.SendBusWorldMapStatus(true); }, Wire(4216).U8(1).U32(0), 0, 0},
        {"equipment look", [](G& g) { return g.SendPCInfoView(kOther); }, Wire(4087).U32(kOther), 0, 0},
        {"power reading", [](G& g) { return g.SendGaugelMeasure(kOther); }, Wire(4086).U32(kOther), 0, 0},
        {"server command", [](G& g) { return g.SendServerCommand(L"@ver"); }, Wire(4043).U16(4).Text(u"@ver", 5), 0, 0},
        {"server command, empty", [](G& g) { return g.SendServerCommand(L""); }, Wire(4043).U16(0).U16(0), 0, 0},
    };
    CheckRequests(locks, cases);
}

// The dice's reply is no lock group's: the request never waits.
TEST_F(SocialRequestTest, TheItemDiceRequestIsNeverHeld)
{
    LockNotingSender sender(locks, 0);
    G generator(&sender);
    // Sending twice in a row is the proof: had the first request locked its reply, the second
    // would come back as Held, as it does for the winner names below.
    EXPECT_EQ(generator.SendItemDiceReq(0, 0), ESendResult::Sent);
    EXPECT_EQ(generator.SendItemDiceReq(0, 0), ESendResult::Sent);
    // The count is asserted before the packets are indexed, so a missing packet ends the test
    // instead of reading past the vector.
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.packets[0], std::vector<std::uint8_t>(Wire(4296).U32(0).U8(0)));
}

// The two winner-name requests each wait on their own reply, not on a group.
TEST_F(SocialRequestTest, TheWinnerNameRequestsEachHoldTheirOwnReply)
{
    LockNotingSender sender(locks, 0);
    G generator(&sender);
    EXPECT_EQ(generator.SendTolvarPrizeWinnerNameReq(), ESendResult::Sent);
    // The first request's reply, 5355, is still outstanding, so the repeat is held back.
    EXPECT_EQ(generator.SendTolvarPrizeWinnerNameReq(), ESendResult::Held);
    EXPECT_EQ(generator.SendTolvarPrizeTeamWinnerNameReq(), ESendResult::Sent) << "its own lock";
    EXPECT_EQ(generator.SendTolvarPrizeTeamWinnerNameReq(), ESendResult::Held);
    // Walks the eight group bits 1, 2, 4 and so on up to 128 while both replies are outstanding.
    // None may be locked, or waiting for a name would also hold back unrelated requests of that
    // group.
    for (int group = 1; group <= 128; group <<= 1)
        EXPECT_FALSE(locks.IsLockType(group)) << "group " << group;
    // Four calls leave two packets, so a held request hands nothing to the sender.
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.packets[0], std::vector<std::uint8_t>(Wire(4168)));
    EXPECT_EQ(sender.packets[1], std::vector<std::uint8_t>(Wire(4222)));
    // Stands in for the arrival of the first reply. Only the lock of 5355 is lifted, which is why
    // the individual request goes out again and the team request does not.
    locks.IndividualUnlock(5355);
    EXPECT_EQ(generator.SendTolvarPrizeWinnerNameReq(), ESendResult::Sent) << "after its reply";
    EXPECT_EQ(generator.SendTolvarPrizeTeamWinnerNameReq(), ESendResult::Held) << "the other still waits";
}

// The client information carries the application's time, the flag and zero.
TEST_F(SocialRequestTest, TheClientInformationCarriesTheFlagAndZero)
{
    LockNotingSender sender(locks, 0);
    G generator(&sender);
    EXPECT_EQ(generator.SendClientInfoNfy(false), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    // The opcode takes two bytes, the time four, and the flag and the zero five together, which
    // makes 11. The size is asserted first because the checks below read at fixed offsets.
    ASSERT_EQ(p.size(), 11u);
    // The low byte comes first: 4325 is 0x10E5, so the packet begins with E5 and then 10.
    EXPECT_EQ(p[0] | p[1] << 8, 4325);
    float time = -1.0f;
    // The float starts at offset 2, where it may not be aligned, so its bytes are copied out
    // instead of being read through a cast pointer. Its value depends on the running clock, so the
    // test asks only that it is not negative.
    std::memcpy(&time, &p[2], sizeof time);
    EXPECT_GE(time, 0.0f);
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin() + 6, p.end()), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
}

} // namespace social_request_test
