// The opcode list: every line whole, no number twice in a direction, each
// server's numbers in its own bands, and the list's names beside the shared
// rules' positional name table (printed where they differ).
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "shared/rules/QelPacketName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace {

// The bands the servers speak in: requests then replies of each.
bool InBand(const SVyrOpcodeInfo& info)
{
    const int n = info.number;
    const bool toServer = info.direction == eVyrWireDirection::ToServer;
    switch (info.server) {
    case eVyrWireServer::Login: return toServer ? n >= 100 && n < 1000 : n >= 1000 && n < 2000;
    case eVyrWireServer::Character: return toServer ? n >= 2000 && n < 3000 : n >= 3000 && n < 4000;
    case eVyrWireServer::Game: return toServer ? n >= 4000 && n < 5000 : n >= 5000 && n < 6000;
    case eVyrWireServer::Chat: return toServer ? n >= 6000 && n < 7000 : n >= 7000 && n < 8000;
    }
    return false;
}

// The prefix a name carries: sender then receiver (U the client).
std::string Pair(const SVyrOpcodeInfo& info)
{
    static const std::map<eVyrWireServer, char> letter = {{eVyrWireServer::Login, 'A'},
                                                          {eVyrWireServer::Character, 'C'},
                                                          {eVyrWireServer::Game, 'G'},
                                                          {eVyrWireServer::Chat, 'T'}};
    const char server = letter.at(info.server);
    return info.direction == eVyrWireDirection::ToServer ? std::string{'U', server} : std::string{server, 'U'};
}

TEST(VyrOpcodeList, EveryLineIsWholeAndEveryNumberOnceInItsDirection)
{
    std::set<std::uint16_t> numbers[2];
    std::set<std::string> names;
    for (const SVyrOpcodeInfo& info : Vyr_OpcodeTable()) {
        SCOPED_TRACE(info.name);
        EXPECT_NE(info.number, 0);
        EXPECT_TRUE(InBand(info)) << info.number;
        EXPECT_TRUE(numbers[static_cast<int>(info.direction)].insert(info.number).second) << "number repeats";
        EXPECT_TRUE(names.insert(info.name).second) << "name repeats";
        EXPECT_EQ(std::string(info.name).substr(0, 3), Pair(info) + "_") << "prefix names sender and receiver";
        EXPECT_EQ(Vyr_FindOpcode(info.number), &info);
        EXPECT_STREQ(Vyr_OpcodeName(info.number), info.name);
    }
    EXPECT_EQ(Vyr_FindOpcode(5013), nullptr);
    EXPECT_STREQ(Vyr_OpcodeName(5013), "?");
    EXPECT_STREQ(Vyr_OpcodeName(GU_AVATAR_CHAR_INFO), "GU_AVATAR_CHAR_INFO");
    EXPECT_EQ(UG_CHAR_MOVE, 4026);
}

// The shared rules' table numbers its names by position and follows another
// numbering than the wire; it is kept as it stands, and diagnostics name a
// packet from the list. The rows where the two differ are printed for the record.
TEST(VyrOpcodeList, NamesBesideTheSharedRulesTable)
{
    int differ = 0;
    int same = 0;
    std::cout << "opcode  list name / shared rules' name\n";
    for (const SVyrOpcodeInfo& info : Vyr_OpcodeTable()) {
        const char* table = QelGetPacketName(info.number);
        if (table && std::strcmp(table, info.name) == 0) {
            ++same;
            continue;
        }
        ++differ;
        std::cout << info.number << "  " << info.name << " / " << (table ? table : "(none)") << '\n';
    }
    std::cout << same << " alike, " << differ << " differ\n";
    EXPECT_GT(same, 0);
}

} // namespace
