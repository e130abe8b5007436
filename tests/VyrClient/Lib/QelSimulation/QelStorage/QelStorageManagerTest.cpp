// The option storage against real files: the text and binary forms as
// written and read back, the load rules, and the store's typed values.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "port/basics/VyrReplaceFile.h"
#include "tests/support/TempFolder.h"

namespace {

// The single store that the tests and the two helpers below share. Whatever a test writes into it
// is still there for the next one until SetUp runs.
CQelStorageManager& StorageStore()
{
    return *CQelStorageManager::GetInstance();
}

// The cast is unchecked: it holds because the store keeps an object of this class under this group
// number. A different class there would give undefined behaviour, not null.
CQelStorageGroupGaugel& StorageGaugel()
{
    return *static_cast<CQelStorageGroupGaugel*>(StorageStore().GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL));
}

CQelStorageGroupQuest& StorageQuest()
{
    return *static_cast<CQelStorageGroupQuest*>(StorageStore().GetStorageGroup(eQEL_STORAGE_GROUP_QUEST));
}

// Builds the bytes a binary option file should hold, each word with its lowest byte first. For
// example 6000, which is 0x1770, becomes 70 17 00 00. Shifting instead of copying memory makes the
// result the same on any host.
std::string StorageWords(std::initializer_list<std::uint32_t> words)
{
    std::string bytes;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((w >> (8 * i)) & 0xFF);
    return bytes;
}

// The store is one per process: every test starts from its defaults.
class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some groups refuse Reset, such as the gaugel one, so the result is not checked here.
        for (int group = 0; group < eQEL_STORAGE_GROUP_NUMS; ++group)
            StorageStore().Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
        // Reset leaves these two keys as they are, so they are put back to their defaults by hand.
        // Without this, a test that changes them would alter what later tests find.
        StorageStore().SetData(2020, true);
        StorageStore().SetData(2021, 60);
        // The record groups are emptied separately, since Reset does not do it for the gaugel
        // group.
        StorageGaugel().Clear();
        StorageQuest().Clear();
    }

    // The store is given bare file names while the tests read the same files through File, so
    // relative names have to resolve inside this folder. It is made anew for each test.
    TempFolder m_folder{"vyr_storage_"};
};

// Reads the key table alone and changes nothing, so it does without the fixture.
TEST(StorageKeyTableTest, SharedIdsNameTheirFirstRow)
{
    CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    EXPECT_EQ(table->GetStorageType(6000), 4);
    EXPECT_STREQ(table->GetString(6000), "FRIEND_NOTIFY");
    std::string name = "QUEST_INFO_ID";
    unsigned int id = 0;
    ASSERT_TRUE(table->GetKeyFromString(name, id));
    EXPECT_EQ(id, 7001u);
    // Section markers are found by name like real keys, but their type is 255, which tells them
    // apart from keys that hold a value.
    for (const char* marker : {"END", "CATEGORY"}) {
        std::string text = marker;
        ASSERT_TRUE(table->GetKeyFromString(text, id));
        EXPECT_EQ(table->GetStorageType(id), 255);
    }
    // Names are matched by exact case. A failed lookup leaves id untouched, so a caller has to
    // test the result and not the id.
    name = "quest_info_id";
    id = 42;
    EXPECT_FALSE(table->GetKeyFromString(name, id));
    EXPECT_EQ(id, 42u);
    // A key missing from the table gives -1, 0 or false according to the type asked for. The store
    // itself answers 0 for the same unknown key when asked for an int.
    EXPECT_EQ(table->GetDefaultInt(123456), -1);
    EXPECT_EQ(table->GetDefaultFloat(123456), 0.0f);
    EXPECT_FALSE(table->GetDefaultBool(123456));
    EXPECT_EQ(table->GetDefaultInt(2021), 60);
    EXPECT_FLOAT_EQ(table->GetDefaultFloat(4001), 0.5f);
    EXPECT_TRUE(table->GetDefaultBool(2020));
}

