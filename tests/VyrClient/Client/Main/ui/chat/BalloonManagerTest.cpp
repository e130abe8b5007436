// The balloons over the world's objects: which balloon an object keeps when
// another comes, how plates lift the talking balloons, the fades and
// lifetimes, the draw list's bound and mask, and the messages that make them.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/chat/CBattleGaugeGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CNPCBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CPrivateShopBalloonGui.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "gui/CTextLayout.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/gui/GuiFontFixture.h"
#include "VyrClient/Client/Main/ui/chat/CMarkBalloonGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "gui/widgets/CBalloon.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace balloonmanagertest {

// Drives the balloon manager over a small world of one avatar plus the players, NPCs and monster
// that the tests create, and checks which balloons each object ends up with. Balloons go in
// through the manager's Add calls or through sent messages, and frames of 0.1 s move their fades
// and lifetimes on. Results are read in two places: the manager's multimap, keyed by object, which
// changes as soon as a balloon is added, and its draw list, which Update fills and which is
// therefore read after a frame has run. SetUp builds the manager, the camera and the world afresh
// for each test, and TearDown takes them down before the GUI beneath them.
class BalloonManagerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        fonts = gui_test::LoadGameFonts();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
        // A failed assert here ends SetUp and the test body is skipped, so no test runs with a
        // null manager.
        ASSERT_TRUE(CBalloonManager::CreateInstance());
        manager = CBalloonManager::GetInstance();
        // A camera at the origin looking down +z: the objects ahead are on the screen.
        camera = RwCameraCreate();
        // Identity axes and no translation, so a point has the same coordinates in view space as
        // in the world and its z is its depth.
        camera->viewMatrix = RwMatrix{{1, 0, 0}, 0x20003, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
        // For a point at z 6 the dot product with this normal is -6, and for one behind the camera
        // it is positive, so the sign tells front from back.
        camera->frustumPlanes[0].plane = RwPlane{{0, 0, -1}, 0};
        CQelPLGlobal::SetActiveCamera(camera);
        API_LinkSLAvatarParts(); // the avatar keeps its rank battle teams
        world = std::make_unique<dlgtest::AvatarWorld>();
        // Distances to the avatar count from z 5. The default places of Npc and Player are one
        // unit off in x and one in z, about 1.4 units away, while a speaker at z 66 is 61 away.
        const RwV3d at{0, 0, 5};
        world->avatar->SetPosition(&at);
    }
    void TearDown() override
    {
        // The balloons are keyed by object pointers, so the manager goes first, while the world's
        // objects still exist.
        CBalloonManager::DeleteInstance();
        // Reset by hand, because a member would otherwise outlive this method and be destroyed
        // after the GUI fixture is already down.
        world.reset();
        // The global lets go of the camera before it is destroyed, so it is not left pointing at
        // freed memory.
        CQelPLGlobal::SetActiveCamera(nullptr);
        RwCameraDestroy(camera);
        gui::g_FontMgr.Terminate();
        GuiFixture::TearDown();
    }
    // The serial is how messages name the object, so a test gives each object its own. The caller
    // gets a plain pointer and does not delete it.
    CQelSob* Npc(std::uint32_t serial, RwV3d at = {1, 0, 6})
    {
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, serial, at, {0, 0, 1}, nullptr, nullptr, 0, 0);
        npc->SetPosition(&at);
        return npc;
    }
    CQelSob* Player(std::uint32_t serial, RwV3d at = {-1, 0, 6})
    {
        CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, serial, at, {0, 0, 1}, nullptr, nullptr, 0);
        player->SetPosition(&at);
        return player;
    }
    // Equal keys of a multimap keep the order in which they were added, so the result tells both
    // which balloons the object has and which came first: a chat followed by a shop plate reads
    // {PLAYER_CHAT, PRIVATE_SHOP}.
    std::vector<int> TypesOf(CQelSob* object) const
    {
        std::vector<int> types;
        const auto range = manager->GetBalloons().equal_range(object);
        for (auto it = range.first; it != range.second; ++it)
            types.push_back(it->second->GetType());
        return types;
    }
    // Gives the first balloon added, or null when the object has none, which the tests use as
    // "says nothing". It does not check that there is just one, so where a plate came before the
    // chat it returns the plate.
    CBalloonGui* Only(CQelSob* object) const
    {
        const auto range = manager->GetBalloons().equal_range(object);
        return range.first == range.second ? nullptr : range.first->second;
    }
    // Frames of 0.1 s, as many as fit in the seconds.
    void Run(float seconds)
    {
        // Adding a half before the cut rounds to the nearest frame, so a product that lands just
        // under a whole number does not lose one: 6.5 s gives 65 updates.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            manager->Update(0.1f);
    }

    CBalloonManager* manager = nullptr;
    RwCamera* camera = nullptr;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Kept instead of asserted, so that the tests which measure text can skip on a machine without
    // the fonts while the others still run.
    bool fonts = false;
};

