// The fight: a server attack becomes one blow played by the attack states,
// its damage split over the animation's hits, and a fainting monster lies
// down and fades.
#include <gtest/gtest.h>

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stb_image_write.h>
#include <vector>

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorBusMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharKnockDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSwimmingMove.h"
#include "tests/support/VyrTestPaths.h"
#include "engine/RwCamera.h"
#include "presentation/core/QelPLGlobal.h"

namespace charstates {

TEST(NormalAttackDamage, EachHitTakesAShareNearTheEvenOneAndNeverLessThanNothing)
{
    std::srand(7);
    struct Case {
        std::int32_t total;
        std::uint8_t hits, powers;
        int power;
        int low, high;
    };
    // 100 over 4 hits, one a power hit: 20 a share, twice that for the power one,
    // spread by at most (base/10 + 2)/2 either way; below n + p a share is 0 or 1.
    const Case cases[] = {
        {100, 4, 1, 0, 18, 22}, {100, 4, 1, 1, 37, 43}, {2, 4, 0, 0, 0, 1}, {0, 4, 0, 0, 0, 0}, {-5, 4, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        for (int draw = 0; draw < 200; ++draw) {
            SAttackDamageStuff total{};
            total.iDamage = c.total;
            total.iSecondAmount = c.total;
            const SAttackDamageStuff share = CQelBehaviorCharNormalAttack::CalcDamage(total, c.hits, c.powers, c.power);
            // The record is packed: its amounts are read by value.
            const int first = share.iDamage, second = share.iSecondAmount, third = share.iThirdAmount;
            ASSERT_GE(first, c.low) << c.total << " over " << int(c.hits);
            ASSERT_LE(first, c.high) << c.total << " over " << int(c.hits);
            ASSERT_GE(second, c.low);
            ASSERT_EQ(third, 0) << "a zero amount shares nothing";
        }
}

TEST(FillAttackStuff, TheServersResultsBecomeHitResultsAndADodgeCarriesNoSyncUnit)
{
    struct Case {
        std::uint8_t server;
        std::uint32_t result;
        bool critical;
        bool keepsSync;
    };
    const Case cases[] = {{0, 0, false, true}, {1, 0, true, true},  {2, 2, false, false}, {3, 9, false, true},
                          {4, 1, false, true}, {6, 3, false, true}, {7, 4, false, true},  {8, 8, false, false}};
    for (const Case& c : cases) {
        SAttackStuff record;
        SAttackDamageStuff damage{};
        damage.iDamage = 40;
        FillAttackStuff(record, 1, 2, c.server, true, 3, 255, damage, {0, 0, 1}, 0, 1, 0, 77, {5, 0, 5});
        EXPECT_EQ(AttackResult(record), c.result) << "server result " << int(c.server);
        EXPECT_EQ((record.uiResultWord >> 14) & 1, c.critical ? 1u : 0u) << int(c.server);
        EXPECT_EQ(record.uiExtraValue, c.keepsSync ? 77u : INVALID_SERIAL_ID) << int(c.server);
        EXPECT_EQ((record.uiResultWord >> 15) & 1, 1u) << "chained";
        EXPECT_EQ(AttackGuardKind(record), 255u);
        EXPECT_EQ(record.byAttackSequence, 3);
        const int dealt = record.sDamage.iDamage;
        EXPECT_EQ(dealt, 40);
        EXPECT_FLOAT_EQ(record.vFinalLoc.x, 5.0f);
    }
}

// A server attack puts the attacker into Fighting with the blow as attack
// record 0, turned to its defender, until the attack animation ends.
TEST_F(CharStatesTest, AServerAttackIsOneBlowAgainstItsDefender)
{
    CQelSobActor* attacker = Make(2, {0, 2, 0});
    CQelSobActor* target = Make(2, {0, 2, 1.5f});
    Run(attacker, 3, 0.1f);
    ASSERT_EQ(StateId(attacker), CHARACT_STATE_IDLE);

    SQelEventSobAttack attack{};
    attack.hAttackerSerialId = attacker->GetSerialID();
    attack.hDefenderSerialId = target->GetSerialID();
    attack.byAttackResult = 1; // critical
    attack.uiDamage = 40;
    attack.byBlocking = 255;
    attack.uiSyncEventId = 9;
    EXPECT_EQ(Send(attacker, g_EventSobAttack, &attack), FSM_RESULT_TRANSITION);
    Run(attacker, 1, 0.1f);
    EXPECT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING);
    const CQelBeCharData* data = attacker->GetBehaviorData();
    EXPECT_EQ(data->sCtrlStuff.hTargetSerialId, target->GetSerialID());
    ASSERT_EQ(data->sAttackData.byAttackStuffCount, 1);
    const SAttackStuff& blow = data->sAttackData.sAttackStuff[0];
    EXPECT_EQ(blow.hDefenderSerialId, target->GetSerialID());
    const int dealt = blow.sDamage.iDamage;
    EXPECT_EQ(dealt, 40);
    EXPECT_EQ(blow.uiExtraValue, 9u);
    EXPECT_EQ((blow.uiResultWord >> 14) & 1, 1u);
    EXPECT_NEAR(attacker->GetDirection().z, 1.0f, 1e-4f) << "turned to its defender";
    Run(attacker, 3, 0.1f);
    EXPECT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING) << "until the attack animation ends";
    SQelEventAnimEnd end{attacker->GetSerialID(), 1000, 0};
    Send(attacker, g_EventAnimEnd, &end);
    Run(attacker, 1, 0.1f);
    EXPECT_NE(StateId(attacker), CHARACT_STATE_FIGHTING) << "the blow is over";
}

namespace {
std::vector<std::pair<float, float>> g_shakeFactors;
void RecordShakeFactor(float factor, float maxHeight)
{
    g_shakeFactors.emplace_back(factor, maxHeight);
}
} // namespace

// A blow whose hit asks the camera to shake gives the shake its own strength before it shakes; a dodged blow
// shakes nothing.
TEST_F(CharStatesTest, ABlowShakesTheCameraWithItsHitsStrength)
{
    auto* event = new SEventAnimHit;
    event->fTime = 0.1f;
    event->bCameraShake = 1;
    event->fCameraShakeFactor = 5.0f;
    event->fCameraShakeMaxHeight = 3.0f;
    STypeAnimData* blowAnim = scene.character.m_TypeAnimTable.Get(1000);
    ASSERT_NE(blowAnim, nullptr);
    blowAnim->vecAnimEvent.push_back(event);
    API_LinkProjectileShakeFactor(&RecordShakeFactor);
    struct Case {
        std::uint8_t result; // 1 critical, 2 dodge
        std::size_t shakes;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        g_shakeFactors.clear();
        CQelSobActor* attacker = Make(2, {0, 2, 0});
        CQelSobActor* target = Make(2, {0, 2, 1.5f});
        scene.LoadAll();
        Run(attacker, 3, 0.1f);
        attacker->SetFlags(attacker->GetFlags() | SLFLAG_CAMERA_SHAKE);
        sltest::Recorder shakes({&g_EventCameraShake});
        SQelEventSobAttack attack{};
        attack.hAttackerSerialId = attacker->GetSerialID();
        attack.hDefenderSerialId = target->GetSerialID();
        attack.byAttackResult = c.result;
        attack.uiDamage = 40;
        attack.byBlocking = 255;
        attack.uiSyncEventId = INVALID_SERIAL_ID;
        Send(attacker, g_EventSobAttack, &attack);
        Run(attacker, 1, 0.1f);
        ASSERT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING);
        SQelPLEventAnimData hit{attacker->GetSerialID(), event};
        Send(attacker, g_EventAnimHit, &hit);
        EXPECT_EQ(shakes.Count(g_EventCameraShake), static_cast<int>(c.shakes)) << int(c.result);
        EXPECT_EQ(g_shakeFactors.size(), c.shakes) << int(c.result);
        if (!g_shakeFactors.empty()) {
            EXPECT_EQ(g_shakeFactors.front(), (std::pair<float, float>{5.0f, 3.0f}));
        }
    }
    API_LinkProjectileShakeFactor(nullptr);
    blowAnim->vecAnimEvent.pop_back();
    delete event;
}

