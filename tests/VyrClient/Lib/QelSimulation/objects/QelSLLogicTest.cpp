// The rule functions: points clamped as the server expects, fallbacks for
// missing values, reaches by class, all 64 condition bits, flag indices held
// to the array.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "shared/tables/SkillTable.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundManager.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using sltest::Recorder;
using sltest::ReportCapture;

class LogicTest : public sltest::ObjectsFixture
{
protected:
    CQelSobActor* Monster(std::uint32_t serial, sCHARSTATE* state = nullptr)
    {
        return static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, state, 0));
    }
};

// A dialog may hold a skill's and an item's name at once: each name function's
// message outlives the calls of the others.
TEST_F(LogicTest, EachTableNameKeepsItsOwnMessageForAMissingEntry)
{
    const wchar_t* skill = Logic_GetSkillName(901);
    const wchar_t* combo = Logic_GetQZBName(902);
    const wchar_t* item = Logic_GetItemName(903);
    const wchar_t* recipe = Logic_GetQuiboMixRecipeName(904);
    EXPECT_STREQ(skill, L"Invalid Skill Table Index : 901");
    EXPECT_STREQ(combo, L"Invalid Skill Table Index : 902");
    EXPECT_STREQ(item, L"Invalid Item Table Index : 903");
    EXPECT_STREQ(recipe, L"Invalid Item Table Index : 904");
}

TEST_F(LogicTest, LifePointsAreHeldToTheirMaximum)
{
    CQelSobActor* mob = Monster(1);
    Recorder updates({&g_EventSobInfoUpdate});
    Logic_SetLp(mob, 100, 300);
    Logic_SetLp(mob, 500);
    EXPECT_EQ(Logic_GetLp(mob), 300u);
    Logic_SetLp(mob, 30);
    Logic_SetLpPlusMinus(mob, 50);
    EXPECT_EQ(Logic_GetLp(mob), 0u);
    Logic_SetLpPlusMinus(mob, -1000);
    EXPECT_EQ(Logic_GetLp(mob), 300u);
    Logic_SetEp(mob, 90, 50); // stored as the server says
    EXPECT_EQ(Logic_GetEp(mob), 90u);
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 6);
}

