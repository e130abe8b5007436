// The news board's texts from the tournament table and state: the notice
// lines of each stage with the ranges the table's waits give, the loading
// text, the prize layout's next opening, the prize lines and the ticker's
// next step.
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/support/TableFiles.h"

#include "VyrClient/Client/Main/ui/pvp/QVTNewsText.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"
#include "tools/tables/TableWriter.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tournamentnewstexttest {

using Lines = std::array<std::optional<std::wstring>, 4>;

// The first midnight of a year, so every wait taken off it lands on 12/31 pm and changes the
// month, the day and the am or pm text at once.
constexpr std::int32_t kT = 1893456000; // 2030-01-01 00:00 UTC

// The expected lines spell out clock times, so the fixture pins the process to UTC for each test
// and puts the old zone back afterwards. The tests fill an SState by hand and pass it to the
// qvt_news functions; no dialog is created.
class TournamentNewsTextTest : public dlgtest::MessagesFixture
{
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The pointer from getenv may go stale once setenv runs, so the value is copied into a
        // string first. An unset TZ is kept apart from an empty one.
        const char* tz = std::getenv("TZ");
        keptTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Without tzset the C library may go on using the zone it read earlier, and 23:00 would
        // print as another hour on a machine outside UTC.
        tzset();
        // These formats fix the look of the expected strings. GUIDE_TIME takes month, day, the am
        // or pm text, hour and minute, none of them padded, so 23:00 on 31 December reads "12/31
        // pm 11:0". GUIDE_TIME_FULL joins two such times, and WAIT_GUIDE puts the stage's text
        // before that range.
        LoadTexts({{"DST_TOLVAR_NEWS_NOTICE_INDI_REGISTER", L"Inscripci\u00F3n individual"},
                   {"DST_TOLVAR_NEWS_NOTICE_TEAM_REGISTER", L"Inscripci\u00F3n por grupos"},
                   {"DST_TOLVAR_NEWS_NOTICE_INDI_STATE", L"Individual"},
                   {"DST_TOLVAR_NEWS_NOTICE_TEAM_STATE", L"Grupos"},
                   {"DST_TOLVAR_NEWS_NOTICE_INDI_WINNER", L"Ganadores individuales"},
                   {"DST_TOLVAR_NEWS_NOTICE_TEAM_WINNER", L"Ganadores por grupos"},
                   {"DST_TOLVAR_NEWS_NOTICE_WAIT_GUIDE", L"%s: %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME", L"%d/%d %s %d:%d"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM", L"am"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM", L"pm"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_FULL", L"%s - %s"},
                   {"DST_TOLVAR_NOTICE_DATA_LOADING", L"Cargando"},
                   {"DST_TOLVAR_NEWS_NEXT_TREVIK_OPEN", L"Pr\u00F3ximo: %s"},
                   {"DST_TOLVAR_NEWS_NOPLAN", L"sin fecha"},
                   {"DST_TOLVAR_MINORMATCH_INFO_TITLE_WAIT", L"Esperando eliminatoria"},
                   {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_16_WAIT", L"Esperando octavos"},
                   {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_16", L"Octavos"},
                   {"DST_TOLVAR_MAJORMATCH_INFO_TITLE_SEMIFINAL_WAIT", L"Esperando semifinal"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_WINNER", L"Campe\u00F3n %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_SECOND_WINNER", L"segundo %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_NOT_PRIZE", L"nadie"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_WINNER", L"Grupo %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_SECOND_WINNER", L"grupo segundo %s"},
                   {"DST_TOLVAR_NEWS_NTOCIE_NOT_PRIZE_TEAM", L"ning\u00FAn grupo"},
                   {"DST_TOLVAR_NOTICE_SOLO", L"Solo"},
                   {"DST_TOLVAR_NOTICE_PARTY", L"Grupos"},
                   {"DST_TOLVAR_NEWS_INFO_STATE_WAIT_MAJOR_MATCH", L"%s: %s en %s"},
                   {"DST_TOLVAR_NEWS_INFO_STATE_MINOR_MATCH", L"%s: eliminatoria"},
                   {"DST_TOLVAR_PROGRESS_MESSAGE_16", L"octavos"},
                   {"DST_TOLVAR_TIME_MINUTE", L"%d min"}});
        table = {};
        // Four different waits, so a line built from the wrong field shows a wrong time: taken off
        // midnight they give 23:00, 23:50, 23:40 and 23:30.
        table.dwRegisterTime = 3600;
        table.dwMinorMatchWaitTime = 600;
        table.dwMajorMatchWaitTime = 1200;
        table.dwFinalMatchWaitTime = 1800;
    }
    void TearDown() override
    {
        // TZ belongs to the whole process and would reach later tests. If it was unset it is
        // removed again, as an empty value is not the same thing.
        if (keptTz)
            setenv("TZ", keptTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        MessagesFixture::TearDown();
    }
    // Holds nothing when TZ was not set before the test.
    std::optional<std::string> keptTz;
    sTOLVAR_SETTINGS table{};
};

TEST_F(TournamentNewsTextTest, TheNoticeLinesOfEachStageComeFromTheTableAndTheState)
{
    // Each range ends at the step's own time, kT; only its start moves with the wait.
    const std::wstring toT = L" - 1/1 am 0:0";
    // The individual and team values go to index 0 and 1 of the state's arrays. In the lines,
    // nullopt means the notice gives no text for that line, while L"" is a text that is given and
    // empty, so the two must not be swapped.
    struct Case {
        const char* name;
        std::uint8_t main, individual, team;
        std::int32_t individualTime, teamTime;
        Lines lines;
        // Expected as 0 beside the stage lines, 1 beside the next opening, and -1 in two cases:
        // both states past the end, and individual winners while the teams are in state 3.
        int noticeType;
        // True for a division whose state is 13, even when its winners' line is not given: with
        // both at 13 the lines turn to the next opening and both prizes are still asked for.
        bool askIndividual, askTeam;
    };
    // A range starts at the step's time less the wait its state picks: state 1 takes off 600 s,
    // for 23:50, state 5 takes off 1200 s, for 23:40, and state 9 takes off 1800 s, for 23:30.
    // State 6 gives the round's name alone. A time of 0 gives the loading text for that division
    // only; the other keeps its range.
    const std::vector<Case> cases = {
        {"registration of both, the table's hour before the step",
         8,
         0,
         0,
         kT,
         kT,
         {L"Inscripci\u00F3n individual", L"12/31 pm 11:0" + toT, L"Inscripci\u00F3n por grupos",
          L"12/31 pm 11:0" + toT},
         0,
         false,
         false},
        {"waiting for the preliminaries and for the last 16: their waits",
         8,
         1,
         5,
         kT,
         kT,
         {L"Individual", L"Esperando eliminatoria: 12/31 pm 11:50" + toT, L"Grupos",
          L"Esperando octavos: 12/31 pm 11:40" + toT},
         0,
         false,
         false},
        {"waiting for the semi-final: the final wait; the last 16 played",
         8,
         9,
         6,
         kT,
         kT,
         {L"Individual", L"Esperando semifinal: 12/31 pm 11:30" + toT, L"Grupos", L"Octavos"},
         0,
         false,
         false},
        {"no time yet: the loading text",
         3,
         0,
         0,
         0,
         kT,
         {L"Inscripci\u00F3n individual", L"Cargando", L"Inscripci\u00F3n por grupos", L"12/31 pm 11:0" + toT},
         0,
         false,
         false},
        {"individual winners with the teams' last 32 waiting: lines 3 and 4 keep theirs",
         8,
         13,
         3,
         kT,
         kT,
         {L"Ganadores individuales", L"", std::nullopt, std::nullopt},
         -1,
         true,
         false},
        {"a state past the end changes nothing", 8, 14, 14, kT, kT, {}, -1, false, false},
        {"team winners beside an individual state past the end: the usual colours",
         8,
         14,
         13,
         kT,
         kT,
         {std::nullopt, std::nullopt, L"Ganadores por grupos", L""},
         0,
         false,
         true},
        {"both ended, a main state of no tournament kind: no next opening",
         12,
         13,
         13,
         kT,
         kT,
         {std::nullopt, std::nullopt, L"Pr\u00F3ximo: sin fecha", std::nullopt},
         1,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qvt_news::SState state;
        state.byMainState = c.main;
        state.abyMatchState = {c.individual, c.team};
        state.anMatchTime = {c.individualTime, c.teamTime};
        // The table is passed in, so this test needs no global table container.
        const qvt_news::SNotice notice = qvt_news::MatchNotice(table, state);
        // The optionals are compared whole, so a text where none is expected fails just as a wrong
        // text does.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(notice.lines[i], c.lines[i]) << "line " << i + 1;
        EXPECT_EQ(notice.iNoticeType, c.noticeType);
        EXPECT_EQ(notice.bAskIndividualPrize, c.askIndividual);
        EXPECT_EQ(notice.bAskTeamPrize, c.askTeam);
    }
}

// The same lines from the tournament table the client loads: its waits by column name, and the next
// opening from the other division's opening columns.
TEST_F(TournamentNewsTextTest, TheNoticeLinesReadTheTournamentTablesColumns)
{
    // The writer takes the settings as rows of text, the column's name in the first cell and its
    // value in the second, so numbers go in as strings.
    const auto row = [](std::uint32_t index, const char* name, const char* value) {
        vyr_tables::CommonConfigEntry entry;
        entry.index = index;
        entry.texts[0] = name;
        entry.texts[1] = value;
        return entry;
    };
    // 2030-01-01 is a Tuesday: the plain (adult) opening is on Thursdays, the junior one on Saturdays.
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
        folder.Path().string() + "/table_tolvar.rdf",
        vyr_tables::CTableWriter::TolvarToBinary(
            {row(1, "RegisterTime", "7200"), row(2, "MinorMatch_WaitTime", "300"), row(3, "MajorMatch_WaitTime", "900"),
             row(4, "FinalMatch_WaitTime", "2400"), row(5, "OpenTerm", "0"), row(6, "OpenDayOfWeek", "4"),
             row(7, "OpenHour", "18"), row(8, "OpenMinute", "5"), row(9, "Junior_OpenTerm", "0"),
             row(10, "Junior_OpenDayOfWeek", "6"), row(11, "Junior_OpenHour", "9"),
             row(12, "Junior_OpenMinute", "30")})));
    // Local to the test, so the global pointer set below has to be cleared before this goes out of
    // scope.
    CTableContainer tables;
    ASSERT_TRUE(
        testtables::LoadTables(tables, {{CTableContainer::TABLE_TOLVAR, "table_tolvar"}}, folder.Path().string()));
    // Has to be set before Table(), which is given no container of its own.
    g_pTableContainer = &tables;
    const sTOLVAR_SETTINGS* loaded = qvt_news::Table();
    ASSERT_NE(loaded, nullptr);

    const std::wstring toT = L" - 1/1 am 0:0";
    struct Case {
        const char* name;
        std::uint8_t main, individual, team;
        Lines lines;
    };
    // Taken off midnight, 7200 s gives 22:00, 300 s gives 23:55, 900 s gives 23:45 and 2400 s
    // gives 23:20. For the openings, the first Thursday after Tuesday 1/1 is 1/3 and the first
    // Saturday is 1/5, yet the expected dates are a week later, 1/10 and 1/12. Main state 3 leads
    // to the plain columns and 8 to the Junior_ ones.
    const std::vector<Case> cases = {
        {"registration: RegisterTime before the step",
         3,
         0,
         0,
         {L"Inscripci\u00F3n individual", L"12/31 pm 10:0" + toT, L"Inscripci\u00F3n por grupos",
          L"12/31 pm 10:0" + toT}},
        {"the preliminaries' and the last 16's waits",
         3,
         1,
         5,
         {L"Individual", L"Esperando eliminatoria: 12/31 pm 11:55" + toT, L"Grupos",
          L"Esperando octavos: 12/31 pm 11:45" + toT}},
        {"the semi-final's wait is the final wait",
         8,
         9,
         6,
         {L"Individual", L"Esperando semifinal: 12/31 pm 11:20" + toT, L"Grupos", L"Octavos"}},
        {"both ended in the junior tournament: the adult opening",
         3,
         13,
         13,
         {std::nullopt, std::nullopt, L"Pr\u00F3ximo: 1/10 pm 6:5", std::nullopt}},
        {"both ended in the adult tournament: the junior opening",
         8,
         13,
         13,
         {std::nullopt, std::nullopt, L"Pr\u00F3ximo: 1/12 am 9:30", std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qvt_news::SState state;
        state.byMainState = c.main;
        state.abyMatchState = {c.individual, c.team};
        // Fixed times keep the expected opening dates the same on whatever day the test runs.
        state.anMatchTime = {kT, kT};
        const qvt_news::SNotice notice = qvt_news::MatchNotice(*loaded, state);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(notice.lines[i], c.lines[i]) << "line " << i + 1;
    }
    // The container dies with this test, and later tests must not find its address here.
    g_pTableContainer = nullptr;
}

TEST_F(TournamentNewsTextTest, APrizeLineJoinsTheNamesItHas)
{
    struct Case {
        int type;
        std::uint8_t matchType;
        const wchar_t* winner;
        const wchar_t* second;
        std::optional<std::wstring> line;
    };
    // Type 0 gives the bare line, type 1 puts the division's name and " : " in front, and type 2
    // gives no line at all. Match type 0 uses the individual texts and 1 the team ones. The winner
    // decides: without one the line says nobody, even when a second is named, as with Bea in the
    // first case. A missing second only drops the part after the comma.
    const std::vector<Case> cases = {
        {0, 0, L"", L"Bea", L"nadie"},
        {0, 0, L"Kael", L"", L"Campe\u00F3n Kael"},
        {0, 0, L"Kael", L"Bea", L"Campe\u00F3n Kael, segundo Bea"},
        {1, 0, L"", L"", L"Solo : nadie"},
        {1, 1, L"Lobos", L"", L"Grupos : Grupo Lobos"},
        {1, 1, L"Lobos", L"Grullas", L"Grupos : Grupo Lobos, grupo segundo Grullas"},
        {0, 1, L"", L"", L"ning\u00FAn grupo"},
        {2, 0, L"Kael", L"Bea", std::nullopt},
    };
    // The cases carry no name, so the inputs are printed to tell which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(qvt_news::PrizeText(c.type, c.matchType, c.winner, c.second), c.line)
            << c.type << " " << int(c.matchType) << " " << std::wstring(c.winner);
}

TEST_F(TournamentNewsTextTest, TheTickersNextStepIsShownOnlyWhileTheTournamentIsOpen)
{
    // One state is changed step by step, so the later checks rest on the values set before them.
    qvt_news::SState state;
    state.byMainState = 3;
    state.abyMatchState = {5, 2};
    // Seconds for each division: the individual 600 shows as 10 min. The teams' 0 does not appear,
    // as the text for state 2 has no place for a time.
    state.adwRemain = {600, 0};
    EXPECT_EQ(qvt_news::NextStepString(state, 0, L""), L"Solo: octavos en 10 min");
    EXPECT_EQ(qvt_news::NextStepString(state, 1, L""), L"Grupos: eliminatoria");
    // 255 is neither division; the result is empty and not the "antes" passed in.
    EXPECT_EQ(qvt_news::NextStepString(state, 255, L"antes"), L"");
    // State 14 has no step to tell, so the text passed as the third argument comes back unchanged.
    state.abyMatchState[0] = 14;
    EXPECT_EQ(qvt_news::NextStepString(state, 0, L"antes"), L"antes");
    // The main state outranks the match state: that one is still 14, which kept the text a moment
    // ago, and now the result is empty.
    state.byMainState = 4;
    EXPECT_EQ(qvt_news::NextStepString(state, 0, L"antes"), L"");
}

} // namespace tournamentnewstexttest
