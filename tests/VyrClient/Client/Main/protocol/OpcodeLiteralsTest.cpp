// Opcodes by name only: the client's protocol/, the simulation's generators,
// the lock list and its manager, the friend records' notices and the demo
// peer write no number of the character, game or chat servers' bands (2000
// to 7999); each is a name of the opcode list, so a number the list lacks
// cannot slip in, and the client and the peer cannot drift apart.
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "tests/support/VyrTestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code without its comments, strings and characters, line breaks kept for the line numbers.
std::string CodeOnly(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                code += text[i] == '\n' ? '\n' : ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < text.size() && text[i] != quote && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            ++i;
            code += "0";
        } else {
            code += text[i++];
        }
    }
    return code;
}

struct SFound {
    std::string where;
    long value;
};

std::vector<SFound> OpcodeBandNumbers(const fs::path& file, const std::string& shown)
{
    static const std::regex kNumber(R"((^|[^\w.'])(\d+)[uUlL]*(?![\w.']))");
    std::vector<SFound> found;
    std::istringstream lines(CodeOnly(ReadAll(file)));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        for (std::sregex_iterator it(line.begin(), line.end(), kNumber), end; it != end; ++it) {
            const long value = std::stol((*it)[2].str());
            if (value >= 2000 && value <= 7999)
                found.push_back({shown + ":" + std::to_string(number), value});
        }
    return found;
}

// Numbers of those bands that are no opcode where they stand, by file or by
// folder.
const std::set<std::pair<std::string, long>> kNotOpcodes = {
    {"VyrClient/Client/Main/protocol/core/CPacketProc.h", 4093}, // the longest virtual body
    {"tools/netpeer", 2026},                                     // a year
    {"tools/netpeer", 3600},                                     // an hour in seconds
    {"tools/netpeer/AuctionHousePackets.cpp", 2500},             // a price
    {"tools/netpeer/CashShopPackets.h", 5000},                   // a balance
    {"tools/netpeer/DemoWorld.h", 2400},                         // a point count
    {"tools/netpeer/DemoWorld.h", 4000},                         // milliseconds
    {"tools/netpeer/roads/MailRoad.cpp", 7001},                  // mail ids
    {"tools/netpeer/roads/MailRoad.cpp", 7002},
    {"tools/netpeer/roads/MailRoad.cpp", 7003},
    {"tools/netpeer/roads/SkillsRoad.cpp", 2010},                // skill rows
    {"tools/netpeer/roads/SkillsRoad.cpp", 2011},
    {"tools/netpeer/RankBattlePackets.cpp", 2000}, // rank points
    {"tools/netpeer/ScramblePackets.h", 3301},     // a guild id
    {"tools/netpeer/ScriptedPeer.cpp", 5000},      // milliseconds
    {"tools/netpeer/ScriptedPeer.h", 4095},        // the longest packet
};

bool IsNoOpcode(const std::string& shown, long value)
{
    for (std::string where = shown;; where = where.substr(0, where.rfind('/'))) {
        if (kNotOpcodes.count({where, value}))
            return true;
        if (where.find('/') == std::string::npos)
            return false;
    }
}

bool IsSource(const fs::path& file)
{
    return file.extension() == ".cpp" || file.extension() == ".h";
}

// Every file the rule holds for: whole folders, and the simulation's files
// that build requests, raise the friend notices or hold the locks.
std::vector<fs::path> OpcodeNamingFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const char* folder : {"VyrClient/Client/Main/protocol", "tools/netpeer"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(root / "VyrClient/Lib/QelSimulation/core")) {
        const std::string name = entry.path().filename().string();
        if (IsSource(entry.path()) &&
            (name.find("Generator") != std::string::npos || name.find("PacketLock") != std::string::npos))
            files.push_back(entry.path());
    }
    for (const char* own : {"VyrClient/Lib/QelSimulation/state/QelSLFriendList.cpp",
                            "VyrClient/Lib/QelSimulation/state/QelSLBlackList.cpp", "VyrShared/VyrWire/VyrLockList.h",
                            "VyrShared/VyrWire/VyrLock.cpp"})
        files.push_back(root / own);
    return files;
}

TEST(OpcodeLiterals, TheProtocolTheGeneratorsTheLocksAndThePeerNameEveryOpcode)
{
    const fs::path root = VYR_SOURCE_DIR;
    const std::vector<fs::path> files = OpcodeNamingFiles(root);
    // The folders are there and read: the protocol's handlers, the peer's builders, the generators.
    ASSERT_GT(files.size(), 150u);
    for (const char* must :
         {"VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.cpp",
          "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.cpp", "tools/netpeer/DemoRoadPeer.cpp",
          "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"})
        EXPECT_NE(std::find(files.begin(), files.end(), root / must), files.end()) << must;
    int checked = 0;
    for (const fs::path& file : files) {
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const std::string shown = fs::relative(file, root).generic_string();
        for (const SFound& found : OpcodeBandNumbers(file, shown)) {
            if (IsNoOpcode(shown, found.value))
                continue;
            const SVyrOpcodeInfo* info = Vyr_FindOpcode(static_cast<std::uint16_t>(found.value));
            ADD_FAILURE() << found.where << ": " << found.value << " written as a number; "
                          << (info ? std::string("name it ") + info->name : std::string("the opcode list lacks it"));
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(files.size()));
}

TEST(OpcodeLiterals, TheScanReadsCodeAndSkipsCommentsAndStrings)
{
    const fs::path file = fs::temp_directory_path() / "vyr_opcode_literals_probe.cpp";
    {
        std::ofstream out(file);
        out << "// 5645 in a comment\nconst char* t = \"5457\";\n/* 7043\n 7044 */ int a = 5274;\nint b = "
               "x5645 + 1.5 + 1999 + 8000 + 0x1F40;\n{7050u, 32},\n";
    }
    const std::vector<SFound> found = OpcodeBandNumbers(file, "probe");
    fs::remove(file);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].where, "probe:4");
    EXPECT_EQ(found[0].value, 5274);
    EXPECT_EQ(found[1].where, "probe:6");
    EXPECT_EQ(found[1].value, 7050);
}

} // namespace
