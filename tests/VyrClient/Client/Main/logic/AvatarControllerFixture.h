// The avatar controller on the real simulation: a standing avatar that may
// pick targets, the game server's requests recorded, the action map and the
// controller made.
#pragma once
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "core/QelCoreApi.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

namespace invtest {

class AvatarControllerFixture : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // Standing: a state that lets the avatar pick targets.
        sCHARSTATE standing{};
        standing.sCharStateBase.byStateID = 2;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, &standing, 0));
        ASSERT_NE(avatar, nullptr);
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        global.SetGamePacketGenerator(&game);
        map.Create();
        ASSERT_TRUE(controller.Create());
    }
    void TearDown() override
    {
        controller.Destroy();
        map.Destroy();
        global.SetGamePacketGenerator(nullptr);
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        InventoryFixture::TearDown();
    }

    CVyrGlobal global;
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CInputActionMap map;
    CAvatarController controller;
};

} // namespace invtest