TEST_F(StorageTest, SystemFileHoldsItsThreeSectionsInTypeOrder)
{
    ASSERT_TRUE(StorageStore().Save(eQEL_STORAGE_GROUP_SYSTEM, ".\\SystemEnv.txt"));
    const std::string text = TempFolder::Read(m_folder.File("SystemEnv.txt"));
    // rfind with position 0 can match at the start of the text alone, so this checks that the file
    // begins with these lines.
    EXPECT_EQ(text.rfind("[GRAPHIC]\nVIDEO_WIDTH = 1280;\nVIDEO_HEIGHT = 1024;\nVIDEO_DEPTH = 32;\n", 0), 0u) << text;
    const auto sound = text.find("[SOUND]\nMAIN_VOLUME = 1.0;\nBACK_VOLUME = 0.5;\n");
    const auto etc = text.find("[SYSTEM_ETC]\nDISCORD = true;\nCONTRACT = 0;\n");
    ASSERT_NE(sound, std::string::npos);
    ASSERT_NE(etc, std::string::npos);
    EXPECT_LT(sound, etc);
    // The position of the last section plus its length equals the file size, so nothing may follow
    // it. A new key at the end of this section has to be added here as well.
    EXPECT_EQ(etc + std::string("[SYSTEM_ETC]\nDISCORD = true;\nCONTRACT = 0;\n").size(), text.size());
}

TEST_F(StorageTest, TextGroupsComeBackFromTheirFiles)
{
    CQelStorageManager& store = StorageStore();
    // One or more values for each of the four text files. A float is stored in its shortest form,
    // so 1.0f becomes "1" although the default of the same key is the text "1.0".
    EXPECT_TRUE(store.SetData(4000, 1.0f));
    EXPECT_EQ(store.GetStringData(4000), "1");
    EXPECT_TRUE(store.SetData(2006, 1));
    EXPECT_TRUE(store.SetData(10001, 7));
    EXPECT_TRUE(store.SetData(7029, true));
    // Wide text is narrowed by keeping the low byte of each character: U+00E9 stays E9, while
    // U+0141 becomes 41, the letter A. The second one cannot be recovered, and the check after
    // loading expects exactly that.
    EXPECT_TRUE(store.SetData(1000, L"Zo\u00E9\u0141x"));
    EXPECT_TRUE(store.SetData(9000, true));
    ASSERT_TRUE(store.Save(eQEL_STORAGE_GROUP_SYSTEM, "SystemEnv.txt"));
    ASSERT_TRUE(store.Save(eQEL_STORAGE_GROUP_GAMEINFO, "GameEnv.txt"));
    ASSERT_TRUE(store.Save(eQEL_STORAGE_GROUP_ACCOUNT, "Account.opt"));
    ASSERT_TRUE(store.Save(eQEL_STORAGE_GROUP_CHARACTER, "CharacterEnv.txt"));
    EXPECT_NE(TempFolder::Read(m_folder.File("SystemEnv.txt")).find("MAIN_VOLUME = 1;\n"), std::string::npos);

    // Each key gets a different value after saving, so the checks below can pass only if Load
    // really brings the saved ones back.
    store.SetData(4000, 0.25f);
    store.SetData(2006, 0);
    store.SetData(10001, 0);
    store.SetData(7029, false);
    store.SetData(1000, "otro");
    store.SetData(9000, false);
    EXPECT_TRUE(store.Load(eQEL_STORAGE_GROUP_SYSTEM, "SystemEnv.txt"));
    EXPECT_TRUE(store.Load(eQEL_STORAGE_GROUP_GAMEINFO, "GameEnv.txt"));
    EXPECT_TRUE(store.Load(eQEL_STORAGE_GROUP_ACCOUNT, "Account.opt"));
    EXPECT_TRUE(store.Load(eQEL_STORAGE_GROUP_CHARACTER, "CharacterEnv.txt"));
    EXPECT_FLOAT_EQ(store.GetFloatData(4000), 1.0f);
    EXPECT_EQ(store.GetIntData(2006), 1);
    EXPECT_EQ(store.GetIntData(10001), 7);
    EXPECT_TRUE(store.GetBoolData(7029));
    EXPECT_EQ(store.GetStringData(1000), "Zo\xE9\x41x");
    EXPECT_TRUE(store.GetBoolData(9000));
}

