/*
 * Checks the byte layout of the guild packets by filling each one with recognisable values and
 * comparing size, offsets and contents through CheckLayout. Packets that share a shape go through
 * small generic lambdas, which set the common fields by name and take the opcode as the part that
 * varies. Most packets have a fixed size, where text occupies its whole field and the rest is
 * zero. Two carry a counted list instead, and their size depends on what was added. One test works
 * in the other direction: it builds a body by hand and reads it back, to pin how a count that
 * disagrees with the body is handled.
 */
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrGuildPackets, TheRequestsMatchTheirTables)
{
    CheckLayout(sUT_GUILD_DISBAND_REQ{}, 2, {{0, 2, 6010}});
    CheckLayout(sUT_GUILD_LEAVE_REQ{}, 2, {{0, 2, 6013}});

    sUT_GUILD_RESPONSE_INVITATION answer;
    answer.byResponse = 1;
    CheckLayout(answer, 3, {{0, 2, 6012}, {2, 1, 1}});

    // The request is taken by value, so a temporary can be passed and filled here. Adding the
    // opcode gives each type its own id: 6014 is 0x177E, which makes 0x102047BE. The trace names
    // the opcode on failure, as all the calls share one check line.
    const auto member = [](auto request, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        request.targetMemberCharId = 0x10203040u + opcode;
        CheckLayout(request, 6, {{0, 2, opcode}, {2, 4, 0x10203040u + opcode}});
    };
    member(sUT_GUILD_KICK_OUT_REQ{}, 6014);
    member(sUT_GUILD_APPOINT_SECOND_MASTER_REQ{}, 6015);
    member(sUT_GUILD_DISMISS_SECOND_MASTER_REQ{}, 6016);
    member(sUT_GUILD_CHANGE_GUILD_MASTER_REQ{}, 6017);

    // The length is sent as it was set, neither derived from the text nor limited by it: 300 goes
    // out beside a four-letter notice. The text field has 257 units, so the size is 2 + 2 + 514 =
    // 518 and the last unit sits at 516.
    sUT_GUILD_CHANGE_NOTICE_REQ notice;
    notice.wNoticeLengthInUnicode = 300;
    notice.awchNotice.Set(u"Hola");
    CheckLayout(notice, 518, {{0, 2, 6026}, {2, 2, 300}, {4, 2, 'H'}, {10, 2, 'a'}, {12, 2, 0}, {516, 2, 0}});
}

