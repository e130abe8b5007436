// Opcode names: the routing of opcodes to their pairs and the names' places.
#include <gtest/gtest.h>

#include <string>

#include "shared/rules/QelPacketName.h"

namespace {

TEST(QelPacketName, RoutingAndWorkedNames)
{
    struct Case {
        unsigned short opcode;
        const char* name;
    };
    const Case cases[] = {
        {0, "RESERVED SYSTEM PACKET"},
        {1, "RESERVED SYSTEM PACKET"},
        {99, "RESERVED SYSTEM PACKET"},
        // The login and character bands are named from their first opcode,
        // as the table stands (the wire numbers them one higher: the
        // diagnostics name a wire opcode from the opcode list instead); the
        // band's last routed opcode has no name.
        {100, "UA_LOGIN_REQ"},
        {103, "UA_SESSION_TOKEN_REQ"},
        {104, "OPCODE BUFFER OVERFLOW"},
        {105, "NOT DEFINED PACKET ID"},
        {1000, "AU_LOGIN_RES"},
        {1002, "AU_SESSION_TOKEN_RES"},
        {1003, "OPCODE BUFFER OVERFLOW"},
        {2000, "UC_LOGIN_REQ"},
        {2005, "UC_CHARACTER_SELECT_REQ"},
        {2011, "UC_CHARACTER_RENAME_REQ"},
        {2012, "OPCODE BUFFER OVERFLOW"},
        {4040, "UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ"},
        {5000, "GU_PONG"},
        {5680, "OPCODE BUFFER OVERFLOW"},
        {5684, "NOT DEFINED PACKET ID"},
        {7000, "NOT DEFINED PACKET ID"},
        {7999, "NOT DEFINED PACKET ID"},
        {59001, "XR_LOG_RES"},
        {59002, "NOT DEFINED PACKET ID"},
        {65535, "NOT DEFINED PACKET ID"},
        // The one routed game-server opcode without a name keeps its place:
        // the names after it stay on their own opcodes.
        {5439, "OPCODE BUFFER OVERFLOW"},
        {5440, "GU_DOJO_SEAL_ATTACK_BEGIN_NFY"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(QelGetPacketName(c.opcode), c.name) << c.opcode;
}

TEST(QelPacketName, PairFunctionsOutsideTheirRanges)
{
    EXPECT_STREQ(QelGetPacketName_GU(4999), "NOT DEFINED PACKET NAME : OPCODE LOW");
    EXPECT_STREQ(QelGetPacketName_GU(5684), "NOT DEFINED PACKET NAME : OPCODE HIGH");
    EXPECT_STREQ(QelGetPacketName_GU(5683), "OPCODE BUFFER OVERFLOW");
    EXPECT_STREQ(QelGetPacketName_AU(999), "NOT DEFINED PACKET NAME");
    EXPECT_STREQ(QelGetPacketName_AU(1004), "NOT DEFINED PACKET NAME");
    EXPECT_STREQ(QelGetPacketName_AU(1002), "AU_SESSION_TOKEN_RES");
    EXPECT_STREQ(QelGetPacketName_AU(1003), "OPCODE BUFFER OVERFLOW");
    EXPECT_STREQ(QelGetPacketName_UA(99), "NOT DEFINED PACKET NAME : OPCODE LOW");
}

TEST(QelPacketName, EveryNameBelongsToItsPair)
{
    struct Range {
        const char* pair;
        unsigned short first, last;
    };
    const Range ranges[] = {{"UA", 100, 103},     {"AU", 1000, 1002},   {"UC", 2000, 2011},   {"CU", 3000, 3022},
                            {"UG", 4000, 4325},   {"GU", 5000, 5676},   {"UT", 6000, 6046},   {"MA", 8000, 8017},
                            {"AM", 9000, 9010},   {"MC", 10000, 10022}, {"CM", 11000, 11011}, {"MG", 12000, 12028},
                            {"GM", 13000, 13018}, {"MT", 18000, 18011}, {"TM", 19000, 19004}, {"CQ", 32000, 32013},
                            {"QC", 33000, 33012}, {"GN", 36000, 36065}, {"NG", 37000, 37040}, {"GQ", 38000, 38210},
                            {"QG", 39000, 39209}, {"GT", 40000, 40063}, {"TG", 41000, 41056}, {"TL", 50000, 50003},
                            {"QT", 56000, 56044}, {"TQ", 57000, 57044}, {"XR", 59000, 59001}};
    for (const Range& r : ranges)
        for (unsigned op = r.first; op <= r.last; ++op) {
            if (op == 5439)
                continue;
            std::string name = QelGetPacketName(static_cast<unsigned short>(op));
            if (op == 5478 || op == 5479) // two names the protocol spells with a leading "s"
                name.erase(0, 1);
            ASSERT_EQ(name.rfind(std::string(r.pair) + "_", 0), 0u) << op << " " << name;
        }
}

} // namespace
