// The entry dialog's individual ticket: a dojo-recommended entrant's guild
// emblem, made by the game's one emblem maker at 64 pixels, placed 79, 208
// from the dialog's corner and drawn only on that ticket; a refresh without
// the recommendation, or the dialog's end, gives the emblem back.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/support/BgraPng.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTRequestGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwTexture.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/core/CTexture.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tourneyemblemtest {

// The avatar's decoration with its guild's emblem, as the guild's record sets it.
class EmblemProxy : public CQelSobProxy
{
public:
    CQelSobCharDecorationProxy* GetDecorationProxy() override { return &decoration; }
    CQelSobCharDecorationProxy decoration;
};

class TournamentEntryEmblemTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "entry dialog", &vyr_dialogs_tools::TournamentScriptWriter::WriteEntryDialog, "."));
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_TOLVAR_INDI_DOJO_RECOMMNED", L"Recomendado por su dojo"}});
        // Part 0 of each kind, as the demo's data has them.
        std::filesystem::create_directories("texture/gui/emblem");
        const std::vector<std::uint8_t> white(64 * 64 * 4, 255);
        for (const char* part : {"EmblemA_000_64.png", "EmblemB_000_64.png", "EmblemC_000_64.png"})
            ASSERT_TRUE(writeBgraPng(("texture/gui/emblem/" + std::string(part)).c_str(), white, 64, 64));
        std::filesystem::create_directories("script");
        std::ofstream("script/emblemstuff.dat") << "<EmblemTypeA>;0;<EmblemTypeB>;0;<EmblemTypeC>;0;<End>;";
        RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The game's dialog set loads the common digits before it makes its windows.
        ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf"));
        world = std::make_unique<dlgtest::AvatarWorld>();
        proxy = new EmblemProxy;
        world->avatar->SetSobProxy(proxy);
        ASSERT_EQ(request.Create(), 1);
    }
    void TearDown() override
    {
        request.Destroy();
        world.reset();
        CDialogManager::DestoryInstance();
        CQelPLEmblemMaker::DestoryInstance();
        GuiFixture::TearDown();
    }
    // An individual entry accepted: the dojo's recommendation, then the number. The avatar's tournament
    // record takes it from the join answer where the avatar has one, else the globals' state (the entry from
    // byte 36 of the state notice) stands for it.
    void Joined(bool recommended)
    {
        SQelEventTolvarJoinIndividualRes answer{500, 103, recommended ? 1 : 0};
        RWS::CMsg msg(g_EventTolvarJoinIndividualRes, &answer);
        RWS::_SendMsg(msg);
        std::vector<std::uint8_t> body(36 + sizeof(sTOLVAR_JOIN_INFO), 0);
        sTOLVAR_JOIN_INFO join{};
        join.byJoinKind = 0;
        join.byJoinState = 0;
        join.abyRegistration[0] = recommended ? 1 : 0;
        join.abyRegistration[1] = 103;
        std::memcpy(body.data() + 36, &join, sizeof join);
        ASSERT_TRUE(world->slGlobal.SetTolvarStateInfo(body));
        request.UpdateInterface();
    }
    std::wstring DojoLine()
    {
        auto* box = dynamic_cast<gui::CStaticBox*>(request.GetComponent("stbDojoRecommend"));
        return box ? box->GetText() : L"?";
    }
    static std::size_t Cached() { return CQelPLEmblemMaker::GetInstance()->GetCachedCount(); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    EmblemProxy* proxy = nullptr;
    CQVTRequestGui request{"QVTRequestGui"};
};

TEST_F(TournamentEntryEmblemTest, ARecommendedEntrantsTicketShowsItsGuildEmblem)
{
    proxy->decoration.SetEmblemFactor(0, 3, 0, 4, 0, 5);
    Joined(true);
    ASSERT_EQ(request.GetMode(), 1) << "the ticket";
    ASSERT_NE(request.GetEmblem().GetTexture(), nullptr);
    EXPECT_EQ(request.GetEmblemName(), CQelPLEmblemMaker::EmblemName({0, 0, 0, 3, 4, 5}, 64, nullptr));
    EXPECT_EQ(request.GetEmblem().GetTexture()->GetName(), request.GetEmblemName());
    EXPECT_EQ(DojoLine(), L"Recomendado por su dojo");
    // 64 pixels square at (79, 208) from the dialog's corner, wherever the dialog stands.
    const CRectangle dialog = request.GetRoot()->GetScreenRect();
    const CRectangle emblem = request.GetEmblem().GetRect();
    EXPECT_EQ(emblem.left, dialog.left + 79);
    EXPECT_EQ(emblem.top, dialog.top + 208);
    EXPECT_EQ(emblem.right - emblem.left, 64);
    EXPECT_EQ(emblem.bottom - emblem.top, 64);
    request.SetPosition(10, 20);
    EXPECT_EQ(request.GetEmblem().GetRect().left, 10 + 79);
    EXPECT_EQ(request.GetEmblem().GetRect().top, 20 + 208);

    // A refresh keeps one emblem made; an emblem changed meanwhile replaces it.
    request.UpdateInterface();
    EXPECT_EQ(Cached(), 1u);
    proxy->decoration.SetEmblemFactor(0, 7, 0, 7, 0, 7);
    request.UpdateInterface();
    EXPECT_EQ(request.GetEmblemName(), CQelPLEmblemMaker::EmblemName({0, 0, 0, 7, 7, 7}, 64, nullptr));
    EXPECT_EQ(Cached(), 1u) << "the old emblem was given back";

    // Without the recommendation the emblem goes and the line empties.
    Joined(false);
    EXPECT_EQ(request.GetEmblem().GetTexture(), nullptr);
    EXPECT_TRUE(request.GetEmblemName().empty());
    EXPECT_EQ(DojoLine(), L"");
    EXPECT_EQ(Cached(), 0u);
}

