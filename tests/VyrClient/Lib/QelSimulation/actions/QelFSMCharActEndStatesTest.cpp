// The states that end or pose an actor: despawns of each kind, a portal
// despawn whose NPC never nods, and the turn on the spot.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMSummonPetController.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTurning.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace endstates {

using charstates::CharStatesTest;

// Takes actors into the states that end, pose or otherwise hold them, and checks when they leave,
// what they show and what they tell the server. A test enters a state by a transition message or a
// server state record, advances frames or raises an animation's end by hand, and then reads the
// state id, the scene's effects and the recorded packets. Effects are compared by the difference
// in their count, since the scene's count also includes earlier ones. A change of state may wait
// for the actor's next update, so frames of zero length appear where no time should pass.
TEST_F(CharStatesTest, EachDespawnKindLeavesAsItShould)
{
    struct Case {
        std::uint8_t kind;
        int disappear; // "GME_Disappear" effects made
        bool hiddenAtOnce;
    };
    for (const Case& c : {Case{0, 0, false}, Case{5, 1, false}, Case{9, 1, false}}) {
        SCOPED_TRACE(int{c.kind});
        // The count keeps growing across the cases, so each is judged by what it adds.
        const int before = scene.Count(PLENTITY_EFFECT, "GME_Disappear");
        // State 1 with the case's kind as the first detail byte makes the actor begin in Despawn.
        CQelSobActor* monster = Make(1, {0.0f, 2.0f, 0.0f}, {c.kind});
        ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_DESPAWN});
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Disappear") - before, c.disappear);
        // 30 frames of 1/30 s are one second. The state must outlast it, as the server's removal
        // ends a despawn and not the end of the fade.
        Run(monster, 30, 1.0f / 30.0f);
        EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_DESPAWN}) << "until the server removes it";
        if (c.kind == 5) {
            EXPECT_FALSE(monster->IsVisible()) << "the portal's fade ended, the actor is hidden";
        }
    }
}

// Another player fading out leaves the vanishing effect unless it is
// transparent; a poisoned one still leaves it.
TEST_F(CharStatesTest, AFadingPlayerVanishesVisiblyUnlessItIsTransparent)
{
    struct Case {
        const char* who;
        std::uint64_t condition;
        int disappear;
    };
    const Case cases[] = {
        {"a plain player", 0, 1}, {"a poisoned player", 1ull << 9, 1}, {"a transparent player", 1ull << 5, 0}};
    // Each case raises the serial before creating its player, so no case can touch the actor of
    // another.
    std::uint32_t serial = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = 2;
        record.sCharStateBase.vCurLoc[1] = 2.0f;
        record.sCharStateBase.vCurDir[2] = 1.0f;
        auto* player = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, ++serial, {0, 2, 0}, {0, 0, 1}, nullptr, &record, 0));
        ASSERT_NE(player, nullptr);
        Run(player, 3, 0.1f);
        record.sCharStateBase.qwCharCondition = c.condition;
        // The condition goes out in an update of its own, so the agent already knows of the
        // transparency when the despawn arrives.
        CQelSLEventGenerator::SobServerUpdateState(serial, &record);
        const int before = scene.Count(PLENTITY_EFFECT, "GME_Disappear");
        record.sCharStateBase.byStateID = 1;
        // The first detail byte is the kind of despawn; 9 is one that normally leaves the effect.
        record.abyCharStateDetail[0] = 9;
        CQelSLEventGenerator::SobServerUpdateState(serial, &record);
        // If the update did not change the state at once, a frame of zero length completes it
        // without advancing the fade.
        if (StateId(player) != unsigned{CHARACT_STATE_DESPAWN})
            Run(player, 1, 0.0f);
        ASSERT_EQ(StateId(player), unsigned{CHARACT_STATE_DESPAWN});
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Disappear") - before, c.disappear);
        CQelSLEventGenerator::SobDelete(serial);
    }
}

