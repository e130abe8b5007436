// CQelSLBlackList: fed by the black-list replies, by a friend moved to it and
// by the friend list message's black-list entries.
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendEntries.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "shared/text/VyrText.h"

#include <memory>

namespace qelslblacklist_detail {

// Create and Destroy walk this same list, so an event added here is both linked and unlinked;
// HandleEvents needs a branch for it too.
RWS::CEventId* const kMessages[] = {&g_EventBlackListAdd_Res, &g_EventBlackListDel_Res, &g_EventFriendMove_Res,
                                    &g_EventFriendList_Info};

constexpr std::uint16_t kChatSuccess = 300;

} // namespace qelslblacklist_detail

int CQelSLBlackList::Create()
{
    for (RWS::CEventId* id : qelslblacklist_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    return 1;
}

void CQelSLBlackList::Destroy()
{
    // Unlinking comes first, so that no linked message can refill the list after it is cleared.
    for (RWS::CEventId* id : qelslblacklist_detail::kMessages)
        UnLinkMsg(*id);
    ClearMember();
}

bool CQelSLBlackList::AddBlocked(std::uint32_t charId, const wchar_t* name)
{
    // The record is built before the duplicate check; when AddMember refuses a known id, the
    // record is freed and the old name stays.
    auto member = std::make_unique<sBlackListMember>();
    member->uiKey = member->charID = charId;
    vyr_text::copiar(member->wszMemberName, name);
    return AddMember(charId, std::move(member));
}

void CQelSLBlackList::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventBlackListAdd_Res) {
        const auto& added = *static_cast<const SQelEventBlackListAddRes*>(msg.pData);
        // Notice goes out only for a newly blocked id, while a deletion below is announced even
        // for an id that was not listed.
        if (AddBlocked(added.uiTargetID, added.wchName))
            CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_BLACK_ADD_RES, added.uiTargetID);
    } else if (msg.Id == g_EventBlackListDel_Res) {
        const auto id = static_cast<const SQelEventBlackListDelRes*>(msg.pData)->uiTargetID;
        DelMember(id);
        CQelSLEventGenerator::FriendInfoNotify(TU_FRIEND_BLACK_DEL_RES, id);
    } else if (msg.Id == g_EventFriendMove_Res) {
        const auto& moved = *static_cast<const SQelEventFriendMoveRes*>(msg.pData);
        // No notice from here: the friend list announces the same event as TU_FRIEND_MOVE_RES.
        if (moved.wResultCode == qelslblacklist_detail::kChatSuccess)
            AddBlocked(moved.uiTargetID, moved.wchName);
    } else if (msg.Id == g_EventFriendList_Info) {
        const auto& list = *static_cast<const SQelEventFriendListInfo*>(msg.pData);
        for (std::uint8_t i = 0; i < list.byCount; ++i) {
            // Only a flag of exactly 1 marks a blocked entry; the rest are passed over, and ids
            // already listed keep their record. The list as a whole is not announced here.
            if (list.asInfo[i].byFlag != 1)
                continue;
            wchar_t name[17] = {};
            vyr_state::FriendEntryName(list.asInfo[i], name);
            AddBlocked(list.asInfo[i].charID, name);
        }
    }
}
