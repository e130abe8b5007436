// The game server's tournament replies and notices beside the matches: the
// state updates, joining and leaving as an individual or a team, the team
// points, the tournament areas, the join state, the progress messages, a
// fighter's social action and the prize winners' names. Unlike other replies
// most raise their event whatever the result, passing the result on.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrTolvarPackets.h"
#include "shared/text/VyrText.h"

#include <cstring>
#include <string>

namespace vyrtolvar_detail {

// TeamPoints() casts a whole list of records, so equal sizes keep every entry after the first in
// step.
static_assert(sizeof(STolvarTeamPointRecord) == sizeof(sTOLVAR_TEAM_POINT_INFO));
// The same condition for the area list, which PacketHandler_GUTolvarTrevikInfoRes casts in place.
static_assert(sizeof(STolvarTrevikRecord) == sizeof(sTOLVAR_TREVIK_INFO));

// A failed reply is shown under its name; the handler goes on with it all the same.
template <class Reply>
void ShowFailure(const Reply& p)
{
    // The name comes from the reply type's own kOpcode, so a handler cannot show a failure under
    // another reply's name. Any type passed here needs both kOpcode and wResultCode.
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(Reply::kOpcode));
}

// The records as the tournament's dialogs take them, as many as claimed and the packet holds.
const sTOLVAR_TEAM_POINT_INFO*
TeamPoints(const WireList<std::uint8_t, STolvarTeamPointRecord, kTolvarListRecords>& list)
{
    // The pointer leads into the packet and carries no end, so callers pass the list's size beside
    // it and use both before the packet goes.
    return reinterpret_cast<const sTOLVAR_TEAM_POINT_INFO*>(list.begin());
}

// A name converted and padded with 0 to the field's whole length.
template <std::size_t N>
std::wstring Padded(const WireText<N>& text)
{
    // All N units are handed to the conversion, and the result may have another length.
    std::wstring name = vyr_text::a_wstring(text.units.data(), N);
    // Brings the name to exactly N characters: with N at 16, a converted name of 5 gets 11 zeros
    // behind it. The events get a bare pointer, and this keeps N characters readable there;
    // c_str() adds a terminator even behind a name that fills the field.
    name.resize(N, L'\0');
    return name;
}

// Built field by field rather than cast, so the simulation's type may be laid out differently from
// the wire record.
sTOLVAR_UPDATE_STATE_INFO StateInfo(const STolvarStateRecord& record)
{
    sTOLVAR_UPDATE_STATE_INFO info{};
    info.byState = record.byState;
    // The length is that of the destination, so the record's reserved bytes must be at least as
    // many.
    std::memcpy(info.abyReserved, record.abyReserved.bytes.data(), sizeof info.abyReserved);
    info.nCountDown = record.nCountDown;
    info.wStateTag = record.wStateTag;
    return info;
}

// The counterpart of StateInfo for a match's state; this record has no state tag to carry over.
sTOLVAR_UPDATE_MATCH_STATE_INFO MatchStateInfo(const STolvarMatchStateRecord& record)
{
    sTOLVAR_UPDATE_MATCH_STATE_INFO info{};
    info.byMatchState = record.byMatchState;
    std::memcpy(info.abyReserved, record.abyReserved.bytes.data(), sizeof info.abyReserved);
    info.nCountDown = record.nCountDown;
    return info;
}

// Frees the lock held under this reply's opcode, and does nothing when there is no lock manager.
// Only the two prize winner replies use it.
void IndividualUnlock(int opcode)
{
    if (CQelPacketLockManager* locks = API_GetSLPacketLockManager())
        locks->IndividualUnlock(opcode);
}

} // namespace vyrtolvar_detail

namespace vtv = vyrtolvar_detail;

void PacketHandler_GUTolvarUpdateStateNfy(const sGU_TOLVAR_UPDATE_STATE_NFY& p)
{
    CQelSLEventGenerator::TolvarUpdateStateNfy(vtv::StateInfo(p.sStateInfo));
}

// One notice serves every match type, so the type travels beside the state and the receiver has to
// tell them apart by it.
void PacketHandler_GUTolvarUpdateMatchStateNfy(const sGU_TOLVAR_UPDATE_MATCH_STATE_NFY& p)
{
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(p.byMatchType, vtv::MatchStateInfo(p.sMatchStateInfo));
}

// The value and the flag go out even when joining failed; the result code in front of them is what
// tells the receiver whether it succeeded.
void PacketHandler_GUTolvarJoinIndividualRes(const sGU_TOLVAR_JOIN_INDIVIDUAL_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarJoinIndividualRes(p.wResultCode, p.wValue, p.byFlag);
}

void PacketHandler_GUTolvarLeaveIndividualRes(const sGU_TOLVAR_LEAVE_INDIVIDUAL_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarLeaveIndividualRes(p.wResultCode);
}

// A failed reply still passes on whatever members it holds, so count and list may be empty or
// filled whatever the result.
void PacketHandler_GUTolvarJoinTeamInfoRes(const sGU_TOLVAR_JOIN_TEAM_INFO_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarJoinTeamInfoRes(p.wResultCode, static_cast<std::uint8_t>(p.asMember.size()),
                                                vtv::TeamPoints(p.asMember));
}

void PacketHandler_GUTolvarJoinTeamRes(const sGU_TOLVAR_JOIN_TEAM_RES& p)
{
    vtv::ShowFailure(p);
    // Kept in a local because the event takes a bare pointer, which must stay valid until the call
    // returns.
    const std::wstring name = vtv::Padded(p.awchTeamName);
    CQelSLEventGenerator::TolvarJoinTeamRes(p.wResultCode, p.teamId, p.fPoint, p.wValue, name.c_str(),
                                            static_cast<std::uint8_t>(p.asMember.size()), vtv::TeamPoints(p.asMember));
}