// The avatar's portal despawn waits for the NPC's nod; without the NPC it
// asks for its teleport once the nod's clip and a margin are over.
TEST_F(CharStatesTest, APortalDespawnWithoutItsNpcStillEndsInOneTeleportRequest)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 93;
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    g_pSLPacketGenerator = &generator;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 93, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    // The despawn reads its kind and its NPC from the control data, so both must be in place
    // before the transition is sent. Kind 5 is the portal.
    avatar->GetBehaviorData()->sCtrlStuff.uExtra.byStateDetail = 5;
    avatar->GetBehaviorData()->sCtrlStuff.hExtraSerialId = 4242; // no such NPC
    SQelEventSobStateTransition despawn{93, CHARACT_STATE_DESPAWN};
    Send(avatar, g_EventSobStateTransition, &despawn);
    auto teleports = [&] {
        int n = 0;
        // The teleport request is the opcode alone: two bytes, low byte first, equal to 4015.
        // Anything longer is some other packet.
        for (const auto& p : sender.packets)
            n += p.size() == 2 && (p[0] | p[1] << 8) == 4015 ? 1 : 0;
        return n;
    };
    Run(avatar, 30, 1.0f / 30.0f);
    EXPECT_EQ(teleports(), 0) << "a second: still waiting for the nod";
    // Together with the first second this makes 4 s, enough for the nod's clip and the margin.
    // Exactly one request may be found, so the state must not repeat it in later frames.
    Run(avatar, 90, 1.0f / 30.0f);
    EXPECT_EQ(teleports(), 1);
    EXPECT_FALSE(avatar->IsVisible());
    g_pSLPacketGenerator = nullptr;
    CQelSLEventGenerator::SobDelete(93);
}

// A wish creature's despawn fades it out over 4.5 s whatever its kind; then
// the wish collection's summoning ends and its leaving shows once where it
// stood. Taken into another state before the fade ends, it still leaves,
// once; one that has left leaves no second time.
TEST_F(CharStatesTest, AWishCreatureFadesForFourAndAHalfSecondsThenEndsTheSummoningAndLeavesOnce)
{
    TempFolder folder{"vyr_wish_despawn_"};
    // The row names NPC 7000 as the creature of the altar. That link is what makes
    // Logic_IsWishgemNPCActor recognise the actor made below.
    ASSERT_TRUE(testtables::WriteTable(
        "CWishgemTable", (folder.Path() / "table_wish_gem_data").string(),
        {{"Tblidx", "Altar_Group", "Ball_Type", "Djinn_NPC_Tblidx"}, {{"1", "1", "0", "7000"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_WISHGEM, "table_wish_gem_data"}},
                                       folder.Path().string()));
    CTableContainer* saved = g_pTableContainer;
    g_pTableContainer = &tables;
    CQelWorldConcept concepts;
    // The wish collection must be among the play concepts before its controller can be asked for.
    concepts.AddWorldPlayConcept(WORLD_PLAY_ZRX);
    auto* wishes = dynamic_cast<CQelWorldConceptZRX*>(concepts.GetWorldConceptController(WORLD_PLAY_ZRX));
    ASSERT_NE(wishes, nullptr);
    // The NPCs below point at this record, so it must outlive them; each is deleted at the end of
    // its case.
    sNPC_TBLDAT creature{};
    creature.tblidx = 7000;
    auto leaving = [this] { return scene.Count(PLENTITY_EFFECT, "N_LMQ_disappear_001"); };
    constexpr float dt = 1.0f / 30.0f;

    struct Case {
        const char* how;
        int framesBeforeIdle; // frames of despawn before the server's next state
        int leftBeforeIdle;   // leaving effects shown by then
    };
    // 150 frames are 5 s, past the 4.5 s fade, so the creature has left before Idle arrives. 30
    // frames are 1 s, so Idle interrupts the fade.
    const Case cases[] = {{"fades out", 150, 1}, {"cut short", 30, 0}};
    std::uint32_t serial = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Set again for each case, because the creature's leaving ends the summoning.
        wishes->SetSummoned(true);
        const int before = leaving();
        auto* npc = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobNpcCreate(3, ++serial, {4, 2, 5}, {0, 0, 1}, nullptr, nullptr, 0, 0));
        ASSERT_NE(npc, nullptr);
        static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&creature);
        ASSERT_TRUE(Logic_IsWishgemNPCActor(serial));
        npc->GetBehaviorData()->sCtrlStuff.uExtra.byStateDetail = 0; // a plain kind: the creature fades anyway
        SQelEventSobStateTransition despawn{serial, CHARACT_STATE_DESPAWN};
        Send(npc, g_EventSobStateTransition, &despawn);
        ASSERT_EQ(StateId(npc), unsigned{CHARACT_STATE_DESPAWN});
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Disappear"), 0) << "no short fade's effect";
        for (int frame = 1; frame <= c.framesBeforeIdle; ++frame) {
            Run(npc, 1, dt);
            // After 68 frames 2.27 of 4.5 s have passed, and 255 * (1 - 2.27 / 4.5) is about
            // 126.5. The short case stops at frame 30 and skips this check and the next.
            if (frame == 68) { // 2.27 s
                EXPECT_NEAR(npc->GetSobProxy()->GetAlpha(), 127, 4) << "half faded";
            }
            // 132 frames are 4.4 s, just short of the end, so neither the summoning nor the
            // leaving effect may have changed yet.
            if (frame == 132) { // 4.4 s
                EXPECT_TRUE(wishes->IsSummoned()) << "still fading";
                EXPECT_EQ(leaving() - before, 0);
            }
        }
        EXPECT_EQ(leaving() - before, c.leftBeforeIdle);
        EXPECT_EQ(wishes->IsSummoned(), c.leftBeforeIdle == 0);
        // The transition meets two situations: a creature that has already left, which must add no
        // second effect, and one cut short, which must leave now.
        SQelEventSobStateTransition idle{serial, CHARACT_STATE_IDLE};
        Send(npc, g_EventSobStateTransition, &idle);
        Run(npc, 1, dt);
        EXPECT_NE(StateId(npc), unsigned{CHARACT_STATE_DESPAWN});
        // The same total of one for both cases, whether it was shown at the end of the fade or on
        // the way out of the state.
        EXPECT_EQ(leaving() - before, 1) << "left once";
        EXPECT_FALSE(wishes->IsSummoned());
        for (CQelPLEntity* shown : scene.live)
            if (std::string(shown->GetName()) == "N_LMQ_disappear_001") {
                EXPECT_FLOAT_EQ(shown->GetPosition().x, 4.0f) << "where the creature stood";
                EXPECT_FLOAT_EQ(shown->GetPosition().z, 5.0f);
            }
        CQelSLEventGenerator::SobDelete(serial);
    }
    g_pTableContainer = saved;
}

