/*
 * Fills chat packets with recognisable values and hands them to CheckLayout with the expected size
 * and rows of offset, width and little-endian value. Packets that end in a variable tail pass one
 * more argument, the offset where that tail begins. Lambdas share one table among packets that
 * differ in opcode and take the packet by value, so each call starts from a fresh one. The last
 * two tests also build bodies by hand with CQelBodyWriter and read them back, to fix what is kept
 * when the tail is short, too long or at odds with its count.
 */
#include "VyrShared/VyrWire/packets/VyrChatPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <string>

using wire_test::CheckLayout;

namespace {

// Appends without clearing, so callers pass a packet whose line is still empty. The count is not
// set by hand anywhere: the tables expect it to follow from the units added, 3 for "hoy".
void SetLine(SChatLineUnits& line, std::u16string_view units)
{
    for (char16_t unit : units)
        line.Add(unit);
}

} // namespace

TEST(VyrChatPackets, TheClientsEntryAndLinesMatchTheirTables)
{
    sUT_ENTER_CHAT enter;
    enter.accountId = 0x11223344;
    // Key bytes run from A0 to AF, so a shifted or swapped byte shows. Read little-endian, the A0
    // at offset 6 is the lowest byte of the first half, 0xA7A6A5A4A3A2A1A0.
    for (std::size_t i = 0; i < 16; ++i)
        enter.abyAuthKey.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    // The four bytes at 22 match no member set here and go out as zeros: 2 + 4 + 16 + 4 = 26.
    CheckLayout(
        enter, 26,
        {{0, 2, 6001}, {2, 4, 0x11223344}, {6, 8, 0xA7A6A5A4A3A2A1A0}, {14, 8, 0xAFAEADACABAAA9A8}, {22, 4, 0}});

    // Say, shout, trade and find party: the count, then only its units.
    const auto alone = [](auto line, std::uint16_t opcode) {
        // Names the opcode in a failure message, since the calls share these source lines.
        SCOPED_TRACE(opcode);
        SetLine(line.awchMessage, u"hoy");
        CheckLayout(line, 10, {{0, 2, opcode}, {2, 2, 3}, {4, 2, 'h'}, {6, 2, 'o'}, {8, 2, 'y'}}, 4);
    };
    alone(sUT_CHAT_MESSAGE_SAY{}, 6002);
    alone(sUT_CHAT_MESSAGE_SHOUT{}, 6003);
    alone(sUT_CHAT_MESSAGE_TRADE{}, 6007);
    alone(sUT_CHAT_MESSAGE_FIND_PARTY{}, 6008);

    sUT_CHAT_MESSAGE_WHISPER whisper;
    // The name is a fixed field of 34 bytes, 17 units, whatever its text: "Ana" ends with the 0 at
    // 8, the last unit lies at 34 and the count follows at 36.
    whisper.awchReceiverCharName.Set(u"Ana");
    SetLine(whisper.awchMessage, u"xy");
    CheckLayout(whisper, 42,
                {{0, 2, 6004},
                 {2, 2, 'A'},
                 {4, 2, 'n'},
                 {6, 2, 'a'},
                 {8, 2, 0},
                 {34, 2, 0},
                 {36, 2, 2},
                 {38, 2, 'x'},
                 {40, 2, 'y'}},
                38);

    // The type byte comes before the count and pushes it to the odd offset 3; no padding is
    // inserted to align it.
    const auto group = [](auto line, std::uint16_t opcode, std::uint8_t type) {
        SCOPED_TRACE(opcode);
        line.byChattingType = type;
        SetLine(line.awchMessage, u"z");
        CheckLayout(line, 7, {{0, 2, opcode}, {2, 1, type}, {3, 2, 1}, {5, 2, 'z'}}, 5);
    };
    group(sUT_CHAT_MESSAGE_PARTY{}, 6005, 1);
    group(sUT_CHAT_MESSAGE_GUILD{}, 6006, 2);
}

