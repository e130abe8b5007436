// The engine's string functions and its file layer over real files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/RwFile.h"
#include "engine/RwString.h"

namespace {

TEST(EngineStrings, CaseInsensitiveCompare)
{
    EXPECT_EQ(StrICmp("Abc", "aBC"), 0);
    EXPECT_LT(StrICmp("a", "b"), 0);
    EXPECT_GT(StrICmp("b", "A"), 0);
    // A null operand compares as equal, so a result of 0 alone does not prove that two strings
    // match.
    EXPECT_EQ(StrICmp(nullptr, "x"), 0);
    // Only A-Z fold; bytes from 0x80 compare as signed characters.
    EXPECT_LT(StrICmp("\x80", "a"), 0);
}

TEST(EngineStrings, CaseConversionsAndSearches)
{
    // The escape \xC9 ends at the z because z is no hex digit; a letter from a to f there would be
    // swallowed into it. Both high bytes must come through each conversion unchanged.
    char text[] = "MiXed\x80\xC9z";
    EXPECT_STREQ(StrLwr(text), "mixed\x80\xC9z");
    EXPECT_STREQ(StrUpr(text), "MIXED\x80\xC9Z");
    EXPECT_EQ(StrLwr(nullptr), nullptr);
    const char* path = "a\\b\\c.dds";
    EXPECT_EQ(StrRChr(path, '\\'), path + 3);
    EXPECT_EQ(StrChr(path, '\\'), path + 1);
    EXPECT_EQ(StrChr(path, 'z'), nullptr);
    // Searching for 0 finds the terminator: the path has nine characters, so it sits at index 9.
    EXPECT_EQ(StrRChr(path, 0), path + 9);
}

// Gives each test a real folder of its own under the system's temporary folder. The test's name is
// part of the folder name, so two tests of one run never see each other's files.
class EngineFileLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("vyr_rwfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Makes the test folder and its subfolder in one call. The subfolder has to exist
        // beforehand because an output stream creates files but no folders.
        std::filesystem::create_directories(dir / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The unnamed stream dies at the end of its statement, which flushes and closes the file
    // before the path is handed to the engine. Binary mode keeps the bytes exactly as given.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path dir;
};

TEST_F(EngineFileLayer, AccessFlagsFromModeText)
{
    // The values are sums of bits: 1 for reading, 2 for writing, 4 added by both w and a, and 8 by
    // a alone. A plus sign fills in the missing direction, so "wb" goes from 6 to 7 and "rb" from
    // 1 to 3. Leaving out the b changes nothing.
    struct Case {
        const char* mode;
        uint32_t flags;
    } cases[] = {{"rb", 1}, {"wb", 6}, {"ab", 0xE}, {"r+b", 3}, {"w+b", 7}, {"a+b", 0xF}, {"a+", 0xF}};
    for (const Case& c : cases)
        EXPECT_EQ(_rwFileAccessFlags(c.mode), c.flags) << c.mode;
}

TEST_F(EngineFileLayer, ReadsCountWholeItemsAndSeeksPastTheEnd)
{
    const std::string path = write("ten.bin", "0123456789");
    RtFile* f = RwFopen(path.c_str(), nullptr);
    ASSERT_NE(f, nullptr);
    char buffer[12] = {};
    // Three items of four bytes are asked for and ten bytes exist, so two whole items are counted.
    // The position still moves to 10, because the two bytes of the broken item are consumed as
    // well.
    EXPECT_EQ(RwFread(buffer, 4, 3, f), 2u);
    EXPECT_EQ(RwFtell(f), 10);
    EXPECT_EQ(RwFseek(f, 10, SEEK_SET), 0);
    EXPECT_EQ(RwFtell(f), 10);
    EXPECT_EQ(RwFseek(f, -100, SEEK_SET), -1);
    EXPECT_EQ(RwFclose(f), 0);
    EXPECT_EQ(RwFclose(nullptr), -1);
}

TEST_F(EngineFileLayer, WindowsPathsOpenWithSlashes)
{
    const std::string path = write("sub/x.txt", "hi");
    std::string windows = path;
    // Every separator is turned, not just the last, so the layer has to translate the whole path.
    for (char& c : windows) {
        if (c == '/')
            c = '\\';
    }
    EXPECT_EQ(RwFexist(windows.c_str()), 1);
    EXPECT_EQ(RwFexist((dir / "none").string().c_str()), 0);
    RtFile* f = RwFopen(windows.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    RwFclose(f);
}

TEST_F(EngineFileLayer, ANameInAnotherLetterCaseIsFoundForReadingOnly)
{
    std::filesystem::create_directories(dir / "Texture" / "Item");
    write("Texture/Item/figure.png", "png");
    // Both folders and the file are spelled differently from what is on disk, so matching the last
    // part alone would not find it. The test rests on a file system that tells letter case apart.
    const std::string asked = (dir / "texture\\item\\FIGURE.png").string();
    EXPECT_EQ(RwFexist(asked.c_str()), 1);
    RtFile* f = RwFopen(asked.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The fourth byte stays zero and ends the text for the string comparison.
    char bytes[4] = {};
    EXPECT_EQ(RwFread(bytes, 1, 3, f), 3u);
    EXPECT_STREQ(bytes, "png");
    RwFclose(f);
    EXPECT_EQ(RwFexist((dir / "texture/item/other.png").string().c_str()), 0);
    // A write is never sent to another spelling.
    f = RwFopen((dir / "texture/new.bin").string().c_str(), "wb");
    EXPECT_EQ(f, nullptr) << "no folder of that exact name to write in";
}

TEST_F(EngineFileLayer, AppendAndWrite)
{
    const std::string path = (dir / "out.bin").string();
    RtFile* f = RwFopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RwFwrite("abc", 1, 3, f), 3u);
    // Closing before the next open puts the first three bytes in the file, so the append has
    // something to follow.
    RwFclose(f);
    f = RwFopen(path.c_str(), "ab");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RwFwrite("de", 1, 2, f), 2u);
    RwFclose(f);
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "abcde");
}

TEST_F(EngineFileLayer, StandardFileSystemAndAbsolutePaths)
{
    RtFileSystem* fs = RtFSManagerGetDefaultFileSystem();
    ASSERT_NE(fs, nullptr);
    EXPECT_STREQ(fs->name, "std");
    EXPECT_EQ(fs->open, &StdOpen);
    EXPECT_EQ(RtFSManagerOpen(), 1);
    EXPECT_TRUE(_rwpathisabsolute("/a"));
    EXPECT_TRUE(_rwpathisabsolute("\\a"));
    EXPECT_TRUE(_rwpathisabsolute("c:x"));
    EXPECT_TRUE(_rwpathisabsolute("Z:\\x"));
    // The character before the colon must be a letter to count as a drive.
    EXPECT_FALSE(_rwpathisabsolute("1:x"));
    EXPECT_FALSE(_rwpathisabsolute("rel\\x"));
    EXPECT_EQ(RwFopen(nullptr, "rb"), nullptr);
}

TEST_F(EngineFileLayer, AFolderIsNoFileToReadUnderAnySpelling)
{
    // The folder carries a file's name. On Linux fopen opens a folder for reading without
    // complaint, so a successful open alone would not tell the two apart. The second spelling
    // below checks the same rule when letter case has to be matched first.
    std::filesystem::create_directories(dir / "Texture" / "figure.png");
    for (const std::string& asked : {(dir / "Texture/figure.png").string(), (dir / "texture\\FIGURE.png").string()}) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(RwFexist(asked.c_str()), 0);
        EXPECT_EQ(RwFopen(asked.c_str(), "rb"), nullptr);
    }
}

} // namespace
