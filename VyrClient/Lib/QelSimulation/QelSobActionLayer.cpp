// The factories the action layer links for the objects.
#include "VyrClient/Lib/QelSimulation/QelSobActionLayer.h"

namespace {
SQelSobActionLink g_link;
}

void API_LinkSobActions(const SQelSobActionLink& link)
{
    g_link = link;
}

const SQelSobActionLink& API_GetSobActions()
{
    return g_link;
}
