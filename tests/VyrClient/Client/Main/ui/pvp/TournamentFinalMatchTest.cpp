// The tournament's final match event: the hub makes its direction, its
// fighters' side dialog and the award screen; the direction's banners follow
// the depth (semifinal or final) and the round, the final has its own titles
// and counter, and the awarding waits two seconds; the side dialog lists the
// rivals still in the match and both stage scores; the award screen fills
// its four rows from the notice and the table, reveals them as its movie
// says and closes itself after the table's awarding time.
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTAwardResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tourneyfinaltest {

// The serial the tests treat as the avatar's own: Teams puts it in a team to make the avatar a
// fighter and leaves it out to make it a spectator.
constexpr std::uint32_t kAvatar = 70;
// Keys of the item table's three rows that SetUp writes. The ribbon's row allows a stack of 20 and
// the other two a stack of 1, which decides whether a count is drawn beside the item.
constexpr std::uint32_t kCup = 351, kMedal = 352, kRibbon = 353;

using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first whatever the host's byte order, so 0x0123 goes in as 23 01. All
// two-byte fields and offsets in these blocks pass through here.
void Put16(Bytes& b, std::uint16_t v)
{
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}

// A notice's variable block: entries of a length byte (or two) and their bytes.
class Block
{
public:
    // Appends one entry and returns where its length byte stands, counted from the first byte
    // after the block's four-byte header. Records refer to names and lists by that offset, so an
    // entry has to be added before the record that points at it.
    std::uint16_t Entry(const Bytes& bytes)
    {
        const auto at = static_cast<std::uint16_t>(m_data.size());
        // Lengths up to 127 fit in one byte with its top bit clear, and a set top bit announces a
        // second byte. The low seven bits come first and the multiples of 128 second: 140 bytes
        // are written as 0x8C (128 + 12) and then 0x01.
        if (bytes.size() < 0x80) {
            m_data.push_back(static_cast<std::uint8_t>(bytes.size()));
        } else {
            m_data.push_back(static_cast<std::uint8_t>(0x80 + bytes.size() % 128));
            m_data.push_back(static_cast<std::uint8_t>(bytes.size() / 128));
        }
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
        return at;
    }
    // The entry's length counts bytes, two for each UTF-16 unit, and no terminator is stored:
    // "Kael" becomes the byte 8 followed by 8 bytes.
    std::uint16_t Text(const std::u16string& text)
    {
        Bytes bytes(text.size() * 2);
        std::memcpy(bytes.data(), text.data(), bytes.size());
        return Entry(bytes);
    }
    // A team's members: serial, state, level, class, records and name.
    struct Member {
        std::uint32_t serial;
        // The side dialog's rows depend on this value: the tests expect a rival with 1 in the
        // fighting colour, one with 2 in the down colour, and one with 5 left out of the list.
        std::uint8_t state;
        std::u16string name;
    };
    // Builds the notice from the inside out, since records hold offsets and not text: the members'
    // names, then the member list, then the team's name, and last the array of teams. The result
    // is the array's offset, the one a team notice has to carry.
    std::uint16_t Teams(const std::vector<std::pair<std::u16string, std::vector<Member>>>& teams)
    {
        Bytes array;
        std::uint16_t index = 0;
        for (const auto& [teamName, members] : teams) {
            Bytes list;
            // Each member takes 17 bytes: four for the serial, three single bytes, then five
            // two-byte values. A changed width here shifts each later member for whoever reads the
            // list.
            for (const Member& m : members) {
                const std::uint16_t name = Text(m.name);
                for (int i = 0; i < 4; ++i)
                    list.push_back(static_cast<std::uint8_t>(m.serial >> (8 * i)));
                list.insert(list.end(), {m.state, 30, 4});
                // The last of the five values is the offset of the member's name entry, added at
                // the top of this loop.
                for (std::uint16_t v :
                     {std::uint16_t(0xFFFF), std::uint16_t(1), std::uint16_t(2), std::uint16_t(3), name})
                    Put16(list, v);
            }
            // The list is complete by now, so it can go in as one entry; its offset is written
            // into the team's record a few lines on.
            const std::uint16_t at = Entry(list);
            const std::uint16_t name = Text(teamName);
            // A team's record takes 8 bytes: its index from 0, the offset of its name, a zero
            // byte, the member count and the offset of its member list. The count is one byte, so
            // a team can have at most 255 members.
            Put16(array, index++);
            Put16(array, name);
            array.insert(array.end(), {0, static_cast<std::uint8_t>(members.size())});
            Put16(array, at);
        }
        return Entry(array);
    }
    // Puts the header, a zero and the size of the data, in front of a copy of the entries. The
    // pointer leads into m_block: it holds until the next call or the end of the Block, and
    // entries added after the call are not in it, so call this last.
    const sVARIABLE_DATA* Data()
    {
        m_block.clear();
        Put16(m_block, 0);
        Put16(m_block, static_cast<std::uint16_t>(m_data.size()));
        m_block.insert(m_block.end(), m_data.begin(), m_data.end());
        return reinterpret_cast<const sVARIABLE_DATA*>(m_block.data());
    }

private:
    Bytes m_data;
    Bytes m_block;
};

// The movies the checks tell apart, each by a frame count of its own.
const std::map<std::string, int> kMarks = {{"QVT_Pleasewait.swf", 21},
                                           {"QVT_Final.swf", 41},
                                           {"QVT_SemiFinal.swf", 42},
                                           {"QVT_Normal_Round1.swf", 51},
                                           {"QVT_Special_Round3.swf", 63},
                                           {"QVT_Normal_Round_start.swf", 22},
                                           {"QVT_Special_Round_start.swf", 23},
                                           {"QVT_Normal_Round_Counter.swf", 25},
                                           {"QVT_Special_Round_Counter.swf", 24},
                                           {"QVT_Normal_Title_Blue.swf", 26},
                                           {"QVT_Normal_Title_Red.swf", 27},
                                           {"QVT_Special_Title_Blue.swf", 28},
                                           {"QVT_Special_Title_Red.swf", 29}};

// Joins the shared tournament set-up with what a final needs: marked movies, reward tables, and
// helpers that play the server's part by changing the match concept and sending the matching
// event. Teardown is the one inherited from TournamentFixture.
class TournamentFinalMatchTest : public tourneytest::TournamentFixture
{
protected:
    void SetUp() override
    {
        // Names GuiFixture directly because TournamentFixture has a TearDown but no SetUp of its
        // own; its tables and world are started by the calls further down.
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "final match", &vyr_dialogs_tools::TournamentScriptWriter::WriteFinalMatch, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        // A movie's frame count serves as its name: a check compares GetFrameCount with kMarks to
        // learn which file a widget has loaded. Two movies with equal counts could not be told
        // apart, so a new entry needs an unused number.
        for (const auto& [movie, frames] : kMarks) {
            vyr_guiscript::FlashMovieWriter marked(100, 50, 10.0f);
            marked.AddImage(10, 20, 30);
            // All the frames show the one image. The second frame sends TextStart, and the last
            // one sends MovieEnd and stops; frames count from 0, so a movie of 21 has its end on
            // frame 20.
            marked.Map(std::vector<int>(static_cast<std::size_t>(frames), 0)).Action(1, "fscommand TextStart\t");
            marked.Action(frames - 1, "fscommand MovieEnd").Action(frames - 1, "stop");
            // The folder is the movie's name without its four-character extension and in lower
            // case: "QVT_Final.swf" goes to flash_cuadros/qvt_final.
            std::string folder = movie.substr(0, movie.size() - 4);
            for (char& ch : folder)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            ASSERT_TRUE(marked.Write("flash_cuadros/" + folder));
        }
        LoadTexts({{"DST_TOLVAR_RESULT_MESSAGE", L"fin"}, {"DST_TOLVAR_REQUEST_FINAL", L"Final"}});
        // With no tournament running the junior columns count: the winner 5000 and a cup, the
        // runner-up 2000 and a medal, each semifinalist 700 and five ribbons. The adult's differ.
        ASSERT_NO_FATAL_FAILURE(UseTables(
            {TolvarRow(1, "Junior_Awarding_Reward_Personal",
                       {"5000", "351", "1", "2000", "352", "1", "700", "353", "5"}),
             TolvarRow(2, "Awarding_Reward_Personal", {"9", "352", "1", "9", "352", "1", "9", "352", "1"}),
             TolvarRow(3, "Junior_Awarding_Reward_Party", {"6000", "999", "1", "3000", "352", "1", "800", "353", "2"}),
             TolvarRow(4, "FinalMatch_AwardingTime", {"30"})},
            {{"351", "1", "1", "copa.png", "1"},
             {"352", "1", "1", "medalla.png", "1"},
             {"353", "1", "1", "cinta.png", "20"}},
            // Match 80 is fought by parties.
            {{"80", "0", "1", "Arena", "4294967295", "30"}}));
        // Comes last, so that the scripts, movies, texts and tables are in place when the dialog
        // manager and the hub are made. The true links the avatar's parts, through which its
        // tournament state reads those tables.
        StartTournament(true);
    }
    // Brings the game to the final's arena and hands back the match concept that the other helpers
    // change. After it the hub has the final's three dialogs. The pointer should not be used once
    // the play concept has been removed.
    CQelWorldConceptQVT* Enter()
    {
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR));
        match->ChangeQVTType(CQelWorldConceptQVT::MATCH_FINAL);
        match->ChangeState(2);
        return match;
    }
    // The teams of a match: the avatar's blue (or red), its rivals on the other side.
    void Teams(CQelWorldConceptQVT& match, std::uint8_t depth, const std::vector<Block::Member>& rivals,
               bool avatarBlue = true, bool avatarFights = true)
    {
        // The notice points into this block, which ends with the function, so receivers have its
        // bytes only during the two calls below and must copy what they want to keep.
        Block block;
        // With avatarFights false the member has serial 72 instead of 70, so the avatar belongs to
        // neither team and counts as a spectator.
        const std::vector<Block::Member> own = {{avatarFights ? kAvatar : 72, 1, u"Yo"}};
        const std::uint16_t at = avatarBlue ? block.Teams({{u"Azul", own}, {u"Rojo", rivals}})
                                            : block.Teams({{u"Azul", rivals}, {u"Rojo", own}});
        SQelFinalMatchTeamInfo info{depth, 0, 2, at, block.Data()};
        // The concept gets the notice before the dialogs do, so a dialog that asks the match for
        // its teams or depth while handling the event finds the new ones.
        match.EventHandler_FinalMatchTeamInfo(&info);
        Send(g_EventFinalMatchTeamInfo, info);
    }
    // The payload is taken by value so that callers can pass a temporary. The message carries the
    // address of this copy, which is gone when the function returns.
    template <class P>
    static void Send(RWS::CEventId& id, P payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    // Reports a match state as entered (enter true) or left (enter false). The stage counts from 0
    // and is passed on with the event; only some states, such as 4 and 5, are tested with a stage
    // other than 0.
    static void State(CQelWorldConceptQVT& match, std::uint8_t state, std::uint8_t stage, bool enter)
    {
        // The concept changes first, so that dialogs handling the event see the match already in
        // step with it.
        match.ChangeQVTState(state, enter);
        Send(g_EventFinalMatchStateUpdate, SQelFinalMatchStateUpdate{state, stage, 0, enter});
    }
    // Sends a stage's result. The score is a local that the event only points to, so a handler has
    // to copy the two numbers. The tests expect both the direction and the side dialog to ignore a
    // finish whose flag is true.
    static void Finish(std::uint8_t first, std::uint8_t second, bool flag)
    {
        const sMATCH_SCORE score{{first, second}};
        Send(g_EventFinalMatchStageFinish, SQelFinalMatchStageFinish{&score, 0, 0, flag});
    }
    // Steps a movie by a tenth of a second at a time. The tests pass counts larger than the
    // movie's own number of frames, to bring it to its end.
    static void Play(gui::CFlash* movie, int frames)
    {
        for (int i = 0; i < frames; ++i)
            movie->Update(0.1f);
    }
    // Dereferences the hub's single instance, so it may be used only between StartTournament and
    // StopTournament.
    static CQVTGui& Hub() { return *CQVTGui::GetInstance(); }
};

