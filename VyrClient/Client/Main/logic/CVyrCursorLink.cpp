/*
 * Holds a pair of function pointers in a function-local static and forwards the cursor calls
 * through them. Each hook is tested on its own, so either may be null while the other works.
 */
#include "VyrClient/Client/Main/logic/CVyrCursorLink.h"

namespace cvyrcursorlink_detail {
CVyrCursorLink::SHooks& CursorHooks()
{
    static CVyrCursorLink::SHooks hooks;
    return hooks;
}
} // namespace cvyrcursorlink_detail

using cvyrcursorlink_detail::CursorHooks;

void CVyrCursorLink::Link(const SHooks& hooks)
{
    CursorHooks() = hooks;
}

void CVyrCursorLink::UnLink()
{
    CursorHooks() = SHooks{};
}

void CVyrCursorLink::Update(float elapsed, sWorldPickInfo_for_Cursor* pick)
{
    if (CursorHooks().pUpdate)
        CursorHooks().pUpdate(elapsed, pick);
}

bool CVyrCursorLink::IsGuiFocus()
{
    return CursorHooks().pIsGuiFocus && CursorHooks().pIsGuiFocus();
}