// An energy hit without an effect of its own carries the hit mark of its attack type: type 1 the energy mark, any
// other type the mark the hit-mark table gives it (the plain target mark), never an energy mark it did not ask for.
TEST_F(CharStatesTest, AnEnergyHitCarriesTheHitMarkOfItsOwnAttackType)
{
    auto* event = new SEventAnimHit;
    event->fTime = 0.1f;
    STypeAnimData* blowAnim = scene.character.m_TypeAnimTable.Get(1000);
    ASSERT_NE(blowAnim, nullptr);
    blowAnim->vecAnimEvent.push_back(event);
    struct Case {
        int type;
        const char* mark;
    };
    for (const Case& c : {Case{1, "GME_Energy_Critical_Hit"}, Case{2, "GME_Target_Physical_Hit"}}) {
        event->eAttackType = c.type;
        CQelSobActor* attacker = Make(2, {0, 2, 0});
        CQelSobActor* target = Make(2, {0, 2, 1.5f});
        scene.LoadAll();
        Run(attacker, 3, 0.1f);
        SQelEventSobAttack attack{};
        attack.hAttackerSerialId = attacker->GetSerialID();
        attack.hDefenderSerialId = target->GetSerialID();
        attack.byAttackResult = 1; // critical
        attack.uiDamage = 40;
        attack.byBlocking = 255;
        attack.uiSyncEventId = INVALID_SERIAL_ID;
        Send(attacker, g_EventSobAttack, &attack);
        Run(attacker, 1, 0.1f);
        ASSERT_EQ(StateId(attacker), CHARACT_STATE_FIGHTING);
        CQelSobGroup* flying = manager.GetSobGroup(9);
        const int before = flying ? flying->GetCount() : 0;
        SQelPLEventAnimData hit{attacker->GetSerialID(), event};
        Send(attacker, g_EventAnimHit, &hit);
        flying = manager.GetSobGroup(9);
        ASSERT_TRUE(flying && flying->GetCount() == before + 1) << "the energy hit flies";
        std::vector<SHitStuff> delivered;
        sltest::Recorder hits({&g_EventSobHit});
        hits.onMessage = [&](RWS::CMsg& msg) {
            delivered.push_back(static_cast<SQelEventSobHit*>(msg.pData)->sHitStuff);
        };
        for (auto it = flying->Begin(); it != flying->End(); ++it)
            if (auto* shot = dynamic_cast<CQelSobProjectile*>(it->second))
                shot->DamageProc();
        ASSERT_FALSE(delivered.empty()) << c.type;
        EXPECT_STREQ(delivered.back().chTargetEffectKey, c.mark) << c.type;
    }
    blowAnim->vecAnimEvent.pop_back();
    delete event;
}

// Fainting lies down until its animation ends, then the body fades from 2 s
// to 5 s: alpha 255 - 85 per second, 128 at 3.5 s, 1 at the end.
TEST_F(CharStatesTest, AFaintingMonsterLiesDownThenFadesOut)
{
    CQelSobActor* monster = Make(2, {0, 2, 0});
    Run(monster, 3, 0.1f);
    SQelEventSobFainting fainting{monster->GetSerialID()};
    Send(monster, g_EventSobFainting, &fainting);
    Run(monster, 1, 0.1f);
    ASSERT_EQ(StateId(monster), CHARACT_STATE_FAINTING);
    Run(monster, 20, 0.1f);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_FAINTING) << "only the animation's end lets it lie dead";
    SQelEventAnimEnd end{monster->GetSerialID(), 33, 0};
    Send(monster, g_EventAnimEnd, &end);
    Run(monster, 1, 0.1f);
    ASSERT_EQ(StateId(monster), CHARACT_STATE_DIE);
    CQelSobProxy* proxy = monster->GetSobProxy();
    Run(monster, 19, 0.1f);
    EXPECT_EQ(proxy->GetAlpha(), 255) << "not before two seconds";
    Run(monster, 15, 0.1f);
    EXPECT_NEAR(proxy->GetAlpha(), 128, 9) << "half way at 3.5 s";
    Run(monster, 20, 0.1f);
    EXPECT_EQ(proxy->GetAlpha(), 1) << "nearly gone at 5 s";
    Run(monster, 10, 0.1f);
    EXPECT_EQ(proxy->GetAlpha(), 1) << "and no further fading";
    EXPECT_EQ(StateId(monster), CHARACT_STATE_DIE);
}

// A plain hit flinches the monster until the animation ends and shows its
// damage as a number of the monsters' kind above it; a dodge shows the miss
// text and no number.
TEST_F(CharStatesTest, AHitFlinchesTheMonsterAndShowsItsDamage)
{
    CQelSobActor* attacker = Make(2, {0, 2, 1.5f});
    CQelSobActor* monster = Make(2, {0, 2, 0});
    Run(monster, 3, 0.1f);
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = monster->GetSerialID();
    hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
    hit.sHitStuff.hTargetSerialId = monster->GetSerialID();
    hit.sHitStuff.uiHitWord = 255ull << 21; // no guard
    hit.sHitStuff.sDamage.iDamage = 33;
    EXPECT_EQ(Send(monster, g_EventSobHit, &hit), FSM_RESULT_TRANSITION);
    Run(monster, 1, 0.1f);
    ASSERT_EQ(StateId(monster), CHARACT_STATE_HURT);
    const auto* box = scene.Find<CQelPLDamageBox>(PLENTITY_DAMAGE_BOX, "NULL");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetDigitCount(), 2);
    EXPECT_EQ(box->GetDigit(0) * 10 + box->GetDigit(1), 33);
    EXPECT_EQ(box->GetKind(), 1u) << "damage on a monster";
    EXPECT_NEAR(monster->GetDirection().z, 1.0f, 1e-4f) << "turned to its attacker";
    EXPECT_EQ(monster->GetFinialHurtSerialId(), attacker->GetSerialID());
    Run(monster, 5, 0.1f);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_HURT) << "until the flinch ends";
    SQelEventAnimEnd end{monster->GetSerialID(), 5, 0};
    Send(monster, g_EventAnimEnd, &end);
    Run(monster, 1, 0.1f);
    EXPECT_NE(StateId(monster), CHARACT_STATE_HURT);

    hit.sHitStuff.uiHitWord = (255ull << 21) | 2; // dodged
    Send(monster, g_EventSobHit, &hit);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "TXT_Miss_001"), 1);
    EXPECT_EQ(scene.Count(PLENTITY_DAMAGE_BOX, "NULL"), 1) << "no number for a miss";
}

