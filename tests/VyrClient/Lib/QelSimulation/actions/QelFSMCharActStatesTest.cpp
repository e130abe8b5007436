// The character machine's states: the registry, the first states of a new
// character from its server state, its creation, spawn and idle, and the
// base reactions every state shares.
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharIdlePattern.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDieState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActHurtState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemCastingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemReadyState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitDownState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSocialActionState.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "shared/tables/MobMovePatternTable.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "shared/rules/QelCompress.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TableFiles.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/VyrTestPaths.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include "core/QelDumpTarget.h"
#include "engine/memory/RwFreeList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <stb_image_write.h>

namespace {

using charstates::CharStatesTest;
using proxytest::RecordingScene;

// One expected row of the state table. The registry test looks a prototype up by id, then compares
// its name and its class flags with the row, so a change of any of the three in a state class has
// to be made here too.
struct Row {
    std::uint32_t id;
    const char* name;
    std::uint32_t flags;
};

// The ids run from 1 to 46 and from 49 to 59; 47 and 48 are gaps the test below checks by hand.
// The test walks only these rows, so a state registered without a row here goes unnoticed.
const Row kStates[] = {
    {1, "State_Create", 0x07007fff},
    {2, "State_Spawn", 0x07007fff},
    {3, "State_Idle", 0x02001000},
    {4, "State_Move", 0x02000024},
    {5, "State_Swimming", 0x00001c7e},
    {6, "State_AdjustMove", 0x00000004},
    {7, "State_Dash", 0x040004ff},
    {8, "State_Jump", 0x0000447f},
    {9, "State_Falling", 0x000004ff},
    {10, "State_Charging", 0x040004ff},
    {11, "State_Blocking", 0x040004ff},
    {12, "State_SitDown", 0x010000a8},
    {13, "State_Sit", 0x010000a8},
    {14, "State_StandUp", 0x020000a8},
    {15, "State_SmoothHeading", 0x00001020},
    {16, "State_TriggerOperate", 0x00001078},
    {17, "State_Follow", 0x06000024},
    {18, "State_FightingFollow", 0x06000024},
    {19, "State_FightingPose", 0x02001020},
    {20, "State_Fighting", 0x0600016c},
    {21, "State_FightingShrink", 0x06001020},
    {22, "State_Hurt", 0x02000028},
    {23, "State_KnockDown", 0x050005f9},
    {24, "State_Sliding", 0x060005fd},
    {25, "State_Stun", 0x060005ff},
    {26, "State_Sleep", 0x060005ff},
    {27, "State_Paralyze", 0x060005ef},
    {28, "State_SkillFollow", 0x02000024},
    {29, "State_SkillFocus", 0x16000034},
    {30, "State_SkillReady", 0x16001030},
    {31, "State_SkillCasting", 0x16001034},
    {32, "State_SkillAction", 0x160000fd},
    {33, "State_SocialAction", 0x020010a0},
    {34, "State_QZBFollow", 0x06000024},
    {35, "State_QZBReady", 0x060000fd},
    {36, "State_QZB", 0x020000fd},
    {37, "State_QZBSandbag", 0x060000fd},
    {38, "State_ItemReady", 0x06001030},
    {39, "State_ItemCasting", 0x06001034},
    {40, "State_Fainting", 0x07003fff},
    {41, "State_Die", 0x07007fff},
    {42, "State_Teleport", 0x07007fff},
    {43, "State_PrivateShop", 0x070077ff},
    {44, "State_Direction", 0x07007fff},
    {45, "State_Despawn", 0x07007fff},
    {46, "State_Leaving", 0x07007fff},
    {49, "State_OnBus", 0x07007fff},
    {50, "State_OnVehicle", 0x07007fff},
    {51, "State_Turning", 0x07007fff},
    {52, "State_Sequela", 0x070077ff},
    {53, "State_Spin_Attack", 0x070077fe},
    {54, "State_Pushing", 0x07007fff},
    {55, "State_RideOnOff", 0x07007fff},
    {56, "State_KeepingEffect", 0x02001000},
    {57, "State_AirJump", 0x0000447e},
    {58, "State_AirAccel", 0x0400047e},
    {59, "State_Rolling_Attack", 0x070077fe},
};

// Two halves: the lookup through Find, which gives null for an id without a state, and the
// transition message, where the same missing id is no error but leaves the actor in Idle.
TEST_F(CharStatesTest, TheMachineHoldsEveryStateOfTheTableAndUnknownIdsLandInIdle)
{
    CQelFSMCharAct* machine = machines.GetCharAct();
    ASSERT_NE(machine, nullptr);
    for (const Row& row : kStates) {
        const CQelFSMStateBase* prototype = machine->Find(row.id);
        ASSERT_NE(prototype, nullptr) << row.id;
        EXPECT_STREQ(prototype->GetStateName(), row.name) << row.id;
        EXPECT_EQ(prototype->GetFlags(), row.flags) << row.name;
    }
    // The edges of the id range: 0 lies before the first state, 47 and 48 in the gap, 60 just past
    // the last.
    for (std::uint32_t unused : {0u, 47u, 48u, 60u})
        EXPECT_EQ(machine->Find(unused), nullptr) << unused;

    CQelSobActor* actor = Make(2);
    ASSERT_EQ(StateId(actor), 3u);
    // The known id comes last on purpose. The three unknown ones must each leave the actor in 3;
    // the closing 4 shows that the same message, sent the same way, does change the state when the
    // id exists.
    for (std::uint32_t next : {47u, 48u, 60u, 4u}) {
        SQelEventSobStateTransition to{actor->GetSerialID(), next};
        Send(actor, g_EventSobStateTransition, &to);
        EXPECT_EQ(StateId(actor), next == 4u ? 4u : 3u) << next;
    }
}

// The RP bonus glow belongs to a skill: a change into a skill state keeps it, any other change drops it.
TEST_F(CharStatesTest, OnlyAChangeIntoASkillStateKeepsTheRPBonusEffect)
{
    // A zeroed server state with id 2 creates the player standing, without a spawn to wait for.
    sCHARSTATE standing{};
    standing.sCharStateBase.byStateID = 2;
    auto* actor = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobPlayerCreate(2, ++serial, {0, 2, 0}, {0, 0, 1}, nullptr, &standing, 0));
    ASSERT_NE(actor, nullptr);
    // This comes before the effect is attached: the glow sits on bones of the figure, and the
    // ASSERT on the list below stops the test if there was nothing to sit on.
    scene.LoadAll();
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(actor->GetSobProxy());
    ASSERT_NE(proxy, nullptr);
    CQelSobCharDecorationProxy* decoration = proxy->GetDecorationProxy();
    ASSERT_NE(decoration, nullptr);
    proxy->AttachRPBonusEffect();
    ASSERT_FALSE(decoration->GetRPBonusEffects().empty()) << "the figure has the bones the glow sits on";

    // The steps form a chain, each starting in the state the one before it entered. So 30 to 31 is
    // a change between two skill states, 3 to 30 an entry from outside, and each dropping step (3,
    // 4, 22, 19) leaves a skill state for another one.
    const struct {
        std::uint32_t next;
        bool kept;
    } steps[] = {
        {30, true}, {31, true}, {3, false}, {30, true}, {4, false}, {31, true}, {22, false}, {31, true}, {19, false},
    };
    for (const auto& step : steps) {
        // Attached anew on each round, because a dropping step has removed the effect and the next
        // step needs one to keep or to lose.
        proxy->AttachRPBonusEffect();
        SQelEventSobStateTransition to{actor->GetSerialID(), step.next};
        Send(actor, g_EventSobStateTransition, &to);
        // Without this check a refused transition would leave the effect in place and pass for a
        // kept one.
        ASSERT_EQ(StateId(actor), step.next);
        EXPECT_EQ(!decoration->GetRPBonusEffects().empty(), step.kept) << step.next;
    }
}

// State objects are recycled through free lists, so a new one can be handed the memory of an old
// one. Creation therefore has to write the flags again and must not rely on what the entry holds.
TEST_F(CharStatesTest, ANewStateStartsWithItsClassFlagsWhateverTheLastOneOfItsPoolChanged)
{
    CQelFSMCharAct* machine = machines.GetCharAct();
    for (std::uint32_t id : {3u, 7u, 52u}) {
        CQelFSMStateBase* first = machine->Find(id)->CreateStateFactory();
        // The expected value is read from a fresh state before it is spoilt, so the comparison
        // holds for each class without a copy of its flags here.
        const std::uint32_t flags = first->GetFlags();
        first->SetFlags(0);
        // The spoilt state goes back to its pool before the second is created. With both alive at
        // once the second would need an entry of its own and could never show the leftover zero.
        first->DestroyStateFactory(first);
        CQelFSMStateBase* second = machine->Find(id)->CreateStateFactory();
        EXPECT_EQ(second->GetFlags(), flags) << id;
        second->DestroyStateFactory(second);
    }
    // The after-effect of a transformation stands like Idle, with Idle's own fields.
    auto* sequela = dynamic_cast<CQelFSMCharActIdleState*>(machine->Find(52));
    // The cast succeeds only if the class behind id 52 is the Idle state's class or derives from
    // it. The interval is then checked as a half-open range: 10.0 passes, 20.0 does not.
    ASSERT_NE(sequela, nullptr);
    EXPECT_EQ(sequela->GetIdleState(), STATE_IDLE_NONE);
    EXPECT_GE(sequela->GetIdleInterval(), 10.0f);
    EXPECT_LT(sequela->GetIdleInterval(), 20.0f);
}

// The rarer states come from pools of ten a block, the common ones fifty.
TEST_F(CharStatesTest, EachStatePoolTakesTheBlockOfItsClass)
{
    // The list is held as the address of the class's static pointer, not as the pointer's value.
    // The value is read only after a state was created, so a pool made by that first creation is
    // seen; copied into the table beforehand it could still be null.
    struct Case {
        std::uint32_t id;
        RwFreeList** list;
        RwUInt32 block;
    };
    const Case cases[] = {
        {12, &CQelFSMCharActSitDownState::m_pCQelFSMCharActSitDownStateFreeList, 10},
        {13, &CQelFSMCharActSitState::m_pCQelFSMCharActSitStateFreeList, 50},
        {22, &CQelFSMCharActHurtState::m_pCQelFSMCharActHurtStateFreeList, 50},
        {33, &CQelFSMCharActSocialActionState::m_pCQelFSMCharActSocialActionStateFreeList, 10},
        {38, &CQelFSMCharActItemReadyState::m_pCQelFSMCharActItemReadyStateFreeList, 10},
        {39, &CQelFSMCharActItemCastingState::m_pCQelFSMCharActItemCastingStateFreeList, 10},
        {41, &CQelFSMCharActDieState::m_pCQelFSMCharActDieStateFreeList, 10},
    };
    for (const Case& c : cases) {
        CQelFSMStateBase* state = machines.GetCharAct()->Find(c.id)->CreateStateFactory();
        // An ASSERT rather than an EXPECT, since the next line reads through the pointer.
        ASSERT_NE(*c.list, nullptr) << c.id;
        EXPECT_EQ((*c.list)->entriesPerBlock, c.block) << c.id;
        state->DestroyStateFactory(state);
    }
}

// Entities a behaviour owns go with its exit, or with the behaviour when it never exits.
TEST_F(CharStatesTest, ABehaviourDeletesTheEntitiesItOwnsOnExitOrWhenItGoes)
{
    CQelSobActor* actor = Make(2);
    Run(actor, 3, 0.1f);
    const RwV3d at{0.0f, 2.0f, 0.0f};
    // Counted as a baseline, so that effects the actor itself shows do not disturb the comparisons
    // below.
    const int before = scene.Live(PLENTITY_EFFECT);
    {
        // The inner block ends the behaviour's life at its closing brace. The first effect tests
        // removal by Exit; the second is added after that Exit, so only the destructor is left to
        // remove it.
        CQelBehaviorCharShock behaviour;
        behaviour.SetActor(actor);
        behaviour.AddPLEntity(actor->GetSobProxy()->CreatePLEffect("GME_Owned_A", &at, 0));
        // A null entity has to be ignored: the count after it is one above the baseline, for the
        // real effect alone, and the Exit that follows must not trip over it.
        behaviour.AddPLEntity(nullptr);
        EXPECT_EQ(scene.Live(PLENTITY_EFFECT), before + 1);
        // The qualified name calls the base class's Exit directly, without virtual dispatch. The
        // shock behaviour was never entered here, so the test keeps to the part that every
        // behaviour shares.
        behaviour.CQelBehaviorBase::Exit();
        EXPECT_EQ(scene.Live(PLENTITY_EFFECT), before);
        behaviour.AddPLEntity(actor->GetSobProxy()->CreatePLEffect("GME_Owned_B", &at, 0));
    }
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), before);
}