// The dialogs' lifetime follows the play concept: adding it makes all three, and removing it has
// to leave the hub with null pointers and not with dangling ones.
TEST_F(TournamentFinalMatchTest, TheFinalsArenaMakesItsThreeDialogsAndItsEndFreesThem)
{
    Enter();
    ASSERT_NE(Hub().GetFinalDirection(), nullptr);
    ASSERT_NE(Hub().GetFinalMatchInfo(), nullptr);
    ASSERT_NE(Hub().GetAwardResult(), nullptr);
    EXPECT_EQ(Hub().GetMajorDirection(), nullptr);
    EXPECT_TRUE(Hub().GetFinalDirection()->IsShow());
    // Being made does not mean being shown. The side dialog waits for a stage to begin and the
    // award screen for a cinematic command; only the direction shows from the start.
    EXPECT_FALSE(Hub().GetFinalMatchInfo()->IsShow());
    EXPECT_FALSE(Hub().GetAwardResult()->IsShow());
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    EXPECT_EQ(Hub().GetFinalDirection(), nullptr);
    EXPECT_EQ(Hub().GetFinalMatchInfo(), nullptr);
    EXPECT_EQ(Hub().GetAwardResult(), nullptr);
    // Side dialog 503 went with it: opening it does nothing.
    EXPECT_FALSE(CSideDialogManager::GetInstance()->IsOpenDialog(CQVTFinalMatchInfoGui::kSideDialogId));
}

