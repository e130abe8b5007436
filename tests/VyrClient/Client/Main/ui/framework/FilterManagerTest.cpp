// The word filter over tables made by the table writer: longest match, no
// overlap, missing replacements, case, the name check and its one instance.
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"
#include "shared/tables/ChattingFilterTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/xml/QelXMLDoc.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/tables/TableWriter.h"

namespace {

// The filter tests turn word rows and replacement texts into XML, load them into two tables and
// hand both to the shared CFilterManager, which is then asked to filter texts, find words and
// judge names. Because that manager is one instance for the whole process, the fixture destroys it
// after each test. The FilterFlatTree tests leave the manager aside: they build a CFilterWord node
// tree, flatten it with CFilterFlatTree and compare matches with a slower reference, either the
// tree's own walk or a plain search. Matches run from left to right, the longest word at a start
// wins, and the search resumes behind it.
struct FilterWordRow {
    std::string slang;
    std::string replaceId;
};

class FilterManagerTest : public ::testing::Test
{
protected:
    // The manager was given the address of the filters member and a function holding a raw pointer
    // into all. TearDown runs before the fixture's members are destroyed, so Destroy has to happen
    // here for the manager not to outlast its tables.
    void TearDown() override { CFilterManager::GetInstance()->Destroy(); }

    // Builds both tables the way shipped data would arrive, through the table writer's XML and the
    // loaders, then creates the manager on them. It returns void because the ASSERT macros need
    // that.
    void Fill(const std::vector<FilterWordRow>& words, const std::vector<std::pair<std::uint32_t, std::string>>& texts)
    {
        // The rows below must keep this column order: row id, word, id of the replacement text.
        // Row ids count up from 1 in the order of the list.
        vyr_tables::TableData data{{"Chatting_Filter_Tblidx", "Slang_Text", "Filtering_Text_Index"}, {}};
        int id = 1;
        for (const auto& w : words)
            data.rows.push_back({std::to_string(id++), w.slang, w.replaceId});
        filters.Create(65001);
        CQelXMLDoc doc;
        doc.Create();
        ASSERT_TRUE(doc.LoadXML(vyr_tables::CTableWriter::ToXml(data).c_str()));
        ASSERT_TRUE(filters.InitializeFromXmlDoc(&doc, u"filter.xml", false, false));

        vyr_tables::TextData textData;
        // A row's replaceId names one of these text ids. With the row {"ab", "1"} and the text {1,
        // "[1]"}, "ab" becomes "[1]".
        textData.categories[21] = texts;
        all = std::make_unique<CTextAllTable>();
        all->Create(65001);
        CQelXMLDoc textDoc;
        textDoc.Create();
        ASSERT_TRUE(textDoc.LoadXML(vyr_tables::CTableWriter::TextToXml(textData).c_str()));
        ASSERT_TRUE(all->LoadFromXmlDoc(&textDoc, u"texts.xml"));
        CTextAllTable* table = all.get();
        // The manager gets a function that returns the text table rather than the table itself,
        // which lets other tests pass one that returns null. The lambda holds a plain pointer; all
        // stays the owner.
        CFilterManager::GetInstance()->Create(&filters, [table] { return table; });
    }

