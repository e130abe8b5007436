/*
 * Holds the one hook table that the action states call through, and tests whether an actor is the
 * scripted avatar.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

namespace actionscripthooks_detail {

SQelActionScriptHooks g_Hooks;

} // namespace actionscripthooks_detail

void API_LinkActionScriptHooks(const SQelActionScriptHooks& hooks)
{
    // The whole table is replaced, so a hook left null in the new one is unlinked.
    actionscripthooks_detail::g_Hooks = hooks;
}

const SQelActionScriptHooks& API_GetActionScriptHooks()
{
    return actionscripthooks_detail::g_Hooks;
}

bool Logic_IsScriptedAvatar(const CQelSobActor* actor)
{
    return actor && actor->GetClassID() == 1 && (actor->GetFlags() & SLFLAG_LUA_INTERLOCKING);
}
