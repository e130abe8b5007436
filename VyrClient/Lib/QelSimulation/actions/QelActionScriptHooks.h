// What the action states call of the layers above them: the simulation
// script's skill, combo and hurt hooks, and the combo camera's hold on the
// direction camera. The simulation's start links them; unlinked, nothing runs.
#pragma once

class CQelFSMStateBase;
class CQelSobActor;
struct SHitStuff;

struct SQelActionScriptHooks {
    // Every state's entry and exit, given the actor's serial.
    void (*pfnCharStateEnter)(unsigned int actor, CQelFSMStateBase* state) = nullptr;
    void (*pfnCharStateExit)(unsigned int actor, CQelFSMStateBase* state) = nullptr;
    void (*pfnSkillCastingEnter)(unsigned int actor, unsigned int skill) = nullptr;
    void (*pfnSkillCastingExit)(unsigned int actor, unsigned int skill, unsigned int value) = nullptr;
    void (*pfnSkillActionEnter)(unsigned int actor, unsigned int skill) = nullptr;
    void (*pfnSkillActionExit)(unsigned int actor, unsigned int skill) = nullptr;
    void (*pfnQZBSkillStepEnter)(unsigned int actor, unsigned int skill, unsigned int value,
                                 unsigned int step) = nullptr;
    void (*pfnQZBSkillStepExit)(unsigned int actor, unsigned int skill, unsigned int value,
                                unsigned int step) = nullptr;
    void (*pfnQZBCameraStart)(unsigned int attacker, unsigned int target, unsigned int step) = nullptr;
    // The combo's own hold on the direction camera: 1 holds, 0 lets go.
    void (*pfnQZBCameraHold)(int hold) = nullptr;
    void (*pfnResetShakeFactor)() = nullptr;
    // A hit shown on its defender.
    void (*pfnHurt)(unsigned int attacker, unsigned int defender, const SHitStuff* hit) = nullptr;
};

void API_LinkActionScriptHooks(const SQelActionScriptHooks& hooks);
const SQelActionScriptHooks& API_GetActionScriptHooks();
// The avatar whose script flag is set: the only actor the skill hooks are called for.
bool Logic_IsScriptedAvatar(const CQelSobActor* actor);
