/*
 * Plays the server for an observer: it hides or shows the avatar, lets the observer in and out of
 * the match server and arenas, and lists demo matches. One function switches on the request's
 * opcode and returns the replies, using the small builders above it. Nothing is stored, so
 * requests are answered alike in any order.
 */
#include "tools/netpeer/ObserverPackets.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrObserverPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

namespace vyr::netpeer {

namespace {

// For replies that hold nothing but a result code; the layout given as the type decides the
// opcode.
template <class Reply>
Bytes ObserverResult(std::uint16_t result)
{
    Reply p;
    p.wResultCode = result;
    return Wire(p.Body());
}

// The opcode is the first two bytes, low byte first. A shorter body reads as 0 instead of touching
// bytes that are not there.
std::uint16_t OpcodeOf(const Bytes& body)
{
    return body.size() >= 2 ? static_cast<std::uint16_t>(body[0] | body[1] << 8) : 0;
}

} // namespace

Bytes GMTolvarServerEnterRes(std::uint16_t result)
{
    return ObserverResult<sGU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES>(result);
}

Bytes GMTolvarServerLeaveRes(std::uint16_t result)
{
    return ObserverResult<sGU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES>(result);
}

// The layout's name ends in REQ, yet it is filled here as the reply, with a result code; the two
// arena replies below use such names too.
Bytes GMTolvarMatchProgressInfoRes(std::uint16_t result, std::uint8_t matchType, std::uint8_t stage1,
                                   std::uint8_t stage2, const std::vector<ObserverMatch>& matches)
{
    sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ p;
    p.wResultCode = result;
    p.byMatchType = matchType;
    p.byStage1 = stage1;
    p.byStage2 = stage2;
    for (const ObserverMatch& match : matches) {
        SObserverMatchStateRecord record;
        // A match's record starts with its index, followed by its progress: 0 ready, 1 running, 2
        // over.
        record.bytes[0] = match.index;
        record.bytes[1] = match.progress;
        p.asState.Add(record);
    }
    return Wire(p.Body());
}

Bytes GMTolvarMatchArenaEnterRes(std::uint16_t result)
{
    return ObserverResult<sGU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ>(result);
}

Bytes GMTolvarMatchArenaLeaveRes(std::uint16_t result)
{
    return ObserverResult<sGU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ>(result);
}

std::vector<Bytes> AnswerObserver(const Bytes& body, std::uint32_t avatar)
{
    switch (OpcodeOf(body)) {
    case UG_SERVER_COMMAND: {
        // "@hide 1" hides the avatar, "@hide 0" shows it: 7 units from byte 4.
        static constexpr char16_t kHide[] = u"@hide ";
        // 4 bytes ahead of the text plus 7 units of 2 bytes make 18; anything shorter cannot hold
        // the command and its digit.
        if (body.size() < 4 + 2 * 7)
            return {};
        // Compares the six units of "@hide " byte by byte, low byte first; the high byte must be
        // 0. Any other command gets no reply.
        for (std::size_t i = 0; i < 6; ++i)
            if (body[4 + 2 * i] != kHide[i] || body[5 + 2 * i] != 0)
                return {};
        sGU_UPDATE_CHAR_CONDITION p;
        p.hSubject = avatar;
        // Only the digit 1 sets the flag; any other character there clears it, so the avatar is
        // shown.
        p.qwCharConditionFlag = body[4 + 2 * 6] == '1' ? 0x20 : 0;
        return {Wire(p.Body())};
    }
    case UG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ: return {GMTolvarServerEnterRes(kVyrResultOk)};
    case UG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ: return {GMTolvarServerLeaveRes(kVyrResultOk)};
    case UG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ: {
        // Three team matches: one ready, one running, one over; the individual list has one running.
        const std::uint8_t type = body.size() > 2 ? body[2] : 0;
        // The match type is the byte after the opcode. A body without it counts as type 0, and any
        // type but 1 gets the individual list.
        if (type == 1)
            return {GMTolvarMatchProgressInfoRes(kVyrResultOk, 1, 2, 4, {{7, 0}, {8, 1}, {9, 2}})};
        return {GMTolvarMatchProgressInfoRes(kVyrResultOk, 0, 1, 3, {{5, 1}})};
    }
    case UG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ: return {GMTolvarMatchArenaEnterRes(kVyrResultOk)};
    case UG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ: return {GMTolvarMatchArenaLeaveRes(kVyrResultOk)};
    default: return {};
    }
}

} // namespace vyr::netpeer
