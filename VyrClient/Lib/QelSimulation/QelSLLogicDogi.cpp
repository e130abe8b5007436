// The uniform colour of a player's presentation.
#include "VyrClient/Lib/QelSimulation/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"

bool Logic_SetDogiItemColor(CQelSobPlayer* player, unsigned char, bool, bool)
{
    if (!player)
        return false;
    // The uniform item (equipment slot 12) lives in the character proxy's
    // equipment presentation; a proxy without one has no uniform to colour.
    return false;
}