// Kept at namespace scope because the two hook lambdas capture nothing and can reach only names
// like this one. It outlives a single test, so the test that uses it clears it before each part it
// wants to compare.
std::vector<std::string> g_stateHooks;

// A state owns its entities until it exits; its clone takes its fields and
// behaviours but leaves the entities with it; the script hooks see each entry
// and exit; the layer's dump names the current state.
TEST_F(CharStatesTest, AStateOwnsItsEntitiesClonesWithoutThemAndShowsInTheDump)
{
    SQelActionScriptHooks hooks;
    hooks.pfnCharStateEnter = [](unsigned int serial, CQelFSMStateBase* state) {
        g_stateHooks.push_back("enter " + std::to_string(serial) + " " + state->GetStateName());
    };
    hooks.pfnCharStateExit = [](unsigned int serial, CQelFSMStateBase* state) {
        g_stateHooks.push_back("exit " + std::to_string(serial) + " " + state->GetStateName());
    };
    // Linked before the actor is made, otherwise the entry into its first state would go by
    // unrecorded.
    API_LinkActionScriptHooks(hooks);
    g_stateHooks.clear();

    CQelSobActor* actor = Make(2);
    Run(actor, 3, 0.1f);
    ASSERT_EQ(StateId(actor), 3u);
    const std::string serial = std::to_string(actor->GetSerialID());
    // Searched for rather than compared as a whole list, as this part fixes only that the entry
    // into Idle was reported, not what else was.
    EXPECT_NE(std::find(g_stateHooks.begin(), g_stateHooks.end(), "enter " + serial + " State_Idle"), g_stateHooks.end());

    CQelDumpTarget dump(256);
    // The dump is written by the layer, not by the state, and the line is matched with its newline
    // so that a longer state name beginning with the same letters would not pass.
    static_cast<CQelFSMLayer*>(actor->GetFSMLayer())->Dump(dump);
    EXPECT_NE(std::string(dump.GetBuffer()).find("state name : State_Idle\n"), std::string::npos) << dump.GetBuffer();

    CQelFSMStateBase* idle = actor->GetCurrentState();
    const RwV3d at{0.0f, 2.0f, 0.0f};
    // The two effects made below raise this by two. The passing one is not kept by the state, yet
    // it is alive in the scene until it ends by itself, which is why the later check expects
    // before + 2 and not before + 1.
    const int before = scene.Live(PLENTITY_EFFECT);
    idle->AddPLEntity(actor->GetSobProxy()->CreatePLEffect("GME_State_Owned", &at, 0));
    idle->AddPLEntity(nullptr);
    // The entry must exist before the effect of that name is created and handed over, since the
    // state decides on adding whether to keep it. Of the three additions (owned, null, passing)
    // just the first is counted.
    scene.finite["GME_State_Passing"] = 3;
    idle->AddPLEntity(actor->GetSobProxy()->CreatePLEffect("GME_State_Passing", &at, 0));
    EXPECT_EQ(idle->GetPLEntityCount(), 1u) << "an effect that ends by itself is not kept";
    // Gives the state a behaviour of its own, so that comparing the two behaviour counts after the
    // clone is never zero against zero.
    idle->AddBehavior(new CQelBehaviorCharShock);

    // The copy is deliberately made as another state, 7, whose name, id and flags (0x040004ff
    // against 0x02001000) all differ from Idle's. Each equality below can then hold only if Clone
    // overwrote the field.
    CQelFSMStateBase* copy = machines.GetCharAct()->Find(7)->CreateStateFactory();
    idle->Clone(copy);
    EXPECT_STREQ(copy->GetStateName(), "State_Idle");
    EXPECT_EQ(copy->GetStateId(), 3u);
    EXPECT_EQ(copy->GetFlags(), idle->GetFlags());
    EXPECT_EQ(copy->GetActor(), actor);
    EXPECT_EQ(copy->GetBehaviorCount(), idle->GetBehaviorCount());
    // Entities are owned, and a state deletes its own on exit. Were the copy to list them as well,
    // two states would delete the same effect, so Clone hands over everything but these.
    EXPECT_EQ(copy->GetPLEntityCount(), 0u);
    EXPECT_EQ(idle->GetPLEntityCount(), 1u) << "the cloned state keeps its entities";
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), before + 2);
    // Destroying the copy must not touch the effect of the original, which is still needed for the
    // exit check further down.
    copy->DestroyStateFactory(copy);

    // Emptied here so that the whole list can be compared: exactly one exit followed by one entry,
    // in that order.
    g_stateHooks.clear();
    SQelEventSobStateTransition to{actor->GetSerialID(), 4};
    Send(actor, g_EventSobStateTransition, &to);
    ASSERT_EQ(StateId(actor), 4u);
    EXPECT_EQ(scene.Find(PLENTITY_EFFECT, "GME_State_Owned"), nullptr) << "gone with the state's exit";
    EXPECT_EQ(g_stateHooks, (std::vector<std::string>{"exit " + serial + " State_Idle",
                                                      "enter " + serial + " State_Move"}));
    // The hooks are global to the simulation. Linking an empty set stops later tests from writing
    // into this test's list.
    API_LinkActionScriptHooks({});
}

// A rule's animation order plays from its start, looped when asked: an NPC's
// idle kept during a talk runs on, a gesture once.
TEST_F(CharStatesTest, ARuleAnimationOrderPlaysFromItsStartLoopedWhenAsked)
{
    struct Case {
        int loop;
        bool ends;
    };
    // One actor for each case, so the looped order of the first round leaves nothing running for
    // the second.
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.loop);
        CQelSobActor* actor = Make(2);
        // The order is checked on the figure itself, which has to be there: its current key, time
        // and length are read directly below.
        scene.LoadAll();
        auto* proxy = dynamic_cast<CQelSobCharProxy*>(actor->GetSobProxy());
        ASSERT_NE(proxy, nullptr);
        CQelPLCharacter* figure = proxy->GetCharacter();
        ASSERT_NE(figure, nullptr);
        Logic_SetActorAnimation(actor->GetSerialID(), vyr::tools::FigureModelWriter::kIdle, c.loop);
        EXPECT_EQ(figure->GetCurBaseAnimKey(), vyr::tools::FigureModelWriter::kIdle);
        EXPECT_NEAR(figure->GetBaseCurrentAnimTime(), 0.0f, 1e-4f) << "from its start";
        // Asked of the figure instead of written down, and checked to be above zero because the
        // loop below is measured in it; a length of zero would skip the loop and pass the looped
        // case untested.
        const float length = figure->GetBaseDurationAnimTime();
        ASSERT_GT(length, 0.0f);
        bool ended = false;
        // Two and a half lengths carry a looped animation over its seam twice, where a wrongly
        // reported end would show. A single play reaches its end within the first length.
        for (float t = 0.0f; t < 2.5f * length; t += 0.05f) {
            figure->Update(0.05f);
            // Once seen, the end stays noted, even if the figure reports it for a single frame.
            ended = ended || figure->GetBaseCurrentAnimEnd();
        }
        EXPECT_EQ(ended, c.ends);
    }
}

TEST_F(CharStatesTest, EachServerStateGivesANewCharacterItsFirstState)
{
    // Server state -> first client state; a destination move without destinations stands.
    const std::pair<std::uint8_t, std::uint32_t> cases[] = {
        {0, 1},   {1, 45},  {2, 3},   {3, 13},  {4, 41},  {5, 3},   {6, 3},   {7, 4},   {8, 3},
        {9, 17},  {10, 3},  {11, 7},  {12, 42}, {13, 3},  {14, 23}, {15, 29}, {16, 31}, {17, 3},
        {18, 56}, {19, 39}, {20, 25}, {21, 26}, {22, 27}, {23, 36}, {24, 37}, {25, 10}, {26, 11},
        {27, 43}, {28, 44}, {29, 16}, {30, 49}, {31, 3},  {32, 57}, {33, 58},
    };
    // Server and client number their states separately: server 2 is client 3 and server 3 is
    // client 13. No detail bytes are given in this loop, which decides some rows: a move along
    // destinations (8) has none and so stands, and a follow (9) is a plain one, 17, while the
    // detail built further down turns the same 9 into 28.
    for (auto [server, first] : cases) {
        CQelSobActor* actor = Make(server);
        EXPECT_EQ(StateId(actor), first) << "server state " << int{server};
    }
    // 34 is the first id after the table's last, 33. The actor is still made; StateId gives 0 for
    // one without a state.
    EXPECT_EQ(StateId(Make(34)), 0u) << "an unknown server state makes no state";

    // A move in direction 26 (forward, turning) runs forward; a follow for a skill closes in to skill range.
    CQelSobActor* moveStep = Make(7, {0, 2, 0}, {1, 26});
    // The two detail bytes are the pace and the direction key. Pace 1 arrives as it is, while key
    // 26 is reduced to the plain forward key 1 in the move flags.
    const SMoveStuff& move = moveStep->GetBehaviorData()->sMoveStuff;
    EXPECT_EQ(move.byType, QEL_MOVE_TYPE_DIRECTION);
    EXPECT_EQ(move.byMoveFlags, 1);
    EXPECT_EQ(move.byPace, 1);
    // Layout of a follow's detail as used here: the target's serial in bytes 0 to 3 and the reason
    // in byte 8, where 2 means for a skill. The serial is copied with memcpy, since a byte buffer
    // gives no promise of alignment.
    std::vector<std::uint8_t> follow(10, 0);
    const std::uint32_t target = 900;
    std::memcpy(follow.data(), &target, 4);
    follow[8] = 2;
    CQelSobActor* follower = Make(9, {0, 2, 0}, follow);
    EXPECT_EQ(StateId(follower), 28u);
    EXPECT_EQ(follower->GetBehaviorData()->sMoveStuff.hFollowSerialId, 900u);
}

TEST_F(CharStatesTest, ANewCharacterIsHiddenUntilTheGroundIsKnownThenFadesInAndStands)
{
    // Created at height 5 over ground at height 2, so the height after the spawn begins tells
    // whether the actor was really put down or just left where the server placed it.
    CQelSobActor* actor = Make(0, {0.0f, 5.0f, 0.0f});
    CQelSobProxy* proxy = actor->GetSobProxy();
    ASSERT_EQ(StateId(actor), 1u);
    EXPECT_FALSE(actor->IsVisible()) << "hidden while created";
    Run(actor, 1, 0.1f);
    EXPECT_EQ(StateId(actor), 1u) << "one measure of the ground is not enough";
    // The second measure lets the creation end, and the spawn begins within this same frame. That
    // is why the next step runs nine frames and not ten to reach the middle of the fade.
    Run(actor, 1, 0.1f);
    ASSERT_EQ(StateId(actor), 2u);
    EXPECT_FLOAT_EQ(actor->GetPosition().y, 2.0f) << "put on the ground";
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Spawn1"), 1);
    Run(actor, 9, 0.1f); // with the frame it began on, 1.0 s of the 2.0 s fade
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_NEAR(proxy->GetAlpha(), 127, 3) << "half blended";
    // 1.0 s plus 1.2 s is 2.2 s, past the end of the 2.0 s fade with two frames to spare for
    // rounding.
    Run(actor, 12, 0.1f);
    EXPECT_EQ(StateId(actor), 3u) << "the spawn is over";
    EXPECT_EQ(proxy->GetAlpha(), 255);

    // A short spawn fades in 0.2 s with its own effect; a hidden one shows nothing.
    CQelSobActor* quick = Make(0, {0, 2, 0}, {3});
    // The two frames are the two ground measures that each creation needs. Three more then make
    // 0.3 s, beyond the 0.2 s of the short fade.
    Run(quick, 2, 0.1f);
    ASSERT_EQ(StateId(quick), 2u);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Spawn2"), 1);
    Run(quick, 3, 0.1f);
    EXPECT_EQ(StateId(quick), 3u);
    // Two of the three frames go to the ground measures; the third is enough to reach Idle, as a
    // hidden spawn has no fade to wait for. The count of 1 below is still the first actor's
    // effect; another one would make it 2.
    CQelSobActor* hidden = Make(0, {0, 2, 0}, {8});
    Run(hidden, 3, 0.1f);
    EXPECT_EQ(StateId(hidden), 3u);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Spawn1"), 1) << "no effect for the hidden spawn";
}