TEST_F(TournamentFinalMatchTest, TheBannersFollowTheSemifinalOrTheFinalAndTheRound)
{
    CQelWorldConceptQVT* match = Enter();
    CQVTFinalDirectionGui* direction = Hub().GetFinalDirection();
    ASSERT_NE(direction, nullptr);
    // The widgets are fetched once and used to the end of the test, which relies on the direction
    // loading each new movie into the same widget instead of making another.
    gui::CFlash* one = direction->GetOneLine().pFlash;
    stTWOLINE& two = direction->GetTwoLine();
    stSCOREINFO& score = direction->GetScore();
    ASSERT_TRUE(one && two.pFirst && two.pSecond && score.pFlash);
    EXPECT_EQ(score.pFlash->GetFrameCount(), kMarks.at("QVT_Normal_Round_Counter.swf"));
    State(*match, 1, 0, true);
    EXPECT_TRUE(one->IsVisible());
    EXPECT_EQ(one->GetFrameCount(), kMarks.at("QVT_Pleasewait.swf"));
    State(*match, 1, 0, false);
    EXPECT_FALSE(one->IsVisible());
    // Depth 1 is the semifinal and 0 the final. The stage counts from 0 while the movies count
    // from 1, so stage 2 must load QVT_Special_Round3. The final's case runs second, which also
    // shows that the special movies replace the normal ones.
    struct Case {
        std::uint8_t depth, stage;
        const char* banner;
        const char* round;
        const char* start;
    } cases[] = {{1, 0, "QVT_SemiFinal.swf", "QVT_Normal_Round1.swf", "QVT_Normal_Round_start.swf"},
                 {0, 2, "QVT_Final.swf", "QVT_Special_Round3.swf", "QVT_Special_Round_start.swf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.depth));
        Teams(*match, c.depth, {{81, 1, u"Brasa"}});
        ASSERT_EQ(match->GetMatchDepth(), c.depth);
        State(*match, 3, 0, true);
        EXPECT_TRUE(one->IsVisible());
        EXPECT_EQ(one->GetFrameCount(), kMarks.at(c.banner));
        // The one-line widget serves several banners, and this kind records which one is up: 1 for
        // the semifinal, 4 for the final.
        EXPECT_EQ(direction->GetOneLine().byKind, c.depth ? 1 : 4);
        State(*match, 3, 0, false);
        EXPECT_FALSE(one->IsVisible());
        // The round plays alone; its start waits for the stage to run.
        State(*match, 4, c.stage, true);
        EXPECT_EQ(two.pFirst->GetFrameCount(), kMarks.at(c.round));
        EXPECT_EQ(two.pSecond->GetFrameCount(), kMarks.at(c.start));
        EXPECT_TRUE(two.pFirst->IsVisible());
        // 70 steps outlast both round movies, of 51 and 63 frames. The start movie must still be
        // hidden afterwards, so the end of the round movie alone does not bring it on; entering
        // state 5 does.
        Play(two.pFirst, 70);
        EXPECT_FALSE(two.pSecond->IsVisible());
        State(*match, 5, c.stage, true);
        EXPECT_TRUE(two.pSecond->IsVisible());
        // Runs the start movie of 22 or 23 frames past its end, so that the next case does not
        // begin with one still playing.
        Play(two.pSecond, 30);
    }
    // A finish with its flag set changes nothing; otherwise the score plays until state 6 is left.
    Finish(2, 1, true);
    EXPECT_FALSE(score.pFlash->IsVisible());
    Finish(2, 1, false);
    EXPECT_TRUE(score.pFlash->IsVisible());
    // Entering state 6 must leave the score up; only leaving it takes the score away.
    State(*match, 6, 0, true);
    EXPECT_TRUE(score.pFlash->IsVisible());
    State(*match, 6, 0, false);
    EXPECT_FALSE(score.pFlash->IsVisible());
}

TEST_F(TournamentFinalMatchTest, TheFinalHasItsOwnTitlesAndCounterAndTheAwardingWaitsTwoSeconds)
{
    CQelWorldConceptQVT* match = Enter();
    CQVTFinalDirectionGui* direction = Hub().GetFinalDirection();
    ASSERT_NE(direction, nullptr);
    stMEMBERINFO& blue = direction->GetBlueTeam();
    stMEMBERINFO& red = direction->GetRedTeam();
    // Before any team information the titles load and no panel is placed.
    State(*match, 2, 0, true);
    EXPECT_EQ(blue.pFlash->GetFrameCount(), kMarks.at("QVT_Normal_Title_Blue.swf"));
    EXPECT_EQ(red.pFlash->GetFrameCount(), kMarks.at("QVT_Normal_Title_Red.swf"));
    EXPECT_EQ(blue.pMemberInfo, nullptr);
    Teams(*match, 0, {{81, 1, u"Brasa"}});
    // The panel's type depends on the kind of match. No party match is set here, so both casts
    // must find the panel for a single fighter; for any other panel they give null and the
    // assertion below stops the test.
    auto* bluePanel = dynamic_cast<stINDIVIDUALINFO*>(blue.pMemberInfo);
    auto* redPanel = dynamic_cast<stINDIVIDUALINFO*>(red.pMemberInfo);
    ASSERT_TRUE(bluePanel && redPanel);
    State(*match, 8, 0, true);
    EXPECT_EQ(blue.pFlash->GetFrameCount(), kMarks.at("QVT_Special_Title_Blue.swf"));
    EXPECT_EQ(red.pFlash->GetFrameCount(), kMarks.at("QVT_Special_Title_Red.swf"));
    EXPECT_EQ(direction->GetScore().pFlash->GetFrameCount(), kMarks.at("QVT_Special_Round_Counter.swf"));
    // Teams puts the avatar on the blue side by default, so blue shows its "Yo" and red the rival.
    EXPECT_EQ(bluePanel->pName->GetText(), L"Yo");
    EXPECT_EQ(redPanel->pName->GetText(), L"Brasa");
    // A hide command closes the scroll whether or not it shows; a show starts the title.
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"EmsilTeamInfoGui", false});
    EXPECT_FALSE(red.pFlash->IsVisible());
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"EmsilTeamInfoGui", true});
    // The red title comes up first and the blue one is still hidden at this point.
    EXPECT_TRUE(red.pFlash->IsVisible());
    EXPECT_FALSE(blue.pFlash->IsVisible());
    // Leaving the awarding starts nothing; entering it counts two seconds down, once.
    State(*match, 9, 0, false);
    EXPECT_EQ(direction->GetAwardingCountdown(), 0.0f);
    State(*match, 9, 0, true);
    EXPECT_FLOAT_EQ(direction->GetAwardingCountdown(), 2.0f);
    direction->Update(1.5f);
    EXPECT_FLOAT_EQ(direction->GetAwardingCountdown(), 0.5f);
    direction->Update(0.5f);
    // 1.5 and 0.5 seconds use up the two exactly, so the countdown stands at zero or just below.
    // The exact comparison after a further second shows that a spent countdown is no longer
    // reduced.
    EXPECT_LE(direction->GetAwardingCountdown(), 0.0f);
    const float after = direction->GetAwardingCountdown();
    direction->Update(1.0f);
    EXPECT_EQ(direction->GetAwardingCountdown(), after) << "it stays spent until the state comes again";
    State(*match, 10, 0, false);
    EXPECT_TRUE(direction->IsShow());
    // The direction closes when state 10 is entered; the leave sent just before must not close it.
    State(*match, 10, 0, true);
    EXPECT_FALSE(direction->IsShow());
}