TEST(VyrChatPackets, TheLinesHeardMatchTheirTables)
{
    const auto spoken = [](auto line, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        line.hSubject = 0xCAFEF00D;
        line.awchSenderCharName.Set(u"Bo");
        SetLine(line.awchMessage, u"ey");
        // 2 for the opcode, 4 for the subject, 34 for the name, 2 for the count and 4 for two
        // units make 46.
        CheckLayout(line, 46,
                    {{0, 2, opcode},
                     {2, 4, 0xCAFEF00D},
                     {6, 2, 'B'},
                     {8, 2, 'o'},
                     {10, 2, 0},
                     {38, 2, 0},
                     {40, 2, 2},
                     {42, 2, 'e'},
                     {44, 2, 'y'}},
                    42);
    };
    spoken(sTU_CHAT_MSG_SAY{}, 7006);
    spoken(sTU_CHAT_MSG_SHOUT{}, 7007);

    const auto channel = [](auto line, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        line.hSubject = 0x0BADBEEF;
        line.byChannelID = 9;
        line.awchSenderCharName.Set(u"Cy");
        SetLine(line.awchMessage, u"v");
        // The channel byte sits between subject and name, so everything after it lies one byte
        // later than in the spoken lines: name at 7, count at 41, units from 43.
        CheckLayout(line, 45,
                    {{0, 2, opcode},
                     {2, 4, 0x0BADBEEF},
                     {6, 1, 9},
                     {7, 2, 'C'},
                     {9, 2, 'y'},
                     {11, 2, 0},
                     {41, 2, 1},
                     {43, 2, 'v'}},
                    43);
    };
    channel(sTU_CHAT_MSG_TRADE{}, 7012);
    channel(sTU_CHAT_MSG_FIND_PARTY{}, 7013);

    sTU_CHAT_MSG_WHISPER whisper;
    whisper.byFlags = 1;
    whisper.awchCharName.Set(u"Di");
    SetLine(whisper.awchMessage, u"ps");
    CheckLayout(whisper, 43,
                {{0, 2, 7008}, {2, 1, 1}, {3, 2, 'D'}, {5, 2, 'i'}, {7, 2, 0}, {37, 2, 2}, {39, 2, 'p'}, {41, 2, 's'}},
                39);

    // Carries a name and no line, hence no tail offset: 2 + 34 = 36.
    sTU_CHAT_MSG_WHISPER_FAIL_NFY missed;
    missed.awchReceiverCharName.Set(u"Nadie");
    CheckLayout(missed, 36, {{0, 2, 7009}, {2, 2, 'N'}, {10, 2, 'e'}, {12, 2, 0}, {34, 2, 0}});

    sTU_CHAT_MSG_PARTY party;
    party.hSubject = 0x01020304;
    party.awchSenderCharName.Set(u"Ed");
    party.byChattingType = 1;
    SetLine(party.awchMessage, u"ok");
    // Here the type byte follows the name, at 40, and the count comes after it at 41.
    CheckLayout(party, 47,
                {{0, 2, 7010},
                 {2, 4, 0x01020304},
                 {6, 2, 'E'},
                 {8, 2, 'd'},
                 {40, 1, 1},
                 {41, 2, 2},
                 {43, 2, 'o'},
                 {45, 2, 'k'}},
                43);

    // Unlike the party line it has no subject, so the name starts at 2 and the type byte falls at
    // 36.
    sTU_CHAT_MSG_GUILD guild;
    guild.awchSenderCharName.Set(u"Fa");
    guild.byChattingType = 2;
    SetLine(guild.awchMessage, u"w");
    CheckLayout(guild, 41, {{0, 2, 7011}, {2, 2, 'F'}, {4, 2, 'a'}, {6, 2, 0}, {36, 1, 2}, {37, 2, 1}, {39, 2, 'w'}},
                39);

    sTU_CHAR_NAME_CHANGED_NFY renamed;
    renamed.charId = 0x89ABCDEF;
    renamed.awchOldCharName.Set(u"Viejo");
    renamed.awchNewCharName.Set(u"Nuevo");
    CheckLayout(renamed, 74,
                {{0, 2, 7090},
                 {2, 4, 0x89ABCDEF},
                 {6, 2, 'V'},
                 {14, 2, 'o'},
                 {16, 2, 0},
                 {40, 2, 'N'},
                 {48, 2, 'o'},
                 {50, 2, 0},
                 {72, 2, 0}});
}

