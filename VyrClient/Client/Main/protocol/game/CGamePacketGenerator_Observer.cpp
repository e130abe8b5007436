// The game master's tournament requests. The account's flag is checked here,
// not only by the observer windows, so that nothing a screen shows can make a
// normal character send them.
// Departure [gm-requests-only-for-a-game-master]: each GM tournament request sends nothing and
// answers failed unless the avatar's profile says game master, where it would otherwise always go.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrObserverPackets.h"

namespace cgamepacketgenerator_observer_detail {

bool GameMaster()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return info && info->sCharPf.bIsGameMaster == 1;
}

} // namespace cgamepacketgenerator_observer_detail

ESendResult CGamePacketGenerator::SendGMTolvarServerEnterReq()
{
    if (!cgamepacketgenerator_observer_detail::GameMaster())
        return ESendResult::Failed;
    return SendWireLocked(sUG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ{}.Body(), GU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES);
}

ESendResult CGamePacketGenerator::SendGMTolvarServerLeaveReq()
{
    if (!cgamepacketgenerator_observer_detail::GameMaster())
        return ESendResult::Failed;
    return SendWireLocked(sUG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ{}.Body(), GU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES);
}

ESendResult CGamePacketGenerator::SendGMTolvarMatchProgressInfoReq(std::uint8_t matchType)
{
    if (!cgamepacketgenerator_observer_detail::GameMaster())
        return ESendResult::Failed;
    sUG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ p;
    p.byMatchType = matchType;
    return SendWireLocked(p.Body(), GU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ);
}

ESendResult CGamePacketGenerator::SendGMTolvarMatchArenaEnterReq(std::uint8_t matchType, std::uint8_t stage1,
                                                                 std::uint8_t stage2, std::uint8_t matchIndex)
{
    if (!cgamepacketgenerator_observer_detail::GameMaster())
        return ESendResult::Failed;
    sUG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ p;
    p.byMatchType = matchType;
    p.byStage1 = stage1;
    p.byStage2 = stage2;
    p.byMatchIndex = matchIndex;
    return SendWireLocked(p.Body(), GU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ);
}

ESendResult CGamePacketGenerator::SendGMTolvarMatchArenaLeaveReq()
{
    if (!cgamepacketgenerator_observer_detail::GameMaster())
        return ESendResult::Failed;
    return SendWireLocked(sUG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ{}.Body(), GU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ);
}