TEST_F(CharStatesTest, ATurnLeavesTheActorFacingTheOtherWayInIdle)
{
    CQelSobActor* monster = Make(2);
    // Facing positive z, so a half turn must end at z = -1.
    const RwV3d north{0, 0, 1};
    monster->SetDirection(&north);
    SQelEventSobStateTransition turn{monster->GetSerialID(), 51};
    Send(monster, g_EventSobStateTransition, &turn);
    ASSERT_EQ(StateId(monster), 51u);
    EXPECT_EQ(monster->GetSobProxy()->GetBaseAnimationKey(), CQelFSMCharActTurning::kTurnAnim);
    // The standing message asks for a direction along x. Had it been taken, the final direction
    // would not be the opposite of the first.
    SQelEventSobStanding standing{monster->GetSerialID(), {0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(Send(monster, g_EventSobStanding, &standing), FSM_RESULT_BLOCK) << "the turn is not cut short";
    // The turn ends with its animation, so the end is raised by hand for that key; the frame of
    // zero length then lets the actor reach Idle.
    SQelEventAnimEnd end{monster->GetSerialID(), CQelFSMCharActTurning::kTurnAnim, 0};
    Send(monster, g_EventAnimEnd, &end);
    Run(monster, 1, 0.0f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE});
    EXPECT_NEAR(monster->GetDirection().z, -1.0f, 1e-5f);
}

// The spin attack aspect: a turn key goes to the server as the combined
// key, the end of the aspect stands the avatar and sends its stop; another
// player's spin tells the server nothing.
TEST_F(CharStatesTest, ASpinAttackSendsItsTurnsCombinedAndAStopWhenTheAspectEnds)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 94;
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    g_pSLPacketGenerator = &generator;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 94, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    SQelEventSobStateTransition toIdle{94, CHARACT_STATE_IDLE};
    Send(avatar, g_EventSobStateTransition, &toIdle);
    // Aspect 4 takes the avatar into state 53, and 255 further down ends it.
    sASPECTSTATE aspect{4, {}};
    CQelSLEventGenerator::SobServerUpdateAspect(94, aspect);
    ASSERT_EQ(StateId(avatar), 53u);
    auto keys = [&] {
        std::vector<int> k;
        // Picks out the movement packets by size, 26 bytes, and opcode, 4026. Byte 21 holds the
        // key, so the result is the sequence of keys the server was told.
        for (const auto& p : sender.packets)
            if (p.size() == 26 && (p[0] | p[1] << 8) == 4026)
                k.push_back(p[21]);
        return k;
    };
    sender.packets.clear();
    // The player presses key 11, but while the attack runs the server must be told the combined
    // key 13.
    SQelEventKeyboardMove turn{11, 0, 0.0f};
    Send(avatar, g_EventKeyboardMove, &turn);
    EXPECT_EQ(keys(), (std::vector<int>{13}));
    EXPECT_EQ(StateId(avatar), 53u) << "the keys steer the attack";
    aspect.byAspectStateId = 255;
    CQelSLEventGenerator::SobServerUpdateAspect(94, aspect);
    EXPECT_EQ(StateId(avatar), unsigned{CHARACT_STATE_IDLE});
    // The end of the aspect adds key 0, the stop. Without it the last thing the server knew would
    // be the turn.
    EXPECT_EQ(keys(), (std::vector<int>{13, 0}));

    // An actor other than the avatar goes through the same state and leaves it; the packet count
    // must stay at two.
    CQelSobActor* other = Make(2);
    SQelEventSobStateTransition spin{other->GetSerialID(), 53};
    Send(other, g_EventSobStateTransition, &spin);
    ASSERT_EQ(StateId(other), 53u);
    SQelEventSobStateTransition stand{other->GetSerialID(), CHARACT_STATE_IDLE};
    Send(other, g_EventSobStateTransition, &stand);
    EXPECT_EQ(keys().size(), 2u) << "no stop for an actor this client does not move";
    g_pSLPacketGenerator = nullptr;
    CQelSLEventGenerator::SobDelete(94);
}

