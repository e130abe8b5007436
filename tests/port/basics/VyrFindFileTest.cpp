// Directory search, working directory and directory creation on real folders.
#include "port/basics/VyrFindFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
// Runs the directory calls on real temporary folders and checks what they report. Search takes one
// pattern from VyrFindFirstFile through VyrFindNextFile to VyrFindClose and returns the names with
// their attributes, which the wildcard tests compare with the tree that SetUp builds. A search
// that finds nothing gives an empty map and has no handle to close. The map drops the order of the
// records and would merge a name reported twice.
std::map<std::string, unsigned long> Search(const char* pattern)
{
    std::map<std::string, unsigned long> found;
    VyrFindData data;
    HANDLE h = VyrFindFirstFile(pattern, &data);
    if (h == INVALID_HANDLE_VALUE)
        return found;
    do
        found[data.nombre] = data.atributos;
    while (VyrFindNextFile(h, &data));
    // A finished search keeps its handle: asking again still gives 0, and the close after it
    // succeeds.
    EXPECT_EQ(VyrFindNextFile(h, &data), 0);
    EXPECT_EQ(VyrFindClose(h), 1);
    return found;
}

class VyrFindFileTree : public testing::Test
{
protected:
    void SetUp() override
    {
        TempFolder::Write("gui/a.txt", "a");
        TempFolder::Write("gui/B.TXT", "b");
        TempFolder::Write("gui/c.dat", "c");
        TempFolder::Write("gui/ro.txt", "r");
        std::filesystem::create_directory("gui/Sub");
        ::chmod("gui/ro.txt", 0444);
    }
    // Built before SetUp runs and made the working folder, so the relative "gui/..." names land
    // inside it.
    TempFolder m_tmp;
};

TEST_F(VyrFindFileTree, WildcardsListMatchingEntriesWithAttributes)
{
    using M = std::map<std::string, unsigned long>;
    EXPECT_EQ(Search("gui\\*.txt"), (M{{"a.txt", 0}, {"B.TXT", 0}, {"ro.txt", FILE_ATTRIBUTE_READONLY}}));
    // "*.*" also takes Sub, which has no dot in its name.
    EXPECT_EQ(Search("gui/*.*"), (M{{"a.txt", 0},
                                    {"B.TXT", 0},
                                    {"c.dat", 0},
                                    {"ro.txt", FILE_ATTRIBUTE_READONLY},
                                    {"Sub", FILE_ATTRIBUTE_DIRECTORY}}));
    EXPECT_EQ(Search("gui\\?.dat"), (M{{"c.dat", 0}}));
    EXPECT_EQ(Search("gui\\*"), Search("gui/*.*")); // never "." or ".."
    EXPECT_TRUE(Search("gui\\*.none").empty());
    EXPECT_TRUE(Search("nofolder\\*.*").empty());
}

TEST_F(VyrFindFileTree, WorkingFolderIsSearchedWithoutAFolderPart)
{
    using M = std::map<std::string, unsigned long>;
    EXPECT_EQ(Search("*.*"), (M{{"gui", FILE_ATTRIBUTE_DIRECTORY}}));
}

// Without wildcards letter case counts: "gui\sub" misses Sub, while "*.txt" above finds B.TXT.
TEST_F(VyrFindFileTree, NameWithoutWildcardsGivesOneRecordOrNone)
{
    VyrFindData data;
    // Junk in every byte exposes a name or attribute that the search leaves unwritten.
    std::memset(&data, 0x55, sizeof data);
    HANDLE h = VyrFindFirstFile("gui\\Sub", &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.nombre, "Sub");
    EXPECT_EQ(data.atributos, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(VyrFindNextFile(h, &data), 0);
    EXPECT_EQ(VyrFindClose(h), 1);

    EXPECT_EQ(VyrFindFirstFile("gui\\missing.txt", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(VyrFindFirstFile("gui\\sub", &data), INVALID_HANDLE_VALUE); // folder names are used as written
}

TEST(VyrFindFile, InvalidHandlesAreRefused)
{
    VyrFindData data;
    EXPECT_EQ(VyrFindNextFile(INVALID_HANDLE_VALUE, &data), 0);
    EXPECT_EQ(VyrFindNextFile(nullptr, &data), 0);
    EXPECT_EQ(VyrFindClose(INVALID_HANDLE_VALUE), 0);
    EXPECT_EQ(VyrFindClose(nullptr), 0);
}

TEST(VyrFindFile, GetCurrentDirectoryNeverWritesPastTheSize)
{
    TempFolder tmp;
    const std::string cwd = std::filesystem::current_path().string();
    std::vector<char> buf(cwd.size() + 8, 'z');
    // The size counts the terminator. For a path of 10 characters, size 10 gives 11, the size
    // needed, and writes nothing; size 11 gives 10, the length alone.
    EXPECT_EQ(VyrGetCurrentDirectory(cwd.size(), buf.data()), cwd.size() + 1);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](char c) { return c == 'z'; }));
    EXPECT_EQ(VyrGetCurrentDirectory(cwd.size() + 1, buf.data()), cwd.size());
    EXPECT_EQ(std::string(buf.data()), cwd);
    EXPECT_EQ(buf[cwd.size() + 1], 'z');
}

TEST(VyrFindFile, SetAndCreateDirectory)
{
    TempFolder tmp;
    // One level is made per call: while "a" is missing this is refused and leaves no "a" behind.
    EXPECT_EQ(VyrCreateDirectory("a\\b", nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists("a"));
    EXPECT_EQ(VyrCreateDirectory("a", nullptr), 1);
    EXPECT_EQ(VyrCreateDirectory("a", nullptr), 0);
    EXPECT_EQ(VyrCreateDirectory("a\\b", nullptr), 1);

    EXPECT_EQ(VyrSetCurrentDirectory("a\\\\b\\"), 1);
    EXPECT_EQ(std::filesystem::current_path(), tmp.Path() / "a" / "b");
    EXPECT_EQ(VyrSetCurrentDirectory("nothing"), 0);
    EXPECT_EQ(VyrSetCurrentDirectory(nullptr), 0);
}
} // namespace
