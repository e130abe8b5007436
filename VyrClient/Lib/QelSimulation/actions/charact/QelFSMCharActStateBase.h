// The base of every character state: each simulation message a character
// state reacts to has a procedure here whose default lets it through,
// stops it, or turns it into the next state after writing that state's
// orders into the actor's behaviour data. A state overrides the procedures
// it treats otherwise.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "engine/types/RwV3d.h"

class CQelPLEntity;
class CQelSob;
struct sSKILL_TBLDAT;

// How far a terrified character runs from what frightens it.
constexpr float VYR_MAX_TERROR_MOVEMENT_DISTANCE = 30.0f;

// The character states' ids.
enum : std::uint32_t {
    CHARACT_STATE_CREATE = 1,
    CHARACT_STATE_SPAWN = 2,
    CHARACT_STATE_IDLE = 3,
    CHARACT_STATE_MOVE = 4,
    CHARACT_STATE_SWIMMING = 5,
    CHARACT_STATE_ADJUSTMOVE = 6,
    CHARACT_STATE_DASH = 7,
    CHARACT_STATE_JUMP = 8,
    CHARACT_STATE_FALLING = 9,
    CHARACT_STATE_CHARGING = 10,
    CHARACT_STATE_BLOCKING = 11,
    CHARACT_STATE_SITDOWN = 12,
    CHARACT_STATE_SIT = 13,
    CHARACT_STATE_STANDUP = 14,
    CHARACT_STATE_SMOOTHHEADING = 15,
    CHARACT_STATE_TRIGGEROPERATE = 16,
    CHARACT_STATE_FOLLOW = 17,
    CHARACT_STATE_FIGHTINGFOLLOW = 18,
    CHARACT_STATE_FIGHTING = 20,
    CHARACT_STATE_HURT = 22,
    CHARACT_STATE_KNOCKDOWN = 23,
    CHARACT_STATE_SLIDING = 24,
    CHARACT_STATE_SKILLFOLLOW = 28,
    CHARACT_STATE_SKILLREADY = 30,
    CHARACT_STATE_SKILLCASTING = 31,
    CHARACT_STATE_SKILLACTION = 32,
    CHARACT_STATE_SOCIALACTION = 33,
    CHARACT_STATE_QZBFOLLOW = 34,
    CHARACT_STATE_QZBREADY = 35,
    CHARACT_STATE_QZB = 36,
    CHARACT_STATE_QZBSANDBAG = 37,
    CHARACT_STATE_ITEMREADY = 38,
    CHARACT_STATE_ITEMCASTING = 39,
    CHARACT_STATE_FAINTING = 40,
    CHARACT_STATE_DIE = 41,
    CHARACT_STATE_PRIVATESHOP = 43,
    CHARACT_STATE_DIRECTION = 44,
    CHARACT_STATE_DESPAWN = 45,
    CHARACT_STATE_SEQUELA = 52,
    CHARACT_STATE_PUSHING = 54,
    CHARACT_STATE_KEEPINGEFFECT = 56,
    CHARACT_STATE_AIRJUMP = 57,
    CHARACT_STATE_AIRACCEL = 58,
};

class CQelFSMCharActStateBase : public CQelFSMStateBase
{
public:
    CQelFSMCharActStateBase() = default;

    int Create() override { return 1; }
    // The avatar's states are written to the debug stream as they begin.
    void Enter() override;
    // The behaviours see the message first; then its procedure answers, or it passes.
    int HandleEvents(RWS::CMsg& msg) override;