TEST_F(CharStatesTest, ASequelaInTheAirFallsAndAnItemUsedInAnAirAccelerationWaits)
{
    CQelSobActor* monster = Make(2);
    // The ground lies at height 2, so a height of 8 is 6 above it.
    const RwV3d aloft{0.0f, 8.0f, 0.0f};
    monster->SetPosition(&aloft);
    SQelEventSobStateTransition sequela{monster->GetSerialID(), CHARACT_STATE_SEQUELA};
    Send(monster, g_EventSobStateTransition, &sequela);
    ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_SEQUELA});
    // The cast checks that this state is built on the idle state; GetIdleState is what tells the
    // fall from an ordinary stand.
    auto* state = dynamic_cast<CQelFSMCharActIdleState*>(monster->GetCurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetIdleState(), STATE_IDLE_TOPDOWN) << "6 above the ground";
    EXPECT_EQ(state->GetFlags(), 0x070077FFu);
    SQelEventSobStateTransition accel{monster->GetSerialID(), CHARACT_STATE_AIRACCEL};
    Send(monster, g_EventSobStateTransition, &accel);
    ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_AIRACCEL});
    // The item's use is neither handled nor refused: the queue result keeps the message for later,
    // when the acceleration is over.
    SQelEventActionMapItemUse use{};
    EXPECT_EQ(Send(monster, g_EventActionMapItemUse, &use), FSM_RESULT_QUEUE);
}

// Without the tables' records: the wait for an item's cast ends on the
// server's refusal, a cast of an unknown item plays nothing and waits for the
// server, and an unknown emote ends at once.
TEST_F(CharStatesTest, ItemAndEmoteStatesWithoutTheirRecordsNeverHangTheActor)
{
    CQelSobActor* monster = Make(2);
    auto to = [&](std::uint32_t id) {
        SQelEventSobStateTransition transition{monster->GetSerialID(), id};
        Send(monster, g_EventSobStateTransition, &transition);
    };
    to(CHARACT_STATE_ITEMREADY);
    ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_ITEMREADY});
    SQelEventSobDelete failed{monster->GetSerialID()}; // the refusal names only its actor
    EXPECT_EQ(Send(monster, g_EventSobItemUseResFailed, &failed), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE});

    // No table record exists for 777, so the state has no cast time or animation to go by.
    monster->GetBehaviorData()->sSkillStuff.uiSkillTblId = 777;
    to(CHARACT_STATE_ITEMCASTING);
    // One second passes without a record to time the cast, and the actor must still be casting;
    // the server's action message below is what releases it.
    Run(monster, 10, 0.1f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_ITEMCASTING}) << "until the server's next message";
    SQelEventSobItemUseAction action{monster->GetSerialID(), 777, 0, nullptr};
    Send(monster, g_EventSobItemUseAction, &action);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE});

    // Unlike the cast, an emote has no later server message to wait for, so without a record it
    // must end by itself on the next frame.
    to(CHARACT_STATE_SOCIALACTION);
    Run(monster, 1, 0.0f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE});
}