    CChattingFilterTable filters;
    std::unique_ptr<CTextAllTable> all;
};

TEST_F(FilterManagerTest, ReplacesTheLongestWordWithoutOverlap)
{
    // The words are picked to collide: "ab" begins "abcd", "aa" can overlap itself, and "nada"
    // points to text 99, which does not exist.
    Fill({{"ab", "1"}, {"abcd", "2"}, {"aa", "3"}, {"bad", "4"}, {"nada", "99"}},
         {{1, "[1]"}, {2, "[2]"}, {3, "#"}, {4, "***"}});
    struct Case {
        const wchar_t* text;
        const wchar_t* filtered;
        bool slang;
    };
    // In "xabcy" the walk gets as far as "abc", finds no "abcd" and falls back to "ab", so the c
    // survives. "aaa" matches at 0 and resumes at 2, where a single a is left, giving "#a". "BAD"
    // stays because case counts, and "nada" turns into "--" for want of its text.
    const Case cases[] = {
        {L"xabcdy", L"x[2]y", true},   {L"xabcy", L"x[1]cy", true},  {L"aaaa", L"##", true}, {L"aaa", L"#a", true},
        {L"BAD", L"BAD", false},       {L"es bad", L"es ***", true}, {L"nada", L"--", true}, {L"", L"", false},
        {L"limpio", L"limpio", false}, {L"abab", L"[1][1]", true},
    };
    CFilterManager* filter = CFilterManager::GetInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(filter->Filtering(c.text), c.filtered) << testing::PrintToString(std::wstring(c.text));
        // The std::wstring overload has to agree with the pointer one.
        EXPECT_EQ(filter->Filtering(std::wstring(c.text)), c.filtered);
        EXPECT_EQ(filter->IsSlang(c.text), c.slang) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST_F(FilterManagerTest, AnEmptyWordIsSkippedAndMatchingStillMovesOn)
{
    // A match of length zero would leave the search on the same spot for good, and would make any
    // text count as slang. So the empty row must have no effect: only "mal" at index 3 is
    // replaced, and "bien" is no slang.
    Fill({{"", "1"}, {"mal", "1"}}, {{1, "?"}});
    CFilterManager* filter = CFilterManager::GetInstance();
    EXPECT_FALSE(filter->IsEmpty());
    EXPECT_EQ(filter->Filtering(L"xx mal xx"), L"xx ? xx");
    EXPECT_FALSE(filter->IsSlang(L"bien"));
}

TEST_F(FilterManagerTest, NamesWithAWordOrAForeignCharacterAreInvalid)
{
    Fill({{"bad", "1"}}, {{1, "x"}});
    CFilterManager* filter = CFilterManager::GetInstance();
    // Each rejected name fails for one reason: the listed word inside it, a space, an accented
    // letter. Plain letters with digits pass.
    EXPECT_TRUE(filter->IsAnyInvalidText(L"Kael2bad"));
    EXPECT_TRUE(filter->IsAnyInvalidText(L"Go ku"));
    EXPECT_TRUE(filter->IsAnyInvalidText(L"Gokú"));
    EXPECT_FALSE(filter->IsAnyInvalidText(L"Kael2024"));
}

TEST_F(FilterManagerTest, CharacterNamesAreCheckedByLengthAndFilter)
{
    Fill({{"bad", "1"}}, {{1, "x"}});
    // The rows sit on both sides of each limit: one letter is too short and two are enough, 16
    // characters pass and 17 are too long. A null name is treated like an empty one.
    const struct {
        const wchar_t* name;
        const char* alarm; // null: accepted
    } cases[] = {
        {nullptr, "DST_LOBBY_EMPTYNAME"},
        {L"", "DST_LOBBY_EMPTYNAME"},
        {L"G", "CHARACTER_TOO_SHORT_NAME"},
        {L"Go", nullptr},
        {L"Kael2024Kael2024", nullptr},
        {L"Kael2024Kael2024x", "CHARACTER_TOO_LONG_NAME"},
        {L"Gobadku", "DST_LOBBY_CAN_NOT_USE_THE_WORD"},
        {L"Go ku", "DST_LOBBY_CAN_NOT_USE_THE_WORD"},
    };
    for (const auto& c : cases) {
        CAlarmManager::GetInstance()->Clear(); // a key without text is logged once: once per case here
        rwstest::ReportCapture reports;
        EXPECT_EQ(Logic_IsUsableCharacterName(c.name), c.alarm == nullptr) << "the same rule without a word";
        // Checked between the two calls, since both write to the same capture: the plain check has
        // to stay silent, so whatever is found further down comes from the warning variant.
        EXPECT_TRUE(reports.Text().empty());
        EXPECT_EQ(Logic_IsUsableCharacterName_with_WarningMessage(c.name), c.alarm == nullptr);
        if (c.alarm) {
            EXPECT_NE(reports.Text().find(c.alarm), std::string::npos) << c.alarm;
        }
    }
}

TEST_F(FilterManagerTest, AnEmptyFilterLeavesTextsAndReports)
{
    // Fill is not called here, so the manager holds no words. The capture has to start before the
    // first call, because the reports of all calls below are searched together at the end.
    rwstest::ReportCapture capture;
    CFilterManager* filter = CFilterManager::GetInstance();
    EXPECT_TRUE(filter->IsEmpty());
    EXPECT_EQ(filter->Filtering(L"bad"), L"bad");
    EXPECT_FALSE(filter->IsSlang(L"bad"));
    EXPECT_FALSE(filter->IsAnyInvalidText(L"Kael"));
    // A failed Create must leave the manager empty and usable, not half set up.
    EXPECT_FALSE(filter->Create(nullptr, nullptr));
    EXPECT_TRUE(filter->IsEmpty());
    const std::string text = capture.Text();
    // The first two messages differ in their colons and in "Filter word" against "Filterword", so
    // one report cannot satisfy both searches.
    EXPECT_NE(text.find("CFilterManager:: Filter word is empty."), std::string::npos);
    EXPECT_NE(text.find("CFilterManager: Filterword is empty."), std::string::npos);
    EXPECT_NE(text.find("CFilterManager: filter table pointer is NULL"), std::string::npos);
}

TEST_F(FilterManagerTest, AMissingReplaceTableLeavesTheText)
{
    Fill({{"bad", "1"}}, {{1, "x"}});
    rwstest::ReportCapture capture;
    // A second Create on the same words swaps in a getter that returns null. "bad" is still found,
    // but with no table to take a replacement from the text comes back whole instead of with a
    // gap.
    CFilterManager::GetInstance()->Create(&filters, [] { return static_cast<CTextAllTable*>(nullptr); });
    EXPECT_EQ(CFilterManager::GetInstance()->Filtering(L"so bad"), L"so bad");
    EXPECT_NE(capture.Text().find("CFilterManager: Replace table pointer is NULL"), std::string::npos);
}

// The replace table is taken whether or not the line holds a word.
TEST_F(FilterManagerTest, AMissingReplaceTableIsReportedForEveryLine)
{
    Fill({{"bad", "1"}}, {{1, "x"}});
    CFilterManager::GetInstance()->Create(&filters, [] { return static_cast<CTextAllTable*>(nullptr); });
    for (const wchar_t* line : {L"so bad", L"all good", L""}) {
        // A new capture for each line keeps the report of one line from passing the check of the
        // next.
        rwstest::ReportCapture capture;
        EXPECT_EQ(CFilterManager::GetInstance()->Filtering(line), line);
        EXPECT_NE(capture.Text().find("CFilterManager: Replace table pointer is NULL"), std::string::npos)
            << std::string(line, line + std::wcslen(line));
    }
}

// The automaton the manager matches with finds what the node tree's own walk
// finds, with its full next-state table and along its failure links alike.
TEST(FilterFlatTree, FindsTheMatchesOfTheNodeTree)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> words;
        const wchar_t* letters;
    };
    // Each set forces the search to give up a long word and still find a shorter one inside it.
    // With the second set, "abcdx" follows "abcde" for four letters, fails at x, and must still
    // report "bcd" from 1 to 3.
    const Case cases[] = {
        {"nested and overlapping", {L"a", L"ab", L"abc", L"bca", L"cc", L"cab", L"bbbb"}, L"abcd"},
        {"suffixes of longer words", {L"abcde", L"bcd", L"cdx", L"d", L"xab", L"yx"}, L"abcdxy"},
        {"wide characters", {L"\u00F1a", L"a\u00F1\u00F1", L"\u4E2D\u6587", L"\u6587a"}, L"a\u00F1\u4E2D\u6587 "},
    };
    // The fixed seed makes a failure repeatable. The generator runs on through all cases and
    // modes, so each mode sees different texts.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        CFilterWord<wchar_t> root;
        int id = 1;
        for (const std::wstring& w : c.words) {
            int length = static_cast<int>(w.size());
            int pos = 0;
            // Ten times the id, so that a match carrying the id by mistake shows up: the third
            // word must report 30, not 3.
            int replace = id * 10;
            root._AddText(id, w.c_str(), length, pos, replace);
            ++id;
        }
        ASSERT_EQ(root.GetNumFilter(), static_cast<int>(c.words.size())) << c.name;
        const std::wstring letters = c.letters;
        std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
        // The two limits given to Build select the form of the automaton. Room for cells and
        // narrow states gives the narrow table, a narrow limit of 0 forces the wide one, and no
        // cells at all leaves the failure links.
        const struct {
            const char* name;
            std::size_t cells, narrow;
            bool dense, narrowed;
        } modes[] = {{"narrow", CFilterFlatTree::kDenseCells, CFilterFlatTree::kNarrowStates, true, true},
                     {"wide", CFilterFlatTree::kDenseCells, 0, true, false},
                     {"failure links", 0, 0, false, false}};
        for (const auto& mode : modes) {
            const std::string cells = mode.name;
            CFilterFlatTree flat;
            flat.Build(root, mode.cells, mode.narrow);
            // Without these two checks a change of the limits could make the three modes test the
            // same form unnoticed.
            ASSERT_EQ(flat.IsDense(), mode.dense) << c.name << " " << cells;
            ASSERT_EQ(flat.IsNarrow(), mode.narrowed) << c.name << " " << cells;
            for (int round = 0; round < 300; ++round) {
                std::wstring text;
                for (int i = 0; i < 24; ++i)
                    text.push_back(letters[letter(random)]);
                const int length = static_cast<int>(text.size());
                std::vector<CFilterWord<wchar_t>::SResult> expected;
                std::vector<CFilterFlatTree::SMatch> got;
                const int count = root.FindText(text.c_str(), length, expected);
                ASSERT_EQ(flat.FindText(text.c_str(), length, &got), count) << c.name << " " << cells;
                // Without a result list the answer is just 1 or 0, not the number of matches.
                EXPECT_EQ(flat.FindText(text.c_str(), length, nullptr), count > 0 ? 1 : 0);
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i].iStart, expected[i].iStart) << c.name;
                    EXPECT_EQ(got[i].iEnd, expected[i].iEnd);
                    EXPECT_EQ(got[i].iReplaceIndex, expected[i].iReplaceIndex);
                    // iEnd is the index of the last matched letter, hence the + 1: a match from 1
                    // to 3 is three letters long.
                    EXPECT_EQ(text.substr(got[i].iStart, got[i].iEnd - got[i].iStart + 1), expected[i].wstrWord);
                }
            }
        }
    }
}

