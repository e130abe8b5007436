// The character proxy driven through the simulation's messages: what the
// presentation character, its decoration and its companions are told.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPitchAngleProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPrivateShopProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/tables/NPCTable.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using proxytest::RecordingScene;

// Each test gets its own simulation with presentation, event handlers and object manager, and
// drives objects with messages or through their proxies. The recording scene stands in for the
// world that entities are made in. Two of its tallies differ: Count adds up what was ever made
// under a name, while Live tells what still exists, so a replaced effect raises the first and
// leaves the second alone.
class CharProxyTest : public sltest::SLFixture
{
protected:
    // The base comes up first and the object manager last, so tests find the presentation and the
    // proxy's event handlers in place when they create objects. The box set at the end gives the
    // model height of 3 that later tests rely on, for example the shop test's return to 3.0 and
    // the skill flash at 5 + 0.9 x 3 = 7.7.
    void SetUp() override
    {
        SLFixture::SetUp();
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        manager.Create();
        // A model 2 wide, 3 high and 1 deep.
        scene.character.m_bboxAnim = RwBBox{{1.0f, 3.0f, 0.5f}, {-1.0f, 0.0f, -0.5f}};
    }
    // Takes things down in the reverse order of SetUp. Some tests leave forms, previews or marks
    // in place on purpose, so this is also where their teardown is exercised.
    void TearDown() override
    {
        manager.Destroy();
        pl.Destroy();
        SLFixture::TearDown();
    }

    // Creates an object by its class number: 2 a player, 3 an NPC, 5 a pet. Whatever else is
    // passed gives a monster of class 4, not an error. The object faces along positive z, which
    // the pitch and slope tests count on, and the brief is used for players alone. The const_cast
    // is there because the player creation takes a mutable pointer.
    CQelSob* Make(std::uint32_t classId, std::uint32_t serial, RwV3d pos = {}, const void* brief = nullptr)
    {
        switch (classId) {
        case 2:
            return CQelSLEventGenerator::SobPlayerCreate(2, serial, pos, {0, 0, 1},
                                                         static_cast<sPC_BRIEF*>(const_cast<void*>(brief)), nullptr, 0);
        case 3: return CQelSLEventGenerator::SobNpcCreate(3, serial, pos, {0, 0, 1}, nullptr, nullptr, 0, 0);
        case 5: return CQelSLEventGenerator::SobPetCreate(5, serial, pos, {0, 0, 1}, 0, nullptr, nullptr);
        default: return CQelSLEventGenerator::SobMonsterCreate(4, serial, pos, {0, 0, 1}, nullptr, nullptr, 0);
        }
    }
    // Gives null when the object's proxy is not a character proxy.
    static CQelSobCharProxy* Proxy(CQelSob* sob) { return dynamic_cast<CQelSobCharProxy*>(sob->GetSobProxy()); }
    // Follows the proxy's current character, which forms swap and growing up replaces, so a test
    // that needs the earlier model must keep its pointer beforehand. The proxy is not checked for
    // null here.
    static CQelPLCharacter* Character(CQelSob* sob) { return Proxy(sob)->GetCharacter(); }
    // Hands the message straight to one object, without going through the event generator. Nothing
    // here looks at the serial inside the record, so a test can deliver a record that names
    // another object and see whether the receiver filters it. The record is passed by address and
    // so has to live until the call returns.
    static void Send(CQelSob* sob, RWS::CEventId& id, void* data)
    {
        RWS::CMsg msg(id, data);
        sob->HandleEvents(msg);
    }
    // Animation events travel in an envelope that pairs the receiver's serial with the record, so
    // the serial is filled in here and callers pass just the inner record.
    static void SendAnim(CQelSob* sob, RWS::CEventId& id, void* record)
    {
        SQelPLEventAnimData data{sob->GetSerialID(), record};
        Send(sob, id, &data);
    }

    // Members are destroyed in reverse order of declaration, so the scene outlives the event
    // handler and the manager.
    RecordingScene scene;
    CQelPLEventHandler pl;
    CQelSobManager manager;
};

TEST_F(CharProxyTest, EveryCharacterKindBuildsItsPresentationFromItsCreation)
{
    struct Case {
        std::uint32_t classId;
        bool equipment;
        bool monsterFlag;
    };
    // The serial is 100 plus the class number, so the four objects live side by side as 102 to
    // 105. The two booleans tell what sets the kinds apart: only the player row has an equipment
    // proxy, and only the monster row has the 0x40000 flag.
    for (const Case& c : {Case{2, true, false}, Case{3, false, false}, Case{4, false, true}, Case{5, false, false}}) {
        const std::uint32_t serial = 100 + c.classId;
        CQelSob* sob = Make(c.classId, serial, {4, 5, 6});
        ASSERT_NE(sob, nullptr) << c.classId;
        CQelSobCharProxy* proxy = Proxy(sob);
        ASSERT_NE(proxy, nullptr) << c.classId;
        CQelPLCharacter* character = proxy->GetCharacter();
        ASSERT_NE(character, nullptr) << c.classId;
        EXPECT_EQ(character->GetSerialID(), serial);
        EXPECT_FLOAT_EQ(character->GetPosition().z, 6.0f);
        EXPECT_EQ(character->GetCreateParam().bPcFlag, c.classId == 2 ? 1 : 0);
        EXPECT_EQ((character->GetFlags() & 0x40000) != 0, c.monsterFlag) << c.classId;
        EXPECT_EQ(proxy->GetPLMainEntity(), character) << "the sound listener follows this entity";
        EXPECT_NE(proxy->GetDecorationProxy(), nullptr);
        EXPECT_EQ(proxy->GetEquipProxy() != nullptr, c.equipment) << c.classId;
        EXPECT_FALSE(character->IsVisible()) << "hidden while it loads";
        // Without an equipment proxy the equipment questions still have to be answerable: an item
        // comes back as null, and a bone position falls back to where the owner stands, here x = 4
        // from the creation at {4, 5, 6}.
        if (!c.equipment) {
            EXPECT_EQ(proxy->GetEquipItem(0), nullptr);
            EXPECT_FLOAT_EQ(proxy->GetWeaponBonePosition("Bip01").x, 4.0f) << "the owner's position";
        }
    }
    // 104 is the monster, 100 + 4. Four characters were made and one goes with its owner, which
    // leaves three.
    CQelSLEventGenerator::SobDelete(104);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 3) << "a deleted monster takes its character along";
}

TEST_F(CharProxyTest, AMessageOutsideTheMapChangesNothing)
{
    CQelSob* monster = Make(4, 40);
    CQelPLCharacter* character = Character(monster);
    const std::size_t made = scene.made.size();
    SQelEventSobSerial select{40};
    RWS::CMsg msg(g_EventSobMove, &select);
    // The message goes to the proxy itself and not through Send, so nothing the owner does with it
    // can blur the result. The record is a bare serial, which is enough as long as the proxy has
    // no entry for the message and does not read it.
    Proxy(monster)->HandleEvents(msg);
    EXPECT_EQ(scene.made.size(), made);
    EXPECT_EQ(Character(monster), character);
}

TEST_F(CharProxyTest, TheCharacterShowsWithItsNameOnlyWhenItsModelHasLoaded)
{
    CQelSob* npc = Make(3, 30);
    CQelSobCharProxy* proxy = Proxy(npc);
    CQelPLPlayerName* name = proxy->GetDecorationProxy()->GetPLPlayerName();
    ASSERT_NE(name, nullptr);
    // The owner's wish to be seen is set before the model is there. The proxy has to hold it back
    // for now and still remember it, because nobody asks again once the loading is done.
    npc->EnableVisible(1);
    proxy->Update(0.1f);
    EXPECT_FALSE(Character(npc)->IsVisible());
    EXPECT_FALSE(proxy->IsResourceLoaded());
    scene.LoadAll();
    Character(npc)->SetVisible(0); // the model arrived while the proxy kept it hidden
    // The frame update is where the proxy notices that the model has arrived. It then shows the
    // character and its name together, following the owner's visibility set earlier.
    proxy->Update(0.1f);
    EXPECT_TRUE(proxy->IsResourceLoaded());
    EXPECT_TRUE(Character(npc)->IsVisible());
    EXPECT_TRUE(name->IsVisible(0));
    // Hidden by the system: everything goes, and showing again follows the owner.
    proxy->EnableProxySystemVisible(0);
    // The system switch lies over the owner's own visibility and does not overwrite it: the owner
    // was not told anything, so turning the switch back on is enough to bring the character back.
    EXPECT_FALSE(Character(npc)->IsVisible());
    proxy->EnableProxySystemVisible(1);
    EXPECT_TRUE(Character(npc)->IsVisible());
}

