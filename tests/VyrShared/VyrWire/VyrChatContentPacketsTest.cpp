/*
 * Covers the chat server's rank board, tournament and dojo packets in both directions. Requests
 * have a fixed length, with names and notices filling their whole field. Replies have a fixed head
 * followed by a block that runs to the end of the body, and for them CheckLayout also receives the
 * offset at which that block starts. Two tests go beyond the tables: one reads back a body of the
 * largest size, the other lays the raw bytes of one rank entry over its struct.
 */
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <array>
#include <cstring>

using wire_test::CheckLayout;

TEST(VyrChatContentPackets, TheRankBoardTournamentAndDojoRequestsMatchTheirTables)
{
    sUT_RANKBATTLE_RANK_LIST_REQ list;
    list.dwPage = 0x01020304;
    // The day is signed, so -1 must leave as the single byte 0xFF. The other rank board packets
    // here use small positive days.
    list.byCompareDay = -1;
    CheckLayout(list, 7, {{0, 2, 6023}, {2, 4, 0x01020304}, {6, 1, 0xFF}});

    // The name field runs from 7 to the end at 41, which is 17 units of two bytes. The units after
    // the text, up to the last at 39, are zero.
    sUT_RANKBATTLE_RANK_FIND_CHARACTER_REQ find;
    find.dwPage = 0x05060708;
    find.byCompareDay = 2;
    find.wszCharName.Set(u"Kai");
    CheckLayout(find, 41,
                {{0, 2, 6024}, {2, 4, 0x05060708}, {6, 1, 2}, {7, 2, 'K'}, {11, 2, 'i'}, {13, 2, 0}, {39, 2, 0}});

    const auto page = [](auto request, std::uint16_t opcode, std::uint8_t value) {
        SCOPED_TRACE(opcode);
        request.byValue = value;
        CheckLayout(request, 3, {{0, 2, opcode}, {2, 1, value}});
    };
    page(sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ{}, 6029, 4);
    page(sUT_TOLVAR_TOURNAMENT_TEAM_LIST_REQ{}, 6031, 5);

    const auto match = [](auto request, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        request.wFirstEntry = 0x1122;
        // 0xFFFF has to pass through unchanged in an entry field, just as it does in the matching
        // replies below.
        request.wSecondEntry = 0xFFFF;
        CheckLayout(request, 6, {{0, 2, opcode}, {2, 2, 0x1122}, {4, 2, 0xFFFF}});
    };
    match(sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ{}, 6030);
    match(sUT_TOLVAR_TOURNAMENT_TEAM_INFO_REQ{}, 6032);

    sUT_DOJO_TOLVAR_SEED_ADD_REQ seed;
    seed.awchCharName.Set(u"Sol");
    CheckLayout(seed, 36, {{0, 2, 6041}, {2, 2, 'S'}, {6, 2, 'l'}, {8, 2, 0}, {34, 2, 0}});

    sUT_DOJO_NOTICE_CHANGE_REQ notice;
    // The length is deliberately not that of the text: 100 is expected on the wire although "Dojo"
    // has four letters, so the packet sends the number it was given. The text field keeps its 65
    // units, from 4 to 134.
    notice.wNoticeLength = 100;
    notice.awchNotice.Set(u"Dojo");
    CheckLayout(notice, 134, {{0, 2, 6043}, {2, 2, 100}, {4, 2, 'D'}, {10, 2, 'o'}, {12, 2, 0}, {132, 2, 0}});
}

TEST(VyrChatContentPackets, TheBracketRepliesMatchTheirTables)
{
    const std::uint8_t block[] = {0xB0, 0xB1, 3, 0, 0xB4, 0xB5, 0xB6};

    // The head takes 2 + 2 + 2 + 1 + 2 = 9 bytes, which is also the last argument. The seven block
    // bytes bring the length to 16 and are compared as one little-endian number, so the first of
    // them, 0xB0, is its lowest byte.
    const auto list = [&](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 300;
        reply.wListValue = 0x1234;
        reply.byValue = 0x56;
        reply.wValue = 0x789A;
        reply.sData.Set(block);
        CheckLayout(
            reply, 16,
            {{0, 2, opcode}, {2, 2, 300}, {4, 2, 0x1234}, {6, 1, 0x56}, {7, 2, 0x789A}, {9, 7, 0xB6B5B40003B1B0}}, 9);
    };
    list(sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES{}, 7062);
    list(sTU_TOLVAR_TOURNAMENT_TEAM_LIST_RES{}, 7064);

    // The head is one byte shorter than the list's: a pair of two-byte values follows the result
    // code, and the block starts at 8.
    const auto info = [&](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 1;
        reply.awValue.items = {0x0102, 0xFFFF};
        reply.sData.Set(block);
        CheckLayout(reply, 15, {{0, 2, opcode}, {2, 2, 1}, {4, 2, 0x0102}, {6, 2, 0xFFFF}, {8, 7, 0xB6B5B40003B1B0}},
                    8);
    };
    info(sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES{}, 7063);
    info(sTU_TOLVAR_TOURNAMENT_TEAM_INFO_RES{}, 7065);
}