// One talking balloon per object: a lower type keeps its place, a higher one gives way.
TEST_F(BalloonManagerTest, AnObjectKeepsItsMostUrgentTalkingBalloon)
{
    CQelSob* npc = Npc(90);
    manager->AddQuestBalloon(npc, L"a quest", 7, 1);
    // The fourth argument picks the type: 1 makes server speech, 0 the NPC's own talk, as for the
    // talker below. The last one is the style.
    manager->AddNPCBalloon(npc, L"hear me", 10.0f, 1, 1, 3);
    EXPECT_EQ(TypesOf(npc), std::vector<int>{BALLOON_TYPE_SERVER_SPEECH}) << "server speech replaces a quest balloon";
    manager->AddQuestBalloon(npc, L"another quest", 8, 1);
    EXPECT_EQ(TypesOf(npc), std::vector<int>{BALLOON_TYPE_SERVER_SPEECH}) << "and a quest balloon waits behind it";
    EXPECT_FALSE(manager->HasNPCBalloon(npc)) << "server speech is not the NPC's talk";

    manager->AddDiceBalloon(world->avatar, 5);
    manager->AddAvatarBalloon(L"hello", 0);
    EXPECT_EQ(TypesOf(world->avatar), std::vector<int>{BALLOON_TYPE_DICE}) << "the dice result stays over the chat";

    CQelSob* talker = Npc(91);
    manager->AddNPCBalloon(talker, L"welcome", 10.0f, 0, 1, 3);
    EXPECT_TRUE(manager->HasNPCBalloon(talker));
    // Words and type are the same as before and only the style differs. No frame runs before the
    // check, so the old balloon must be gone at once, not fading beside the new one.
    manager->AddNPCBalloon(talker, L"welcome", 10.0f, 0, 1, 1);
    ASSERT_EQ(TypesOf(talker).size(), 1u);
    EXPECT_EQ(static_cast<CNPCBalloonGui*>(Only(talker))->GetStyle(), 1) << "another style makes a new balloon";
}

TEST_F(BalloonManagerTest, AChatLineReplacesTheTextAndLivesSixSecondsAgain)
{
    CQelSob* player = Player(80);
    manager->AddPlayerBalloon(player, L"first", 0);
    CBalloonGui* balloon = Only(player);
    ASSERT_NE(balloon, nullptr);
    // Half a second of fading in and 2.5 s shown, so the second line arrives in the middle of the
    // first one's time.
    Run(3.0f);
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_SHOW);
    manager->AddPlayerBalloon(player, L"second", 0);
    EXPECT_EQ(Only(player), balloon) << "the same balloon takes the new line";
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_FADE_IN);
    // The lifetime has to start again with the second line. Counted from the first, 9.5 s would
    // have passed, and the balloon would have been gone after 0.5 + 6 + 0.5 = 7 s.
    Run(6.5f);
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_SHOW) << "0.5 s in, then 6 s shown";
    Run(0.2f);
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_FADE_OUT);
    Run(0.5f);
    // The balloon is looked up again through the manager, since the pointer held until now is no
    // good once the balloon has been removed.
    EXPECT_EQ(Only(player), nullptr) << "gone half a second later";

    CQelSob* far = Player(81, {0, 0, 5 + 61});
    manager->AddPlayerBalloon(far, L"too far", 0);
    EXPECT_EQ(Only(far), nullptr) << "61 units from the avatar";
}