TEST_F(LogicTest, ValuesAnObjectLacksAnswerTheirNoneValue)
{
    CQelSobActor* mob = Monster(2);
    EXPECT_EQ(Logic_GetLevel(nullptr), 255);
    EXPECT_EQ(Logic_GetLp(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(Logic_GetExp(mob), 0xFFFFFFFFu); // not the avatar
    EXPECT_EQ(Logic_GetPlayerRace(mob), 255);  // no player values
    EXPECT_EQ(Logic_GetReputation(mob), 0u);
    EXPECT_EQ(Logic_GetKolda(), 0u); // no avatar
    EXPECT_FLOAT_EQ(Logic_GetDefaultBackSpeed(nullptr), 7.0f);
    EXPECT_FLOAT_EQ(Logic_GetBackSpeed(nullptr), 3.5f);
    EXPECT_FLOAT_EQ(Logic_GetFrontFlySpeed(nullptr), 8.0f);
    EXPECT_FLOAT_EQ(Logic_GetCastingTimeFactor(nullptr), 1.0f);
    EXPECT_FLOAT_EQ(Logic_GetDOTTimeFactor(nullptr), 0.0f);
    Logic_SetSpeed(mob, 3.0f, 10.0f);
    EXPECT_FLOAT_EQ(Logic_GetBackSpeed(mob), 5.0f);
    EXPECT_TRUE(Logic_IsActorWalkMove(mob, 0));
    EXPECT_FALSE(Logic_IsActorWalkMove(mob, 1));
}

TEST_F(LogicTest, DashRulesFallBackAndTreatAStillDefaultAsSeven)
{
    EXPECT_FLOAT_EQ(Logic_GetDashSpeed(nullptr), 25.0f);
    EXPECT_FLOAT_EQ(Logic_GetDashAnimSpeed(nullptr), 40.0f);
    EXPECT_FLOAT_EQ(Logic_GetMaxDashDistanceForward(nullptr), 0.0f);
    CQelSobActor* mob = Monster(4);
    auto* move = static_cast<CQelSobMoveableAttr*>(mob->GetSobAttr());
    move->m_fDefaultRunSpeed = 0.0f;
    move->m_fRunSpeed = 7.0f;
    EXPECT_FLOAT_EQ(Logic_GetDashSpeed(mob), 25.0f);
    EXPECT_FLOAT_EQ(Logic_GetDashAnimSpeed(mob), 40.0f);
}

TEST_F(LogicTest, ARisingRpStockUsesUpTheGatheredRage)
{
    CQelSLGlobal global;
    CQelSobActor* mob = Monster(5);
    Logic_SetRp(mob, 40, 100);
    Logic_SetRpStock(mob, 1);
    EXPECT_EQ(Logic_GetRp(mob), 0u);
    Logic_SetRp(mob, 70);
    Logic_SetRpStock(mob, 1); // not a rise
    EXPECT_EQ(Logic_GetRp(mob), 70u);
    Logic_SetRpStock(mob, 0);
    EXPECT_EQ(Logic_GetRp(mob), 70u);
    EXPECT_EQ(Logic_GetRpStock(mob), 0u);
    Logic_SetRpStockMax(mob, 5);
    EXPECT_EQ(Logic_GetMaxRpStock(mob), 5u);
    EXPECT_EQ(Logic_GetMaxRp(mob), 100u);
    EXPECT_EQ(Logic_GetRp(nullptr), 0xFFFFFFFFu);
}

// Each change of the avatar's money is heard once, as an interface sound, on the silent output;
// without an avatar nothing is stored and nothing plays.
TEST_F(LogicTest, TheAvatarsMoneyChangeIsHeardOnce)
{
    TempFolder folder{"vyr_money_sound_"};
    std::filesystem::create_directories("sound/System");
    vyrtools::WaveSpec spec;
    spec.frames = 4800;
    ASSERT_TRUE(vyrtools::WriteWave("sound/System/SYSTEM_USE_MONEY.wav", spec));
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    ASSERT_TRUE(sounds->Init("sound\\"));
    CQelChannelGroup* interfaceSounds = sounds->GetChannelGroup(CHANNEL_GROUP_UI_SOUND);
    ASSERT_NE(interfaceSounds, nullptr);
    CQelSLGlobal global;
    Logic_PlayGUISound("");
    Logic_SetKolda(500);
    EXPECT_EQ(interfaceSounds->GetSoundCount(), 0u) << "no avatar";
    EXPECT_EQ(Logic_GetLastGUISound(), "");

    global.GetAvatarInfo()->uiSerialID = 71;
    ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, 71, nullptr, 0), nullptr);
    Recorder updates({&g_EventSobInfoUpdate});
    Logic_SetKolda(700);
    EXPECT_EQ(Logic_GetKolda(), 700u);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_USE_MONEY.wav");
    EXPECT_EQ(interfaceSounds->GetSoundCount(), 1u) << "one sound for one change";
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 1);
    Logic_GetKolda();
    EXPECT_EQ(interfaceSounds->GetSoundCount(), 1u) << "reading the money plays nothing";
    sounds->Release();
}

TEST_F(LogicTest, RagePointChoiceOpensOnlyForTheAvatarAgainstAPlayer)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 70;
    auto* avatar = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    CQelSLEventGenerator::SobPlayerCreate(2, 80, {}, {0, 0, 1}, nullptr, nullptr, 0);
    CQelSobActor* mob = Monster(90);
    Recorder recorder({&g_EventQZBRPStock, &g_EventSkillInfoText});
    Logic_ShowQZBRPSelectGui(avatar, 80); // a player: opens
    Logic_ShowQZBRPSelectGui(avatar, 90); // a monster: nothing
    Logic_ShowQZBRPSelectGui(avatar, 99); // nobody: nothing
    Logic_ShowQZBRPSelectGui(mob, 80);    // not the avatar: nothing
    Logic_ShowSandBagRPSelectGUI(avatar);
    Logic_ShowSandBagRPSelectGUI(mob);
    EXPECT_EQ(recorder.Count(g_EventQZBRPStock), 2);

    Logic_SkillInfoText(nullptr, 1, 7);
    Logic_SkillInfoText(L"", 1, 7);
    std::wstring shown;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSkillInfoText) {
            const auto* p = static_cast<const SQelEventSobSkillInfoText*>(msg.pData);
            shown = std::to_wstring(p->byMsgType) + L":" + std::to_wstring(p->uiColor) + L":" + p->pwcText;
        }
    };
    Logic_SkillInfoText(L"golpe", 0xEABF94, 7);
    EXPECT_EQ(recorder.Count(g_EventSkillInfoText), 1);
    EXPECT_EQ(shown, L"7:15384468:golpe");
}

