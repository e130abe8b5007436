// The key bindings file: what the control page saved comes back, and a
// damaged or hand-edited file costs only its bad lines, each told in the log.
#include "VyrClient/Client/Main/logic/VyrOptionFileKeyBind.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CActionMap.h"
#include "VyrClient/Client/Main/logic/CActionMapManager.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "tests/support/TempFolder.h"

namespace {

// Gathers what the debug stream prints, over the whole run of the program; SetUp empties it so
// that a test sees just its own lines.
std::string& KeyBindLog()
{
    static std::string text;
    return text;
}

class KeyBindFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The callback is added once for the process and stays. Added again for each test, it
        // would append the same text several times and spoil the count of warnings below.
        static const bool hooked = [] {
            RWS::cdbg().GetBuffer().AddOutputCallback([](const char* text) { KeyBindLog() += text; });
            return true;
        }();
        (void)hooked;
        KeyBindLog().clear();
        // The account's id names the folder under user, so it must be set before anything is saved
        // or loaded.
        std::wcscpy(m_global.m_wchUserId, L"cuenta");
    }

    static void WriteFile(const std::string& text)
    {
        // The folder may not exist yet, and opening a stream does not create it. Binary mode keeps
        // line ends and zero bytes just as the case gives them.
        std::filesystem::create_directories("user/cuenta");
        std::ofstream("user/cuenta/KeyBind.txt", std::ios::binary) << text;
    }

    TempFolder m_folder{"vyr_keybind_"};
    CVyrGlobal m_global;
};

TEST_F(KeyBindFileTest, ASavedBindingIsReadBackByAFreshMap)
{
    CActionMapManager saved;
    saved.InitDefaultActionMap();
    saved.GetActionMap()->SetAction('U', 0); // forward on U
    saved.GetActionMap()->ClearKey(7);       // no key for the gauge
    ASSERT_TRUE(Logic_SaveKeyBindOption(saved));
    ASSERT_TRUE(std::filesystem::is_regular_file("user/cuenta/KeyBind.txt"));

    // This map is not given its defaults first, so what it holds after the load came through the
    // load.
    CActionMapManager read;
    ASSERT_TRUE(Logic_LoadKeyBindOption(read));
    EXPECT_EQ(read.FindKey(0), 'U');
    EXPECT_EQ(read.FindKey(7), QEL_KEY_NONE);
    // Comparing the full tables also catches a load that changes some action other than 0 and 7.
    EXPECT_EQ(read.GetActionMap()->GetActionTable(), saved.GetActionMap()->GetActionTable());
    EXPECT_EQ(KeyBindLog().find("Key bindings"), std::string::npos) << KeyBindLog();
}

TEST_F(KeyBindFileTest, NoFileLeavesTheMapToItsCaller)
{
    CActionMapManager read;
    read.InitDefaultActionMap();
    // A binding set by hand shows that a load without a file returns false before it touches the
    // map: putting the defaults back would lose the U.
    read.GetActionMap()->SetAction('U', 0);
    EXPECT_FALSE(Logic_LoadKeyBindOption(read));
    EXPECT_EQ(read.FindKey(0), 'U');
}

// One text for the bindings file and what should come of it. Actions missing from expected must
// hold their defaults, so a rejected line needs no entry there; problems is the exact number of
// warnings.
struct DamagedCase {
    const char* name;
    // A std::string and not a pointer, since one case carries a zero byte in its text.
    std::string text;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> expected; // action, key after the load
    int problems;
    const char* logged; // a piece of the log's text, or null
};

// A fixture of its own, because tests with parameters and tests without cannot share one suite.
class KeyBindDamagedTest : public KeyBindFileTest, public ::testing::WithParamInterface<DamagedCase>
{};