TEST_F(CharProxyTest, AHiddenPlayerStaysHiddenAndItsEquipmentChangesGoNowhere)
{
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    Proxy(player)->Update(0.1f);
    ASSERT_TRUE(Character(player)->IsVisible());
    sCHARSTATE_BASE state{};
    // The condition has to be in the server state before the proxy is asked to show the character.
    // While it is there, EnableVisible(1) does not bring the character back.
    state.qwCharCondition = 0x20;
    static_cast<CQelSobActor*>(player)->SetServerFullState(state);
    Proxy(player)->EnableVisible(1);
    EXPECT_FALSE(Character(player)->IsVisible());
    // Names slot 2 and item 777. The slot must still answer with 0xFFFFFFFF afterwards, which
    // shows that the change did not reach the equipment while the player was hidden.
    SQelEventSobEquipChange change{20, 2, 777, 0, 0};
    Send(player, g_EventSobEquipChange, &change);
    EXPECT_EQ(Proxy(player)->GetEquipItem(2)->uiItemTblId, 0xFFFFFFFFu);
}

TEST_F(CharProxyTest, PitchStepsOf60DegreesOrMoreAreRefused)
{
    CQelSob* monster = Make(4, 40);
    CQelSobCharProxy* proxy = Proxy(monster);
    proxy->SetDeltaAngleX(30.0f);
    EXPECT_NEAR(Character(monster)->GetAngleX(), 30.0f, 0.01f);
    const float before = Character(monster)->GetAngleX();
    // The step is 30, the same that was accepted a moment ago, so it is the resulting angle that
    // counts and not the step: 30 + 30 reaches 60, the limit itself, and the character keeps its
    // 30.
    proxy->SetDeltaAngleX(30.0f); // 60 in all
    EXPECT_NEAR(Character(monster)->GetAngleX(), before, 0.01f);
    // The limit holds on the other side too: 30 - 100 would be -70. A refused step is dropped
    // whole, not cut down to the limit.
    proxy->SetDeltaAngleX(-100.0f);
    EXPECT_NEAR(Character(monster)->GetAngleX(), before, 0.01f);
    // Turning about y has no such limit. The owner first faced positive z, so 90 degrees bring it
    // round to positive x, and the pitch of 30 still standing leaves cos 30 = 0.866 of the unit
    // direction along that axis.
    proxy->SetDeltaAngleY(90.0f);
    EXPECT_NEAR(Character(monster)->GetAngleY(), 90.0f, 0.01f);
    EXPECT_NEAR(monster->GetDirection().x, std::cos(30.0f * 0.017453292f), 0.01f) << "the owner turns with it";
}

TEST_F(CharProxyTest, BlendNoneLastsOneChangeAndColourChangesEndByTheirKind)
{
    CQelSob* monster = Make(4, 40);
    CQelSobCharProxy* proxy = Proxy(monster);
    CQelPLCharacter* character = Character(monster);
    // The request covers just the next animation change. The first change therefore blends over 0
    // seconds and the second puts the usual 0.1 back.
    proxy->SetAnimBlendNoneOneTime();
    proxy->SetBaseAnimation(5, 1, 0.0f);
    EXPECT_FLOAT_EQ(character->GetBlendTime(), 0.0f);
    proxy->SetBaseAnimation(6, 1, 0.0f);
    EXPECT_FLOAT_EQ(character->GetBlendTime(), 0.1f);
    // A blend time set by hand tells whether later changes still write to it. The one-time request
    // has already been undone by the second change, so the third must leave 0.3 in place.
    character->SetBlend(BLEND_TWEEN, 0.0f, 0.3f);
    // Asks to start 0.5 seconds in. The model has not loaded yet, so the start time ends up as 0
    // while the animation key is still taken.
    proxy->SetBaseAnimation(7, 0, 0.5f);
    EXPECT_FLOAT_EQ(character->GetBlendTime(), 0.3f) << "a third change leaves the blend";
    EXPECT_EQ(character->GetCurBaseAnimKey(), 7u);
    EXPECT_FLOAT_EQ(character->GetBaseAnimStartTime(), 0.0f) << "before its model, a change starts from the beginning";

    // The outline's colour goes to the model's ink: the model comes with an animation it has.
    proxy->SetBaseAnimation(15, 1, 0.0f);
    scene.LoadAll();
    SEventColorChange change;
    change.colorEdge = RwRGBA{10, 20, 30, 255};
    change.colorBody = RwRGBA{255, 0, 255, 255};
    change.colorAdd = RwRGBA{5, 6, 7, 255};
    struct Case {
        int type;
        bool survivesAnimation;
    };
    // The order matters. Type 2 colours go with the next animation change, so the type 0 row
    // starts from plain colours; type 0 colours outlast that change and are still on when the type
    // 1 message follows the loop. Each check reads a channel whose value differs from its resting
    // one: ink red 10 against 0, body green 0 against 255, added blue 7 against 0.
    for (const Case& c : {Case{2, false}, Case{0, true}}) {
        change.eType = c.type;
        SendAnim(monster, g_EventAnimColorChange, &change);
        proxy->Update(0.1f); // the colours show from the next frame
        EXPECT_EQ(character->GetInkColor().red, 10) << c.type;
        EXPECT_EQ(character->GetColor().green, 0) << c.type;
        EXPECT_EQ(character->GetAddColor().blue, 7) << c.type;
        proxy->SetBaseAnimation(2, 1, 0.0f);
        EXPECT_EQ(character->GetInkColor().red, c.survivesAnimation ? 10 : 0) << c.type;
        EXPECT_EQ(character->GetColor().green, c.survivesAnimation ? 0 : 255) << c.type;
    }
    // Type 1 ends the colours that the type 0 row left on. No frame runs before the checks, so the
    // plain values must be back as soon as the message has been handled.
    change.eType = 1;
    SendAnim(monster, g_EventAnimColorChange, &change);
    EXPECT_EQ(character->GetInkColor().red, 0);
    EXPECT_EQ(character->GetColor().green, 255);
    EXPECT_EQ(character->GetAddColor().blue, 0);
}

TEST_F(CharProxyTest, FocusBrightensAnInputObjectOnceAndHighlightOffTakesItAway)
{
    CQelSob* monster = Make(4, 40);
    CQelPLCharacter* character = Character(monster);
    SQelEventSobSerial serial{40};
    // The focus message arrives twice, as it may when the pointer stays on an object. The second
    // one must not stack another effect on the first, or a single lost focus would not be enough
    // to clear it.
    for (int i = 0; i < 2; ++i)
        Send(monster, g_EventSobGotFocus, &serial);
    EXPECT_EQ(character->GetAddColor().red, 0) << "nothing shows before the next frame";
    Proxy(monster)->Update(0.1f);
    EXPECT_EQ(character->GetAddColor().red, 40) << "one focus effect, not two";
    // Putting a focus effect on waits for the next frame, but taking it off works at once: no
    // update runs between this message and the check.
    Send(monster, g_EventSobLostFocus, &serial);
    EXPECT_EQ(character->GetAddColor().red, 0);
    Send(monster, g_EventSobGotFocus, &serial);
    Proxy(monster)->EnableHighlight(0);
    EXPECT_EQ(character->GetAddColor().red, 0);
    Send(monster, g_EventSobGotFocus, &serial);
    // This frame covers both focus messages, the one sent before the highlight was switched off
    // and the one sent after. If either had left an effect waiting, it would show up now.
    Proxy(monster)->Update(0.1f);
    EXPECT_EQ(character->GetAddColor().red, 0) << "no highlight while it is off";
}

TEST_F(CharProxyTest, ANpcLifeGaugeShowsWithinFortyUnitsOfTheCamera)
{
    // The gauge test measures from the camera, so a camera manager must exist before the first
    // update. It belongs to this test and not to the fixture, and is destroyed at the end of the
    // body.
    CQelGameCameraManager cameras;
    cameras.Create();
    CQelSob* npc = Make(3, 30, {0, 0, 0});
    sNPC_TBLDAT record{};
    // The record is handed over by address, so it stays on the stack for the whole test and is
    // filled in before the first update reads the NPC's attributes.
    record.dwFunc_Bit_Flag = 0x80000;
    static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&record);
    sltest::Recorder gauges({&g_EventSobProxyGUIUpdate});
    struct Case {
        float distance;
        int shown;
    };
    // The NPC stands at the origin and the camera moves along z, so the row's number is the
    // distance itself. The limit is exclusive: 39.9 shows the gauge and 40.0 does not. Each row
    // flips the state left by the one before, so each one causes exactly one switch.
    for (const Case& c : {Case{39.9f, 1}, Case{40.0f, 0}, Case{10.0f, 1}}) {
        const RwV3d at{0, 0, c.distance};
        cameras.SetCameraPos(&at);
        Proxy(npc)->Update(0.5f);
        EXPECT_EQ(Proxy(npc)->IsProxySystemGUILPVisible(), c.shown) << c.distance;
        ASSERT_FALSE(gauges.got.empty());
        const auto* last = static_cast<SQelEventSobProxyGUIUpdate*>(gauges.got.back().data);
        (void)last; // the payload lives only during its delivery; the count tells the switch
    }
    // Three flips make three messages, counting the first from hidden to shown. The further update
    // after this leaves the camera where it is and must not send a fourth, since the message goes
    // out on a change and not on every frame.
    EXPECT_EQ(gauges.Count(g_EventSobProxyGUIUpdate), 3);
    Proxy(npc)->Update(0.5f);
    EXPECT_EQ(gauges.Count(g_EventSobProxyGUIUpdate), 3) << "no switch without a change";
    cameras.Destroy();
}

