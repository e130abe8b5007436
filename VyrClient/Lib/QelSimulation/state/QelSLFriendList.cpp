// CQelSLFriendList: a friend's record changes only while it is listed, but
// each message is told to the interface even when nothing changed.
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendEntries.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "shared/text/VyrText.h"

#include <memory>

namespace qelslfriendlist_detail {

RWS::CEventId* const kMessages[] = {&g_EventFriendAdd_Res,   &g_EventFriendDel_Res, &g_EventFriendMove_Res,
                                    &g_EventFriendList_Info, &g_EventFriendInfo,    &g_EventFriendInfoChange};

// Field picks the byte column, which gives plain function pointers that fit MemberLess. Null needs
// no check, since AddMember lets no null record into the list, but each record must be an
// sFriendMember.
template <std::uint8_t sFriendMember::*Field>
bool Less(const sCommunityMember* a, const sCommunityMember* b)
{
    return static_cast<const sFriendMember*>(a)->*Field < static_cast<const sFriendMember*>(b)->*Field;
}

template <std::uint8_t sFriendMember::*Field>
bool Greater(const sCommunityMember* a, const sCommunityMember* b)
{
    // Swapping the arguments, rather than negating Less, keeps equal values false both ways, as a
    // strict order requires: levels 5 and 5 give false in either direction.
    return Less<Field>(b, a);
}

bool LessLocation(const sCommunityMember* a, const sCommunityMember* b)
{
    return static_cast<const sFriendMember*>(a)->mapTblidx < static_cast<const sFriendMember*>(b)->mapTblidx;
}

bool GreaterLocation(const sCommunityMember* a, const sCommunityMember* b)
{
    return LessLocation(b, a);
}

} // namespace qelslfriendlist_detail

int CQelSLFriendList::Create()
{
    ClearMember();
    for (RWS::CEventId* id : qelslfriendlist_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    return 1;
}

void CQelSLFriendList::Destroy()
{
    for (RWS::CEventId* id : qelslfriendlist_detail::kMessages)
        UnLinkMsg(*id);
    Leave();
}

sFriendMember* CQelSLFriendList::GetFriend(std::uint32_t charId) const
{
    // The downcast holds because the records added here are all sFriendMember; null for an unknown
    // id stays null.
    return static_cast<sFriendMember*>(GetMemberbyKey(charId));
}

// Orders the list once per call: later additions go to the end, and a changed level does not move
// a member until the next sort. Levels 30, 12, 30 ascending become 12, 30, 30, with the two 30s in
// their former order.
void CQelSLFriendList::Sort(std::uint8_t kind, int ascending)
{
    using namespace qelslfriendlist_detail;
    switch (kind) {
    case SORT_NAME: CQelSLCommunityGroup::Sort(kind, ascending); break;
    case SORT_LEVEL: SortMembers(ascending ? Less<&sFriendMember::byLevel> : Greater<&sFriendMember::byLevel>); break;
    case SORT_LOCATION: SortMembers(ascending ? LessLocation : GreaterLocation); break;
    case SORT_CHANNEL:
        SortMembers(ascending ? Less<&sFriendMember::byChannel> : Greater<&sFriendMember::byChannel>);
        break;
    default: break;
    }
}

void CQelSLFriendList::AddFromList(std::uint8_t count, const sFRIEND_FULL_INFO* entries)
{
    // Adds to what is listed: an id already present keeps its old record. A null entries pointer
    // adds nothing.
    for (std::uint8_t i = 0; entries && i < count; ++i) {
        if (entries[i].byFlag & 1)
            continue;
        const std::uint32_t id = entries[i].charID;
        auto member = std::make_unique<sFriendMember>();
        // Only id and name are filled in here; level, class, map and channel arrive with
        // g_EventFriendInfo.
        member->uiKey = member->charID = id;
        vyr_state::FriendEntryName(entries[i], member->wszMemberName);
        AddMember(id, std::move(member));
    }
}

void CQelSLFriendList::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFriendAdd_Res) {
        const auto& added = *static_cast<const SQelEventFriendAddRes*>(msg.pData);
        auto member = std::make_unique<sFriendMember>();
        member->uiKey = member->charID = added.uiTargetID;
        vyr_text::copiar(member->wszMemberName, added.wchName);
        // A duplicate add changes nothing and is not announced.
        if (AddMember(added.uiTargetID, std::move(member)))
            CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_ADD_RES, added.uiTargetID);
    } else if (msg.Id == g_EventFriendDel_Res || msg.Id == g_EventFriendMove_Res) {
        // Both results carry the target id, but in different structs, so the Id decides the cast.
        // The notice follows even when the id was not listed.
        const std::uint32_t id = msg.Id == g_EventFriendDel_Res
                                     ? static_cast<const SQelEventFriendDelRes*>(msg.pData)->uiTargetID
                                     : static_cast<const SQelEventFriendMoveRes*>(msg.pData)->uiTargetID;
        DelMember(id);
        CQelSLEventGenerator::FriendInfoNotify(msg.Id == g_EventFriendDel_Res ? TU_FRIEND_DEL_RES : TU_FRIEND_MOVE_RES,
                                               id);
    } else if (msg.Id == g_EventFriendList_Info) {
        const auto& list = *static_cast<const SQelEventFriendListInfo*>(msg.pData);
        AddFromList(list.byCount, list.asInfo);
        // One notice covers the whole list, with 0 in place of a character id.
        CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_LIST_INFO, 0);
    } else if (msg.Id == g_EventFriendInfo) {
        const auto& info = *static_cast<const SQelEventFriendInfo*>(msg.pData);
        sFriendMember* member = GetFriend(info.sInfo.charID);
        if (!member)
            return;
        member->byClass = info.sInfo.byClass;
        member->byLevel = info.sInfo.byLevel;
        member->mapTblidx = info.sInfo.mapTblidx;
        member->byChannel = info.sInfo.byChannel;
        member->hHandle = info.sInfo.hHandle;
        // Any info message for a listed friend marks it online; change type 1 below is what marks
        // it offline.
        member->bOnline = 1;
        CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_INFO, info.sInfo.charID);
        // A message that is not the first one raises a second notice, of type 0, after the normal
        // one.
        if (!info.bIsFirst)
            CQelSLEventGenerator::FriendInfoNotify(0, info.sInfo.charID);
    } else if (msg.Id == g_EventFriendInfoChange) {
        const auto& change = *static_cast<const SQelEventFriendInfoChange*>(msg.pData);
        sFriendMember* member = GetFriend(change.targetID);
        if (!member)
            return;
        // Type 1 clears only bOnline and leaves the last known values. Class and level keep the
        // low byte of the value, so 300 would be stored as 44. Another type changes nothing yet is
        // still announced.
        switch (change.byChangeType) {
        case 1: member->bOnline = 0; break;
        case 2: member->byClass = static_cast<std::uint8_t>(change.dwChangeValue); break;
        case 3: member->byLevel = static_cast<std::uint8_t>(change.dwChangeValue); break;
        case 4: member->mapTblidx = change.dwChangeValue; break;
        default: break;
        }
        CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_INFO_CHANGE, change.targetID);
    } else if (msg.Id == g_EventChangeCharName) {
        const auto& renamed = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        sFriendMember* member = GetFriend(renamed.uiCharID);
        if (!member)
            return;
        // The key is the character id, so a new name leaves the lookup map intact; the display
        // place waits for the next sort.
        vyr_text::copiar(member->wszMemberName, renamed.awchNewName);
        CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_INFO_CHANGE, member->charID);
    }
}
