/*
 * Builds the packets of a battle dungeon run and of a duel, and answers the client's requests on
 * both. The caller drives the run by sending the lists in turn: entered, stage cleared, reward
 * offered, left. Nothing here remembers which step was reached, so the order is the caller's to
 * keep. The duel goes from the challenge, through the client's acceptance, to the start and then
 * the end. Fixed handles for the keeper and the challenger link creation, replies and removal.
 */
#include "tools/netpeer/DungeonPackets.h"

#include <cmath>

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace vyr::netpeer {

Bytes BattleDungeonEnterRes(std::uint16_t result)
{
    sGU_BATTLE_DUNGEON_ENTER_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes DungeonKeeperAhead(const std::array<float, 3>& at, const std::array<float, 3>& way)
{
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    // Height is ignored, and a way without a horizontal part counts as +z, which also avoids
    // dividing by zero.
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The right of one facing +z is -x.
    constexpr float kForward = 4.5f, kRight = 1.8f;
    ObjectPlacement keeper{.handle = kDungeonKeeper, .direction = {-fx, 0, -fz}};
    // The signs of the kRight terms set the side. For a way of (3, 0, 4) the heading is 0.6 and
    // 0.8, so he stands at x + 1.26 and z + 4.68.
    keeper.position[0] = at[0] + fx * kForward - fz * kRight;
    keeper.position[1] = at[1];
    keeper.position[2] = at[2] + fz * kForward + fx * kRight;
    return NpcCreate(keeper, kDungeonKeeperRow);
}

Bytes FreeBattleAcceptReq(std::uint32_t challenger)
{
    sGU_FREEBATTLE_ACCEPT_REQ p;
    p.hChallenger = challenger;
    return Wire(p.Body());
}

Bytes FreeBattleStartNfy(std::uint32_t opponent, const std::array<float, 3>& centre)
{
    sGU_FREEBATTLE_START_NFY p;
    p.hTarget = opponent;
    p.fX = centre[0];
    p.fY = centre[1];
    p.fZ = centre[2];
    return Wire(p.Body());
}

Bytes FreeBattleEndNfy(std::uint8_t outcome)
{
    sGU_FREEBATTLE_END_NFY p;
    p.byOutcome = outcome;
    return Wire(p.Body());
}

std::vector<Bytes> DuelChallenge(const std::array<float, 3>& at, const std::array<float, 3>& way)
{
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // Ahead and to the left of the avatar, facing it.
    constexpr float kForward = 5.0f, kLeft = 2.0f;
    ObjectPlacement hard{.handle = kDuelChallenger, .direction = {-fx, 0, -fz}};
    hard.position[0] = at[0] + fx * kForward + fz * kLeft;
    hard.position[1] = at[1];
    hard.position[2] = at[2] + fz * kForward - fx * kLeft;
    // The challenger is created before his challenge, so that the handle it carries already
    // belongs to a player the client has been told of.
    return {PlayerCreate(hard, 1, u"Duro", 8.0f), FreeBattleAcceptReq(kDuelChallenger)};
}

std::vector<Bytes> DuelEnds()
{
    // The outcome goes out first, while the opponent still exists, and then his object is removed.
    return {FreeBattleEndNfy(0), ObjectDestroy(kDuelChallenger)};
}

namespace {
constexpr std::uint32_t kDungeonWorld = 1;
constexpr std::uint8_t kDungeonRule = 14, kPlainRule = 0;
constexpr std::uint32_t kDungeonLimitSeconds = 125;
constexpr std::uint8_t kSelectTypeBattleDungeon = 2;
} // namespace

std::vector<Bytes> DungeonEntered(const std::array<float, 3>& at, const std::vector<DojoRecord>& dojos)
{
    // Entering reuses the demo's world and changes only its rule, so position and dojos are passed
    // again with it.
    return {AvatarWorldInfo(kDungeonWorld, kDungeonRule, 0, dojos, at)};
}

std::vector<Bytes> DungeonStageCleared()
{
    sGU_BATTLE_DUNGEON_STATE_UPATE_NFY stage;
    stage.byState = kDungeonStage;
    stage.adwValue.items[0] = kDungeonAims[0];
    stage.adwValue.items[1] = kDungeonAims[1];
    sGU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY limit;
    limit.dwLimitTime = kDungeonLimitSeconds;
    // The time limit starts and the stage is cleared in the same list, so the limit is still
    // running until DungeonRewardOffered ends it.
    return {Wire(stage), Wire(limit), Wire(sGU_BATTLE_DUNGEON_STAGE_CLEAR_NFY{})};
}

std::vector<Bytes> DungeonRewardOffered()
{
    sGU_PARTY_SELECT_STATE_INIT_NFY init;
    init.bySelectState = kSelectTypeBattleDungeon;
    init.dwTime = 30;
    // The limit ends before the choice opens, which brings a time of its own, 30.
    return {Wire(sGU_BATTLE_DUNGEON_LIMIT_TIME_END_NFY{}), Wire(init)};
}

std::vector<Bytes> DungeonLeft(const std::array<float, 3>& at, const std::vector<DojoRecord>& dojos)
{
    // The same world is announced again with rule 0 in place of 14, which takes the avatar out of
    // the dungeon. The keeper goes last, so bringing him back takes a new DungeonKeeperAhead.
    return {Wire(sGU_BATTLE_DUNGEON_REWARD_FINISH_NFY{}), AvatarWorldInfo(kDungeonWorld, kPlainRule, 0, dojos, at),
            ObjectDestroy(kDungeonKeeper)};
}

namespace {
template <class Layout>
bool Reads(const Bytes& body, Layout& layout)
{
    // Bytes 0x34 0x12 make opcode 0x1234. The size test guards both reads, and the layout parses
    // the body only after its opcode matched.
    return body.size() >= 2 && (body[0] | body[1] << 8) == Layout::kOpcode &&
           layout.Read(body.data(), static_cast<int>(body.size()));
}
} // namespace

std::vector<Bytes> AnswerDungeons(const Bytes& body, std::uint16_t ok, const std::array<float, 3>& centre)
{
    // A request naming another NPC's handle falls through to the empty list at the end.
    if (sUG_BATTLE_DUNGEON_ENTER_REQ enter; Reads(body, enter) && enter.hNpcHandle == kDungeonKeeper)
        return {BattleDungeonEnterRes(ok)};
    // The server confirms the avatar's choice of the reward or the next stage.
    if (sUG_PARTY_SELECT_STATE_REQ choice; Reads(body, choice)) {
        sGU_PARTY_SELECT_STATE_RES answer;
        answer.wResultCode = ok;
        // The client's own choice is echoed back whatever its value.
        answer.bySelectState = choice.bySelectState;
        return {Wire(answer)};
    }
    // Only a byAccept of 1 starts the duel; any other answer gets no reply.
    if (sUG_FREEBATTLE_ACCEPT_RES answer; Reads(body, answer) && answer.byAccept == 1)
        return {FreeBattleStartNfy(kDuelChallenger, centre)};
    return {};
}

} // namespace vyr::netpeer
