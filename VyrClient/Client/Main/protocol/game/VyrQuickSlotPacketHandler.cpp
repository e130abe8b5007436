// The game server's quick slot notices: a slot it emptied.
// Raises client messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"

#include <algorithm>

// With the bar up it only redraws; before the avatar exists the kept list
// loses the slot, so the bar never fills it.
void Packethandler_GUQuickSlotDelNfy(const sGU_QUICK_SLOT_DEL_NFY& p)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    if (sl->GetSobAvatar()) {
        CVyrEventGenerator::QuickSlotDelNfy(p.bySlotID, 0xFFFFFFFF, 0);
        return;
    }
    _SAvatarInfo* info = sl->GetAvatarInfo();
    if (!info)
        return;
    const int count = std::min<int>(info->byQuickSlotInfoCount, static_cast<int>(VYR_MAX_COUNT_QUICK_SLOT));
    for (int i = 0; i < count; ++i)
        if (VyrReadKeptQuickSlot(info->abyQuickSlotInfo[i]).bySlot == p.bySlotID)
            info->abyQuickSlotInfo[i][4] = VYR_QUICK_SLOT_DELETED;
}