TEST_F(CharProxyTest, APrivateShopStandReplacesTheCharacterWhileItsOwnerSells)
{
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(player);
    proxy->Update(0.1f);
    ASSERT_TRUE(Character(player)->IsVisible());
    // State 43 is the selling state. Entering it builds the stand's proxy and hides the character,
    // which is kept and not deleted, so leaving the state can show the same one again.
    proxy->NotifyStateEnter(43);
    EXPECT_FALSE(Character(player)->IsVisible());
    ASSERT_NE(proxy->GetPrivateShopProxy(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_OBJECT, "PC_SHOP_001"), 1);
    // The proxy's height comes from whatever currently stands for the object. The stand has no
    // bounding box here and gives 1, and after the exit the model's box gives 3 again, so anything
    // placed by this height moves with the swap.
    EXPECT_FLOAT_EQ(proxy->GetPLEntityHeight(), 1.0f) << "a stand without a box";
    proxy->NotifyStateExit(43, 0);
    EXPECT_EQ(proxy->GetPrivateShopProxy(), nullptr);
    EXPECT_EQ(scene.Find(PLENTITY_OBJECT, "PC_SHOP_001"), nullptr);
    EXPECT_TRUE(Character(player)->IsVisible());
    EXPECT_FLOAT_EQ(proxy->GetPLEntityHeight(), 3.0f);
}

TEST_F(CharProxyTest, QuestMessagesPlayTheirGreetingAndEffect)
{
    CQelSob* npc = Make(3, 30);
    npc->EnableVisible(1);
    SQelEventSobSerial serial{30};
    // Accepting the quest does two things at once: it makes the start effect and puts the NPC into
    // animation 1511, played once and not looped.
    Send(npc, g_EventQuestAcceptProposal_Nfy, &serial);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Quest_Start_Effect"), 1);
    EXPECT_EQ(Character(npc)->GetCurBaseAnimKey(), 1511u);
    EXPECT_EQ(Character(npc)->GetBaseAnimLoop(), 0);
    // Without a created trigger system a reward shows nothing.
    Send(npc, g_EventQuestAcceptReward_Nfy, &serial);
    EXPECT_EQ(Character(npc)->GetCurBaseAnimKey(), 1511u);
}

TEST_F(CharProxyTest, TheGroundTiltsACharacterThatAsksForIt)
{
    // The flag sits on the property that characters are made from and must be set before the
    // creation, because the pitch proxy already exists right after Make.
    scene.character.SetFlag(0x1);
    scene.ground = [](const RwV3d& at) { return at.z; }; // a 45-degree slope up along z
    CQelSob* monster = Make(4, 40);
    CQelSobCharProxy* proxy = Proxy(monster);
    ASSERT_NE(proxy->GetPitchAngleProxy(), nullptr);
    const RwV3d at{0, 0, 0};
    // Moving the object just marks the tilt as out of date. The ground is looked up on the next
    // update, which also clears the mark, so several moves within one frame need a single
    // calculation.
    monster->SetPosition(&at);
    EXPECT_TRUE(proxy->GetPitchAngleProxy()->IsDirty());
    proxy->Update(0.1f);
    EXPECT_FALSE(proxy->GetPitchAngleProxy()->IsDirty());
    // The ground rises one unit for each unit along z, which is 45 degrees, and the monster faces
    // up the slope. Tilting it uphill is a negative angle about x.
    EXPECT_NEAR(Character(monster)->GetAngleX(), -45.0f, 0.1f);
}

// The decoration.

TEST_F(CharProxyTest, TheShadowIsSizedByTheModelAndCappedAtTen)
{
    struct Case {
        RwBBox box;
        float size;
    };
    // 3 wide and 1 deep: (3 + 1) x (1 + 2/3) x 0.5; 30 by 30 is capped.
    for (const Case& c :
         {Case{{{1.5f, 1, 0.5f}, {-1.5f, 0, -0.5f}}, 3.3333f}, Case{{{15, 1, 15}, {-15, 0, -15}}, 10.0f}}) {
        // The size is worked out during creation, so the box has to be changed first. Both rows
        // use serial 40, which is why the monster is deleted at the end of each pass.
        scene.character.m_bboxAnim = c.box;
        CQelSob* monster = Make(4, 40);
        CQelSobCharDecorationProxy* decoration = Proxy(monster)->GetDecorationProxy();
        EXPECT_NEAR(decoration->GetShadowSize(), c.size, 0.001f);
        ASSERT_NE(decoration->GetShadowDecal(), nullptr);
        CQelSLEventGenerator::SobDelete(40);
    }
    // This switch is static and shared by all decorations. It stops the decal from being made at
    // creation but not the sizing, so a decal can be made later at the right size. It has to be
    // set back to 1 or the tests that follow would run without shadows.
    CQelSobCharDecorationProxy::m_bShadowCreate = 0;
    CQelSob* monster = Make(4, 41);
    EXPECT_EQ(Proxy(monster)->GetDecorationProxy()->GetShadowDecal(), nullptr);
    EXPECT_GT(Proxy(monster)->GetDecorationProxy()->GetShadowSize(), 0.0f) << "the size is still worked out";
    CQelSobCharDecorationProxy::m_bShadowCreate = 1;
    // The second static switch works on the request and not on the creation: while it is 0,
    // EnableShadowRendering(1) makes nothing. Once it is back at 1, the same call makes the decal
    // that the creation had left out.
    CQelSobCharDecorationProxy::m_bShadowRender = 0;
    Proxy(monster)->EnableShadowRendering(1);
    EXPECT_EQ(Proxy(monster)->GetDecorationProxy()->GetShadowDecal(), nullptr);
    CQelSobCharDecorationProxy::m_bShadowRender = 1;
    Proxy(monster)->EnableShadowRendering(1);
    EXPECT_NE(Proxy(monster)->GetDecorationProxy()->GetShadowDecal(), nullptr);
    // Switching the rendering off removes the decal and does not merely hide it, so a pointer to
    // the decal must not be kept across this call.
    Proxy(monster)->EnableShadowRendering(0);
    EXPECT_EQ(Proxy(monster)->GetDecorationProxy()->GetShadowDecal(), nullptr);
}

// A shadow whose decal cannot be made is reported with the decoration's
// assertion line, and the character goes without one.
TEST_F(CharProxyTest, AShadowThatCannotBeMadeIsReportedAndLeftOut)
{
    // The decal is asked for under the literal word NULL, so refusing that name makes its creation
    // fail. The refusal and the report capture both have to be in place before Make, because the
    // shadow is made while the object is being created.
    scene.refused.insert("NULL");
    sltest::ReportCapture reports;
    CQelSob* monster = Make(4, 42);
    EXPECT_EQ(Proxy(monster)->GetDecorationProxy()->GetShadowDecal(), nullptr);
    const std::string text = reports.Text();
    // Both searches match the report's wording literally, the second up to the end of its line.
    // Changing the message or the name of the reporting function means changing these strings too.
    EXPECT_NE(text.find("CreatePLShadowDecal ("), std::string::npos) << text;
    EXPECT_NE(text.find("[ASSERT] CQelSobCharProxy::CreatePLShadowDecal\n"), std::string::npos) << text;
    scene.refused.erase("NULL");
}

TEST_F(CharProxyTest, SelectionMarksFollowTheirMessages)
{
    CQelSob* monster = Make(4, 40);
    CQelSobCharDecorationProxy* decoration = Proxy(monster)->GetDecorationProxy();
    SQelEventSobSerial other{41};
    SQelEventSobSerial self{40};
    SQelEventSobTargetSelect selectOther{41, 1, 1};
    SQelEventSobTargetSelect selectSelf{40, 1, 1};
    SQelEventSobAttackSelect attackSelf{40, monster};
    // The message is delivered to monster 40 but names 41. Selections are matched against the
    // serial, unlike the releases further down.
    Send(monster, g_EventSobTargetSelect, &selectOther);
    EXPECT_EQ(decoration->GetTargetMark(), nullptr) << "another object's selection";
    Send(monster, g_EventSobTargetSelect, &selectSelf);
    ASSERT_NE(decoration->GetTargetMark(), nullptr);
    EXPECT_NE(decoration->GetTargetRing(), nullptr);
    // Target and attack marks exclude each other: selecting for attack takes the target mark away
    // and puts the attack mark up. Releasing the attack goes one step back to a target mark and
    // not to none.
    Send(monster, g_EventSobAttackSelect, &attackSelf);
    EXPECT_EQ(decoration->GetTargetMark(), nullptr);
    EXPECT_NE(decoration->GetAttackMark(), nullptr);
    Send(monster, g_EventSobAttackMarkRelease, &self);
    EXPECT_EQ(decoration->GetAttackMark(), nullptr);
    EXPECT_NE(decoration->GetTargetMark(), nullptr) << "an attack released leaves a target mark";
    Send(monster, g_EventSobTargetSelectRelease, &other);
    EXPECT_EQ(decoration->GetTargetMark(), nullptr) << "a release takes the marks whatever serial it names";
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 0);

    // A shared target: selections only change its kind.
    Send(monster, g_EventSobAttackSelect, &attackSelf);
    SQelEventShareTargetSelect share{40, 2};
    // From here on the shared mark takes the place of the object's own marks, which is why the
    // attack mark disappears. Its kind keeps the selection state instead: 2 while attacked, 1
    // while targeted, and 0 after the release, when the shared mark itself stays.
    Send(monster, g_EventShareTargetSelect, &share);
    ASSERT_NE(decoration->GetShareTargetMark(), nullptr);
    EXPECT_EQ(decoration->GetShareTargetMark()->GetKind(), 2) << "it was attacked";
    EXPECT_EQ(decoration->GetAttackMark(), nullptr);
    Send(monster, g_EventSobTargetSelect, &selectSelf);
    EXPECT_EQ(decoration->GetShareTargetMark()->GetKind(), 1);
    EXPECT_EQ(decoration->GetTargetMark(), nullptr);
    Send(monster, g_EventSobTargetSelectRelease, &self);
    EXPECT_EQ(decoration->GetShareTargetMark()->GetKind(), 0);
}