TEST_F(TournamentFinalMatchTest, TheSideDialogListsTheRivalsStillInTheMatchAndTheScores)
{
    CQelWorldConceptQVT* match = Enter();
    CQVTFinalMatchInfoGui* info = Hub().GetFinalMatchInfo();
    ASSERT_NE(info, nullptr);
    CSideDialogManager* sides = CSideDialogManager::GetInstance();
    // Three rivals, the second gone: two rows, both scores 0, the avatar's red team lit.
    Teams(*match, 1, {{81, 1, u"Brasa"}, {82, 5, u"Ceniza"}, {83, 2, u"Duna"}}, false);
    // Outside a stage the dialog refuses to open.
    State(*match, 3, 0, true);
    // -1 is the refusal. The match is in state 3 here, although the teams are known and the avatar
    // is one of the fighters.
    EXPECT_EQ(info->SwitchDialog(true), -1);
    EXPECT_FALSE(info->IsShow());
    // Sent before the first stage on purpose: the two scores must read 0 once stage 0 opens the
    // dialog, so 3 and 1 may not be carried into it.
    Finish(3, 1, false);
    // The hub takes a fighter out of the direction mode for the stage, or no side dialog would open.
    State(*match, 4, 0, true);
    EXPECT_TRUE(info->IsShow());
    EXPECT_TRUE(sides->IsOpenDialog(CQVTFinalMatchInfoGui::kSideDialogId));
    EXPECT_EQ(info->GetFirstScoreValue(), 0);
    EXPECT_EQ(info->GetSecondScoreValue(), 0);
    // Rows are filled without gaps: 82 is out with state 5, so 83, the third rival, takes the
    // second row.
    EXPECT_EQ(info->GetRowMember(0), 81u);
    EXPECT_EQ(info->GetRowMember(1), 83u);
    EXPECT_EQ(info->GetRowName(1)->GetText(), L"Duna");
    EXPECT_EQ(info->GetRowName(0)->GetTextColor(), CQVTFinalMatchInfoGui::kFightingColour);
    EXPECT_EQ(info->GetRowName(1)->GetTextColor(), CQVTFinalMatchInfoGui::kDownColour);
    for (int row = 2; row < CQVTFinalMatchInfoGui::kRows; ++row) {
        EXPECT_FALSE(info->GetRowName(row)->IsVisible()) << row;
        EXPECT_EQ(info->GetRowMember(row), CQVTFinalMatchInfoGui::kNoMember) << row;
    }
    // The avatar stands in the red team here, so red gets the colour of one's own team whatever
    // its place in the notice.
    EXPECT_EQ(info->GetRedTeamName()->GetTextColor(), CQVTFinalMatchInfoGui::kMyTeamColour);
    EXPECT_EQ(info->GetBlueTeamName()->GetTextColor(), CQVTFinalMatchInfoGui::kOtherTeamColour);
    // Member states: 8 is down, 6, 7 and 9 change nothing, 5 empties that row only.
    const std::pair<std::uint8_t, unsigned int> states[] = {{8, CQVTFinalMatchInfoGui::kDownColour},
                                                            {6, CQVTFinalMatchInfoGui::kDownColour},
                                                            {0, CQVTFinalMatchInfoGui::kFightingColour},
                                                            {7, CQVTFinalMatchInfoGui::kFightingColour},
                                                            {9, CQVTFinalMatchInfoGui::kFightingColour}};
    // The order of the states carries the proof. 8 turns the row to the down colour and 6 must
    // keep it; 0 turns it back to the fighting colour, and 7 and 9 must keep that.
    for (const auto& [state, colour] : states) {
        Send(g_EventFinalMatchPlayerState, SQelFinalMatchPlayerState{81, state});
        EXPECT_EQ(info->GetRowName(0)->GetTextColor(), colour) << int(state);
        EXPECT_TRUE(info->GetRowName(0)->IsVisible());
    }
    // No row has serial 99, so this must empty nothing; the checks on row 1 below would catch it.
    Send(g_EventFinalMatchPlayerState, SQelFinalMatchPlayerState{99, 5});
    Send(g_EventFinalMatchPlayerState, SQelFinalMatchPlayerState{81, 5});
    EXPECT_EQ(info->GetRowMember(0), CQVTFinalMatchInfoGui::kNoMember);
    EXPECT_FALSE(info->GetRowName(0)->IsVisible());
    // Emptying a row does not move the others up, so 83 stays in the second row with the first one
    // blank.
    EXPECT_EQ(info->GetRowMember(1), 83u);
    EXPECT_TRUE(info->GetRowName(1)->IsVisible());
    // The stage scores, a flagged finish ignored; stage 1 neither rebuilds nor reopens.
    Finish(2, 1, false);
    Finish(7, 7, true);
    EXPECT_EQ(info->GetFirstScoreValue(), 2);
    EXPECT_EQ(info->GetSecondScoreValue(), 1);
    State(*match, 4, 1, true);
    // A rebuild from the team notice would bring 81 back into this row, so its absence shows that
    // stage 1 left the list alone.
    EXPECT_EQ(info->GetRowMember(0), CQVTFinalMatchInfoGui::kNoMember);
    EXPECT_EQ(info->GetFirstScoreValue(), 2);
    // The match's end closes it, and it stays closed outside a stage.
    State(*match, 7, 0, true);
    EXPECT_FALSE(info->IsShow());
    EXPECT_FALSE(sides->IsOpenDialog(CQVTFinalMatchInfoGui::kSideDialogId));
    EXPECT_EQ(info->SwitchDialog(true), -1);
}

