// The linked GUI text entry points of the name plates.
#include "presentation/character/QelPLNameTextLink.h"

namespace {

SQelPLNameTextLink g_link;

} // namespace

void LinkPlayerNameText(const SQelPLNameTextLink& link)
{
    g_link = link;
}

void UnLinkPlayerNameText()
{
    g_link = SQelPLNameTextLink{};
}

const SQelPLNameTextLink& GetPlayerNameText()
{
    return g_link;
}