TEST_F(CharProxyTest, ASelectionMarkThatEndsByItselfIsNotTouchedWhenTheMarksAreRemoved)
{
    SQelEventSobSerial self{40};
    SQelEventSobTargetSelect selectSelf{40, 1, 1};
    // A mark is made of two effects, and each row lets one of them run out while the other goes
    // on. The decoration holds pointers to both, so it must let go of the one that ended, or the
    // later removal would reach an entity that is already gone. The last two rows remove the marks
    // through fainting, a different path from the release.
    const struct {
        const char* finite;
        bool attack;
        bool byRelease; // else by the owner's fainting
    } rows[] = {{"GME_Cursor_Target", false, true},     {"GME_Cursor_Target_02", false, true},
                {"GME_Cursor_Attack", true, true},      {"GME_Cursor_Attack_02", true, true},
                {"GME_Cursor_Target_02", false, false}, {"GME_Cursor_Attack", true, false}};
    std::uint32_t serial = 40;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.finite);
        // Set before the mark is made, so that the named effect comes into being as one that ends.
        // The list of ended effects is cleared for each row because the check below compares it
        // whole.
        scene.finite = {{row.finite, 2}};
        scene.ended.clear();
        self.hSerialId = selectSelf.hSerialId = serial;
        // The serial is increased right here, so from this line on it already belongs to the next
        // row. The code below therefore takes the current one from self. Earlier monsters are not
        // deleted, so each row needs a serial of its own.
        CQelSob* monster = Make(4, serial++);
        CQelSobCharDecorationProxy* decoration = Proxy(monster)->GetDecorationProxy();
        SQelEventSobAttackSelect attackSelf{self.hSerialId, monster};
        if (row.attack)
            Send(monster, g_EventSobAttackSelect, &attackSelf);
        else
            Send(monster, g_EventSobTargetSelect, &selectSelf);
        // Three rounds are enough for the finite effect to end. The check after the loop confirms
        // it, because otherwise the removal would be tried on a mark that is still whole.
        for (int frame = 0; frame < 3; ++frame)
            scene.UpdateEffects();
        EXPECT_EQ(scene.ended, std::vector<std::string>{row.finite}) << "the finite mark ended on its own";
        if (row.byRelease)
            Send(monster, g_EventSobTargetSelectRelease, &self);
        else
            Send(monster, g_EventSobFainting, &self);
        EXPECT_EQ(decoration->GetTargetMark(), nullptr);
        EXPECT_EQ(decoration->GetTargetRing(), nullptr);
        EXPECT_EQ(decoration->GetAttackMark(), nullptr);
        EXPECT_EQ(decoration->GetAttackRing(), nullptr);
        EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 0) << "the mark's lasting half went with it";
    }
}

TEST_F(CharProxyTest, QuestMarksReplaceEachOtherAndOtherTypesRemoveThem)
{
    CQelSob* npc = Make(3, 30);
    CQelSobCharDecorationProxy* decoration = Proxy(npc)->GetDecorationProxy();
    const char* names[] = {"GME_Quest_Start_Mark", "GME_Quest_Process_Mark", "GME_Quest_Clear_Mark",
                           "GME_Quest_Meet_Mark"};
    // The type counts from 1 and the names from 0, hence type - 1. The four marks follow each
    // other without a removal in between, so one live effect after each message shows that the old
    // mark went when the new one came.
    for (std::uint8_t type = 1; type <= 4; ++type) {
        SQelEventQuestMark mark{30, type, nullptr};
        Send(npc, g_EventQuestMark, &mark);
        ASSERT_NE(decoration->GetQuestMark(), nullptr);
        EXPECT_STREQ(decoration->GetQuestMark()->GetName(), names[type - 1]);
        EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 1);
    }
    // 0 and 5 lie just outside the range 1 to 4 on either side. A start mark is put up first in
    // each pass, so there is something for the message to remove.
    for (std::uint8_t type : {std::uint8_t{0}, std::uint8_t{5}}) {
        SQelEventQuestMark start{30, 1, nullptr};
        Send(npc, g_EventQuestMark, &start);
        SQelEventQuestMark mark{30, type, nullptr};
        Send(npc, g_EventQuestMark, &mark);
        EXPECT_EQ(decoration->GetQuestMark(), nullptr) << int(type);
    }
}

TEST_F(CharProxyTest, TitlesAreForPlayersOnlyAndCombatEffectsComeAndGo)
{
    CQelSob* monster = Make(4, 40);
    CQelSobCharDecorationProxy* decoration = Proxy(monster)->GetDecorationProxy();
    SQelEventTitleEffect title{40, 1, "Bip01 Head", "TITLE_FX"};
    // The record names this very monster, so the serial is not why nothing happens: the message is
    // turned down because the receiver is not a player.
    Send(monster, g_EventSobEventTitleEffect, &title);
    EXPECT_EQ(decoration->GetTitleEffect(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "TITLE_FX"), 0);

    Proxy(monster)->CreateGuardEffect();
    Proxy(monster)->CreateGuardEffect();
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 1) << "a new guard effect replaces the old";
    Proxy(monster)->DeleteGuardEffect();
    Proxy(monster)->CreateRpChargeEffect();
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_002"), 1);
    Proxy(monster)->DeleteRpChargeEffect();
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 0);
    SQelEventSobSerial self{40};
    // Sent directly to the object, this shows and removes the mark alone. The generator's calls
    // below also keep the marked serial, with 0xFFFFFFFF standing for none.
    Send(monster, g_EventSobTargetMarkSelect, &self);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "M_TPP_TUSKARON_TARGET_01"), 1);
    Send(monster, g_EventSobTargetMarkRelease, &self);
    EXPECT_EQ(decoration->GetMarkingMark(), nullptr);
    // The sender records the mark, so that the end of the cast can release it.
    CQelSLEventGenerator::SobTargetMarkSelect(40);
    EXPECT_EQ(Logic_GetTargetMarkingID(), 40u);
    CQelSLEventGenerator::SobTargetMarkRelease(40);
    EXPECT_EQ(Logic_GetTargetMarkingID(), 0xFFFFFFFFu);
}

TEST_F(CharProxyTest, APlayersEmblemComesFromItsBriefAsTypeColourPairs)
{
    sPC_BRIEF brief; // no equipment
    // The six bytes are three pairs of type and colour: 1 with 11, 2 with 12, 3 with 13. Types and
    // colours lie in separate ranges, so reading the array as three types followed by three
    // colours would show at once.
    const std::uint8_t emblem[6] = {1, 11, 2, 12, 3, 13};
    std::copy(std::begin(emblem), std::end(emblem), brief.abyEmblem);
    CQelSob* player = Make(2, 20, {}, &brief);
    sEmblemFactor factor{};
    ASSERT_TRUE(Logic_GetEmblemFactor(&factor, static_cast<CQelSobActor*>(player)));
    EXPECT_EQ(factor.byTypeA, 1);
    EXPECT_EQ(factor.byTypeB, 2);
    EXPECT_EQ(factor.byTypeC, 3);
    EXPECT_EQ(factor.byTypeAColor, 11);
    EXPECT_EQ(factor.byTypeCColor, 13);
    EXPECT_EQ(Proxy(player)->GetDecorationProxy()->GetPLPlayerName()->GetEmblemFactor(),
              Proxy(player)->GetDecorationProxy()->GetEmblemFactor());
    EXPECT_FALSE(Logic_GetEmblemFactor(nullptr, static_cast<CQelSobActor*>(player)));
    // Built directly and not by the event generator, so it has no proxy to take an emblem from.
    // The lookup has to answer false here, as it does for a missing output record.
    CQelSobMonster bare;
    EXPECT_FALSE(Logic_GetEmblemFactor(&factor, &bare)) << "no proxy";
}

