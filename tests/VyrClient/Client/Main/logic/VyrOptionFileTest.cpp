// Option files in a scratch data folder: each group's file lands in its
// folders, comes back, and a missing one leaves what its lifecycle says.
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

CQelStorageManager& OptionFileStore()
{
    return *CQelStorageManager::GetInstance();
}

CQelStorageGroupGaugel& OptionFileGaugel()
{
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
        for (int group = 0; group < eQEL_STORAGE_GROUP_NUMS; ++group)
            OptionFileStore().Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
        OptionFileGaugel().Clear();
        OptionFileQuest().Clear();
        std::wcscpy(m_global.m_wchUserId, L"cuenta");
        CLobbyManager::CreateInstance();
        SelectCharacter(3, u"Granja", 2, u"Heroe");
    }
    void TearDown() override { CLobbyManager::DestoryInstance(); }

    void SelectCharacter(std::uint8_t farm, const char16_t* farmName, std::uint8_t index, const char16_t* name)
    {
        CLobbyManager* manager = CLobbyManager::GetInstance();
        sVYR_GAME_SERVER_FARM_INFO info;
        info.serverFarmId = farm;
        std::char_traits<char16_t>::copy(info.wszGameServerFarmName, farmName,
                                         std::char_traits<char16_t>::length(farmName));
        manager->SetServerInfo(&info);
        manager->SetSelectedServerHandle(farm);
        CLobby* lobby = manager->GetLobby(farm);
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
    const fs::path user = m_folder.Path() / "user";
    for (const fs::path& file : {user / "SystemEnv.txt", user / "cuenta" / "Account.opt", user / "cuenta" / "GameEnv.txt",
                                 user / "cuenta" / "Granja" / "Heroe" / "Gaugel.opt",
                                 user / "cuenta" / "Granja" / "Heroe" / "QuestIndicator.opt",
                                 user / "cuenta" / "Granja" / "Heroe" / "CharacterEnv.txt"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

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
    EXPECT_FALSE(store.GetBoolData(8001));
    EXPECT_FALSE(store.GetBoolData(5002));
    EXPECT_FALSE(fs::exists(m_folder.Path() / "user" / "cuenta" / "Granja" / "Nueva"));
}

TEST_F(OptionFileTest, AFolderInPlaceOfTheFileIsNotLoaded)
{
    fs::create_directories(m_folder.Path() / "user" / "SystemEnv.txt");
    OptionFileStore().SetData(4000, 0.5f);
    Logic_LoadSystemOption();
    EXPECT_EQ(OptionFileStore().GetStringData(4000), "0.5");
    EXPECT_FALSE(Logic_SaveSystemOption());
}

TEST_F(OptionFileTest, ServerNamesStayInsideTheUserFolder)
{
    std::wcscpy(m_global.m_wchUserId, L"..");
    SelectCharacter(4, u"../../fuera", 0, u"a\\..\\b");
    ASSERT_TRUE(Logic_SaveCharacterOption());
    ASSERT_TRUE(Logic_SaveAccountOption());
    const fs::path user = m_folder.Path() / "user";
    EXPECT_TRUE(fs::is_regular_file(user / "%2E%2E" / "..%2F..%2Ffuera" / "a%5C..%5Cb" / "CharacterEnv.txt"));
    EXPECT_TRUE(fs::is_regular_file(user / "%2E%2E" / "Account.opt"));
    std::size_t files = 0;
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
    CLobbyManager::GetInstance()->SetSelectedServerHandle(9);
    EXPECT_FALSE(Logic_SaveCharacterOption());
    EXPECT_NE(OptionFileLog().find("Not exist lobby infomation of server handle : 9"), std::string::npos);

    CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    CLobbyManager::GetInstance()->GetLobby(3)->SetSelectedCharacterIndex(0);
    OptionFileLog().clear();
    EXPECT_FALSE(Logic_SaveQuestOption());
    EXPECT_NE(OptionFileLog().find("Not exist character of index : 0"), std::string::npos);
    CLobbyManager::GetInstance()->GetLobby(3)->SetSelectedCharacterIndex(200);
    EXPECT_FALSE(Logic_SaveGaugelOption());
    EXPECT_FALSE(fs::exists(m_folder.Path() / "user" / "cuenta"));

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
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t gaugel = text.find("GAUGEL_VISIBLE = false;\n");
    ASSERT_NE(gaugel, std::string::npos) << text;
    text.insert(gaugel + std::string("GAUGEL_VISIBLE = false;\n").size(), "hand = = edited;\n");
    std::ofstream(file, std::ios::binary) << text;

    store.Reset(eQEL_STORAGE_GROUP_GAMEINFO);
    OptionFileLog().clear();
    Logic_LoadGameOption();
    EXPECT_FALSE(store.GetBoolData(5002)) << "before the damage: loaded";
    EXPECT_FLOAT_EQ(store.GetFloatData(6006), 0.0f) << "after it: the default";
    EXPECT_NE(OptionFileLog().find("GameEnv.txt is damaged"), std::string::npos) << OptionFileLog();

    OptionFileLog().clear();
    ASSERT_TRUE(Logic_SaveGameOption());
    Logic_LoadGameOption();
    EXPECT_EQ(OptionFileLog().find("is damaged"), std::string::npos) << "a sound file says nothing";
}

} // namespace