// Enters the same stage that opens the dialog for a fighter. Without the avatar in either team,
// the list must stay unfilled and a direct request to open must be refused too.
TEST_F(TournamentFinalMatchTest, ASpectatorGetsNoSideDialog)
{
    CQelWorldConceptQVT* match = Enter();
    Teams(*match, 1, {{81, 1, u"Brasa"}}, true, false);
    State(*match, 4, 0, true);
    CQVTFinalMatchInfoGui* info = Hub().GetFinalMatchInfo();
    EXPECT_FALSE(info->IsShow());
    EXPECT_EQ(info->GetRowMember(0), CQVTFinalMatchInfoGui::kNoMember);
    EXPECT_EQ(info->SwitchDialog(true), -1);
}

TEST_F(TournamentFinalMatchTest, TheAwardFillsItsRowsFromTheNoticeAndTheTable)
{
    CQelWorldConceptQVT* match = Enter();
    Teams(*match, 0, {{81, 1, u"Brasa"}});
    CQVTAwardResultGui* award = Hub().GetAwardResult();
    ASSERT_NE(award, nullptr);
    Block block;
    // The offsets stand in the order of the rows: the winner, the runner-up, then the two
    // semifinalists. All four names are added before Data() is called, as a later one would be
    // missing from the block.
    const std::uint16_t names[] = {block.Text(u"Kael"), block.Text(u"Bea"), block.Text(u"Duna"), block.Text(u"Iker")};
    Send(g_EventAwardInfo, SQelEventAwardInfo{names, block.Data()});
    EXPECT_FALSE(award->IsShow()) << "the script shows it";
    const wchar_t* expected[] = {L"Kael", L"Bea", L"Duna", L"Iker"};
    // Three groups of reward values serve four rows: both semifinalists take the third group,
    // hence 700 and the ribbon twice.
    const long long amounts[] = {5000, 2000, 700, 700};
    const std::uint32_t items[] = {kCup, kMedal, kRibbon, kRibbon};
    for (int row = 0; row < CQVTAwardResultGui::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(award->GetName(row)->GetText(), expected[row]);
        EXPECT_EQ(award->GetAmountValue(row), amounts[row]);
        ASSERT_NE(award->GetItem(row), nullptr);
        EXPECT_EQ(award->GetItem(row)->tblidx, items[row]);
        EXPECT_EQ(award->GetCount(row) != nullptr, items[row] == kRibbon) << "only the stackable ribbons";
        if (award->GetCount(row)) {
            EXPECT_EQ(award->GetCount(row)->GetText(), L"5");
        }
        // The notice fills the rows but keeps them hidden; the movie's commands reveal them later.
        EXPECT_FALSE(award->GetName(row)->IsVisible());
    }
    // The table's 30 seconds plus 0.99.
    EXPECT_FLOAT_EQ(award->GetDisplayTime(), 30.99f);
    // A party match of the junior group: its own field; an item missing from the table leaves no item.
    match->SetMatchTbl(80);
    // Confirms that arena 80 was found in the table and read as a party match; otherwise the
    // amounts below would still come from the personal rewards.
    ASSERT_TRUE(match->IsPartyBattle());
    Send(g_EventAwardInfo, SQelEventAwardInfo{names, block.Data()});
    EXPECT_EQ(award->GetAmountValue(0), 6000);
    // The party reward names item 999, which the item table lacks. The first notice had put the
    // cup in this row, so the null also shows that the old item is cleared.
    EXPECT_EQ(award->GetItem(0), nullptr);
    EXPECT_EQ(award->GetName(0)->GetText(), L"Kael");
    EXPECT_EQ(award->GetAmountValue(3), 800);
    ASSERT_NE(award->GetCount(3), nullptr);
    EXPECT_EQ(award->GetCount(3)->GetText(), L"2");
}

