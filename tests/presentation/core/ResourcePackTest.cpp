// The resource packs: enciphered headers, lookups by game path, the override
// folder, and records that do not fit their data files.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/presentation/PackTestKey.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/TablePackLoad.h"
#include "shared/io/QelFileSerializer.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/PackWriter.h"

namespace {

// Takes the characters without a terminating zero, so the record sizes below are plain text
// lengths: "sky" gives 3.
std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Creates the parent folders first, since an ofstream does not. The temporary stream closes within
// the statement, so the file is complete on return.
void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The pack manager is a single shared instance and the header key is static, so whatever a test
// changes would carry over to the next. A test writes its packs with Write, then calls Start, then
// looks paths up.
class ResourcePackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key must be in place before Start, because the headers are deciphered with it when
        // they are loaded.
        CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
        packs->SetRootFolder(root.string());
    }
    void TearDown() override
    {
        packs->SetActiveTypeFlags(0);
        packs->SetRootFolder(".");
        CQelPLResourcePack::SetPackHeaderKey("7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C");
        // Deleting and recreating the packs drops the records read from this test's folder, so the
        // next test starts with empty ones.
        packs->DeleteAllPack();
        packs->CreateAllPack();
    }
    void Write(const vyr_pack::CPackWriter& writer, const std::string& header, const std::string& type)
    {
        ASSERT_TRUE(writer.Write(root / "pack_local", header, type, packtest::kTestKey));
    }
    // Reads the headers that exist at this moment, so packs have to be written beforehand. Lookups
    // miss until the type flags are set.
    void Start()
    {
        packs->LoadPackHeader();
        packs->SetActiveTypeFlags(1007);
    }
    // Turns a lookup into a string that can be compared, with "<miss>" standing for a failed one.
    // On success the buffer belongs to the caller and was allocated as an array, hence delete[].
    std::string Gui(const char* path)
    {
        void* buffer = nullptr;
        unsigned int size = 0;
        if (!packs->LoadGui(path, &buffer, &size))
            return "<miss>";
        std::string text(static_cast<char*>(buffer), size);
        delete[] static_cast<char*>(buffer);
        return text;
    }

    // Must be declared before root, which refers to its path: members are initialised in the order
    // of declaration.
    TempFolder tmp{"vyr_resource_pack_", TempFolder::Stay};
    const std::filesystem::path& root = tmp.Path();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
};

TEST_F(ResourcePackTest, SpellingsOfOnePathHitOneRecord)
{
    vyr_pack::CPackWriter gui;
    gui.Add(".\\gui\\other.rsr", bytesOf("other"));
    // The last argument picks the numbered data file, here 1, while the other two records go to
    // file 0.
    gui.Add(".\\gui\\globalgui.rsr", bytesOf("global"), 1);
    gui.Add(".\\gui.rsr", bytesOf("word in the name"));
    Write(gui, "gui.pak", "gui");
    Start();
    EXPECT_EQ(packs->GetPack(CQelPLResoucePackManager::PACK_GUI)->GetRecordCount(), 3u);
    // Letter case, slash style, doubled separators and a leading ".\" must not matter.
    for (const char* path : {"GUI/GlobalGui.RSR", "gui\\\\GlobalGui.rsr", ".\\gui\\globalgui.rsr"})
        EXPECT_EQ(Gui(path), "global") << path;
    // The path is cut at the word "gui" even inside a file name: "x\mygui.rsr" becomes
    // ".\gui.rsr", which is the third record.
    EXPECT_EQ(Gui("x\\mygui.rsr"), "word in the name");
    EXPECT_EQ(Gui("nothing\\here.rsr"), "<miss>");
}