// Another player spawning in water appears at its swimming height, the
// water's surface less an adult's depth, not on the bed; shallow water leaves it on
// the ground.
TEST_F(CharStatesTest, APlayerSpawningInWaterAppearsAtItsSwimmingHeight)
{
    // Worked through with the adult's depth of 1.48 and the ground at 2.0: water at 2.5 gives a
    // swimming height of 1.02, below the ground, so the ground wins; water at 10 gives 8.52, above
    // the ground, so the player floats there.
    const struct {
        const char* name;
        float (*water)(const RwV3d&);
        float height;
    } cases[] = {
        {"no water", [](const RwV3d&) { return -100.0f; }, 2.0f},
        {"shallow water", [](const RwV3d&) { return 2.5f; }, 2.0f},
        {"deep water", [](const RwV3d&) { return 10.0f; }, 10.0f - 1.48f},
    };
    for (const auto& c : cases) {
        // Set before the player is created, because the height is chosen on the way into the
        // spawn.
        scene.water = c.water;
        sPC_BRIEF brief{};
        // The depth depends on the body's age, so the brief has to say adult for 1.48 to be the
        // figure subtracted.
        brief.bIsAdult = 1;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 0;
        auto* player = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, ++serial, {0.0f, 5.0f, 0.0f}, {0, 0, 1}, &brief, &state, 0));
        ASSERT_NE(player, nullptr) << c.name;
        // Stops in the very frame the spawn begins, so the height is read before anything else can
        // move the player. The bound of 20 turns a spawn that never comes into a failed ASSERT
        // instead of an endless loop.
        for (int frame = 0; frame < 20 && StateId(player) != 2u; ++frame)
            Run(player, 1, 0.1f);
        ASSERT_EQ(StateId(player), 2u) << c.name << ": spawning";
        EXPECT_NEAR(player->GetPosition().y, c.height, 1e-4f) << c.name;
    }
}

// Another player's pet spawns at a tenth of its size and grows to it over its
// one-second fade, and stands at its full size once the spawn is over.
TEST_F(CharStatesTest, APetGrowsToItsSizeWhileItFadesIn)
{
    // The pet belongs to an owner serial that is not the avatar's, and its state carries the same
    // height as the creation call, so ground and server agree and only the size is under test.
    sSUMMON_PET_BRIEF brief{};
    brief.hOwner = 4242;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 0;
    state.sCharStateBase.vCurLoc[1] = 2.0f;
    auto* pet = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobPetCreate(5, ++serial, {0.0f, 2.0f, 0.0f}, {0, 0, 1}, 0, &brief, &state));
    ASSERT_NE(pet, nullptr);
    CQelSobProxy* proxy = pet->GetSobProxy();
    ASSERT_NE(proxy, nullptr);
    float scale = 0.0f;
    for (int frame = 0; frame < 20 && StateId(pet) != 2u; ++frame)
        Run(pet, 1, 0.1f);
    ASSERT_EQ(StateId(pet), 2u) << "spawning";
    // Half a second into a fade of one second. Even growth from 0.1 to 1 would give about 0.55, or
    // 0.64 with the frame the spawn began on; the bounds 0.3 and 0.8 leave room for both and still
    // exclude the start and the full size.
    Run(pet, 5, 0.1f);
    scale = proxy->GetScale();
    EXPECT_GT(scale, 0.3f) << "grown part of the way";
    EXPECT_LT(scale, 0.8f) << "not yet at its size";
    // Up to four seconds, far more than the fade needs; the loop ends as soon as the state
    // changes.
    for (int frame = 0; frame < 40 && StateId(pet) == 2u; ++frame)
        Run(pet, 1, 0.1f);
    EXPECT_NE(StateId(pet), 2u) << "the spawn is over";
    EXPECT_FLOAT_EQ(proxy->GetScale(), 1.0f);
}

// Another player stands where the server puts it, in the air too; a monster
// is put on the ground beneath its point.
TEST_F(CharStatesTest, APlayerIsCreatedWhereTheServerSaysAndAMonsterOnTheGround)
{
    // Both bodies use server state 3, which skips the spawn, and no frame is run. The heights read
    // below are thus what the creation itself set: 5 for the player, 2 for the monster from the
    // same point.
    sPC_BRIEF brief{};
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 3;
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, ++serial, {0.0f, 5.0f, 0.0f}, {0, 0, 1}, &brief,
                                                            &state, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetPosition().y, 5.0f);
    CQelSob* monster =
        CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {0.0f, 5.0f, 0.0f}, {0, 0, 1}, nullptr, &state, 0);
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(monster->GetPosition().y, 2.0f);
}

// A monster takes the size its record gives it when it is created.
TEST_F(CharStatesTest, AMonsterTakesItsRecordsSize)
{
    TempFolder tmp{"vyr_mob_scale_", TempFolder::Stay};
    // Joining an empty name to the path leaves a separator at its end, so that appending the file
    // name by plain string addition lands inside the folder.
    const std::string at = (tmp.Path() / "").string();
    // Two records, one enlarged and one of size 1, so that a scale applied to every monster alike
    // would fail one of them.
    ASSERT_TRUE(testtables::WriteTable("CMobTable", at + "table_mob_data",
                                       {{"Tblidx", "Validity_Able", "Scale"}, {{"31", "1", "2.5"}, {"32", "1", "1"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_MOB, "table_mob_data"}}, at));
    // Declared after the container it refers to, so it goes out of use first when the test ends
    // and never points at a destroyed container.
    const sltest::TablesInUse inUse(tables);
    for (const auto& [tblidx, scale] : {std::pair{31u, 2.5f}, std::pair{32u, 1.0f}}) {
        // The index in the brief is the link to the record: 31 must give 2.5 and 32 must give 1.
        sMOB_BRIEF brief{};
        brief.tblidx = tblidx;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 3;
        CQelSob* monster =
            CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {0.0f, 2.0f, 0.0f}, {0, 0, 1}, &brief, &state, 0);
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(monster->GetSobProxy(), nullptr);
        EXPECT_FLOAT_EQ(monster->GetSobProxy()->GetScale(), scale) << tblidx;
    }
}

// The gap to the ground decides on entry into Idle: 0.05 is a slip, during which orders are taken
// at once, while 0.2 is a real fall, during which they wait.
TEST_F(CharStatesTest, AnActorEnteringIdleAboveTheGroundSlipsOrFallsOntoIt)
{
    for (auto [height, idleState] : {std::pair{0.05f, STATE_IDLE_SLIPPING}, std::pair{0.2f, STATE_IDLE_TOPDOWN}}) {
        // A new actor stands on the ground; this one is lifted off it.
        CQelSobActor* actor = Make(6);
        const RwV3d above{0.0f, 2.0f + height, 0.0f};
        actor->SetPosition(&above);
        actor->SetFlags(actor->GetFlags() | 0x800); // lands on the ground it stands over
        // The actor is already in Idle, but the height is judged on entry. Sending it into Idle
        // again makes the state look at the new position.
        SQelEventSobStateTransition again{actor->GetSerialID(), 3};
        Send(actor, g_EventSobStateTransition, &again);
        auto* idle = dynamic_cast<CQelFSMCharActIdleState*>(actor->GetCurrentState());
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->GetIdleState(), idleState) << height;
        // Moves that come while falling wait for the landing.
        SQelEventKeyboardMove keys{1, 0, 0.0f};
        // The same key gives two results: a slipping actor starts to move at once, a falling one
        // has the order queued until it lands.
        const int result = Send(actor, g_EventKeyboardMove, &keys);
        EXPECT_EQ(result, idleState == STATE_IDLE_TOPDOWN ? FSM_RESULT_QUEUE : FSM_RESULT_TRANSITION) << height;
    }
    CQelSobActor* faller = Make(6);
    // 0.2 above the ground again, this time run in fine steps of 0.01 s to look at the duration of
    // the fall.
    const RwV3d above{0.0f, 2.2f, 0.0f};
    faller->SetPosition(&above);
    faller->SetFlags(faller->GetFlags() | 0x800);
    SQelEventSobStateTransition again{faller->GetSerialID(), 3};
    Send(faller, g_EventSobStateTransition, &again);
    // Gravity 11: 0.2 units take about 0.19 s, whatever the frame.
    Run(faller, 10, 0.01f);
    // The fall lasts sqrt(2 * 0.2 / 11), about 0.19 s. After 0.10 s the actor has dropped some
    // 0.055 and is still in the air; the 15 further frames bring it to 0.25 s, well past the
    // landing.
    EXPECT_GT(faller->GetPosition().y, 2.0f);
    Run(faller, 15, 0.01f);
    EXPECT_FLOAT_EQ(faller->GetPosition().y, 2.0f);
    auto* idle = dynamic_cast<CQelFSMCharActIdleState*>(faller->GetCurrentState());
    ASSERT_NE(idle, nullptr);
    EXPECT_NE(idle->GetIdleState(), STATE_IDLE_TOPDOWN);
}

// One actor is led through a series of states, so the order of the messages matters: each
// expectation rests on the state the previous message left. The result code tells whether a
// message was let through, stopped or answered with a change of state.
TEST_F(CharStatesTest, TheBaseReactionsLetThroughStopOrChangeByTheStatesFlags)
{
    CQelSobActor* actor = Make(2);
    ASSERT_EQ(StateId(actor), 3u);
    // Carries just the serial and is used again for the skill cancels further down.
    SQelEventSobSerial nothing{actor->GetSerialID()};
    EXPECT_EQ(Send(actor, g_EventSobGotFocus, &nothing), FSM_RESULT_PASS) << "a message no procedure takes";

    SQelEventKeyboardMove forward{1, 0, 0.0f};
    EXPECT_EQ(Send(actor, g_EventKeyboardMove, &forward), FSM_RESULT_TRANSITION);
    ASSERT_EQ(StateId(actor), 4u);
    // The same key again while moving by keyboard only turns the actor.
    SQelEventKeyboardMove turn{1, 1, 90.0f};
    // Blocked here means dealt with in place, not refused: the direction has changed to 90
    // degrees, which from facing +z is +x.
    EXPECT_EQ(Send(actor, g_EventKeyboardMove, &turn), FSM_RESULT_BLOCK);
    EXPECT_EQ(StateId(actor), 4u);
    EXPECT_NEAR(actor->GetDirection().x, 1.0f, 1e-4f);
    // A click while moving changes the goal in place.
    SQelEventTerrainClick click{{5.0f, 2.0f, 5.0f}, 1};
    // Let through although it was acted upon: the move's type and goal are rewritten while the
    // state stays 4, so no exit and entry take place.
    EXPECT_EQ(Send(actor, g_EventTerrainClick, &click), FSM_RESULT_PASS);
    EXPECT_EQ(StateId(actor), 4u);
    EXPECT_EQ(actor->GetBehaviorData()->sMoveStuff.byType, QEL_MOVE_TYPE_DESTINATION);
    EXPECT_FLOAT_EQ(actor->GetBehaviorData()->sMoveStuff.vDest.z, 5.0f);
    EXPECT_EQ(Send(actor, g_EventKeyboardMoveStop, nullptr), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 3u);

    // Heading: refused where turning is locked, at once otherwise.
    SQelEventInputChangeHeading heading{1, 0, 45.0f, 0, 0.0f};
    // The result code is the same whether the turn was made or refused; bSuccess in the payload is
    // what tells the two apart.
    EXPECT_EQ(Send(actor, g_EventInputChangeHeading, &heading), FSM_RESULT_BLOCK);
    EXPECT_EQ(heading.bSuccess, 1);
    SQelEventSobStateTransition toDie{actor->GetSerialID(), 41};
    Send(actor, g_EventSobStateTransition, &toDie);
    // Reset to 1 before the second try, so that the 0 read afterwards must have been written by
    // the receiver.
    heading.bSuccess = 1;
    EXPECT_EQ(Send(actor, g_EventInputChangeHeading, &heading), FSM_RESULT_BLOCK);
    EXPECT_EQ(heading.bSuccess, 0) << "no turning while dead";
    EXPECT_EQ(Send(actor, g_EventKeyboardMove, &forward), FSM_RESULT_BLOCK);

    // The dead ignore a skill's cancel; the server's next state moves them on. Elsewhere
    // a skill cancel hands the next state to the agent: Idle, its default.
    EXPECT_EQ(Send(actor, g_EventSobSkillCancel, &nothing), FSM_RESULT_BLOCK);
    EXPECT_EQ(StateId(actor), 41u);
    SQelEventSobStateTransition toIdle{actor->GetSerialID(), 3};
    Send(actor, g_EventSobStateTransition, &toIdle);
    // The transition is reported even though the actor ends in the state it was in: the agent was
    // asked for a next state and chose Idle.
    EXPECT_EQ(Send(actor, g_EventSobSkillCancel, &nothing), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 3u);
    // Sitting down, then standing up.
    SQelEventSobSit sit{actor->GetSerialID(), 1};
    EXPECT_EQ(Send(actor, g_EventSobSit, &sit), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 12u);
    EXPECT_EQ(Send(actor, g_EventSobSit, &sit), FSM_RESULT_BLOCK) << "already sitting down";
    // The same message serves both ways. With the flag cleared it moves the actor out of sitting
    // down into 14, standing up, and not straight to Idle.
    sit.bSitDown = 0;
    EXPECT_EQ(Send(actor, g_EventSobSit, &sit), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 14u);
}