    virtual int EventProcActionSitAndStand(RWS::CMsg& msg);
    virtual int EventProcActionMapJump(RWS::CMsg& msg);
    virtual int EventProcActionMapAirJump(RWS::CMsg& msg);
    virtual int EventProcActionMapSkillUse(RWS::CMsg& msg);
    virtual int EventProcActionMapQZBUse(RWS::CMsg& msg);
    virtual int EventProcActionMapItemUse(RWS::CMsg& msg);
    virtual int EventProcActionMapSocialUse(RWS::CMsg& msg);
    virtual int EventProcActionMapPrivateShopOpen(RWS::CMsg& msg);
    virtual int EventProcActionMapCharging(RWS::CMsg& msg);
    virtual int EventProcActionMapBlocking(RWS::CMsg& msg);
    virtual int EventProcActionMapAutoFollow(RWS::CMsg& msg);
    virtual int EventProcInputTerrainClick(RWS::CMsg& msg);
    virtual int EventProcInputKeyboardMove(RWS::CMsg& msg);
    virtual int EventProcInputKeyboardMoveStop(RWS::CMsg& msg);
    virtual int EventProcInputKeyboardDashMove(RWS::CMsg& msg);
    virtual int EventProcInputMouseDashMove(RWS::CMsg& msg);
    virtual int EventProcInputAirDashMove(RWS::CMsg& msg);
    virtual int EventProcInputAirAccelMove(RWS::CMsg& msg);
    virtual int EventProcInputChangeHeading(RWS::CMsg& msg);
    virtual int EventProcSobTargetSelect(RWS::CMsg& msg);
    virtual int EventProcSobAttackSelect(RWS::CMsg& msg);
    virtual int EventProcSobMove(RWS::CMsg& msg);
    virtual int EventProcSobSecondDestMove(RWS::CMsg& msg);
    virtual int EventProcSobSplineMove(RWS::CMsg& msg);
    virtual int EventProcSobDash(RWS::CMsg& msg);
    virtual int EventProcSobFollowMove(RWS::CMsg& msg);
    virtual int EventProcSobMoveStop(RWS::CMsg& msg);
    virtual int EventProcSobAttack(RWS::CMsg& msg);
    virtual int EventProcSobSpecialAttack(RWS::CMsg& msg);
    virtual int EventProcSobAttacked(RWS::CMsg& msg);
    virtual int EventProcSobHit(RWS::CMsg& msg);
    virtual int EventProcSobSit(RWS::CMsg& msg);
    virtual int EventProcSobJump(RWS::CMsg& msg);
    virtual int EventProcSobAirJump(RWS::CMsg& msg);
    virtual int EventProcSobAirAccel(RWS::CMsg& msg);
    virtual int EventProcSobJumpDirection(RWS::CMsg& msg);
    virtual int EventProcSobJumpEnd(RWS::CMsg& msg);
    virtual int EventProcSobDirectPlay(RWS::CMsg& msg);
    virtual int EventProcSobAnimPlay(RWS::CMsg& msg);
    virtual int EventProcSobPrivateShop(RWS::CMsg& msg);
    virtual int EventProcSobPrivateShopState(RWS::CMsg& msg);
    virtual int EventProcSobPushingNfy(RWS::CMsg& msg);
    virtual int EventProcSobSkillCancel(RWS::CMsg& msg);
    virtual int EventProcSobSkillCasting(RWS::CMsg& msg);
    virtual int EventProcSobSkillAction(RWS::CMsg& msg);
    virtual int EventProcSobSkillActioned(RWS::CMsg& msg);
    virtual int EventProcSobQZBSkillAction(RWS::CMsg& msg);
    virtual int EventProcSobSocialAction(RWS::CMsg& msg);
    virtual int EventProcSobItemCancel(RWS::CMsg& msg);
    virtual int EventProcSobItemCasting(RWS::CMsg& msg);
    virtual int EventProcSobFainting(RWS::CMsg& msg);
    virtual int EventProcSobWeightTime(RWS::CMsg& msg);
    // An elapsed-time controller of the weight-time record the message carries, for that object.
    static void GiveWeightTime(CQelSob* sob, const RWS::CMsg& msg);
    virtual int EventSobTransformSequela(RWS::CMsg& msg);
    virtual int EventProcAfterEffectRemainTime(RWS::CMsg& msg);
    virtual int EventProcCondConfused(RWS::CMsg& msg);
    virtual int EventProcCondTerror(RWS::CMsg& msg);
    // The agent's condition flags hold one of the mask's.
    bool HasCondition(std::uint64_t mask) const;

protected:
    bool HasFlag(int bit) const { return (m_uiFlags >> bit) & 1u; }
    // Finishes with the next state; the machine changes to it.
    int ChangeTo(std::uint32_t nextId);
    // After a terrain click or keyboard move outside the moving states: Swimming in water, else Move.
    int ChangeToMoveForm();
    // A follow's move in the given form: the ground move on the ground, the
    // swimming move in water, the air move in flight.
    void AddFollowMove(std::uint8_t form);
    // Into water and back onto the ground, a follow's move changes with the terrain.
    void UpdateFollowForm(std::uint8_t& form);
    // A heading change in the air: a smooth turn is refused, any other applies at once; blocked.
    int TurnInTheAir(RWS::CMsg& msg);
    // Puts the actor on the ground under it.
    void StandOnGround();
    // A rider set down: placed 2 above the ground under it, hovering; the place.
    RwV3d BeginRideFall();
    // A rider set down from 2 above the ground: one frame of its fall. True
    // in the frame it lands, which plays the short landing.
    bool RideFall(RwV3d& position, float& speed, float elapsed);
    // The move a fall interrupted, asked again so it resumes on landing.
    void RequeueMoveAfterFall();
    // While falling, the keys and the server's moves wait for the landing;
    // FSM_RESULT_PASS for any other message.
    int HoldMovesWhileFalling(RWS::CMsg& msg);
    // "GME_Disappear" at the actor, unless another player's transparency hides it.
    void ShowDisappearEffect();
    // The area a skill covers, drawn while the state lasts: at the user for a
    // skill on the user, at its target for a skill on a target; null for a
    // skill without a shown range.
    CQelPLEntity* CreateSkillRangeEffect(const sSKILL_TBLDAT& skill);
    static void DeleteSkillRangeEffect(CQelPLEntity*& effect);
    // The target an attack state watches: gone, dead or fainting, or no longer the avatar's enemy.
    bool FightOver() const;
};
