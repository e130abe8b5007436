/*
 * Keeps one function pointer in a static, which Link overwrites through the returned reference and
 * Reflash calls if it is set.
 */
#include "VyrClient/Client/Main/logic/CVyrUIConfigLink.h"

namespace cvyruiconfiglink_detail {
bool (*&ReflashHook())()
{
    static bool (*hook)() = nullptr;
    return hook;
}
} // namespace cvyruiconfiglink_detail

void CVyrUIConfigLink::Link(bool (*reflash)())
{
    cvyruiconfiglink_detail::ReflashHook() = reflash;
}

bool CVyrUIConfigLink::Reflash()
{
    bool (*hook)() = cvyruiconfiglink_detail::ReflashHook();
    return hook && hook();
}