// A hidden speaker talks only while it rides a vehicle, which shows it.
TEST_F(BalloonManagerTest, AHiddenSpeakerTalksOnlyFromAVehicle)
{
    // 0xFFFFFFFF stands for no vehicle. The test creates no object 95, so the vehicle id alone
    // decides, not a vehicle that can be found.
    const struct {
        int visible;
        std::uint32_t vehicle;
        bool talks;
    } cases[] = {{1, 0xFFFFFFFF, true}, {0, 0xFFFFFFFF, false}, {0, 95, true}, {1, 95, true}};
    std::uint32_t serial = 82;
    for (const auto& c : cases) {
        // The cast gives both entries one type, which the braced list needs. The serial moves on
        // with each case, so the players are 82 to 85, while the avatar is the same object in all
        // four.
        for (CQelSob* speaker : {static_cast<CQelSob*>(world->avatar), Player(serial++)}) {
            speaker->EnableVisible(c.visible);
            speaker->SetVehicleID(c.vehicle);
            if (speaker == world->avatar)
                manager->AddAvatarBalloon(L"ahoy", 0);
            else
                manager->AddPlayerBalloon(speaker, L"ahoy", 0);
            EXPECT_EQ(Only(speaker) != nullptr, c.talks)
                << speaker->GetClassID() << " visible " << c.visible << " vehicle " << c.vehicle;
            // The avatar is used again in the next case. Without this its balloon from the first
            // case would still be there in the second, where none may appear.
            manager->RemoveAllBalloonData();
            speaker->SetVehicleID(0xFFFFFFFF);
            speaker->EnableVisible(1);
        }
    }
}

TEST_F(BalloonManagerTest, ThirtyPlayerChatsAtMostWhileTheAvatarsOwnIsNeverCounted)
{
    // The players stand at x 0 to 4 and z 10, at most about 6.4 units from the avatar, so the 31st
    // is refused for the count and not for its distance.
    for (std::uint32_t i = 0; i < 31; ++i)
        manager->AddPlayerBalloon(Player(200 + i, {static_cast<float>(i % 5), 0, 10}), L"hi", 0);
    EXPECT_EQ(manager->GetBalloons().size(), 30u);
    manager->AddAvatarBalloon(L"me too", 0);
    EXPECT_EQ(TypesOf(world->avatar), std::vector<int>{BALLOON_TYPE_AVATAR_CHAT});
}

// Talking balloons stand over the plates: the shop plate lifts them 19 pixels
// whichever came first, and lets them down again when it goes.
TEST_F(BalloonManagerTest, PlatesLiftTheTalkingBalloonsAndReplaceOrRefuseEachOther)
{
    CQelSob* seller = Player(80);
    manager->AddPlayerBalloon(seller, L"buy", 0);
    CBalloonGui* chat = Only(seller);
    manager->AddPrivateShopBalloon(seller, L"Shop", 0);
    // The chat was there first and is moved when the plate arrives. Its own pointer shows the
    // lift, as the balloon is not made anew.
    EXPECT_EQ(chat->GetManagerOffset(), CPos(0, -19));
    manager->AddBattleGauge(seller, L"Seller", 100, 50, 1);
    EXPECT_EQ(TypesOf(seller), (std::vector<int>{BALLOON_TYPE_PLAYER_CHAT, BALLOON_TYPE_PRIVATE_SHOP}))
        << "a gauge never replaces a shop plate";
    EXPECT_EQ(chat->GetManagerOffset(), CPos(0, -29)) << "the talking balloon moves even when the gauge is refused";
    manager->FadeOutBalloon(seller, BALLOON_TYPE_PRIVATE_SHOP);
    // Six frames: the half second of the fade and one more to see the balloon removed.
    Run(0.6f);
    EXPECT_EQ(TypesOf(seller), std::vector<int>{BALLOON_TYPE_PLAYER_CHAT});
    // The offset goes back to zero and is not just raised by the plate's share: the refused gauge
    // had left it at -29, and giving back 19 would end at -10.
    EXPECT_EQ(chat->GetManagerOffset(), CPos(0, 0));

    CQelSob* shopper = Player(81);
    manager->AddPrivateShopBalloon(shopper, L"Shop", 1);
    manager->AddPlayerBalloon(shopper, L"over the plate", 0);
    // Here the plate came first, so the chat is the second entry of the range and Only would
    // return the plate. The assert on the distance keeps std::next from stepping past the end.
    const auto range = manager->GetBalloons().equal_range(shopper);
    ASSERT_EQ(std::distance(range.first, range.second), 2);
    EXPECT_EQ(std::next(range.first)->second->GetManagerOffset(), CPos(0, -19)) << "-44 of the plate + 25";

    CQelSob* fighter = Player(82);
    manager->AddBattleGauge(fighter, L"Fighter", 100, 50, 1);
    manager->AddPrivateShopBalloon(fighter, L"Shop", 0);
    EXPECT_EQ(TypesOf(fighter), std::vector<int>{BALLOON_TYPE_PRIVATE_SHOP}) << "a shop replaces a gauge";
}