class SizedProxy : public CQelSobProxy
{
public:
    float GetPLEntityWidth() override { return 2.0f; }
    float GetPLEntityDepth() override { return 6.0f; }
};

TEST_F(LogicTest, AttackReachAddsTheTargetsRadius)
{
    CQelSobActor* attacker = Monster(6);
    static_cast<CQelSobBattleAttr*>(attacker->GetSobAttr())->m_fAttackRange = 2.5f;
    CQelSobActor* target = Monster(7);
    target->SetSobProxy(new SizedProxy);
    EXPECT_FLOAT_EQ(Logic_GetRadius(target), 2.0f);
    EXPECT_FLOAT_EQ(Logic_GetAttackRange(attacker, 7), 4.5f);
    EXPECT_FLOAT_EQ(Logic_GetAttackRange(attacker, 999), 2.5f);
    EXPECT_FLOAT_EQ(Logic_GetAttackRange(nullptr, 7), 3.0f);
}

TEST_F(LogicTest, ActionPointsAreHeldToTheirMaximumAndAnnouncedAsSuch)
{
    CQelSobActor* mob = Monster(11);
    std::vector<SQelEventSetAp> told;
    Recorder recorder({&g_EventSetAp, &g_EventSobInfoUpdate});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSetAp)
            told.push_back(*static_cast<SQelEventSetAp*>(msg.pData));
    };
    Logic_SetAp(mob, 450000, 300000);
    Logic_SetAp(mob, -5, 300000);
    auto* life = static_cast<CQelSobLifeAttr*>(mob->GetSobAttr());
    EXPECT_EQ(life->m_iAp, -5);
    EXPECT_EQ(life->m_iMaxAp, 300000);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].iAp, 300000);
    EXPECT_EQ(told[0].iMaxAp, 300000);
    EXPECT_EQ(recorder.Count(g_EventSobInfoUpdate), 0); // the AP message stands for the update
    Logic_SetAp(nullptr, 1, 2);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(LogicTest, SkillReachAndSpeedFromTheRecordAndTheAttribute)
{
    sSKILL_TBLDAT dash{}, plain{};
    dash.fUse_Range_Max = plain.fUse_Range_Max = 10.0f;
    dash.bDash_Able = true;
    EXPECT_FLOAT_EQ(Logic_GetSkillUseRange(&dash), 35.0f);
    EXPECT_FLOAT_EQ(Logic_GetSkillUseRange(&plain), 10.0f);
    EXPECT_FLOAT_EQ(Logic_GetSkillUseRange(nullptr), 0.0f);
    CQelSobActor* mob = Monster(12);
    EXPECT_FLOAT_EQ(Logic_GetSkillAnimSpeed(mob, &plain), 1.0f);
    static_cast<CQelSobMoveableAttr*>(mob->GetSobAttr())->m_fSkillAnimSpeed = 150.0f;
    EXPECT_FLOAT_EQ(Logic_GetSkillAnimSpeed(mob, nullptr), 1.5f);
    EXPECT_FLOAT_EQ(Logic_GetSkillAnimSpeed(nullptr, &plain), 1.0f);
}

