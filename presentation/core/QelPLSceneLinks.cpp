// The linked GUI and sound entry points of the scene manager.
#include "presentation/core/QelPLSceneLinks.h"

namespace {

SQelPLSceneLinks g_links;

} // namespace

void LinkSceneManagerServices(const SQelPLSceneLinks& links)
{
    g_links = links;
}

void UnLinkSceneManagerServices()
{
    g_links = SQelPLSceneLinks{};
}

const SQelPLSceneLinks& GetSceneManagerServices()
{
    return g_links;
}