TEST_F(BalloonManagerTest, ThePlateIsCentredOnItsNameAndTheGaugeNameTakesItsSidesColour)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelSob* seller = Player(80);
    manager->AddPrivateShopBalloon(seller, L"Shop", 0);
    auto* plate = static_cast<CPrivateShopBalloonGui*>(Only(seller));
    const int width = plate->GetText()->GetWidth();
    // Together with the panel's width this keeps the middle of the plate at x 0. A name 194 wide
    // gives a panel of 226 starting at -113; one 214 wide gives 246 starting at -123.
    EXPECT_EQ(plate->GetOffset(), CPos(-113 - (width - 194) / 2, -44));
    EXPECT_EQ(plate->GetPanel()->GetWidth(), width + 32);

    // Colours hold red in the lowest byte, then green, then blue: 0x00FFFF is full red and green,
    // which is yellow, and 0x53B9FF is an orange.
    EXPECT_EQ(CBattleGaugeGui::NameColor(world->avatar), 0x53B9FFu);
    CQelSob* ally = Player(81);
    EXPECT_EQ(CBattleGaugeGui::NameColor(ally), 0x00FFFFu);
    // In a rank battle the avatar's own team is green, the other side stays yellow.
    std::vector<std::uint8_t> members;
    // Each member is a record of six bytes: the serial with its low byte first, the team, and a
    // last byte of 2. Player 81 on team 2 becomes 51 00 00 00 02 02 in hex. The 3 passed with the
    // data must match the number of records, since a bare pointer carries no length.
    for (const auto& [serial, team] : {std::pair{world->avatar->GetSerialID(), 2u}, {81u, 2u}, {82u, 1u}}) {
        for (int b = 0; b < 4; ++b)
            members.push_back(static_cast<std::uint8_t>(serial >> (8 * b)));
        members.push_back(static_cast<std::uint8_t>(team));
        members.push_back(2);
    }
    CQelSLEventGenerator::RBBattleTeamInfo(0, 0, 3, members.data(), L"", L"", 0, 0);
    EXPECT_EQ(CBattleGaugeGui::NameColor(ally), 0xBEE751u) << "the avatar's team";
    // Player 82 is created after the team message, so its team has to be found by serial and not
    // through an object that was there when the message came.
    EXPECT_EQ(CBattleGaugeGui::NameColor(Player(82)), 0x00FFFFu) << "the other team";
    EXPECT_EQ(CBattleGaugeGui::NameColor(Npc(90)), 0xFFFFFFu);
    EXPECT_EQ(CChatBalloonGui::ColorOf(1, 0), 105u | (214u << 8) | (240u << 16));
    EXPECT_EQ(CChatBalloonGui::ColorOf(0, 2), 255u | (200u << 8) | (220u << 16));
    EXPECT_EQ(CChatBalloonGui::ColorOf(0, 3), 0u);
}

