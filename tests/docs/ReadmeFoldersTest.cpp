// The README's folder table against the build's library list: a library's
// folder the table does not name leaves a reader of a layer-check message
// without a map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/VyrTestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "| `folder/` | what it holds |" rows of the "## Folders" section: folder -> text.
std::map<std::string, std::string> FolderRows()
{
    std::istringstream readme(Contents(fs::path(VYR_SOURCE_DIR) / "README.md"));
    std::map<std::string, std::string> rows;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Folders";
        if (!inSection || line.rfind("| `", 0) != 0)
            continue;
        const size_t close = line.find('`', 3);
        if (close == std::string::npos)
            continue;
        rows[line.substr(3, close - 3)] = line.substr(close + 1);
    }
    return rows;
}

// Each library's folder, relative to the source tree, with a trailing slash.
std::vector<std::string> LibraryFolders()
{
    std::istringstream list(Contents(fs::path(VYR_BUILD_DIR) / "generated" / "vyr_layers.txt"));
    const std::string root = fs::weakly_canonical(VYR_SOURCE_DIR).string() + "/";
    std::vector<std::string> folders;
    for (std::string line; std::getline(list, line);) {
        std::vector<std::string> field;
        std::istringstream in(line);
        for (std::string f; std::getline(in, f, '\t');)
            field.push_back(f);
        if (field.size() == 5 && field[0] == "library" && field[3].rfind(root, 0) == 0)
            folders.push_back(field[3].substr(root.size()) + "/");
    }
    return folders;
}

TEST(Readme, ItsFolderTableNamesEveryLibrarysFolder)
{
    const std::map<std::string, std::string> rows = FolderRows();
    const std::vector<std::string> folders = LibraryFolders();
    ASSERT_FALSE(rows.empty()) << "no \"## Folders\" table in README.md";
    ASSERT_FALSE(folders.empty()) << "no library list in the build (configure it first)";
    for (const std::string& folder : folders) {
        // The row of the deepest folder above it; the rest of the path is named in that row, a folder at a time.
        std::string row;
        for (const auto& [name, text] : rows)
            if (folder.rfind(name, 0) == 0 && name.size() > row.size())
                row = name;
        if (row.empty()) {
            ADD_FAILURE() << folder << " is under no folder of the README's table";
            continue;
        }
        std::string rest = folder.substr(row.size());
        for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1))
            EXPECT_NE(rows.at(row).find("`" + rest.substr(0, slash + 1) + "`"), std::string::npos)
                << folder << ": the README's row for `" << row << "` does not name `" << rest.substr(0, slash + 1)
                << "`";
    }
}

} // namespace
