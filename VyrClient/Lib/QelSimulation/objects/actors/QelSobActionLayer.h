// What an actor asks of the action machine that drives it, and how the
// objects get the parts the action layer above them makes. The machine
// implements the layer (CQelFSMLayer) and links the factories when the
// simulation starts (API_LinkSobActions); without them an actor has no
// states and a projectile no flight.
#pragma once
#include "core/RwsMsg.h"

#include <cstdint>

class CQelBehaviorProjectile;
class CQelFSMCharActAgent;
class CQelFSMStateBase;
class CQelPLCharacter;
class CQelSobActor;
class CVYRDirectorIndicate;
struct SQelEventSobProjectileCreate;

// Who drives a layer: the player's input, another player's updates, the server, a pet's own mind.
enum : std::uint32_t {
    FSMCONTROLLER_PLAYER = 1,
    FSMCONTROLLER_PLAYER_SYNC = 2,
    FSMCONTROLLER_SERVER = 4,
    FSMCONTROLLER_SUMMON_PET = 8,
};

class CQelSobActionLayer
{
public:
    virtual ~CQelSobActionLayer() = default;

    virtual void Destroy() = 0;
    virtual void Update(float elapsed) = 0;
    virtual int HandleEvents(RWS::CMsg& msg) = 0;
    // The live state and the character agent, opaque to the objects; null without them.
    virtual CQelFSMStateBase* GetCurrState() const = 0;
    virtual CQelFSMCharActAgent* GetCharActAgent() const = 0;
    // The live state's id and flag word; 0 without a state.
    virtual unsigned int GetCurrStateId() const = 0;
    virtual unsigned int GetCurrStateFlags() const = 0;
    // What the current state allows.
    virtual int CanMoveState() const = 0;
    virtual int CanAttackState() const = 0;
    virtual int CanHurtState() const = 0;
    // What the character agent says; 0 without one.
    virtual int IsAttackDisallow() const = 0;
    virtual int IsAirMode() const = 0;
    virtual int IsFightingMode() const = 0;
    virtual int IsClickDisable() const = 0;
    virtual int IsClientUIDisable() const = 0;
    virtual int IsDie() const = 0;
};

struct SQelSobActionLink {
    // The character layer of an actor under the given controller.
    CQelSobActionLayer* (*pfnCreateCharLayer)(CQelSobActor* actor, unsigned int controllerKind) = nullptr;
    // A vehicle's layer under its controller (32 the avatar's, 64 another player's).
    CQelSobActionLayer* (*pfnCreateVehicleLayer)(CQelSobActor* vehicle, unsigned int controllerId) = nullptr;
    // The behaviour a projectile's creation names, null for an unknown kind.
    CQelBehaviorProjectile* (*pfnCreateProjectileBehavior)(const SQelEventSobProjectileCreate& create) = nullptr;
    // While set, states refuse to start (the object manager's teardown).
    void (*pfnSetStatesEnding)(int ending) = nullptr;
    // The direction indicator a character's decoration owns, and what the
    // decoration asks of it: its messages, its frame, its character and its end.
    CVYRDirectorIndicate* (*pfnCreateDirectorIndicate)(CQelPLCharacter* character) = nullptr;
    void (*pfnDirectorIndicateEvents)(CVYRDirectorIndicate* indicator, RWS::CMsg& msg) = nullptr;
    int (*pfnUpdateDirectorIndicate)(CVYRDirectorIndicate* indicator, float elapsed) = nullptr;
    void (*pfnSetDirectorIndicateCharacter)(CVYRDirectorIndicate* indicator, CQelPLCharacter* character) = nullptr;
    void (*pfnDeleteDirectorIndicate)(CVYRDirectorIndicate* indicator) = nullptr;
};

void API_LinkSobActions(const SQelSobActionLink& link);
const SQelSobActionLink& API_GetSobActions();
