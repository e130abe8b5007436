// The tournament's entry requests and its prize-winner names. The two name
// requests are locked one opcode at a time, not through a lock group.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"

// Sends the tournament entries through SendWireLocked, and the two prize-winner name requests
// through a helper that asks the lock manager about one reply opcode. That helper answers Held
// when the same question is still open, so a caller must tell Held from Failed.
ESendResult CGamePacketGenerator::SendTolvarJoinIndividualReq()
{
    return SendWireLocked(sUG_TOLVAR_JOIN_INDIVIDUAL_REQ{}.Body(), GU_TOLVAR_JOIN_INDIVIDUAL_RES);
}

ESendResult CGamePacketGenerator::SendTolvarJoinTeamInfoReq()
{
    return SendWireLocked(sUG_TOLVAR_JOIN_TEAM_INFO_REQ{}.Body(), GU_TOLVAR_JOIN_TEAM_INFO_RES);
}

ESendResult CGamePacketGenerator::SendTolvarJoinTeamReq(const wchar_t* teamName)
{
    sUG_TOLVAR_JOIN_TEAM_REQ p;
    // A null team name is sent as an empty one; whether a name is acceptable is not checked here.
    Vyr_ToWireText(p.awchTeamName.Span(), teamName ? teamName : L"");
    return SendWireLocked(p.Body(), GU_TOLVAR_JOIN_TEAM_RES);
}

namespace cgamepacketgenerator_tournament_detail {

// Takes the send as a callable so that it runs only after the lock test has passed.
template <class Send>
ESendResult SendIndividuallyLocked(int reply, Send send)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    // A second request for the same reply stops here and nothing is sent. With no lock manager the
    // request goes out unlocked.
    if (locks && locks->IsIndividualLock(reply))
        return ESendResult::Held;
    // Whatever the send answers other than Sent, Held included, is told to the caller as Failed.
    if (send() != ESendResult::Sent)
        return ESendResult::Failed;
    // The lock is set only after a successful send. Set earlier, a failed send would leave it
    // waiting for a reply that never comes, and later requests would be held.
    if (locks)
        locks->IndividualLock(reply);
    return ESendResult::Sent;
}

} // namespace cgamepacketgenerator_tournament_detail

ESendResult CGamePacketGenerator::SendTolvarPrizeWinnerNameReq()
{
    return cgamepacketgenerator_tournament_detail::SendIndividuallyLocked(
        GU_TOLVAR_PRIZEWINNER_NAME_RES, [&] { return SendWire(sUG_TOLVAR_PRIZEWINNER_NAME_REQ{}.Body()); });
}

ESendResult CGamePacketGenerator::SendTolvarPrizeTeamWinnerNameReq()
{
    // Locked under its own reply opcode, so it can be open at the same time as the request for the
    // single winner's name.
    return cgamepacketgenerator_tournament_detail::SendIndividuallyLocked(
        GU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES, [&] { return SendWire(sUG_TOLVAR_PRIZEWINNER_TEAM_NAME_REQ{}.Body()); });
}
