// A world for the client trigger tests: the three trigger archives written
// where the trigger main reads them (under the working folder) with the
// scripts a test asks for, the demo tables, the simulation started
// with a recording packet sender, the client trigger main and an avatar
// with its agencies.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/trigger/TSArchiveWriter.h"

namespace sltest {

class TriggerWorld : public ::testing::Test
{
protected:
    using ENTRIES = vyr_trigger::CTSArchiveWriter::ENTRIES;
    static constexpr const char* kKey = "qwertyuiopasdfghjklzxcv";

    // The scripts of the quest, player-trigger and object-trigger archives.
    virtual ENTRIES Quests() = 0;
    virtual ENTRIES PlayerTriggers() = 0;
    virtual ENTRIES ObjectTriggers() = 0;
    // Runs once the simulation is up, before the avatar is made.
    virtual void BeforeAvatar() {}

    void SetUp() override
    {
        using vyr_trigger::CTSArchiveWriter;
        CVyrTSMain::SetArchiveKey(kKey);
        Write("ts/quest.e", Quests());
        Write("ts/pctrigger.e", PlayerTriggers());
        Write("ts/objtrigger.e", ObjectTriggers());
        ASSERT_TRUE(vyr_demo::WriteTablesDemo((folder.Path() / "data").string()));
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(folder.Path().string());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        saved = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &generator;
        main = std::make_unique<CVyrTSCMain>();
        ASSERT_TRUE(main->Create());
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 10;
        BeforeAvatar();
        sCHARSTATE state{};
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
    }
    void TearDown() override
    {
        g_pSLPacketGenerator = saved;
        API_SLTerminate();
        main.reset();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
        CVyrTSMain::SetArchiveKey("pmqexrvlzhcuwyajsbgikto");
    }

    void Write(const std::string& path, const ENTRIES& entries)
    {
        using vyr_trigger::CTSArchiveWriter;
        ASSERT_TRUE(
            CTSArchiveWriter::WriteFile(path, CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(entries), kKey)));
    }

    // The opcodes sent since the last call; `last` keeps their packets.
    std::vector<std::uint16_t> Sent()
    {
        std::vector<std::uint16_t> opcodes;
        for (const auto& packet : sender.packets)
            opcodes.push_back(static_cast<std::uint16_t>(packet[0] | packet[1] << 8));
        last = sender.packets;
        sender.packets.clear();
        return opcodes;
    }
    std::uint32_t Word(std::size_t packet, std::size_t at) const
    {
        std::uint32_t value = 0;
        std::memcpy(&value, last[packet].data() + at, 4);
        return value;
    }

    TempFolder folder{"vyr_trigger_world_"};
    RecordingSender sender;
    CQelSLPacketGenerator generator{&sender};
    CQelSLPacketGenerator* saved = nullptr;
    std::unique_ptr<CVyrTSCMain> main;
    CQelSobAvatar* avatar = nullptr;
    std::vector<std::vector<std::uint8_t>> last;
};

} // namespace sltest