// The system effects: alpha weights multiply, a scale ends exactly at its
// target, and a flicker of a bright colour swings between it and white.
TEST_F(CharStatesTest, TheProxysAlphaScaleAndFlickerFollowTheirEffects)
{
    CQelSobActor* monster = Make(2, {0, 2, 0});
    Run(monster, 3, 0.1f);
    CQelSobProxy* proxy = monster->GetSobProxy();
    CQelSobProxySystemEffect* a = proxy->AddVisualSystemEffectAlphaBlend(0.5f, 10.0f, 0, 0);
    proxy->AddVisualSystemEffectAlphaBlend(0.5f, 10.0f, 0, 0);
    proxy->Update(0.1f);
    EXPECT_EQ(proxy->GetAlpha(), 63);
    proxy->RemoveVisualSystemEffectAlpha(a);
    proxy->Update(0.1f);
    EXPECT_EQ(proxy->GetAlpha(), 127);

    const float start = proxy->GetScale();
    ASSERT_FLOAT_EQ(start, 1.0f);
    proxy->AddVisualSystemEffectScale(3.0f, 2.5f);
    for (int i = 0; i < 5; ++i)
        proxy->Update(0.3f);
    EXPECT_NEAR(proxy->GetScale(), 1.0f + 2.0f * 1.5f / 2.5f, 1e-4f);
    for (int i = 0; i < 5; ++i)
        proxy->Update(0.3f);
    EXPECT_FLOAT_EQ(proxy->GetScale(), 3.0f) << "exactly at the target";

    auto* character = dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity());
    ASSERT_NE(character, nullptr);
    CQelSobProxySystemEffect* flicker = proxy->AddVisualSystemEffectColorFlickering(200, 100, 0, 1.0f);
    proxy->Update(0.5f);
    EXPECT_EQ(character->GetColor().red, 227) << "half way from 200 to white";
    EXPECT_EQ(character->GetColor().green, 177);
    proxy->Update(0.5f);
    EXPECT_EQ(character->GetColor().red, 255) << "white at the half period";
    proxy->Update(1.0f);
    EXPECT_EQ(character->GetColor().red, 200) << "back to the colour, never below it";
    proxy->RemoveVisualSystemEffectColorFlickering(flicker);
    EXPECT_EQ(character->GetColor().red, 255);
}

// A knock-down on flat ground: 3.9 units of flight in 0.6 s, 1.7 more of
// slide over 0.7 s, lying until the server stands the body up; the curve,
// distance against time, goes to a PNG.
TEST_F(CharStatesTest, AKnockDownFliesLandsSlidesLiesAndStandsUp)
{
    CQelSobActor* attacker = Make(2, {0, 2, -1.5f});
    CQelSobActor* monster = Make(2, {0, 2, 0});
    Run(monster, 3, 0.1f);
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = monster->GetSerialID();
    hit.sHitStuff.hAttackerSerialId = attacker->GetSerialID();
    hit.sHitStuff.uiHitWord = (255ull << 21) | (2ull << 6); // a knock-down, no guard
    hit.sHitStuff.vPushDir = {0.0f, 0.0f, 1.0f};
    EXPECT_EQ(Send(monster, g_EventSobHit, &hit), FSM_RESULT_TRANSITION);
    Run(monster, 1, 0.0f);
    ASSERT_EQ(StateId(monster), CHARACT_STATE_KNOCKDOWN);
    EXPECT_NEAR(monster->GetDirection().z, -1.0f, 1e-4f) << "it faces against its fall";

    constexpr float dt = 1.0f / 60.0f;
    std::vector<float> distance;
    float landedAt = 0.0f, landedTime = 0.0f, time = 0.0f;
    bool landed = false;
    for (int frame = 0; frame < 120 && monster->GetPosition().z < 10.0f; ++frame) {
        monster->GetFSMLayer()->Update(dt);
        time += dt;
        distance.push_back(monster->GetPosition().z);
        if (!landed && std::fabs(monster->GetPosition().y - 2.0f) < 1e-4f && time > 0.1f) {
            landed = true;
            landedAt = monster->GetPosition().z;
            landedTime = time;
        }
    }
    ASSERT_TRUE(landed);
    EXPECT_NEAR(landedAt, 3.9f, 0.12f) << "the flight";
    EXPECT_NEAR(landedTime, 0.6f, 2 * dt);
    EXPECT_NEAR(monster->GetPosition().z, 3.9f + 1.7f, 0.15f) << "and the slide";
    EXPECT_FLOAT_EQ(monster->GetPosition().y, 2.0f);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_KNOCKDOWN) << "lying";
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Target_Knockdown"), 1);

    SQelEventSobStanding standing{monster->GetSerialID(), monster->GetPosition(), {0, 0, -1}};
    Send(monster, g_EventSobStanding, &standing);
    Run(monster, 2, dt);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_KNOCKDOWN) << "standing up";
    SQelEventAnimEnd up{monster->GetSerialID(), 511, 0};
    Send(monster, g_EventAnimEnd, &up);
    Run(monster, 1, dt);
    EXPECT_NE(StateId(monster), CHARACT_STATE_KNOCKDOWN);

    constexpr int w = 240, h = 120;
    std::vector<std::uint8_t> image(w * h * 3, 255);
    for (std::size_t i = 0; i < distance.size() && i < w; ++i) {
        const int y = h - 1 - static_cast<int>(distance[i] / 6.0f * (h - 1));
        if (y >= 0 && y < h)
            std::memset(&image[(y * w + static_cast<int>(i) * 2) * 3], 0, 3);
    }
    const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/knock_down.png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 3, image.data(), w * 3), 0);
}

// Without a standing message the body stands up after 8 s lying; a fainting
// one lying dies there without standing.
TEST_F(CharStatesTest, AKnockedDownBodyStandsAfterEightSecondsOrDiesWhereItLies)
{
    CQelSobActor* monster = Make(2, {0, 2, 0});
    Run(monster, 3, 0.1f);
    SQelEventSobHit hit{};
    hit.hDefenderSerialId = monster->GetSerialID();
    hit.sHitStuff.uiHitWord = (255ull << 21) | (2ull << 6);
    hit.sHitStuff.vPushDir = {1.0f, 0.0f, 0.0f};
    Send(monster, g_EventSobHit, &hit);
    Run(monster, 1, 0.0f);
    Run(monster, 20, 0.1f); // flown and slid by 1.3 s: lying for 0.7 s
    Run(monster, 70, 0.1f);
    SQelEventAnimEnd up{monster->GetSerialID(), 511, 0};
    Send(monster, g_EventAnimEnd, &up);
    Run(monster, 1, 0.1f);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_KNOCKDOWN) << "still lying before 8 s";
    Run(monster, 5, 0.1f);
    Send(monster, g_EventAnimEnd, &up);
    Run(monster, 1, 0.1f);
    EXPECT_NE(StateId(monster), CHARACT_STATE_KNOCKDOWN) << "stood up";

    Send(monster, g_EventSobHit, &hit);
    Run(monster, 1, 0.0f);
    Run(monster, 20, 0.1f);
    ASSERT_EQ(StateId(monster), CHARACT_STATE_KNOCKDOWN);
    SQelEventSobFainting fainting{monster->GetSerialID()};
    EXPECT_EQ(Send(monster, g_EventSobFainting, &fainting), FSM_RESULT_BLOCK);
    Run(monster, 2, 0.1f);
    EXPECT_EQ(StateId(monster), CHARACT_STATE_DIE) << "dies on the ground, without fainting";
}