// The text measured in the manager's box picks the small or the large movie and its field.
TEST_F(BalloonManagerTest, TheNpcsTextPicksItsMovieAndAnEqualTextKeepsTheBalloonAsItIs)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelSob* npc = Npc(90);
    manager->AddNPCBalloon(npc, L"hi", 10.0f, 0, 1, 3);
    auto* balloon = static_cast<CNPCBalloonGui*>(Only(npc));
    EXPECT_EQ(balloon->GetMovieFile(), "textBalloon_04_R_s.swf") << "style 3 plays the fourth movie";
    EXPECT_EQ(balloon->GetTextField(), "Text_Box02.text") << "one line: the field after it";
    // Past the fade in, so that a restart would show: if the equal text counted as new, the state
    // would be back at FADE_IN.
    Run(2.0f);
    manager->AddNPCBalloon(npc, L"hi", 10.0f, 0, 1, 3);
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_SHOW) << "the same words change nothing";
    // The text holds a backslash and an n as two characters, not a line feed. The style is still
    // 3, so the same balloon changes its movie, where another style would have made a new one.
    manager->AddNPCBalloon(npc, L"a longer text\\nover\\nfive\\nlines\\nof speech", 10.0f, 0, 1, 3);
    EXPECT_EQ(Only(npc), balloon);
    EXPECT_EQ(balloon->GetMovieFile(), "textBalloon_04_R.swf") << "a long text takes the large movie";
    EXPECT_EQ(balloon->GetTextField(), "Text_Box04.text");
    EXPECT_EQ(balloon->GetState(), CBalloonGui::BALLOON_STATE_FADE_IN);
}

TEST_F(BalloonManagerTest, AFrameDrawsThirtyInTypeOrderFarthestFirstAndTheMaskHidesGauges)
{
    // 25 chats stay under the limit of thirty and reach at most 25 units from the avatar, so all
    // are accepted. With the 15 gauges there are 40 balloons for 30 places: the chats take 25 and
    // leave 5.
    for (std::uint32_t i = 0; i < 25; ++i)
        manager->AddPlayerBalloon(Player(200 + i, {0, 0, 6.0f + static_cast<float>(i)}), L"hi", 0);
    std::vector<CQelSob*> fighters;
    for (std::uint32_t i = 0; i < 15; ++i) {
        fighters.push_back(Npc(300 + i, {0, 0, 7}));
        manager->AddBattleGauge(fighters.back(), L"x", 10, 5, 0);
    }
    manager->Update(0.1f);
    ASSERT_EQ(manager->GetRenderCount(), 30);
    int gauges = 0;
    for (int i = 0; i < 30; ++i)
        gauges += manager->GetRendered(i)->GetType() == BALLOON_TYPE_BATTLE_GAUGE;
    EXPECT_EQ(gauges, 5) << "the plates are the first to drop out";
    // Type decides who gets into the list, distance the order inside it, so that nearer balloons
    // are painted over farther ones. Equal distances are allowed, as the gauges all stand at z 7
    // together with one of the chats.
    for (int i = 1; i < 30; ++i)
        EXPECT_GE(
            CGuiFunctor::GetInstance()->GetDistanceFromCamera(manager->GetRendered(i - 1)->GetSob()->GetPosition()),
            CGuiFunctor::GetInstance()->GetDistanceFromCamera(manager->GetRendered(i)->GetSob()->GetPosition()));

    manager->RemoveAllBalloonData();
    // Two different objects, because on a single one the shop plate would replace the gauge and
    // the mask would have nothing to hide.
    manager->AddBattleGauge(fighters[0], L"x", 10, 5, 0);
    manager->AddPrivateShopBalloon(fighters[1], L"shop", 0);
    manager->m_uiDrawMask = 0x1001;
    manager->Update(0.1f);
    ASSERT_EQ(manager->GetRenderCount(), 1);
    EXPECT_EQ(manager->GetRendered(0)->GetType(), BALLOON_TYPE_PRIVATE_SHOP);
}

