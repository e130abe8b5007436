// The demo's language file against the client's code: every display-text key
// the code names has a text, and the combat lines take the values they get.
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "shared/text/VyrTextFormat.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/BootDemo.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include "tests/support/VyrTestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The keys quoted in the client's sources; a quoted prefix ("DST_X_") is
// completed at run time and names no key of its own.
std::set<std::string> KeysInTheClientsCode(const char* prefix = "DST_", const char* skipped = nullptr)
{
    std::set<std::string> keys;
    const std::regex quoted(std::string("\"(") + prefix + "[A-Z0-9_]*[A-Z0-9])\"");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VYR_SOURCE_DIR) / "VyrClient")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        if (skipped && entry.path().filename() == skipped)
            continue;
        std::ifstream f(entry.path());
        std::stringstream text;
        text << f.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), quoted), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

class TextsDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vyr_demo::WriteLanguageDemo(folder.Path().string()));
        parser = CDisplayParser((folder.Path() / "language" / "local_data.dat").string());
        ASSERT_FALSE(parser.GetDataMap().empty());
    }
    TempFolder folder{"vyr_textos_demo_", TempFolder::Stay};
    CDisplayParser parser;
};

TEST_F(TextsDemo, EveryKeyTheClientNamesHasAText)
{
    const std::set<std::string> keys = KeysInTheClientsCode();
    // The scan reaches the chat's combat lines and the framework's boxes.
    ASSERT_TRUE(keys.count("DST_SYSTEMMSG_NORMAL_ATTACK_ATTACKER"));
    ASSERT_TRUE(keys.count("DST_MSG_BTN_OK"));
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        const auto it = parser.GetDataMap().find(key);
        if (it == parser.GetDataMap().end() || it->second.empty())
            missing.push_back(key);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a text, the first: "
                                 << testing::PrintToString(std::vector<std::string>(
                                        missing.begin(), missing.begin() + std::min<std::size_t>(missing.size(), 20)));
}

// The refusals the client raises itself with a server result's key (an item
// without a use record, a skill not ready): each has its words in both lists
// the client may look it up in, so none shows a bare key or an empty box.
TEST_F(TextsDemo, EveryServerKeyTheClientRaisesItselfHasAText)
{
    const std::set<std::string> keys = KeysInTheClientsCode("GAME_", "QelResultCode.cpp");
    ASSERT_TRUE(keys.count("GAME_ITEM_NOT_FOR_USE"));
    const CDisplayParser sync((folder.Path() / "language" / "local_sync_data.dat").string());
    std::vector<std::string> missing;
    for (const std::string& key : keys)
        for (const CDisplayParser* texts : {static_cast<const CDisplayParser*>(&parser), &sync}) {
            const auto it = texts->GetDataMap().find(key);
            if (it == texts->GetDataMap().end() || it->second.empty())
                missing.push_back(key + (texts == &sync ? " (server list)" : " (client list)"));
        }
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
    // And each list's definition puts it somewhere a player sees it.
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    alarms->Clear();
    ASSERT_TRUE(alarms->ParseData(parser, (folder.Path() / "language" / "local_msg_type.alm").string(), 0));
    ASSERT_TRUE(alarms->ParseData(sync, (folder.Path() / "language" / "local_sync_msg_type.alm").string(), 1));
    constexpr unsigned int kSeen = CAlarmManager::OUTPUT_MSGBOX | CAlarmManager::OUTPUT_SYSTEM_CHAT |
                                   CAlarmManager::OUTPUT_TIMEFIXED_NOTIFY | CAlarmManager::OUTPUT_NOTIFY |
                                   CAlarmManager::OUTPUT_NOTICE_CHAT;
    std::vector<std::string> unseen;
    for (const std::string& key : keys)
        for (int type : {0, 1}) {
            const sALARMITEM* item = alarms->FindAlarm(key, type);
            if (!item || !(item->uiType & kSeen))
                unseen.push_back(key + (type ? " (server list)" : " (client list)"));
        }
    alarms->Clear();
    EXPECT_TRUE(unseen.empty()) << testing::PrintToString(unseen);
}

// The client keeps a key's first text and asserts on the rest: the writer takes each key once, so the
// demo's two text lists cannot hide one of their texts behind the other's.
TEST(LanguageFile, TakesEachKeyOnce)
{
    std::string bytes;
    EXPECT_TRUE(vyr_dialogs_tools::LanguageFileWriter::DisplayTextBytes({{"DST_A", L"a"}, {"DST_B", L"b"}}, bytes));
    EXPECT_FALSE(vyr_dialogs_tools::LanguageFileWriter::DisplayTextBytes({{"DST_A", L"a"}, {"DST_A", L"b"}}, bytes));
}

