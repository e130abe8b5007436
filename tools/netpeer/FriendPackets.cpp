/*
 * Builds the scripted friend list and plays the server's side of a move to the black list. The
 * list names three friends by fixed ids, and the move is granted only for the two that start
 * unblocked. No state is kept between calls, so a granted move does not change what the list
 * builder returns next time.
 */
#include "tools/netpeer/FriendPackets.h"

#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrFriendPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <string>

namespace vyr::netpeer {

namespace {

constexpr std::uint16_t kFriendOk = 300;

SFriendListEntry FriendEntry(std::uint32_t id, const std::u16string& name, bool blocked)
{
    SFriendListEntry entry;
    entry.byFlag = blocked ? 1 : 0;
    entry.charID = id;
    entry.wchName.Set(name);
    return entry;
}

} // namespace

std::vector<Bytes> DemoFriendList()
{
    sTU_FRIEND_LIST_INFO list;
    list.asInfo.Add(FriendEntry(371, u"Lia", false));
    list.asInfo.Add(FriendEntry(372, u"Bo", false));
    list.asInfo.Add(FriendEntry(373, u"Zed", true));
    sTU_FRIEND_INFO lia;
    lia.sInfo.charID = 371;
    lia.sInfo.hHandle = 0x2001;
    lia.sInfo.byClass = 1;
    lia.sInfo.byChannel = 0;
    lia.sInfo.byLevel = 14;
    lia.sInfo.mapTblidx = 1001; // the camp
    lia.bIsFirst = 1;
    return {Wire(list.Body()), Wire(lia.Body())};
}

std::vector<Bytes> AnswerFriendMove(const Bytes& body)
{
    sUT_FRIEND_MOVE_REQ move;
    // The size test comes first so that the two opcode bytes, low byte first, exist before they
    // are read.
    if (body.size() < 2 || (body[0] | body[1] << 8) != UT_FRIEND_MOVE_REQ ||
        !move.Read(body.data(), static_cast<int>(body.size())))
        return {};
    // Zed, 373, is already blocked, so his id gets no reply, like an unknown one.
    if (move.targetID != 371 && move.targetID != 372)
        return {};
    sTU_FRIEND_MOVE_RES moved;
    moved.wResultCode = kFriendOk;
    moved.targetID = move.targetID;
    moved.wchName = move.awchName;
    return {Wire(moved.Body())};
}

} // namespace vyr::netpeer