TEST_F(TournamentFinalMatchTest, TheMovieRevealsTheRowsAndTheScreenClosesAfterTheAwardingTime)
{
    CQelWorldConceptQVT* match = Enter();
    Teams(*match, 0, {{81, 1, u"Brasa"}});
    CQVTAwardResultGui* award = Hub().GetAwardResult();
    ASSERT_NE(award, nullptr);
    Block block;
    const std::uint16_t names[] = {block.Text(u"Kael"), block.Text(u"Bea"), block.Text(u"Duna"), block.Text(u"Iker")};
    Send(g_EventAwardInfo, SQelEventAwardInfo{names, block.Data()});
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"OtherGui", true});
    EXPECT_FALSE(award->IsShow());
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"AwardInfoGui", true});
    ASSERT_TRUE(award->IsShow());
    ASSERT_NE(Hub().GetResultNarration(), nullptr);
    EXPECT_TRUE(Hub().GetResultNarration()->IsShow());
    // The movie's commands: the semifinalists, then the runner-up, then the winner.
    const auto shown = [&] {
        std::vector<bool> rows;
        for (int row = 0; row < CQVTAwardResultGui::kRows; ++row)
            rows.push_back(award->GetName(row)->IsVisible());
        return rows;
    };
    // The commands are sent out of the movie's own order, so a pass means that each one is tied to
    // its rows and not to how many came before it: TextEnd2 reveals row 1, TextEnd1 rows 2 and 3,
    // TextEnd3 row 0.
    award->OnFSCallBack("TextEnd2", "");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    award->OnFSCallBack("TextEnd1", "");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
    // The count beside a stackable item appears together with its row.
    EXPECT_TRUE(award->GetCount(2)->IsVisible());
    award->OnFSCallBack("TextEnd9", "");
    award->OnFSCallBack("TextEnd3", "");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    // The pointer over the winner's slot marks it once; off any slot it closes.
    const CRectangle slot = award->GetSlot(0);
    award->OnMouseMove(0, slot.left + 4, slot.top + 4);
    EXPECT_EQ(award->GetMouseOnIndex(), 0);
    EXPECT_TRUE(award->GetFocus().IsShow());
    // Rows run from 0 to 3, so 4 is the first index outside them.
    award->SetMouseOnIndex(4);
    EXPECT_EQ(award->GetMouseOnIndex(), 0) << "an index past the rows changes nothing";
    award->OnMouseMove(0, slot.left + 2, slot.top + 2);
    EXPECT_EQ(award->GetMouseOnIndex(), 0);
    award->OnMouseMove(0, 10, 10);
    EXPECT_EQ(award->GetMouseOnIndex(), -1);
    EXPECT_FALSE(award->GetFocus().IsShow());
    // 30.99 seconds: the counter from 10.99 left, then the screen closes with the narration and counter.
    award->Update(19.9f);
    // 30.99 less 19.9 leaves 11.09 seconds, still above the counter's mark of 10.99. The next 0.2
    // brings it to 10.89, and the counter appears while the screen stays open.
    EXPECT_FALSE(Hub().IsCounterShown());
    award->Update(0.2f);
    EXPECT_TRUE(Hub().IsCounterShown());
    EXPECT_TRUE(award->IsShow());
    // Takes the remaining 10.89 just below zero, which closes the screen; the time is then put
    // back to exactly 0 and not left negative.
    award->Update(10.9f);
    EXPECT_FALSE(award->IsShow());
    EXPECT_FALSE(Hub().IsCounterShown());
    EXPECT_FALSE(Hub().GetResultNarration()->IsShow());
    EXPECT_EQ(award->GetDisplayTime(), 0.0f);
    // Shown again with no notice it is hidden at the next update.
    award->Show(true);
    // With no time left from a notice, a single update of any length is enough to close it.
    award->Update(0.016f);
    EXPECT_FALSE(award->IsShow());
}