// A shop's state change raises one name tag each time it really changes,
// and standing up closes the tag.
TEST_F(CharStatesTest, AShopRaisesOneNameTagPerStateChange)
{
    CQelSobActor* player = Make(2);
    sltest::Recorder tags({&g_EventPrivateShopNameTag});
    std::vector<std::uint32_t> states;
    tags.onMessage = [&](RWS::CMsg& msg) {
        states.push_back(static_cast<const SQelEventPrivateShopNameTag*>(msg.pData)->uiShopState);
    };
    SQelEventSobPrivateShop open{player->GetSerialID(), L"Tienda", 3, 0};
    Send(player, g_EventSobPrivateShop, &open);
    ASSERT_EQ(StateId(player), unsigned{CHARACT_STATE_PRIVATESHOP});
    // The flag marks the actor for as long as the shop is open; the last check of this test
    // expects it to be cleared again.
    EXPECT_TRUE(player->GetFlags() & 0x10000);
    // States 1, 1, 0 raise tags 1 and 0: the repeated 1 is no change. The first 1 and the final 0
    // each differ from the state before them.
    for (std::uint32_t shopState : {1u, 1u, 0u}) {
        SQelEventPrivateShopState change{2, shopState, 0, nullptr};
        Send(player, g_EventPrivateShopState, &change);
    }
    EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 0}));
    // Standing up at the present position ends the shop. Its closing tag carries state 2, which is
    // how the listener tells a shop that is gone from one that merely changed.
    SQelEventSobStanding up{player->GetSerialID(), player->GetPosition(), {0, 0, 1}};
    Send(player, g_EventSobStanding, &up);
    Run(player, 1, 0.0f);
    EXPECT_EQ(StateId(player), unsigned{CHARACT_STATE_IDLE});
    EXPECT_EQ(states.back(), 2u) << "the shop left";
    EXPECT_FALSE(player->GetFlags() & 0x10000);
}

// The tag names the shop by the record's name, not by its notice.
TEST_F(CharStatesTest, AShopsNameTagCarriesTheNameOfTheShopRecord)
{
    CQelSobActor* player = Make(2);
    sltest::Recorder tags({&g_EventPrivateShopNameTag});
    std::wstring name;
    tags.onMessage = [&](RWS::CMsg& msg) {
        // The name may be null in a tag, and building a wstring from null is undefined, hence the
        // test before the assignment.
        const wchar_t* text = static_cast<const SQelEventPrivateShopNameTag*>(msg.pData)->pwszShopName;
        name = text ? text : L"";
    };
    SQelEventSobPrivateShop open{player->GetSerialID(), L"", 0, 0};
    Send(player, g_EventSobPrivateShop, &open);
    sPRIVATESHOP_SHOP_DATA shop;
    // The record's text is made of 16-bit units, so u"" literals are used and the byte count is
    // the length times 2. wchar_t would be wrong where it is wider.
    const std::u16string shopName = u"Pociones", notice = u"Aviso";
    // The name starts 2 bytes into the summary. The notice is filled with a different text, so
    // taking the wrong field shows at once.
    std::memcpy(shop.abySummary + 2, shopName.data(), shopName.size() * 2);
    std::memcpy(shop.awchNotice, notice.data(), notice.size() * 2);
    SQelEventPrivateShopState change{2, 1, 0, &shop};
    Send(player, g_EventPrivateShopState, &change);
    EXPECT_EQ(name, L"Pociones");
}

// A timed animation ends after its time even while it loops; a scripted
// direction the server stands up fades the actor in and then stands it.
TEST_F(CharStatesTest, DirectionsEndByTheirTimeOrAfterTheFadeThatFollowsTheServersStanding)
{
    CQelSobActor* monster = Make(2);
    // The last argument is the time, 1.5 s. 14 frames of 0.1 s end at 1.4 s, still inside it, and
    // two more reach 1.6 s.
    CQelSLEventGenerator::SobAnimPlay(monster->GetSerialID(), 2, 1, 1.5f);
    ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_DIRECTION});
    Run(monster, 14, 0.1f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_DIRECTION});
    Run(monster, 2, 0.1f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE});

    // The time is 0 here, so the clock does not end the direction: after 3 s it still runs, and
    // the standing message must end it.
    CQelSLEventGenerator::SobDirectPlay(monster->GetSerialID(), 0, 12345, 0, 0.0f);
    ASSERT_EQ(StateId(monster), unsigned{CHARACT_STATE_DIRECTION});
    Run(monster, 30, 0.1f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_DIRECTION}) << "until the server ends it";
    SQelEventSobStanding up{monster->GetSerialID(), monster->GetPosition(), {0, 0, 1}};
    Send(monster, g_EventSobStanding, &up);
    // The standing is not carried out at once, as the actor fades in first; half a second is
    // enough for that.
    Run(monster, 5, 0.1f);
    EXPECT_EQ(StateId(monster), unsigned{CHARACT_STATE_IDLE}) << "the fade-in over";
}

