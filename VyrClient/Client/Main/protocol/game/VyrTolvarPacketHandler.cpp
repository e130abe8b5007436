// The game server's tournament replies and notices beside the matches: the
// state updates, joining and leaving as an individual or a team, the team
// points, the tournament areas, the join state, the progress messages, a
// fighter's social action and the prize winners' names. Unlike other replies
// most raise their event whatever the result, passing the result on.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "shared/text/VyrText.h"

#include <algorithm>
#include <string>

namespace vyrtolvar_detail {

constexpr std::uint16_t kSuccess = 500;
constexpr std::size_t kTeamNameUnits = 21;
constexpr std::size_t kMemberNameUnits = 17;

const std::uint8_t* At(const void* data, std::size_t offset)
{
    return static_cast<const std::uint8_t*>(data) + offset;
}

// The reply's result after its lock is freed; a failure is shown under the reply's name.
std::uint16_t Result(const void* data, int lock, const char* name)
{
    if (lock)
        Vyr_UnlockReply(lock);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kSuccess)
        Vyr_ShowResult(result, name);
    return result;
}

// Records of `size` bytes from the offset, as many as claimed and the packet holds.
std::uint8_t Held(const void* data, int length, std::size_t countAt, std::size_t size)
{
    const std::size_t from = countAt + 1;
    const std::size_t held = static_cast<std::size_t>(length) > from ? (length - from) / size : 0;
    return static_cast<std::uint8_t>(std::min<std::size_t>(Vyr_Read<std::uint8_t>(data, countAt), held));
}

// A name converted and padded with 0 to the field's whole length.
std::wstring Padded(const void* data, int length, std::size_t offset, std::size_t units)
{
    const std::u16string raw = Vyr_PacketUnits(data, length, offset, units);
    std::wstring name = vyr_text::a_wstring(raw.c_str(), raw.size());
    name.resize(units, L'\0');
    return name;
}

void IndividualUnlock(int opcode)
{
    if (CQelPacketLockManager* locks = API_GetSLPacketLockManager())
        locks->IndividualUnlock(opcode);
}

} // namespace vyrtolvar_detail

namespace vtv = vyrtolvar_detail;

void PacketHandler_GUTolvarUpdateStateNfy(void* data, int)
{
    CQelSLEventGenerator::TolvarUpdateStateNfy(Vyr_Read<sTOLVAR_UPDATE_STATE_INFO>(data, 2));
}

void PacketHandler_GUTolvarUpdateMatchStateNfy(void* data, int)
{
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(Vyr_Read<std::uint8_t>(data, 2),
                                                    Vyr_Read<sTOLVAR_UPDATE_MATCH_STATE_INFO>(data, 3));
}