// A line keeps the units its count and its body both hold, at most 257.
TEST(VyrChatPackets, AHeardLineIsClampedToItsCountItsBodyAndItsBound)
{
    // In turn: a count beyond the body keeps the 2 units present, a count below it keeps the 2
    // announced, 300 of both stops at 257, and a count of 0 keeps nothing though 3 units follow.
    const struct {
        std::uint16_t announced;
        std::size_t held;
        std::size_t kept;
    } cases[] = {{5, 2, 2}, {2, 5, 2}, {300, 300, 257}, {0, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        CQelBodyWriter body;
        body.Write(std::uint16_t{TU_CHAT_MSG_SAY});
        // Stands for the subject handle and the 34-byte name, which this test does not look at.
        body.Zeros(4 + 34);
        body.Write(c.announced);
        for (std::size_t i = 0; i < c.held; ++i)
            body.Write(static_cast<char16_t>(u'a' + i % 26));
        sTU_CHAT_MSG_SAY line;
        CQelBodyReader reader(body.Bytes());
        // An overlong count is not a failed read; the line is just cut.
        ASSERT_TRUE(line.Read(reader));
        ASSERT_EQ(line.awchMessage.size(), c.kept);
        for (std::size_t i = 0; i < c.kept; ++i)
            EXPECT_EQ(line.awchMessage[i], static_cast<char16_t>(u'a' + i % 26)) << i;
    }
    // A half unit at the end is not a unit.
    CQelBodyWriter odd;
    odd.Write(std::uint16_t{TU_CHAT_MSG_SAY});
    odd.Zeros(4 + 34);
    odd.Write(std::uint16_t{2});
    odd.Write(std::uint16_t{'q'});
    odd.Write(std::uint8_t{'r'});
    sTU_CHAT_MSG_SAY line;
    CQelBodyReader reader(odd.Bytes());
    ASSERT_TRUE(line.Read(reader));
    EXPECT_EQ(line.awchMessage.size(), 1u);
}

// The kind, then the tail whole: kind 0's u32 index, the others' u8 count
// and text, the index's bytes read for every kind.
TEST(VyrChatPackets, TheTournamentNoticeKeepsItsTailAndReadsItsIndexAndTextFromIt)
{
    sTU_TOLVAR_NOTICE_NFY notice;
    notice.byNoticeType = 2;
    const std::uint8_t tail[] = {4, 'G', 0, 'a', 0, 'n', 0, 'a', 0};
    notice.abyNotice.Set(tail);
    CheckLayout(notice, 12, {{0, 2, 7061}, {2, 1, 2}, {3, 1, 4}, {4, 2, 'G'}, {6, 2, 'a'}, {10, 2, 'a'}}, 3);
    EXPECT_EQ(notice.TextUnits(), 4);
    // The index overlays the count and the text: bytes 04 47 00 61 read little-endian give
    // 0x61004704.
    EXPECT_EQ(notice.TextIndex(), 0x61004704u);
    EXPECT_EQ(notice.TextBytes().size(), 8u);
    EXPECT_EQ(notice.TextBytes()[0], 'G');

    // The index needs four tail bytes and is 0 with fewer. The text is what follows the count
    // byte, so 3 bytes leave 2. It does not follow the count: 0x11 announces 17 units, yet a tail
    // of 600 yields 512 bytes, the upper limit.
    const struct {
        std::size_t tail;
        std::uint32_t index;
        std::uint8_t units;
        std::size_t textBytes;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 0x11, 0}, {3, 0, 0x11, 2}, {4, 0x44332211, 0x11, 3}, {600, 0x44332211, 0x11, 512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        CQelBodyWriter body;
        body.Write(std::uint16_t{TU_TOLVAR_NOTICE_NFY});
        body.Write(std::uint8_t{0});
        // The first four bytes are 11, 22, 33 and 44, which makes the index 0x44332211 and the
        // count 0x11; the rest is filler.
        for (std::size_t i = 0; i < c.tail; ++i)
            body.Write(static_cast<std::uint8_t>(i < 4 ? 0x11 * (i + 1) : 0x7E));
        sTU_TOLVAR_NOTICE_NFY read;
        CQelBodyReader reader(body.Bytes());
        ASSERT_TRUE(read.Read(reader));
        EXPECT_EQ(read.TextIndex(), c.index);
        EXPECT_EQ(read.TextUnits(), c.units);
        EXPECT_EQ(read.TextBytes().size(), c.textBytes);
    }
}
