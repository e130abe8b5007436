// The simulation's own request builder; its sender is bound to the game
// connection together with the game sender. Each returns whether the
// request was handed to the transport; the locked ones send nothing while
// their reply is still awaited.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBodyWriter;
class CQelSobActor;
class CQelPacketLockManager;

class CQelSLPacketGenerator : public CQelPacketGenerator
{
public:
    // Without a lock manager of its own it asks the session's.
    explicit CQelSLPacketGenerator(CQelNetSender* sender, CQelPacketLockManager* locks = nullptr)
        : CQelPacketGenerator(sender), m_pLocks(locks)
    {}

    // Movement: `key` is the avatar's movement key state, `actorByte` whom the request moves.
    ESendResult SendKeyboardDashMove(RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendMouseDashMove(RwV3d dest);
    ESendResult SendJump(std::uint8_t key, RwV3d loc, RwV3d dir);
    ESendResult SendJumpEnd();
    ESendResult SendFalling(int moving, RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendKeyboardMove(RwV3d loc, RwV3d dir, std::uint8_t key, std::uint8_t actorByte);
    // A move to a destination clicked (or picked) for the actor.
    ESendResult SendMouseMove(RwV3d loc, RwV3d dest, std::uint8_t avatarType);
    ESendResult SendChangeHeading(RwV3d dir);
    ESendResult SendChangePosition(RwV3d loc, RwV3d dir);
    ESendResult SendChangeDirectionFloating(std::uint8_t key, RwV3d dir);
    ESendResult SendCharFollowMove(std::uint32_t target, float range, std::uint8_t reason, std::uint8_t actorByte);
    ESendResult SendKeyboardAirMove(RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendAirJump(std::uint8_t key, RwV3d loc, RwV3d dir);
    ESendResult SendAirDashMove(RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendAirAccelMove(RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendAirFalling(RwV3d loc, RwV3d dir, std::uint8_t key);
    ESendResult SendAirEnd(RwV3d loc, RwV3d dir);
    // Where the avatar came to rest after a knock-down, a sliding or a push.
    ESendResult SendCharLocAfterKnockdownNfy(const RwV3d& loc, const RwV3d& dir);
    ESendResult SendCharLocAfterSlidingNfy(const RwV3d& loc, const RwV3d& dir);
    ESendResult SendCharLocAfterPushNfy(const RwV3d& loc, const RwV3d& dir);

    // Stances and fighting.
    ESendResult SendSitAndStand(int sit);
    ESendResult SendCharToggleFighting(int on, std::uint8_t actorByte);
    ESendResult SendCharAttackBegin(std::uint8_t step, std::uint8_t actorByte);
    ESendResult SendCharAttackEnd(std::uint8_t step, std::uint8_t actorByte);
    ESendResult SendCharging();
    ESendResult SendChargingEnd();
    ESendResult SendBlocking();
    ESendResult SendBlockingEnd();
    ESendResult SendCharSkillCastingCanceledNfy(std::uint16_t reason);
    // The skill of the actor's slot on the target, with the objects it is to
    // affect and the places it leaves caster and target; marks the request sent.
    ESendResult SendCharSkillReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t slot, std::uint8_t rpBonus,
                                 std::uint8_t actorByte);
    ESendResult SendCharQZBReq(std::uint32_t target, std::uint8_t slot);
    // Where a combo's step left the actor, its direction on the ground.
    ESendResult SendCharQZBForward(RwV3d loc, RwV3d dir);
    // The answer to the server's ask: the targets of the skill in use, `value` echoed.
    ESendResult SendCharSkillTargetList(std::uint8_t value);
    // False, nothing sent, while the last use waits for its reply.
    ESendResult SendCharItemUseReq(CQelSobActor* actor, std::uint32_t target, std::uint8_t place, std::uint8_t pos,
                                   std::uint32_t extra, std::uint8_t extraPlace, std::uint8_t extraPos);
    ESendResult SendCharTargetSelect(std::uint32_t target);
    // Asks the server to let the avatar fight a target that is no enemy yet.
    ESendResult SendCrossFireReq(std::uint32_t target);
    // Whether the avatar now faces the target (an NPC it talks to) or not.
    ESendResult SendCharTargetFacing(std::uint32_t target, bool facing);

    // World entry, teleports and binding.
    // The world around the avatar has loaded (game entry and teleports).
    ESendResult SendLoadingCompleteNfy();
    // The avatar may now be shown to the others (after the loading-complete notice).
    ESendResult SendCharSpawnReady();
    // The avatar has appeared: its spawn is over.
    ESendResult SendCharReady(std::uint8_t value);
    ESendResult SendCharTeleportReq();
    ESendResult SendCharBindReq(std::uint32_t bindObject);
    ESendResult SendCharDirectPlayCancel();
    ESendResult SendCharDirectPlayAck();

    // Combo balls, social actions, triggers, quests, pets, shops and the tournament.
    ESendResult SendQZBRPBallUseReq(std::uint8_t count);
    ESendResult SendCharSocialReq(std::uint32_t action);
    // `kind`: 0 from the quest agency, 1 from the trigger agency.
    ESendResult SendTSConfirmStepReq(std::uint8_t kind, std::uint16_t tsId, std::uint8_t curCont, std::uint8_t nextCont,
                                     const std::uint32_t* params, std::uint8_t eventKind, std::uint32_t eventValue);
    ESendResult SendTSUpdateState(std::uint16_t tsId, std::uint8_t kind, std::uint8_t type, std::uint16_t state,
                                  std::uint32_t param);
    ESendResult SendTSExcuteTriggerObject(std::uint32_t source, std::uint32_t object, std::uint8_t eventKind,
                                          std::uint32_t param);
    ESendResult SendQuestGiveUpReq(std::uint16_t tsId);
    ESendResult SendQuestShare(std::uint16_t tsId);
    ESendResult SendQuestObjectVisitReq(std::uint16_t questId, std::uint32_t world, std::uint8_t objectKind,
                                        std::uint32_t objectIndex);
    ESendResult SendPetDismissReq(std::uint8_t pet);
    // Locked until its reply: a second request sends nothing.
    ESendResult SendPrivateShopCreateReq();
    ESendResult SendTolvarJoinStateReq();
    ESendResult SendTolvarTrevikTeleport(std::uint8_t place);
    // The server reads the action's low 16 bits.
    ESendResult SendTolvarSocialAction(std::uint32_t action);

    // Buses and vehicles.
    // Locked until the bus reply comes: a second ride request sends nothing.
    ESendResult SendRideOnBus(std::uint32_t bus);
    ESendResult SendRideOffBus();
    ESendResult SendVehicle_EndReq();
    ESendResult SendVehicleDirectPlayCancelNfy();
    ESendResult SendVehicleStuntNfy();
    ESendResult SendVehicle_EngineFuelRemoveNfy();
    // Locked until its reply.
    ESendResult SendVehicle_FuelInsertReq(std::uint8_t place, std::uint8_t pos);
    // The pet (by its actor byte) attacks its owner's target.
    ESendResult SendPetAttackTargetNfy(std::uint8_t actorByte);

private:
    CQelPacketLockManager* Locks() const;
    ESendResult Send(const CQelBodyWriter& body);
    // False when the reply is still awaited; otherwise locks it.
    ESendResult SendLocked(const CQelBodyWriter& body, int replyOpcode);

    CQelPacketLockManager* m_pLocks;
};