// Every object here is drawn 2 wide and 6 deep: a radius of 2.
TEST_F(LogicTest, TalkReachByClassAndBoundary)
{
    sNPC_TBLDAT busRecord{};
    busRecord.dwFunc_Bit_Flag = 1u << 12;
    sOBJECT_TBLDAT boundary4{}, noBoundary{};
    boundary4.byBoundaryDistance = 4;
    noBoundary.byBoundaryDistance = 255;
    struct Case {
        const char* what;
        CQelSob* sob;
        float reach;
    };
    auto* bus = CQelSLEventGenerator::SobNpcCreate(3, 30, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    static_cast<CQelSobNpcAttr*>(bus->GetSobAttr())->SetNpcTbl(&busRecord);
    // No world's object table here: the records are given to the objects.
    const auto triggerObject = [](std::uint32_t serial, std::uint32_t id, const sOBJECT_TBLDAT* record) {
        CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, serial, id, {}, nullptr);
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = record;
        return sob;
    };
    const Case cases[] = {
        {"npc without a record", CQelSLEventGenerator::SobNpcCreate(3, 31, {}, {0, 0, 1}, nullptr, nullptr, 0, 0), 3},
        {"bus", bus, 20},
        {"item on the ground", CQelSLEventGenerator::SobWorldItemCreate(6, 32, {}, 6, nullptr, nullptr, nullptr), 1},
        {"trigger object with a boundary", triggerObject(33, 1, &boundary4), 6},
        {"trigger object whose boundary is none", triggerObject(34, 2, &noBoundary), 2},
        {"trigger object without a record", triggerObject(35, 3, nullptr), 5},
        {"dynamic object without a record", CQelSLEventGenerator::SobDynamicObject(0xFFFFFFFF, 26, 36, 1, 9, {}, 0), 2},
        {"monster", Monster(37), 2},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sob, nullptr) << c.what;
        c.sob->SetSobProxy(new SizedProxy);
        EXPECT_FLOAT_EQ(Logic_GetCommunityRange(static_cast<CQelSobActor*>(c.sob)), c.reach) << c.what;
    }
    EXPECT_FLOAT_EQ(Logic_GetCommunityRange(nullptr), 2.0f);
}

TEST_F(LogicTest, TalkPartnersAndOperableObjectsByTheirFlags)
{
    auto* sign = static_cast<CQelSobActor*>(CQelSLEventGenerator::SobTriggerObject(23, 40, 1, {}, nullptr));
    CQelSobActor* mob = Monster(42);
    EXPECT_TRUE(Logic_IsCommunityActor(sign)); // trigger objects are made talk partners
    EXPECT_FALSE(Logic_IsOperationTriggerActor(sign));
    EXPECT_FALSE(Logic_IsCommunityActor(mob));
    mob->SetFlags(mob->GetFlags() | (1u << 17));
    EXPECT_TRUE(Logic_IsOperationTriggerActor(mob));
    EXPECT_FALSE(Logic_IsCommunityActor(mob));
    EXPECT_FALSE(Logic_IsCommunityActor(nullptr));
    EXPECT_FALSE(Logic_IsOperationTriggerActor(nullptr));
}

TEST_F(LogicTest, TheGuildUniformColourWinsUnlessItIsNone)
{
    auto* player =
        static_cast<CQelSobPlayer*>(CQelSLEventGenerator::SobPlayerCreate(2, 50, {}, {0, 0, 1}, nullptr, nullptr, 0));
    Monster(51);
    EXPECT_EQ(Logic_GetSobPlayerDogiColor(50), 255);
    player->SetDogiColorIndex(3);
    EXPECT_EQ(Logic_GetSobPlayerDogiColor(50), 3);
    player->SetGuildDogiColorIndex(7);
    EXPECT_EQ(Logic_GetSobPlayerDogiColor(50), 7);
    EXPECT_EQ(Logic_GetSobPlayerDogiColor(51), 255); // a monster
    EXPECT_EQ(Logic_GetSobPlayerDogiColor(52), 255); // nobody
}

// An actor whose states keep behaviour data.
class CastingMonster : public CQelSobMonster
{
public:
    CQelBeCharData* GetBehaviorData() override { return &data; }
    CQelBeCharData data;
};

