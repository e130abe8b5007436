/*
 * Compares the written bytes of the petition packets, in both directions, with the offsets of
 * their tables, using plain numbers for the opcodes. Texts come in two forms: fixed fields that
 * keep their full size however short the text is, and the game master's line, which takes whatever
 * is left of the body. The last test reads that line from bodies of several lengths to check its
 * limit.
 */
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrPetitionPackets, TheClientsPetitionsAndAnswersMatchTheirTables)
{
    sUT_PETITION_USER_INSERT_REQ insert;
    insert.awchUserCharName.Set(u"Nia");
    insert.awchQuestionContent.Set(u"Cai");
    insert.nCategory1 = 0x01020304;
    insert.nCategory2 = -2;
    // The name has 17 units, from 2 to 35, and the question 257 units, from 36 to 549. The zero
    // rows at 34 and 548 look at the last unit of each, and the categories follow at once. A
    // category is signed: -2 is written as 0xFFFFFFFE.
    CheckLayout(insert, 558,
                {{0, 2, 6037},
                 {2, 2, 'N'},
                 {6, 2, 'a'},
                 {8, 2, 0},
                 {34, 2, 0},
                 {36, 2, 'C'},
                 {40, 2, 'i'},
                 {42, 2, 0},
                 {548, 2, 0},
                 {550, 4, 0x01020304},
                 {554, 4, 0xFFFFFFFE}});

    sUT_PETITION_CONTENT_MODIFY_REQ modify;
    modify.petitionID = 0xA1A2A3A4;
    modify.awchQuestionContent.Set(u"Ya");
    modify.nCategory1 = 0x05060708;
    modify.nCategory2 = 0x090A0B0C;
    CheckLayout(modify, 528,
                {{0, 2, 6038},
                 {2, 4, 0xA1A2A3A4},
                 {6, 2, 'Y'},
                 {8, 2, 'a'},
                 {10, 2, 0},
                 {518, 2, 0},
                 {520, 4, 0x05060708},
                 {524, 4, 0x090A0B0C}});

    sUT_PETITION_SATISFACTION_NFY rating;
    rating.petitionID = 0xB1B2B3B4;
    rating.bySatisfactionRate = 3;
    // The four bytes at 6, between the petition's id and the rating, are not assigned and must be
    // zero.
    CheckLayout(rating, 11, {{0, 2, 6039}, {2, 4, 0xB1B2B3B4}, {6, 4, 0}, {10, 1, 3}});

    const auto answer = [](auto packet, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        packet.wResultCode = 1332;
        packet.gmAccountID = 0xC1C2C3C4;
        CheckLayout(packet, 8, {{0, 2, opcode}, {2, 2, 1332}, {4, 4, 0xC1C2C3C4}});
    };
    answer(sUT_PETITION_CHAT_START_RES{}, 6033);
    answer(sUT_PETITION_CHAT_GM_SAY_RES{}, 6036);

    sUT_PETITION_CHAT_USER_SAY_REQ said;
    said.gmAccountID = 0xD1D2D3D4;
    // The length counts units, not bytes: "ok" is 2. It does not shorten the packet, whose message
    // field stays 514 bytes long, from 8 to 521.
    said.wMessageLength = 2;
    said.awchMessage.Set(u"ok");
    CheckLayout(said, 522,
                {{0, 2, 6034}, {2, 4, 0xD1D2D3D4}, {6, 2, 2}, {8, 2, 'o'}, {10, 2, 'k'}, {12, 2, 0}, {520, 2, 0}});
}

TEST(VyrPetitionPackets, TheServersRepliesAndTheGameMastersChatMatchTheirTables)
{
    sTU_PETITION_CHAT_START_REQ start;
    start.petitionID = 0x11223344;
    start.bNeedSatisfactionParam = 1;
    start.gmAccountID = 0x55667788;
    start.awchGMCharName.Set(u"Lia");
    CheckLayout(start, 45,
                {{0, 2, 7066},
                 {2, 4, 0x11223344},
                 {6, 1, 1},
                 {7, 4, 0x55667788},
                 {11, 2, 'L'},
                 {15, 2, 'a'},
                 {17, 2, 0},
                 {43, 2, 0}});

    sTU_PETITION_CHAT_GM_SAY_REQ line;
    line.gmAccountID = 0x99AABBCC;
    // This message is set as raw bytes, so each unit is spelled out low byte first and the closing
    // 0 is part of the text. Its six bytes after the 8-byte head make 14.
    const std::uint8_t text[] = {'H', 0, 'i', 0, 0, 0};
    line.awchMessage.Set(text);
    CheckLayout(line, 14, {{0, 2, 7067}, {2, 4, 0x99AABBCC}, {6, 2, 0}, {8, 2, 'H'}, {10, 2, 'i'}, {12, 2, 0}}, 8);

    sTU_PETITION_CHAT_USER_SAY_RES said;
    said.wResultCode = 300;
    CheckLayout(said, 4, {{0, 2, 7068}, {2, 2, 300}});

    CheckLayout(sTU_PETITION_CHAT_GM_END_NFY{}, 2, {{0, 2, 7069}});

    sTU_PETITION_USER_INSERT_RES inserted;
    inserted.wResultCode = 300;
    inserted.petitionID = 0xDDEEFF00;
    CheckLayout(inserted, 8, {{0, 2, 7070}, {2, 2, 300}, {4, 4, 0xDDEEFF00}});

    sGU_AVATAR_PETITION_INFO open;
    open.petitionID = 0x0F0E0D0C;
    open.awchQuestionContent.Set(u"Tu");
    open.nCategory1 = 7;
    open.nCategory2 = 0x7FFFFFFF;
    // From offset 2 on, the layout is that of the client's modify request above: id, question of
    // 257 units, two categories.
    CheckLayout(open, 528,
                {{0, 2, 5378},
                 {2, 4, 0x0F0E0D0C},
                 {6, 2, 'T'},
                 {8, 2, 'u'},
                 {10, 2, 0},
                 {518, 2, 0},
                 {520, 4, 7},
                 {524, 4, 0x7FFFFFFF}});
}

// The game master's line runs to the body's end, at most 257 units of it.
TEST(VyrPetitionPackets, TheGameMastersLineKeepsAtMost257Units)
{
    // The lengths are an empty line, a lone byte that is half a unit, exactly 257 units, and 86
    // bytes more than that.
    for (const std::size_t rest : {0u, 1u, 514u, 600u}) {
        SCOPED_TRACE(rest);
        CQelBodyWriter body;
        body.Write(std::uint16_t{TU_PETITION_CHAT_GM_SAY_REQ});
        // Six bytes stand for the account id and the two bytes after it, so the line's text starts
        // at 8.
        body.Zeros(6);
        body.Zeros(rest);
        sTU_PETITION_CHAT_GM_SAY_REQ line;
        CQelBodyReader reader(body.Bytes());
        ASSERT_TRUE(line.Read(reader));
        // The size is in bytes: 514 is 257 units of two. The odd single byte is kept, and of 600
        // bytes the excess is left out without failing the read.
        EXPECT_EQ(line.awchMessage.size, std::min<std::size_t>(rest, 514));
    }
}