// Both files exist in the pack and under mods. The gui lookup must prefer the loose file and the
// property lookup must keep to the pack.
TEST_F(ResourcePackTest, OverrideFolderHidesThePackOnlyWhereAllowed)
{
    vyr_pack::CPackWriter gui, prop;
    gui.Add(".\\gui\\globalgui.rsr", bytesOf("packed"));
    prop.Add(".\\property\\a.xml", bytesOf("packed property"));
    Write(gui, "gui.pak", "gui");
    Write(prop, "prop.pak", "prop");
    writeText(root / "mods/gui/globalgui.rsr", "override");
    writeText(root / "mods/property/a.xml", "override property");
    Start();
    EXPECT_EQ(Gui("gui\\GlobalGui.rsr"), "override");
    void* buffer = nullptr;
    int size = 0;
    ASSERT_TRUE(packs->LoadProperty("property\\a.xml", &buffer, &size));
    EXPECT_EQ(std::string(static_cast<char*>(buffer), size), "packed property");
    delete[] static_cast<char*>(buffer);
}

TEST_F(ResourcePackTest, FlagsZeroMissesEverything)
{
    vyr_pack::CPackWriter gui;
    gui.Add(".\\gui\\a.rsr", bytesOf("a"));
    Write(gui, "gui.pak", "gui");
    // Only the headers are loaded here, without Start, so that the flags are still 0 while the
    // records are already known.
    packs->LoadPackHeader();
    EXPECT_EQ(Gui("gui\\a.rsr"), "<miss>");
    _SPackResFileData data;
    EXPECT_EQ(packs->LoadObject("world\\a.dff", &data), 0);
    EXPECT_FALSE(packs->IsExistSoundFile("sound\\a.wav"));
    // Setting the flags is enough to make the record reachable; the headers are not read again.
    packs->SetActiveTypeFlags(1007);
    EXPECT_EQ(Gui("gui\\a.rsr"), "a");
}

// The two spellings fold to one key, so the second record replaces the first.
TEST_F(ResourcePackTest, LaterRecordOfOnePathWins)
{
    vyr_pack::CPackWriter gui;
    gui.Add(".\\GUI\\a.rsr", bytesOf("first"));
    gui.Add(".\\gui\\A.RSR", bytesOf("second"));
    Write(gui, "gui.pak", "gui");
    Start();
    EXPECT_EQ(Gui("gui\\a.rsr"), "second");
}

TEST_F(ResourcePackTest, EmptyEntryIsAnEmptyArray)
{
    vyr_pack::CPackWriter tbl;
    tbl.Add(".\\data\\empty.rdf", {});
    Write(tbl, "tbl.pak", "tbl");
    Start();
    void* buffer = nullptr;
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int size = -1;
    ASSERT_TRUE(packs->LoadTable("data\\empty.rdf", &buffer, &size));
    // An empty entry is a success with a real, zero-length array, which still has to be deleted.
    // The table loader, in contrast, treats it as a failure.
    EXPECT_NE(buffer, nullptr);
    EXPECT_EQ(size, 0);
    delete[] static_cast<char*>(buffer);
    CTablePackLoad loader;
    CQelFileSerializer serializer;
    EXPECT_FALSE(loader.Call("data\\empty.rdf", &serializer, nullptr));
}

// LoadPack gives -5 when it cannot read a header and 0 when it has read one.
TEST_F(ResourcePackTest, HeadersThatCannotBeReadLeaveThePackEmpty)
{
    CQelPLResourcePack pack("gui.pak", "gui");
    EXPECT_EQ(pack.LoadPack((root / "missing.pak").string().c_str()), -5);
    writeText(root / "empty.pak", "");
    EXPECT_EQ(pack.LoadPack((root / "empty.pak").string().c_str()), -5);
    vyr_pack::CPackWriter gui;
    gui.Add(".\\gui\\a.rsr", bytesOf("a"));
    // Under another key the records decipher to noise: the path is not found.
    ASSERT_TRUE(gui.Write(root / "other", "gui.pak", "gui", "FEDCBA9876543210FEDCBA9876543210OTRACLA"));
    // A result of 0 does not show that the key was right; only the lookup that follows does.
    EXPECT_EQ(pack.LoadPack((root / "other/gui.pak").string().c_str()), 0);
    EXPECT_EQ(pack.FindHeader(".\\gui\\a.rsr"), nullptr);
    CQelPLResourcePack::SetPackHeaderKey("");
    EXPECT_EQ(pack.LoadPack((root / "other/gui.pak").string().c_str()), -5);
    CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
    ASSERT_TRUE(gui.Write(root / "good", "gui.pak", "gui", packtest::kTestKey));
    // The same pack object accepts a good file after the earlier failures, and FindHeader also
    // ignores case and slash style.
    EXPECT_EQ(pack.LoadPack((root / "good/gui.pak").string().c_str()), 0);
    EXPECT_NE(pack.FindHeader(".\\GUI/a.rsr"), nullptr);
}

