// The mailbox's requests and replies, byte by byte against their tables.
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace mailpackets_test {

using wire_test::CheckLayout;

// The mail requests name their object right after the opcode, at offset 2, and those about a
// single mail put its id at 6. Opcodes are literal numbers, so the tables do not follow a
// renumbered constant.
TEST(VyrMailPackets, TheRequestsMatchTheirTables)
{
    sUG_MAIL_SEND_REQ send;
    send.hObject = 0x01020304;
    send.byMailType = 4;
    send.hItem = 0x0A0B0C0D;
    send.byItemPlace = 1;
    send.byItemPos = 3;
    send.dwKolda = 0x11121314;
    send.byDay = 10;
    send.wszTargetName.Set(u"Kia");
    // The size counts 16-bit units, not bytes: 2 stands for the four bytes of "Hi" set below. The
    // text has no closing zero, so the packet ends at 53 + 4 = 57.
    send.byTextSize = 2;
    const std::uint8_t text[] = {'H', 0, 'i', 0};
    send.wszText.Set(text);
    CheckLayout(send, 57,
                {{0, 2, 4134},
                 {2, 4, 0x01020304},
                 {6, 1, 4},
                 {7, 4, 0x0A0B0C0D},
                 {11, 1, 1},
                 {12, 1, 3},
                 {13, 4, 0x11121314},
                 {17, 1, 10},
                 {18, 2, 'K'},
                 {22, 2, 'a'},
                 {24, 2, 0},
                 {52, 1, 2},
                 {53, 2, 'H'},
                 {55, 2, 'i'}},
                53);

    struct One {
        CQelBodyWriter body;
        std::uint16_t opcode;
    };
    sUG_MAIL_READ_REQ read;
    sUG_MAIL_DEL_REQ del;
    sUG_MAIL_RETURN_REQ ret;
    sUG_MAIL_ITEM_RECEIVE_REQ receive;
    // The four requests share one layout and get the same two values, so the loop below can check
    // them with the same offsets and let only the opcode differ.
    read.hObject = del.hObject = ret.hObject = receive.hObject = 0x21222324;
    read.mailID = del.mailID = ret.mailID = receive.mailID = 0x31323334;
    // The first element spells out std::pair because the type of the list is deduced from it; the
    // braced elements after it are then converted to that type.
    for (const auto& [layout, opcode] : {std::pair{wire_test::Written(read), 4135},
                                         {wire_test::Written(del), 4136},
                                         {wire_test::Written(ret), 4137},
                                         {wire_test::Written(receive), 4140}}) {
        // The size is asserted first, since the reads below reach up to byte 9 of the body.
        ASSERT_EQ(layout.size(), 10u) << opcode;
        EXPECT_EQ(wire_test::LittleEndian(layout, 0, 2), static_cast<std::uint64_t>(opcode));
        EXPECT_EQ(wire_test::LittleEndian(layout, 2, 4), 0x21222324u) << opcode;
        EXPECT_EQ(wire_test::LittleEndian(layout, 6, 4), 0x31323334u) << opcode;
    }
    CheckLayout(read, 10, {{0, 2, 4135}, {2, 4, 0x21222324}, {6, 4, 0x31323334}});

    sUG_MAIL_RELOAD_REQ reload;
    reload.hObject = 0x41424344;
    CheckLayout(reload, 6, {{0, 2, 4138}, {2, 4, 0x41424344}});

    sUG_MAIL_LOCK_REQ lock;
    lock.hObject = 0x51525354;
    lock.mailID = 9;
    lock.bIsLock = 1;
    CheckLayout(lock, 11, {{0, 2, 4141}, {2, 4, 0x51525354}, {6, 4, 9}, {10, 1, 1}});

    // The request holds a fixed array of six ids, so it is 7 + 6 * 4 = 31 bytes whatever the
    // count. The slots past the two used go out as zero, as the rows at 15 and 27 show. The reply
    // to it carries only the ids it was given.
    sUG_MAIL_MULTI_DEL_REQ multi;
    multi.hObject = 0x61626364;
    multi.byCount = 2;
    multi.aMailID[0] = 7;
    multi.aMailID[1] = 8;
    CheckLayout(multi, 31,
                {{0, 2, 4142}, {2, 4, 0x61626364}, {6, 1, 2}, {7, 4, 7}, {11, 4, 8}, {15, 4, 0}, {27, 4, 0}});
}

TEST(VyrMailPackets, TheRepliesMatchTheirTables)
{
    sGU_MAIL_START_RES start;
    start.hObject = 0x01020304;
    start.wResultCode = 500;
    start.bIsAway = 1;
    CheckLayout(start, 9, {{0, 2, 5297}, {2, 4, 0x01020304}, {6, 2, 500}, {8, 1, 1}});

    // The fixed part is 195 bytes and the text follows it. Blocks are marked by a single byte: the
    // item profile starts at 19, so its byte 4 is expected at 23, while the date starts at 144 and
    // the sender's name at 152. Byte 7, between the read and lock flags, is not set and must be
    // zero.
    sGU_MAIL_LOAD_INFO info;
    info.mailID = 0x11121314;
    info.bIsRead = 1;
    info.bIsLock = 1;
    info.bySenderType = 5;
    info.dwKolda = 0x21222324;
    info.sItemProfile.bytes[4] = 0x2A;
    info.abySendDate.bytes[0] = 0x33;
    info.wszFromName.bytes[0] = 'B';
    info.endTime = 0x0102030405060708;
    info.byTextSize = 1;
    const std::uint8_t unit[] = {'h', 0};
    info.wszText.Set(unit);
    CheckLayout(info, 197,
                {{0, 2, 5306},
                 {2, 4, 0x11121314},
                 {6, 1, 1},
                 {7, 1, 0},
                 {8, 1, 1},
                 {10, 1, 5},
                 {14, 4, 0x21222324},
                 {19 + 4, 1, 0x2A},
                 {144, 1, 0x33},
                 {152, 2, 'B'},
                 {186, 8, 0x0102030405060708},
                 {194, 1, 1},
                 {195, 2, 'h'}},
                195);

    // The result comes last, behind the whole 34-byte name: 6 + 34 = 40. The length of the name
    // given does not move it.
    sGU_MAIL_SEND_RES send;
    send.hObject = 0x31323334;
    send.wszTargetName.Set(u"Kia");
    send.wResultCode = 500;
    CheckLayout(send, 42, {{0, 2, 5298}, {2, 4, 0x31323334}, {6, 2, 'K'}, {40, 2, 500}});

    sGU_MAIL_READ_RES read;
    read.hObject = 1;
    read.mailID = 2;
    read.wResultCode = 500;
    read.byEndTime = 9;
    CheckLayout(read, 13, {{0, 2, 5299}, {2, 4, 1}, {6, 4, 2}, {10, 2, 500}, {12, 1, 9}});

    sGU_MAIL_DEL_RES del;
    del.hObject = 3;
    del.mailID = 4;
    del.wResultCode = 501;
    CheckLayout(del, 12, {{0, 2, 5301}, {2, 4, 3}, {6, 4, 4}, {10, 2, 501}});
    // Only the mail id is filled and checked; the size of 12 shows that the reply has the same
    // length as the deletion's.
    sGU_MAIL_RETURN_RES ret;
    ret.mailID = 5;
    CheckLayout(ret, 12, {{0, 2, 5302}, {6, 4, 5}});

    sGU_MAIL_RELOAD_RES reload;
    reload.hObject = 6;
    reload.wResultCode = 500;
    reload.byMailCount = 1;
    reload.byUnreadSecond = 2;
    reload.byUnreadFirst = 3;
    // One mail id of four bytes, low byte first: it reads as 7. The notice and the
    // multiple-deletion reply below reuse it.
    const std::uint8_t id[] = {7, 0, 0, 0};
    reload.aMailID.Set(id);
    CheckLayout(reload, 15, {{0, 2, 5303}, {2, 4, 6}, {6, 2, 500}, {8, 1, 1}, {9, 1, 2}, {10, 1, 3}, {11, 4, 7}}, 11);

    // The same counts and ids as the reload reply, without handle and result, so they sit six
    // bytes earlier: the ids start at 5 instead of 11. In both packets the second unread count
    // precedes the first.
    sGU_MAIL_RELOAD_NFY notice;
    notice.byMailCount = 1;
    notice.byUnreadSecond = 2;
    notice.byUnreadFirst = 3;
    notice.aMailID.Set(id);
    CheckLayout(notice, 9, {{0, 2, 5300}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 4, 7}}, 5);

    sGU_MAIL_LOAD_RES load;
    load.hObject = 8;
    load.wResultCode = 500;
    CheckLayout(load, 8, {{0, 2, 5304}, {2, 4, 8}, {6, 2, 500}});

    // Here the result comes before the mail id; the read and deletion replies have them the other
    // way round.
    sGU_MAIL_ITEM_RECEIVE_RES receive;
    receive.hObject = 9;
    receive.wResultCode = 500;
    receive.mailID = 10;
    CheckLayout(receive, 12, {{0, 2, 5307}, {2, 4, 9}, {6, 2, 500}, {8, 4, 10}});

    // The result ends at 12 and the end time starts at 14, so one byte lies between them that has
    // no row. An end time of -1 must show all 64 bits set.
    sGU_MAIL_LOCK_RES lock;
    lock.hObject = 11;
    lock.mailID = 12;
    lock.bIsLock = 1;
    lock.wResultCode = 500;
    lock.endTime = -1;
    CheckLayout(lock, 22, {{0, 2, 5308}, {2, 4, 11}, {6, 4, 12}, {10, 1, 1}, {11, 2, 500}, {14, 8, ~0ull}});

    CheckLayout(sGU_MAIL_CLOSE_NFY{}, 2, {{0, 2, 5309}});

    sGU_MAIL_MULTI_DEL_RES multi;
    multi.hObject = 13;
    multi.wResultCode = 500;
    multi.byCount = 1;
    multi.aMailID.Set(id);
    CheckLayout(multi, 13, {{0, 2, 5310}, {2, 4, 13}, {6, 2, 500}, {8, 1, 1}, {9, 4, 7}}, 9);

    sGU_CHAR_MAIL_INFO counts;
    counts.byMailCount = 4;
    counts.byUnreadSecond = 1;
    counts.byUnreadFirst = 2;
    CheckLayout(counts, 5, {{0, 2, 5044}, {2, 1, 4}, {3, 1, 1}, {4, 1, 2}});
}

} // namespace mailpackets_test