TEST(QelSLLogic, CastingTimesComeFromTheBehaviourData)
{
    CastingMonster caster;
    caster.data.sSkillStuff.fCurrCastingTime = 0.75f;
    caster.data.sSkillStuff.fMaxCastingTime = 2.0f;
    EXPECT_FLOAT_EQ(Logic_GetCurrentCastingTime(&caster), 0.75f);
    EXPECT_FLOAT_EQ(Logic_GetMaxCastingTime(&caster), 2.0f);
    CQelSobMonster plain;
    EXPECT_FLOAT_EQ(Logic_GetCurrentCastingTime(&plain), 0.0f);
    EXPECT_FLOAT_EQ(Logic_GetMaxCastingTime(nullptr), 0.0f);
}

TEST_F(LogicTest, HitMarksByTargetAttackAndStrength)
{
    CQelSobActor* mob = Monster(8);
    auto* player = new CQelSobPlayer;
    player->SetClassID(2);
    player->SetSerialID(9);
    manager.AddObject(2, player);
    EXPECT_STREQ(Logic_GetVisualHitMark(mob, ATTACK_TYPE_ENERGY, 1, 1), "GME_Energy_Critical_Hit");
    EXPECT_STREQ(Logic_GetVisualHitMark(player, ATTACK_TYPE_PHYSICAL, 0, 1), "GME_Target_Physical_Power_Hit");
    EXPECT_STREQ(Logic_GetVisualHitMark(nullptr, ATTACK_TYPE_ENERGY, 1, 0), "GME_Target_Physical_Hit");
    EXPECT_STREQ(Logic_GetVisualHitMark(mob, static_cast<EAttackType>(7), 1, 0), "GME_Target_Physical_Hit");
    const std::string ordinary = Logic_GetVisualHitMark(mob, ATTACK_TYPE_PHYSICAL, 0, 0);
    EXPECT_TRUE(ordinary == "GME_Physical_Hit" || ordinary == "GME_Physical_Hit_02") << ordinary;

    Logic_GetMovePatternSync(8, 3);
    EXPECT_EQ(static_cast<CQelSobMonsterAttr*>(mob->GetSobAttr())->GetMovePatternId(), 3);
    Logic_GetMovePatternSync(9, 4); // not a monster: nothing
}

TEST_F(LogicTest, ConditionTestsUseAllSixtyFourBits)
{
    sCHARSTATE state{};
    state.sCharStateBase.qwCharCondition = (1ull << 40) | 0x10;
    CQelSobActor* mob = Monster(3, &state);
    EXPECT_NE(Logic_IsCondition(mob, 1ull << 40), 0u);
    EXPECT_NE(Logic_IsCondition(mob, 0x10), 0u);
    EXPECT_EQ(Logic_IsCondition(mob, 1ull << 41), 0u);
    EXPECT_EQ(Logic_IsCondition(nullptr, ~0ull), 0u);
}

TEST_F(LogicTest, ClassesRacesAndSkillRequestTimeOut)
{
    ReportCapture reports;
    EXPECT_EQ(Logic_ConverClasstoRace(4), 1);
    EXPECT_EQ(Logic_ConverClasstoRace(20), 2);
    EXPECT_EQ(Logic_ConverClasstoRace(21), 255);
    EXPECT_NE(reports.Text().find("Logic_ConverClasstoRace, Invalid class : 21"), std::string::npos);

    Logic_SetSkillReqFlag(1);
    Logic_UpdateSkillResTimeOut(2.0f);
    Logic_UpdateSkillResTimeOut(2.0f);
    EXPECT_TRUE(Logic_IsSkillReqFlag());
    Logic_UpdateSkillResTimeOut(1.5f);
    EXPECT_FALSE(Logic_IsSkillReqFlag());
}

