// The uniform colour of a player's presentation.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

// Returns 255 for a handle that is not a player, the same value that stands for no colour.
unsigned char Logic_GetSobPlayerDogiColor(unsigned int handle)
{
    constexpr unsigned char kNone = 255;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* sob = manager ? manager->GetSobObject(handle) : nullptr;
    const bool isPlayer = sob && (sob->GetClassID() == 1 || sob->GetClassID() == 2);
    const auto* player = isPlayer ? dynamic_cast<CQelSobPlayer*>(sob) : nullptr;
    if (!player)
        return kNone;
    // The guild's colour wins over the player's own: guild 3 with own 7 gives 3, guild 255 gives
    // 7.
    const unsigned char guild = player->GetGuildDogiColorIndex();
    return guild != kNone ? guild : player->GetDogiColorIndex();
}
