// The controller of the avatar: it lets the player's input reach the
// avatar's states or holds it back, tells the server what the avatar did once
// its state has acted, keeps most of the server's own state updates of the
// avatar away (the client predicts them), times the automatic attack's begin
// and end, and runs the auto-follow.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>
#include <memory>

// Forward declarations are enough where this header uses these types through pointers.
// CQelFSMAutoCmdAI gets its full definition further down, ahead of the controller that owns one.
class CQelFSMCharActAgent;
class CQelFSMAutoCmdAI;
class CQelSobActor;

// Tells the server when the avatar's automatic attack may begin and must end.
class CQelFSMSyncMsgAttackBegin
{
public:
    // The kind has no default member value, so it must be given here. The constructor is explicit
    // so that a plain integer does not turn silently into an attack notifier.
    explicit CQelFSMSyncMsgAttackBegin(std::uint8_t kind) : m_byKind(kind) {}

    void SetTargetSerialId(std::uint32_t serial);
    std::uint32_t GetTargetSerialId() const { return m_hTargetSerialId; }
    // The actor is handed in on each call because the class keeps no pointer to it, only the
    // target's serial number.
    void Update(CQelSobActor* actor, float elapsed);
    std::uint32_t IsAttacking() const { return m_bAttacking; }
    // A bare store: it sends no message and leaves the time and the target as they are. Changing
    // the flag here does not by itself tell the server that the attack began or ended.
    void SetAttacking(std::uint32_t attacking) { m_bAttacking = attacking; }
    std::uint8_t GetKind() const { return m_byKind; }
    void SetKind(std::uint8_t kind) { m_byKind = kind; }

private:
    // Private, so code outside the class cannot send the end message directly and has to go
    // through the public methods.
    void SendEnd(CQelSobActor* actor);

    std::uint32_t m_bAttacking = 0;
    float m_fTime = 0.0f;
    // Starts with all bits set, not at zero. A fresh object therefore reports 4294967295 from
    // GetTargetSerialId(), and a test against 0 does not recognise that starting value.
    std::uint32_t m_hTargetSerialId = 0xFFFFFFFF;
    std::uint8_t m_byKind;
};

// A command the avatar carries out by itself until input interrupts it.
class CQelFSMAutoCmdAI
{
public:
    // Must stay virtual: the controller owns its command through a pointer to this base class, and
    // deleting a derived command that way without a virtual destructor is undefined behaviour.
    virtual ~CQelFSMAutoCmdAI() = default;
    virtual void Update(float elapsed) = 0;
    // Nonzero means the command is done. The answer only reports; the command does not delete
    // itself, as its lifetime belongs to whoever holds it.
    virtual int IsFinish() = 0;
};

// Keeps walking up to the followed player whenever it has got away.
class CQelFSMAutoFollowCmdAI : public CQelFSMAutoCmdAI
{
public:
    // The actor is borrowed, not owned, and the pointer is stored without a null check. The actor
    // has to outlive the command.
    explicit CQelFSMAutoFollowCmdAI(CQelSobActor* actor) : m_pActor(actor) {}
    void Update(float elapsed) override;
    int IsFinish() override { return m_bFinish; }

private:
    void UpdateIdle(CQelSobActor* target);

    float m_fTime = 0.0f;
    // Starts at 1, so a new command counts as following before its first Update().
    std::uint32_t m_bFollowing = 1;
    // Starts at 0, so a command that has not been updated yet is not taken for a finished one.
    std::uint32_t m_bFinish = 0;
    CQelSobActor* m_pActor;
};