// The two actors differ in the server state they were made with, 23 against 2. The same hit is
// stopped by the first, which ends in client state 3, and knocks the second down. Mind the two
// meanings of 23: a server state in Make, the client's knock-down state in the last check.
TEST_F(CharStatesTest, AHitInTheComboStateNeverChangesTheState)
{
    CQelSobActor* actor = Make(23);
    ASSERT_EQ(StateId(actor), 36u);
    SQelEventSobStateTransition toIdle{actor->GetSerialID(), 3};
    Send(actor, g_EventSobStateTransition, &toIdle);
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = actor->GetSerialID();
    // The hit's behaviour sits in the packed word from bit 6 upwards, so 2 becomes 128. The
    // operand is widened first, so the shift is done in 64 bits.
    hit.sHitStuff.uiHitWord = std::uint64_t{2} << 6; // a knock-down
    EXPECT_EQ(Send(actor, g_EventSobHit, &hit), FSM_RESULT_BLOCK);
    EXPECT_EQ(StateId(actor), 3u);

    CQelSobActor* standing = Make(2);
    EXPECT_EQ(Send(standing, g_EventSobHit, &hit), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(standing), 23u);
}

// Ground moves: a server move to a destination, along path nodes, by keys.
class GroundMoveTest : public CharStatesTest
{
protected:
    // Builds a server move of type 1, to a destination, starting where the actor stands. The
    // message only points at the caller's nodes, so their vector must live until it has been sent,
    // and the count is held in one byte, which limits a path to 255 nodes. Without nodes both
    // fields keep the zero of the initialiser.
    static SQelEventSobMove DestMove(CQelSobActor* actor, RwV3d dest, std::vector<RwV3d>* nodes = nullptr)
    {
        SQelEventSobMove move{};
        move.hSerialId = actor->GetSerialID();
        move.uiMoveType = 1;
        move.vCurrLoc = actor->GetPosition();
        move.vDest = dest;
        move.byFormFlag = QEL_MOVE_PACE_RUN;
        if (nodes) {
            move.byPathNodeNum = static_cast<std::uint8_t>(nodes->size());
            move.pPathNode = nodes->data();
        }
        return move;
    }
    // Distance on the ground plane; the height is left out, as the ground decides it.
    static float Flat(RwV3d a, RwV3d b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(GroundMoveTest, ADestinationCloserThanAStepEndsTheMoveWithoutMoving)
{
    CQelSobActor* actor = Make(2);
    SQelEventSobMove move = DestMove(actor, {0.03f, 2.0f, 0.0f});
    // The order is accepted and the state does change; that the goal is too close is found only in
    // the first update. That is why the check for 4 comes before the frame and the check for 3
    // after it.
    EXPECT_EQ(Send(actor, g_EventSobMove, &move), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 4u);
    Run(actor, 1, 0.1f);
    EXPECT_EQ(StateId(actor), 3u) << "done at once: back to standing";
    EXPECT_FLOAT_EQ(actor->GetPosition().x, 0.0f);
}

TEST_F(GroundMoveTest, APathVisitsEachNodeInTurnAndEndsOnTheLast)
{
    CQelSobActor* actor = Make(2);
    // Two right-angled corners with legs of 3, 4 and 4 units. Corners matter: an actor that cut
    // one or ran past it would never be within 1e-4 of the node.
    std::vector<RwV3d> nodes{{3.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 4.0f}, {-1.0f, 2.0f, 4.0f}};
    SQelEventSobMove move = DestMove(actor, nodes.back(), &nodes);
    Send(actor, g_EventSobMove, &move);
    std::vector<RwV3d> walk{actor->GetPosition()};
    std::size_t next = 0;
    // At most 200 frames, about 6.7 s, so a walk that never ends fails the state check below
    // instead of hanging.
    for (int frame = 0; frame < 200 && StateId(actor) == 4u; ++frame) {
        Run(actor, 1, 1.0f / 30.0f);
        const RwV3d pos = actor->GetPosition();
        walk.push_back(pos);
        // Compares with the next expected node only, so nodes count just in their order. The tight
        // tolerance asks the walk to stop a frame's step on the node itself and not to carry the
        // rest of the step around the corner.
        if (next < nodes.size() && Flat(pos, nodes[next]) < 1e-4f)
            ++next;
        EXPECT_FLOAT_EQ(pos.y, 2.0f) << "on the ground";
    }
    EXPECT_EQ(next, nodes.size()) << "every node was stood on, in order";
    EXPECT_EQ(StateId(actor), 3u);
    EXPECT_LT(Flat(actor->GetPosition(), nodes.back()), 1e-4f) << "on the last node, not short of it";
    // The walk, drawn from above: one dot a frame.
    std::vector<std::uint8_t> image(128 * 128 * 3, 255);
    for (const RwV3d& p : walk) {
        // Twelve pixels a unit with the origin in the middle, and z pointing up the image: the
        // corner at (3, 4) falls on pixel (100, 16). Clearing red and green leaves a blue dot;
        // points outside the image are skipped.
        const int x = static_cast<int>(64 + p.x * 12), y = static_cast<int>(64 - p.z * 12);
        if (x >= 0 && x < 128 && y >= 0 && y < 128)
            image[(y * 128 + x) * 3] = image[(y * 128 + x) * 3 + 1] = 0;
    }
    const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/ground_move_path.png";
    EXPECT_NE(stbi_write_png(path.c_str(), 128, 128, 3, image.data(), 128 * 3), 0);
}

TEST_F(GroundMoveTest, ADashRunsAtDashSpeedSlowsNearItsEndAndStopsOnlyWithItsAnimation)
{
    // The server's dash: forward (key 1) to (0, 2, 12).
    std::vector<std::uint8_t> detail(13, 0);
    // The detail holds the key in byte 0 and the destination as three floats from byte 1, 13 bytes
    // in all. The floats start at an odd offset, so they are copied and not written through a
    // pointer.
    detail[0] = 1;
    const float dest[3] = {0.0f, 2.0f, 12.0f};
    std::memcpy(detail.data() + 1, dest, sizeof dest);
    CQelSobActor* actor = Make(11, {0.0f, 2.0f, 0.0f}, detail);
    Run(actor, 1, 1.0f / 30.0f);
    ASSERT_EQ(StateId(actor), 7u);
    // This key is also the one the end message below has to name for the dash to stop.
    EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), 35u);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_001"), 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_001_02"), 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_DashLine"), 0) << "the dash line is the avatar's";
    const float speed = Logic_GetDashSpeed(actor);
    const float start = actor->GetPosition().z;
    // Three frames of a thirtieth make 0.1 s, taken early in the dash, where it still runs at full
    // speed.
    Run(actor, 3, 1.0f / 30.0f);
    EXPECT_NEAR(actor->GetPosition().z - start, speed * 0.1f, 1e-3f);
    for (int frame = 0; frame < 200 && actor->GetPosition().z < 12.0f - 1e-4f; ++frame)
        Run(actor, 1, 1.0f / 30.0f);
    EXPECT_NEAR(actor->GetPosition().z, 12.0f, 1e-3f);
    EXPECT_FLOAT_EQ(actor->GetPosition().y, 2.0f);
    // A further second after arrival, without any animation end sent, shows that reaching the goal
    // alone does not finish the dash.
    Run(actor, 30, 1.0f / 30.0f);
    EXPECT_EQ(StateId(actor), 7u) << "arrived, the dash waits for its animation";
    SQelEventAnimEnd end{actor->GetSerialID(), 35, 0};
    Send(actor, g_EventAnimEnd, &end);
    // The end message is only noted; the state changes in the update that follows it.
    Run(actor, 1, 1.0f / 30.0f);
    EXPECT_EQ(StateId(actor), 3u);

    // A move ordered during a dash waits for it; in its last phase the waiting order ends the dash.
    CQelSobActor* second = Make(11, {0.0f, 2.0f, 0.0f}, detail);
    Run(second, 2, 1.0f / 30.0f);
    ASSERT_EQ(StateId(second), 7u);
    SQelEventKeyboardMove forward{1, 0, 0.0f};
    // The order is neither refused nor carried out. No animation end is ever sent to this second
    // actor, so the waiting order is the only thing that can end its dash.
    EXPECT_EQ(Send(second, g_EventKeyboardMove, &forward), FSM_RESULT_QUEUE);
    EXPECT_EQ(StateId(second), 7u);
    for (int frame = 0; frame < 200 && StateId(second) == 7u; ++frame)
        Run(second, 1, 1.0f / 30.0f);
    // Looser than the check on the first dash, because the order may take over in the last phase,
    // a little before the exact goal.
    EXPECT_NEAR(second->GetPosition().z, 12.0f, 0.5f) << "the dash ran to its end first";
    EXPECT_NE(StateId(second), 7u) << "the waiting order ended the dash in its last phase, without its animation";
}

TEST_F(GroundMoveTest, AKeyboardDashGoesAlongTheFacingOrItsSidesAndAMouseDashStopsAtTheClick)
{
    // A key with the unit direction it should give for an actor facing +z: 1 ahead, 2 back, 3
    // towards +x, 4 towards -x.
    struct Case {
        std::uint32_t key;
        float x, z;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 0, -1}, Case{3, 1, 0}, Case{4, -1, 0}}) {
        CQelSobActor* actor = Make(2);
        Run(actor, 3, 0.1f);
        ASSERT_EQ(StateId(actor), 3u);
        // The reach ahead differs from the shared reach back and to the sides, so the expected
        // distance is asked for by key. As the actor stands at the origin, direction times reach
        // is the destination itself.
        const float reach =
            c.key == 1 ? Logic_GetMaxDashDistanceForward(actor) : Logic_GetMaxDashDistanceBackLeftRight(actor);
        SQelEventKeyboardDashMove dash{c.key};
        EXPECT_EQ(Send(actor, g_EventKeyboardDashMove, &dash), FSM_RESULT_TRANSITION);
        EXPECT_EQ(StateId(actor), 7u);
        const SMoveStuff& move = actor->GetBehaviorData()->sMoveStuff;
        EXPECT_EQ(move.byType, QEL_MOVE_TYPE_DASH);
        EXPECT_NEAR(move.vDest.x, c.x * reach, 1e-4f) << c.key;
        EXPECT_NEAR(move.vDest.z, c.z * reach, 1e-4f) << c.key;
    }
    CQelSobActor* actor = Make(2);
    Run(actor, 3, 0.1f);
    SQelEventMouseDashMove click{0.0f, {3.0f, 2.0f, 0.0f}};
    Send(actor, g_EventMouseDashMove, &click);
    const SMoveStuff& move = actor->GetBehaviorData()->sMoveStuff;
    EXPECT_FLOAT_EQ(move.vDest.x, 3.0f) << "a click within reach is the destination";
    EXPECT_NEAR(actor->GetDirection().x, 1.0f, 1e-5f) << "turned to it";
    // Used twice. For the actor already dashing it is blocked; for a fresh one it is cut. The
    // point lies behind that actor, yet the forward reach applies, since a mouse dash first turns
    // to the click and then runs ahead.
    SQelEventMouseDashMove far{0.0f, {0.0f, 2.0f, -500.0f}};
    EXPECT_EQ(Send(actor, g_EventMouseDashMove, &far), FSM_RESULT_BLOCK) << "no new dash while one runs";
    CQelSobActor* other = Make(2);
    Run(other, 3, 0.1f);
    Send(other, g_EventMouseDashMove, &far);
    EXPECT_NEAR(other->GetBehaviorData()->sMoveStuff.vDest.z, -Logic_GetMaxDashDistanceForward(other), 1e-3f)
        << "a far click is cut to the dash's reach";
}