// The keys the code completes at run time: every control action the options
// list and every guild function has its text.
TEST_F(TextsDemo, KeysMadeAtRunTimeHaveTheirTexts)
{
    static const CDisplayParser* demo = nullptr;
    demo = &parser;
    Logic_LinkDisplayText([](const char* key) -> const wchar_t* {
        const auto it = demo->GetDataMap().find(key);
        return it == demo->GetDataMap().end() ? nullptr : it->second.c_str();
    });
    std::vector<unsigned int> withoutText;
    int actions = 0;
    for (unsigned int action = 0; action < 256; ++action) {
        const std::wstring text = GetActionDisplayStringNum(action);
        if (text == std::to_wstring(action))
            continue; // no action of that number
        ++actions;
        if (text.empty())
            withoutText.push_back(action);
    }
    EXPECT_GT(actions, 90);
    EXPECT_TRUE(withoutText.empty()) << "actions without a text: " << testing::PrintToString(withoutText);
    std::vector<unsigned int> functions;
    for (unsigned int function = 0; function < 34; ++function)
        if (Logic_GetGuildFunctionString(static_cast<unsigned char>(function)).empty())
            functions.push_back(function);
    EXPECT_TRUE(functions.empty()) << "guild functions without a text: " << testing::PrintToString(functions);
    Logic_LinkDisplayText(nullptr);
}

TEST_F(TextsDemo, CombatLinesTakeTheValuesTheyAreGiven)
{
    const std::vector<SVyrFormatArg> nameAndDamage{L"Lobo", 37};
    const std::vector<SVyrFormatArg> name{L"Lobo"};
    const std::vector<SVyrFormatArg> twoNames{L"Lobo", L"Kael"};
    const std::vector<SVyrFormatArg> nameSkillAmount{L"Kael", L"Golpe", 12u};
    const std::vector<SVyrFormatArg> itemAmount{L"Poci\u00F3n", 50u};
    const struct {
        const char* key;
        const std::vector<SVyrFormatArg>& args;
        const wchar_t* shows; // a value the line must carry
    } cases[] = {
        {"DST_SYSTEMMSG_NORMAL_ATTACK_ATTACKER", nameAndDamage, L"37"},
        {"DST_SYSTEMMSG_NORMAL_ATTACK_DEFENDER", nameAndDamage, L"37"},
        {"DST_SYSTEMMSG_CRITICAL_ATTACK_ATTACKER", nameAndDamage, L"37"},
        {"DST_SYSTEMMSG_CRITICAL_ATTACK_DEFENDER", nameAndDamage, L"37"},
        {"DST_SYSTEMMSG_BLOCK_ATTACK_ATTACKER", name, L"Lobo"},
        {"DST_SYSTEMMSG_BLOCK_ATTACK_DEFENDER", name, L"Lobo"},
        {"DST_SYSTEMMSG_DODGE_ATTACK_ATTACKER", name, L"Lobo"},
        {"DST_SYSTEMMSG_DODGE_ATTACK_DEFENDER", name, L"Lobo"},
        {"DST_SYSTEMMSG_KNOCKDOWN_ATTACKER", name, L"Lobo"},
        {"DST_SYSTEMMSG_KNOCKDOWN_DEFENDER", twoNames, L"Kael"},
        {"DST_SYSTEMMSG_RESISTED_ATTACK_ATTACKER", name, L"Lobo"},
        {"DST_SYSTEMMSG_RESISTED_ATTACK_DEFENDER", name, L"Lobo"},
        {"DST_SYSTEMMSG_SKILL_ACTION_ATTACKER", name, L"Lobo"},
        {"DST_SYSTEMMSG_SKILL_ACTION_DEFENDER", twoNames, L"Kael"},
        {"DST_SYSTEMMSG_SKILL_LP", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_SKILL_EP", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_SKILL_LP_ABSORBED_ATTACKER", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_SKILL_LP_ABSORBED_DEFENDER", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_SKILL_EP_ABSORBED_ATTACKER", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_SKILL_EP_ABSORBED_DEFENDER", nameSkillAmount, L"12"},
        {"DST_SYSTEMMSG_ITME_LP", itemAmount, L"50"},
        {"DST_SYSTEMMSG_ITME_EP", itemAmount, L"50"},
    };
    for (const auto& c : cases) {
        const auto it = parser.GetDataMap().find(c.key);
        ASSERT_NE(it, parser.GetDataMap().end()) << c.key;
        std::wstring line;
        EXPECT_TRUE(VyrFormatText(it->second, c.args, line)) << c.key;
        EXPECT_NE(line.find(c.shows), std::wstring::npos) << c.key;
    }
}

} // namespace