// A value the file's tokenizer would split (a minus, an exponent, a blank, a
// quote, a remark) or an empty one comes back whole, and so does every line
// after it.
TEST_F(StorageTest, EveryKindOfValueSurvivesASaveAndALoad)
{
    CQelStorageManager& store = StorageStore();
    const eQEL_STORAGE_GROUP_TYPE groups[] = {eQEL_STORAGE_GROUP_SYSTEM, eQEL_STORAGE_GROUP_GAMEINFO,
                                              eQEL_STORAGE_GROUP_ACCOUNT, eQEL_STORAGE_GROUP_CHARACTER};
    // Every text group saved, and the files' text together.
    auto saveAll = [&](const std::string& prefix) {
        // Each group goes to its own file, named by prefix and group number. The texts are joined
        // so that a test can look for a line without knowing which file holds it.
        std::string all;
        for (auto group : groups) {
            const std::string file = prefix + std::to_string(group) + ".txt";
            EXPECT_TRUE(store.Save(group, file.c_str()));
            all += TempFolder::Read(m_folder.File(file));
        }
        return all;
    };
    // Each text holds something that has a meaning in the file format, such as a blank, a quote, a
    // remark sign, an equals sign or a semicolon. The empty text matters because a bare "KEY = ;"
    // stops a load.
    const char* const texts[] = {"two words", "", "-", "say \"hi\"", "a#b", "x//y", "1+1=2;", "(a,b)", "tab\there"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // These numbers go with every text: two with a minus and one that is written with an
        // exponent. If one of them or the text broke its line, the keys after it in the same file
        // would keep the values set further down.
        ASSERT_TRUE(store.SetData(2006, -1));
        ASSERT_TRUE(store.SetData(4000, 1e-05f));
        ASSERT_TRUE(store.SetData(10001, -70000));
        ASSERT_TRUE(store.SetData(1000, text));
        ASSERT_TRUE(store.SetData(7029, true));
        ASSERT_TRUE(store.SetData(9000, true));
        saveAll("Options");
        // Set to other values before loading, so that a line the loader skips shows up as a wrong
        // value.
        store.SetData(2006, 5);
        store.SetData(4000, 0.5f);
        store.SetData(10001, 3);
        store.SetData(1000, "other");
        store.SetData(7029, false);
        store.SetData(9000, false);
        for (auto group : groups)
            ASSERT_TRUE(store.Load(group, ("Options" + std::to_string(group) + ".txt").c_str()));
        EXPECT_EQ(store.GetIntData(2006), -1);
        EXPECT_FLOAT_EQ(store.GetFloatData(4000), 1e-05f);
        EXPECT_EQ(store.GetIntData(10001), -70000);
        EXPECT_EQ(store.GetStringData(1000), text);
        EXPECT_TRUE(store.GetBoolData(7029));
        EXPECT_TRUE(store.GetBoolData(9000));
    }
    // Plain numbers and words keep the file's old form.
    ASSERT_TRUE(store.SetData(10001, 12));
    const std::string plain = saveAll("Plain");
    EXPECT_NE(plain.find(" = 12;\n"), std::string::npos) << plain;
    ASSERT_TRUE(store.SetData(10001, -3));
    // A value gets quotes when the tokenizer would split it. Written bare, -3 would stop the load
    // at its line, while 12 needs no quotes.
    const std::string negative = saveAll("Negative");
    EXPECT_NE(negative.find(" = \"-3\";\n"), std::string::npos) << negative;
}