TEST_F(GroundMoveTest, AnothersMoveCorrectionsQueueWithItsKeyAndItsStopClearsThem)
{
    CQelSobActor* actor = Make(2);
    // Thirty units away, so the move is still running when the corrections and the stop arrive.
    SQelEventSobMove move = DestMove(actor, {0.0f, 2.0f, 30.0f});
    Send(actor, g_EventSobMove, &move);
    ASSERT_EQ(StateId(actor), 4u);
    // The low byte of the flags is empty and the upper three carry a pattern. On queueing, the low
    // byte is replaced by the key of the running move while 0xAABBCC stays as it came.
    SQelEventSobMoveSync sync{actor->GetSerialID(), {1, 2, 3}, {0, 0, 1}, 0xAABBCC00};
    Send(actor, g_EventSobMoveSync, &sync);
    Send(actor, g_EventSobMoveSync, &sync);
    // A reference into the behaviour data, so the last check sees the same queue after the stop
    // has emptied it. The size is asserted before front and back are used, which an empty deque
    // does not allow.
    const SMoveSyncStuff& queue = actor->GetBehaviorData()->sMoveSyncStuff;
    ASSERT_EQ(queue.m_dequeMoveSync.size(), 2u);
    EXPECT_EQ(queue.m_dequeMoveSync.back()->uiMoveFlags & 0xFFu, actor->GetBehaviorData()->sMoveStuff.byMoveFlags);
    EXPECT_EQ(queue.m_dequeMoveSync.back()->uiMoveFlags >> 8, 0xAABBCCu) << "only the first byte is the key";
    EXPECT_FLOAT_EQ(queue.m_dequeMoveSync.front()->vLoc.z, 3.0f);
    SQelEventSobMoveStop stop{};
    stop.hSerialId = actor->GetSerialID();
    stop.vLoc = actor->GetPosition();
    stop.vDir = {0, 0, 1};
    Send(actor, g_EventSobMoveStop, &stop);
    EXPECT_TRUE(queue.m_dequeMoveSync.empty());
}

TEST_F(GroundMoveTest, AServerAccelerationChangesStateOnlyFromFlyingAndAnItemCastWritesItsRecord)
{
    CQelSobActor* actor = Make(2);
    Run(actor, 3, 0.1f);
    ASSERT_EQ(StateId(actor), 3u);
    SQelEventSobAirAccel accel{actor->GetSerialID(), 1, QEL_MOVE_PACE_AIR_ACCEL, {0, 5, 0}, {1, 0, 0}};
    EXPECT_EQ(Send(actor, g_EventSobAirAccel, &accel), FSM_RESULT_PASS) << "standing: no pace to change";
    EXPECT_EQ(StateId(actor), 3u);
    // Only the pace is changed; the state is still Idle. That the same message now causes a
    // transition shows that the pace in the behaviour data, not the state, decides whether an
    // acceleration is taken.
    actor->GetBehaviorData()->sMoveStuff.byPace = QEL_MOVE_PACE_FLY;
    EXPECT_EQ(Send(actor, g_EventSobAirAccel, &accel), FSM_RESULT_TRANSITION);
    EXPECT_EQ(StateId(actor), 58u);
    EXPECT_NEAR(actor->GetDirection().x, 1.0f, 1e-5f);
    EXPECT_EQ(actor->GetBehaviorData()->sMoveStuff.byForm, QEL_MOVE_FORM_FLYING);

    CQelSobActor* caster = Make(2);
    Run(caster, 3, 0.1f);
    SQelEventSobItemCasting casting{caster->GetSerialID(), 42, 7, 0.5f, 2.0f};
    Send(caster, g_EventSobItemCasting, &casting);
    EXPECT_EQ(StateId(caster), 39u);
    // The item's cast uses the skill record: target 42, table index 7, 0.5 s done out of 2.0 s. No
    // skill object stands behind it, so its serial is set to all ones instead of keeping a value
    // from an earlier skill.
    const SSkillStuff& skill = caster->GetBehaviorData()->sSkillStuff;
    EXPECT_EQ(skill.hTargetSerialId, 42u);
    EXPECT_EQ(skill.uiSkillTblId, 7u);
    EXPECT_EQ(skill.hSkillSerialId, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(skill.fCurrCastingTime, 0.5f);
    EXPECT_FLOAT_EQ(skill.fMaxCastingTime, 2.0f);
}

TEST_F(GroundMoveTest, TheStateTestsNameIdleAndMovingStatesAndAQueuedClickWaitsInTheAgent)
{
    // With no state at all both tests answer yes, so the two are not opposites: a caller that may
    // hold a null state cannot conclude from one answer that the other is no.
    EXPECT_TRUE(FSMUtil_IsIdle(nullptr));
    EXPECT_TRUE(FSMUtil_IsMove(nullptr));
    CQelSobActor* actor = Make(2);
    Run(actor, 3, 0.1f);
    EXPECT_TRUE(FSMUtil_IsIdle(actor->GetCurrentState()));
    EXPECT_FALSE(FSMUtil_IsMove(actor->GetCurrentState()));
    SQelEventSobMove move = DestMove(actor, {0.0f, 2.0f, 30.0f});
    Send(actor, g_EventSobMove, &move);
    EXPECT_TRUE(FSMUtil_IsMove(actor->GetCurrentState()));
    EXPECT_FALSE(FSMUtil_IsIdle(actor->GetCurrentState()));
    EXPECT_TRUE(FSMUtil_IsStandingAdjustMoveClass(actor)) << "a monster";
    CQelFSMAgent* agent = static_cast<CQelFSMLayer*>(actor->GetFSMLayer())->GetFSMAgent();
    EXPECT_FALSE(agent->IsQueuingEventExist());
    // Queued orders are held by the agent, not by the state. The second order takes the place of
    // the first, so there is still one waiting and not a line of them.
    AgentQueuingTerrainClick(agent, {1, 2, 3});
    EXPECT_TRUE(agent->IsQueuingEventExist());
    AgentQueuingKeyboardMove(agent, 1);
    EXPECT_TRUE(agent->IsQueuingEventExist()) << "the latest order replaces the one before";
}

TEST_F(GroundMoveTest, KeysMoveAtRunSpeedOverTimeWhateverTheFramesAndALongFrameMovesAsAShortOne)
{
    CQelSobActor* actor = Make(2);
    const float speed = Logic_GetFrontRunSpeed(actor);
    SQelEventKeyboardMove forward{1, 0, 0.0f};
    Send(actor, g_EventKeyboardMove, &forward);
    ASSERT_EQ(StateId(actor), 4u);
    // A frame of 16.67 ms cut to 16 ms would add up to 960 ms over 60 frames, the 4% of the
    // message below. The fraction therefore has to be kept from frame to frame.
    Run(actor, 60, 1.0f / 60.0f);
    EXPECT_NEAR(actor->GetPosition().z, speed * 1.0f, 1e-3f) << "whole milliseconds alone fall 4% short";
    const float before = actor->GetPosition().z;
    // One frame of a whole second moves the actor by speed * 0.2 and not by speed * 1.0, so a
    // hitch does not throw it far ahead.
    Run(actor, 1, 1.0f);
    EXPECT_NEAR(actor->GetPosition().z - before, speed * 0.2f, 1e-3f) << "a frame counts for 0.2 s at most";
}

TEST_F(GroundMoveTest, AServerPositionTenAwayIsMadeUpInASecondAndAHundredAwayNotAtAll)
{
    // The offset is put into the server's start position while the actor really stands at x 0. Ten
    // units are spread over the first second; a hundred are taken as too far and dropped, leaving
    // x at 0.
    for (auto [offset, madeUp] : {std::pair{10.0f, 10.0f}, std::pair{100.0f, 0.0f}}) {
        CQelSobActor* actor = Make(2);
        const float speed = Logic_GetFrontRunSpeed(actor);
        SQelEventSobMove move{};
        move.hSerialId = actor->GetSerialID();
        // Type 0 is a move by direction and key, without a destination, so the actor keeps running
        // along +z for as long as the test lasts.
        move.uiMoveType = 0;
        move.vCurrLoc = {offset, 2.0f, 0.0f};
        move.vDir = {0.0f, 0.0f, 1.0f};
        move.byMoveFlags = 1;
        move.byFormFlag = QEL_MOVE_PACE_RUN;
        Send(actor, g_EventSobMove, &move);
        // Five frames of 0.2 s are one second, each just at the longest time a frame may count
        // for. The gap lies along x and the run along z, so the two can be checked apart: z gains
        // the full speed in both cases.
        Run(actor, 5, 0.2f);
        EXPECT_NEAR(actor->GetPosition().x, madeUp, 1e-3f) << offset;
        EXPECT_NEAR(actor->GetPosition().z, speed, 1e-3f) << offset;
    }
}

// A position the server gives while the move runs is made up over the next second on top of the move, as the
// one it started with; a body this client moves itself takes no correction.
TEST_F(GroundMoveTest, AServerPositionDuringTheMoveIsMadeUpInASecondUnlessTheClientMovesIt)
{
    // The same correction is sent to two actors that differ only in the client-controlled flag.
    for (auto [controlled, madeUp] : {std::pair{false, 10.0f}, std::pair{true, 0.0f}}) {
        CQelSobActor* actor = Make(2);
        if (controlled)
            actor->SetFlags(actor->GetFlags() | SLFLAG_CLIENT_CONTROLLED);
        const float speed = Logic_GetFrontRunSpeed(actor);
        SQelEventSobMove move{};
        move.hSerialId = actor->GetSerialID();
        move.uiMoveType = 0;
        move.vCurrLoc = actor->GetPosition();
        move.vDir = {0.0f, 0.0f, 1.0f};
        move.byMoveFlags = 1;
        move.byFormFlag = QEL_MOVE_PACE_RUN;
        Send(actor, g_EventSobMove, &move);
        // One frame first, so the correction meets a move under way; the position after it is the
        // base of both distances below.
        Run(actor, 1, 0.2f);
        ASSERT_EQ(StateId(actor), 4u);
        const RwV3d at = actor->GetPosition();
        // Off by 10 along x only, across the direction of the run, so that what is made up cannot
        // be mistaken for progress of the move itself.
        SQelEventSobAdjustMovePosition adjust{actor->GetSerialID(), {at.x + 10.0f, at.y, at.z}};
        Send(actor, g_EventSobAdjustMovePosition, &adjust);
        Run(actor, 5, 0.2f);
        EXPECT_NEAR(actor->GetPosition().x - at.x, madeUp, 1e-3f) << controlled;
        EXPECT_NEAR(actor->GetPosition().z - at.z, speed, 1e-3f) << controlled;
    }
}

// Heading in degrees: 0 along +z and 90 along +x, hence x as the first argument of atan2. The
// result jumps at 180, so the tests that subtract two headings keep their turns below that.
float Yaw(const CQelSobActor* actor)
{
    const RwV3d dir = actor->GetDirection();
    return std::atan2(dir.x, dir.z) * 180.0f / 3.14159265f;
}

TEST_F(CharStatesTest, StandingOnATriggerObjectTheGroundIsMeasuredTwiceASecondAndItsLossDrops)
{
    // The door and the entity under the actor are tied by the shared serial, 900: the presentation
    // side names what lies underfoot and the simulation side finds the trigger object by it. Both
    // are locals, so they must be taken out of the manager and the global pointer before the test
    // ends.
    CQelSobTriggerObject door;
    door.SetClassID(23);
    door.SetSerialID(900);
    manager.AddObject(23, &door);
    CQelPLObject under;
    under.SetSerialID(900);
    CQelPLGlobal::m_pWHEntity = &under;
    CQelSobActor* actor = Make(2);
    // An actor that stands on the ground: it collides, and so lands.
    actor->SetFlags(actor->GetFlags() | SLFLAG_CHAR_COLLISION);
    // Idle is entered once more, now with the collision flag set and the door underfoot, so that
    // it starts to watch the ground.
    SQelEventSobStateTransition standing{actor->GetSerialID(), CHARACT_STATE_IDLE};
    Send(actor, g_EventSobStateTransition, &standing);
    Run(actor, 20, 0.1f);
    ASSERT_EQ(StateId(actor), 3u) << "the same ground under it: it stands";
    scene.ground = [](const RwV3d&) { return 1.0f; }; // the door has swung away
    // The ground is measured on a timer, so the fall starts somewhere between the next frame and
    // half a second later: five frames of 0.1 s, and a sixth for rounding. The bound of 20 ends
    // the loop if it never starts.
    int frames = 0;
    while (StateId(actor) == 3u && frames < 20) {
        Run(actor, 1, 0.1f);
        ++frames;
    }
    EXPECT_LE(frames, 6) << "measured every half second";
    EXPECT_EQ(StateId(actor), 9u) << "the ground went: falling";
    // The pointer is global and refers to a local, so it is cleared before that local goes; the
    // door's entry in the manager is removed for the same reason.
    CQelPLGlobal::m_pWHEntity = nullptr;
    manager.RemoveObject(23, &door);
}

// An actor that does not stand on the ground (it never lands, or hovers)
// does not watch a trigger object under it: a ground far below is not a fall.
TEST_F(CharStatesTest, AnActorOffTheGroundOverATriggerObjectIsNotSentFalling)
{
    CQelSobTriggerObject door;
    door.SetClassID(23);
    door.SetSerialID(901);
    manager.AddObject(23, &door);
    CQelPLObject under;
    under.SetSerialID(901);
    CQelSobActor* actor = Make(2, {0.0f, 3.0f, 0.0f});
    // Let it settle on the ground before the flag is taken away and the actor is lifted by hand.
    Run(actor, 20, 0.1f);
    ASSERT_EQ(StateId(actor), 3u);
    actor->SetFlags(actor->GetFlags() & ~SLFLAG_CHAR_COLLISION); // it never lands
    const RwV3d above{0.0f, 3.0f, 0.0f};
    actor->SetPosition(&above);
    // Set only now, so that the settling frames above ran without a trigger object underfoot.
    CQelPLGlobal::m_pWHEntity = &under;
    SQelEventSobStateTransition again{actor->GetSerialID(), CHARACT_STATE_IDLE};
    Send(actor, g_EventSobStateTransition, &again);
    // 1.2 s covers two of the half-second measures, so a watch that had started by mistake would
    // have found the ground missing.
    Run(actor, 12, 0.1f);
    EXPECT_EQ(StateId(actor), 3u) << "a metre above the ground is where it belongs";
    CQelPLGlobal::m_pWHEntity = nullptr;
    manager.RemoveObject(23, &door);
}

TEST_F(CharStatesTest, ASmoothTurnTakesAllBeyondSixtyDegreesAtOnceAndTheRestAtItsSpeed)
{
    CQelSobActor* actor = Make(2);
    // Turns are compared with this heading by their absolute size, so the check does not depend on
    // which sign a turn to the right has.
    const float start = Yaw(actor);
    // The second field asks for the smooth turn: with 0 there, as in the base reactions' test, the
    // turn is made at once and the state stays.
    SQelEventInputChangeHeading turn{1, 1, 150.0f, 0, 0.0f};
    EXPECT_EQ(Send(actor, g_EventInputChangeHeading, &turn), FSM_RESULT_TRANSITION);
    ASSERT_EQ(StateId(actor), 15u);
    EXPECT_NEAR(std::abs(Yaw(actor) - start), 90.0f, 0.01f) << "the excess at once";
    EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), unsigned{TURN_RIGHT});
    // A quarter of a second at 120 degrees a second is 30, so the heading goes from 90 to 120 and,
    // after the next quarter, to 150.
    Run(actor, 1, 0.25f);
    EXPECT_NEAR(std::abs(Yaw(actor) - start), 120.0f, 0.01f) << "60 degrees left at 120 a second";
    Run(actor, 1, 0.25f);
    EXPECT_NEAR(std::abs(Yaw(actor) - start), 150.0f, 0.01f);
    Run(actor, 1, 0.1f);
    EXPECT_EQ(StateId(actor), 3u) << "turned: the agent's choice";

    // A small turn goes at the least speed, without an animation.
    const float before = Yaw(actor);
    // Remembered so that the check after the message can tell that the small turn left the
    // standing animation alone.
    const unsigned int standing = actor->GetSobProxy()->GetBaseAnimationKey();
    SQelEventInputChangeHeading small{1, 1, 2.0f, 0, 0.0f};
    Send(actor, g_EventInputChangeHeading, &small);
    EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), standing);
    // One degree in 0.05 s. The figures of these two tests fit a speed of twice the angle a second
    // with a floor of 20: 60 degrees turn at 120, 40 at 80, while 2 and 4 degrees would fall below
    // the floor and take 20.
    Run(actor, 1, 0.05f);
    EXPECT_NEAR(std::abs(Yaw(actor) - before), 1.0f, 0.01f) << "20 degrees a second";
}