TEST_P(KeyBindDamagedTest, LoadsWhatItCanAndTellsTheRest)
{
    const DamagedCase& c = GetParam();
    // Another option file of the account, saved before: the bindings never touch it.
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    store->Reset(eQEL_STORAGE_GROUP_ACCOUNT);
    store->SetData(1000, "Heroe");
    ASSERT_TRUE(Logic_SaveAccountOption());
    WriteFile(c.text);

    CActionMapManager read;
    // The load succeeds for a damaged file and even for an empty one; bad lines show only in the
    // log.
    ASSERT_TRUE(Logic_LoadKeyBindOption(read));
    for (const auto& [action, key] : c.expected)
        EXPECT_EQ(read.FindKey(action), key) << c.name << ": action " << action;
    // Every action the file did not set keeps its default.
    CActionMapManager defaults;
    defaults.InitDefaultActionMap();
    for (const auto& [action, key] : defaults.GetActionMap()->GetActionTable()) {
        bool named = false;
        for (const auto& [a, k] : c.expected)
            named = named || a == action;
        // Actions named in expected were checked above, so only the others are held against the
        // defaults.
        if (!named) {
            EXPECT_EQ(read.FindKey(action), key) << c.name << ": action " << action;
        }
    }
    std::size_t warnings = 0;
    // Searching on from one character past each hit counts every warning, several on one action
    // included.
    for (std::size_t at = KeyBindLog().find("[WARNING] Key bindings"); at != std::string::npos;
         at = KeyBindLog().find("[WARNING] Key bindings", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, static_cast<std::size_t>(c.problems)) << c.name << "\n" << KeyBindLog();
    if (c.logged) {
        EXPECT_NE(KeyBindLog().find(c.logged), std::string::npos) << c.name << "\n" << KeyBindLog();
    }

    // With the group reset first, the name can only come back from the account's file.
    store->Reset(eQEL_STORAGE_GROUP_ACCOUNT);
    Logic_LoadAccountOption();
    EXPECT_EQ(store->GetStringData(1000), "Heroe") << c.name;
}

// In these texts 85 is 'U', 89 is 'Y' and 0xBC is 188. A line cut before its semicolon is dropped,
// so "1 = 7" does not bind key 7. 70000 does not fit 16 bits and would wrap to 4464, so it must be
// refused, not cut down. The zero-byte text gives its length, 8 + 8 = 16, because a plain literal
// would end at the zero, and it is split in two because "\01" would read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyBindDamagedTest,
    ::testing::Values(
        DamagedCase{"hand edited, remarks and blanks",
                    "[KEYBIND]\n\n  0 = 85 ;  // forward on U\r\n1=0xBC;\n",
                    {{0, 'U'}, {1, 188}},
                    0,
                    nullptr},
        DamagedCase{"cut in the middle of a line", "[KEYBIND]\n0 = 85;\n1 = 7", {{0, 'U'}}, 1, "line 3"},
        DamagedCase{"a line of garbage between good ones",
                    "0 = 85;\n\xff\xfe garbage\n2 = 89;\n",
                    {{0, 'U'}, {2, 'Y'}},
                    1,
                    "line 2: not \"action = key;\""},
        DamagedCase{"words for numbers", "forward = I;\n0 = I;\n5 = 85;\n", {{5, 'U'}}, 2, "no action number"},
        DamagedCase{"an action the map does not have", "200 = 85;\n150 = 89;\n", {}, 2, "cannot be rebound"},
        DamagedCase{"a fixed action or a fixed key", "180 = 85;\n4 = 27;\n", {}, 2, "the key cannot be bound"},
        DamagedCase{"a movement with a modifier", "0 = 0x155;\n", {}, 1, "a movement takes no modifier"},
        DamagedCase{"a key code out of range", "4 = 70000;\n5 = 0x1000;\n", {}, 2, "action 4"},
        DamagedCase{"an unbound action", "7 = 32768;\n", {{7, QEL_KEY_NONE}}, 0, nullptr},
        DamagedCase{"a zero byte ends the text",
                    std::string("0 = 85;\0"
                                "1 = 89;\n",
                                16),
                    {{0, 'U'}},
                    0,
                    nullptr},
        DamagedCase{"empty", "", {}, 0, nullptr},
        DamagedCase{"a later line wins", "0 = 85;\n0 = 89;\n", {{0, 'Y'}}, 0, nullptr}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