// A balloon gives way, to a window's text where it would stand and to the balloon of an object nearer
// the camera: the nearer (the draw list's last) keeps its place, the other moves clear of it.
TEST_F(BalloonManagerTest, ABalloonMovesClearOfAScreenTextAndOfANearerBalloon)
{
    // Joins the widget's rectangle with those of its text lines, so that text reaching past the
    // widget counts as well. The index is a place in the draw list, so the result holds for the
    // latest Update.
    const auto painted = [&](int i) {
        const gui::CComponent* widget = manager->GetRendered(i)->GetPainted();
        std::vector<CRectangle> parts{widget->GetScreenRect()};
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Lines(*widget, ""))
            parts.push_back(l.rect);
        return CScreenRoom::Union(parts);
    };
    CQelSob* first = Player(200, {0, 0, 6});
    manager->AddPlayerBalloon(first, L"Hola", 0);
    manager->Update(0.1f);
    ASSERT_EQ(manager->GetRenderCount(), 1);
    // Where the balloon stands with nothing in its way, taken before there is a second one to
    // compare with it.
    const CRectangle own = painted(0);

    // Where the first stands, saying the same.
    manager->AddPlayerBalloon(Player(201, {0, 0, 6}), L"Hola", 0);
    manager->Update(0.1f);
    ASSERT_EQ(manager->GetRenderCount(), 2);
    // Both players stand on the same point, so the list's order decides which one counts as
    // nearer. They say the same words, so the sizes are equal and the last entry can be compared
    // with the first balloon's place whichever player it belongs to.
    const int n = 1, f = 0;
    EXPECT_EQ(painted(n).left, own.left);
    EXPECT_EQ(painted(n).top, own.top) << "the nearer keeps its place";
    EXPECT_FALSE(CScreenRoom::Meet(painted(f), painted(n)));
    EXPECT_TRUE(manager->HasRoom(0) && manager->HasRoom(1));

    dlgtest::PlainDialog* window = MakeDialog("Ventana");
    // The text box begins 24 below the window's top, so the line lands about 4 pixels below the
    // top edge of the balloon's place.
    window->SetPosition(own.left, own.top - 20);
    auto* line = new gui::CStaticBox(CRectangle(0, 24, 300, 48), window->GetRoot(), nullptr,
                                     gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_UP, 0);
    line->SetText("Una linea de la ventana");
    CRectangle text;
    // What the balloons must clear is the words themselves, not the 300 pixel box, so the line's
    // rectangle is looked up by its text among those the GUI lays out.
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Collect(*CQelPLGuiManager::GetInstance()->GetGuiManager()))
        if (l.text == "Una linea de la ventana")
            text = l.rect;
    // Without this overlap the checks after the next frame would pass even if no balloon had
    // moved.
    ASSERT_TRUE(CScreenRoom::Meet(text, own)) << "the line lies where the nearer balloon stands";
    manager->Update(0.1f);
    EXPECT_FALSE(CScreenRoom::Meet(painted(n), text));
    EXPECT_FALSE(CScreenRoom::Meet(painted(f), text));
    EXPECT_FALSE(CScreenRoom::Meet(painted(f), painted(n)));
    // Its font goes with the fixture's fonts, before the windows do.
    delete line;
}