TEST(QelSLLogic, FlagIndicesAreHeldToCountAndArray)
{
    std::array<char, 2> bytes{};
    Logic_SetFlags(bytes, 9, 9);
    EXPECT_EQ(bytes[1], 2);
    Logic_SetFlags(bytes, 10, 9);
    EXPECT_EQ(bytes[1], 2);
    // A count larger than the array cannot reach past it.
    Logic_SetFlags(bytes, 16, 80);
    Logic_SetFlags(bytes, 79, 80);
    EXPECT_FALSE(Logic_IsExistFlag(bytes, 16, 80));
    EXPECT_TRUE(Logic_IsExistFlag(bytes, 9, 9));
    Logic_UnsetFlags(bytes, 9, 9);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_FALSE(Logic_IsExistFlag({}, 0, 8));

    EXPECT_FALSE(Logic_IsUsableIndex(3, 3));
    EXPECT_FALSE(Logic_IsUsableIndex(2, 3, 2));
    EXPECT_TRUE(Logic_IsUsableIndex(1, 3, 2));
    Logic_CalcLimitMemory(600ul << 20);
    EXPECT_EQ(Logic_GetLimitMemory(), 800u);
    Logic_CalcLimitMemory(0);
    EXPECT_EQ(Logic_GetLimitMemory(), 600u);
}

} // namespace

namespace {

// A bus is an NPC whose record carries function bit 12; any other class or a
// missing record is none.
TEST(QelSLLogic, ABusIsAnNpcWithTheBusFunction)
{
    struct Case {
        const char* name;
        std::uint32_t classId;
        bool record;
        std::uint32_t functions;
        bool bus;
    };
    const Case cases[] = {
        {"bus npc", 3, true, 1u << 12, true},
        {"bus among other functions", 3, true, (1u << 12) | 0x3, true},
        {"plain npc", 3, true, 1u << 11, false},
        {"npc without a record", 3, false, 0, false},
        {"monster with a bus record", 4, true, 1u << 12, false},
    };
    for (const Case& c : cases) {
        sNPC_TBLDAT record{};
        record.dwFunc_Bit_Flag = c.functions;
        CQelSobNpcAttr attr;
        attr.SetNpcTbl(c.record ? &record : nullptr);
        CQelSobNpc npc;
        npc.SetClassID(c.classId);
        npc.SetSobAttr(&attr);
        EXPECT_EQ(Logic_IsBus(&npc), c.bus) << c.name;
        npc.SetSobAttr(nullptr);
    }
    EXPECT_FALSE(Logic_IsBus(nullptr));
}

TEST_F(LogicTest, AStatusBlockReachesTheCharacterValuesItNames)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 20;
    sCHARSTATE state{};
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 20, &state, 0);
    auto* attr = static_cast<CQelSobBattleAttr*>(avatar->GetSobAttr());
    attr->m_wCon = 9;
    // 40 attributes: Str (id 0) = 55, the attack speed rate (id 39) = 500.
    const std::array<unsigned char, 9> block = {0x01, 0, 0, 0, 0x80, 55, 0, 0xF4, 0x01};
    Recorder updates({&g_EventSobInfoUpdate});
    Logic_SetStatus(avatar, 40, block.data(), block.size());
    EXPECT_EQ(attr->m_wStr, 55);
    EXPECT_EQ(attr->m_wCon, 9); // not in the block
    EXPECT_EQ(attr->m_wAttackSpeedRate, 500);
    EXPECT_FLOAT_EQ(attr->m_fAttackAnimSpeed, 2.0f);
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 1);

    // A short block, a rate of 0 and a monster change nothing.
    Logic_SetStatus(avatar, 40, block.data(), block.size() - 1);
    const std::array<unsigned char, 7> zeroRate = {0, 0, 0, 0, 0x80, 0, 0};
    Logic_SetStatus(avatar, 40, zeroRate.data(), zeroRate.size());
    EXPECT_EQ(attr->m_wAttackSpeedRate, 0);
    EXPECT_FLOAT_EQ(attr->m_fAttackAnimSpeed, 2.0f);
    CQelSobActor* mob = Monster(21);
    auto* mobAttr = static_cast<CQelSobBattleAttr*>(mob->GetSobAttr());
    Logic_SetStatus(mob, 40, block.data(), block.size());
    EXPECT_EQ(mobAttr->m_wStr, 0);
    EXPECT_EQ(updates.Count(g_EventSobInfoUpdate), 2);
}

