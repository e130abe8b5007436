// The factories the action layer links for the objects.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"

namespace {
SQelSobActionLink g_actionLink;
}

void API_LinkSobActions(const SQelSobActionLink& link)
{
    g_actionLink = link;
}

const SQelSobActionLink& API_GetSobActions()
{
    return g_actionLink;
}
