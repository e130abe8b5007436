// Option files in a scratch data folder: each group's file lands in its
// folders, comes back, and a missing one leaves what its lifecycle says.
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One store serves the whole process, so values outlive a test unless SetUp resets them.
CQelStorageManager& OptionFileStore()
{
    return *CQelStorageManager::GetInstance();
}

CQelStorageGroupGaugel& OptionFileGaugel()
{
    // The cast is unchecked: it holds only while this group number is registered with this class.
    // The quest accessor below relies on the same.
    return *static_cast<CQelStorageGroupGaugel*>(OptionFileStore().GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL));
}

CQelStorageGroupQuest& OptionFileQuest()
{
    return *static_cast<CQelStorageGroupQuest*>(OptionFileStore().GetStorageGroup(eQEL_STORAGE_GROUP_QUEST));
}

std::string& OptionFileLog()
{
    static std::string text;
    return text;
}

// Reads the raw bytes, so sizes and cut positions match the file on disk. A file that cannot be
// opened reads as an empty string.
std::string ReadOptionFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The statement of `name` in a file the storage wrote, given another value.
bool EditOption(const fs::path& file, const std::string& name, const std::string& value)
{
    std::string text = ReadOptionFile(file);
    // The leading newline ties the match to the start of a line, so a name that is the tail of a
    // longer one is not found. A statement on the very first line is not found either, and the
    // call returns false.
    const std::size_t at = text.find("\n" + name + " = ");
    if (at == std::string::npos)
        return false;
    // The 4 is the newline plus " = ". For FPS the value begins at + 3 + 4, the seventh character
    // after the newline.
    const std::size_t begin = at + name.size() + 4;
    text.replace(begin, text.find(";\n", begin) - begin, value);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a load reads it.
    std::ofstream(file, std::ios::binary) << text;
    return true;
}

// Gives every test an emptied store, a scratch folder, the account cuenta, and the character Heroe
// on the farm Granja. SetUp can also be called inside a test: it clears memory but leaves the
// files in the folder.
class OptionFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool hooked = [] {
            RWS::cdbg().GetBuffer().AddOutputCallback([](const char* text) { OptionFileLog() += text; });
            return true;
        }();
        (void)hooked;
        OptionFileLog().clear();
        // The store survives from test to test, so all its groups go back to their defaults; the
        // gauge and quest entries are then emptied by their own Clear.
        for (int group = 0; group < eQEL_STORAGE_GROUP_NUMS; ++group)
            OptionFileStore().Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
        OptionFileGaugel().Clear();
        OptionFileQuest().Clear();
        std::wcscpy(m_global.m_wchUserId, L"cuenta");
        // The manager has to exist before SelectCharacter, which fetches it with GetInstance.
        CLobbyManager::CreateInstance();
        SelectCharacter(3, u"Granja", 2, u"Heroe");
    }
    void TearDown() override { CLobbyManager::DestoryInstance(); }

    // Builds the selection from which the character's folder is named: server, lobby, then
    // character. The lobby can be asked for only after SetServerInfo has made the farm known. A
    // second call moves the selection to another farm or character.
    void SelectCharacter(std::uint8_t farm, const char16_t* farmName, std::uint8_t index, const char16_t* name)
    {
        CLobbyManager* manager = CLobbyManager::GetInstance();
        sVYR_GAME_SERVER_FARM_INFO info;
        info.serverFarmId = farm;
        // length() leaves out the closing zero, so the copy counts on the rest of the array being
        // zero already. The character's name below is copied the same way.
        std::char_traits<char16_t>::copy(info.wszGameServerFarmName, farmName,
                                         std::char_traits<char16_t>::length(farmName));
        manager->SetServerInfo(&info);
        manager->SetSelectedServerHandle(farm);
        CLobby* lobby = manager->GetLobby(farm);
        // Three slots, so index must be 0 to 2. Only that slot is filled; the others stay as
        // constructed and count as no character, which a later test uses.
        sPC_SUMMARY summaries[3];
        summaries[index].charId = 77;
        std::char_traits<char16_t>::copy(summaries[index].awchName, name, std::char_traits<char16_t>::length(name));
        lobby->SetCharacterInfo(3, summaries);
        lobby->SetSelectedCharacterIndex(index);
    }

    TempFolder m_folder{"vyr_optfile_"};
    CVyrGlobal m_global;
};

