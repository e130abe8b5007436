/*
 * Fills lobby packets with values that differ from field to field and has CheckLayout compare the
 * bytes with rows of offset, width and value. Count, Channel and Summary build the blocks and
 * records that several tests share, so a change to one of them moves the expected rows in each
 * test that uses it. The layout tables give opcodes as plain numbers, so renumbering a constant
 * fails here even if packet and header still agree. The last test goes the other way: it builds
 * list bodies by hand and reads them back, to pin how a claimed count, a short body and the list's
 * room limit the records read.
 */
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"

#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;
using wire_test::Written;

namespace lobby_packets_test {

// Bytes first, first + 1, ...: every byte of a block tells where it sits.
template <std::size_t N>
void Count(std::array<std::uint8_t, N>& bytes, std::uint8_t first)
{
    // The sum is cut to its low eight bits, so a block that passed 0xFF would start again at 0.
    // The longest one here, the 173 bytes ending a summary, starts at 0x30 and stops at 0x30 + 172
    // = 0xDC, so no value repeats within it.
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
}

// Makes a record of 119 bytes on the wire: four single bytes, two four-byte loads and a rest of
// 107 bytes. Only the channel id varies, so it is what tells one record from the next in the list
// tests.
sGAME_SERVER_CHANNEL_RECORD Channel(std::uint8_t id)
{
    sGAME_SERVER_CHANNEL_RECORD channel;
    channel.serverFarmId = 3;
    channel.serverChannelId = id;
    channel.byServerStatus = 2;
    channel.byReserved = 9;
    channel.dwMaxLoad = 0x01020304;
    channel.dwLoad = 0x05060708;
    Count(channel.abyRest.bytes, 0x20);
    return channel;
}

// Makes a record of 220 bytes on the wire: the id in 4, the name in 34, nine single bytes and a
// rest of 173. The single bytes run from 1 to 9 in wire order, so a row that holds the wrong
// number also tells which field landed there.
sPC_SUMMARY_RECORD Summary(std::uint32_t charId, const char16_t* name)
{
    sPC_SUMMARY_RECORD summary;
    summary.charId = charId;
    summary.awchName.Set(name);
    summary.byRace = 1;
    summary.byClass = 2;
    // The flag gets 3, not 1, to stand apart from the race byte. The tables expect the 3
    // unchanged, so the field must be carried as a raw byte and not reduced to 0 or 1.
    summary.bIsAdult = 3;
    summary.byGender = 4;
    summary.byFace = 5;
    summary.byHair = 6;
    summary.byHairColor = 7;
    summary.bySkinColor = 8;
    summary.byLevel = 9;
    Count(summary.abyRest.bytes, 0x30);
    return summary;
}

TEST(VyrLobbyPackets, TheRequestsMatchTheirTables)
{
    sUC_LOGIN_REQ login;
    login.accountId = 0x01020304;
    Count(login.abyAuthKey.bytes, 0xA0);
    login.abyAuthKey.bytes[2] = 0; // a binary key: a zero byte is one of its bytes
    login.serverFarmId = 255;
    // The key fills bytes 6 to 21 and is checked as two eight-byte values. Its zeroed third byte
    // shows as the 00 in 0xA7A6A5A4A300A1A0; A3 and the bytes after it must still follow, which
    // they would not if the key were copied as a zero-ended string.
    CheckLayout(
        login, 23,
        {{0, 2, 2001}, {2, 4, 0x01020304}, {6, 8, 0xA7A6A5A4A300A1A0}, {14, 8, 0xAFAEADACABAAA9A8}, {22, 1, 255}});

    // These two carry nothing but their opcode, so a default-built packet is already complete at
    // two bytes.
    CheckLayout(sUC_CHARACTER_SERVERLIST_REQ{}, 2, {{0, 2, 2002}});
    CheckLayout(sUC_CHARACTER_SERVERLIST_ONE_REQ{}, 2, {{0, 2, 2003}});

    // The name takes 34 bytes, 17 units of 16 bits, whatever its length: "No" fills offsets 2 and
    // 4, a zero unit follows at 6, and the race byte still sits at 2 + 34 = 36. Bytes 44 to 47 are
    // not set here and must be zero.
    sUC_CHARACTER_ADD_REQ add;
    add.awchCharName.Set(u"No");
    add.byRace = 1;
    add.byClass = 2;
    add.byGender = 3;
    add.byFace = 4;
    add.byHair = 5;
    add.byHairColor = 6;
    add.bySkinColor = 7;
    add.byExtra = 8;
    CheckLayout(add, 48,
                {{0, 2, 2004},
                 {2, 2, 'N'},
                 {4, 2, 'o'},
                 {6, 2, 0},
                 {36, 1, 1},
                 {37, 1, 2},
                 {38, 1, 3},
                 {39, 1, 4},
                 {40, 1, 5},
                 {41, 1, 6},
                 {42, 1, 7},
                 {43, 1, 8},
                 {44, 4, 0}});

    sUC_CHARACTER_DEL_REQ del;
    del.charId = 0x11223344;
    // Ending the 32 characters in z makes the last one recognisable at 6 + 31 = 37. The zero after
    // it at 38 belongs to the field, which is therefore 33 bytes long.
    del.achCodeDigest.Set("41ef894026a8cd4da247105a6036db7z");
    CheckLayout(del, 39, {{0, 2, 2005}, {2, 4, 0x11223344}, {6, 1, '4'}, {37, 1, 'z'}, {38, 1, 0}});

    // Same layout as the deletion, told apart by its opcode. The one-character digest shows that a
    // short text does not shrink the field: the packet stays at 39 bytes.
    sUC_CHARACTER_DEL_CANCEL_REQ restore;
    restore.charId = 0x55667788;
    restore.achCodeDigest.Set("c");
    CheckLayout(restore, 39, {{0, 2, 2009}, {2, 4, 0x55667788}, {6, 1, 'c'}, {7, 1, 0}});

    sUC_CHARACTER_SELECT_REQ select;
    select.charId = 0x0A0B0C0D;
    select.byServerChannelId = 3;
    CheckLayout(select, 7, {{0, 2, 2006}, {2, 4, 0x0A0B0C0D}, {6, 1, 3}});

    sUC_CHARACTER_EXIT_REQ exit;
    exit.byFlag = 1;
    CheckLayout(exit, 3, {{0, 2, 2007}, {2, 1, 1}});

    sUC_CHARACTER_LOAD_REQ load;
    load.accountId = 0x99887766;
    load.serverFarmId = 2;
    CheckLayout(load, 7, {{0, 2, 2008}, {2, 4, 0x99887766}, {6, 1, 2}});

    sUC_CONNECT_WAIT_CHECK_REQ check;
    check.byServerChannelId = 4;
    CheckLayout(check, 3, {{0, 2, 2010}, {2, 1, 4}});

    sUC_CONNECT_WAIT_CANCEL_REQ cancel;
    cancel.byServerChannelId = 5;
    CheckLayout(cancel, 3, {{0, 2, 2011}, {2, 1, 5}});

    // The name is the last field here, so its final unit at 38 closes the packet at 40 bytes. The
    // seven letters end at 6 + 6 * 2 = 18, with the zero unit at 20.
    sUC_CHARACTER_RENAME_REQ rename;
    rename.charId = 0x13572468;
    rename.awchCharName.Set(u"Kaelith");
    CheckLayout(rename, 40, {{0, 2, 2012}, {2, 4, 0x13572468}, {6, 2, 'K'}, {18, 2, 'h'}, {20, 2, 0}, {38, 2, 0}});
}

// Every reply that is its result alone, and the notice of the closing reason.
TEST(VyrLobbyPackets, TheResultRepliesMatchTheirTables)
{
    // The six packets of this test have the same four-byte shape, opcode then result, so the
    // opcode is all that tells one from another on the wire.
    sCU_CHARACTER_SERVERLIST_RES list;
    list.wResultCode = 201;
    CheckLayout(list, 4, {{0, 2, 3004}, {2, 2, 201}});
    sCU_CHARACTER_SERVERLIST_ONE_RES one;
    one.wResultCode = 202;
    CheckLayout(one, 4, {{0, 2, 3005}, {2, 2, 202}});
    sCU_CHARACTER_LOAD_RES load;
    load.wResultCode = 203;
    CheckLayout(load, 4, {{0, 2, 3010}, {2, 2, 203}});
    sCU_DISCONNECTED_NFY closed;
    closed.wResultCode = 204;
    CheckLayout(closed, 4, {{0, 2, 3013}, {2, 2, 204}});
    sCU_CONNECT_WAIT_CHECK_RES check;
    check.wResultCode = 229;
    CheckLayout(check, 4, {{0, 2, 3016}, {2, 2, 229}});
    sCU_CONNECT_WAIT_CANCEL_RES cancel;
    cancel.wResultCode = 205;
    CheckLayout(cancel, 4, {{0, 2, 3018}, {2, 2, 205}});
}

TEST(VyrLobbyPackets, TheRepliesMatchTheirTables)
{
    // The one-byte farm id puts the name at the odd offset 3, which holds only while the record is
    // packed. The name field is 66 bytes, 33 units, longer than a character's 17, and ends at 68,
    // just before the status byte.
    sCU_SERVER_FARM_INFO farm;
    farm.sFarm.serverFarmId = 7;
    farm.sFarm.wszGameServerFarmName.Set(u"Aurelon");
    farm.sFarm.byServerStatus = 2;
    Count(farm.sFarm.abyReserved.bytes, 0xE0);
    farm.sFarm.dwLoad = 0x0BADF00D;
    CheckLayout(farm, 78,
                {{0, 2, 3001},
                 {2, 1, 7},
                 {3, 2, 'A'},
                 {15, 2, 'n'},
                 {17, 2, 0},
                 {67, 2, 0},
                 {69, 1, 2},
                 {70, 4, 0xE3E2E1E0},
                 {74, 4, 0x0BADF00D}});

    sCU_LOGIN_RES login;
    login.wResultCode = 200;
    login.lastServerFarmId = 255;
    login.dwFunctionFlag = 0xCAFEBABE;
    CheckLayout(login, 9, {{0, 2, 3003}, {2, 2, 200}, {4, 1, 255}, {5, 4, 0xCAFEBABE}});

    // The summary starts at offset 4, so a row is the offset inside the record plus 4: the race
    // byte, 38 into the record, is expected at 42, and the last of the 220 bytes at 223.
    sCU_CHARACTER_ADD_RES add;
    add.wResultCode = 200;
    add.sPcData = Summary(0x0C0D0E0F, u"Soren");
    CheckLayout(add, 224,
                {{0, 2, 3006},
                 {2, 2, 200},
                 {4, 4, 0x0C0D0E0F},
                 {8, 2, 'S'},
                 {16, 2, 'n'},
                 {18, 2, 0},
                 {40, 2, 0},
                 {42, 1, 1},
                 {43, 1, 2},
                 {44, 1, 3},
                 {45, 1, 4},
                 {46, 1, 5},
                 {47, 1, 6},
                 {48, 1, 7},
                 {49, 1, 8},
                 {50, 1, 9},
                 {51, 8, 0x3736353433323130},
                 {223, 1, 0x30 + 172}});

    sCU_CHARACTER_DEL_RES del;
    del.wResultCode = 200;
    del.charId = 0x22;
    del.dwRemainTick = 86'400'000;
    CheckLayout(del, 12, {{0, 2, 3007}, {2, 2, 200}, {4, 4, 0x22}, {8, 4, 86'400'000}});

    // The address field is 65 bytes, from 24 to 88. The nine characters of the text end at 32, a
    // zero follows at 33, and the port comes after the whole field at 89, not after the text.
    // Bytes 4 to 7 are left unset and must be zero.
    sCU_CHARACTER_SELECT_RES select;
    select.wResultCode = 200;
    Count(select.abyAuthKey.bytes, 0x50);
    select.achGameServerIP.Set("127.0.0.1");
    select.wGameServerPort = 20300;
    CheckLayout(select, 91,
                {{0, 2, 3008},
                 {2, 2, 200},
                 {4, 4, 0},
                 {8, 8, 0x5756555453525150},
                 {16, 8, 0x5F5E5D5C5B5A5958},
                 {24, 1, '1'},
                 {32, 1, '1'},
                 {33, 1, 0},
                 {88, 1, 0},
                 {89, 2, 20300}});

    sCU_CHARACTER_DEL_CANCEL_RES restore;
    restore.wResultCode = 206;
    restore.charId = 0x44;
    CheckLayout(restore, 8, {{0, 2, 3012}, {2, 2, 206}, {4, 4, 0x44}});

    // The load starts at 8, not at 4: four bytes that are not set here lie between it and the
    // status and must be zero. The farm record above also has four bytes in that place, but there
    // they carry what was put in them.
    sCU_SERVER_FARM_INFO_REFRESHED_NFY refresh;
    refresh.serverFarmId = 6;
    refresh.byServerStatus = 1;
    refresh.dwLoad = 0x00ABCDEF;
    CheckLayout(refresh, 12, {{0, 2, 3014}, {2, 1, 6}, {3, 1, 1}, {4, 4, 0}, {8, 4, 0x00ABCDEF}});

    // The same record as in the channel list, one byte earlier since no count precedes it: its
    // rest begins at 2 + 12 = 14 and ends at 14 + 106 = 120.
    sCU_SERVER_CHANNEL_INFO_REFRESHED_NFY channel;
    channel.sChannel = Channel(4);
    CheckLayout(channel, 121,
                {{0, 2, 3015},
                 {2, 1, 3},
                 {3, 1, 4},
                 {4, 1, 2},
                 {5, 1, 9},
                 {6, 4, 0x01020304},
                 {10, 4, 0x05060708},
                 {14, 8, 0x2726252423222120},
                 {120, 1, 0x20 + 106}});

    sCU_CONNECT_WAIT_COUNT_NFY ahead;
    ahead.dwCountWaiting = 0x00010203;
    CheckLayout(ahead, 6, {{0, 2, 3017}, {2, 4, 0x00010203}});

    sCU_CONNECT_WAIT_CANCEL_NFY ended;
    ended.byReason = 6;
    CheckLayout(ended, 3, {{0, 2, 3019}, {2, 1, 6}});

    sCU_CHARACTER_DEL_NFY gone;
    gone.charId = 0x0F0E0D0C;
    CheckLayout(gone, 6, {{0, 2, 3021}, {2, 4, 0x0F0E0D0C}});

    // The character id comes before the result here, the reverse of the reply to a cancelled
    // deletion just above. Values as different as 0x77 and 207, with different widths, keep the
    // two from being mistaken for each other.
    sCU_CHARACTER_RENAME_RES rename;
    rename.charId = 0x77;
    rename.wResultCode = 207;
    CheckLayout(rename, 8, {{0, 2, 3022}, {2, 4, 0x77}, {6, 2, 207}});
}

TEST(VyrLobbyPackets, TheListsMatchTheirTables)
{
    sCU_SERVER_CHANNEL_INFO channels;
    // The count is a field of its own and is set by hand next to the two Add calls, unlike the
    // list itself; the next test relies on the two being able to disagree.
    channels.byCount = 2;
    channels.aChannel.Add(Channel(1));
    channels.aChannel.Add(Channel(2));
    // Records lie end to end without padding: the first covers 3 to 121, so the second starts at 3
    // + 119 = 122. The closing 3 is the length of opcode and count, where the records begin.
    CheckLayout(channels, 3 + 2 * 119,
                {{0, 2, 3002},
                 {2, 1, 2},
                 {3, 1, 3},
                 {4, 1, 1},
                 {5, 1, 2},
                 {6, 1, 9},
                 {7, 4, 0x01020304},
                 {11, 4, 0x05060708},
                 {15, 8, 0x2726252423222120},
                 {121, 1, 0x20 + 106},
                 {122, 1, 3},
                 {123, 1, 2}},
                3);

    sCU_CHARACTER_INFO characters;
    // All eight deletion entries are filled although only two characters follow, because the array
    // has a fixed size on the wire. At eight bytes each they take 2 to 65, which puts the count at
    // 66 and the first summary at 67; entry 7 starts at 2 + 7 * 8 = 58.
    for (std::size_t i = 0; i < 8; ++i) {
        characters.asDelData[i].charId = static_cast<std::uint32_t>(0x100 + i);
        characters.asDelData[i].dwPastTick = static_cast<std::uint32_t>(0x200 + i);
    }
    characters.byCount = 2;
    characters.asPcData.Add(Summary(0x0A, u"Kael"));
    characters.asPcData.Add(Summary(0x0B, u"Liria"));
    // The second summary starts at 67 + 220 = 287, and its race byte lies 38 further on, at 325.
    CheckLayout(characters, 67 + 2 * 220,
                {{0, 2, 3009},
                 {2, 4, 0x100},
                 {6, 4, 0x200},
                 {10, 4, 0x101},
                 {58, 4, 0x107},
                 {62, 4, 0x207},
                 {66, 1, 2},
                 {67, 4, 0x0A},
                 {71, 2, 'K'},
                 {105, 1, 1},
                 {113, 1, 9},
                 {114, 8, 0x3736353433323130},
                 {287, 4, 0x0B},
                 {291, 2, 'L'},
                 {325, 1, 1}},
                67);
}

// The count is kept as sent; the records read are those it claims, the body
// holds whole and the lobby has room for: ten channels, eight characters.
TEST(VyrLobbyPackets, TheListsReadNoMoreRecordsThanTheyHoldOrHaveRoomFor)
{
    // The smallest limit wins. Claiming 5 with 2 written reads 2; claiming 12 with 12 written
    // reads 10 channels but 8 characters, the room of each list; claiming 3 with one byte cut from
    // the third record reads 2; claiming 0 reads none, even with 4 records present.
    const struct {
        std::uint8_t claimed;
        std::size_t written;
        std::size_t cut; // bytes dropped from the body's end
        std::size_t channels;
        std::size_t characters;
    } cases[] = {{2, 2, 0, 2, 2}, {5, 2, 0, 2, 2}, {255, 3, 0, 3, 3}, {12, 12, 0, 10, 8},
                 {0, 4, 0, 0, 0}, {3, 3, 1, 2, 2}, {200, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        // The cast to int matters: a uint8_t sent to a stream prints as a character, not as a
        // number.
        SCOPED_TRACE(testing::Message() << int(c.claimed) << " " << c.written << " " << c.cut);
        // Bodies written by hand past the lists' own room.
        CQelBodyWriter channelBody;
        channelBody.Write(std::uint16_t{CU_SERVER_CHANNEL_INFO});
        channelBody.Write(c.claimed);
        CQelBodyWriter characterBody;
        characterBody.Write(std::uint16_t{CU_CHARACTER_INFO});
        // These zeros stand for the eight deletion entries of eight bytes, which come before the
        // count. Without them the reader would take its count from the wrong byte.
        characterBody.Zeros(64);
        characterBody.Write(c.claimed);
        // The loop index serves as channel id and character id, so the checks below can tell that
        // the records kept are the first ones and in order.
        for (std::size_t i = 0; i < c.written; ++i) {
            Channel(static_cast<std::uint8_t>(i)).Write(channelBody);
            Summary(static_cast<std::uint32_t>(i), u"x").Write(characterBody);
        }
        std::vector<std::uint8_t> channelBytes = wire_test::Bytes(channelBody);
        // Dropping a single byte is enough to make the last record incomplete. It must then be
        // left out entirely, not read in part.
        channelBytes.resize(channelBytes.size() - c.cut);
        std::vector<std::uint8_t> characterBytes = wire_test::Bytes(characterBody);
        characterBytes.resize(characterBytes.size() - c.cut);

        sCU_SERVER_CHANNEL_INFO channels;
        CQelBodyReader channelReader(channelBytes);
        // Read must succeed even when the count claims more than the body holds: a short list is
        // not an error here.
        ASSERT_TRUE(channels.Read(channelReader));
        EXPECT_EQ(channels.byCount, c.claimed);
        // An ASSERT and not an EXPECT, since the loop below indexes the list up to the expected
        // size and must not run on a shorter one.
        ASSERT_EQ(channels.aChannel.size(), c.channels);
        for (std::size_t i = 0; i < c.channels; ++i)
            EXPECT_EQ(channels.aChannel[i].serverChannelId, i);

        sCU_CHARACTER_INFO characters;
        CQelBodyReader characterReader(characterBytes);
        ASSERT_TRUE(characters.Read(characterReader));
        EXPECT_EQ(characters.byCount, c.claimed);
        ASSERT_EQ(characters.asPcData.size(), c.characters);
        for (std::size_t i = 0; i < c.characters; ++i)
            EXPECT_EQ(characters.asPcData[i].charId, i);
    }
}

} // namespace lobby_packets_test