// The status states hold the actor under their effect until the server
// stands it up; the effect goes with the state.
TEST_F(CharStatesTest, StunSleepAndParalysisHoldTheActorUnderTheirEffects)
{
    struct Case {
        std::uint8_t serverState;
        std::uint32_t state;
        const char* effect;
    };
    const Case cases[] = {{20, 25, "GME_STS_STUN"}, {21, 26, "GME_STS_SLEEP"}, {22, 27, "GME_STS_PARALYZE"}};
    for (const Case& c : cases) {
        CQelSobActor* actor = Make(c.serverState, {0, 2, 0}, {0});
        Run(actor, 3, 0.1f);
        ASSERT_EQ(StateId(actor), c.state) << c.effect;
        ASSERT_NE(scene.Find(PLENTITY_EFFECT, c.effect), nullptr) << c.effect;
        Run(actor, 30, 0.1f);
        EXPECT_EQ(StateId(actor), c.state) << "held: " << c.effect;
        SQelEventSobStanding standing{actor->GetSerialID(), actor->GetPosition(), {0, 0, 1}};
        Send(actor, g_EventSobStanding, &standing);
        Run(actor, 2, 0.1f);
        EXPECT_NE(StateId(actor), c.state) << "stood up: " << c.effect;
        EXPECT_EQ(scene.Find(PLENTITY_EFFECT, c.effect), nullptr) << "the effect went with the state";
    }
}

// The automatic target steps through the monsters in view nearest first and
// starts again at the nearest; 35 units away is within reach, 35.01 not.
TEST_F(CharStatesTest, TheAutomaticTargetCyclesNearestFirstWithinThirtyFive)
{
    RwCamera open{}; // no planes: everything is in view
    RwCamera* before = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::SetActiveCamera(&open);
    CQelSobActor* from = Make(2, {0, 0, 0});
    from->SetFlags(from->GetFlags() | (1u << 18)); // untargetable: never a candidate itself
    CQelSobActor* near = Make(2, {0, 0, 5});
    CQelSobActor* middle = Make(2, {0, 0, 10});
    CQelSobActor* far = Make(2, {0, 0, 20});
    Make(2, {0, 0, 35.01f});
    const std::vector<CQelSobActor*> expected{near, middle, far, near, middle};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Logic_GetAutoTarget(from), expected[i]) << "call " << i;
    CQelSobActor* edge = Make(2, {0, 0, 35.0f});
    std::vector<CQelSobActor*> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(Logic_GetAutoTarget(from));
    EXPECT_NE(std::find(seen.begin(), seen.end(), edge), seen.end()) << "35 units is within reach";
    CQelSobActor* nearer = Make(2, {0, 0, 2});
    EXPECT_EQ(Logic_GetAutoTarget(from), nearer) << "a new nearest restarts the cycle";
    CQelPLGlobal::SetActiveCamera(before);
}

// The cycle remembers monsters, not where they lived: a monster made where the
// remembered nearest one was freed is a new nearest and restarts the cycle.
TEST_F(CharStatesTest, TheAutomaticTargetTakesAMonsterInAFreedPlaceForANewOne)
{
    RwCamera open{};
    RwCamera* before = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::SetActiveCamera(&open);
    CQelSobActor* from = Make(2, {0, 0, 0});
    from->SetFlags(from->GetFlags() | (1u << 18));
    CQelSobActor* near = Make(2, {0, 0, 5});
    Make(2, {0, 0, 10});
    Make(2, {0, 0, 20});
    ASSERT_EQ(Logic_GetAutoTarget(from), near);
    const CQelSobActor* freed = near;
    CQelSLEventGenerator::SobDelete(near->GetSerialID());
    // Make monsters until one lands where the nearest was (the allocator hands the freed block back).
    CQelSobActor* successor = nullptr;
    for (int i = 0; i < 8 && !successor; ++i) {
        CQelSobActor* made = Make(2, {0, 0, 4});
        if (made == freed)
            successor = made;
        else
            CQelSLEventGenerator::SobDelete(made->GetSerialID());
    }
    if (!successor)
        GTEST_SKIP() << "no monster was made in the freed place";
    EXPECT_EQ(Logic_GetAutoTarget(from), successor) << "the new nearest, not the next of the old cycle";
    CQelPLGlobal::SetActiveCamera(before);
}

// The automatic target passes over the fallen: a monster the server reports
// fainted (state 4), or one the client already shows fainting or dead.
TEST_F(CharStatesTest, TheAutomaticTargetPassesOverTheFallen)
{
    RwCamera open{};
    RwCamera* before = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::SetActiveCamera(&open);
    CQelSobActor* from = Make(2, {0, 0, 0});
    from->SetFlags(from->GetFlags() | (1u << 18));
    CQelSobActor* fainted = Make(4, {0, 0, 3});
    CQelSobActor* living = Make(2, {0, 0, 6});
    Run(fainted, 3, 0.1f);
    EXPECT_TRUE(fainted->IsDie()) << "the server's fainting state is death";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Logic_GetAutoTarget(from), living) << "call " << i;
    // A living one the server then reports fainted leaves the cycle at once.
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = 4;
    state->sCharStateBase.vCurLoc[2] = 6.0f;
    SQelEventSobServerUpdateState update{living->GetSerialID(), state.get()};
    Send(living, g_EventSobServerUpdateState, &update);
    EXPECT_EQ(Logic_GetAutoTarget(from), nullptr);
    // The client's own faint (its life gone before the server says so) is not death yet: it stays a target.
    CQelSobActor* hit = Make(2, {0, 0, 9});
    Run(hit, 3, 0.1f);
    ASSERT_EQ(Logic_GetAutoTarget(from), hit);
    SQelEventSobFainting fainting{hit->GetSerialID()};
    Send(hit, g_EventSobFainting, &fainting);
    Run(hit, 2, 0.1f);
    ASSERT_EQ(StateId(hit), CHARACT_STATE_FAINTING);
    ASSERT_FALSE(hit->IsDie());
    EXPECT_EQ(Logic_GetAutoTarget(from), hit);
    CQelPLGlobal::SetActiveCamera(before);
}