// Once a resize centres the award movie on the screen, the mark under the pointer still frames the
// slot's icon, which stands on the movie.
TEST_F(TournamentFinalMatchTest, TheSlotsMarkStaysOnItsIconWhenTheMovieIsCentred)
{
    CQelWorldConceptQVT* match = Enter();
    Teams(*match, 0, {{81, 1, u"Brasa"}});
    CQVTAwardResultGui* award = Hub().GetAwardResult();
    ASSERT_NE(award, nullptr);
    Block block;
    const std::uint16_t names[] = {block.Text(u"Kael"), block.Text(u"Bea"), block.Text(u"Duna"), block.Text(u"Iker")};
    Send(g_EventAwardInfo, SQelEventAwardInfo{names, block.Data()});
    // Gives a screen tall enough for the centred movie to start below its top edge, which is what
    // makes the two coordinate systems differ.
    Send(g_EventResize, SQelPLEventResize{1024, 900, 0});
    Send(g_EventCinematicGuiCommand, SQelEventCinematicGuiCommand{"AwardInfoGui", true});
    ASSERT_TRUE(award->IsShow());
    award->OnFSCallBack("TextEnd3", "");
    const CRectangle movie = award->GetComponent("flaAward")->GetScreenRect();
    // Guards the test itself: with the movie at the very top, positions on the movie and on the
    // screen would agree vertically, and a mark placed without the movie's offset could pass.
    ASSERT_NE(movie.top, award->GetRoot()->GetScreenRect().top) << "the movie stands lower than the screen's top";
    const CRectangle slot = award->GetSlot(0);
    // The pointer is given in the movie's coordinates, the same as the slot's, with no offset
    // added; only the rectangles of the mark and the icon are on the screen.
    award->OnMouseMove(0, slot.left + 4, slot.top + 4);
    ASSERT_TRUE(award->GetFocus().IsShow());
    CRectangle mark, icon;
    award->GetFocus().GetRect(mark);
    award->GetIcon(0).GetRect(icon);
    EXPECT_EQ(mark.left, movie.left + slot.left);
    EXPECT_EQ(mark.top, movie.top + slot.top);
    EXPECT_EQ(mark.left, icon.left);
    EXPECT_EQ(mark.top, icon.top);
}

