// The links of the stage state machines.
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

namespace vyrstagelink_detail {
// Holds the function pointers through which callers drive the login, character and game stage
// machines, and forwards each call to whatever is linked. A Vyr_Link function stores a table or a
// single pointer; the matching call tests just the pointer it needs and, when that is null, does
// nothing or returns a fallback. Calls are therefore allowed before linking, and linking a default
// table or a null pointer switches them off again.
SVyrStageStateLink g_login;
SVyrStageStateLink g_char;
SVyrStageStateLink g_game;
const char* (*g_activeStage)() = nullptr;
bool (*g_activeStageLoading)() = nullptr;
void (*g_returnToLogin)() = nullptr;
} // namespace vyrstagelink_detail

void Vyr_LinkReturnToLogin(void (*returnToLogin)())
{
    vyrstagelink_detail::g_returnToLogin = returnToLogin;
}

void Vyr_ReturnToLogin()
{
    if (vyrstagelink_detail::g_returnToLogin)
        vyrstagelink_detail::g_returnToLogin();
}

void Vyr_LinkLogInStageState(const SVyrStageStateLink& link)
{
    // The table is copied whole, so the argument may be a temporary, and a pointer left null in it
    // drops the one linked before.
    vyrstagelink_detail::g_login = link;
}

void Vyr_LinkCharStageState(const SVyrStageStateLink& link)
{
    vyrstagelink_detail::g_char = link;
}

void Vyr_LinkGameStageState(const SVyrStageStateLink& link)
{
    vyrstagelink_detail::g_game = link;
}

void Vyr_GameStageChangeState(int state)
{
    if (vyrstagelink_detail::g_game.pfnChangeState)
        vyrstagelink_detail::g_game.pfnChangeState(state);
}

int Vyr_GameStageCurrentState()
{
    return vyrstagelink_detail::g_game.pfnGetCurrentState ? vyrstagelink_detail::g_game.pfnGetCurrentState() : -1;
}

void Vyr_LinkActiveStageName(const char* (*source)())
{
    vyrstagelink_detail::g_activeStage = source;
}

void Vyr_LinkActiveStageLoading(bool (*source)())
{
    vyrstagelink_detail::g_activeStageLoading = source;
}

void Vyr_LogInStageChangeState(int state)
{
    if (vyrstagelink_detail::g_login.pfnChangeState)
        vyrstagelink_detail::g_login.pfnChangeState(state);
}

int Vyr_LogInStageCurrentState()
{
    // -1 lies below LOGIN_STATE_NONE, which is 0, so an absent machine can be told from one that
    // is in no state.
    return vyrstagelink_detail::g_login.pfnGetCurrentState ? vyrstagelink_detail::g_login.pfnGetCurrentState() : -1;
}

void Vyr_CharStageChangeState(int state)
{
    if (vyrstagelink_detail::g_char.pfnChangeState)
        vyrstagelink_detail::g_char.pfnChangeState(state);
}

void Vyr_CharStageReservateState(int state)
{
    // Tested apart from pfnChangeState: a link that sets only the latter still changes state,
    // while a reservation is silently dropped.
    if (vyrstagelink_detail::g_char.pfnReservateState)
        vyrstagelink_detail::g_char.pfnReservateState(state);
}

int Vyr_CharStageCurrentState()
{
    return vyrstagelink_detail::g_char.pfnGetCurrentState ? vyrstagelink_detail::g_char.pfnGetCurrentState() : -1;
}

int Vyr_CharStageReservatedState()
{
    return vyrstagelink_detail::g_char.pfnGetReservateState ? vyrstagelink_detail::g_char.pfnGetReservateState() : -1;
}

int Vyr_CharStageSelectedChannel()
{
    // The fallback differs from the -1 of the state getters; compare with 255.
    return vyrstagelink_detail::g_char.pfnGetSelectedChannel ? vyrstagelink_detail::g_char.pfnGetSelectedChannel()
                                                             : 255;
}

const char* Vyr_ActiveStageName()
{
    return vyrstagelink_detail::g_activeStage ? vyrstagelink_detail::g_activeStage() : nullptr;
}

bool Vyr_ActiveStageLoading()
{
    // Without a source the test stops at the null pointer and reports not loading.
    return vyrstagelink_detail::g_activeStageLoading && vyrstagelink_detail::g_activeStageLoading();
}