// A run towards a ledge: the next step's ground lies 2 units lower, so the
// move writes the fall and ends. Past the edge the body falls along its
// heading under gravity, lands below with its short landing and stands when
// the landing ends.
TEST_F(CharStatesTest, ARunOffALedgeFallsAndLandsBelow)
{
    scene.ground = [](const RwV3d& at) { return at.z > 1.0f ? 0.0f : 2.0f; };
    CQelSobActor* runner = Make(2, {0, 2, 0});
    runner->SetFlags(runner->GetFlags() | SLFLAG_FALL_FROM_LEDGE);
    Run(runner, 3, 0.1f);
    SQelEventSobMove move{};
    move.hSerialId = runner->GetSerialID();
    move.vCurrLoc = runner->GetPosition();
    move.vDir = {0, 0, 1};
    move.byMoveFlags = 1;
    move.byFormFlag = 1;
    Send(runner, g_EventSobMove, &move);
    bool fell = false;
    for (int frame = 0; frame < 120 && !fell; ++frame) {
        Run(runner, 1, 1.0f / 60.0f);
        fell = StateId(runner) == CHARACT_STATE_FALLING;
    }
    ASSERT_TRUE(fell) << "the ledge starts a fall";
    SFallingStuff& request = runner->GetBehaviorData()->sFallingStuff;
    EXPECT_EQ(request.byMoveFlags, 1);
    EXPECT_FLOAT_EQ(request.fLandingHeight, 0.0f);
    EXPECT_GT(request.fFallSpeed, 0.0f);
    EXPECT_LE(runner->GetPosition().z, 1.0f) << "the move stopped at the edge";
    SQelEventAnimEnd landed{runner->GetSerialID(), 13, 0};
    Send(runner, g_EventAnimEnd, &landed); // half a step did not clear the edge: it stood again
    Run(runner, 1, 0.1f);

    const RwV3d edge{0.0f, 2.0f, 1.01f};
    runner->SetPosition(&edge);
    SQelEventSobStateTransition toFall{runner->GetSerialID(), CHARACT_STATE_FALLING};
    Send(runner, g_EventSobStateTransition, &toFall);
    float lowest = 10.0f, time = 0.0f, landedAt = -1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Run(runner, 1, 1.0f / 60.0f);
        time += 1.0f / 60.0f;
        if (landedAt < 0.0f && runner->GetPosition().y == 0.0f)
            landedAt = time;
        lowest = std::min(lowest, runner->GetPosition().y);
    }
    EXPECT_FLOAT_EQ(runner->GetPosition().y, 0.0f) << "on the ground below";
    EXPECT_GE(lowest, 0.0f) << "never below it";
    // Two units under 11 u/s²: about 0.6 s.
    EXPECT_NEAR(landedAt, std::sqrt(2.0f * 2.0f / 11.0f), 0.05f);
    EXPECT_GT(runner->GetPosition().z, 1.01f) << "along its heading";
    EXPECT_EQ(StateId(runner), CHARACT_STATE_FALLING) << "until the landing ends";
    Send(runner, g_EventAnimEnd, &landed);
    Run(runner, 1, 0.1f);
    EXPECT_NE(StateId(runner), CHARACT_STATE_FALLING);
}

// Where the server says a move stopped: within two seconds of running the
// actor runs there (1.5 s for 1.5 times its speed); farther it is put there.
TEST_F(CharStatesTest, AMoveStopRunsTheShortWayAndSnapsTheLongOne)
{
    CQelSobActor* actor = Make(2, {0, 2, 0});
    Run(actor, 3, 0.1f);
    const float speed = Logic_GetFrontRunSpeed(actor);
    ASSERT_GT(speed, 0.0f);
    for (const float gaps : {1.5f, 3.0f}) {
        const RwV3d from{0, 2, 0};
        actor->SetPosition(&from);
        actor->GetBehaviorData()->sMoveStuff.byMoveFlags = 1; // the move that stops ran forward
        SQelEventSobMoveStop stop{};
        stop.hSerialId = actor->GetSerialID();
        stop.vLoc = {0, 2, gaps * speed};
        stop.vDir = {0, 0, 1};
        Send(actor, g_EventSobMoveStop, &stop);
        Run(actor, 1, 0.0f);
        if (gaps < 2.0f) {
            ASSERT_EQ(StateId(actor), CHARACT_STATE_ADJUSTMOVE);
            Run(actor, 14, 0.1f);
            EXPECT_LT(actor->GetPosition().z, gaps * speed) << "still running at 1.4 s";
            Run(actor, 2, 0.1f);
        }
        EXPECT_FLOAT_EQ(actor->GetPosition().z, gaps * speed) << gaps;
        Run(actor, 1, 0.1f);
        EXPECT_NE(StateId(actor), CHARACT_STATE_ADJUSTMOVE) << gaps;
    }
}

// In water the body moves at half its running pace and follows only to 90 %
// of the range it keeps.
TEST_F(CharStatesTest, SwimmingGoesAtHalfThePaceAndStopsShortOfAFollowedTarget)
{
    CQelSobActor* swimmer = Make(2, {0, 2, 0});
    CQelSobActor* target = Make(2, {0, 2, 10});
    Run(swimmer, 3, 0.1f);
    const float run = Logic_GetFrontRunSpeed(swimmer);
    ASSERT_GT(run, 0.0f);
    SMoveStuff& move = swimmer->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byForm = QEL_MOVE_FORM_SWIMMING;
    move.byMoveFlags = 1;
    CQelBehaviorCharSwimmingMove forward;
    forward.SetActor(swimmer);
    forward.Enter();
    for (int i = 0; i < 60; ++i)
        forward.Update(1.0f / 60.0f);
    forward.Exit();
    EXPECT_NEAR(swimmer->GetPosition().z, 0.5f * run, 0.02f) << "a second at half the pace";

    const RwV3d back{0, 2, 0};
    swimmer->SetPosition(&back);
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.hFollowSerialId = target->GetSerialID();
    move.fFollowRange = 2.0f;
    CQelBehaviorCharSwimmingMove follow;
    follow.SetActor(swimmer);
    follow.Enter();
    for (int i = 0; i < 600 && !follow.IsFinish(); ++i)
        follow.Update(1.0f / 60.0f);
    EXPECT_TRUE(follow.IsFinish());
    EXPECT_NEAR(swimmer->GetPosition().z, 10.0f - 0.9f * 2.0f, 1e-3f) << "at 90 % of the range";
    follow.Exit();
}

