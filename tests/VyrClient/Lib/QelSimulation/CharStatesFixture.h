// Characters with their state machines, on a recording scene, for the
// tests of the states and the controllers.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "presentation/core/QelPLEventHandler.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <cstring>
#include <memory>
#include <vector>

namespace charstates {

using proxytest::RecordingScene;

// Makes monsters through the same creation call as a server announcement and steps them, with
// their state machines, over a scene that records its entities. SetUp links the actions and
// registers the proxy's event handler before the object manager and the machines are created, so
// both are in place when Make builds the first actor. Tests then advance with Run, inject events
// with Send and read the result with StateId.
class CharStatesTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        API_LinkSLActions();
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        manager.Create();
        machines.Create();
        // Flat ground at height 2, the same as the y of Make's default position, so monsters start
        // standing on it.
        scene.ground = [](const RwV3d&) { return 2.0f; };
    }
    void TearDown() override
    {
        manager.Destroy();
        machines.Destroy();
        pl.Destroy();
        SLFixture::TearDown();
    }

    // A monster made as the server announces it, in the server state given.
    CQelSobActor* Make(std::uint8_t serverState, RwV3d pos = {0.0f, 2.0f, 0.0f},
                       const std::vector<std::uint8_t>& detail = {})
    {
        auto state = std::make_unique<sCHARSTATE>();
        // All fields not set below read as zero. The detail bytes are copied raw, so they must
        // follow the layout of the given state and fit its detail area.
        std::memset(state.get(), 0, sizeof(sCHARSTATE));
        state->sCharStateBase.byStateID = serverState;
        if (!detail.empty())
            std::memcpy(state->abyCharStateDetail, detail.data(), detail.size());
        CQelSob* sob = CQelSLEventGenerator::SobMonsterCreate(4, ++serial, pos, {0, 0, 1}, nullptr, state.get(), 0);
        return static_cast<CQelSobActor*>(sob);
    }
    static std::uint32_t StateId(CQelSobActor* actor)
    {
        const CQelFSMStateBase* state = actor->GetCurrentState();
        // Zero stands for an actor without a current state.
        return state ? state->GetStateId() : 0;
    }
    // Frames as the object manager runs them, its frame-skip scheduler first.
    void Run(CQelSobActor*, int frames, float dt)
    {
        // The whole manager is updated, so every object made advances, not just the actor passed
        // in.
        for (int i = 0; i < frames; ++i)
            manager.Update(dt);
    }
    static int Send(CQelSobActor* actor, RWS::CEventId& id, void* data)
    {
        RWS::CMsg msg(id, data);
        // Goes straight to this actor's state machine, so no other actor sees the event.
        return actor->GetFSMLayer()->HandleEvents(msg);
    }

    RecordingScene scene;
    CQelPLEventHandler pl;
    CQelSobManager manager;
    CQelFSMLookAtManager machines;
    std::uint32_t serial = 700;
};

} // namespace charstates
