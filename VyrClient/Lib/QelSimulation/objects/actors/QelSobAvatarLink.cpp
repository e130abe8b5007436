// The calls the layers above link for the avatar's parts.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"

namespace {
SQelSobAvatarLink g_avatarLink;
}

void API_LinkSobAvatar(const SQelSobAvatarLink& link)
{
    g_avatarLink = link;
}

const SQelSobAvatarLink& API_GetSobAvatarLink()
{
    return g_avatarLink;
}