// A swimmer whose frame would carry it past its destination stops where the
// frame found it; only a long frame is checked, and set, at the destination.
TEST_F(CharStatesTest, ASwimmerArrivingStaysWhereTheFrameFoundItUnlessTheFrameIsLong)
{
    struct Case {
        const char* what;
        float dt;
        std::uint32_t collisionFlag;
        bool onDestination;
    };
    const Case cases[] = {{"an ordinary frame", 0.1f, 0, false},
                          {"a long frame without collision", 0.5f, 0, false},
                          {"a long frame with collision", 0.5f, SLFLAG_CHAR_COLLISION, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelSobActor* swimmer = Make(2, {0, 2, 0});
        Run(swimmer, 3, 0.1f);
        const float step = 0.5f * Logic_GetFrontRunSpeed(swimmer) * c.dt;
        ASSERT_GT(step, 0.0f);
        const RwV3d from{0, 2, 0};
        swimmer->SetPosition(&from);
        swimmer->SetFlags(c.collisionFlag ? (swimmer->GetFlags() | c.collisionFlag)
                                          : (swimmer->GetFlags() & ~SLFLAG_CHAR_COLLISION));
        SMoveStuff& move = swimmer->GetBehaviorData()->sMoveStuff;
        move.byType = QEL_MOVE_TYPE_DESTINATION;
        move.byForm = QEL_MOVE_FORM_SWIMMING;
        move.byPathNodeNum = 0;
        move.vDest = {0, 2, 2.3f * step};
        CQelBehaviorCharSwimmingMove swim;
        swim.SetActor(swimmer);
        swim.Enter();
        for (int i = 0; i < 3 && !swim.IsFinish(); ++i)
            swim.Update(c.dt);
        EXPECT_TRUE(swim.IsFinish());
        EXPECT_NEAR(swimmer->GetPosition().z, c.onDestination ? 2.3f * step : 2.0f * step, 1e-4f);
        swim.Exit();
    }
}

// Flying level into rising ground lands the body on it and hands it to a fall
// at 8 u/s; the air effect hangs (0.6 x, 0.5, 0.5 z) of the heading off it.
TEST_F(CharStatesTest, FlyingLevelIntoARisingSlopeLandsOnIt)
{
    scene.ground = [](const RwV3d& at) { return at.z > 2.0f ? (at.z - 2.0f) * 2.0f : 0.0f; };
    CQelSobActor* flyer = Make(2, {0, 3, 0});
    Run(flyer, 3, 0.1f);
    const RwV3d high{0, 3, 0};
    flyer->SetPosition(&high);
    SMoveStuff& move = flyer->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byForm = QEL_MOVE_FORM_FLYING;
    move.byPace = QEL_MOVE_PACE_FLY;
    move.byMoveFlags = 1;
    move.byMoveResult = 0;
    CQelBehaviorCharAirMove fly;
    fly.SetActor(flyer);
    fly.Enter();
    for (int i = 0; i < 240 && !fly.IsFinish(); ++i)
        fly.Update(1.0f / 60.0f);
    ASSERT_TRUE(fly.IsFinish()) << "the slope stopped the flight";
    const RwV3d at = flyer->GetPosition();
    EXPECT_NEAR(at.y, (at.z - 2.0f) * 2.0f, 1e-3f) << "on the slope's height";
    EXPECT_GT(at.z, 3.0f);
    EXPECT_EQ(move.byMoveResult & 2, 2) << "the fall bit";
    EXPECT_FLOAT_EQ(flyer->GetBehaviorData()->sFallingStuff.fFallSpeed, 8.0f);
    fly.Exit();

    const RwV3d east = CQelBehaviorCharAirMove::AirEffectOffset({1, 0, 0});
    EXPECT_FLOAT_EQ(east.x, 0.6f);
    EXPECT_FLOAT_EQ(east.y, 0.5f);
    EXPECT_FLOAT_EQ(east.z, 0.0f);
    const RwV3d north = CQelBehaviorCharAirMove::AirEffectOffset({0, 0, 1});
    EXPECT_FLOAT_EQ(north.z, 0.5f);
}

// A bus on a straight route through 10 and 20: on the first segment it
// moves at 0.9, 0.8, 0.6 and 0.5 of its pace and waits at the second node;
// a next destination within 0.5 adds no node and lets it run out. The
// distance against time goes to a PNG.
TEST_F(CharStatesTest, ABusSlowsTowardsItsLastKnownNodeAndWaitsThere)
{
    CQelSobActor* bus = Make(2, {0, 0, 0});
    Run(bus, 3, 0.1f);
    scene.ground = [](const RwV3d&) { return 0.0f; };
    const float pace = Logic_GetFrontWalkSpeed(bus);
    ASSERT_GT(pace, 0.0f);
    SMoveStuff& move = bus->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DESTINATION;
    move.byForm = QEL_MOVE_FORM_BUS;
    move.byPace = 0; // walking
    move.vCurrLoc = {0, 0, 0};
    move.vDest = {0, 0, 10};
    move.vSecondDest = {0, 0, 20};
    CQelBehaviorBusMove drive;
    drive.SetActor(bus);
    drive.Enter();
    ASSERT_EQ(drive.GetSpline().GetNodeCount(), 3u);
    constexpr float dt = 0.01f;
    std::vector<float> distance;
    struct Band {
        float from, to, share;
    };
    const Band bands[] = {{0.5f, 4.5f, 0.9f}, {5.5f, 7.5f, 0.8f}, {8.5f, 9.5f, 0.6f}};
    float last = 0.0f;
    for (int frame = 0; frame < 6000; ++frame) {
        drive.Update(dt);
        const float z = bus->GetPosition().z;
        distance.push_back(z);
        const float moved = (z - last) / (pace * dt);
        for (const Band& band : bands)
            if (last > band.from && z < band.to) {
                ASSERT_NEAR(moved, band.share, 0.02f) << "at " << z;
            }
        last = z;
    }
    EXPECT_NEAR(bus->GetPosition().z, 10.0f, pace * dt) << "it waits at the last node it knows, within a step";

    move.vCurrLoc = {0, 0, 10};
    move.vDest = {0, 0, 20};
    move.vSecondDest = {0, 0, 20.3f};
    RWS::CMsg next(g_EventSobSecondDestMove, nullptr);
    drive.HandleEvents(next);
    EXPECT_EQ(drive.GetSpline().GetNodeCount(), 3u) << "a node within 0.5 is not added";
    EXPECT_TRUE(drive.IsClosing());
    for (int frame = 0; frame < 3000; ++frame)
        drive.Update(dt);
    EXPECT_NEAR(bus->GetPosition().z, 20.0f, 1e-3f) << "run out to the end";

    constexpr int w = 300, h = 100;
    std::vector<std::uint8_t> image(w * h * 3, 255);
    for (std::size_t i = 0; i < distance.size(); i += 20) {
        const int x = static_cast<int>(i / 20);
        const int y = h - 1 - static_cast<int>(distance[i] / 20.0f * (h - 1));
        if (x < w && y >= 0 && y < h)
            std::memset(&image[(y * w + x) * 3], 0, 3);
    }
    const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/bus_route.png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 3, image.data(), w * 3), 0);
}