TEST_F(OptionFileTest, EachGroupLandsInItsFoldersAndComesBack)
{
    // The values stored here differ from what a reset store holds, so finding them again after the
    // loads proves that they came from the files.
    CQelStorageManager& store = OptionFileStore();
    store.SetData(4000, 0.25f);
    store.SetData(1000, "Heroe");
    store.SetData(5002, false);
    store.SetData(8001, true);
    OptionFileGaugel().UseMonsterGaugel(12, 340);
    OptionFileQuest().NewQuest(8, 1);
    EXPECT_TRUE(Logic_SaveSystemOption());
    EXPECT_TRUE(Logic_SaveAccountOption());
    EXPECT_TRUE(Logic_SaveGameOption());
    EXPECT_TRUE(Logic_SaveGaugelOption());
    EXPECT_TRUE(Logic_SaveQuestOption());
    EXPECT_TRUE(Logic_SaveCharacterOption());
    // The depth of a file follows its owner: the system options lie directly in user, those of the
    // account one folder down, and those of the character under farm and character name.
    const fs::path user = m_folder.Path() / "user";
    for (const fs::path& file : {user / "SystemEnv.txt", user / "cuenta" / "Account.opt",
                                 user / "cuenta" / "GameEnv.txt", user / "cuenta" / "Granja" / "Heroe" / "Gaugel.opt",
                                 user / "cuenta" / "Granja" / "Heroe" / "QuestIndicator.opt",
                                 user / "cuenta" / "Granja" / "Heroe" / "CharacterEnv.txt"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

    // Plays a restart: memory is emptied while the files stay. The next line makes sure of it,
    // since 0.25 left in memory would make the load look right without reading anything.
    SetUp();
    EXPECT_EQ(store.GetStringData(4000), "1.0");
    Logic_LoadSystemOption();
    Logic_LoadAccountOption();
    Logic_LoadGameOption();
    Logic_LoadGaugelOption();
    Logic_LoadQuestOption();
    Logic_LoadCharacterOption();
    EXPECT_EQ(store.GetStringData(4000), "0.25");
    EXPECT_EQ(store.GetStringData(1000), "Heroe");
    EXPECT_FALSE(store.GetBoolData(5002));
    EXPECT_TRUE(store.GetBoolData(8001));
    // An ASSERT, because the next line dereferences the result, which is null for a monster
    // without an entry.
    ASSERT_TRUE(OptionFileGaugel().IsUseMonsterGaugel(12));
    EXPECT_EQ(*OptionFileGaugel().IsUseMonsterGaugel(12), 340u);
    ASSERT_TRUE(OptionFileQuest().GetQuestData(8));
}

TEST_F(OptionFileTest, ACharacterWithoutFilesStartsEmptyAndFromDefaults)
{
    CQelStorageManager& store = OptionFileStore();
    // What the previous character left in memory.
    store.SetData(8001, true);
    store.SetData(5002, false);
    OptionFileGaugel().UseMonsterGaugel(1, 1);
    OptionFileQuest().IndicateQuest(2, 1);
    // Heroe's gauge file now lies on disk and memory is cleared, so finding monster 1 later would
    // mean that Nueva had read the file of another character.
    ASSERT_TRUE(Logic_SaveGaugelOption());
    OptionFileGaugel().Clear();
    OptionFileQuest().Clear();

    SelectCharacter(3, u"Granja", 1, u"Nueva");
    Logic_LoadGaugelOption();
    Logic_LoadQuestOption();
    Logic_LoadCharacterOption();
    Logic_LoadGameOption(); // no game file yet: the account's values stay
    EXPECT_FALSE(OptionFileGaugel().IsUseMonsterGaugel(1));
    EXPECT_FALSE(OptionFileQuest().GetQuestData(2));
    // The two groups treat a missing file differently. 8001 was true and is false now, so the
    // character's options went back to their defaults; 5002 keeps the false set above, because a
    // missing game file changes nothing.
    EXPECT_FALSE(store.GetBoolData(8001));
    EXPECT_FALSE(store.GetBoolData(5002));
    // Loading creates no folder; only a save does.
    EXPECT_FALSE(fs::exists(m_folder.Path() / "user" / "cuenta" / "Granja" / "Nueva"));
}

TEST_F(OptionFileTest, AFolderInPlaceOfTheFileIsNotLoaded)
{
    // Makes a folder with the file's name, so the path exists but cannot be read as a file.
    fs::create_directories(m_folder.Path() / "user" / "SystemEnv.txt");
    // 0.5 is not the default, which is 1.0, so this value would be lost if the failed load reset
    // the group.
    OptionFileStore().SetData(4000, 0.5f);
    Logic_LoadSystemOption();
    EXPECT_EQ(OptionFileStore().GetStringData(4000), "0.5");
    EXPECT_FALSE(Logic_SaveSystemOption());
}

TEST_F(OptionFileTest, ServerNamesStayInsideTheUserFolder)
{
    // Names that would climb out of the folder if they were used as path parts unchanged.
    std::wcscpy(m_global.m_wchUserId, L"..");
    SelectCharacter(4, u"../../fuera", 0, u"a\\..\\b");
    ASSERT_TRUE(Logic_SaveCharacterOption());
    ASSERT_TRUE(Logic_SaveAccountOption());
    const fs::path user = m_folder.Path() / "user";
    // Slashes and backslashes become %2F and %5C, so "../../fuera" stays one folder name. Its dots
    // can then stay as they are, but a name that is only ".." has them written as %2E, because on
    // its own it would still mean the parent folder.
    EXPECT_TRUE(fs::is_regular_file(user / "%2E%2E" / "..%2F..%2Ffuera" / "a%5C..%5Cb" / "CharacterEnv.txt"));
    EXPECT_TRUE(fs::is_regular_file(user / "%2E%2E" / "Account.opt"));
    std::size_t files = 0;
    // Walks the entire scratch folder, not just user, so a file that landed beside user would
    // raise the count above the two saved so far.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);

    // Characters above 255 keep their low bytes: U+0141 is 'A'.
    std::wcscpy(m_global.m_wchUserId, L"\u0141na");
    ASSERT_TRUE(Logic_SaveGameOption());
    EXPECT_TRUE(fs::is_regular_file(user / "Ana" / "GameEnv.txt"));
}

TEST_F(OptionFileTest, NoLobbyOrCharacterTouchesNoFile)
{
    // Only farm 3 was set up, so handle 9 has no lobby and the save stops before it can name a
    // folder.
    CLobbyManager::GetInstance()->SetSelectedServerHandle(9);
    EXPECT_FALSE(Logic_SaveCharacterOption());
    EXPECT_NE(OptionFileLog().find("Not exist lobby infomation of server handle : 9"), std::string::npos);

    CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    // Slot 0 exists but was never filled, while index 200 below lies past the three slots. Both
    // refuse the save.
    CLobbyManager::GetInstance()->GetLobby(3)->SetSelectedCharacterIndex(0);
    OptionFileLog().clear();
    EXPECT_FALSE(Logic_SaveQuestOption());
    EXPECT_NE(OptionFileLog().find("Not exist character of index : 0"), std::string::npos);
    CLobbyManager::GetInstance()->GetLobby(3)->SetSelectedCharacterIndex(200);
    EXPECT_FALSE(Logic_SaveGaugelOption());
    // The refused saves left no account folder behind either, so the selection is checked before
    // any folder is made.
    EXPECT_FALSE(fs::exists(m_folder.Path() / "user" / "cuenta"));

    // An empty account id stops even the options that need no character.
    m_global.m_wchUserId[0] = 0;
    EXPECT_FALSE(Logic_SaveGameOption());
}

TEST_F(OptionFileTest, ADamagedFileKeepsWhatCameBeforeTheDamageAndSaysSo)
{
    CQelStorageManager& store = OptionFileStore();
    store.SetData(5002, false);
    store.SetData(6006, 12.0f);
    ASSERT_TRUE(Logic_SaveGameOption());
    const fs::path file = m_folder.Path() / "user" / "cuenta" / "GameEnv.txt";
    std::string text;
    {
        // The inner block closes this stream before the same file is opened for writing below.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t gaugel = text.find("GAUGEL_VISIBLE = false;\n");
    ASSERT_NE(gaugel, std::string::npos) << text;
    // The damage goes in right after a statement known to be written, so there is one value on
    // each side of it: GAUGEL_VISIBLE before, and the one under key 6006 after.
    text.insert(gaugel + std::string("GAUGEL_VISIBLE = false;\n").size(), "hand = = edited;\n");
    std::ofstream(file, std::ios::binary) << text;

    // Without the reset, the values stored at the top would still be in memory, and neither check
    // below would tell what the load did.
    store.Reset(eQEL_STORAGE_GROUP_GAMEINFO);
    OptionFileLog().clear();
    Logic_LoadGameOption();
    EXPECT_FALSE(store.GetBoolData(5002)) << "before the damage: loaded";
    // 12 was in the file, but reading stops at the damage, so the value stays at the default that
    // the reset gave it.
    EXPECT_FLOAT_EQ(store.GetFloatData(6006), 0.0f) << "after it: the default";
    EXPECT_NE(OptionFileLog().find("GameEnv.txt is damaged or unreadable (damaged at '=' in the statement of hand"),
              std::string::npos)
        << OptionFileLog();

    OptionFileLog().clear();
    // The save writes the file anew from the store, so the damaged line is gone and the next load
    // is silent.
    ASSERT_TRUE(Logic_SaveGameOption());
    Logic_LoadGameOption();
    EXPECT_EQ(OptionFileLog().find("is damaged"), std::string::npos) << "a sound file says nothing";

    // A bare negative number, as a hand edit writes it, names its statement.
    ASSERT_TRUE(Logic_SaveSystemOption());
    const fs::path system = m_folder.Path() / "user" / "SystemEnv.txt";
    // A bare minus sign breaks the statement. Negative values in the next test are quoted instead;
    // those are read and then brought into range.
    ASSERT_TRUE(EditOption(system, "VIDEO_DEPTH", "-1"));
    OptionFileLog().clear();
    Logic_LoadSystemOption();
    EXPECT_NE(OptionFileLog().find("SystemEnv.txt is damaged or unreadable (damaged at "), std::string::npos)
        << OptionFileLog();
    EXPECT_NE(OptionFileLog().find("in the statement of VIDEO_DEPTH"), std::string::npos) << OptionFileLog();
}

// A hand-edited file is brought inside what each control holds as it loads,
// says so once a key, and is saved back as it now stands.
TEST_F(OptionFileTest, ValuesOutsideTheirControlsAreBroughtInsideAtLoad)
{
    CQelStorageManager& store = OptionFileStore();
    store.SetData(1000, "Heroe");
    ASSERT_TRUE(Logic_SaveSystemOption());
    ASSERT_TRUE(Logic_SaveAccountOption());
    ASSERT_TRUE(Logic_SaveGameOption());
    const fs::path user = m_folder.Path() / "user";
    const fs::path system = user / "SystemEnv.txt", account = user / "cuenta" / "Account.opt",
                   game = user / "cuenta" / "GameEnv.txt";
    // A million characters, to show that neither the stored name nor the log line grows with the
    // input.
    const std::string longName(1000000, 'n');
    // Numbers outside their range move to the nearer end: FPS 10 becomes 30 and 100000 becomes
    // 240, while 0 is allowed and stays. Numbers too big for an int count as 2147483647 before the
    // range applies, so WINDOW_OPACITY still ends at 100. Text that is no number gives the
    // default, as with "abc" for VIDEO_WIDTH, which becomes 1280; so does nan, whereas inf goes to
    // the top, 4. A long LASTCHAR keeps its first 16 characters.
    const struct {
        fs::path file;
        unsigned int key;
        const char* name;
        std::string written;
        std::string loaded; // empty: kept as written, with no line
    } rows[] = {
        {system, 2006, "TERRAIN_RANGE", "99999", "3"},
        {system, 2006, "TERRAIN_RANGE", "lejos", "3"},
        {system, 10001, "CONTRACT", "99999999999", "2147483647"},
        {system, 10001, "CONTRACT", "7", ""},
        {system, 2007, "OBJECT_RANGE", "\"-4\"", "0"},
        {system, 2003, "VIDEO_GAMMA", "inf", "4"},
        {system, 2003, "VIDEO_GAMMA", "nan", "1.0"},
        {system, 2003, "VIDEO_GAMMA", "2.5", ""},
        {system, 4001, "BACK_VOLUME", "0.75", "0.5"},
        {system, 4000, "MAIN_VOLUME", "\"-1e9\"", "0"},
        {system, 2021, "FPS", "10", "30"},
        {system, 2021, "FPS", "0", ""}, // no cap
        {system, 2021, "FPS", "100000", "240"},
        {system, 2004, "WINDOW_MODE", "maybe", "false"},
        {system, 2000, "VIDEO_WIDTH", std::string(300, '9'), "2147483647"},
        {system, 2000, "VIDEO_WIDTH", "99999999999999999999", "2147483647"},
        {system, 2001, "VIDEO_HEIGHT", "\"-768\"", "1"},
        {system, 2002, "VIDEO_DEPTH", "32", ""},
        {system, 2002, "VIDEO_DEPTH", "\"-1\"", "1"},
        {system, 2000, "VIDEO_WIDTH", "abc", "1280"},
        {system, 2002, "VIDEO_DEPTH", "\"\"", "32"},
        {account, 1000, "LASTCHAR", longName, std::string(16, 'n')},
        {account, 1000, "LASTCHAR", "Heroe", ""},
        {game, 6006, "MOUSE_FOV", "99", "30"},
        {game, 6005, "MOUSE_DASH", "\"-0.5\"", "0"},
        {game, 7004, "WINDOW_OPACITY", "250", "100"},
        {game, 7004, "WINDOW_OPACITY", "99999999999", "100"},
    };
    for (const auto& r : rows) {
        // The value is shortened here so that a failure does not print the million characters.
        SCOPED_TRACE(std::string(r.name) + " = " + r.written.substr(0, 20));
        // Kept so that the end of the loop can put the file back; several rows edit the same file
        // and each must start from the same text.
        const std::string before = ReadOptionFile(r.file);
        ASSERT_TRUE(EditOption(r.file, r.name, r.written));
        OptionFileLog().clear();
        if (r.file == system)
            Logic_LoadSystemOption();
        else if (r.file == account)
            Logic_LoadAccountOption();
        else
            Logic_LoadGameOption();
        // An empty loaded text means that the value was in range: it must come through as written
        // and without a line in the log.
        const bool kept = r.loaded.empty();
        EXPECT_EQ(store.GetStringData(r.key), kept ? r.written : r.loaded);
        const std::string line = std::string("Option ") + r.name + " in ";
        // Checks both directions at once: the line must be there when the value was changed and
        // must be missing when it was kept.
        EXPECT_EQ(OptionFileLog().find(line) != std::string::npos, !kept) << OptionFileLog().substr(0, 400);
        EXPECT_LT(OptionFileLog().size(), 1000u) << "a long value is shown by its start";
        if (!kept) {
            EXPECT_NE(OptionFileLog().find(r.file.filename().string()), std::string::npos);
            EXPECT_NE(OptionFileLog().find("kept as '" + r.loaded + "'"), std::string::npos);
        }
        // Saved back as loaded.
        ASSERT_TRUE(r.file == system    ? Logic_SaveSystemOption()
                    : r.file == account ? Logic_SaveAccountOption()
                                        : Logic_SaveGameOption());
        if (!kept) {
            // With the newline in front and ";" behind, the match covers the full statement, so a
            // value that merely begins with the expected text does not pass.
            EXPECT_NE(ReadOptionFile(r.file).find("\n" + std::string(r.name) + " = " + r.loaded + ";\n"),
                      std::string::npos);
        }
        // Undoes the row's edit and its save. The account group is not reset, because both of its
        // rows write LASTCHAR anew.
        std::ofstream(r.file, std::ios::binary) << before;
        store.Reset(eQEL_STORAGE_GROUP_SYSTEM);
        store.Reset(eQEL_STORAGE_GROUP_GAMEINFO);
    }
}

// Every file the project's writer makes, cut short at a few places: the
// load says it was cut and what it kept; a whole file says nothing.
TEST_F(OptionFileTest, ACutFileSaysItWasCutAndWhatItKept)
{
    CQelStorageManager& store = OptionFileStore();
    store.SetData(1000, "Heroe");
    store.SetData(8001, true);
    // Two monsters here and two quests below, so that a cut inside the second entry leaves exactly
    // one to be kept and counted.
    OptionFileGaugel().UseMonsterGaugel(12, 340);
    OptionFileGaugel().UseMonsterGaugel(13, 20);
    OptionFileQuest().NewQuest(8, 1);
    OptionFileQuest().NewQuest(9, 1);
    ASSERT_TRUE(Logic_SaveAccountOption());
    ASSERT_TRUE(Logic_SaveGameOption());
    ASSERT_TRUE(Logic_SaveGaugelOption());
    ASSERT_TRUE(Logic_SaveQuestOption());
    ASSERT_TRUE(Logic_SaveCharacterOption());
    const fs::path user = m_folder.Path() / "user" / "cuenta", character = user / "Granja" / "Heroe";
    using Load = void (*)();
    // For each file a row with the whole text comes before its cut rows, to show that the load is
    // silent when nothing is missing. The cuts are byte positions in what the writer makes now, so
    // a change to its format moves them. In Gaugel.opt, 30 falls after the first monster, so 1 is
    // kept, while 48 lies behind both and only the end tag is missing.
    const struct {
        fs::path file;
        Load load;
        std::size_t cut; // bytes kept; 0: the whole file
        // Null means that no line about a cut may appear.
        const char* said;
    } rows[] = {
        {user / "Account.opt", &Logic_LoadAccountOption, 0, nullptr},
        {user / "Account.opt", &Logic_LoadAccountOption, 18,
         "Account.opt is cut inside the statement of LASTCHAR; kept the 0 values before it"},
        {user / "GameEnv.txt", &Logic_LoadGameOption, 0, nullptr},
        {user / "GameEnv.txt", &Logic_LoadGameOption, 200, "GameEnv.txt is cut inside the statement of "},
        {character / "CharacterEnv.txt", &Logic_LoadCharacterOption, 0, nullptr},
        {character / "CharacterEnv.txt", &Logic_LoadCharacterOption, 60,
         "CharacterEnv.txt is cut inside the statement of "},
        {character / "Gaugel.opt", &Logic_LoadGaugelOption, 0, nullptr},
        {character / "Gaugel.opt", &Logic_LoadGaugelOption, 30,
         "Gaugel.opt is cut inside the monster block; kept 1 monster and 0 player readings"},
        {character / "Gaugel.opt", &Logic_LoadGaugelOption, 48,
         "Gaugel.opt is cut before its end tag; kept 2 monster and 0 player readings"},
        {character / "QuestIndicator.opt", &Logic_LoadQuestOption, 0, nullptr},
        {character / "QuestIndicator.opt", &Logic_LoadQuestOption, 40,
         "QuestIndicator.opt is cut inside the quest block; kept 1 quest marks"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file.filename().string() + " cut at " + std::to_string(r.cut));
        const std::string whole = ReadOptionFile(r.file);
        // Guards the table: a cut at or past the end would leave the file whole, and the row would
        // test nothing.
        ASSERT_LT(r.cut, whole.size());
        if (r.cut)
            std::ofstream(r.file, std::ios::binary) << whole.substr(0, r.cut);
        OptionFileLog().clear();
        r.load();
        if (r.said) {
            EXPECT_NE(OptionFileLog().find(r.said), std::string::npos) << OptionFileLog();
        } else {
            EXPECT_EQ(OptionFileLog().find(" is cut "), std::string::npos) << OptionFileLog();
        }
        // Puts the whole file back, because the next row may cut the same file at another place
        // and reads its text from disk.
        std::ofstream(r.file, std::ios::binary) << whole;
    }
}

} // namespace