TEST_F(CharStatesTest, ATurnWithAPitchEndsOnlyWhenBothAnglesAreTurned)
{
    CQelSobActor* actor = Make(2);
    // 4 degrees of yaw take 0.2 s at 20 a second, 40 of pitch 0.5 s at 80 a second.
    SQelEventInputChangeHeading turn{1, 1, 4.0f, 1, 40.0f};
    Send(actor, g_EventInputChangeHeading, &turn);
    ASSERT_EQ(StateId(actor), 15u);
    // At 0.3 s the yaw has been finished for a tenth and the pitch is at 24 of its 40 degrees, so
    // a state that looked at the yaw alone would have ended already. At 0.6 s both are done.
    Run(actor, 3, 0.1f);
    EXPECT_EQ(StateId(actor), 15u) << "the pitch is still turning";
    Run(actor, 3, 0.1f);
    EXPECT_EQ(StateId(actor), 3u);
}

TEST_F(CharStatesTest, SittingDownEndsSeatedAndNeitherTheSitKeyNorChargingInterrupts)
{
    CQelSobActor* actor = Make(2);
    SQelEventSobSit sit{actor->GetSerialID(), 1};
    Send(actor, g_EventSobSit, &sit);
    ASSERT_EQ(StateId(actor), 12u);
    SQelEventActionMapCharging charge{1};
    // The loop body leads from one state to the next: the pass for 12 ends the sitting-down
    // animation, so the pass for 13 finds the actor seated. Its order cannot be changed.
    for (std::uint32_t state : {12u, 13u}) {
        EXPECT_EQ(Send(actor, g_EventActionMapCharging, &charge), FSM_RESULT_BLOCK) << state;
        EXPECT_EQ(StateId(actor), state);
        if (state == 12u) {
            EXPECT_EQ(Send(actor, g_EventActionMapSitAndStand, nullptr), FSM_RESULT_BLOCK);
            SQelEventAnimEnd end{actor->GetSerialID(), SIT_DOWN, 0};
            Send(actor, g_EventAnimEnd, &end);
            // The animation's end takes effect in the next update, so one frame is needed before
            // the state is read.
            Run(actor, 1, 0.1f);
        }
    }
    ASSERT_EQ(StateId(actor), 13u) << "seated";
    // The same key is stopped while sitting down and let through when seated. Letting it through
    // does not make the actor stand; the sit message with its flag cleared does that below.
    EXPECT_EQ(Send(actor, g_EventActionMapSitAndStand, nullptr), FSM_RESULT_PASS) << "the controller may ask to stand";
    sit.bSitDown = 0;
    Send(actor, g_EventSobSit, &sit);
    ASSERT_EQ(StateId(actor), 14u);
    EXPECT_EQ(Send(actor, g_EventActionMapCharging, &charge), FSM_RESULT_BLOCK);
    SQelEventAnimEnd end{actor->GetSerialID(), SIT_UP, 0};
    Send(actor, g_EventAnimEnd, &end);
    Run(actor, 1, 0.1f);
    EXPECT_EQ(StateId(actor), 3u);
}

// Operating a trigger object: the direction link names the operator's animation (its invalid
// id the idle loop, no record none), the operator faces the object, a click on the object is
// not taken as a target, and the server's standing ends it in Idle.
TEST_F(CharStatesTest, AnOperatorPlaysItsObjectsAnimationFacingItUntilTheServerStandsIt)
{
    TempFolder tmp{"vyr_operate_", TempFolder::Stay};
    const std::string at = (tmp.Path() / "table_direction_link_data").string();
    // 4294967295 is 0xFFFFFFFF, the invalid animation id. Link 9 is left out on purpose to serve
    // as the missing record.
    ASSERT_TRUE(testtables::WriteTable("CDirectionLinkTable", at,
                                       {{"Tblidx", "Animation_ID"}, {{"1", "1234"}, {"2", "4294967295"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_DIRECTION_LINK, "table_direction_link_data"}},
                                       tmp.Path().string()));
    const sltest::TablesInUse inUse(tables);
    // From an operator at the origin this lies 5 units away, so the direction to it is (3/5, 4/5),
    // the 0.6 and 0.8 checked below.
    CQelSobActor* object = Make(2, {3.0f, 2.0f, 4.0f});
    const struct {
        std::uint32_t link;
        unsigned int animation;
    } cases[] = {{1, 1234}, {2, NML_IDLE_LOOP}, {9, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        CQelSobActor* actor = Make(2);
        // A known animation is put on first. For a link without a record nothing may replace it,
        // so 77 must still be there.
        actor->GetSobProxy()->SetBaseAnimation(77, 1, 0.0f);
        // The object and the link are read when the state is entered, so they have to be in place
        // before the transition is sent.
        actor->GetBehaviorData()->sCtrlStuff.uExtra.sTriggerOperate = {object->GetSerialID(), 0, c.link};
        SQelEventSobStateTransition operate{actor->GetSerialID(), 16};
        Send(actor, g_EventSobStateTransition, &operate);
        ASSERT_EQ(StateId(actor), 16u);
        EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), c.animation);
        EXPECT_NEAR(actor->GetDirection().x, 0.6f, 1e-5f);
        EXPECT_NEAR(actor->GetDirection().z, 0.8f, 1e-5f);
        // Starts with success set to 1, so the 0 afterwards shows that the state itself refused
        // the selection and did not merely stop the message.
        SQelEventSobTargetSelect click{object->GetSerialID(), 1, 1};
        EXPECT_EQ(Send(actor, g_EventSobTargetSelect, &click), FSM_RESULT_BLOCK);
        EXPECT_EQ(click.bSuccess, 0);
        Run(actor, 10, 0.1f);
        EXPECT_EQ(StateId(actor), 16u) << "it holds";
        SQelEventSobStanding up{actor->GetSerialID(), actor->GetPosition(), {0, 0, 1}};
        Send(actor, g_EventSobStanding, &up);
        // A frame of no length is enough: the change waits for an update, not for time to pass.
        Run(actor, 1, 0.0f);
        EXPECT_EQ(StateId(actor), unsigned{CHARACT_STATE_IDLE});
    }
}

TEST_F(CharStatesTest, AMonsterIdlesByItsMovePatternOnceTheServerSetsItsUnit)
{
    CQelSobActor* monster = Make(2);
    ASSERT_EQ(StateId(monster), 3u);
    auto* idle = dynamic_cast<CQelFSMCharActIdleState*>(monster->GetCurrentState());
    ASSERT_NE(idle, nullptr);
    CQelBehaviorCharIdlePattern* pattern = idle->GetIdlePattern();
    ASSERT_NE(pattern, nullptr) << "monsters follow a move pattern";
    sMOVE_PATTERN_TBLDAT record{};
    // Traced below by index: 1 at index 0 waits half a second, 3 at index 1 plays the first
    // gesture, 2 at index 2 waits a whole second, and 255 at index 3 ends the pattern.
    const std::uint8_t codes[] = {1, 3, 2, 255};
    std::memcpy(record.abyPattern, codes, sizeof codes);
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(monster->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    attr->SetMovePatternTbl(&record);
    CQelSobProxy* proxy = monster->GetSobProxy();
    // Updates the machine's layer alone, so the long steps below reach the pattern without the
    // rest of the actor's frame.
    auto update = [&](float dt) { monster->GetFSMLayer()->Update(dt); };

    // However long the time, nothing starts by itself: the pattern needs the server's first unit.
    update(60.0f);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_LOOP}) << "no unit before the server's";
    SQelEventSobMovePatternSync sync{monster->GetSerialID(), 0};
    Send(monster, g_EventSobMovePatternSync, &sync);
    EXPECT_FLOAT_EQ(pattern->GetWaitTime(), 0.5f);
    // 0.4 s is short of the 0.5 s wait and the 0.2 s after it is past it, which brings on the
    // gesture at index 1.
    update(0.4f);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_LOOP});
    update(0.2f);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_01});
    update(30.0f);
    EXPECT_EQ(pattern->GetUnitState(), CQelBehaviorCharIdlePattern::UNIT_GESTURE_1) << "a gesture waits for its end";
    // A gesture has no wait of its own; the end of its animation moves the pattern on to index 2,
    // with a wait of one second.
    SQelEventAnimEnd end{monster->GetSerialID(), NML_IDLE_01, 0};
    Send(monster, g_EventAnimEnd, &end);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_LOOP});
    EXPECT_FLOAT_EQ(pattern->GetWaitTime(), 1.0f);
    // The wait runs out and the pattern meets the end code at index 3. The index stays at 2 and
    // the long wait of 10000 s holds the idle loop until the server sends another unit.
    update(1.1f);
    EXPECT_EQ(attr->GetMovePatternId(), 2) << "the end code does not advance";
    EXPECT_FLOAT_EQ(pattern->GetWaitTime(), 10000.0f);

    // The server's unit is kept as it came; one beyond the record plays nothing.
    Logic_GetMovePatternSync(monster->GetSerialID(), 200);
    // The index is stored without being cut to the record, so whoever reads the record by it has
    // to check the range first, as the unit sent below relies on.
    EXPECT_EQ(attr->GetMovePatternId(), 200);
    SQelEventSobMovePatternSync beyond{monster->GetSerialID(), 200};
    Send(monster, g_EventSobMovePatternSync, &beyond);
    EXPECT_EQ(proxy->GetBaseAnimationKey(), unsigned{NML_IDLE_LOOP});
    EXPECT_FLOAT_EQ(pattern->GetWaitTime(), 10000.0f);
}

