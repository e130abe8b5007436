#pragma once
#include <functional>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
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
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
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
