// What the lobby list dialogs' tests stand on: a stage machine that records
// what it is asked, a sender that keeps the packets, and one dialog made over
// its written scripts with the lobby manager and the packet generator.
#pragma once
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

namespace lobbytest {

// The character stage as the dialogs see it: the state it is in, and the
// changes and reservations they ask of it.
struct StageRecorder {
    static inline int state = 0;
    static inline std::vector<int> changes;
    static inline std::vector<int> reserved;
    static void Change(int s) { changes.push_back(s); }
    static void Reservate(int s) { reserved.push_back(s); }
    static int Current() { return state; }
};

class SentPackets : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(bytes, bytes + size);
        return true;
    }
    std::uint16_t Opcode(std::size_t i) const { return static_cast<std::uint16_t>(sent[i][0] | sent[i][1] << 8); }
    std::vector<std::vector<std::uint8_t>> sent;
};

template <class Dialog>
class DialogFixture : public dlgtest::GuiFixture
{
protected:
    // The stage in `state`, a fresh lobby manager and the packet generator.
    void StartLobby(int state)
    {
        GuiFixture::SetUp();
        StageRecorder::state = state;
        StageRecorder::changes.clear();
        StageRecorder::reserved.clear();
        Vyr_LinkCharStageState({&StageRecorder::Change, &StageRecorder::Reservate, &StageRecorder::Current});
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        global->SetLobbyPacketGenerator(&lobbySender);
    }
    // The dialog made and added to the GUI manager.
    void OpenDialog(const char* name)
    {
        dialog = new Dialog(name);
        ASSERT_EQ(dialog->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    void TearDown() override
    {
        global->SetLobbyPacketGenerator(nullptr);
        CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
        dialog->Destroy();
        delete dialog;
        CLobbyManager::DestoryInstance();
        Vyr_LinkCharStageState({});
        GuiFixture::TearDown();
    }

    SentPackets net;
    CLobbyPacketGenerator lobbySender{&net};
    Dialog* dialog = nullptr;
};

} // namespace lobbytest