TEST_F(CharStatesTest, TheKeysMoveTheAvatarOnlyOutOfDirectModeAndSelectionsReportTheirReceivers)
{
    CQelSLGlobal global;
    // The avatar is recognised by this serial, and the key functions take no actor, so it must
    // match the serial the avatar is created with.
    global.GetAvatarInfo()->uiSerialID = 91;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    sltest::Recorder input(
        {&g_EventKeyboardMove, &g_EventKeyboardMoveStop, &g_EventAirDashMove, &g_EventSobTargetSelect});
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    CQelSLEventGenerator::KeyboardMoveStop();
    EXPECT_EQ(input.Count(g_EventKeyboardMove), 1);
    EXPECT_EQ(input.Count(g_EventKeyboardMoveStop), 1);
    CQelFSMCharActAgent* agent = avatar->GetCharActAgent();
    ASSERT_NE(agent, nullptr);
    // The flag is added to those already set. From here on the generator's key calls send nothing,
    // which is why both counts stay at 1.
    agent->SetAgentFlags(agent->GetAgentFlags() | FSMAGENTFLAG_DIRECT_MODE);
    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f);
    CQelSLEventGenerator::KeyboardMoveStop();
    EXPECT_EQ(input.Count(g_EventKeyboardMove), 1) << "a cinematic holds the keys";
    EXPECT_EQ(input.Count(g_EventKeyboardMoveStop), 1);

    SQelEventAirDashMove dash{};
    SQelEventSobTargetSelect select{};
    // The payloads are copied while the message is being delivered. For the selection the recorder
    // also writes into the original: the cleared bSuccess goes back to the sender and becomes the
    // return value of SobTargetSelect.
    input.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventAirDashMove)
            dash = *static_cast<SQelEventAirDashMove*>(msg.pData);
        if (msg.Id == g_EventSobTargetSelect) {
            auto* payload = static_cast<SQelEventSobTargetSelect*>(msg.pData);
            select = *payload;
            payload->bSuccess = 0;
        }
    };
    // No destination is passed, and the event's vector must then be zero.
    CQelSLEventGenerator::AirDashMove(0, nullptr, 14, 0);
    EXPECT_EQ(dash.uiMoveFlags, 14u);
    EXPECT_EQ(dash.vDest.x + dash.vDest.y + dash.vDest.z, 0.0f) << "no destination, none read";
    EXPECT_EQ(CQelSLEventGenerator::SobTargetSelect(4242, 1), 0) << "the receiver refused";
    EXPECT_EQ(select.hSerialId, 4242u) << "a serial without an object passes as it is";
    avatar->Destroy();
}

TEST_F(CharStatesTest, AKeyHeldForASecondRunsTheAvatarItsRunSpeedForwardAndItsReleaseStandsIt)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 92;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 92, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    const RwV3d start{3.0f, 2.0f, 4.0f};
    const RwV3d north{0.0f, 0.0f, 1.0f};
    avatar->SetPosition(&start);
    avatar->SetDirection(&north);
    // Enters Idle anew after the avatar was moved and turned by hand, so the state starts from
    // this position and not from the one it was created at.
    SQelEventSobStateTransition toIdle{avatar->GetSerialID(), CHARACT_STATE_IDLE};
    Send(avatar, g_EventSobStateTransition, &toIdle);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_IDLE});

    CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f); // forward
    ASSERT_EQ(StateId(avatar), unsigned{CHARACT_STATE_MOVE});
    // One second of sixty frames, so the distance covered equals the run speed in units a second.
    // The height is not checked.
    for (int frame = 0; frame < 60; ++frame)
        avatar->GetFSMLayer()->Update(1.0f / 60.0f);
    const RwV3d at = avatar->GetPosition();
    EXPECT_NEAR(at.z - start.z, Logic_GetFrontRunSpeed(avatar), 0.02f);
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    CQelSLEventGenerator::KeyboardMoveStop();
    EXPECT_EQ(StateId(avatar), unsigned{CHARACT_STATE_IDLE});
    avatar->Destroy();
}

// Hit reactions: the push, the shock and the sliding on their distance curves.
class HitReactionTest : public CharStatesTest
{
protected:
    // Builds a hit whose behaviour is packed from bit 6 on. The tests use 0 for a shock, 1 for a
    // push, 2 for a knock-down and 3 for a slide. Without an attacker the serial is the invalid
    // one, which matters for the shock, as it takes its direction from the attacker's place.
    static SQelEventSobHit Hit(CQelSobActor* target, std::uint32_t behavior, RwV3d push,
                               std::uint32_t attacker = INVALID_SERIAL_ID)
    {
        SQelEventSobHit hit{};
        hit.hDefenderSerialId = target->GetSerialID();
        hit.sHitStuff.uiHitWord = std::uint64_t{behavior} << 6;
        hit.sHitStuff.hAttackerSerialId = attacker;
        hit.sHitStuff.vPushDir = push;
        return hit;
    }
    // The push and the shock run in the layer beside the state, so they are read from there. The
    // cast is unchecked and holds because these actors are characters.
    static CQelFSMCharActLayer* Layer(CQelSobActor* actor)
    {
        return static_cast<CQelFSMCharActLayer*>(actor->GetFSMLayer());
    }
};

TEST_F(HitReactionTest, APushFollowsItsCurveAndAFurtherPushRestartsItTowardsTheSumOfBoth)
{
    CQelSobActor* actor = Make(2);
    SQelEventSobHit push = Hit(actor, 1, {2.0f, 0.0f, 0.0f});
    Send(actor, g_EventSobHit, &push);
    ASSERT_NE(Layer(actor)->GetPush(), nullptr);
    // A push of 2 units lasts 0.3 s and does most of its way at once: 5/6 of it after 0.1 s, 11/12
    // after 0.2 s and all of it at the end, when the layer drops the push.
    const struct {
        float distance;
        bool running;
    } steps[] = {{5.0f / 3.0f, true}, {11.0f / 6.0f, true}, {2.0f, false}};
    for (auto step : steps) {
        Layer(actor)->Update(0.1f);
        EXPECT_NEAR(actor->GetPosition().x, step.distance, 1e-4f);
        EXPECT_FLOAT_EQ(actor->GetPosition().y, 2.0f) << "kept on the ground";
        EXPECT_EQ(Layer(actor)->GetPush() != nullptr, step.running);
    }

    // Pushed again a tenth of a second into a second push: 4 units from where that one began.
    Send(actor, g_EventSobHit, &push);
    // The second push starts at 2. After 0.1 s the third comes and starts the curve again from
    // that same place with 2 + 2 units, so 0.3 s later the actor is at 2 + 4 = 6 and not at 2 +
    // 5/3 + 2.
    Layer(actor)->Update(0.1f);
    Send(actor, g_EventSobHit, &push);
    for (int i = 0; i < 3; ++i)
        Layer(actor)->Update(0.1f);
    EXPECT_NEAR(actor->GetPosition().x, 6.0f, 1e-4f);
    EXPECT_EQ(Layer(actor)->GetPush(), nullptr);
}

TEST_F(HitReactionTest, AShockJoltsAwayFromTheAttackerAndBackOrNotAtAllWhenTheAttackerHasLeft)
{
    // The attacker stands on the -x side, so away from it is +x and the first offset is positive.
    CQelSobActor* attacker = Make(2, {-5.0f, 2.0f, 0.0f});
    CQelSobActor* actor = Make(2);
    SQelEventSobHit hit = Hit(actor, 0, {}, attacker->GetSerialID());
    Send(actor, g_EventSobHit, &hit);
    ASSERT_NE(Layer(actor)->GetShock(), nullptr);
    // The jolt is sampled at its two extremes and its end: 0.2 away, 0.2 to the other side, then
    // back to where it began. The times count from the hit, so the loop passes their differences
    // to Update.
    const float times[] = {0.0333333f, 0.0833333f, 0.1f};
    const float offsets[] = {0.2f, -0.2f, 0.0f};
    float now = 0.0f;
    for (int i = 0; i < 3; ++i) {
        Layer(actor)->Update(times[i] - now);
        now = times[i];
        EXPECT_NEAR(actor->GetPosition().x, offsets[i], 1e-4f) << "at " << now;
        EXPECT_NEAR(actor->GetPosition().z, 0.0f, 1e-6f);
    }
    EXPECT_EQ(Layer(actor)->GetShock(), nullptr);

    // No object has this serial, so there is no place to be jolted away from: the shock ends
    // without having moved the actor.
    SQelEventSobHit orphan = Hit(actor, 0, {}, 9999);
    Send(actor, g_EventSobHit, &orphan);
    Layer(actor)->Update(0.05f);
    EXPECT_FLOAT_EQ(actor->GetPosition().x, 0.0f);
    EXPECT_EQ(Layer(actor)->GetShock(), nullptr);
}

TEST_F(HitReactionTest, ASlidingHitSlidesFourUnitsWhileGuardingThenHoldsHalfASecond)
{
    CQelSobActor* actor = Make(2);
    SQelEventSobHit hit = Hit(actor, 3, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Send(actor, g_EventSobHit, &hit), FSM_RESULT_TRANSITION);
    ASSERT_EQ(StateId(actor), 24u);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Target_Sliding"), 1);
    SQelEventSobMove move{};
    move.hSerialId = actor->GetSerialID();
    EXPECT_EQ(Send(actor, g_EventSobMove, &move), FSM_RESULT_QUEUE) << "moves wait for the slide";
    float last = 0.0f;
    // Ten frames make 0.667 s, the length of the slide. Each has to bring the actor further, so a
    // pause or a step back fails even when the end point is right.
    for (int i = 0; i < 10; ++i) {
        Layer(actor)->Update(0.0667f);
        EXPECT_GT(actor->GetPosition().z, last) << "frame " << i;
        last = actor->GetPosition().z;
    }
    EXPECT_NEAR(actor->GetPosition().z, 4.0f, 1e-3f);
    Layer(actor)->Update(0.01f); // past the slide's end whatever the frames' rounding
    // With the 0.01 s above this is at most 0.41 s of the half second of holding. The 0.11 s that
    // follows passes 0.5 s and ends the state.
    for (int i = 0; i < 4; ++i)
        Layer(actor)->Update(0.1f);
    EXPECT_EQ(StateId(actor), 24u) << "holding";
    EXPECT_NEAR(actor->GetPosition().z, 4.0f, 1e-3f);
    Layer(actor)->Update(0.11f);
    EXPECT_NE(StateId(actor), 24u) << "the slide is over";
}

// A further sliding hit restarts the running part: one that comes while the
// slide holds holds again for half a second without sliding anew.
TEST_F(HitReactionTest, AFurtherSlidingHitWhileHoldingHoldsAgainWithoutANewSlide)
{
    CQelSobActor* attacker = Make(2, {0.0f, 2.0f, -5.0f});
    CQelSobActor* actor = Make(2);
    SQelEventSobHit hit = Hit(actor, 3, {0.0f, 0.0f, 1.0f}, attacker->GetSerialID());
    Send(actor, g_EventSobHit, &hit);
    ASSERT_EQ(StateId(actor), 24u);
    for (int i = 0; i < 10; ++i)
        Layer(actor)->Update(0.0667f);
    Layer(actor)->Update(0.01f);
    // About 0.3 s into the hold, so some 0.2 s would be left without the further hit.
    Layer(actor)->Update(0.3f);
    ASSERT_EQ(StateId(actor), 24u) << "holding";
    const RwV3d held = actor->GetPosition();
    // Stands in for a second hit message: the attacker is written into the hit data and the state
    // is told to update its behaviour, the step in which the hold starts over.
    actor->GetBehaviorData()->sHitStuff.hAttackerSerialId = attacker->GetSerialID();
    actor->GetCurrentState()->UpdateBehavior();
    // These 0.4 s together with the 0.3 s before the hit are more than half a second. Still being
    // in 24 afterwards shows that the hold began again, and the fixed z that no slide did.
    for (int i = 0; i < 4; ++i) {
        Layer(actor)->Update(0.1f);
        EXPECT_NEAR(actor->GetPosition().z, held.z, 1e-4f) << "no new slide, frame " << i;
    }
    EXPECT_EQ(StateId(actor), 24u) << "half a second again from the hit";
    Layer(actor)->Update(0.11f);
    EXPECT_NE(StateId(actor), 24u);
}