// Input passes here twice: HandleEvents() gets a message first, and NotifyEvents() gets it with
// the state's answer and the state ids. Most handlers below come in such pairs, so a change to one
// side usually needs a look at the other. The unique_ptr members make the controller non-copyable.
class CQelFSMPlayerController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMPlayerController)
public:
    CQelFSMPlayerController();
    ~CQelFSMPlayerController() override;

    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId) override;
    // The answer is unsigned here while HandleEvents() returns a signed int. A state's answer of
    // -1 would arrive as 4294967295, so a test such as result > 0 would take it for a positive
    // one. The two ids are equal when the message left the state unchanged.
    void NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId) override;

    int ServerStateUpdateAnalysis(RWS::CMsg& msg);
    void UpdateFollowCheck(float elapsed);

    // Dereferences without a check, so m_pAttackBegin must be set before the first call. The
    // reference is good only while the controller keeps that same object.
    CQelFSMSyncMsgAttackBegin& GetAttackBegin() { return *m_pAttackBegin; }
    // Null when no command is held. The controller keeps ownership: callers must not delete the
    // pointer, nor keep it across calls that may replace or drop the command.
    CQelFSMAutoCmdAI* GetCommandAI() const { return m_pCommandAI.get(); }
    std::uint8_t GetRememberedMoveFlags() const { return m_byMoveFlags; }
    std::uint32_t IsRangeCheck() const { return m_bRangeCheck; }