// The looks pick the default head, face and colours of the body: hair style, face, hair colour and skin colour.
TEST_F(CharProxyTest, APlayersLooksFromItsBriefChooseItsHeadFaceAndColours)
{
    sPC_BRIEF brief; // no equipment
    // Four different values, so that a mix-up between any two fields would be seen. The names
    // change on the way: the brief's hair becomes the head type and its hair colour the head
    // colour type.
    brief.byFace = 3;
    brief.byHair = 5;
    brief.byHairColor = 7;
    brief.bySkinColor = 2;
    CQelSob* player = Make(2, 21, {}, &brief);
    ASSERT_NE(player, nullptr);
    const SPLCharacterCreateParam& look = Character(player)->GetCreateParam();
    EXPECT_EQ(look.uiHeadType, 5u);
    EXPECT_EQ(look.uiFaceType, 3u);
    EXPECT_EQ(look.uiHeadColorType, 7u);
    EXPECT_EQ(look.uiSkinColorType, 2u);
}

TEST_F(CharProxyTest, TheAvatarsDialogPreviewsCopyItsIdleAndTurnADegreeAFrame)
{
    // The last argument asks for the dialog previews. With 0 the avatar has its world character
    // alone. It is deleted before the second avatar is made, so the count of three below is one
    // world model and two previews.
    CQelSob* plain = CQelSLEventGenerator::SobAvatarCreate(1, 10, nullptr, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Proxy(plain)->GetUIPcStatusCharacter(), nullptr) << "no previews without the flag";
    CQelSLEventGenerator::SobDelete(10);

    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 11, nullptr, 1);
    ASSERT_NE(avatar, nullptr);
    CQelSobCharProxy* proxy = Proxy(avatar);
    CQelPLCharacter* status = proxy->GetUIPcStatusCharacter();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(proxy->GetUIPcDogiCharacter(), nullptr);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 3);
    EXPECT_FALSE(status->IsVisible());
    EXPECT_NE(status->GetFlags() & 0x400000, 0u);
    EXPECT_EQ(status->GetCreateParam().bPcFlag, 1);
    EXPECT_EQ(status->GetCurBaseAnimKey(), 2u);
    EXPECT_NE(proxy->GetUIEquipProxy(), nullptr);

    // Animation 52 reaches the status preview and animation 7 does not, so the preview stays on 52
    // while the world model moves on. The preview began with 2, another idle.
    proxy->SetBaseAnimation(52, 1, 0.0f);
    EXPECT_EQ(status->GetCurBaseAnimKey(), 52u);
    proxy->SetBaseAnimation(7, 1, 0.0f);
    EXPECT_EQ(status->GetCurBaseAnimKey(), 52u) << "only idles are copied";

    // The turn advances by a fixed step per update and not by elapsed time: three updates of 0.5
    // seconds give -3 and not -1.5. After the stop an update adds nothing, and PcStatusRotate
    // subtracts its amount, so 10 leads to -13.
    proxy->PcStatusRotateLeft();
    for (int frame = 0; frame < 3; ++frame)
        proxy->Update(0.5f);
    EXPECT_FLOAT_EQ(proxy->GetPcStatusRotateAngle(), -3.0f);
    proxy->PcStatusRotateStop();
    proxy->Update(0.5f);
    proxy->PcStatusRotate(10.0f);
    EXPECT_FLOAT_EQ(proxy->GetPcStatusRotateAngle(), -13.0f);

    // The status texture looks at the middle of the model from one model height in front, and turns only while it
    // draws.
    CQelPLCameraRenderTexture* texture = proxy->GetUIPcStatusTexture();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(proxy->GetUIPcStatusBarTexture(), nullptr);
    // The eye sits at half the model's height and one full height away along z, looking back along
    // negative z. It follows from the model's own height, so a taller model is still framed whole.
    RwFrame* eye = RwCameraGetFrame(texture->GetCamera());
    const float h = status->GetHeight();
    EXPECT_NEAR(RwFrameGetMatrix(eye)->pos.y, h * 0.5f, 1e-4f);
    EXPECT_NEAR(RwFrameGetMatrix(eye)->pos.z, h, 1e-4f);
    EXPECT_NEAR(RwFrameGetMatrix(eye)->at.z, -1.0f, 1e-4f);
    // The angle stands at -13 here, so drawing has a real turn to apply and to undo. If the turn
    // stayed on the eye's frame, it would pile up with each draw.
    EXPECT_EQ(proxy->UIPcStatusWndRender(), texture->GetTexture());
    EXPECT_NEAR(RwFrameGetMatrix(eye)->pos.z, h, 1e-4f) << "the turn is put back";
    EXPECT_EQ(proxy->UIPcStatusBarRender(), proxy->GetUIPcStatusBarTexture()->GetTexture());
    EXPECT_NE(proxy->UIPcDogiWndRender(), nullptr);

    CQelSLEventGenerator::SobDelete(11);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 0) << "the previews go with the avatar";
}

} // namespace

#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxyTransform.h"
#include "presentation/character/QelDefaultItemTable.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/character/QelPLItem.h"
#include "tests/support/BgraPng.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

namespace {

// Adds the forms to the character fixture. A form is started by the transform message with its
// aspect number and ended by the same message with 255. Its state lives in a transform proxy under
// the decoration, so the tests watch both that proxy and the character it changes.
class TransformTest : public CharProxyTest
{
protected:
    // Gives null when the object has no decoration, so tests check the result before using it.
    CQelSobCharProxyTransform* Transform(CQelSob* sob)
    {
        CQelSobCharDecorationProxy* decoration = Proxy(sob)->GetDecorationProxy();
        return decoration ? decoration->GetTransformProxy() : nullptr;
    }
    static void Aspect(CQelSob* sob, std::uint8_t aspect, std::uint8_t level = 0)
    {
        SQelEventTransform transform{sob->GetSerialID(), {aspect, {level}}};
        Send(sob, g_EventTransform, &transform);
    }
    // Puts the three channels into an array, so that one comparison covers the outline's colour
    // and a failure prints all of it. Alpha is left out.
    static std::array<int, 3> Ink(CQelSob* sob)
    {
        const RwRGBA ink = Character(sob)->GetInkColor();
        return {ink.red, ink.green, ink.blue};
    }
};

// The red power-up and the super form put their effects on the figure's
// bones and colour its outline; a second form while one is on is not taken;
// the end takes every effect off again.
TEST_F(TransformTest, TheAspectFormsPutTheirEffectsOnAndTakeThemOff)
{
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    CQelSobCharProxyTransform* transform = Transform(player);
    ASSERT_NE(transform, nullptr);
    // The models were loaded beforehand because a form does not start on a character that is still
    // loading. Seven limb and head effects and one for the pelvis make eight in all, and the end
    // has to remove each of them.
    Aspect(player, 3, 2);
    EXPECT_TRUE(transform->IsTransform());
    EXPECT_EQ(transform->GetAspect(), 3);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_011_01"), 7) << "feet, calves, forearms and head";
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_011_02"), 1) << "the pelvis";
    EXPECT_EQ(Ink(player), (std::array<int, 3>{211, 170, 187}));
    // Asks for form 0 while form 3 is on. The request is dropped and not kept for later: after the
    // 255 the object is in no form, and no effect of the second one has been made.
    Aspect(player, 0);
    EXPECT_EQ(transform->GetAspect(), 3) << "one form at a time";
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "HUM_Super_Solvan"), 0);
    Aspect(player, 255);
    EXPECT_FALSE(transform->IsTransform());
    EXPECT_TRUE(transform->GetEffects().empty());
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 0);
    EXPECT_EQ(Ink(player), (std::array<int, 3>{0, 0, 0}));

    // The super form's hair for the figure's kind and head.
    const SPLCharacterCreateParam& look = Character(player)->GetCreateParam();
    // The hair is looked up when the form starts, under the figure's class and gender and its head
    // type. The entry therefore has to be registered first, with the values taken from this
    // character's own looks. The table is a singleton, so it is emptied again below to keep the
    // entry out of other tests.
    CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
    ASSERT_TRUE(defaults->AddSuperSolvanHeadKeyName(
        CQelDefaultItemTable::GetClassGenderType(look.uiRace, look.uiGender, look.bIsAdult), look.uiHeadType,
        "HUM_SUPER_HAIR"));
    Aspect(player, 0);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "HUM_Super_Solvan"), 7);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "HUM_Super_Solvan_02"), 1);
    EXPECT_EQ(Ink(player), (std::array<int, 3>{255, 255, 255}));
    ASSERT_NE(transform->GetHairItem(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_ITEM, "HUM_SUPER_HAIR"), 1);
    // Looks for the form's hair among the character's equipment records. An item that was made but
    // not put on would pass the count above and fail here.
    const auto worn = [&] {
        const auto& equip = Character(player)->GetEquipRecords();
        return std::any_of(equip.begin(), equip.end(),
                           [&](const auto& record) { return record.pItem == transform->GetHairItem(); });
    };
    EXPECT_TRUE(worn());
    Aspect(player, 255);
    EXPECT_EQ(scene.Live(PLENTITY_EFFECT), 0);
    EXPECT_FALSE(worn()) << "the hair comes off";
    defaults->Destroy();

    // The skills' effect codes name their forms; the transform code passes as it is.
    for (auto [code, aspect] : {std::pair<int, int>{67, 0}, {68, 1}, {84, 2}, {76, 3}, {103, 103}})
        EXPECT_EQ(CQelSobCharProxyTransform::AspectOfSkillCode(static_cast<std::uint8_t>(code)), aspect) << code;
}

