// Language files written by the writer, read back by the parser, and looked up by key.
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/VyrDisplayNames.h"

namespace {

using dlgtest::MessagesFixture;

// Adds nothing to the fixture but a suite name; the inherited SetUp empties the string tables, so
// no text carries over from one test to the next.
class DisplayStringTest : public MessagesFixture
{};

TEST_F(DisplayStringTest, WrittenFileReadsBackWithEveryText)
{
    // The texts pass through the writer, a real file, the parser and the manager's table 0, so a
    // fault in any of them shows here. The last text has a character beyond 16 bits, which takes
    // two units where wchar_t is that narrow.
    LoadTexts({{"DST_PETITION_TITLE", L"Petición"},
               {"DST_EMPTY", L""},
               {"DST_AFTER_EMPTY", L"still read"},
               {"DST_WIDE", L"\U0001F600 ok"}});
    auto* m = CDisplayStringManager::GetInstance();
    EXPECT_STREQ(m->GetString("DST_PETITION_TITLE", 0), L"Petición");
    // An empty text does not end the file.
    EXPECT_STREQ(m->GetString("DST_EMPTY", 0), L"");
    EXPECT_STREQ(m->GetString("DST_AFTER_EMPTY", 0), L"still read");
    EXPECT_STREQ(m->GetString("DST_WIDE", 0), L"\U0001F600 ok");
}

TEST_F(DisplayStringTest, ParserRulesOfKeysValuesAndLines)
{
    struct Case {
        const wchar_t* text;
        const char* key;
        const wchar_t* value; // null: not stored
    };
    // A value has to stand on its key's line, a repeated key keeps its last value, and of several
    // unquoted words the last one stays.
    const Case cases[] = {
        {L"DST_A = \"one\"", "DST_A", L"one"},
        {L"DST_A =\n\"next line\"", "DST_A", nullptr},
        {L"DST_A = \"first\"\nDST_A = \"second\"", "DST_A", L"second"},
        {L"DST_A = one two", "DST_A", L"two"},
    };
    for (const Case& c : cases) {
        CDisplayParser parser;
        // The text is parsed directly, with no file or string table involved, and a new parser for
        // each case keeps the maps apart.
        parser.ParseText(c.text);
        auto it = parser.GetDataMap().find(c.key);
        if (!c.value)
            EXPECT_EQ(it, parser.GetDataMap().end()) << c.key;
        else {
            ASSERT_NE(it, parser.GetDataMap().end());
            EXPECT_EQ(it->second, c.value);
        }
    }
}

TEST_F(DisplayStringTest, MissingFileLeavesTheMapEmpty)
{
    CDisplayParser parser("no_such_language_file.dat");
    EXPECT_TRUE(parser.GetDataMap().empty());
}

TEST_F(DisplayStringTest, TablesAreSeparateAndTheFirstTextWins)
{
    auto* m = CDisplayStringManager::GetInstance();
    // A key is looked up only in the table asked for. A miss gives a fixed text and not null.
    m->AddString(1, "DST_ONLY_SYNC", L"sync");
    EXPECT_STREQ(m->GetString("DST_ONLY_SYNC", 0), L"String not found");
    EXPECT_STREQ(m->GetString("DST_ONLY_SYNC", 1), L"sync");
    // The capture has to be in place before the second text is added, as the duplicate is reported
    // at that moment.
    rwstest::ReportCapture reports;
    m->AddString(0, "DST_TWICE", L"first");
    // Within a table the first text stays and the second is reported. This is the reverse of the
    // parser, where a repeated key takes its last value. The same key in table 1 is no duplicate.
    m->AddString(0, "DST_TWICE", L"second");
    m->AddString(1, "DST_TWICE", L"other table");
    EXPECT_STREQ(m->GetString("DST_TWICE", 0), L"first");
    EXPECT_STREQ(m->GetString("DST_TWICE", 1), L"other table");
    EXPECT_NE(reports.Text().find("DisplayString Error: Duplicate ID - DST_TWICE"), std::string::npos);
    // Exact keys: case and trailing blanks count.
    EXPECT_STREQ(m->GetString("dst_twice", 0), L"String not found");
    EXPECT_STREQ(m->GetString("DST_TWICE ", 0), L"String not found");
}

} // namespace

namespace {

TEST_F(DisplayStringTest, DurationsTakeTheirUnitWordsFromTheLanguageFile)
{
    LoadTexts(
        {{"DST_TIME_DAY", L"d"}, {"DST_TIME_AN_HOUR", L"h"}, {"DST_TIME_MINUTE", L"m"}, {"DST_TIME_SECOND", L"s"}});
    CDisplayStringManager::GetInstance();
    struct Case {
        float seconds;
        const wchar_t* text;
    };
    // Fractions are dropped, negative times count as zero, and units that come to nothing are left
    // out unless the whole is 0s. 90061 is 86400 + 3600 + 60 + 1, one of each unit, while 172805
    // goes straight from days to seconds.
    const Case cases[] = {
        {0.0f, L"0s"},          {0.5f, L"0s"},
        {-7.0f, L"0s"},         {59.9f, L"59s"},
        {60.0f, L"1m"},         {3600.0f, L"1h"},
        {3661.0f, L"1h 1m 1s"}, {90061.0f, L"1d 1h 1m 1s"},
        {86400.0f, L"1d"},      {172800.0f + 5, L"2d 5s"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Logic_GetTimeString(c.seconds), c.text) << c.seconds;
}

// NPC jobs name their keys, several jobs share one; the gacha master has a
// fixed text and jobs past the table have none.
TEST_F(DisplayStringTest, NpcJobsAreNamedByTheirKeys)
{
    auto* m = CDisplayStringManager::GetInstance();
    m->AddString(0, "DST_JOB_WEAPON_MERCHANT", L"Armero");
    m->AddString(0, "DST_JOB_LORVASHI_MERCHANT", L"Lorvashi");
    m->AddString(0, "DST_JOB_GAMBLE_MERCHANT", L"Azar");
    m->AddString(0, "DST_JOB_MASCOTEX_GAMBLE_MERCHANT", L"Mascotas");
    // Jobs 36, 60 and 61 share one key, and 38 and 62 another. The text for 200 is none of those
    // added above, so it does not come from the table.
    const std::pair<unsigned char, const wchar_t*> cases[] = {
        {0, L"Armero"}, {36, L"Lorvashi"}, {60, L"Lorvashi"}, {61, L"Lorvashi"},
        {38, L"Azar"},  {62, L"Azar"},     {56, L"Mascotas"}, {200, L"Maestro Gacha"},
    };
    for (const auto& [job, text] : cases)
        EXPECT_STREQ(Logic_GetNPCJobName(job), text) << int(job);
    // Job 1 has a key but no text was added for it, so the lookup's fixed text comes back; null is
    // kept for jobs without a name.
    EXPECT_STREQ(Logic_GetNPCJobName(1), L"String not found") << "a key the language files lack";
    rwstest::ReportCapture reports;
    EXPECT_EQ(Logic_GetNPCJobName(45), nullptr);
    EXPECT_EQ(reports.Text(), "") << "job 45 has no name and says nothing";
    // These lie just past the last named job 62, on either side of the fixed 200, and at the top
    // of the byte's range. Unlike job 45, each is reported with its own number.
    for (unsigned char job : {63, 199, 201, 255}) {
        EXPECT_EQ(Logic_GetNPCJobName(job), nullptr) << int(job);
        EXPECT_NE(reports.Text().find("Not exist NPC job name of NPC job index : " + std::to_string(job)),
                  std::string::npos);
    }
}

} // namespace