TEST_F(LogicTest, TheAvatarKeepsItsOwnStatusValuesAcrossUpdates)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 20;
    sCHARSTATE state{};
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 20, &state, 0);
    auto* attr = static_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr());
    // 18 attributes: id 17 (the second avatar-only value) = 77, id 20 out of reach.
    const std::array<unsigned char, 5> own = {0, 0, 0x02, 77, 0};
    Logic_SetStatus(avatar, 18, own.data(), own.size());
    EXPECT_EQ(attr->m_wApSitdownRegen, 77);
    // A later block without it keeps it: the record starts from what the avatar has.
    const std::array<unsigned char, 5> str = {0x01, 0, 0, 12, 0};
    Logic_SetStatus(avatar, 18, str.data(), str.size());
    EXPECT_EQ(attr->m_wStr, 12);
    EXPECT_EQ(attr->m_wApSitdownRegen, 77);
    EXPECT_EQ(attr->m_wApRegen, 0);
}

// The avatar's power level comes from the combat values a status block sets:
// ids 21 to 26, 29 to 32 and 39, max LP and max EP cut to 16 bits, the level.
TEST_F(LogicTest, TheAvatarsPowerLevelFollowsItsCombatValues)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 20;
    sCHARSTATE state{};
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 20, &state, 0);
    auto* attr = static_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr());
    Logic_SetLevel(avatar, 10);
    attr->m_iAp = 450;
    const struct {
        const char* what;
        std::int32_t maxLp;
        std::uint16_t rating29, rating30;
        std::uint32_t power;
    } cases[] = {
        {"the worked example", 5000, 0, 0, 4363},
        {"ids 29 and 30 count", 5000, 20, 10, 4370},
        {"max LP beyond 16 bits", 70000, 0, 0, 4138},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> block = {0xC0, 0, 0xE0, 0xE7, 0x81};
        const auto put16 = [&block](std::uint16_t v) {
            block.push_back(static_cast<unsigned char>(v));
            block.push_back(static_cast<unsigned char>(v >> 8));
        };
        for (int b = 0; b < 4; ++b)
            block.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(c.maxLp) >> (8 * b)));
        put16(3000);
        for (std::uint16_t v : {100, 80, 60, 40, 50, 30})
            put16(v);
        for (std::uint16_t v : {c.rating29, c.rating30, std::uint16_t{5}, std::uint16_t{5}})
            put16(v);
        put16(1000);
        Logic_SetStatus(avatar, 40, block.data(), block.size());
        EXPECT_EQ(attr->GetAP(), c.power) << c.what;
    }
    EXPECT_EQ(attr->m_iAp, 450) << "the action points are another value";
}

// An attribute's id and the value its field holds, of whatever width.
struct StatusField {
    template <typename T>
    StatusField(int i, T v) : id(i), value(static_cast<double>(v))
    {}
    int id;
    double value;
};