void PacketHandler_GUTolvarJoinIndividualRes(void* data, int)
{
    const std::uint16_t result = vtv::Result(data, 5339, "GU_TOLVAR_JOIN_INDIVIDUAL_RES");
    CQelSLEventGenerator::TolvarJoinIndividualRes(result, Vyr_Read<std::uint16_t>(data, 4),
                                                  Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GUTolvarLeaveIndividualRes(void* data, int)
{
    CQelSLEventGenerator::TolvarLeaveIndividualRes(vtv::Result(data, 5340, "GU_TOLVAR_LEAVE_INDIVIDUAL_RES"));
}

void PacketHandler_GUTolvarJoinTeamInfoRes(void* data, int length)
{
    const std::uint16_t result = vtv::Result(data, 5341, "GU_TOLVAR_JOIN_TEAM_INFO_RES");
    CQelSLEventGenerator::TolvarJoinTeamInfoRes(result, vtv::Held(data, length, 4, sizeof(sTOLVAR_TEAM_POINT_INFO)),
                                                reinterpret_cast<const sTOLVAR_TEAM_POINT_INFO*>(vtv::At(data, 5)));
}

// u32 team, f32 points, u16, the team's name, u8 count, the members' points.
void PacketHandler_GUTolvarJoinTeamRes(void* data, int length)
{
    const std::uint16_t result = vtv::Result(data, 5342, "GU_TOLVAR_JOIN_TEAM_RES");
    const std::wstring name = vtv::Padded(data, length, 14, vtv::kTeamNameUnits);
    CQelSLEventGenerator::TolvarJoinTeamRes(result, Vyr_Read<std::uint32_t>(data, 4), Vyr_Read<float>(data, 8),
                                            Vyr_Read<std::uint16_t>(data, 12), name.c_str(),
                                            vtv::Held(data, length, 56, sizeof(sTOLVAR_TEAM_POINT_INFO)),
                                            reinterpret_cast<const sTOLVAR_TEAM_POINT_INFO*>(vtv::At(data, 57)));
}

void PacketHandler_GUTolvarJoinTeamNfy(void* data, int length)
{
    const std::wstring name = vtv::Padded(data, length, 8, vtv::kTeamNameUnits);
    CQelSLEventGenerator::TolvarJoinTeamNfy(Vyr_Read<float>(data, 2), Vyr_Read<std::uint16_t>(data, 6), name.c_str(),
                                            vtv::Held(data, length, 50, sizeof(sTOLVAR_TEAM_POINT_INFO)),
                                            reinterpret_cast<const sTOLVAR_TEAM_POINT_INFO*>(vtv::At(data, 51)));
}

void PacketHandler_GUTolvarLeaveTeamRes(void* data, int)
{
    CQelSLEventGenerator::TolvarLeaveTeamRes(vtv::Result(data, 5344, "GU_TOLVAR_LEAVE_TEAM_RES"));
}

void PacketHandler_GUTolvarLeaveTeamNfy(void*, int)
{
    CQelSLEventGenerator::TolvarLeaveTeamNfy();
}

void PacketHandler_GUTolvarLeaveTeamMemberRes(void* data, int)
{
    CQelSLEventGenerator::TolvarLeaveTeamMemberRes(vtv::Result(data, 5346, "GU_TOLVAR_LEAVE_TEAM_MEMBER_RES"));
}

void PacketHandler_GUTolvarLeaveTeamMemberNfy(void* data, int length)
{
    const std::wstring name = vtv::Padded(data, length, 2, vtv::kMemberNameUnits);
    CQelSLEventGenerator::TolvarLeaveTeamMemberNfy(name.c_str());
}

void PacketHandler_GUTolvarJoinInfoRes(void* data, int)
{
    const std::uint16_t result = vtv::Result(data, 5348, "GU_TOLVAR_JOIN_INFO_RES");
    CQelSLEventGenerator::TolvarJoinInfoRes(result, Vyr_Read<std::uint8_t>(data, 4), vtv::At(data, 5), nullptr);
}

void PacketHandler_GUTolvarJoinStateRes(void* data, int)
{
    const std::uint16_t result = vtv::Result(data, 5349, "GU_TOLVAR_JOIN_STATE_RES");
    CQelSLEventGenerator::TolvarJoinStateRes(result, Vyr_Read<std::uint8_t>(data, 4), Vyr_Read<std::uint8_t>(data, 5),
                                             Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GUTolvarJoinStateNfy(void* data, int)
{
    CQelSLEventGenerator::TolvarJoinStateNfy(Vyr_Read<std::uint8_t>(data, 2), Vyr_Read<std::uint8_t>(data, 3),
                                             Vyr_Read<std::uint8_t>(data, 4));
}

void PacketHandler_GUTolvarTrevikInfoRes(void* data, int length)
{
    const std::uint16_t result = vtv::Result(data, 5351, "GU_TOLVAR_TREVIK_INFO_RES");
    CQelSLEventGenerator::TolvarTrevikInfoRes(result, vtv::Held(data, length, 4, sizeof(sTOLVAR_TREVIK_INFO)),
                                              reinterpret_cast<const sTOLVAR_TREVIK_INFO*>(vtv::At(data, 5)));
}

void PacketHandler_GUTolvarTrevikTeleportRes(void* data, int)
{
    vtv::Result(data, 5352, "GU_TOLVAR_TREVIK_TELEPORT_RES");
}

void PacketHandler_GUTolvarProgressMessageNfy(void* data, int)
{
    CQelSLEventGenerator::TolvarProgressMessageNfy(Vyr_Read<std::uint8_t>(data, 2));
}

void PacketHandler_GUTolvarSocialAction(void* data, int)
{
    CQelSLEventGenerator::SobAnimPlay(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint16_t>(data, 6), 0, 0.0f);
}

// The individual lock goes even on a failure, so the next request is sent again.
void PacketHandler_GUTolvarPrizeWinnerNameRes(void* data, int)
{
    vtv::IndividualUnlock(5355);
    vtv::Result(data, 0, "GU_TOLVAR_PRIZEWINNER_NAME_RES");
    CVyrEventGenerator::TolvarPrizeWinnerName(0, Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 6),
                                              static_cast<std::uint8_t*>(data) + 8);
}

void PacketHandler_GUTolvarPrizeWinnerTeamNameRes(void* data, int)
{
    vtv::IndividualUnlock(5455);
    vtv::Result(data, 0, "GU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES");
    CVyrEventGenerator::TolvarPrizeWinnerName(1, Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 6),
                                              static_cast<std::uint8_t*>(data) + 8);
}