// The ticket's entry number is drawn in the tournament's digits, centred on (215, 192) from the dialog's
// corner wherever the dialog stands; the team name's box has a thin caret.
TEST_F(TournamentEntryEmblemTest, TheTicketsEntryNumberIsTheTournamentsDigitsOnItsPlace)
{
    Joined(false);
    ASSERT_EQ(request.GetMode(), 1) << "the ticket";
    const CNumberGui& number = request.GetEntryNumber();
    EXPECT_EQ(number.GetNumber(), 103);
    EXPECT_EQ(number.GetDigitCount(), 3);
    const gui::CSurface digit =
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("CommonNumber.srf", "srfQVT_1");
    ASSERT_GT(digit.m_BaseShot.rtRect.GetWidth(), 0);
    EXPECT_EQ(number.GetHeight(), digit.m_BaseShot.rtRect.GetHeight());
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{40, 30}}) {
        request.SetPosition(x, y);
        const CRectangle dialog = request.GetRoot()->GetScreenRect();
        const CRectangle at = number.GetScreenRect();
        EXPECT_EQ((at.left + at.right) / 2, dialog.left + 215) << x;
        EXPECT_EQ((at.top + at.bottom) / 2, dialog.top + 192) << y;
    }
    auto* name = dynamic_cast<gui::CInputBox*>(request.GetComponent("ipbTeamName"));
    ASSERT_NE(name, nullptr);
    const CRectangle caret = name->GetCaretSurface().m_DrawShot.rtRect;
    EXPECT_EQ(caret.GetWidth(), 2);
    EXPECT_EQ(caret.GetHeight(), 12);
}

TEST_F(TournamentEntryEmblemTest, NoEmblemIsMadeWithoutPartsAndTheDialogsEndGivesItBack)
{
    // A guild without an emblem: the recommendation line alone.
    proxy->decoration.SetEmblemFactor(255, 0, 255, 0, 255, 0);
    Joined(true);
    EXPECT_EQ(request.GetEmblem().GetTexture(), nullptr);
    EXPECT_EQ(DojoLine(), L"Recomendado por su dojo");
    // The dialog's end gives a shown emblem back.
    proxy->decoration.SetEmblemFactor(0, 1, 0, 1, 0, 1);
    request.UpdateInterface();
    ASSERT_NE(request.GetEmblem().GetTexture(), nullptr);
    EXPECT_EQ(Cached(), 1u);
    request.Destroy();
    EXPECT_EQ(Cached(), 0u);
    EXPECT_EQ(request.Create(), 1);
}

// With the avatar's parts linked, the avatar keeps its rank-battle record.
class TournamentEntryRecordTest : public TournamentEntryEmblemTest
{
protected:
    void SetUp() override
    {
        API_LinkSLAvatarParts();
        TournamentEntryEmblemTest::SetUp();
    }
};

// The individual form shows the avatar's rank-battle record, as the status window's honour tab does.
TEST_F(TournamentEntryRecordTest, TheIndividualFormShowsTheAvatarsRankBattleRecord)
{
    LoadTexts({{"DST_TOLVAR_INDI_REQ_RECORD_DATA", L"%d combates, %d ganados, %d perdidos"}});
    std::array<std::uint8_t, CQelRankBattle::kTotalScoreBytes> record{};
    const std::uint32_t counts[3] = {7, 2, 3};
    const float points = 1234.75f;
    std::memcpy(record.data() + 8, counts, sizeof counts);
    std::memcpy(record.data() + 20, &points, sizeof points);
    CQelSLEventGenerator::RBTotalScoreUpdate(0, record.data());
    ASSERT_EQ(request.GetMode(), 0) << "the entry form";
    request.UpdateInterface();
    auto line = [&](const char* name) {
        auto* box = dynamic_cast<gui::CStaticBox*>(request.GetComponent(name));
        return box ? box->GetText() : L"?";
    };
    EXPECT_EQ(line("stbIndiRecordDisplay"), L"12 combates, 7 ganados, 3 perdidos");
    EXPECT_EQ(line("stbIndiRankingPointDisplay"), L"1234");
}

} // namespace tourneyemblemtest
