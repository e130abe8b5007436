// The preliminary's result: its points and reward from the tournament
// table's columns by the outcome and whose team the avatar is on, shown when
// the direction's winner movie ends and revealed part by part by its movie;
// its stay, the last seconds on the hub's counter, and its end.
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentFixture.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchResultGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tourneyresulttest {

constexpr std::uint32_t kAvatar = 70;
constexpr std::uint32_t kWinnerItem = 341, kOtherItem = 342;

class TournamentMinorResultTest : public tourneytest::TournamentFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "match directions", &vyr_dialogs_tools::TournamentScriptWriter::WriteMatchDirections, "."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "minor result", &vyr_dialogs_tools::TournamentScriptWriter::WriteMinorResult, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        LoadTexts({{"DST_TOLVAR_RESULT_MESSAGE", L"fin"}});
        // With no tournament running the junior columns count. Individual: 100 points, 50 for the winner,
        // 7 a kill; the winner's item 3 at a time, the other 1. The adult columns say otherwise.
        ASSERT_NO_FATAL_FAILURE(
            UseTables({TolvarRow(1, "Junior_Minormatch_Reward_Personal", {"7", "100", "50", "341", "3", "342", "1"}),
                       TolvarRow(2, "Minormatch_Reward_Personal", {"1", "900", "900", "342", "1", "341", "1"})},
                      {{"341", "1", "1", "copa.png", "10"}, {"342", "1", "1", "medalla.png", "1"}},
                      {{"80", "0", "0", "Arena", "4294967295", "20"}}));
        // The avatar's tournament state reads the table's settings.
        StartTournament(true);
        RecordAnims();
    }
    CQVTMinorMatchResultGui* Enter(bool avatarFights)
    {
        concepts->AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR));
        match->SetMatchTbl(80);
        match->ChangeQVTType(CQelWorldConceptQVT::MATCH_MINOR);
        match->ChangeState(2);
        auto info =
            teams.Minor({{3, u"Lobos", {{avatarFights ? kAvatar : 72, 1, u"P"}}}, {4, u"Osos", {{81, 1, u"P"}}}});
        match->EventHandler_MinorMatchTeamInfo(&info);
        return CQVTGui::GetInstance()->GetMinorResult();
    }
    static void Finish(std::uint8_t result, std::uint16_t team, std::uint8_t kills)
    {
        SQelMinorMatchMatchFinish finish{result, team, kills};
        RWS::CMsg msg(g_EventMinorMatchMatchFinish, &finish);
        RWS::_SendMsg(msg);
    }

    tourneytest::TeamsPayload teams;
};

TEST_F(TournamentMinorResultTest, TheOutcomeChoosesTheRewardBonusAndAnimation)
{
    struct Case {
        const char* what;
        bool fights;
        std::uint8_t result;
        std::uint16_t team;
        std::uint8_t kills;
        std::uint32_t item; // 0: none
        long long winBonus, total;
        std::vector<std::uint32_t> anims;
    } cases[] = {
        {"won", true, 2, 3, 2, kWinnerItem, 50, 164, {1503}},
        {"another team won", true, 2, 4, 2, kOtherItem, 0, 114, {1505}},
        {"lost", true, 1, 4, 0, kOtherItem, 0, 100, {1505}},
        {"won by decision", true, 4, 3, 1, kWinnerItem, 50, 157, {1503}},
        {"won otherwise", true, 5, 3, 1, kWinnerItem, 50, 157, {1503}},
        {"no outcome", true, 3, 3, 1, 0, 0, 107, {}},
        {"a spectator", false, 2, 4, 0, kWinnerItem, 50, 150, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        played.clear();
        CQVTMinorMatchResultGui* result = Enter(c.fights);
        ASSERT_NE(result, nullptr);
        Finish(c.result, c.team, c.kills);
        EXPECT_EQ(result->GetItem() ? result->GetItem()->tblidx : 0u, c.item);
        EXPECT_EQ(result->GetTotalValue(), c.total);
        EXPECT_EQ(result->GetWinBonus().GetDigitCount(), c.winBonus ? 2 : 1);
        EXPECT_EQ(played, c.anims);
        // Only the winner's item stacks: its count waits over the slot.
        EXPECT_EQ(result->GetStackCount() != nullptr, c.item == kWinnerItem);
        EXPECT_FLOAT_EQ(result->GetRemainTime(), 20.99f);
        EXPECT_FALSE(result->IsShow());
        if (!c.fights) {
            EXPECT_EQ(result->GetWinner()->GetText(), L"Osos");
        }
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    }
}

TEST_F(TournamentMinorResultTest, TheWinnersEndShowsItAndItsMovieRevealsEachPart)
{
    CQVTMinorMatchResultGui* result = Enter(true);
    ASSERT_NE(result, nullptr);
    Finish(2, 3, 2);
    CVyrEventGenerator::FlashFinishNotify(0, 0, 0, "OtherMovie", nullptr);
    EXPECT_FALSE(result->IsShow());
    CVyrEventGenerator::FlashFinishNotify(0, 0, 0, "MinorMatchResult", nullptr);
    ASSERT_TRUE(result->IsShow());
    EXPECT_TRUE(CQVTGui::GetInstance()->GetResultNarration()->IsShow());
    EXPECT_FALSE(result->IsItemShown());
    EXPECT_FALSE(result->GetTotal().Glyph(4).IsShow());
    // The movie's commands reveal the slot, then each number.
    result->OnFSCallBack("TextEnd1", "");
    ASSERT_NE(result->GetStackCount(), nullptr);
    EXPECT_TRUE(result->GetStackCount()->IsVisible());
    result->OnFSCallBack("TextEnd5", "");
    EXPECT_TRUE(result->GetTotal().Glyph(4).IsShow()) << "164's 4";
    EXPECT_TRUE(result->GetTotal().IsEffectActive()) << "with its zoom";
    EXPECT_FALSE(result->GetScore().Glyph(0).IsShow());
    // The pointer over the slot frames it; off it, the frame goes.
    result->OnMouseMove(0, 710, 470);
    EXPECT_EQ(result->GetMouseOnIndex(), 0);
    result->OnMouseMove(0, 100, 100);
    EXPECT_EQ(result->GetMouseOnIndex(), -1);
    // It stays its time, the last 10.99 seconds on the counter, then it goes with the narration and counter.
    result->Update(9.0f);
    EXPECT_FALSE(CQVTGui::GetInstance()->IsCounterShown());
    result->Update(1.5f);
    EXPECT_TRUE(CQVTGui::GetInstance()->IsCounterShown());
    result->Update(11.0f);
    result->Update(0.1f);
    EXPECT_FALSE(result->IsShow());
    EXPECT_FALSE(CQVTGui::GetInstance()->IsCounterShown());
    EXPECT_FALSE(CQVTGui::GetInstance()->GetResultNarration()->IsShow());
}

} // namespace tourneyresulttest