TEST(VyrGuildPackets, TheGuildRecordAndTheMemberRecordMatchTheirTables)
{
    sTU_GUILD_INFO guild;
    // This must be a reference. With a copy, the assignments below would never reach the packet
    // being checked.
    sGUILD_INFO& info = guild.guildInfo;
    info.guildId = 0x01010101;
    info.wszName.Set(u"Lobos");
    // The fields named as unread are still part of the layout. Filling them with marked bytes
    // proves that they are written as stored and hold their place: E1, E2 at offset 40 reads as
    // 0xE2E1.
    info.abyUnread0.bytes = {0xE1, 0xE2};
    info.guildMaster = 0x02020202;
    info.guildSecondMaster.items = {0x03030303, 0x04040404, 0x05050505, 0x06060606};
    info.dwGuildReputation = 0x07070707;
    info.dwMaxGuildPointEver = 0x08080808;
    info.abyUnread1.bytes = {0xD1, 0xD2, 0xD3, 0xD4};
    info.qwGuildFunctionFlag = 0x0909090909090909;
    info.timeToDisband = 0x0A0A0A0A0A0A0A0A;
    info.sMark.bytes = {1, 2, 3, 4, 5, 6};
    info.awchNoticeWriter.Set(u"Kael");
    info.awchNotice.Set(u"Al alba");
    info.abyUnread2.bytes = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7};
    info.byGuildDogiColorIndex = 0x0B;
    info.byDojoDogiColorIndex = 0x0C;
    // Both names take 34 bytes and the notice 514, so the notice runs from 130 up to 644. Seven
    // unread bytes and two colour bytes then end the packet at 653. A change in any field's width
    // shifts every offset after it.
    CheckLayout(guild, 653,
                {{0, 2, 7015},
                 {2, 4, 0x01010101},
                 {6, 2, 'L'},
                 {14, 2, 's'},
                 {16, 2, 0},
                 {38, 2, 0},
                 {40, 2, 0xE2E1},
                 {42, 4, 0x02020202},
                 {46, 4, 0x03030303},
                 {50, 4, 0x04040404},
                 {54, 4, 0x05050505},
                 {58, 4, 0x06060606},
                 {62, 4, 0x07070707},
                 {66, 4, 0x08080808},
                 {70, 4, 0xD4D3D2D1},
                 {74, 8, 0x0909090909090909},
                 {82, 8, 0x0A0A0A0A0A0A0A0A},
                 {90, 6, 0x060504030201},
                 {96, 2, 'K'},
                 {102, 2, 'l'},
                 {104, 2, 0},
                 {128, 2, 0},
                 {130, 2, 'A'},
                 {142, 2, 'a'},
                 {144, 2, 0},
                 {642, 2, 0},
                 {644, 7, 0xC7C6C5C4C3C2C1},
                 {651, 1, 0x0B},
                 {652, 1, 0x0C}});

    // The same 49-byte member record follows the opcode in both packets. The name ends at 40,
    // three single bytes and three unread ones bring the offset to 46 for the reputation, and the
    // online flag is the last byte at 50.
    const auto record = [](auto packet, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        sGUILD_MEMBER_INFO& member = packet.guildMemberInfo;
        member.charId = 0x11121314;
        member.wszMemberName.Set(u"Bea");
        member.byUnread0 = 0x21;
        member.byClass = 0x22;
        member.byLevel = 0x23;
        member.abyUnread1.bytes = {0x24, 0x25, 0x26};
        member.dwReputation = 0x31323334;
        member.bIsOnline = 1;
        CheckLayout(packet, 51,
                    {{0, 2, opcode},
                     {2, 4, 0x11121314},
                     {6, 2, 'B'},
                     {10, 2, 'a'},
                     {12, 2, 0},
                     {38, 2, 0},
                     {40, 1, 0x21},
                     {41, 1, 0x22},
                     {42, 1, 0x23},
                     {43, 3, 0x262524},
                     {46, 4, 0x31323334},
                     {50, 1, 1}});
    };
    record(sTU_GUILD_MEMBER_INFO{}, 7016);
    record(sTU_GUILD_MEMBER_JOINED_NFY{}, 7024);
}

TEST(VyrGuildPackets, TheMemberNoticesMatchTheirTables)
{
    CheckLayout(sTU_GUILD_DISBAND_NFY{}, 2, {{0, 2, 7021}});

    const auto member = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.targetMemberCharId = 0x50607080u + opcode;
        CheckLayout(notice, 6, {{0, 2, opcode}, {2, 4, 0x50607080u + opcode}});
    };
    member(sTU_GUILD_MEMBER_LEFT_NFY{}, 7028);
    member(sTU_GUILD_MEMBER_KICKED_OUT_NFY{}, 7030);
    member(sTU_GUILD_MEMBER_OFFLINE_NFY{}, 7042);

    // This notice can't go through the lambda above: its id field has another name, and a second
    // four-byte value follows it.
    sTU_GUILD_MEMBER_ONLINE_NFY online;
    online.memberCharId = 0xA1A2A3A4;
    online.newMapNameTblidx = 0xB1B2B3B4;
    CheckLayout(online, 10, {{0, 2, 7041}, {2, 4, 0xA1A2A3A4}, {6, 4, 0xB1B2B3B4}});

    // The writer's name is a fixed field of 34 bytes, but the notice is a count and then just the
    // units added. Three units give a count of 3 at offset 36 and a size of 38 + 6 = 44. The
    // closing 38 equals the bytes ahead of the first unit.
    sTU_GUILD_CHANGE_NOTICE_NFY notice;
    notice.awchCharName.Set(u"Kael");
    for (char16_t unit : std::u16string_view(u"Hoy"))
        notice.awchNotice.Add(unit);
    CheckLayout(
        notice, 44,
        {{0, 2, 7056}, {2, 2, 'K'}, {8, 2, 'l'}, {10, 2, 0}, {36, 2, 3}, {38, 2, 'H'}, {40, 2, 'o'}, {42, 2, 'y'}}, 38);
}

