/*
 * Checks the login packets in both directions of use: filled packets are compared with tables of
 * offset, width and value, and a written login reply is read back. Count numbers the bytes of
 * keys, tokens and ids so that a shifted block shows, and Entry builds the server records shared
 * by the layout and the read-back tests. The read-back test sets the count apart from the entries
 * added and then shortens the body, so claim and content can disagree. The last test compares two
 * ways of producing one body.
 */
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;
using wire_test::Written;

namespace login_packets_test {

// Bytes first, first + 1, ...: every byte of a block tells where it sits.
template <std::size_t N>
void Count(std::array<std::uint8_t, N>& bytes, std::uint8_t first)
{
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
}

// An entry takes 73 bytes: 65 for the address, 2 for the port, 4 for the value and 2 at the end
// that are not set here and are expected to be zero.
sVYR_CHARSERVER_ENTRY Entry(const char* address, std::uint16_t port, std::uint32_t value)
{
    sVYR_CHARSERVER_ENTRY entry;
    entry.achAddress.Set(address);
    entry.wPort = port;
    entry.uiValue = value;
    return entry;
}

TEST(VyrLoginPackets, TheRequestsMatchTheirTables)
{
    // The user id fills 34 bytes and the digest 33, its closing zero included, so the versions
    // start at 2 + 34 + 33 = 69. The digest begins with d and ends with z to mark both ends of its
    // text, at 36 and 67. The six address bytes are read as one value, 0x151413121110.
    sUA_LOGIN_REQ login;
    login.awchUserId.Set(u"ab");
    login.achPasswordDigest.Set("d123456789abcdef0123456789abcdez");
    login.wVersion1 = 1;
    login.wVersion2 = 20;
    Count(login.abyMacAddress.bytes, 0x10);
    CheckLayout(login, 79,
                {{0, 2, 101},
                 {2, 2, 'a'},
                 {4, 2, 'b'},
                 {6, 2, 0},
                 {34, 2, 0},
                 {36, 1, 'd'},
                 {67, 1, 'z'},
                 {68, 1, 0},
                 {69, 2, 1},
                 {71, 2, 20},
                 {73, 6, 0x151413121110}});

    sUA_LOGIN_DISCONNECT_REQ logout;
    logout.awchUserId.Set(u"x");
    logout.byFlag = 1;
    CheckLayout(logout, 37, {{0, 2, 102}, {2, 2, 'x'}, {4, 2, 0}, {36, 1, 1}});

    // Two numbered blocks lie side by side: 32 token bytes from 0x40 at 36 and 16 device bytes
    // from 0x80 at 68. Their ranges do not overlap, so a byte from one block cannot pass for one
    // of the other.
    sUA_LOGIN_SESSION_TOKEN_REQ token;
    token.awchUserId.Set(u"u");
    Count(token.abyToken.bytes, 0x40);
    Count(token.abyDeviceId.bytes, 0x80);
    token.wVersion1 = 3;
    token.wVersion2 = 21;
    CheckLayout(token, 88,
                {{0, 2, 103},
                 {2, 2, 'u'},
                 {36, 8, 0x4746454443424140},
                 {67, 1, 0x5F},
                 {68, 8, 0x8786858483828180},
                 {83, 1, 0x8F},
                 {84, 2, 3},
                 {86, 2, 21}});

    // The device id ends at 17; one more byte, not set here, follows it and must be zero.
    sUA_SESSION_TOKEN_REQ device;
    Count(device.abyDeviceId.bytes, 0xC0);
    CheckLayout(device, 19, {{0, 2, 104}, {2, 8, 0xC7C6C5C4C3C2C1C0}, {17, 1, 0xCF}, {18, 1, 0}});
}

TEST(VyrLoginPackets, TheRepliesMatchTheirTables)
{
    // The fixed part ends with the count at 64: opcode, result, 34 bytes of user id, 16 of key,
    // the account id, the farm id and five bytes that must be zero. Entries follow from 65, the
    // second at 65 + 73 = 138.
    sAU_LOGIN_RES login;
    login.wResultCode = 100;
    login.awchUserId.Set(u"J");
    Count(login.abyAuthKey.bytes, 0xA0);
    login.accountId = 0x12345678;
    login.lastServerFarmId = 4;
    login.byServerInfoCount = 2;
    // A one-character address is checked two bytes wide, so the row also proves the zero right
    // after the character.
    login.aServerInfo.Add(Entry("1", 0x2001, 0x30405060));
    login.aServerInfo.Add(Entry("2", 0x2002, 0x31415161));
    CheckLayout(login, 65 + 2 * 73,
                {{0, 2, 1001},
                 {2, 2, 100},
                 {4, 2, 'J'},
                 {6, 2, 0},
                 {38, 8, 0xA7A6A5A4A3A2A1A0},
                 {53, 1, 0xAF},
                 {54, 4, 0x12345678},
                 {58, 1, 4},
                 {59, 5, 0},
                 {64, 1, 2},
                 {65, 2, '1'},
                 {130, 2, 0x2001},
                 {132, 4, 0x30405060},
                 {136, 2, 0},
                 {138, 2, '2'},
                 {203, 2, 0x2002},
                 {205, 4, 0x31415161},
                 {209, 2, 0}},
                65);

    CheckLayout(sAU_LOGIN_DISCONNECT_RES{}, 2, {{0, 2, 1002}});

    sAU_SESSION_TOKEN_RES token;
    token.wResultCode = 100;
    Count(token.abyToken.bytes, 0x60);
    token.dwLifetimeSeconds = 3600;
    CheckLayout(token, 40, {{0, 2, 1003}, {2, 2, 100}, {4, 8, 0x6766656463626160}, {35, 1, 0x7F}, {36, 4, 3600}});
}

// The count is kept as sent; the entries read are those the count claims and
// the body holds whole, a cut last entry not among them.
TEST(VyrLoginPackets, TheLoginReplyReadsNoMoreEntriesThanItHolds)
{
    // Claiming 3 with 2 written reads 2, and claiming 1 with 3 written reads 1. With 2 claimed and
    // written but one byte cut, the second entry has only 72 of its 73 bytes and is dropped,
    // leaving 1.
    const struct {
        std::uint8_t claimed;
        std::size_t written;
        std::size_t cut; // bytes dropped from the body's end
        std::size_t read;
    } cases[] = {{2, 2, 0, 2}, {3, 2, 0, 2}, {255, 0, 0, 0}, {2, 2, 1, 1}, {1, 3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.claimed) << " " << c.written << " " << c.cut);
        sAU_LOGIN_RES sent;
        // The count is set to the claim whatever the number of entries added below, which lets the
        // packet's own writer produce a body whose count is wrong.
        sent.byServerInfoCount = c.claimed;
        // Ports are numbered from 1 in the order added, so the read-back loop can recognise an
        // entry by its port.
        for (std::size_t i = 0; i < c.written; ++i)
            sent.aServerInfo.Add(Entry("10.0.0.1", static_cast<std::uint16_t>(i + 1), 0));
        std::vector<std::uint8_t> body = Written(sent);
        body.resize(body.size() - c.cut);
        sAU_LOGIN_RES read;
        CQelBodyReader reader(body);
        ASSERT_TRUE(read.Read(reader));
        EXPECT_EQ(read.byServerInfoCount, c.claimed);
        // The size must match before the loop indexes the entries, so a mismatch ends the test
        // here.
        ASSERT_EQ(read.aServerInfo.size(), c.read);
        for (std::size_t i = 0; i < c.read; ++i)
            EXPECT_EQ(read.aServerInfo[i].wPort, i + 1);
    }
}

// A secret's body holds the same bytes as the packet's own body.
TEST(VyrLoginPackets, TheSecretBodyIsThePacketsBody)
{
    sUA_LOGIN_REQ login;
    login.awchUserId.Set(u"jugador");
    login.achPasswordDigest.Set("5f933566e6a228758725650790720349");
    login.wVersion2 = 20;
    // Whole bodies are compared, so fields left unset above, such as the first version and the
    // address bytes, have to agree as well.
    EXPECT_EQ(wire_test::Bytes(Vyr_SecretBody(login)), wire_test::Bytes(login.Body()));
}

} // namespace login_packets_test