// The giant form grows the figure to three times its size over 2.5 s, takes
// its weapons off and reaches 3 units; its end shrinks it back and restores
// the reach.
TEST_F(TransformTest, TheGiantFormGrowsAndReachesFartherThenShrinksBack)
{
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    auto* battle = dynamic_cast<CQelSobBattleAttr*>(player->GetSobAttr());
    ASSERT_NE(battle, nullptr);
    // A known reach is set before the form starts, because the form replaces it with 3 and has to
    // bring back this very value at its end, not a default.
    battle->m_fAttackRange = 1.5f;
    Aspect(player, 2);
    // 25 updates of 0.1 seconds are the 2.5 seconds that the growth takes. The scale is compared
    // with a tolerance because it is reached through many small sums.
    for (int i = 0; i < 25; ++i)
        Proxy(player)->Update(0.1f);
    EXPECT_NEAR(Proxy(player)->GetScale(), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(battle->m_fAttackRange, 3.0f);
    Aspect(player, 255);
    for (int i = 0; i < 25; ++i)
        Proxy(player)->Update(0.1f);
    EXPECT_NEAR(Proxy(player)->GetScale(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(battle->m_fAttackRange, 1.5f);
}

// The pure and candy forms show a model of their own in the character's
// place and give the character back at their end, with their effect.
TEST_F(TransformTest, ThePureAndCandyFormsSwapTheModelAndGiveItBack)
{
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    // Kept because Character() will give the form's model from now on. The player's own character
    // is hidden in the meantime but stays alive, and the same pointer must come back at the end.
    CQelPLCharacter* own = Character(player);
    Aspect(player, 1);
    ASSERT_EQ(scene.Count(PLENTITY_CHARACTER, "A_PURE_GUMERI"), 1);
    CQelPLCharacter* pure = Character(player);
    EXPECT_NE(pure, own);
    EXPECT_FALSE(own->IsVisible());
    EXPECT_EQ(pure->GetCurBaseAnimKey(), 2000u);
    Aspect(player, 255);
    EXPECT_EQ(Character(player), own);
    EXPECT_TRUE(own->IsVisible());
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GZQ_SKL_AVE_001_02"), 1);
    // The second time round the form reuses the model from the first, so the count stays at 1
    // although the form has started twice.
    Aspect(player, 1);
    EXPECT_EQ(scene.Count(PLENTITY_CHARACTER, "A_PURE_GUMERI"), 1) << "made once and kept";
    Aspect(player, 255);

    // The candy form has a message of its own, with bTransform saying on or off instead of an
    // aspect number. The pure form was ended just before, since one form does not start on top of
    // another. The same record is sent again below with 0 to end it.
    SQelEventTransformCandy candy{20, 1};
    Send(player, g_EventTransformCandy, &candy);
    ASSERT_EQ(scene.Count(PLENTITY_CHARACTER, "A_HUM_CANDY"), 1) << "the first race's candy";
    EXPECT_NE(Character(player), own);
    EXPECT_EQ(Character(player)->GetCurBaseAnimKey(), 4500u);
    Aspect(player, 3);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_011_01"), 0) << "no form while candy";
    candy.bTransform = 0;
    Send(player, g_EventTransformCandy, &candy);
    EXPECT_EQ(Character(player), own);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_ITM_BOMB"), 1);
}

// A monster's form: the monster's model takes the character's place for good, playing its form animation,
// and the owner takes the monster's name from the monster name texts; a monster the table lacks changes nothing.
TEST_F(TransformTest, AMonstersFormPutsTheMonstersModelAndNameOnTheCharacter)
{
    TempFolder tmp{"vyr_mob_form_", TempFolder::Stay};
    // Joining an empty name leaves a separator at the end of the path, so file names can simply be
    // appended to the string.
    const std::string at = (tmp.Path() / "").string();
    // The row for monster 5 carries name id 7 and, beside it, a different written name. The text
    // table turns 7 into Grul, so the two sources can be told apart by what ends up on the player.
    ASSERT_TRUE(testtables::WriteTable("CMobTable", at + "table_mob_data",
                                       {{"Tblidx", "Validity_Able", "Name", "Name_Text", "Model", "Scale"},
                                        {{"5", "1", "7", "sheet name", "mob_grul", "1"}}}));
    vyr_tables::TextData texts;
    texts.categories[5] = {{7, "Grul"}};
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(at + "table_text_all_data.rdf",
                                                    vyr_tables::CTableWriter::TextToBinary(texts)));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(
        tables,
        {{CTableContainer::TABLE_MOB, "table_mob_data"}, {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}},
        at));
    // Puts the tables into use for the rest of the test. It is declared after them and so ends
    // before they do.
    const sltest::TablesInUse inUse(tables);
    CQelSob* player = Make(2, 20);
    scene.LoadAll();
    CQelPLCharacter* own = Character(player);
    CQelSobCharProxyTransform* transform = Transform(player);
    ASSERT_NE(transform, nullptr);
    const auto name = [&] { return static_cast<CQelSobLifeAttr*>(player->GetSobAttr())->m_wstrName; };
    const std::wstring before = name();

    // The table holds monster 5 alone, so 6 finds no row. This comes before the valid request
    // because that one changes the character for good and would leave nothing to compare with.
    SQelEventMobTransform unknown{player->GetSerialID(), 6};
    Send(player, g_EventMobTransform, &unknown);
    EXPECT_EQ(Character(player), own);
    EXPECT_FALSE(transform->IsTransform());

    SQelEventMobTransform grul{player->GetSerialID(), 5};
    Send(player, g_EventMobTransform, &grul);
    EXPECT_EQ(scene.Count(PLENTITY_CHARACTER, "mob_grul"), 1);
    ASSERT_NE(Character(player), own);
    EXPECT_EQ(Character(player)->GetCurBaseAnimKey(), 4505u);
    EXPECT_EQ(name(), L"Grul") << "the text, not the sheet's name; was " << std::string(before.begin(), before.end());
    EXPECT_TRUE(transform->IsTransform());
}

// The avatar's status preview shows the form's own copy while the form is
// on, the dogi preview keeps the plain model, and both come back after it.
TEST_F(TransformTest, TheAvatarsStatusPreviewShowsTheFormAndComesBack)
{
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 11, nullptr, 1);
    ASSERT_NE(avatar, nullptr);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(avatar);
    CQelPLCharacter* status = proxy->GetUIPcStatusCharacter();
    CQelPLCharacter* dogi = proxy->GetUIPcDogiCharacter();
    ASSERT_TRUE(status && dogi);
    Aspect(avatar, 1);
    ASSERT_EQ(scene.Count(PLENTITY_CHARACTER, "A_PURE_GUMERI"), 2) << "the world model and the preview's copy";
    // While the form is on, the getter gives the form's copy and not the original preview, so the
    // earlier pointer was kept for the comparison. The copy takes on a preview's traits: the
    // 0x400000 flag, hidden in the world, and idle 2 where the world model plays the form's
    // animation.
    CQelPLCharacter* copy = proxy->GetUIPcStatusCharacter();
    ASSERT_NE(copy, status);
    EXPECT_NE(copy, Character(avatar));
    EXPECT_NE(copy->GetFlags() & 0x400000u, 0u);
    EXPECT_FALSE(copy->IsVisible());
    EXPECT_EQ(copy->GetCurBaseAnimKey(), 2u);
    EXPECT_EQ(proxy->GetUIPcDogiCharacter(), dogi);
    Aspect(avatar, 255);
    EXPECT_EQ(proxy->GetUIPcStatusCharacter(), status);
    EXPECT_EQ(proxy->GetUIPcDogiCharacter(), dogi);
    // On again and left on: the teardown deletes the kept previews and models once.
    Aspect(avatar, 1);
    EXPECT_EQ(proxy->GetUIPcStatusCharacter(), copy);
}