// A block as long as the largest body still comes whole.
TEST(VyrChatContentPackets, TheBracketsBlockIsKeptWholeUpToTheLargestBody)
{
    CQelBodyWriter body;
    body.Write(std::uint16_t{TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES});
    // Opcode and seven zeros make up the nine-byte head that comes before the block.
    body.Zeros(7);
    // Each byte added holds its own offset, cut to eight bits, so a block that begins or ends at
    // the wrong place is recognised by its content.
    while (body.Bytes().size() < kChatContentLargestBody)
        body.Write(static_cast<std::uint8_t>(body.Bytes().size()));
    sTU_TOLVAR_TOURNAMENT_TEAM_LIST_RES reply;
    CQelBodyReader reader(body.Bytes());
    ASSERT_TRUE(reply.Read(reader));
    // This has to stop the test on failure, because the checks below index the block by the
    // expected size.
    ASSERT_EQ(reply.sData.size, kChatContentLargestBody - 9);
    EXPECT_EQ(reply.sData.bytes[0], 9);
    // The block's index 0 is body offset 9, so its last index is the largest body less 10, and the
    // byte there carries the body's last offset.
    EXPECT_EQ(reply.sData.bytes[kChatContentLargestBody - 10], static_cast<std::uint8_t>(kChatContentLargestBody - 1));
}

TEST(VyrChatContentPackets, TheRankBoardRepliesMatchTheirTables)
{
    const std::array<std::uint8_t, 3> block = {0xC1, 0xC2, 0xC3};
    sTU_RANKBATTLE_RANK_LIST_RES list;
    list.wResultCode = 300;
    list.dwPage = 0x01020304;
    list.byCompareDay = 1;
    list.byInfoCount = 10;
    list.wRankInfo = 0x0506;
    list.sData.Set(block);
    CheckLayout(
        list, 15,
        {{0, 2, 7051}, {2, 2, 300}, {4, 4, 0x01020304}, {8, 1, 1}, {9, 1, 10}, {10, 2, 0x0506}, {12, 3, 0xC3C2C1}}, 12);

    // The character name pushes the rest of the head back: 9 + 17 * 2 = 43 for the count, 44 for
    // the rank word and 46 for the block.
    sTU_RANKBATTLE_RANK_FIND_CHARACTER_RES find;
    find.wResultCode = 344;
    find.dwPage = 7;
    find.byCompareDay = 2;
    find.wszCharName.Set(u"Kai");
    find.byInfoCount = 3;
    find.wRankInfo = 0x0A0B;
    find.sData.Set(block);
    CheckLayout(find, 49,
                {{0, 2, 7052},
                 {2, 2, 344},
                 {4, 4, 7},
                 {8, 1, 2},
                 {9, 2, 'K'},
                 {13, 2, 'i'},
                 {15, 2, 0},
                 {43, 1, 3},
                 {44, 2, 0x0A0B},
                 {46, 3, 0xC3C2C1}},
                46);

    // Differs from the list reply by the full-list flag at 9, which moves the count, the rank word
    // and the block one byte further on.
    sTU_RANKBATTLE_RANK_COMPARE_DAY_RES compare;
    compare.wResultCode = 300;
    compare.dwPage = 2;
    compare.byCompareDay = 3;
    compare.bIsFullList = 1;
    compare.byInfoCount = 5;
    compare.wRankInfo = 0x0C0D;
    compare.sData.Set(block);
    CheckLayout(
        compare, 16,
        {{0, 2, 7053}, {2, 2, 300}, {4, 4, 2}, {8, 1, 3}, {9, 1, 1}, {10, 1, 5}, {11, 2, 0x0C0D}, {13, 3, 0xC3C2C1}},
        13);

    // These two replies share a head of ten bytes. The two single bytes differ in value so that
    // their order is tested as well.
    const auto records = [&](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 300;
        reply.dwValue = 0x0A0B0C0D;
        reply.byFirst = 1;
        reply.bySecond = 2;
        reply.sData.Set(block);
        CheckLayout(reply, 13,
                    {{0, 2, opcode}, {2, 2, 300}, {4, 4, 0x0A0B0C0D}, {8, 1, 1}, {9, 1, 2}, {10, 3, 0xC3C2C1}}, 10);
    };
    records(sTU_TMQ_RECORD_LIST_RES{}, 7059);
    records(sTU_TMQ_MEMBER_LIST_RES{}, 7060);
}

// A board page's rows as the chat server packs them: the points sit unaligned
// at 6, so a padded record would shift them and everything after.
TEST(VyrChatContentPackets, ARankEntryHoldsItsFieldsAtTheirOffsets)
{
    const std::array<std::uint8_t, 16> bytes = {0x34, 0x12, 61,   7,    0x78, 0x56, 0xFE, 0xFF,
                                                0xFF, 0xFF, 0x0C, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    sRANKBATTLE_RANK_ENTRY entry{};
    // With natural alignment the same fields would take 20 bytes, the points moving from 6 to 8,
    // so losing the packing already stops the build here. It also keeps the copy below within both
    // objects.
    static_assert(sizeof entry == bytes.size());
    std::memcpy(&entry, bytes.data(), bytes.size());
    // Packed fields are compared as values: a reference to one would be misaligned.
    EXPECT_EQ(+entry.wCharName, 0x1234);
    // The unary plus makes a temporary of the promoted type, which the macro can bind to. It also
    // makes a failing byte print as a number and not as a character.
    EXPECT_EQ(+entry.byLevel, 61);
    EXPECT_EQ(+entry.byClass, 7);
    EXPECT_EQ(+entry.wGuildName, 0x5678);
    // The bytes FE FF FF FF must be read as signed. An unsigned field would give 4294967294
    // instead of -2.
    EXPECT_EQ(+entry.nPoint, -2);
    EXPECT_EQ(+entry.wStraightWinCount, 12);
    EXPECT_EQ(+entry.dwCompareRank, 0xFFFFFFFFu);
}