// The notice keeps the units its count and its body both hold, at most 256.
TEST(VyrGuildPackets, TheChangedNoticeIsClampedToItsCountItsBodyAndItsBound)
{
    // The number kept is the smallest of the announced count, the units present and 256. So 5
    // announced with 2 present keeps 2, 2 announced with 5 present keeps 2, and 300 of both keeps
    // 256.
    const struct {
        std::uint16_t announced;
        std::size_t held;
        std::size_t kept;
    } cases[] = {{5, 2, 2}, {2, 5, 2}, {300, 300, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        // The body is written by hand so that the count can contradict the number of units that
        // follow, which a packet filled through its own list would not show.
        CQelBodyWriter body;
        body.Write(std::uint16_t{TU_GUILD_CHANGE_NOTICE_NFY});
        // These zeros stand in for the 17-unit character name. They put the count at 2 + 34 = 36,
        // where the reader expects it.
        body.Zeros(34);
        body.Write(c.announced);
        for (std::size_t i = 0; i < c.held; ++i)
            body.Write(static_cast<char16_t>(u'A' + i % 26));
        sTU_GUILD_CHANGE_NOTICE_NFY notice;
        CQelBodyReader reader(body.Bytes());
        // A count that is too large or a body that is too long must not make the read fail; the
        // notice is cut instead. On failure the assertion leaves the test, so the remaining cases
        // don't run.
        ASSERT_TRUE(notice.Read(reader));
        EXPECT_EQ(notice.awchNotice.size(), c.kept);
    }
}

TEST(VyrGuildPackets, TheGuildRepliesMatchTheirTables)
{
    // 0x1234 has two different bytes, so the check also pins their order: 0x34 at offset 2, then
    // 0x12 at 3.
    const auto result = [](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 0x1234;
        CheckLayout(reply, 4, {{0, 2, opcode}, {2, 2, 0x1234}});
    };
    result(sTU_GUILD_DISBAND_CANCEL_RES{}, 7019);
    result(sTU_GUILD_RESPONSE_INVITATION_RES{}, 7023);
    result(sTU_GUILD_LEAVE_RES{}, 7027);
    result(sTU_GUILD_CHANGE_NOTICE_RES{}, 7057);
    result(sGU_GUILD_CREATE_RES{}, 5242);
    result(sGU_GUILD_FUNCTION_ADD_RES{}, 5505);
    result(sGU_GUILD_GIVE_KOLDA_RES{}, 5506);
    result(sGU_GUILD_BANK_END_RES{}, 5510);
    result(sGU_GUILD_CREATE_MARK_RES{}, 5514);
    result(sGU_GUILD_CHANGE_MARK_RES{}, 5515);
    result(sGU_GUILD_CHANGE_NAME_RES{}, 5519);
    result(sGU_GUILD_DOGI_CREATE_RES{}, 5403);
    result(sGU_GUILD_DOGI_CHANGE_RES{}, 5404);

    // The result code comes before the member id, so the id starts at 4. The value 300 needs more
    // than one byte, which shows that the code is not cut to eight bits.
    const auto memberResult = [](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 300;
        reply.targetMemberCharId = 0x0A0B0C0D;
        CheckLayout(reply, 8, {{0, 2, opcode}, {2, 2, 300}, {4, 4, 0x0A0B0C0D}});
    };
    memberResult(sTU_GUILD_KICK_OUT_RES{}, 7029);
    memberResult(sTU_GUILD_APPOINT_SECOND_MASTER_RES{}, 7031);
    memberResult(sTU_GUILD_DISMISS_SECOND_MASTER_RES{}, 7033);
    memberResult(sTU_GUILD_CHANGE_GUILD_MASTER_RES{}, 7035);

    const auto member = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.targetMemberCharId = 0x01020304;
        CheckLayout(notice, 6, {{0, 2, opcode}, {2, 4, 0x01020304}});
    };
    member(sTU_GUILD_SECOND_MASTER_APPOINTED_NFY{}, 7032);
    member(sTU_GUILD_SECOND_MASTER_DISMISSED_NFY{}, 7034);
    member(sTU_GUILD_GUILD_MASTER_CHANGED_NFY{}, 7036);

    // Text of five letters ends at 2 + 4 * 2 = 10 with its terminator at 12. The field is still
    // sent at its full 34 bytes, whatever the name's length.
    const auto name = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.wszName.Set(u"Lobos");
        CheckLayout(notice, 36, {{0, 2, opcode}, {2, 2, 'L'}, {10, 2, 's'}, {12, 2, 0}, {34, 2, 0}});
    };
    name(sTU_GUILD_CREATE_NFY{}, 7014);
    name(sTU_GUILD_INVITED_NFY{}, 7022);
    name(sTU_GUILD_INVITATION_DECLINED_NFY{}, 7025);
    name(sTU_GUILD_INVITATION_EXPIRED_NFY{}, 7026);

    // The reply has a result code ahead of the time, so the time starts at 4. The notice below has
    // none, and there the same kind of value starts at 2.
    sTU_GUILD_DISBAND_RES disband;
    disband.wResultCode = 300;
    disband.timeToDisband = 0x1112131415161718;
    CheckLayout(disband, 12, {{0, 2, 7017}, {2, 2, 300}, {4, 8, 0x1112131415161718}});
    sTU_GUILD_BEING_DISBANDED_NFY being;
    being.timeToDisband = 0x2122232425262728;
    CheckLayout(being, 10, {{0, 2, 7018}, {2, 8, 0x2122232425262728}});
    CheckLayout(sTU_GUILD_DISBAND_CANCELED_NFY{}, 2, {{0, 2, 7020}});

    // Both notices carry a member id and a four-byte value. The lambda after this one covers those
    // whose value is a single byte, which makes them 7 bytes long instead of 10.
    const auto value32 = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.memberCharId = 0x31323334;
        notice.dwValue = 0x41424344;
        CheckLayout(notice, 10, {{0, 2, opcode}, {2, 4, 0x31323334}, {6, 4, 0x41424344}});
    };
    value32(sTU_GUILD_MEMBER_POSITION_CHANGED_NFY{}, 7037);
    value32(sTU_GUILD_GIVE_KOLDA_NFY{}, 7058);
    const auto value8 = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.memberCharId = 0x51525354;
        notice.byValue = 0x61;
        CheckLayout(notice, 7, {{0, 2, opcode}, {2, 4, 0x51525354}, {6, 1, 0x61}});
    };
    value8(sTU_GUILD_MEMBER_CLASS_CHANGED_NFY{}, 7038);
    value8(sTU_GUILD_MEMBER_LEVEL_CHANGED_NFY{}, 7039);
    value8(sTU_GUILD_REPUTATION_CHANGED_NFY{}, 7040);

    // Don't confuse this with the similarly named 7040 packet just above, which holds a member id
    // and one byte. This one holds two four-byte values and no member id.
    sTU_GUILD_REPUTATION_CHANGE_NFY reputation;
    reputation.dwReputation = 0x71727374;
    reputation.dwMaxGuildPointEver = 0x81828384;
    CheckLayout(reputation, 10, {{0, 2, 7054}, {2, 4, 0x71727374}, {6, 4, 0x81828384}});
    sTU_GUILD_FUNCTION_CHANGE_NFY functions;
    functions.qwGuildFunctionFlag = 0x0102030405060708;
    functions.byNewFunc = 9;
    CheckLayout(functions, 11, {{0, 2, 7055}, {2, 8, 0x0102030405060708}, {10, 1, 9}});

    sGU_GUILD_NAME_CHANGED_NFY renamed;
    renamed.hSubject = 0x91929394;
    renamed.wszGuildName.Set(u"Osos");
    CheckLayout(renamed, 40, {{0, 2, 5241}, {2, 4, 0x91929394}, {6, 2, 'O'}, {12, 2, 's'}, {14, 2, 0}});
    // With a two-byte result code in front, the name starts at 4, not at 6 as in the renamed
    // notice, and the size is 2 + 2 + 34 = 38.
    sGU_GUILD_INVITE_RES invite;
    invite.wResultCode = 500;
    invite.wszTargetName.Set(u"Ria");
    CheckLayout(invite, 38, {{0, 2, 5243}, {2, 2, 500}, {4, 2, 'R'}, {8, 2, 'a'}, {10, 2, 0}});
    sGU_GUILD_MARK_CHANGED_NFY mark;
    mark.guildId = 0xA1A2A3A4;
    mark.sMark.bytes = {1, 2, 3, 4, 5, 6};
    CheckLayout(mark, 12, {{0, 2, 5516}, {2, 4, 0xA1A2A3A4}, {6, 6, 0x060504030201}});
}