TEST_F(HitReactionTest, TheAvatarTellsTheServerWhereAPushLeftItEvenWhenNothingBlockedIt)
{
    CQelSLGlobal global;
    sltest::RecordingSender sender;
    // The sender is declared before the generator that points at it, and so outlives it.
    CQelSLPacketGenerator generator(&sender);
    g_pSLPacketGenerator = &generator;
    global.GetAvatarInfo()->uiSerialID = 90;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 90, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    const RwV3d start{10.0f, 2.0f, 0.0f};
    avatar->SetPosition(&start);
    SQelEventSobHit push = Hit(avatar, 1, {0.0f, 0.0f, -3.0f});
    Send(avatar, g_EventSobHit, &push);
    // Three frames are the 0.3 s a push lasts; the position is sent when it ends.
    for (int i = 0; i < 3; ++i)
        Layer(avatar)->Update(0.1f);
    // Reset before the first ASSERT below, which would leave the test at once with the global
    // pointing at a local generator.
    g_pSLPacketGenerator = nullptr;
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& packet = sender.packets[0];
    ASSERT_EQ(packet.size(), 20u);
    // The first two bytes are the packet's number, low byte first; the compressed location follows
    // at offset 2.
    EXPECT_EQ(packet[0] | packet[1] << 8, 4226);
    _compressedLocation where{};
    std::memcpy(&where, packet.data() + 2, sizeof where);
    float x = 0, y = 0, z = 0;
    QelLocationDecompress(&where, &x, &y, &z);
    // The location is packed with a loss of precision, hence the tolerance of 0.01.
    EXPECT_NEAR(x, 10.0f, 0.01f);
    EXPECT_NEAR(z, -3.0f, 0.01f);
    avatar->Destroy();
}

} // namespace

namespace {

// A server update of the monster's state, with its detail bytes.
void UpdateState(CQelSobActor* actor, std::uint8_t stateId, RwV3d pos, const std::vector<std::uint8_t>& detail = {})
{
    // Lives just for this call: HandleEvents is run directly and the state is released on return.
    // The position goes in as it is given and the direction is always +z.
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = stateId;
    state->sCharStateBase.vCurLoc[0] = pos.x;
    state->sCharStateBase.vCurLoc[1] = pos.y;
    state->sCharStateBase.vCurLoc[2] = pos.z;
    state->sCharStateBase.vCurDir[2] = 1.0f;
    // The bytes are copied as they are, without a check of their number, so a caller must keep
    // them within the detail's size. With no detail the zeros from above stay.
    if (!detail.empty())
        std::memcpy(state->abyCharStateDetail, detail.data(), detail.size());
    SQelEventSobServerUpdateState update{actor->GetSerialID(), state.get()};
    RWS::CMsg msg(g_EventSobServerUpdateState, &update);
    actor->HandleEvents(msg);
}

TEST_F(CharStatesTest, AServerDestinationMoveWalksAMonsterToItsPointAndTheServersStandingStopsIt)
{
    CQelSobActor* monster = Make(2);
    // Three seconds of standing first, so the actor is settled in Idle when the server's order
    // comes.
    Run(monster, 30, 0.1f);
    ASSERT_EQ(StateId(monster), 3u);
    // Destination move: pace 1 at byte 0, one node at byte 16 after the count at 15.
    std::vector<std::uint8_t> detail(28, 0);
    // 28 bytes are the 16 before the first node and three floats of 4. With a count of 1 the state
    // becomes a move; the same server state 8 created without a node merely stands.
    detail[0] = 1;
    detail[15] = 1;
    const float dest[3] = {4.0f, 2.0f, 0.0f};
    std::memcpy(&detail[16], dest, sizeof dest);
    UpdateState(monster, 8, monster->GetPosition(), detail);
    EXPECT_EQ(StateId(monster), 4u) << "moving";
    Run(monster, 40, 0.1f);
    EXPECT_NEAR(monster->GetPosition().x, 4.0f, 0.1f);
    EXPECT_EQ(StateId(monster), 3u) << "arrived and standing";

    // A direction move (its key at byte 1), stopped by the server's standing.
    std::vector<std::uint8_t> moving(2, 0);
    // Byte 0 is left at zero and byte 1 holds the forward key. A direction move has no goal to end
    // at, so here only the server's standing can stop it.
    moving[1] = 1;
    UpdateState(monster, 7, monster->GetPosition(), moving);
    EXPECT_EQ(StateId(monster), 4u);
    Run(monster, 5, 0.1f);
    UpdateState(monster, 2, monster->GetPosition());
    Run(monster, 10, 0.1f); // its place made up to the server's, if need be
    EXPECT_EQ(StateId(monster), 3u) << "the standing after a move stops it";
}

// A private shop's detail: its away byte, its state byte and its name in UTF-16 units.
std::vector<std::uint8_t> ShopDetail(std::uint8_t away, std::uint8_t state, const std::u16string& name)
{
    // 68 bytes are the two leading ones and 33 units of two bytes, low byte first: 'B' becomes
    // 0x42, 0x00. Unused units stay zero and end the name; a name of 33 units fills the field and
    // leaves no terminator, and longer ones are cut.
    std::vector<std::uint8_t> detail(68, 0);
    detail[0] = away;
    detail[1] = state;
    for (std::size_t i = 0; i < name.size() && i < 33; ++i) {
        detail[2 + 2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
        detail[3 + 2 * i] = static_cast<std::uint8_t>(name[i] >> 8);
    }
    return detail;
}

// A character made in its private shop, or put there by the server: its shop's name, away byte and
// state go to its behaviour data and to the name plate's message.
TEST_F(CharStatesTest, AShopOwnersStateCarriesItsShopsNameAwayAndStateToItsPlate)
{
    // A copy of what the message said. The name is copied into a string because the message only
    // points at it.
    struct Plate {
        std::uint32_t owner;
        std::int32_t flag;
        std::uint32_t state;
        std::wstring name;
    };
    std::vector<Plate> plates;
    // Declared after the list its callback writes to, so it stops listening before the list is
    // destroyed.
    sltest::Recorder said({&g_EventPrivateShopNameTag});
    said.onMessage = [&plates](RWS::CMsg& m) {
        const auto* p = static_cast<const SQelEventPrivateShopNameTag*>(m.pData);
        if (p)
            plates.push_back(
                {p->hOwnerSerialId, p->iShopFlag, p->uiShopState, p->pwszShopName ? p->pwszShopName : L""});
    };
    struct Case {
        const char* what;
        std::uint8_t away, state;
        std::u16string name;
        std::wstring shown;
    };
    // The name arrives in UTF-16 and is shown in wide characters. U+1F600 comes as two units and
    // must be joined; the lone 0xD800 is followed by 'c', which cannot complete it, so the name
    // stops at "Ab". Of 33 units 32 are shown, which keeps the name ended within its buffer.
    const Case cases[] = {
        {"open, its name", 0, 1, u"Bazar", L"Bazar"},
        {"away and getting ready", 1, 0, u"Puesto", L"Puesto"},
        {"a pair of units is one character", 0, 1, u"A\U0001F600B", L"A\U0001F600B"},
        {"a broken pair ends the name", 0, 1, std::u16string{u'A', u'b', char16_t{0xD800}, u'c'}, L"Ab"},
        {"32 characters at most", 0, 1, std::u16string(33, u'x'), std::wstring(32, L'x')},
    };
    for (const Case& c : cases) {
        // Emptied before the owner is made, so that front is the first message of this very owner.
        plates.clear();
        CQelSobActor* owner = Make(27, {0.0f, 2.0f, 0.0f}, ShopDetail(c.away, c.state, c.name));
        EXPECT_EQ(StateId(owner), 43u) << c.what;
        const auto& shop = owner->GetBehaviorData()->sCtrlStuff.uExtra.sPrivateShop;
        EXPECT_EQ(std::wstring(shop.wszShopName), c.shown) << c.what;
        EXPECT_EQ(shop.uiShopFlag, c.away) << c.what;
        EXPECT_EQ(shop.byShopState, c.state) << c.what;
        ASSERT_FALSE(plates.empty()) << c.what;
        EXPECT_EQ(plates.front().owner, owner->GetSerialID()) << c.what;
        EXPECT_EQ(plates.front().flag, c.away) << c.what;
        EXPECT_EQ(plates.front().state, c.state) << c.what;
        EXPECT_EQ(plates.front().name, c.shown) << c.what;
    }

    // A standing player the server puts in its shop sits there under the shop's name.
    CQelSobActor* player = Make(2);
    // Stands in Idle first, so the shop comes by a server update and not by creation: the two ways
    // must fill the same data and send the same message.
    Run(player, 30, 0.1f);
    ASSERT_EQ(StateId(player), 3u);
    plates.clear();
    UpdateState(player, 27, player->GetPosition(), ShopDetail(0, 1, u"Baratijas"));
    EXPECT_EQ(StateId(player), 43u);
    EXPECT_EQ(std::wstring(player->GetBehaviorData()->sCtrlStuff.uExtra.sPrivateShop.wszShopName), L"Baratijas");
    ASSERT_FALSE(plates.empty());
    // The last message is read here, since the final word on the plate is what counts after the
    // update.
    EXPECT_EQ(plates.back().state, 1u);
    EXPECT_EQ(plates.back().name, L"Baratijas");
}

// A held guard: the key again changes nothing, a second release does not
// start the end again, and after a crush the standing report keeps the crush.
TEST_F(CharStatesTest, AGuardEndsOnceAndACrushIsNotOverplayedByTheStandingReport)
{
    // The three animations a guard can show: its start, its end and the crush. The cases name the
    // one that must be on screen after the guard has been left in each way.
    const unsigned int kStart = 505, kEnd = 506, kCrush = 514;
    const struct {
        const char* what;
        bool crush;
        bool standing;
        unsigned int shown;
    } cases[] = {
        {"released", false, false, kEnd},
        {"stood by the server", false, true, kEnd},
        {"crushed, then stood", true, true, kCrush},
    };
    for (const auto& c : cases) {
        CQelSobActor* actor = Make(2);
        Run(actor, 30, 0.1f);
        ASSERT_EQ(StateId(actor), 3u) << c.what;
        SQelEventActionMapBlocking press{1}, release{0};
        Send(actor, g_EventActionMapBlocking, &press);
        ASSERT_EQ(StateId(actor), 11u) << c.what;
        EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), kStart) << c.what;
        // Reported as blocked, with the start animation still on: a key held down must not begin
        // the guard again.
        EXPECT_EQ(Send(actor, g_EventActionMapBlocking, &press), FSM_RESULT_BLOCK) << c.what;
        EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), kStart) << c.what;
        if (c.crush) {
            SQelEventSobGuardCrush crush{actor->GetSerialID()};
            EXPECT_EQ(Send(actor, g_EventSobGuardCrush, &crush), FSM_RESULT_BLOCK) << c.what;
        }
        if (c.standing) {
            // In the second case this report ends the guard as a release would. After a crush it
            // comes too late: it is stopped as before, but the crush animation stays on.
            SQelEventSobStanding stood{actor->GetSerialID(), actor->GetPosition(), {0, 0, 1}};
            EXPECT_EQ(Send(actor, g_EventSobStanding, &stood), FSM_RESULT_BLOCK) << c.what;
        } else {
            EXPECT_EQ(Send(actor, g_EventActionMapBlocking, &release), FSM_RESULT_PASS) << c.what;
        }
        EXPECT_EQ(actor->GetSobProxy()->GetBaseAnimationKey(), c.shown) << c.what;
        // After a crush no release is tried. In the other cases the end already plays, so another
        // release must give some other result than the let-through of the first.
        if (!c.crush) {
            EXPECT_NE(Send(actor, g_EventActionMapBlocking, &release), FSM_RESULT_PASS)
                << c.what << ": the end plays already";
        }
        // Neither release, standing nor crush leaves the state at once. It waits for the end of
        // whichever animation is shown, which is why the message below names c.shown and a frame
        // follows it.
        EXPECT_EQ(StateId(actor), 11u) << c.what;
        SQelEventAnimEnd end{actor->GetSerialID(), c.shown, 0};
        Send(actor, g_EventAnimEnd, &end);
        Run(actor, 1, 0.1f);
        EXPECT_NE(StateId(actor), 11u) << c.what;
    }
}

} // namespace
