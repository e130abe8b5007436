// How an actor lets go of a part it owns (its controllers, containers and
// proxies).
#pragma once

namespace qel_actor {

// An owned part of an actor: destroyed, deleted and forgotten.
template <typename T>
void DestroyAndDelete(T*& part)
{
    if (!part)
        return;
    part->Destroy();
    delete part;
    part = nullptr;
}

} // namespace qel_actor
