/*
 * Turns a roll's result and number into packet bytes for the roller and for onlookers. Callers
 * must give both builders the same number.
 */
#include "tools/netpeer/DicePackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes DiceRollRes(std::uint16_t result, std::uint8_t number)
{
    sGU_DICE_ROLL_RES p;
    p.wResultCode = result;
    p.byDice = number;
    return Wire(p);
}

Bytes DiceRolledNfy(std::uint32_t player, std::uint8_t number)
{
    sGU_DICE_ROLLED_NFY p;
    p.hPlayer = player;
    p.byDice = number;
    return Wire(p);
}

} // namespace vyr::netpeer