TEST(VyrGuildPackets, TheGuildWarehouseRepliesMatchTheirTables)
{
    sGU_GUILD_BANK_START_RES start;
    start.hNpcHandle = 0x01020304;
    start.wResultCode = 500;
    CheckLayout(start, 8, {{0, 2, 5507}, {2, 4, 0x01020304}, {6, 2, 500}});

    // The reply is taken by reference here, unlike in the lambdas above, because the caller goes
    // on to set the result code and stack counts on the same object before checking it.
    const auto move = [](auto& reply) {
        reply.hNpcHandle = 0x11121314;
        reply.sMove.hSrcItem = 0x21222324;
        reply.sMove.hDestItem = 0x31323334;
        reply.sMove.bySrcPlace = 12;
        reply.sMove.bySrcPos = 3;
        reply.sMove.byDestPlace = 1;
        reply.sMove.byDestPos = 7;
    };
    sGU_GUILD_BANK_MOVE_RES moved;
    move(moved);
    moved.wResultCode = 500;
    CheckLayout(moved, 20,
                {{0, 2, 5508},
                 {2, 4, 0x11121314},
                 {6, 4, 0x21222324},
                 {10, 4, 0x31323334},
                 {14, 1, 12},
                 {15, 1, 3},
                 {16, 1, 1},
                 {17, 1, 7},
                 {18, 2, 500}});
    // The two stack counts lie between the move data and the result code, so the code moves from
    // 18 to 20. The handles, set by the same lambda as for the plain move, are not checked a
    // second time.
    sGU_GUILD_BANK_MOVE_STACK_RES stacked;
    move(stacked);
    stacked.bySrcStackCount = 5;
    stacked.byDestStackCount = 6;
    stacked.wResultCode = 500;
    CheckLayout(stacked, 22, {{0, 2, 5509}, {14, 1, 12}, {17, 1, 7}, {18, 1, 5}, {19, 1, 6}, {20, 2, 500}});

    sGU_GUILD_BANK_KOLDA_INFO money;
    money.dwKolda = 0x41424344;
    CheckLayout(money, 6, {{0, 2, 5511}, {2, 4, 0x41424344}});

    // The list has a one-byte count at 3 and its first item at 4. The item's length is measured by
    // writing the profile alone, so the expected size follows the profile if it grows. Its
    // position byte, 9 bytes into the item, lands at 4 + 9 = 13.
    sGU_GUILD_BANK_ITEM_INFO items;
    items.byPlace = 13;
    SItemProfile profile;
    profile.handle = 0x51525354;
    profile.byPos = 9;
    items.aItemProfile.Add(profile);
    CheckLayout(items, 4 + wire_test::Written(profile).size(),
                {{0, 2, 5512}, {2, 1, 13}, {3, 1, 1}, {4, 4, 0x51525354}, {13, 1, 9}}, 4);

    // The result code sits between the handle and the amount, which puts the amount at 8 and the
    // flag at 12. The matching request has no code there, so its offsets can't be reused for the
    // reply.
    sGU_GUILD_BANK_KOLDA_RES kolda;
    kolda.hNpcHandle = 0x61626364;
    kolda.wResultCode = 500;
    kolda.dwKolda = 0x71727374;
    kolda.bIsSave = 1;
    CheckLayout(kolda, 13, {{0, 2, 5513}, {2, 4, 0x61626364}, {6, 2, 500}, {8, 4, 0x71727374}, {12, 1, 1}});
}
