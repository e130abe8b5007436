#pragma once
#include <functional>

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

namespace dlgtest {

// The object manager and the simulation globals with an avatar of serial 70 in
// them, its information filled by the caller before the avatar is made.
struct AvatarWorld {
    explicit AvatarWorld(const std::function<void(_SAvatarInfo&)>& fill = {})
    {
        sobs.Create();
        slGlobal.GetAvatarInfo()->uiSerialID = 70;
        if (fill)
            fill(*slGlobal.GetAvatarInfo());
        // The creation message itself, as the avatar's sender raises it: the
        // fixture's many users need no sender header.
        SQelEventSobAvatarCreate create{};
        create.hSerialId = 70;
        create.uiClassId = 1;
        RWS::CMsg msg(g_EventSobCreate, &create);
        RWS::_SendMsg(msg);
        avatar = static_cast<CQelSobAvatar*>(create.pSobObj);
    }
    ~AvatarWorld()
    {
        sobs.RemoveAllObject();
        sobs.Destroy();
    }
    CQelSobManager sobs;
    CQelSLGlobal slGlobal;
    CQelSobAvatar* avatar = nullptr;
};

} // namespace dlgtest
