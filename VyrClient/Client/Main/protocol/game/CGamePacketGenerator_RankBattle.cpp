// The rank battle's requests: the arena board, joining and leaving an arena.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"

// Sends the three requests of the rank battle, each passed to SendWireLocked with the opcode of
// its own reply. Joining needs both the board's handle and the arena's table index, while leaving
// needs only the index. No method remembers the joined arena, so the caller must give the leave
// request the same entry it joined with.
ESendResult CGamePacketGenerator::SendRBInfoReq(std::uint8_t battleMode)
{
    sUG_RANKBATTLE_INFO_REQ p;
    p.byBattleMode = battleMode;
    return SendWireLocked(p.Body(), GU_RANKBATTLE_INFO_RES);
}

ESendResult CGamePacketGenerator::SendRBJoinReq(std::uint32_t npcHandle, std::uint32_t entry)
{
    sUG_RANKBATTLE_JOIN_REQ p;
    p.hBoardObject = npcHandle;
    p.rankBattleTblidx = entry;
    return SendWireLocked(p.Body(), GU_RANKBATTLE_JOIN_RES);
}

ESendResult CGamePacketGenerator::SendRBLeaveReq(std::uint32_t entry)
{
    sUG_RANKBATTLE_LEAVE_REQ p;
    p.rankBattleTblidx = entry;
    return SendWireLocked(p.Body(), GU_RANKBATTLE_LEAVE_RES);
}