// The super form dresses the world model and both of the avatar's previews:
// each wears its own hair, and each face shows the form's texture and stops
// blinking; the end takes the hair off and lets the faces blink again.
TEST_F(TransformTest, TheSuperFormPutsItsHairAndFaceOnTheModelAndBothPreviews)
{
    std::filesystem::create_directories("Texture/Item");
    // Two by two pixels of four bytes each make the 16 bytes written here. The file's name without
    // its ending is what the table entry below refers to.
    ASSERT_TRUE(writeBgraPng("Texture/Item/super_face.png", std::vector<std::uint8_t>(2 * 2 * 4, 200), 2, 2));
    CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
    // No profile gives this avatar its looks: they are all 0.
    SPLCharacterCreateParam defaultLook;
    // The super form finds its hair by head type and its texture by face type, so both have to
    // match the avatar's. Race, gender and adulthood keep their defaults and go into the class and
    // gender type.
    defaultLook.uiHeadType = defaultLook.uiFaceType = defaultLook.uiHeadColorType = defaultLook.uiSkinColorType = 0;
    const auto type =
        CQelDefaultItemTable::GetClassGenderType(defaultLook.uiRace, defaultLook.uiGender, defaultLook.bIsAdult);
    ASSERT_TRUE(defaults->AddFaceKeyName(type, 1, "HUM_FACE"));
    ASSERT_TRUE(defaults->AddSuperSolvanHeadKeyName(type, defaultLook.uiHeadType, "HUM_SUPER_HAIR"));
    ASSERT_TRUE(defaults->AddSuperSolvanFaceMultiTextureName(type, defaultLook.uiFaceType, 1, "super_face"));
    // Not a statement without effect: indexing the map adds an entry with default properties under
    // that name, which gives the scene an item to make.
    scene.items["HUM_FACE"];
    scene.items["HUM_SUPER_HAIR"];

    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 11, nullptr, 1);
    ASSERT_NE(avatar, nullptr);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(avatar);
    const std::array<CQelPLCharacter*, 3> models = {Character(avatar), proxy->GetUIPcStatusCharacter(),
                                                    proxy->GetUIPcDogiCharacter()};
    for (CQelPLCharacter* model : models) {
        ASSERT_NE(model, nullptr);
        // The form's texture goes onto the default face piece, so each model must have one before
        // the form starts.
        ASSERT_NE(model->GetEquipItem()->GetDefItem(ITEM_EQUIP_SLOT_FACE), nullptr);
    }
    // Counts by name and not by pointer, because each of the three models wears a separate item of
    // the same name.
    const auto hairs = [&](CQelPLCharacter* model) {
        const auto& equip = model->GetEquipRecords();
        return std::count_if(equip.begin(), equip.end(), [](const auto& record) {
            return record.pItem && record.pItem->GetName() == std::string("HUM_SUPER_HAIR");
        });
    };

    Aspect(avatar, 0);
    CQelSobCharProxyTransform* transform = Transform(avatar);
    ASSERT_NE(transform->GetFaceTexture(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_ITEM, "HUM_SUPER_HAIR"), 3) << "one hair for each model";
    for (CQelPLCharacter* model : models) {
        EXPECT_EQ(hairs(model), 1);
        EXPECT_EQ(model->GetEquipItem()->GetDefItem(ITEM_EQUIP_SLOT_FACE)->GetMultiTexture(),
                  transform->GetFaceTexture());
        EXPECT_EQ(model->GetEquipItem()->IsChangeFaceEnable(), 0);
    }
    Aspect(avatar, 255);
    for (CQelPLCharacter* model : models) {
        EXPECT_EQ(hairs(model), 0);
        EXPECT_EQ(model->GetEquipItem()->IsChangeFaceEnable(), 1);
    }
    // On again and left on: the teardown takes the hairs and the texture.
    Aspect(avatar, 0);
    // Three hairs were made the first time. The world model's is kept and worn again, while the
    // two previews get new ones: 3 + 2 = 5 ever made.
    EXPECT_EQ(scene.Count(PLENTITY_ITEM, "HUM_SUPER_HAIR"), 5) << "the previews' hairs are made anew";
    // Besides hairs, the live items include one face for each of the three models. Taking those
    // off leaves three hairs, so the previews' first pair did not stay behind.
    EXPECT_EQ(scene.Live(PLENTITY_ITEM) - static_cast<int>(models.size()), 3);
    defaults->Destroy();
}

// A form that comes before the model has loaded waits for it.
TEST_F(TransformTest, AFormWaitsForTheModelToLoad)
{
    CQelSob* player = Make(2, 21);
    CQelSobCharProxyTransform* transform = Transform(player);
    ASSERT_NE(transform, nullptr);
    // The message is sent once, before the model is there. The form is noted and starts on the
    // first update after the loading, with no second message, and then puts on its full set of
    // seven effects.
    Aspect(player, 3);
    EXPECT_FALSE(transform->IsTransform());
    scene.LoadAll();
    transform->Update(0.1f);
    EXPECT_TRUE(transform->IsTransform());
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "COM_SKL_AVE_011_01"), 7);
}

} // namespace

namespace {

// A skill's start flashes at nine tenths of its user's height; selecting an
// object nobody has does nothing.
TEST_F(CharProxyTest, ASkillsStartFlashesNearTheTopOfItsUser)
{
    CQelSob* monster = Make(4, 40, {10, 5, 3});
    scene.LoadAll();
    Proxy(monster)->Update(0.1f);
    auto* actor = dynamic_cast<CQelSobActor*>(monster);
    ASSERT_NE(actor, nullptr);
    // Starts the flash directly for one actor. The monster stands at y = 5 with a model 3 high, so
    // the flash belongs at 5 + 2.7 = 7.7, straight above its x and z.
    CQelPLEntity* flash = Logic_SkillUseVisualEffect(actor, 1);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Normal_Skill"), 1);
    const RwV3d at = flash->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 10.0f);
    EXPECT_NEAR(at.y, 5.0f + 0.9f * Proxy(monster)->GetPLEntityHeight(), 1e-4f) << "a model 3 high: 7.7";
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    const std::size_t made = scene.made.size();
    // No object has this serial, so the lookup finds nothing and the call has to end quietly,
    // without making an entity.
    Logic_VisualAttackSelect(0x7777);
    EXPECT_EQ(scene.made.size(), made);

    // The attack selection goes to the named object's proxy alone.
    CQelSob* other = Make(4, 41, {20, 5, 3});
    Logic_VisualAttackSelect(40);
    EXPECT_NE(Proxy(monster)->GetDecorationProxy()->GetAttackMark(), nullptr);
    EXPECT_EQ(Proxy(other)->GetDecorationProxy()->GetAttackMark(), nullptr);
}

// A player's body is its default pieces: it stays hidden while one of them has not arrived, even when its own
// model has.
TEST_F(CharProxyTest, APlayerStaysHiddenUntilItsDefaultPiecesHaveLoaded)
{
    CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
    SPLCharacterCreateParam look;
    const auto type = CQelDefaultItemTable::GetClassGenderType(look.uiRace, look.uiGender, look.bIsAdult);
    ASSERT_TRUE(defaults->AddFaceKeyName(type, 1, "LATE_FACE"));
    scene.items["LATE_FACE"];
    sPC_BRIEF brief;
    CQelSob* player = Make(2, 22, {}, &brief);
    ASSERT_NE(player, nullptr);
    CQelPLCharacter* character = Character(player);
    CQelPLItem* face = character->GetEquipItem()->GetDefItem(ITEM_EQUIP_SLOT_FACE);
    ASSERT_NE(face, nullptr);
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // The face's request is taken back, so it does not arrive during the test.
    resources->UnLoadScheduling(face, nullptr);
    // Runs the loading by hand instead of using LoadAll, for at most 400 rounds of 0.05 seconds.
    // If the model has not arrived by then, the check after the loop ends the test instead of
    // letting it hang.
    for (int i = 0; i < 400 && !character->IsSchedulingLoadingComplete(); ++i)
        resources->Update(0.05f);
    ASSERT_TRUE(character->IsSchedulingLoadingComplete());
    ASSERT_FALSE(face->IsSchedulingLoadingComplete());
    player->EnableVisible(1);
    Proxy(player)->Update(0.1f);
    EXPECT_FALSE(Proxy(player)->IsResourceLoaded());
    EXPECT_FALSE(character->IsVisible());
    defaults->Destroy();
}

// Growing up loads the new models at once, so the character is never seen without its body, and leaves the
// scheduled loading on.
TEST_F(CharProxyTest, GrowingUpLoadsTheNewModelsAtOnce)
{
    sPC_BRIEF brief;
    CQelSob* player = Make(2, 23, {}, &brief);
    ASSERT_NE(player, nullptr);
    scene.LoadAll();
    Proxy(player)->Update(0.1f);
    CQelPLCharacter* child = Character(player);
    // Growing up replaces the character, so the old pointer serves for comparing addresses and
    // must not be followed after this call.
    CQelSLEventGenerator::SobChangeAdult(23, 1);
    CQelPLCharacter* adult = Character(player);
    ASSERT_NE(adult, child);
    // Neither LoadAll nor an update has run since the change, so the new character can only be
    // complete if it was loaded within the call itself. The switch checked next is shared by later
    // loads, so it has to be back on afterwards.
    EXPECT_TRUE(adult->IsSchedulingLoadingComplete());
    EXPECT_EQ(CQelPLResourceManager::GetInstance()->m_bLoadScheduling, 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Level_Up"), 1);
}

// Both dialog previews keep up with their equipment every frame.
TEST_F(CharProxyTest, BothPreviewsFollowTheirEquipmentEveryFrame)
{
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 12, nullptr, 1);
    ASSERT_NE(avatar, nullptr);
    CQelSobCharProxy* proxy = Proxy(avatar);
    ASSERT_NE(proxy->GetUIEquipProxy(), nullptr);
    ASSERT_NE(proxy->GetUIDogiEquipProxy(), nullptr);
    // Each preview has an equipment proxy of its own. One update of the avatar's proxy has to
    // carry both along, as nothing else here updates them.
    proxy->Update(0.1f);
    EXPECT_TRUE(proxy->GetUIEquipProxy()->IsResourceLoaded());
    EXPECT_TRUE(proxy->GetUIDogiEquipProxy()->IsResourceLoaded());
}

