// The table of environment variables in docs/DEMO.md against the variables
// the client's own code reads: a name in one and not the other fails.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/VyrTestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// SDL reads its own SDL_* variables; the client names the ones it sets.
const std::regex kOwnName(R"((VYR|RWGPU|RWD3D9|FMODSHIM)_[A-Z0-9_]+)");

// Names passed to getenv (SDL_getenv too) or to the helpers that wrap it. The pattern is tried only
// where one of the function names stands: run over whole files it is most of the program's time.
std::set<std::string> NamesTheCodeReads()
{
    const std::regex read(R"((getenv|Env|Setting)\s*\(\s*"([A-Z0-9_]+)\")");
    std::set<std::string> names;
    const fs::path root = VYR_SOURCE_DIR;
    for (const char* folder : {"VyrClient", "port", "core", "engine", "shared", "gui", "presentation", "sound",
                               "network", "QelLib", "VyrShared"}) {
        if (!fs::exists(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string text = ReadAll(entry.path());
            for (const char* function : {"getenv", "Env", "Setting"}) {
                for (std::size_t at = text.find(function); at != std::string::npos; at = text.find(function, at + 1)) {
                    std::smatch call;
                    if (std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), call, read,
                                          std::regex_constants::match_continuous) &&
                        std::regex_match(call[2].str(), kOwnName))
                        names.insert(call[2].str());
                }
            }
        }
    }
    return names;
}

// The first column of docs/DEMO.md's "| variable | meaning |" table.
std::set<std::string> NamesTheReadmeGives()
{
    std::istringstream readme(ReadAll(fs::path(VYR_SOURCE_DIR) / "docs" / "DEMO.md"));
    std::set<std::string> names;
    bool inTable = false;
    const std::regex quoted("`([A-Z0-9_]+)(=[^`]*)?`");
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| variable |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.rfind("|", 0) != 0)
            break;
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator it(first.begin(), first.end(), quoted), end; it != end; ++it)
            if (std::regex_match((*it)[1].str(), kOwnName))
                names.insert((*it)[1].str());
    }
    return names;
}

std::string Join(const std::set<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

TEST(Readme, ItsVariableTableNamesWhatTheCodeReads)
{
    const std::set<std::string> code = NamesTheCodeReads();
    const std::set<std::string> readme = NamesTheReadmeGives();
    ASSERT_FALSE(code.empty());
    ASSERT_FALSE(readme.empty()) << "no \"| variable | meaning |\" table in docs/DEMO.md";
    std::set<std::string> unlisted, unread;
    for (const std::string& n : code)
        if (!readme.count(n))
            unlisted.insert(n);
    for (const std::string& n : readme)
        if (!code.count(n))
            unread.insert(n);
    EXPECT_TRUE(unlisted.empty()) << "read by the code, not in docs/DEMO.md: " << Join(unlisted);
    EXPECT_TRUE(unread.empty()) << "in docs/DEMO.md, read nowhere: " << Join(unread);
}

} // namespace