// The summoned pet's mind: put back behind its owner only from 55 away
// (nearer it walks), and a fight given up once its owner is 49.5 away.
TEST_F(CharStatesTest, ThePetIsPutBackOnlyFarFromItsOwnerAndLeavesAFightItsOwnerLeft)
{
    CQelSobActor* owner = Make(2);
    CQelSobActor* pet = Make(2);
    CQelSobActor* enemy = Make(2);
    pet->SetOwnerID(owner->GetSerialID());
    // The controller is local and driven by hand, so only the updates written here advance the
    // pet's decisions.
    CQelFSMSummonPetController controller;
    controller.SetActor(pet);
    auto place = [](CQelSobActor* actor, float z) {
        const RwV3d at{0.0f, 2.0f, z};
        actor->SetPosition(&at);
    };
    // One distance on each side of the limit of 55, so a limit moved by more than a unit fails one
    // of them.
    for (float gap : {54.0f, 56.0f}) {
        SCOPED_TRACE(gap);
        place(owner, 0.0f);
        place(pet, gap);
        // Starts both distances from the same idle state; the second update adds no time and only
        // lets pending work finish.
        controller.GetAI().ChangeState(CQelSummonPetAI::IDLE, true);
        controller.GetAI().Update(0.25f);
        controller.GetAI().Update(0.0f);
        const float now = pet->GetPosition().z;
        if (gap < CQelSummonPetAI::kJumpDistance)
            EXPECT_FLOAT_EQ(now, gap) << "it walks";
        else
            EXPECT_LT(std::fabs(now), 10.0f) << "put behind the owner";
    }
    // 45 lies inside and 52 outside the distance of 49.5 at which the fight is given up. The 51 in
    // the check below merely separates the two cases.
    for (float gap : {45.0f, 52.0f}) {
        SCOPED_TRACE(gap);
        place(owner, 0.0f);
        place(pet, gap);
        // The enemy stands 2 beyond the pet in both cases, so the distance to the owner is the
        // only thing that differs.
        place(enemy, gap + 2.0f);
        controller.GetAI().ChangeState(CQelSummonPetAI::IDLE, true);
        controller.GetAI().UserCommandAttack(enemy->GetSerialID());
        // Confirms that the command really started the fight, otherwise the Idle expected at 52
        // would prove nothing.
        ASSERT_EQ(controller.GetAI().GetState(), unsigned{CQelSummonPetAI::BATTLE});
        controller.GetAI().Update(0.15f);
        controller.GetAI().Update(0.0f);
        // Both figures' radii are well under a unit.
        EXPECT_EQ(controller.GetAI().GetState(),
                  gap > 51.0f ? unsigned{CQelSummonPetAI::IDLE} : unsigned{CQelSummonPetAI::BATTLE});
    }
    controller.GetAI().UserCommandAttack(enemy->GetSerialID());
    EXPECT_EQ(controller.GetAI().GetTarget(), enemy->GetSerialID()) << "the same target again changes nothing";
}

// Only the avatar's own pet gets the pet's mind: created from the kept
// profile it follows its owner by itself; another player's pet waits for the
// server.
TEST_F(CharStatesTest, TheAvatarsOwnPetFollowsItsOwnerByItselfAndAnotherPlayersWaits)
{
    CQelSobActor* owner = Make(2, {0.0f, 2.0f, 0.0f});
    std::vector<CQelSobActor*> pets;
    for (const std::int32_t own : {1, 0}) {
        // The two kinds of pet are created from different data: the own pet from a profile block
        // with the owner's handle at a fixed offset, another player's from a brief. The pointer
        // passed on must match the `own` argument, because as a void pointer its type cannot be
        // checked.
        std::uint8_t profile[64] = {};
        sSUMMON_PET_BRIEF brief{};
        const std::uint32_t handle = owner->GetSerialID();
        std::memcpy(profile + kPetProfileOwnerAt, &handle, sizeof handle);
        brief.hOwner = handle;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        void* data = own ? static_cast<void*>(profile) : static_cast<void*>(&brief);
        CQelSob* sob =
            CQelSLEventGenerator::SobPetCreate(5, ++serial, {0.0f, 2.0f, 20.0f}, {0, 0, 1}, own, data, &state);
        ASSERT_NE(sob, nullptr);
        pets.push_back(static_cast<CQelSobActor*>(sob));
    }
    auto controller = [](CQelSobActor* pet) { return pet->GetCharActAgent()->GetController()->GetControllerId(); };
    // The controller is chosen at creation. Neither pet receives a message afterwards, so the
    // difference in movement below comes from it alone.
    EXPECT_EQ(controller(pets[0]), unsigned{FSMCONTROLLER_SUMMON_PET});
    EXPECT_EQ(controller(pets[1]), unsigned{FSMCONTROLLER_SERVER});
    EXPECT_EQ(pets[0]->GetOwnerID(), owner->GetSerialID());

    // 60 frames of 0.05 s are 3 s. The own pet must close from 20 to under 10, while the other,
    // with no word from the server, must not move at all.
    Run(nullptr, 60, 0.05f);
    const auto gap = [&](CQelSobActor* pet) { return pet->GetPosition().z - owner->GetPosition().z; };
    EXPECT_LT(gap(pets[0]), 10.0f) << "the own pet caught up";
    EXPECT_FLOAT_EQ(gap(pets[1]), 20.0f) << "the other pet stood still";
}

