// The messages registered as the client registers them, and the language tables
// filled from files made by the writers.
#pragma once

#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "core/QelEventQueue.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLEvent.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/dialogs/LanguageFileWriter.h"

namespace dlgtest {

// Keeps every packet a dialog sends, in order.
class RecordingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        return true;
    }
    std::uint16_t Opcode(std::size_t i) const { return std::uint16_t(packets[i][0] | packets[i][1] << 8); }
    std::vector<std::vector<std::uint8_t>> packets;
};

using Texts = std::vector<std::pair<std::string, std::wstring>>;

// The lobby of server farm 2, selected, with one character "Kael" (id 1) chosen:
// what the game stage's dialogs read the player's name from; a level when the screen reads it too.
struct ChosenCharacter {
    explicit ChosenCharacter(int level = -1)
    {
        CLobbyManager::CreateInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 2;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(2);
        sPC_SUMMARY summary[1];
        summary[0].charId = 1;
        const char16_t name[] = u"Kael";
        std::copy(std::begin(name), std::end(name), summary[0].awchName);
        if (level >= 0)
            summary[0].byLevel = static_cast<std::uint8_t>(level);
        Lobby()->SetCharacterInfo(1, summary);
        Lobby()->SetSelectedCharacterIndex(0);
    }
    ~ChosenCharacter() { CLobbyManager::DestoryInstance(); }
    ChosenCharacter(const ChosenCharacter&) = delete;
    ChosenCharacter& operator=(const ChosenCharacter&) = delete;
    static CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(2); }
};

class MessagesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RWS::CEventHandler::Open(0, 0);
        sl.Create();
        pl.Create();
        client.Create();
        CQelEventQueue::Create();
        CDisplayStringManager::GetInstance()->Clear();
        CAlarmManager::GetInstance()->Clear();
    }
    void TearDown() override
    {
        CDisplayStringManager::GetInstance()->Clear();
        CAlarmManager::GetInstance()->Clear();
        CQelEventQueue::Destroy();
        client.Destroy();
        pl.Destroy();
        sl.Destroy();
        RWS::CEventHandler::Close();
    }

    // Writes the texts as a language file, parses it back and files it as the table.
    CDisplayParser LoadTexts(const Texts& texts, unsigned int table = 0, const std::string& name = "local_data.dat")
    {
        const std::string path = folder.Path().string() + "/" + name;
        EXPECT_TRUE(vyr_dialogs_tools::LanguageFileWriter::WriteDisplayTexts(path, texts));
        CDisplayParser parser(path);
        CDisplayStringManager::GetInstance()->InsertOptions(parser, table);
        return parser;
    }
    bool LoadAlarms(const CDisplayParser& parser, const std::vector<vyr_dialogs_tools::AlarmRecord>& records,
                    int type = 0)
    {
        const std::string path = folder.Path().string() + "/local_msg_type.alm";
        EXPECT_TRUE(vyr_dialogs_tools::LanguageFileWriter::WriteAlarms(path, records));
        return CAlarmManager::GetInstance()->ParseData(parser, path, type);
    }
    // Gives each key its text and a plain message box definition, as the language files do for the
    // boxes a dialog raises: a key without a text shows nothing.
    void LoadAlarmBoxes(const Texts& texts, int type = 0)
    {
        std::vector<vyr_dialogs_tools::AlarmRecord> records;
        for (const auto& text : texts)
            records.push_back({text.first});
        const CDisplayParser parser =
            LoadTexts(texts, static_cast<unsigned int>(type), type ? "local_sync_data.dat" : "local_data.dat");
        EXPECT_TRUE(LoadAlarms(parser, records, type));
    }
    // The same with each key standing for its own text.
    void LoadAlarmBoxKeys(const std::vector<std::string>& keys, int type = 0)
    {
        Texts texts;
        for (const std::string& key : keys)
            texts.emplace_back(key, std::wstring(key.begin(), key.end()));
        LoadAlarmBoxes(texts, type);
    }

    TempFolder folder;
    CQelSLEventHandler sl;
    CQelPLEventHandler pl;
    CVyrEventHandler client;
};

} // namespace dlgtest