// A block of all 94 attributes, each with a value made from its id, lands
// every one the avatar keeps in its own field at its own width.
TEST_F(LogicTest, EveryAttributeTheAvatarKeepsLandsInItsField)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 20;
    sCHARSTATE state{};
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 20, &state, 0);
    auto* a = static_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr());
    // Each id's width: word, int, dword, float, byte.
    const std::string widths =
        "WWWWWWIWIWWWWWWWWWWWWWWWWWWWWWWWWFFFFFFWFFFFFFFFWWWWWFFFFFFFFFDFDFWWWWFFFFDFFFFFFFFFWFFFFFBBFF";
    ASSERT_EQ(widths.size(), 94u);
    std::vector<unsigned char> block(12, 0xFF);
    block[11] = 0x3F;
    const auto put = [&block](const auto value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        block.insert(block.end(), bytes, bytes + sizeof value);
    };
    for (int id = 0; id < 94; ++id) {
        switch (widths[static_cast<std::size_t>(id)]) {
        case 'W': put(static_cast<std::uint16_t>(1000 + id)); break;
        case 'I': put(static_cast<std::int32_t>(50000 + id)); break;
        case 'D': put(static_cast<std::uint32_t>(100000 + id)); break;
        case 'F': put(static_cast<float>(id) + 0.5f); break;
        default: put(static_cast<std::uint8_t>(id)); break;
        }
    }
    ASSERT_EQ(block.size(), 12u + 286u);
    Logic_SetStatus(avatar, 94, block.data(), block.size());
    const StatusField fields[] = {
        {0, a->m_wStr},
        {5, a->m_wEng},
        {6, double(a->m_uiMaxLp)},
        {7, double(a->m_uiMaxEp)},
        {9, double(a->m_uiMaxRp)},
        {10, a->m_wLpRegen},
        {11, a->m_wLpSitdownRegen},
        {12, a->m_wLpBattleRegen},
        {13, a->m_wEpRegen},
        {14, a->m_wEpSitdownRegen},
        {15, a->m_wEpBattleRegen},
        {16, a->m_wApRegen},
        {17, a->m_wApSitdownRegen},
        {18, a->m_wApDiminution},
        {19, a->m_wRpChargeRate},
        {20, a->m_wRpDiminution},
        {21, a->m_wPhysicalOffence},
        {24, a->m_wEnergyDefence},
        {25, a->m_wAttackRate},
        {26, a->m_wDodgeRate},
        {27, a->m_wBlockRate},
        {28, a->m_wBlockDamageRate},
        {29, a->m_wCurseSuccessRate},
        {30, a->m_wCurseToleranceRate},
        {31, a->m_wPhysicalCriticalRate},
        {32, a->m_wEnergyCriticalRate},
        {33, a->m_fPhysicalCriticalDamageRate},
        {34, a->m_fEnergyCriticalDamageRate},
        {35, a->m_fRunSpeed},
        {38, a->m_fFlyAccelSpeed},
        {39, a->m_wAttackSpeedRate},
        {40, a->m_fAttackRange},
        {45, a->m_fRequiredEpChangePercent},
        {46, a->m_fPhysicalReflection},
        {47, a->m_fEnergyDiminution},
        {48, a->m_wParalyzeToleranceRate},
        {52, a->m_wCandyToleranceRate},
        {53, a->m_fParalyzeTimeDown},
        {57, a->m_fCandyTimeDown},
        {58, a->m_fBleedTimeDown},
        {59, a->m_fPoisonTimeDown},
        {60, a->m_fStomachacheTimeDown},
        {61, a->m_fBlockCriticalRate},
        {62, double(a->m_uiLpRecoverOnHit)},
        {63, a->m_fLpRecoverOnHitPercent},
        {64, double(a->m_uiEpRecoverOnHit)},
        {65, a->m_fEpRecoverOnHitPercent},
        {66, a->m_wStomachacheDefence},
        {69, a->m_wBurnDefence},
        {70, a->m_fMindCurseImmunity},
        {72, a->m_fChangeCurseImmunity},
        {73, a->m_fSkillAnimSpeed},
        {74, double(a->m_uiWeightLimit)},
        {75, a->m_fAggroBonus},
        {80, a->m_fHealOverTimeBonusPercent},
        {81, a->m_fDotValueChangePercent},
        {84, a->m_wGuardRate},
        {85, a->m_fBlockSkillDamage},
        {88, a->m_fBlockQzbSuccess},
        {89, a->m_fItemUpgradeRate},
        {90, a->m_byExpBoost},
        {91, a->m_byQuestDropRate},
    };
    for (const StatusField& f : fields) {
        double expected = 0;
        switch (widths[static_cast<std::size_t>(f.id)]) {
        case 'W': expected = 1000 + f.id; break;
        case 'I': expected = 50000 + f.id; break;
        case 'D': expected = 100000 + f.id; break;
        case 'F': expected = f.id + 0.5; break;
        default: expected = f.id; break;
        }
        EXPECT_DOUBLE_EQ(f.value, expected) << "attribute " << f.id;
    }
    EXPECT_FLOAT_EQ(a->m_fPhysicalArmorPenRate, 0.0f) << "no attribute carries it";
}

} // namespace