// A dead body the client moves itself, the avatar's own pet, is dismissed
// from its slot once it has faded out; anyone else's body only fades.
TEST_F(CharStatesTest, TheAvatarsOwnPetIsDismissedFromItsSlotOnceItsBodyHasFaded)
{
    CQelSLGlobal global;
    // The slot number that the dismissal packet has to carry.
    global.SetPetIndex(3);
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    g_pSLPacketGenerator = &generator;
    CQelSobActor* owner = Make(2, {0.0f, 2.0f, 0.0f});
    struct Case {
        const char* whose;
        bool own;
        int dismissals;
    };
    for (const Case c : {Case{"own", true, 1}, Case{"another's", false, 0}}) {
        SCOPED_TRACE(c.whose);
        std::uint8_t profile[64] = {};
        const std::uint32_t handle = owner->GetSerialID();
        std::memcpy(profile + kPetProfileOwnerAt, &handle, sizeof handle);
        sSUMMON_PET_BRIEF brief{};
        brief.hOwner = handle;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        // As the creation data depends on `own`, the matching pointer is chosen here: the profile
        // for the avatar's pet, the brief for another's.
        void* data = c.own ? static_cast<void*>(profile) : static_cast<void*>(&brief);
        auto* pet = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPetCreate(5, ++serial, {0.0f, 2.0f, 3.0f}, {0, 0, 1}, c.own, data, &state));
        ASSERT_NE(pet, nullptr);
        // This flag is what the dying state goes by here: without it the body fades and nothing is
        // sent.
        if (c.own) // the client moves it
            pet->SetFlags(pet->GetFlags() | SLFLAG_CLIENT_CONTROLLED);
        SQelEventSobStateTransition die{pet->GetSerialID(), CHARACT_STATE_DIE};
        Send(pet, g_EventSobStateTransition, &die);
        pet->GetFSMLayer()->Update(0.0f);
        ASSERT_EQ(StateId(pet), CHARACT_STATE_DIE);
        // Empties the record after the state is entered, so that the checks cover only what the
        // fade itself sends.
        sender.packets.clear();
        // 49 updates of 0.1 s come to 4.9 s, and no packet may have gone out. The 20 that follow
        // bring it to 6.9 s, beyond the end of the fade.
        for (int i = 0; i < 49; ++i)
            pet->GetFSMLayer()->Update(0.1f);
        EXPECT_TRUE(sender.packets.empty()) << "still fading";
        for (int i = 0; i < 20; ++i)
            pet->GetFSMLayer()->Update(0.1f);
        int dismissals = 0;
        // The dismissal is opcode 4102, low byte first, then one byte for the slot: three bytes in
        // all. Counting them shows that the updates after the fade do not send it again.
        for (const auto& packet : sender.packets)
            if ((packet[0] | packet[1] << 8) == 4102) {
                ++dismissals;
                ASSERT_EQ(packet.size(), 3u);
                EXPECT_EQ(packet[2], 3) << "its slot";
            }
        EXPECT_EQ(dismissals, c.dismissals);
    }
    g_pSLPacketGenerator = nullptr;
}