// A bus leans with the ground it drives over, a steep slope held by the sine
// of 30 degrees (normalised again, about 35 degrees), easing into the lean;
// once it waits at the last node it knows it turns no more.
TEST_F(CharStatesTest, ABusLeansWithTheSlopeAndStandsStillWhileItWaits)
{
    struct Case {
        const char* ground;
        float rise; // height per unit along the route
        float lean; // the sine of the lean it settles at
    };
    const Case cases[] = {
        {"flat", 0.0f, 0.0f},
        {"a gentle climb", 0.25f, 0.25f / std::sqrt(1.0f + 0.25f * 0.25f)},
        {"a steep climb, held by the sine of 30 degrees", 1.0f, 0.5f / std::sqrt(0.25f + 0.5f)},
        {"a gentle descent", -0.25f, -0.25f / std::sqrt(1.0f + 0.25f * 0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        CQelSobActor* bus = Make(2, {0, 0, 0});
        Run(bus, 3, 0.1f);
        ASSERT_GT(bus->GetSobProxy()->GetPLEntityDepth(), 0.0f) << "the lean is measured over the bus's length";
        static float rise;
        rise = c.rise;
        scene.ground = [](const RwV3d& at) { return 10.0f + rise * at.z; };
        SMoveStuff& move = bus->GetBehaviorData()->sMoveStuff;
        move.byType = QEL_MOVE_TYPE_DESTINATION;
        move.byForm = QEL_MOVE_FORM_BUS;
        move.byPace = 0;
        move.vCurrLoc = {0, 0, 0};
        move.vDest = {0, 0, 40};
        move.vSecondDest = {0, 0, 80};
        CQelBehaviorBusMove drive;
        drive.SetActor(bus);
        drive.Enter();
        constexpr float dt = 0.05f;
        for (int frame = 0; frame < 400 && bus->GetPosition().z < 30.0f; ++frame)
            drive.Update(dt);
        ASSERT_GT(bus->GetPosition().z, 10.0f);
        EXPECT_NEAR(bus->GetDirection().y, c.lean, 0.02f);
        EXPECT_NEAR(bus->GetPosition().y, 10.0f + rise * bus->GetPosition().z, 1.0f)
            << "on the ground";
        float was = -1.0f;
        for (int frame = 0; frame < 4000 && bus->GetPosition().z != was; ++frame) {
            was = bus->GetPosition().z;
            drive.Update(dt);
        }
        ASSERT_NEAR(bus->GetPosition().z, 40.0f, 0.5f) << "waiting at the last node it knows";
        // Waiting, pushed aside: it goes back under its curve point without
        // turning towards it, since it does not travel.
        const RwV3d heading = bus->GetDirection();
        const RwV3d pushed{bus->GetPosition().x + 2.0f, bus->GetPosition().y, bus->GetPosition().z};
        bus->SetPosition(&pushed);
        drive.Update(dt);
        EXPECT_NEAR(std::atan2(bus->GetDirection().x, bus->GetDirection().z), std::atan2(heading.x, heading.z), 1e-5f);
        EXPECT_NEAR(bus->GetPosition().x, 0.0f, 1e-4f);
        drive.Exit();
        bus->Destroy();
    }
}

// A bus whose route has only two nodes has no curve to drive along, but it
// still turns, frame by frame, towards its last curve point and stands on
// the ground there, however often it is pushed aside.
TEST_F(CharStatesTest, ABusWithoutACurveStillTurnsTowardsItsCurvePoint)
{
    CQelSobActor* bus = Make(2, {0, 0, 0});
    Run(bus, 3, 0.1f);
    scene.ground = [](const RwV3d&) { return 0.0f; };
    const RwV3d aside{5.0f, 0.0f, 0.0f}, north{0.0f, 0.0f, 1.0f};
    bus->SetPosition(&aside);
    bus->SetDirection(&north);
    SMoveStuff& move = bus->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DESTINATION;
    move.byForm = QEL_MOVE_FORM_BUS;
    move.byPace = 0;
    move.vCurrLoc = {0, 0, 0};
    move.vDest = {0.3f, 0, 0}; // within 0.5 of the start: the start is no node
    move.vSecondDest = {0, 0, 10};
    CQelBehaviorBusMove drive;
    drive.SetActor(bus);
    drive.Enter();
    ASSERT_EQ(drive.GetSpline().GetNodeCount(), 2u);
    float yaw = std::atan2(north.x, north.z);
    for (int frame = 0; frame < 5; ++frame) {
        bus->SetPosition(&aside);
        drive.Update(0.1f);
        const float now = std::atan2(bus->GetDirection().x, bus->GetDirection().z);
        EXPECT_LT(now, yaw) << "turning west, towards the curve point, at frame " << frame;
        yaw = now;
    }
    EXPECT_NEAR(bus->GetPosition().x, 0.0f, 1e-4f) << "on its curve point";
    drive.Exit();
    bus->Destroy();
}

// The curve keeps the Hermite basis it is evaluated through, from its start
// and after every reset, and passes through its nodes with the blend of end
// points and length-scaled tangents between them.
TEST(BusRoute, TheCurveHoldsTheHermiteBasisAndBlendsThroughIt)
{
    const float hermite[4][4] = {{2, -2, 1, 1}, {-3, 3, -2, -1}, {0, 0, 1, 0}, {1, 0, 0, 0}};
    CQelBehaviorBusMove::RNS curve;
    curve.AddNodePos({0, 0, 0});
    curve.AddNodePos({0, 0, 10});
    curve.AddNodePos({10, 0, 10});
    curve.BuildSpline();
    const auto basis = [&](const char* when) {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(curve.GetBasis()[row][column], hermite[row][column]) << when << " " << row << column;
    };
    basis("built");
    // u = 0.5 on the first segment: (p0 + p1) / 2 + (t0 - t1) * length / 8.
    const float s = std::sqrt(0.5f);
    const RwV3d t1{s, 0, s};
    const RwV3d t0{-0.5f * s, 0, 0.5f * (3.0f - s)};
    struct Case {
        float t;
        RwV3d at;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {0.25f, {(t0.x - t1.x) * 10.0f / 8.0f, 0, 5.0f + (t0.z - t1.z) * 10.0f / 8.0f}},
        {0.5f, {0, 0, 10}},
        {1.0f, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const RwV3d p = curve.GetPosition(c.t);
        EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.t;
        EXPECT_NEAR(p.z, c.at.z, 1e-4f) << c.t;
    }
    curve.Reset();
    basis("reset");
}

// A fall the server reports falls with its direction key and heading, at
// 8 u/s, towards the ground under the reported position.
TEST_F(CharStatesTest, AServerFallWritesWhereTheFallGoes)
{
    CQelSobActor* actor = Make(2, {0, 2, 0});
    Run(actor, 3, 0.1f);
    auto state = std::make_unique<sCHARSTATE>();
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase.byStateID = 10;
    state->sCharStateBase.vCurLoc[1] = 6.0f;
    state->sCharStateBase.vCurDir[0] = 1.0f;
    state->abyCharStateDetail[0] = 1;
    SQelEventSobServerUpdateState update{actor->GetSerialID(), state.get()};
    Send(actor, g_EventSobServerUpdateState, &update);
    Run(actor, 1, 0.0f);
    ASSERT_EQ(StateId(actor), CHARACT_STATE_FALLING);
    const SFallingStuff& fall = actor->GetBehaviorData()->sFallingStuff;
    EXPECT_EQ(fall.byMoveFlags, 1);
    EXPECT_FLOAT_EQ(fall.vDir.x, 1.0f);
    EXPECT_FLOAT_EQ(fall.fFallSpeed, 8.0f);
    EXPECT_FLOAT_EQ(fall.fLandingHeight, 2.0f) << "the ground under the reported place";
}

} // namespace charstates

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossUp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJumpingUp.h"
#include "presentation/core/QelTypeAnimData.h"

#include <algorithm>

namespace charstates {

struct CurveKey {
    float t, v;
};

// The keys read as straight lines from (0, 0), held at the last one.
float Interpolate(const std::vector<CurveKey>& keys, float t)
{
    CurveKey before{0.0f, 0.0f};
    for (const CurveKey& key : keys) {
        if (t <= key.t)
            return before.v + (key.v - before.v) * (t - before.t) / (key.t - before.t);
        before = key;
    }
    return before.v;
}

// A combo's three vertical moves against their keys, frame by frame at 60
// and 240 fps; the heights go to a PNG.
TEST_F(CharStatesTest, TheComboAirMovesFollowTheirKeysAtAnyFrameRate)
{
    for (unsigned int id : {517u, 518u}) {
        auto* anim = new STypeAnimData;
        anim->strAnimName = "figure_" + std::to_string(id) + ".anm";
        scene.character.m_TypeAnimTable.Add(id, anim);
    }
    const std::vector<CurveKey> jumpKeys{
        {0.067f, 4.12f}, {0.133f, 7.72f}, {0.2f, 9.93f}, {0.267f, 11.28f}, {0.333f, 12.0f}};
    const std::vector<CurveKey> tossKeys{{0.067f, 0.966f}, {0.133f, 1.85f}, {0.2f, 2.6f},   {0.267f, 3.4f},
                                         {0.333f, 4.05f},  {0.4f, 4.62f},   {0.487f, 5.1f}, {0.533f, 5.5f},
                                         {0.6f, 5.78f},    {0.667f, 5.96f}, {0.733f, 6.0f}};
    const std::vector<CurveKey> downKeys{{0.067f, 0.17f},  {0.133f, 0.759f}, {0.2f, 1.945f},   {0.267f, 3.514f},
                                         {0.366f, 6.357f}, {0.487f, 9.675f}, {0.567f, 13.34f}, {0.633f, 15.86f},
                                         {0.7f, 17.88f},   {0.766f, 19.24f}, {0.833f, 19.92f}, {0.866f, 20.0f}};
    constexpr float ground = 2.0f, high = 42.0f;
    constexpr int w = 240, h = 120;
    std::vector<std::uint8_t> image(w * h * 3, 255);
    auto plot = [&](float t, float height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const int x = static_cast<int>(t / 1.0f * (w - 1));
        const int y = h - 1 - static_cast<int>(height / 24.0f * (h - 1));
        if (x >= 0 && x < w && y >= 0 && y < h) {
            std::uint8_t* px = &image[(y * w + x) * 3];
            px[0] = r, px[1] = g, px[2] = b;
        }
    };

    for (float dt : {1.0f / 60.0f, 1.0f / 240.0f}) {
        const bool drawn = dt > 0.01f;
        CQelSobActor* actor = Make(2, {0, ground, 0});
        CQelBehaviorCharJumpingUp jump;
        jump.SetActor(actor);
        jump.Enter();
        float t = 0.0f;
        while (!jump.IsFinish()) {
            jump.Update(dt);
            t += dt;
            const float gained = actor->GetPosition().y - ground;
            ASSERT_NEAR(gained, Interpolate(jumpKeys, std::min(t, 0.333f)), 1e-3f) << "jump up at " << t;
            if (drawn)
                plot(t, gained, 200, 0, 0);
        }
        EXPECT_NEAR(t, 0.333f, dt);
        EXPECT_NEAR(actor->GetPosition().y, ground + 12.0f, 1e-3f);
        jump.Exit();

        CQelSobActor* tossed = Make(2, {4, ground, 0});
        CQelBehaviorCharHurtTossUp toss;
        toss.SetActor(tossed);
        toss.Enter();
        for (t = dt; t < 1.0f; t += dt) {
            toss.Update(dt);
            const float gained = tossed->GetPosition().y - ground;
            ASSERT_NEAR(gained, 2.0f * Interpolate(tossKeys, std::min(t, 0.733f)), 1e-3f) << "toss up at " << t;
            if (drawn)
                plot(t, gained, 0, 150, 0);
        }
        EXPECT_NEAR(tossed->GetPosition().y, ground + 12.0f, 1e-3f) << "it floats at the top";
        toss.Exit();

        // From high enough that the curve runs out in the air: then the body is put on the ground.
        CQelSobActor* falling = Make(2, {-4, ground, 0});
        const RwV3d top{-4.0f, high, 0.0f};
        falling->SetPosition(&top);
        CQelBehaviorCharHomingDown down;
        down.SetActor(falling);
        down.Enter();
        for (t = dt; t < 0.866f - dt / 2; t += dt) {
            down.Update(dt);
            const float lost = high - falling->GetPosition().y;
            ASSERT_NEAR(lost, Interpolate(downKeys, t), 2e-3f) << "homing down at " << t;
            if (drawn)
                plot(t, 20.0f - lost, 0, 0, 200);
        }
        down.Update(dt);
        EXPECT_FLOAT_EQ(falling->GetPosition().y, ground) << "the curve done, put on the ground";
        down.Exit();
    }
    const std::string path = VYR_BUILD_DIR + "/tests/VyrClient/Lib/QelSimulation/combo_air_moves.png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 3, image.data(), w * 3), 0);
}

} // namespace charstates

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"

namespace charstates {

// A player jumps from a ledge into water 4 deep, its key held forward: it
// lands with a splash, sinks under one bubble of its own scale, drifts at
// 0.3 of its run speed only where the world lets it move, and rises back to
// the swimming height, where the bubble is let go.
TEST_F(CharStatesTest, AJumpIntoDeepWaterSinksUnderOneBubbleAndDriftsOnlyWhereTheWorldAllows)
{
    scene.water = [](const RwV3d&) { return 6.0f; };
    struct Case {
        const char* area;
        unsigned int (*attribute)(const RwV3d&);
        bool drifts;
    };
    const Case cases[] = {{"open water", nullptr, true}, {"closed ground", [](const RwV3d&) { return 0x10u; }, false}};
    std::uint32_t serial = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        scene.attribute = c.attribute;
        const int splashes = scene.Count(PLENTITY_EFFECT, "GME_SWIM_JUMP");
        auto* player = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, ++serial, {0, 8, 0}, {0, 0, 1}, nullptr, nullptr, 0));
        ASSERT_NE(player, nullptr);
        const RwV3d ledge{0, 8, 0}; // made afloat: put back on the ledge
        player->SetPosition(&ledge);
        auto* proxy = dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy());
        ASSERT_NE(proxy, nullptr);
        proxy->GetCharacter()->SetScale(1.5f);
        ASSERT_FLOAT_EQ(proxy->GetScale(), 1.5f);
        CQelBeCharData* data = player->GetBehaviorData();
        data->sMoveStuff.byMoveFlags = 1; // forward
        data->sJumpStuff.vJumpDir = {0, 0, 1};

        CQelBehaviorCharJump jump;
        jump.SetActor(player);
        jump.Enter();
        SQelEventAnimEnd takeOff{serial, 11, 0};
        RWS::CMsg takeOffEnd(g_EventAnimEnd, &takeOff);
        jump.HandleEvents(takeOffEnd);
        ASSERT_EQ(jump.GetPhase(), CQelBehaviorCharJump::PHASE_IN_AIR);
        constexpr float dt = 1.0f / 60.0f;
        float landedZ = 0.0f;
        bool sinking = false;
        for (int frame = 0; frame < 600 && !jump.IsFinish(); ++frame) {
            jump.Update(dt);
            if (!sinking && jump.GetPhase() == CQelBehaviorCharJump::PHASE_WATER_LANDING) {
                sinking = true;
                landedZ = player->GetPosition().z;
                EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_SWIM_JUMP") - splashes, 1) << "the splash";
            }
        }
        ASSERT_TRUE(sinking);
        ASSERT_TRUE(jump.IsFinish()) << "back at the surface";
        RwV3d at = player->GetPosition();
        EXPECT_NEAR(at.y, Logic_GetSwimmingHeight(player, &at), 1e-4f);
        if (c.drifts)
            EXPECT_GT(at.z - landedZ, 0.2f) << "drifted forward while sinking";
        else
            EXPECT_FLOAT_EQ(at.z, landedZ) << "the closed ground holds it";

        std::vector<proxytest::SceneEffect*> bubbles;
        for (CQelPLEntity* entity : scene.live)
            if (entity->GetClassType() == PLENTITY_EFFECT && std::string(entity->GetName()) == "GME_SWIM_BUBBLE")
                bubbles.push_back(dynamic_cast<proxytest::SceneEffect*>(entity));
        ASSERT_EQ(bubbles.size(), 1u) << "one bubble for the whole sinking";
        ASSERT_NE(bubbles[0], nullptr);
        EXPECT_FLOAT_EQ(bubbles[0]->GetScale(), 1.5f) << "the player's scale";
        EXPECT_TRUE(bubbles[0]->finished) << "let go at the swimming height";
        jump.Exit();
        scene.DeleteEntity(bubbles[0]);
    }
}

} // namespace charstates
