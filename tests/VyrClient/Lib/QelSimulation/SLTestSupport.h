// Shared pieces of the simulation layer's tests: an open message framework
// with every simulation message registered, a handler that records what it
// is sent, and capture of the debug stream's reports.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "core/RwsEventHandler.h"
#include "core/RwsRegisteredMsgs.h"
#include "tests/core/RwsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sltest {

// The simulation reads these tables while the guard lives.
class TablesInUse
{
public:
    // The tables in force before come back at the end, so a container the simulation made is still its own to free.
    explicit TablesInUse(CTableContainer& tables) : m_pBefore(g_pTableContainer) { g_pTableContainer = &tables; }
    ~TablesInUse() { g_pTableContainer = m_pBefore; }
    TablesInUse(const TablesInUse&) = delete;
    TablesInUse& operator=(const TablesInUse&) = delete;

private:
    CTableContainer* m_pBefore;
};

using rwstest::ReportCapture;

class SLFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
    }
    void TearDown() override
    {
        registry.Destroy();
        RWS::CEventHandler::Close();
    }

    CQelSLEventHandler registry;
};

// The message framework with an object manager of the test's own.
class ObjectsFixture : public SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        API_LinkSLAvatarParts(); // as the simulation's start does, so that a test passes alone
        manager.Create();
    }
    void TearDown() override
    {
        manager.Destroy();
        SLFixture::TearDown();
    }

    CQelSobManager manager;
};

// Keeps a copy of every message it is linked to, in arrival order.
class Recorder : public RWS::CEventHandler
{
public:
    struct Got {
        const RWS::CRegisteredMsgs* id;
        void* data;
    };

    explicit Recorder(std::vector<RWS::CEventId*> ids) : m_ids(std::move(ids))
    {
        for (RWS::CEventId* id : m_ids)
            LinkMsg(*id, nullptr, 0x8000);
    }
    ~Recorder() override
    {
        for (RWS::CEventId* id : m_ids)
            UnLinkMsg(*id);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        got.push_back(Got{msg.Id, msg.pData});
        if (onMessage)
            onMessage(msg);
    }
    int Count(RWS::CEventId& id) const
    {
        int n = 0;
        for (const Got& g : got)
            n += g.id == id.GetRegisteredMsgs() ? 1 : 0;
        return n;
    }

    std::vector<Got> got;
    std::function<void(RWS::CMsg&)> onMessage;

private:
    std::vector<RWS::CEventId*> m_ids;
};

// A net sender that keeps a copy of every packet it is given.
class RecordingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
};

} // namespace sltest
