/*
 * Checks the friend and blacklist packets in both directions: lambdas share a table among packets
 * of equal shape, and CheckLayout compares the bytes. The friend list is also read back from
 * bodies made by hand, to fix how many entries survive when the count and the bytes present
 * disagree.
 */
#include "VyrShared/VyrWire/packets/VyrFriendPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrFriendPackets, TheRequestsMatchTheirTables)
{
    const auto byName = [](auto request, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        request.awchName.Set(u"Ana");
        CheckLayout(request, 36, {{0, 2, opcode}, {2, 2, 'A'}, {6, 2, 'a'}, {8, 2, 0}, {34, 2, 0}});
    };
    byName(sUT_FRIEND_ADD_REQ{}, 6018);
    byName(sUT_FRIEND_BLACK_ADD_REQ{}, 6021);

    const auto byTarget = [](auto request, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        // Adding the opcode gives each request its own target, 0x01021A87 for 6019, so the
        // expected value changes with the packet.
        request.targetID = 0x01020304u + opcode;
        request.awchName.Set(u"Eva");
        CheckLayout(request, 40,
                    {{0, 2, opcode}, {2, 4, 0x01020304u + opcode}, {6, 2, 'E'}, {10, 2, 'a'}, {12, 2, 0}, {38, 2, 0}});
    };
    byTarget(sUT_FRIEND_DEL_REQ{}, 6019);
    byTarget(sUT_FRIEND_MOVE_REQ{}, 6020);
    byTarget(sUT_FRIEND_BLACK_DEL_REQ{}, 6022);
}

TEST(VyrFriendPackets, TheRepliesMatchTheirTables)
{
    // In these replies the name comes before the target id; in the targeted ones below the id
    // comes first. Both shapes are 42 bytes long, so the size cannot tell them apart and only the
    // offsets do.
    const auto added = [](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 300;
        reply.wchName.Set(u"Leo");
        reply.targetID = 0xA0B0C0D0;
        CheckLayout(
            reply, 42,
            {{0, 2, opcode}, {2, 2, 300}, {4, 2, 'L'}, {8, 2, 'o'}, {10, 2, 0}, {36, 2, 0}, {38, 4, 0xA0B0C0D0}});
    };
    added(sTU_FRIEND_ADD_RES{}, 7043);
    added(sTU_FRIEND_BLACK_ADD_RES{}, 7047);

    const auto targeted = [](auto reply, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        reply.wResultCode = 1301;
        reply.targetID = 0x0A0B0C0D;
        reply.wchName.Set(u"Otra");
        CheckLayout(
            reply, 42,
            {{0, 2, opcode}, {2, 2, 1301}, {4, 4, 0x0A0B0C0D}, {8, 2, 'O'}, {14, 2, 'a'}, {16, 2, 0}, {40, 2, 0}});
    };
    targeted(sTU_FRIEND_DEL_RES{}, 7044);
    targeted(sTU_FRIEND_MOVE_RES{}, 7045);
    targeted(sTU_FRIEND_BLACK_DEL_RES{}, 7048);

    sTU_FRIEND_INFO info;
    info.sInfo.charID = 0x11111111;
    info.sInfo.hHandle = 0x22222222;
    info.sInfo.byClass = 0x33;
    info.sInfo.byChannel = 0x44;
    info.sInfo.byLevel = 0x55;
    info.sInfo.byReserved = 0x66;
    info.sInfo.mapTblidx = 0x77777777;
    info.bIsFirst = 1;
    // Four single bytes lie between the handle and the map index, and bIsFirst follows the record:
    // 2 + 16 + 1 = 19.
    CheckLayout(info, 19,
                {{0, 2, 7049},
                 {2, 4, 0x11111111},
                 {6, 4, 0x22222222},
                 {10, 1, 0x33},
                 {11, 1, 0x44},
                 {12, 1, 0x55},
                 {13, 1, 0x66},
                 {14, 4, 0x77777777},
                 {18, 1, 1}});

    sTU_FRIEND_INFO_CHANGE change;
    change.targetID = 0x12345678;
    change.byChangeType = 4;
    change.dwChangeValue = 0x9ABCDEF0;
    // The change value comes right after the type byte, at the odd offset 7.
    CheckLayout(change, 11, {{0, 2, 7050}, {2, 4, 0x12345678}, {6, 1, 4}, {7, 4, 0x9ABCDEF0}});
}

namespace {

// Builds one 44-byte entry: flag 1, reserved 3, id 4, name 34, reserved 2. The reserved bytes get
// nonzero marks so that the table can find them on the wire.
SFriendListEntry Entry(std::uint8_t flag, std::uint32_t id, std::u16string_view name)
{
    SFriendListEntry entry;
    entry.byFlag = flag;
    entry.abyReserved.bytes = {0xF1, 0xF2, 0xF3};
    entry.charID = id;
    entry.wchName.Set(name);
    entry.abyReserved2.bytes = {0xF4, 0xF5};
    return entry;
}

} // namespace

TEST(VyrFriendPackets, TheListMatchesItsTableAndHoldsTheEntriesItsCountAndBodyBothHold)
{
    sTU_FRIEND_LIST_INFO list;
    list.asInfo.Add(Entry(0, 0x01000001, u"Ana"));
    list.asInfo.Add(Entry(1, 0x02000002, u"Cid"));
    // Entries follow the count byte without gaps, the first at 3 and the second at 3 + 44 = 47,
    // and the packet ends at 91. The reserved bytes F1 F2 F3 read little-endian as 0xF3F2F1.
    CheckLayout(list, 91,
                {{0, 2, 7046},
                 {2, 1, 2},
                 {3, 1, 0},
                 {4, 3, 0xF3F2F1},
                 {7, 4, 0x01000001},
                 {11, 2, 'A'},
                 {17, 2, 0},
                 {43, 2, 0},
                 {45, 2, 0xF5F4},
                 {47, 1, 1},
                 {48, 3, 0xF3F2F1},
                 {51, 4, 0x02000002},
                 {55, 2, 'C'},
                 {89, 2, 0xF5F4}},
                3);

    // An entry is kept if the count announces it and the body holds it whole. In the third case
    // the 43 bytes after two entries are one short of a third, so 2 remain. 255 is the largest
    // count its byte can hold.
    const struct {
        std::uint8_t announced;
        std::size_t bytesAfterCount;
        std::size_t kept;
    } cases[] = {{5, 2 * 44, 2}, {1, 2 * 44, 1}, {3, 2 * 44 + 43, 2}, {255, 255 * 44, 255}, {0, 44, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytesAfterCount);
        CQelBodyWriter body;
        body.Write(std::uint16_t{TU_FRIEND_LIST_INFO});
        body.Write(c.announced);
        // Gives all the bytes of an entry that entry's index, so the flag of the last one kept
        // must equal kept - 1. The largest index, 254, still fits the byte.
        for (std::size_t i = 0; i < c.bytesAfterCount; ++i)
            body.Write(static_cast<std::uint8_t>(i / 44));
        sTU_FRIEND_LIST_INFO read;
        CQelBodyReader reader(body.Bytes());
        ASSERT_TRUE(read.Read(reader));
        ASSERT_EQ(read.asInfo.size(), c.kept);
        // With nothing kept, kept - 1 would wrap around and index far outside the list.
        if (c.kept) {
            EXPECT_EQ(read.asInfo[c.kept - 1].byFlag, c.kept - 1);
        }
    }
}