TEST_F(BalloonManagerTest, MessagesMakeAndRemoveBalloons)
{
    CQelSob* npc = Npc(90);
    const std::wstring said = L"the server speaks";
    // The id 0xFFFFFFFF means that no table text is named, so the words travel in the message with
    // their length. The pointer leads into the local string, which has to live until the message
    // has been sent.
    SVyrEventServerCharDialog dialog{90, 0, 0xFFFFFFFF, 0, static_cast<std::uint16_t>(said.size()), said.c_str()};
    RWS::CMsg speech(g_EventServerCharDialog, &dialog);
    RWS::_SendMsg(speech);
    ASSERT_EQ(TypesOf(npc), std::vector<int>{BALLOON_TYPE_SERVER_SPEECH});
    EXPECT_EQ(static_cast<CNPCBalloonGui*>(Only(npc))->GetText(), said);

    // Serial 70 is the avatar's, so the roll appears over it.
    SVyrEventDiceResultShow dice{70, 0, 4};
    RWS::CMsg roll(g_EventDiceResultShow, &dice);
    RWS::_SendMsg(roll);
    EXPECT_EQ(TypesOf(world->avatar), std::vector<int>{BALLOON_TYPE_DICE});

    // Fills the draw list while both balloons exist. Without this frame the loop at the end would
    // find it empty and check nothing.
    manager->Update(0.1f);
    for (std::uint32_t serial : {70u, 90u}) {
        // The 0 hides the object. Its balloons stay in the map, and it is their own visible flag
        // that is read below.
        SQelEventSobShowNfy hide{serial, 0};
        RWS::CMsg hidden(g_EventSobShowNfy, &hide);
        RWS::_SendMsg(hidden);
    }
    EXPECT_EQ(Only(world->avatar)->IsVisible(), 0);
    EXPECT_EQ(Only(npc)->IsVisible(), 1) << "server speech shares a bit with the shop plate: it stays";

    SQelEventSobDelete gone{90};
    RWS::CMsg deleted(g_EventSobDelete, &gone);
    RWS::_SendMsg(deleted);
    EXPECT_TRUE(TypesOf(npc).empty()) << "at once, without a fade";
    // No frame has run since the deletion, so this is still the old list, in which an entry may
    // have been set to null. After the deletion the npc pointer serves as a key and for comparing;
    // it is not followed.
    for (int i = 0; i < manager->GetRenderCount(); ++i)
        EXPECT_NE(manager->GetRendered(i) ? manager->GetRendered(i)->GetSob() : nullptr, npc);
}

// A character's line the server names by id: a monster's line of the speech
// table is an NPC speech balloon text, with that line's movie and time; a
// monster's and an NPC's own text ids are texts of their names' categories.
TEST_F(BalloonManagerTest, AServerLineNamedByIdIsReadFromItsTextCategory)
{
    using vyr_tables::CTableWriter;
    vyr_tables::TextData texts;
    // Category 5 serves the monster's own ids, 6 the NPC's and 22 the lines of the speech table.
    // The bytes C3 AD are UTF-8 for the letter that is expected back as U+00ED.
    texts.categories[5] = {{9001, "Grrr, fuera de aqu\xC3\xAD"}};
    texts.categories[6] = {{9002, "Bienvenido al valle"}};
    texts.categories[22] = {{9300, "\u00A1A las armas!"}};
    ASSERT_TRUE(CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)));
    ASSERT_TRUE(dlgtest::WriteTable(
        "CNpcSpeechTable", "table_npc_speech_data",
        {{"Tblidx", "Dialog_Group", "Dialog_Type", "Rate", "Text_Index", "Ballon_Type", "Display_Time"},
         {{"300", "1", "Fighting", "100", "9300", "2", "4000"}}}));
    auto tables = std::make_unique<CTableContainer>();
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                              {CTableContainer::TABLE_NPC_SPEECH, "table_npc_speech_data"}}));
    // The global borrows the container that this test owns, so it is set to null again before the
    // container goes out of scope.
    g_pTableContainer = tables.get();
    CQelSob* npc = Npc(90);
    const RwV3d at{0, 0, 7};
    CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, 95, at, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(monster, nullptr);
    monster->SetPosition(&at);
    struct Case {
        CQelSob* speaker;
        std::uint32_t serial, textId;
        std::int32_t speechTable;
        const wchar_t* said;
        unsigned char style;
    };
    // With the fourth value 1 the id is a row of the speech table: 300 leads to text 9300 in
    // category 22 and brings style 2 from its row. With 0 the id is the text's own, and style 3 is
    // used.
    for (const Case c : {Case{monster, 95, 300, 1, L"\u00A1A las armas!", 2},
                         Case{monster, 95, 9001, 0, L"Grrr, fuera de aqu\u00ED", 3},
                         Case{npc, 90, 9002, 0, L"Bienvenido al valle", 3}}) {
        manager->RemoveAllBalloonData();
        SVyrEventServerCharDialog dialog{c.serial, 0, c.textId, c.speechTable, 0, nullptr};
        RWS::CMsg line(g_EventServerCharDialog, &dialog);
        RWS::_SendMsg(line);
        // The cast of a null pointer is null too, so the assert below catches both a missing
        // balloon and one of another class.
        auto* balloon = dynamic_cast<CNPCBalloonGui*>(Only(c.speaker));
        ASSERT_NE(balloon, nullptr) << c.textId;
        EXPECT_EQ(balloon->GetType(), BALLOON_TYPE_SERVER_SPEECH) << c.textId;
        EXPECT_EQ(balloon->GetText(), c.said) << c.textId;
        EXPECT_EQ(balloon->GetStyle(), c.style) << c.textId;
    }
    manager->RemoveAllBalloonData();
    g_pTableContainer = nullptr;
}