// The shadow lies on the ground, or on the water over it.
TEST_F(CharProxyTest, TheShadowLiesOnTheWaterOverTheGround)
{
    scene.ground = [](const RwV3d&) { return 0.0f; };
    struct Case {
        float water;
        float shadow;
    };
    // The higher surface wins. Water at -5 lies below the ground at 0, so the shadow is at 0;
    // water at 2 covers the ground and lifts it to 2. In the first row the monster itself stands
    // at y = 2, which shows that its own height is not used.
    for (const Case& c : {Case{-5.0f, 0.0f}, Case{2.0f, 2.0f}}) {
        // A static variable can be read in the lambda without a capture. It is assigned on every
        // pass because an initializer would run just once and keep the first row's level.
        static float level;
        level = c.water;
        scene.water = [](const RwV3d&) { return level; };
        CQelSob* monster = Make(4, 45, {3, 2, 4});
        scene.LoadAll();
        CQelSobCharProxy* proxy = Proxy(monster);
        monster->EnableVisible(1);
        proxy->Update(0.1f); // shown once its model has loaded
        ASSERT_TRUE(Character(monster)->IsVisible());
        proxy->Update(0.1f);
        CQelPLEntity* shadow = proxy->GetDecorationProxy()->GetShadowDecal();
        ASSERT_NE(shadow, nullptr);
        EXPECT_FLOAT_EQ(shadow->GetPosition().y, c.shadow) << "water at " << c.water;
        CQelSLEventGenerator::SobDelete(45);
    }
    scene.water = nullptr;
    scene.ground = nullptr;
}

// A camera that comes too close makes the object see-through once, however often it asks; going away gives the
// object back whole; the NPC the conversation camera shows is never faded.
TEST_F(CharProxyTest, TheCameraMakesAnObjectSeeThroughOnceAndGivesItBack)
{
    CQelSob* monster = Make(4, 42);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(monster);
    proxy->Update(0.1f);
    // Asked twice in a row, as a camera that stays close would do. The second request must not
    // fade the object further, nor need a second call to undo. The fade itself shows with the next
    // update, and the outline goes with it.
    proxy->EnableCameraAlpha(1);
    proxy->EnableCameraAlpha(1);
    proxy->Update(0.1f);
    EXPECT_EQ(Character(monster)->GetAlpha(), 100);
    EXPECT_FLOAT_EQ(proxy->GetInkThickness(), 0.0f);
    // Giving the object back takes effect without a frame in between. The update after it makes
    // sure that no leftover fade brings the alpha down again.
    proxy->EnableCameraAlpha(0);
    EXPECT_EQ(Character(monster)->GetAlpha(), 255);
    EXPECT_TRUE(monster->IsVisible());
    proxy->Update(0.1f);
    EXPECT_EQ(Character(monster)->GetAlpha(), 255) << "nothing is left to fade";

    CQelSob* shown = Make(3, 43);
    // Added to the flags already there and not set in their place, so the NPC keeps whatever its
    // creation gave it.
    shown->SetFlags(shown->GetFlags() | 0x2000000);
    Proxy(shown)->EnableCameraAlpha(1);
    Proxy(shown)->Update(0.1f);
    EXPECT_EQ(Character(shown)->GetAlpha(), 255);
}

// Effects kept for a slowed object run at its pace, and the pace leaves them with the object's.
TEST_F(CharProxyTest, AnObjectsEffectsRunAtItsPace)
{
    CQelSob* monster = Make(4, 44);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(monster);
    proxy->Update(0.1f);
    // One effect is made before the slowdown and one after it, because the controller reaches them
    // in different ways: it is handed on to effects that exist already, and new ones receive it
    // when they are made.
    CQelPLEntity* before = proxy->CreatePLChildEffect("EARLY", RwV3d{0, 0, 0}, 1, 0);
    ASSERT_NE(before, nullptr);
    CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance();
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(controls->CreateController(monster, 5.0f, 0.5f, 0.0f), nullptr);
    EXPECT_NE(before->GetElapsedController(), nullptr) << "a kept effect slows with its owner";
    CQelPLEntity* after = proxy->CreatePLChildEffect("LATE", RwV3d{0, 0, 0}, 1, 0);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->GetElapsedController(), nullptr) << "a new effect starts at its owner's pace";
    // Removing the pace from the object must also clear it from the effects it was passed to, or
    // they would go on slowly beside an owner at normal speed. The manager is reset afterwards
    // because it is a shared instance.
    proxy->DeleteElapsedController();
    EXPECT_EQ(before->GetElapsedController(), nullptr);
    EXPECT_EQ(after->GetElapsedController(), nullptr);
    controls->Reset();
}

// Stone gives off no glow: a petrified character hides the effects that live on its model and shows them again
// when it turns back.
TEST_F(CharProxyTest, APetrifiedCharacterHidesItsLinkedEffectsAndShowsThemAgain)
{
    auto* glow = new SEventLinkEffect; // the property owns its records
    std::strcpy(glow->chEffectName, "GLOW");
    // Added before Make, since the character builds its linked effects from this property. The
    // test does not delete the record.
    scene.character.m_vecLinkEffect.push_back(glow);
    CQelSob* monster = Make(4, 47);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(monster);
    proxy->Update(0.1f);
    ASSERT_NE(Character(monster)->GetLinkEffect(), nullptr);
    const std::vector<CQelPLAttach*>& linked = Character(monster)->GetLinkEffect()->GetLinkEffects();
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_TRUE(linked[0]->IsVisible(0));
    struct Step {
        int stone;
        bool shown;
    };
    // The effect is hidden and not deleted: the same entry of the list is looked at in both steps
    // and is visible again after the second.
    for (const Step& step : {Step{1, false}, Step{0, true}}) {
        proxy->SetStoneMaterial(step.stone);
        EXPECT_EQ(linked[0]->IsVisible(0) != 0, step.shown) << step.stone;
    }
}

// Picking reaches a player's default pieces with its body, both ways.
TEST_F(CharProxyTest, PickingReachesThePlayersDefaultPieces)
{
    CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
    SPLCharacterCreateParam look;
    const auto type = CQelDefaultItemTable::GetClassGenderType(look.uiRace, look.uiGender, look.bIsAdult);
    ASSERT_TRUE(defaults->AddFaceKeyName(type, 1, "PLAIN_FACE"));
    scene.items["PLAIN_FACE"];
    sPC_BRIEF brief;
    CQelSob* player = Make(2, 48, {}, &brief);
    ASSERT_NE(player, nullptr);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(player);
    proxy->Update(0.1f);
    CQelPLCharacter* character = Character(player);
    CQelPLItem* face = character->GetEquipItem()->GetDefItem(ITEM_EQUIP_SLOT_FACE);
    ASSERT_NE(face, nullptr);
    // Goes on and off twice, so that the second round starts from the state a real switch has left
    // and not from the one at creation. The face is an entity of its own with its own flag, and if
    // it did not follow the body, clicks on it would miss the player.
    for (int picking : {1, 0, 1, 0}) {
        proxy->EnablePicking(picking);
        EXPECT_EQ((character->GetFlags() & QEL_PLEFLAG_PICKING) != 0, picking != 0) << picking;
        EXPECT_EQ((face->GetFlags() & QEL_PLEFLAG_PICKING) != 0, picking != 0) << picking;
    }
    defaults->Destroy();
}

// A number over a slowed object rises at the mean pace of the object's controllers, not their product, and speeds
// back up once their mean remaining time has passed.
TEST_F(CharProxyTest, ADamageNumberTakesTheMeanPaceAndSpeedsUpWhenItEnds)
{
    CQelSob* monster = Make(4, 46);
    scene.LoadAll();
    CQelSobCharProxy* proxy = Proxy(monster);
    proxy->Update(0.1f);
    CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance();
    ASSERT_NE(controls, nullptr);
    // Two controllers on one object, lasting 0.2 and 0.4 seconds at paces 0.5 and 0.25. The mean
    // pace is 0.375, where the product would be 0.125, and the mean time left is 0.3 seconds.
    ASSERT_NE(controls->CreateController(monster, 0.2f, 0.5f, 0.0f), nullptr);
    ASSERT_NE(controls->CreateController(monster, 0.4f, 0.25f, 0.0f), nullptr);
    CQelPLEntity* box = proxy->CreatePLDamageBox(RwV3d{0, 0, 0}, 25, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME);
    EXPECT_FLOAT_EQ(box->GetWeightElapsedTime(), 0.375f) << "the mean of 0.5 and 0.25";
    // The box counts its 0.3 seconds in unslowed time. After 0.2 it is still slow; another 0.15
    // makes 0.35 and ends the slowdown. Had the time been weighted, 0.35 x 0.375 would be about
    // 0.13 and the box would still be slow.
    EXPECT_EQ(box->Update(0.2f), 1);
    EXPECT_FLOAT_EQ(box->GetWeightElapsedTime(), 0.375f) << "the mean remaining time is 0.3";
    EXPECT_EQ(box->Update(0.15f), 1);
    // The end of the slowdown sets the weight back to 1 and clears the flag as well, and the two
    // have to change together. The box outlives the slowdown, so the test deletes it itself.
    EXPECT_FLOAT_EQ(box->GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(box->GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME);
    scene.DeleteEntity(box);
    controls->Reset();
}

} // namespace