// The notice form of the team join: it has no result and passes no team id, but gives the points,
// name and members in the same order as the reply.
void PacketHandler_GUTolvarJoinTeamNfy(const sGU_TOLVAR_JOIN_TEAM_NFY& p)
{
    const std::wstring name = vtv::Padded(p.awchTeamName);
    CQelSLEventGenerator::TolvarJoinTeamNfy(p.fPoint, p.wValue, name.c_str(),
                                            static_cast<std::uint8_t>(p.asMember.size()), vtv::TeamPoints(p.asMember));
}

void PacketHandler_GUTolvarLeaveTeamRes(const sGU_TOLVAR_LEAVE_TEAM_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarLeaveTeamRes(p.wResultCode);
}

// The notice has nothing to pass on; its arrival alone is the message.
void PacketHandler_GUTolvarLeaveTeamNfy(const sGU_TOLVAR_LEAVE_TEAM_NFY&)
{
    CQelSLEventGenerator::TolvarLeaveTeamNfy();
}

void PacketHandler_GUTolvarLeaveTeamMemberRes(const sGU_TOLVAR_LEAVE_TEAM_MEMBER_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarLeaveTeamMemberRes(p.wResultCode);
}

// Names the member who left, whereas the reply above only gives the result of a request.
void PacketHandler_GUTolvarLeaveTeamMemberNfy(const sGU_TOLVAR_LEAVE_TEAM_MEMBER_NFY& p)
{
    const std::wstring name = vtv::Padded(p.awchMemberName);
    CQelSLEventGenerator::TolvarLeaveTeamMemberNfy(name.c_str());
}

void PacketHandler_GUTolvarJoinInfoRes(const sGU_TOLVAR_JOIN_INFO_RES& p)
{
    vtv::ShowFailure(p);
    // The register info goes on as raw bytes inside the packet, and the last argument is null
    // whatever the result.
    CQelSLEventGenerator::TolvarJoinInfoRes(p.wResultCode, p.byJoinState, p.sRegisterInfo.bytes.data(), nullptr);
}

void PacketHandler_GUTolvarJoinStateRes(const sGU_TOLVAR_JOIN_STATE_RES& p)
{
    vtv::ShowFailure(p);
    CQelSLEventGenerator::TolvarJoinStateRes(p.wResultCode, p.byValue1, p.byValue2, p.byValue3);
}

// Passes the same three values as the reply, but without a result, so there is no failure to show.
void PacketHandler_GUTolvarJoinStateNfy(const sGU_TOLVAR_JOIN_STATE_NFY& p)
{
    CQelSLEventGenerator::TolvarJoinStateNfy(p.byValue1, p.byValue2, p.byValue3);
}

void PacketHandler_GUTolvarTrevikInfoRes(const sGU_TOLVAR_TREVIK_INFO_RES& p)
{
    vtv::ShowFailure(p);
    // The area list is cast where it lies, which relies on the size assertion at the top; the
    // pointer is good only during this call.
    CQelSLEventGenerator::TolvarTrevikInfoRes(p.wResultCode, static_cast<std::uint8_t>(p.asArea.size()),
                                              reinterpret_cast<const sTOLVAR_TREVIK_INFO*>(p.asArea.begin()));
}

// The exception among these replies: it raises no event, so a successful teleport reply has no
// effect here.
void PacketHandler_GUTolvarTrevikTeleportRes(const sGU_TOLVAR_TREVIK_TELEPORT_RES& p)
{
    vtv::ShowFailure(p);
}

void PacketHandler_GUTolvarProgressMessageNfy(const sGU_TOLVAR_PROGRESS_MESSAGE_NFY& p)
{
    CQelSLEventGenerator::TolvarProgressMessageNfy(p.byMessage);
}

// Addressed by the subject's handle and raised as an ordinary animation event, not a tournament
// one; the last two arguments are fixed.
void PacketHandler_GUTolvarSocialAction(const sGU_TOLVAR_SOCIAL_ACTION_NFY& p)
{
    CQelSLEventGenerator::SobAnimPlay(p.hSubject, p.wAnimId, 0, 0.0f);
}

// The individual lock goes even on a failure, so the next request is sent again.
void PacketHandler_GUTolvarPrizeWinnerNameRes(const sGU_TOLVAR_PRIZEWINNER_NAME_RES& p)
{
    vtv::IndividualUnlock(GU_TOLVAR_PRIZEWINNER_NAME_RES);
    vtv::ShowFailure(p);
    // The packet is const and would give only a pointer to const bytes; the copy gives the event a
    // writable one, valid until the handler returns.
    auto names = p.sNameData.bytes;
    // The first argument tells the two name replies apart, as both raise this event: 0 for the
    // individual winners, 1 for the teams.
    CVyrEventGenerator::TolvarPrizeWinnerName(0, p.wValue1, p.wValue2, names.data());
}

void PacketHandler_GUTolvarPrizeWinnerTeamNameRes(const sGU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES& p)
{
    // This reply has its own opcode and so its own lock; freeing the individual reply's lock would
    // leave this one held.
    vtv::IndividualUnlock(GU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES);
    vtv::ShowFailure(p);
    auto names = p.sNameData.bytes;
    CVyrEventGenerator::TolvarPrizeWinnerName(1, p.wValue1, p.wValue2, names.data());
}