// The quest texts that the trigger system names: a mark's start dialog and the
// avatar's own line, shown as their plain text, or the missing id's notice.
TEST_F(BalloonManagerTest, QuestTextsShowTheirPlainTextOrTheMissingIdAndNoIdShowsNothing)
{
    using vyr_tables::CTableWriter;
    ASSERT_TRUE(CTableWriter::WriteFile(
        "table_quest_text_data.rdf",
        CTableWriter::QuestTextToBinary({{500, "[font color=\"FF0000\"]Ven[/font] aqu\xC3\xAD"}})));
    auto tables = std::make_unique<CTableContainer>();
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
    g_pTableContainer = tables.get();
    CQelSob* npc = Npc(90);
    // Answers with a word instead of null when there is no mark balloon, so the case that must
    // show nothing is compared like the others.
    const auto markText = [&] {
        auto* mark = dynamic_cast<CMarkBalloonGui*>(Only(npc));
        return mark ? mark->GetBalloon()->GetTextBox()->GetText() : std::wstring(L"(none)");
    };
    struct Case {
        std::int32_t startDialog;
        const wchar_t* shown;
    };
    // 500 is in the table and loses its font tags, 501 is not and gives the notice with its
    // number. With -1 the quest has no start dialog, so there is no balloon at all, not even a
    // notice.
    for (const Case c :
         {Case{500, L"Ven aqu\u00ED"}, Case{501, L"501 QuestText is not present"}, Case{-1, L"(none)"}}) {
        manager->RemoveAllBalloonData();
        sQUEST_INFO info;
        info.iStartDialog = c.startDialog;
        SQelEventQuestMark mark{90, 5, &info};
        RWS::CMsg msg(g_EventQuestMark, &mark);
        RWS::_SendMsg(msg);
        EXPECT_EQ(markText(), c.shown) << c.startDialog;
    }
    SQelEventQuestMark off{90, 1, nullptr};
    RWS::CMsg fade(g_EventQuestMark, &off);
    // Put up directly, because the last case above left the NPC without a balloon and the message
    // needs one to fade.
    manager->AddMarkBalloon(npc, L"a mark");
    RWS::_SendMsg(fade);
    // The balloon is still in the map here; the message starts the fade, and the frames that would
    // finish it are not run.
    EXPECT_EQ(Only(npc)->GetState(), CBalloonGui::BALLOON_STATE_FADE_OUT);

    for (const auto& [id, shown] : {std::pair{500u, L"Ven aqu\u00ED"}, std::pair{7u, L"7 QuestText is not present"}}) {
        manager->RemoveAllBalloonData();
        SQelEventTSPCDialog_Nfy said{id};
        RWS::CMsg line(g_EventTSPCDialog_Nfy, &said);
        RWS::_SendMsg(line);
        auto* chat = dynamic_cast<CChatBalloonGui*>(Only(world->avatar));
        ASSERT_NE(chat, nullptr) << id;
        EXPECT_EQ(chat->GetBalloon()->GetTextBox()->GetText(), shown);
    }
    manager->RemoveAllBalloonData();
    // Unlike 7, which is missing from the table and gives a notice, 0 means that there is no line
    // to say.
    SQelEventTSPCDialog_Nfy none{0};
    RWS::CMsg nothing(g_EventTSPCDialog_Nfy, &none);
    RWS::_SendMsg(nothing);
    EXPECT_EQ(Only(world->avatar), nullptr) << "id 0 says nothing";
    g_pTableContainer = nullptr;
}

} // namespace balloonmanagertest