TEST_F(TournamentFinalMatchTest, ANameIsReadOnlyWhenItsEntryIsWholeAndKeepsTwentyCharacters)
{
    struct Case {
        const char* what;
        Bytes entry; // the bytes at offset 0
        std::wstring name;
    };
    const auto text = [](const std::u16string& t) {
        Bytes b(t.size() * 2);
        std::memcpy(b.data(), t.data(), b.size());
        return b;
    };
    // Works for up to 127 bytes, as the length goes in as a single byte. The parameter is a copy,
    // so the caller's bytes stay as they were.
    const auto shortEntry = [](Bytes bytes) {
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(bytes.size()));
        return bytes;
    };
    // 60 bytes, which still fit the one-byte length, so this case tests the limit of twenty
    // characters apart from the long form.
    Bytes thirty = text(std::u16string(30, u'a'));
    Bytes longForm = text(std::u16string(70, u'b')); // 140 bytes: the two-byte length
    longForm.insert(longForm.begin(),
                    {static_cast<std::uint8_t>(0x80 + 140 % 128), static_cast<std::uint8_t>(140 / 128)});
    // The length byte still says 8 but only 7 bytes follow, so the entry runs past the block and
    // the whole name is given up, not just its last character.
    Bytes cut = shortEntry(text(u"Kael"));
    cut.pop_back();
    // Two literals below are split because a hex escape swallows any hex digits after it, and both
    // B and c are such digits. The text with a zero inside is given its length of 5, or the string
    // would end at the zero. The pair's expected value needs a wchar_t wide enough for 0x1F600.
    const Case cases[] = {
        {"a plain name", shortEntry(text(u"Kael")), L"Kael"},
        {"thirty characters keep twenty", shortEntry(thirty), std::wstring(20, L'a')},
        {"a pair is one character",
         shortEntry(text(u"A\xD83D\xDE00"
                         "B")),
         std::wstring(L"A") + wchar_t(0x1F600) + L"B"},
        {"an unpaired surrogate ends it",
         shortEntry(text(u"Ab\xD83D"
                         "cd")),
         L"Ab"},
        {"a zero ends it", shortEntry(text(std::u16string(u"Ka\0el", 5))), L"Ka"},
        {"the long length form", longForm, std::wstring(20, L'b')},
        {"an entry past the block", cut, L""},
        {"an empty block", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the same four-byte header as Block::Data by hand, since Block could not produce
        // the cut entry. For the empty block the size is 0, so even offset 0 lies outside it and
        // the name must come back empty.
        Bytes block;
        Put16(block, 0);
        Put16(block, static_cast<std::uint16_t>(c.entry.size()));
        block.insert(block.end(), c.entry.begin(), c.entry.end());
        EXPECT_EQ(CQVTAwardResultGui::ReadName(reinterpret_cast<const sVARIABLE_DATA*>(block.data()), 0), c.name);
    }
}

} // namespace tourneyfinaltest