// Only the shallow states with rows, the deep ones stepping by their edges
// and failure links: the same matches as a plain search for the longest word
// at each start, over random words and lines that share many prefixes.
TEST(FilterFlatTree, ShallowRowsAndDeepEdgesMatchAPlainSearch)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(1, 9);
    std::uniform_int_distribution<int> letter(0, 5);
    const std::wstring letters = L"abcde\u00F1";
    auto randomWord = [&] {
        std::wstring w;
        for (int i = length(random); i > 0; --i)
            w.push_back(letters[static_cast<std::size_t>(letter(random))]);
        return w;
    };
    // A repeated word is refused by the map and its number goes to the next new one. With 5 words
    // held, a duplicate offers 6 in vain and the following new word gets 6, so the 400 words end
    // up with the distinct numbers 1 to 400.
    std::map<std::wstring, int> words;
    while (words.size() < 400)
        words.emplace(randomWord(), static_cast<int>(words.size()) + 1);
    CFilterWord<wchar_t> root;
    int id = 1;
    for (const auto& [w, replace] : words) {
        int size = static_cast<int>(w.size());
        int pos = 0;
        int index = replace;
        root._AddText(id, w.c_str(), size, pos, index);
        ++id;
    }
    std::vector<std::wstring> lines;
    std::uniform_int_distribution<int> piece(0, 3);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::wstring line;
        // A line has three to six pieces. About one in four is a word from the table, so matches
        // are frequent, and a piece of kind 3 is followed by a space, which occurs in no word and
        // breaks any match there.
        for (int p = piece(random) + 3; p > 0; --p) {
            const int kind = piece(random);
            if (kind == 0)
                line += std::next(words.begin(), static_cast<long>(pick(random)))->first;
            else
                line += randomWord();
            if (kind == 3)
                line.push_back(L' ');
        }
        lines.push_back(line);
    }
    // Rows for the root, then for the states one and two letters deep.
    const struct {
        // The row counts follow from the six letters: 1 for the root, 1 + 6 = 7 with one letter, 1
        // + 6 + 36 = 43 with two. They hold because the 400 words use each letter and each pair of
        // letters as a beginning.
        std::size_t depth, rows;
    } modes[] = {{0, 1}, {1, 7}, {2, 43}};
    for (const auto& [depth, rows] : modes) {
        CFilterFlatTree flat;
        flat.Build(root, CFilterFlatTree::kDenseCells, CFilterFlatTree::kNarrowStates, depth);
        ASSERT_TRUE(flat.IsNarrow());
        ASSERT_EQ(flat.NarrowRows(), rows);
        for (const std::wstring& line : lines) {
            std::vector<CFilterFlatTree::SMatch> expected;
            for (std::size_t at = 0; at < line.size();) {
                std::size_t longest = 0;
                int replace = -1;
                // The 9 is the upper bound of the word length above and has to change with it, or
                // longer words would be missed. Later hits overwrite earlier ones, so the longest
                // remains.
                for (std::size_t n = 1; at + n <= line.size() && n <= 9; ++n) {
                    const auto it = words.find(line.substr(at, n));
                    if (it != words.end()) {
                        longest = n;
                        replace = it->second;
                    }
                }
                if (longest == 0) {
                    ++at;
                    continue;
                }
                // The end is inclusive: a word of 3 letters at 4 is stored as 4 to 6, and the
                // search goes on at 7.
                expected.push_back({static_cast<int>(at), static_cast<int>(at + longest - 1), replace});
                at += longest;
            }
            std::vector<CFilterFlatTree::SMatch> got;
            const int length = static_cast<int>(line.size());
            ASSERT_EQ(flat.FindText(line.c_str(), length, &got), static_cast<int>(expected.size())) << rows;
            ASSERT_EQ(flat.FindText(line.c_str(), length, nullptr), expected.empty() ? 0 : 1) << rows;
            for (std::size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].iStart, expected[i].iStart) << rows;
                ASSERT_EQ(got[i].iEnd, expected[i].iEnd) << rows;
                ASSERT_EQ(got[i].iReplaceIndex, expected[i].iReplaceIndex) << rows;
            }
        }
    }
}

TEST(FilterManagerInstance, BothNamesGiveTheSameFilter)
{
    EXPECT_EQ(GetChattingFilter(), CFilterManager::GetInstance());
}

} // namespace
