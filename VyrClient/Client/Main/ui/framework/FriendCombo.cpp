/*
 * Turns friend messages into edits of a combo box, which is itself the only record of who is
 * listed. A window passes the messages that IsFriendMessage accepts to Apply, which adds names for
 * a list or an add and removes by character id for a delete or a move. Apply ignores other
 * messages, so an unfiltered one does no harm.
 */
#include "VyrClient/Client/Main/ui/framework/FriendCombo.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendEntries.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace vyr_friend_combo {

namespace {

// The search ends at the array's end, so a name that fills all 17 units without a null is still
// read within bounds.
std::wstring NameOf(const wchar_t (&units)[17])
{
    return std::wstring(units, std::find(units, units + 17, L'\0'));
}

void Remove(gui::CComboBox& combo, std::uint32_t id)
{
    for (int i = 0; i < combo.GetListBox()->GetItemCount(); ++i)
        if (combo.GetItemData(i) == id) {
            // Returns at once, because the removal shifts the later items and the index would no
            // longer fit them.
            combo.RemoveItem(i);
            return;
        }
}

} // namespace

bool IsFriendMessage(const RWS::CMsg& msg)
{
    return msg.Id == g_EventFriendList_Info || msg.Id == g_EventFriendAdd_Res || msg.Id == g_EventFriendDel_Res ||
           msg.Id == g_EventFriendMove_Res;
}

void Apply(gui::CComboBox& combo, const RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFriendList_Info) {
        const auto& list = *static_cast<const SQelEventFriendListInfo*>(msg.pData);
        // The count comes from the message; the cap keeps the loop inside the fixed array.
        const int count = std::min<int>(list.byCount, SQelEventFriendListInfo::kMaxEntries);
        for (int i = 0; i < count; ++i) {
            // The records are packed: copied out before they are read.
            sFRIEND_FULL_INFO entry;
            std::memcpy(&entry, &list.asInfo[i], sizeof entry);
            // Bit 0 marks a black-list entry, so flags 1 and 3 are skipped and 2 is listed.
            if (entry.byFlag & 1)
                continue;
            wchar_t name[17];
            vyr_state::FriendEntryName(entry, name);
            combo.AddItem(name, entry.charID);
        }
    } else if (msg.Id == g_EventFriendAdd_Res) {
        const auto& added = *static_cast<const SQelEventFriendAddRes*>(msg.pData);
        combo.AddItem(NameOf(added.wchName).c_str(), added.uiTargetID);
    } else if (msg.Id == g_EventFriendDel_Res) {
        Remove(combo, static_cast<const SQelEventFriendDelRes*>(msg.pData)->uiTargetID);
    } else if (msg.Id == g_EventFriendMove_Res) {
        Remove(combo, static_cast<const SQelEventFriendMoveRes*>(msg.pData)->uiTargetID);
    }
}

} // namespace vyr_friend_combo
