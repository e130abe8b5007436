// The game master's tournament replies: each frees its request's lock and
// shows a failure as an alarm; the match list also gives the observer bar its
// input back and, on success, reaches the popup, which the bar then opens.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/VyrObserverLink.h"
#include "VyrShared/VyrWire/packets/VyrObserverPackets.h"

namespace vyrobserver_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
PfnObserverTolvarInfo g_pfnTolvarInfo = nullptr;

template <class Reply>
void ResultOnly(const Reply& p, const char* fallback)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, fallback);
}

} // namespace vyrobserver_detail

void Vyr_LinkObserverTolvarInfo(PfnObserverTolvarInfo take)
{
    vyrobserver_detail::g_pfnTolvarInfo = take;
}

void PacketHandler_GUGMTolvarServerEnterRes(const sGU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES& p)
{
    vyrobserver_detail::ResultOnly(p, "GU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES");
}

void PacketHandler_GUGMTolvarServerLeaveRes(const sGU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES& p)
{
    vyrobserver_detail::ResultOnly(p, "GU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES");
}

void PacketHandler_GUGMTolvarMatchProgressInfoReq(const sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ& p)
{
    using namespace vyrobserver_detail;
    // The bar waits for this reply, whatever it says.
    CVyrEventGenerator::ObserverMenu(6, kNone, kNone, nullptr);
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "GU_TOLVAR_GM_MATCH_PROGRESS_INFO_RES");
        return;
    }
    if (g_pfnTolvarInfo) {
        static_assert(sizeof(SObserverMatchStateRecord) == kObserverMatchStateBytes);
        g_pfnTolvarInfo(p.byMatchType, p.byStage1, p.byStage2, static_cast<std::uint8_t>(p.asState.count),
                        p.asState.items[0].bytes.data());
    }
    CVyrEventGenerator::ObserverMenu(7, kNone, p.byMatchType, nullptr);
}

void PacketHandler_GUGMTolvarMatchArenaEnterReq(const sGU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ& p)
{
    vyrobserver_detail::ResultOnly(p, "GU_TOLVAR_GM_MATCH_ARENA_ENTER_RES");
}

void PacketHandler_GUGMTolvarMatchArenaLeaveReq(const sGU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ& p)
{
    vyrobserver_detail::ResultOnly(p, "GU_TOLVAR_GM_MATCH_ARENA_LEAVE_RES");
}