TEST_F(ResourcePackTest, RecordsThatDoNotFitTheirDataFileAreRefused)
{
    struct Case {
        const char* path;
        std::uint8_t file;
        std::uint32_t size;
        std::uint32_t offset;
    };
    // The checks need offset + size to stay within the 4 bytes of "fine": 0 + 8 and 4 + 1 both
    // exceed them. 0xFFFFFFF0 + 0x20 leaves only 0x10 in 32 bits, and 0x80000000 is negative when
    // taken as a signed int. Data file 7 is never written.
    const Case cases[] = {
        {".\\gui\\past_end.rsr", 0, 8, 0}, // data file holds 4 bytes
        {".\\gui\\offset_past.rsr", 0, 1, 4},
        {".\\gui\\wraps.rsr", 0, 0xFFFFFFF0u, 0x20u}, // offset + size wraps 32 bits
        {".\\gui\\huge.rsr", 0, 0x80000000u, 0},
        {".\\gui\\no_data_file.rsr", 7, 1, 0},
    };
    vyr_pack::CPackWriter gui;
    gui.Add(".\\gui\\fine.rsr", bytesOf("fine"));
    vyr_pack::CPackWriter obj, tan;
    obj.Add(".\\object\\fine.dff", bytesOf("fine"));
    tan.Add(".\\world\\fine.sec", bytesOf("fine"));
    for (const Case& c : cases) {
        gui.AddRecord(c.path, c.file, c.size, c.offset);
        // Adding 6 skips ".\gui\", so ".\gui\wraps.rsr" turns into ".\object\wraps.rsr" and each
        // bad record is tried in all three packs.
        obj.AddRecord(std::string(".\\object\\") + (c.path + 6), c.file, c.size, c.offset);
        tan.AddRecord(std::string(".\\world\\") + (c.path + 6), c.file, c.size, c.offset);
    }
    Write(gui, "gui.pak", "gui");
    Write(obj, "obj.pak", "obj");
    // The header file is tan.pak, but the data files are named after the type, which is why
    // terrain0.pak is expected below.
    Write(tan, "tan.pak", "terrain");
    Start();
    // The refused records must not spoil a good one in the same pack.
    EXPECT_EQ(Gui("gui\\fine.rsr"), "fine");
    _SPackResFileData data;
    // Objects and terrain are not read into a buffer: the call returns 1 and fills in the file
    // path, offset and size.
    ASSERT_EQ(packs->LoadObject("object\\fine.dff", &data), 1);
    EXPECT_EQ(data.uiSize, 4u);
    ASSERT_EQ(packs->LoadTerrain("world\\fine.sec", &data), 1);
    EXPECT_EQ(data.strPath, root.string() + "/pack_local/terrain0.pak");
    for (const Case& c : cases) {
        EXPECT_EQ(Gui(c.path), "<miss>") << c.path;
        EXPECT_EQ(packs->LoadObject((std::string("object\\") + (c.path + 6)).c_str(), &data), 0) << c.path;
        EXPECT_EQ(packs->LoadTerrain((std::string("world\\") + (c.path + 6)).c_str(), &data), 0) << c.path;
    }
}

