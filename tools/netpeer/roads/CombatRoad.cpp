// The servers' acts on the demo's combat road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The avatar's attack, begun at attack reach: three blows, the monster's faint after the last, the money it
// drops, and the level the kill brings, all at once: the client plays them in turn.
std::vector<Bytes> DemoRoadPeer::AnswerFight()
{
    std::vector<Bytes> fight;
    // Each blow takes 40 of the monster's 100 LP; the life lands with the blow.
    for (std::uint32_t blow = 0; blow < 3; ++blow) {
        fight.push_back(CharActionAttack(
            {.attacker = kDemoAvatar, .target = kDemoMonster.handle, .syncId = blow + 1, .damage = 40}));
        const std::uint32_t left = blow < 2 ? 100 - 40 * (blow + 1) : 0;
        fight.push_back(CharUpdateLp(kDemoMonster.handle, blow + 1, left, 100));
    }
    ObjectPlacement fainted = kDemoMonster;
    fainted.state = 4;
    fight.push_back(CharUpdateState(fainted, 1));
    fight.push_back(MoneyDrop(kDemoDrop, kDemoDropKolda, kDemoMonster.position, true));
    // The kill raises the avatar a level, with the level-up's sparks; its experience bar fills to 300 of
    // 1000 and the gain floats up.
    const std::uint8_t before = AvatarLevel();
    RaiseLevel(LevelAfterTheKill());
    fight.push_back(CharUpdateLevel(kDemoAvatar, before, AvatarLevel(), 1000));
    fight.push_back(CharUpdateExp(kDemoAvatar, 300, 300, 250, 50));
    // The class change opens: a banner says so.
    fight.push_back(ChangeClassAuthorityChangedNfy(true));
    return fight;
}

// The fallen and the other player leave (the client has pictured the body's whole fade by then).
std::vector<Bytes> DemoRoadPeer::FallenLeave()
{
    return {ObjectDestroy(kDemoMonster.handle), ObjectDestroy(kDemoPlayer.handle)};
}

// Well ahead on the right, on dry ground, facing the avatar; its follow waits for the avatar's first step.
std::vector<Bytes> DemoRoadPeer::FollowerArrives()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::array<float, 3>& at = m_jumpedAt;
    const std::array<float, 3>& way = m_jumpedFacing;
    const float across = std::hypot(way[0], way[2]);
    const float fx = across > 0.0f ? way[0] / across : 0.0f, fz = across > 0.0f ? way[2] / across : 1.0f;
    m_follower = {.handle = kDemoFollower,
                  .position = {at[0] - 7.0f * fz + 7.0f * fx, at[1], at[2] + 7.0f * fx + 7.0f * fz},
                  .direction = {0.71f * fz - 0.71f * fx, 0.0f, -0.71f * fx - 0.71f * fz}};
    m_bFollowerWaits = true;
    return {MonsterCreate(m_follower, 1, 4.0f)};
}

std::vector<Bytes> DemoRoadPeer::FollowerLeaves()
{
    m_bFollowerWaits = false;
    return {ObjectDestroy(kDemoFollower)};
}

DemoRoadPeer::Answers DemoRoadPeer::MoneyPickAnswers(std::uint16_t, const Bytes& body)
{
    // The picked money is the avatar's: the pick's reply tells it, the money's update adds it.
    if (const auto pick = Exactly<sUG_KOLDA_PICK_REQ>(body); pick && pick->handle == kDemoDrop) {
        const std::uint32_t money = m_kolda += kDemoDropKolda;
        return Replies{KoldaPickRes(kVyrResultOk, kDemoDropKolda, 0), CharUpdateKolda(money, false, kPickedMoney),
                       ObjectDestroy(kDemoDrop)};
    }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::SkillStrikeAnswers(std::uint16_t opcode, const Bytes&)
{
    // The avatar's skill strikes the monster; the server then asks for the skill's targets.
    if (opcode == UG_CHAR_SKILL_REQ)
        return Replies{CharSkillRes(kVyrResultOk),
                       CharActionSkill(kDemoAvatar, kDemoSkill, {{.target = kDemoMonster.handle, .value = 20}}),
                       CharSkillTargetListReq(1)};
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::FightAnswers(std::uint16_t, const Bytes& body)
{
    if (Exactly<sUG_CHAR_ATTACK_BEGIN>(body) && !m_bFightStarted.exchange(true))
        return AnswerFight();
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::FollowerAnswers(std::uint16_t, const Bytes& body)
{
    const auto step = Exactly<sUG_CHAR_MOVE>(body);
    // The combat road's follower follows the avatar as it walks off; the client keeps it following.
    if (step && step->byMoveKey != 0 && m_bFollowerWaits.exchange(false)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return Replies{CharFollowMove(m_follower, kDemoAvatar, kDemoFollowRange)};
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