TEST_F(StorageTest, TextLoadRules)
{
    CQelStorageManager& store = StorageStore();
    // A fault ends the load with false, but the statements before it stay applied: with "FPS =
    // 30;" and then "PRESET = -1;" the frame rate is 30 although Load fails. A last statement
    // without its semicolon is no fault: Load returns true and the value is dropped. A section
    // without any statement does count as a fault when another section follows.
    const struct {
        const char* name;
        eQEL_STORAGE_GROUP_TYPE group;
        const char* text;
        bool loads;
        // The key to look at afterwards. It is often not the one in the faulty line but a
        // neighbour, which shows how far the load got.
        unsigned int key;
        // Compared as stored text, so an untouched volume is "1.0" here and not "1".
        const char* value; // what the key then holds
    } cases[] = {
        {"no blanks", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nMAIN_VOLUME=0.3;BACK_VOLUME=0.2;", true, 4001, "0.2"},
        {"quoted value", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nMAIN_VOLUME = \"0.7\";\n", true, 4000, "0.7"},
        {"a quoted empty value keeps the lines after it", eQEL_STORAGE_GROUP_SYSTEM,
         "[SOUND]\nMAIN_VOLUME = 0.4;\nBACK_VOLUME = \"\";\nENV_VOLUME = 0.1;\n", true, 4003, "0.1"},
        {"statement before any section", eQEL_STORAGE_GROUP_SYSTEM, "MAIN_VOLUME = 0.4;\n[SOUND]\n", false, 4000,
         "1.0"},
        {"negative number breaks", eQEL_STORAGE_GROUP_SYSTEM, "[GRAPHIC]\nFPS = 30;\nPRESET = -1;\nOBJECT_RANGE = 1;\n",
         false, 2021, "30"},
        {"statements before a fault stay", eQEL_STORAGE_GROUP_SYSTEM, "[GRAPHIC]\nFPS = 30;\nPRESET = ;\n", false, 2021,
         "30"},
        {"key of another section ignored", eQEL_STORAGE_GROUP_SYSTEM,
         "[SOUND]\nVIDEO_WIDTH = 640;\nMAIN_VOLUME = 0.9;\n", true, 2000, "1280"},
        {"unknown key skipped", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nNO_SUCH_KEY = 1;\nENV_VOLUME = 0.6;\n", true, 4003,
         "0.6"},
        {"empty section", eQEL_STORAGE_GROUP_SYSTEM, "[GRAPHIC]\n[SOUND]\nMAIN_VOLUME = 0.5;\n", false, 4000, "1.0"},
        {"binary tag name", eQEL_STORAGE_GROUP_GAMEINFO, "[CHAT]\nQUEST_INFO_ID = true;\n", true, 7001, "true"},
        {"gaugel line in the character file", eQEL_STORAGE_GROUP_CHARACTER, "[GAUGEL]\nON = false;\n", true, 9010,
         "false"},
        {"remarks", eQEL_STORAGE_GROUP_SYSTEM, "# head\n[SOUND] // sound\nMAIN_VOLUME = 0.8; # end\n", true, 4000,
         "0.8"},
        {"value missing its end", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nMAIN_VOLUME = 0.8", true, 4000, "1.0"},
        {"two equals", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nMAIN_VOLUME = = 0.8;", false, 4000, "1.0"},
        {"unclosed quote", eQEL_STORAGE_GROUP_SYSTEM, "[SOUND]\nMAIN_VOLUME = \"0.8;", false, 4000, "1.0"},
    };
    for (const auto& c : cases) {
        // Called by hand because the cases run inside one test: without it, a value loaded by one
        // case would still be in the store for the next.
        SetUp();
        TempFolder::Write(m_folder.File("case.txt"), c.text);
        EXPECT_EQ(store.Load(c.group, "case.txt"), c.loads) << c.name;
        EXPECT_EQ(store.GetStringData(c.key), c.value) << c.name;
    }
}

TEST_F(StorageTest, EtcOfTheCharacterFileFillsItsOwnCopy)
{
    CQelStorageManager& store = StorageStore();
    TempFolder::Write(m_folder.File("CharacterEnv.txt"), "[ETC]\nUSER_TRADE = false;\n");
    ASSERT_TRUE(store.Load(eQEL_STORAGE_GROUP_CHARACTER, "CharacterEnv.txt"));
    // Key 6003 exists in two groups. The store's own getter answers from the game-info group, so
    // the character file's value has to be asked from its group directly.
    EXPECT_TRUE(store.GetBoolData(6003)); // the game-info copy is the one read
    std::string copy;
    ASSERT_TRUE(store.GetStorageGroup(eQEL_STORAGE_GROUP_CHARACTER)->GetStringData(6003, copy));
    EXPECT_EQ(copy, "false");
}

TEST_F(StorageTest, ResetRestoresDefaultsButTheFrameRateDisplay)
{
    CQelStorageManager& store = StorageStore();
    store.SetData(8000, false);
    store.SetData(9000, true);
    store.SetData(9010, false);
    // Written straight into the character group, because the store's own setter works on the key's
    // usual section and not on this second copy.
    store.GetStorageGroup(eQEL_STORAGE_GROUP_CHARACTER)->SetData(6000, "false");
    EXPECT_TRUE(store.Reset(eQEL_STORAGE_GROUP_CHARACTER));
    EXPECT_TRUE(store.GetBoolData(8000));
    EXPECT_FALSE(store.GetBoolData(9000));
    EXPECT_TRUE(store.GetBoolData(9010));
    std::string copy;
    store.GetStorageGroup(eQEL_STORAGE_GROUP_CHARACTER)->GetStringData(6000, copy);
    EXPECT_EQ(copy, "true");

    // Keys 2020 and 2021 keep what the user chose when the system group is reset, while 2017 from
    // the same group goes back to its default of 2.
    store.SetData(2020, false);
    store.SetData(2021, 30);
    store.SetData(2017, 0);
    EXPECT_TRUE(store.Reset(eQEL_STORAGE_GROUP_SYSTEM));
    EXPECT_FALSE(store.GetBoolData(2020));
    EXPECT_EQ(store.GetIntData(2021), 30);
    EXPECT_EQ(store.GetIntData(2017), 2);
    // The gaugel group has no defaults to go back to and reports false, as does a number outside
    // the groups.
    EXPECT_FALSE(store.Reset(eQEL_STORAGE_GROUP_GAUGEL));
    EXPECT_FALSE(store.Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(9)));
}

TEST_F(StorageTest, WritesGoToTheKeysSection)
{
    CQelStorageManager& store = StorageStore();
    // A key without a section is refused and nothing is stored, so reading it afterwards gives 0
    // or an empty text, not the 1 written here.
    EXPECT_FALSE(store.SetData(123456, 1));
    EXPECT_FALSE(store.SetData(0xFFFFFFFF, 1));
    EXPECT_FALSE(store.SetData(0, 1));
    EXPECT_EQ(store.GetIntData(123456), 0);
    EXPECT_EQ(store.GetStringData(123456), "");
    EXPECT_TRUE(store.SetData(4001, 0.5f));
    EXPECT_EQ(store.GetStringData(4001), "0.5");
    EXPECT_TRUE(store.SetData(1000, "Ana"));
    EXPECT_EQ(store.GetStringData(1000), "Ana");
    // The cast picks the wide overload, as a plain nullptr would fit the narrow one just as well.
    // A null text is accepted and empties the value.
    EXPECT_TRUE(store.SetData(1000, static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(store.GetStringData(1000), "");
    EXPECT_TRUE(store.SetData(1000, std::wstring(200, L'w').c_str()));
    // Wide text is cut to 127 characters, so the 200 given here lose 73 without the call failing.
    EXPECT_EQ(store.GetStringData(1000).size(), 127u);
}

TEST_F(StorageTest, ApplyReachesTheFirstGroupHoldingTheType)
{
    // A lambda without captures can reach local variables only if they are static. They outlive
    // the test, so applied is cleared before use.
    static CQelStorageUnit* applied;
    static unsigned int flagsSeen;
    applied = nullptr;
    StorageStore().SetCommonApplyFunc([](CQelStorageUnit* unit, unsigned int flags) {
        applied = unit;
        flagsSeen = flags;
        return flags != 0;
    });
    // The function's result is passed on to the caller: it returns true here because the flags are
    // not 0. Both the game-info and the character group hold this type, and only the unit of the
    // first is handed over.
    EXPECT_TRUE(StorageStore().ApplyStorageType(eQEL_STORAGE_TYPE_ETC, 0x11110111));
    EXPECT_EQ(applied,
              StorageStore().GetStorageGroup(eQEL_STORAGE_GROUP_GAMEINFO)->GetStorageUnit(eQEL_STORAGE_TYPE_ETC));
    EXPECT_EQ(flagsSeen, 0x11110111u);
    // Flags of 0 make the function return false. In the next check the function would return true
    // for flags of 1, so that false comes from the store, which has no unit to apply for the quest
    // type.
    EXPECT_FALSE(StorageStore().ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, 0));
    EXPECT_FALSE(StorageStore().ApplyStorageType(eQEL_STORAGE_TYPE_QUEST, 1));
    // Taken out again so that later tests do not call it. Without a function, applying counts as
    // done, even with flags of 0, which gave false a moment ago.
    StorageStore().SetCommonApplyFunc(nullptr);
    EXPECT_TRUE(StorageStore().ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, 0));
}

TEST_F(StorageTest, MissingEmptyAndUnwritableFilesChangeNothing)
{
    CQelStorageManager& store = StorageStore();
    store.SetData(4000, 0.3f);
    // A missing file, an empty one, a null name and an unknown group all return false before
    // anything is changed, so the 0.3 set above survives.
    EXPECT_FALSE(store.Load(eQEL_STORAGE_GROUP_SYSTEM, "nothing.txt"));
    TempFolder::Write(m_folder.File("empty.txt"), "");
    EXPECT_FALSE(store.Load(eQEL_STORAGE_GROUP_SYSTEM, "empty.txt"));
    EXPECT_FALSE(store.Load(eQEL_STORAGE_GROUP_SYSTEM, nullptr));
    EXPECT_FALSE(store.Load(static_cast<eQEL_STORAGE_GROUP_TYPE>(7), "empty.txt"));
    EXPECT_EQ(store.GetStringData(4000), "0.3");
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(store.Save(eQEL_STORAGE_GROUP_SYSTEM, ".\\no\\such\\folder\\SystemEnv.txt"));

    TempFolder::Write(m_folder.File("SystemEnv.txt"), "[SOUND]\nMAIN_VOLUME = 0.9;\n");
    // Makes the write step fail for this file name. The old content must still be there
    // afterwards, so a save may not empty the target before the new text is complete. The switch
    // is turned off again before the test goes on.
    vyr_fs::FailReplace(vyr_fs::ReplaceStep::Write, "SystemEnv.txt");
    EXPECT_FALSE(store.Save(eQEL_STORAGE_GROUP_SYSTEM, "SystemEnv.txt"));
    vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
    EXPECT_EQ(TempFolder::Read(m_folder.File("SystemEnv.txt")), "[SOUND]\nMAIN_VOLUME = 0.9;\n");
}

TEST_F(StorageTest, BinaryGroupsComeBackFromTheirFiles)
{
    CQelStorageGroupGaugel& gaugel = StorageGaugel();
    // Monster 30 is entered before 10, yet the file lists 10 first: records are written in
    // ascending order. For monster 10 the highest of 500, 0x80000000 and 7 is kept, compared as
    // unsigned; as signed numbers 0x80000000 would be negative and 500 would win.
    gaugel.UseMonsterGaugel(30, 900);
    gaugel.UseMonsterGaugel(10, 500);
    gaugel.UseMonsterGaugel(10, 0x80000000u);
    gaugel.UseMonsterGaugel(10, 7);
    ASSERT_TRUE(StorageStore().Save(eQEL_STORAGE_GROUP_GAUGEL, "Gaugel.opt"));
    // The layout is a block tag with a count, then a tagged key and a tagged value for each
    // record: 6000 with 2 records, then 6001 with 0, then the end tag 0xFFFFFFFF.
    EXPECT_EQ(TempFolder::Read(m_folder.File("Gaugel.opt")),
              StorageWords({6000, 2, 6002, 10, 6003, 0x80000000u, 6002, 30, 6003, 900, 6001, 0, 0xFFFFFFFF}));

    CQelStorageGroupQuest& quest = StorageQuest();
    quest.NewQuest(5, 1);
    quest.IndicateQuest(5, 2);
    // The value -1 is written as 0xFFFFFFFF, the same bytes as the end tag. A reader can tell them
    // apart by position alone: here the first is the value of tag 7003 and the second closes the
    // file.
    quest.IndicateQuest(9, -1);
    ASSERT_TRUE(StorageStore().Save(eQEL_STORAGE_GROUP_QUEST, "QuestIndicator.opt"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("QuestIndicator.opt")),
              StorageWords({7000, 2, 7001, 5, 7002, 1, 7003, 2, 7001, 9, 7002, 0, 7003, 0xFFFFFFFF, 0xFFFFFFFF}));

    gaugel.Clear();
    quest.Clear();
    ASSERT_TRUE(StorageStore().Load(eQEL_STORAGE_GROUP_GAUGEL, "Gaugel.opt"));
    ASSERT_TRUE(StorageStore().Load(eQEL_STORAGE_GROUP_QUEST, "QuestIndicator.opt"));
    // The lookup gives a pointer to the reading, or null without a record, so it is asserted
    // before it is dereferenced.
    ASSERT_TRUE(gaugel.IsUseMonsterGaugel(10));
    EXPECT_EQ(*gaugel.IsUseMonsterGaugel(10), 0x80000000u);
    EXPECT_EQ(*gaugel.IsUseMonsterGaugel(30), 900u);
    ASSERT_TRUE(quest.GetQuestData(9));
    EXPECT_EQ(*quest.GetQuestData(9), std::make_pair(0, -1));
    EXPECT_EQ(*quest.GetQuestData(5), std::make_pair(1, 2));
}

TEST_F(StorageTest, BinaryLoadRules)
{
    // Damaged files still load, with whatever records can be made out. In the wrong-tag case the
    // first record is monster 4 with 8; the second has key 5 but tag 9999 in place of its value,
    // so 5 gets the 8 left from before. The count of 2 is then used up and the rest is skipped as
    // unknown tags. A count of 0xFFFFFFFE is read as -2 and gives no records, and a value cut off
    // after two bytes drops its record.
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
        unsigned int monster; // 0: no record expected
        unsigned int reading;
    } cases[] = {
        {"only the end tag", StorageWords({0xFFFFFFFF}), true, 0, 0},
        {"unknown tags skipped", StorageWords({77, 6000, 1, 6002, 4, 6003, 8}), true, 4, 8},
        {"truncated field", StorageWords({6000, 1, 6002, 4, 6003}) + "\x08\x00", true, 0, 0},
        {"count beyond the bytes", StorageWords({6000, 0x7FFFFFFF, 6002, 4, 6003, 8}), true, 4, 8},
        {"negative count", StorageWords({6000, 0xFFFFFFFE, 6002, 4, 6003, 8}), true, 0, 0},
        {"wrong field tag keeps the last value",
         StorageWords({6000, 2, 6002, 4, 6003, 8, 6002, 5, 9999, 6002, 6, 6003, 1}), true, 5, 8},
        {"first entry without its key", StorageWords({6000, 1, 1234, 6003, 8, 0xFFFFFFFF}), true, 0, 0},
        {"player block kept apart", StorageWords({6001, 1, 6002, 4, 6003, 8}), true, 0, 0},
    };
    for (const auto& c : cases) {
        // A record from before the load. It has to be gone afterwards even if the file brings
        // none, because loading replaces the records and does not merge them.
        StorageGaugel().UseMonsterGaugel(99, 1);
        TempFolder::Write(m_folder.File("g.opt"), c.bytes);
        EXPECT_EQ(StorageStore().Load(eQEL_STORAGE_GROUP_GAUGEL, "g.opt"), c.loads) << c.name;
        EXPECT_FALSE(StorageGaugel().IsUseMonsterGaugel(99)) << c.name;
        const unsigned int* reading = StorageGaugel().IsUseMonsterGaugel(c.monster);
        if (c.monster) {
            ASSERT_TRUE(reading) << c.name;
            EXPECT_EQ(*reading, c.reading) << c.name;
        }
    }
    TempFolder::Write(m_folder.File("empty.opt"), "");
    EXPECT_FALSE(StorageStore().Load(eQEL_STORAGE_GROUP_GAUGEL, "empty.opt"));
    EXPECT_FALSE(StorageStore().Load(eQEL_STORAGE_GROUP_QUEST, "empty.opt"));

    // A million words of an unknown tag and no end tag, 4,000,000 bytes in all. The gaugel group
    // gives up on it and returns false, although short files without an end tag load, while the
    // quest group reads it and returns true.
    std::string endless;
    for (int i = 0; i < 1000000; ++i)
        endless += StorageWords({1});
    TempFolder::Write(m_folder.File("endless.opt"), endless);
    EXPECT_FALSE(StorageStore().Load(eQEL_STORAGE_GROUP_GAUGEL, "endless.opt"));
    EXPECT_TRUE(StorageStore().Load(eQEL_STORAGE_GROUP_QUEST, "endless.opt"));
}

TEST_F(StorageTest, QuestAndGaugelRecords)
{
    CQelStorageGroupQuest& quest = StorageQuest();
    // A mark of 0 for a quest without a record creates none. The 3 below does, with 0 as the first
    // number of the pair.
    quest.IndicateQuest(1, 0);
    EXPECT_FALSE(quest.GetQuestData(1));
    quest.IndicateQuest(1, 3);
    EXPECT_EQ(*quest.GetQuestData(1), std::make_pair(0, 3));
    quest.NewQuest(1, 1);
    // The record stays as long as one of its numbers is not 0: (1, 3) becomes (1, 0) here. Setting
    // the first number to 0 as well leaves (0, 0), and the record is removed.
    quest.IndicateQuest(1, 0);
    EXPECT_EQ(*quest.GetQuestData(1), std::make_pair(1, 0));
    quest.NewQuest(1, 0);
    EXPECT_FALSE(quest.GetQuestData(1));

    StorageGaugel().UseMonsterGaugel(3, 100);
    StorageGaugel().UseMonsterGaugel(3, 50);
    // The lower reading of 50 does not replace the 100 from before.
    EXPECT_EQ(*StorageGaugel().IsUseMonsterGaugel(3), 100u);
    EXPECT_FALSE(StorageGaugel().IsUseMonsterGaugel(4));
}

} // namespace