// The target files really exist, so a miss comes from the path being refused. From the mods
// folder, "gui\..\..\secret.rsr" would lead to secret.rsr in the root.
TEST_F(ResourcePackTest, PathsCannotEscapeTheDataFolder)
{
    writeText(root / "secret.rsr", "secret");
    writeText(root / "mods/gui/secret.dff", "secret");
    Start();
    for (const char* path : {"gui\\..\\..\\secret.rsr", "gui/../../secret.rsr", "gui\\c:\\secret.rsr"})
        EXPECT_EQ(Gui(path), "<miss>") << path;
    _SPackResFileData data;
    EXPECT_EQ(packs->LoadObject("object\\..\\..\\mods\\gui\\secret.dff", &data), 0);
    EXPECT_FALSE(packs->IsExistSoundFile("sound\\..\\..\\secret.rsr"));
    void* buffer = nullptr;
    unsigned int size = 0;
    // Calls the override reader directly. On refusal the buffer stays null, so there is nothing to
    // delete.
    EXPECT_FALSE(ModFileRead(".\\..\\secret.rsr", &buffer, &size));
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(ResourcePackTest, OverlongPathsMissWithoutHarm)
{
    vyr_pack::CPackWriter gui;
    gui.Add(".\\gui\\a.rsr", bytesOf("a"));
    Write(gui, "gui.pak", "gui");
    Start();
    // 5008 characters in all. The pack holds a real record, so the lookup runs against a filled
    // table and must simply miss.
    const std::string longPath = "gui\\" + std::string(5000, 'a') + ".rsr";
    EXPECT_EQ(Gui(longPath.c_str()), "<miss>");
    _SPackResFileData data;
    EXPECT_EQ(packs->LoadObject(("object\\" + std::string(5000, 'b') + ".dff").c_str(), &data), 0);
}

TEST_F(ResourcePackTest, ObjectsAreLocatedByTheirFolderWord)
{
    vyr_pack::CPackWriter obj;
    // Goes to data file 3 as its only entry, hence obj3.pak and offset 0 below.
    obj.Add(".\\world\\mesh\\sky_dummy.dff", bytesOf("sky"), 3);
    obj.Add(".\\world\\item\\cup.dff", bytesOf("cup"));
    obj.Add(".\\object\\noext", bytesOf("x"));
    Write(obj, "obj.pak", "obj");
    writeText(root / "mods/object/tree.dff", "tree!");
    Start();
    _SPackResFileData data;
    ASSERT_EQ(packs->LoadObject("World\\Mesh\\sky_dummy.dff", &data), 1);
    EXPECT_EQ(data.strPath, root.string() + "/pack_local/obj3.pak");
    EXPECT_EQ(data.uiOffset, 0u);
    EXPECT_EQ(data.uiSize, 3u);
    // Shows the path as it was looked up, in lower case with ".\" in front. It is checked right
    // after the call, before another lookup can change it.
    EXPECT_STREQ(CQelPLResoucePackManager::GetFullBuffer(), ".\\world\\mesh\\sky_dummy.dff");
    // Everything before the folder word "world" is dropped, so the leading "data\" does no harm.
    ASSERT_EQ(packs->LoadObject("data\\world\\item\\cup.dff", &data), 1);
    EXPECT_EQ(data.uiSize, 3u);
    // The record exists, but a name without an extension is not served; the next path fails for
    // want of a folder word.
    EXPECT_EQ(packs->LoadObject("object\\noext", &data), 0);
    EXPECT_EQ(packs->LoadObject("sky_dummy.dff", &data), 0);
    // No pack record exists for this one. The loose file is reported with its own path and its
    // full size, 5 bytes for "tree!".
    ASSERT_EQ(packs->LoadObject("object\\tree.dff", &data), 1);
    EXPECT_EQ(data.strPath, root.string() + "/mods/object/tree.dff");
    EXPECT_EQ(data.uiSize, 5u);
}

TEST_F(ResourcePackTest, SoundFilesExistInThePackOrTheOverrideFolder)
{
    vyr_pack::CPackWriter sound;
    sound.Add(".\\sound\\a.wav", bytesOf("RIFF"));
    Write(sound, "sound.pak", "sound");
    writeText(root / "mods/sound/b.wav", "RIFF");
    Start();
    // These free functions answer from the same shared packs, so they too depend on Start.
    EXPECT_TRUE(IsExistSoundFile("Sound\\A.wav"));
    EXPECT_TRUE(IsExistSoundFile("sound\\b.wav"));
    EXPECT_FALSE(IsExistSoundFile("sound\\c.wav"));
    void* buffer = nullptr;
    int size = 0;
    // Success is judged by the buffer, which is set to null beforehand and belongs to the caller
    // afterwards.
    SoundPackLoad("sound/a.wav", &buffer, &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 4);
    delete[] static_cast<char*>(buffer);
}

} // namespace