// A passenger rides its bus hidden and glued to it, cannot be sent to Idle,
// is set down 2 m above the ground, falls for about 0.6 s, lands with the
// short landing and stands when it ends; a transparent player boards without
// the vanishing effect.
TEST_F(CharStatesTest, APassengerRidesTheBusFallsWhenSetDownAndLandsAndATransparentOneBoardsUnseen)
{
    struct Case {
        const char* who;
        std::uint64_t condition;
        int disappear;
    };
    const Case cases[] = {{"a plain player", 0, 1}, {"a transparent player", 1ull << 5, 0}};
    std::uint32_t passenger = 7000;
    constexpr float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        CQelSobActor* bus = Make(2, {10.0f, 2.0f, 0.0f});
        sCHARSTATE record{};
        record.sCharStateBase.byStateID = 2;
        record.sCharStateBase.vCurLoc[1] = 2.0f;
        record.sCharStateBase.vCurDir[2] = 1.0f;
        auto* player = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, ++passenger, {0, 2, 0}, {0, 0, 1}, nullptr, &record, 0));
        ASSERT_NE(player, nullptr);
        Run(player, 3, 0.1f);
        ASSERT_EQ(StateId(player), 3u);

        record.sCharStateBase.qwCharCondition = c.condition;
        CQelSLEventGenerator::SobServerUpdateState(passenger, &record);
        const int vanished = scene.Count(PLENTITY_EFFECT, "GME_Disappear");
        // State 30 is boarding, and the first detail bytes name the bus by its serial id. The bus
        // is created above, so the id can be found.
        record.sCharStateBase.byStateID = 30;
        const std::uint32_t busSerial = bus->GetSerialID();
        std::memcpy(record.abyCharStateDetail, &busSerial, sizeof busSerial);
        CQelSLEventGenerator::SobServerUpdateState(passenger, &record);
        // Whether the state changes in the update or on the next frame is left open; state 49 is
        // the ride.
        if (StateId(player) != 49u)
            Run(player, 1, 0.0f);
        ASSERT_EQ(StateId(player), 49u);
        EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Disappear") - vanished, c.disappear);

        // The bus is moved by hand, and one frame later the passenger must share its x and z,
        // although the passenger itself received no move.
        const RwV3d busAt{12.0f, 2.0f, 3.0f};
        bus->SetPosition(&busAt);
        Run(player, 1, dt);
        EXPECT_FLOAT_EQ(player->GetPosition().x, busAt.x) << "carried by the bus";
        EXPECT_FLOAT_EQ(player->GetPosition().z, busAt.z);
        // The transition is sent and given a frame to act, but the ride must go on; leaving the
        // bus takes a server state, as below.
        SQelEventSobStateTransition idle{passenger, CHARACT_STATE_IDLE};
        Send(player, g_EventSobStateTransition, &idle);
        Run(player, 1, dt);
        EXPECT_EQ(StateId(player), 49u) << "no Idle while riding";

        // A standing record at a new place sets the passenger down. The detail bytes are cleared
        // so the bus's id does not travel on in a record of another state.
        record.sCharStateBase.byStateID = 2;
        record.sCharStateBase.vCurLoc[0] = 20.0f;
        record.sCharStateBase.vCurLoc[2] = 5.0f;
        std::memset(record.abyCharStateDetail, 0, sizeof record.abyCharStateDetail);
        CQelSLEventGenerator::SobServerUpdateState(passenger, &record);
        // Still state 49: the fall and the landing belong to the ride's state, which ends only
        // after both.
        ASSERT_EQ(StateId(player), 49u);
        EXPECT_FLOAT_EQ(player->GetPosition().x, 20.0f);
        // The record gives height 2, the ground, and the passenger starts 2 above it, at 4.
        EXPECT_FLOAT_EQ(player->GetPosition().y, 4.0f) << "set down 2 m above the ground";

        float fell = 0.0f;
        // The limit of 2 s ends the loop even if the passenger never lands; the checks below then
        // fail instead of the test hanging.
        while (player->GetPosition().y > 2.0f && fell < 2.0f) {
            Run(player, 1, dt);
            fell += dt;
        }
        EXPECT_FLOAT_EQ(player->GetPosition().y, 2.0f) << "on the ground";
        EXPECT_NEAR(fell, 0.6f, 0.05f);
        Run(player, 5, dt);
        EXPECT_EQ(StateId(player), 49u) << "until the landing ends";
        // Animation 13 is the short landing. Its end is raised by hand, and only then may the
        // passenger stand, in state 3.
        SQelEventAnimEnd landed{passenger, 13, 0};
        Send(player, g_EventAnimEnd, &landed);
        Run(player, 1, dt);
        EXPECT_EQ(StateId(player), 3u);
        // Both actors of the case go, so the next case begins with a new bus and no earlier
        // passenger.
        CQelSLEventGenerator::SobDelete(passenger);
        CQelSLEventGenerator::SobDelete(busSerial);
    }
}

} // namespace endstates