protected:
    // These handlers take the message by non-const reference, so a change made in one is seen by
    // its caller. They are virtual, and a derived controller can replace the treatment of a single
    // message without touching the dispatch.
    virtual int SobCreateEventHandler(RWS::CMsg& msg);
    virtual int SobServerUpdateStateEventHandler(RWS::CMsg& msg);
    virtual int ActionMapHaltEventHandler(RWS::CMsg& msg);
    virtual int ActionMapSitAndStandEventHandler(RWS::CMsg& msg);
    virtual int ActionMapJumpEventHandler(RWS::CMsg& msg);
    virtual int ActionMapAirJumpEventHandler(RWS::CMsg& msg);
    virtual int ActionMapSkillUseEventHandler(RWS::CMsg& msg);
    virtual int ActionMapQZBUseEventHandler(RWS::CMsg& msg);
    virtual int ActionMapItemUseEventHandler(RWS::CMsg& msg);
    virtual int ActionMapSocialUseEventHandler(RWS::CMsg& msg);
    virtual int ActionMapPrivateShopOpenEventHandler(RWS::CMsg& msg);
    virtual int ActionMapChargingEventHandler(RWS::CMsg& msg);
    virtual int AirDashMoveEventHandler(RWS::CMsg& msg);
    virtual int AirAccelMoveEventHandler(RWS::CMsg& msg);
    virtual int InputChangeHeadingEventHandler(RWS::CMsg& msg);
    virtual int ActionMapAutoFollowEventHandler(RWS::CMsg& msg);
    virtual int TerrainClickEventHandler(RWS::CMsg& msg);
    virtual int KeyboardMoveEventHandler(RWS::CMsg& msg);
    virtual int KeyboardMoveStopEventHandler(RWS::CMsg& msg);
    virtual int MouseDashMoveEventHandler(RWS::CMsg& msg);
    virtual int KeyboardDashMoveEventHandler(RWS::CMsg& msg);
    virtual int SobTargetSelectEventHandler(RWS::CMsg& msg);
    virtual int SobAttackSelectEventHandler(RWS::CMsg& msg);
    virtual int SobSendAttackEndHandler(RWS::CMsg& msg);
    virtual int SobFaintingEventHandler(RWS::CMsg& msg);

    // The common pre-check: the command AI goes, and a locked input is blocked.
    int BlockWhileLocked();
    // Takes no message, so what it decides cannot depend on the message's fields. It is not
    // virtual either; a derived class changes dashing through the mouse and keyboard handlers.
    int DashMoveEventHandler();

    virtual void NotifyOldUpdateStateProc(std::uint32_t oldId, std::uint32_t newId);
    virtual void NotifyNextUpdateStateProc(std::uint32_t oldId, std::uint32_t newId);
    // By the new state; the argument is the old one.
    virtual void NotifyNextUpdateStateSpawnProc(std::uint32_t oldId);
    // The new state is fixed by the method, so only the old one is passed: on a change from
    // falling to idle, oldId is the falling state's id.
    virtual void NotifyNextUpdateStateIdleProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateHurtProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateSkillReadyProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateQZBReadyProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateChaseFollowProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateFightingFollowProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateSkillFollowProc(std::uint32_t oldId);
    virtual void NotifyNextUpdateStateFallingProc(std::uint32_t oldId);
    // Gets both ids, unlike the methods above, because it is not tied to one new state.
    virtual void NotifyUpdateStateAttackRangeCheck(std::uint32_t oldId, std::uint32_t newId);

    // After the state has acted: the message, the state's answer, the states before and after.
    virtual void NotifyActionMapSocialUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                      std::uint32_t newId);
    virtual void NotifyActionMapPrivateShopOpenEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                            std::uint32_t newId);
    virtual void NotifyActionMapQZBUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                   std::uint32_t newId);
    virtual void NotifyActionMapItemUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                    std::uint32_t newId);
    virtual void NotifyActionMapJumpEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                 std::uint32_t newId);
    virtual void NotifyActionMapAirJumpEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                    std::uint32_t newId);
    virtual void NotifyActionMapChargingEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                     std::uint32_t newId);
    // Has no handler of its own among the pre-state ones above. The same holds for skill cancel,
    // follow move, hit, special attack and animation play.
    virtual void NotifyActionMapBlockingEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                     std::uint32_t newId);
    // The counterpart of ActionMapSitAndStandEventHandler(), despite the different ending of the
    // name.
    virtual void NotifyActionMapSitAndDownEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                       std::uint32_t newId);
    virtual void NotifyActionMapAutoFollowEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                       std::uint32_t newId);
    virtual void NotifyInputChangeHeadingEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                      std::uint32_t newId);
    virtual void NotifyActionMapSkillUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                     std::uint32_t newId);
    virtual void NotifySobSkillCancelEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                  std::uint32_t newId);
    virtual void NotifyTerrainClickEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                std::uint32_t newId);
    virtual void NotifyKeyboardMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                std::uint32_t newId);
    virtual void NotifyKeyboardMoveStopEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                    std::uint32_t newId);
    virtual void NotifyMouseDashMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                 std::uint32_t newId);
    virtual void NotifyKeyboardDashMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                    std::uint32_t newId);
    virtual void NotifyAirDashMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                               std::uint32_t newId);
    virtual void NotifyAirAccelMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                std::uint32_t newId);
    virtual void NotifySobTargetSelectEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                   std::uint32_t newId);
    virtual void NotifySobAttackSelectEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                   std::uint32_t newId);
    virtual void NotifySobFollowMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                 std::uint32_t newId);
    virtual void NotifySobHitEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                          std::uint32_t newId);
    virtual void NotifySobSpecialAttackEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                    std::uint32_t newId);
    virtual void NotifySobAnimPlayEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                               std::uint32_t newId);

    CQelFSMCharActAgent* CharAgent() const;
    bool IsLocked() const;
    void FightingOff();
    void FightingOn();
    void SitOff();
    void ClearSitting();
    void SendFollow(std::uint8_t reason);
    // The skill request for the skill record: its target, slot and RP bonus.
    void SendSkillRequest();
    // A keyboard move with the remembered flags, replayed after the next state change.
    void QueueKeyboardMove();
    void SendMoveStop();

    // Holds one command at most, and null means none. Assigning a new command destroys the old one
    // at once, so this must not be replaced or reset from inside the command's own Update() if
    // that goes on to use its members.
    std::unique_ptr<CQelFSMAutoCmdAI> m_pCommandAI;
    // Declared after the command, so it is destroyed before it. A command's destructor must not
    // reach for the attack notifier through the controller.
    std::unique_ptr<CQelFSMSyncMsgAttackBegin> m_pAttackBegin;
    std::uint32_t m_bRangeCheck = 0;
    float m_fRangeCheckTime = 0.0f;
    // Keeps eight bits: a wider flag value is cut on storing, so 0x101 would be remembered as
    // 0x01. Zero is also the starting value, so it cannot tell "nothing remembered yet" from "no
    // flags set".
    std::uint8_t m_byMoveFlags = 0;
};
