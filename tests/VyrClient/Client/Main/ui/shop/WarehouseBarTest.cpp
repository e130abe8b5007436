// The warehouse bar's visit: the NPC talk's warehouse entry asks the server
// once per NPC, the server's opening names the NPC for the later requests
// and opens the warehouse through the dialog manager, its ending forgets
// the NPC, and a close request while the visit lasts asks the server.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tools/dialogs/ShopScriptWriter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

constexpr std::uint32_t kBarNpc = 0x1201;

// Records the dialogs the touch layer is asked for.
struct BarTouchLayer final : IVyrTouchTaker {
    bool TakeDialog(int id) override
    {
        taken.push_back(id);
        return true;
    }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
    std::vector<int> taken;
};

class WarehouseBarTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::ShopScriptWriter::WriteWarehouse("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CDialogManager* dialogs = CDialogManager::GetInstance();
        dialogs->RegistTouchLayer(&layer);
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        ASSERT_TRUE(bar.Create());
        dialogs->RegistDialog(CWarehouseBarGui::kDialogId, &bar, &CWarehouseBarGui::SwitchDialog);
        dialogs->RegistTouchDialog(CWarehouseBarGui::kDialogId, &layer);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CWarehouseBarGui::kDialogId);
        bar.Destroy();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode ? 1 : 0;
        return n;
    }

    BarTouchLayer layer;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CWarehouseBarGui bar;
};

TEST_F(WarehouseBarTest, AVisitRunsFromTheTalksEntryToTheServersEnd)
{
    CVyrEventGenerator::NPCDialogOpen(kBarNpc, 62);
    EXPECT_TRUE(sender.packets.empty()) << "another window's opening";
    CVyrEventGenerator::NPCDialogOpen(kBarNpc, CWarehouseBarGui::kDialogId);
    ASSERT_EQ(Sent(UG_BANK_START_REQ), 1u);
    EXPECT_EQ(sender.packets.back(), (std::vector<std::uint8_t>{0xEF, 0x0F, 0x01, 0x12, 0, 0}));
    CVyrEventGenerator::NPCDialogOpen(kBarNpc, CWarehouseBarGui::kDialogId);
    EXPECT_EQ(Sent(UG_BANK_START_REQ), 1u) << "the same NPC's start is on its way";
    EXPECT_EQ(bar.GetNPCSerial(), kBarNpc);

    // The server's opening: the touch warehouse is asked for, the NPC kept.
    CQelSLEventGenerator::SobUpdate(kBarNpc, 0x4000, 1);
    ASSERT_FALSE(layer.taken.empty());
    EXPECT_EQ(layer.taken.front(), CWarehouseBarGui::kDialogId);
    EXPECT_EQ(bar.GetNPCSerial(), kBarNpc);
    // A close request (Escape, leaving the NPC) asks the server; the visit lasts until it answers.
    sender.packets.clear();
    CVyrEventGenerator::DialogEvent(0, 0, CWarehouseBarGui::kDialogId, 0, 0);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 1u);
    EXPECT_EQ(bar.GetNPCSerial(), kBarNpc);
    CQelSLEventGenerator::SobUpdate(0xFFFFFFFF, 0x4000, 5);
    EXPECT_EQ(bar.GetNPCSerial(), CWarehouseBarGui::kNone);
    CVyrEventGenerator::DialogEvent(0, 0, CWarehouseBarGui::kDialogId, 0, 0);
    EXPECT_EQ(Sent(UG_BANK_END_REQ), 2u) << "every close request asks the server, a visit on or not";
}

TEST_F(WarehouseBarTest, AFailedStartForgetsTheNpcSoThatItCanBeAskedAgain)
{
    CVyrEventGenerator::NPCDialogOpen(kBarNpc, CWarehouseBarGui::kDialogId);
    CVyrEventGenerator::DialogEvent(7, 0, CWarehouseBarGui::kDialogId, 0, 0);
    EXPECT_EQ(bar.GetNPCSerial(), CWarehouseBarGui::kNone);
}

// However the warehouse was shown, on the desktop bar or in the touch window
// that stands in for it, the server's end of the visit lets the banker's
// close-up go: the camera returns when the conversation ends.
TEST_F(WarehouseBarTest, TheVisitsEndLetsTheBankersCloseUpGo)
{
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch window" : "desktop bar");
        CDialogManager::GetInstance()->SetTouchRoutesOn(touch);
        CQelGameCameraManager camera;
        camera.Create();
        dlgtest::RecordingSender facings;
        CQelSLPacketGenerator simulation{&facings};
        CQelSLPacketGenerator* kept = std::exchange(g_pSLPacketGenerator, &simulation);
        ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, kBarNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0), nullptr);
        CQelSLEventGenerator::CameraNpc(kBarNpc);
        ASSERT_NE(camera.FindController(3), nullptr) << "her close-up while she talks";
        CVyrEventGenerator::NPCDialogOpen(kBarNpc, CWarehouseBarGui::kDialogId);
        CQelSLEventGenerator::SobUpdate(kBarNpc, 0x4000, 1);
        EXPECT_EQ(CDialogManager::GetInstance()->IsOpenDialog(CWarehouseBarGui::kDialogId), !touch);
        ASSERT_NE(camera.FindController(3), nullptr) << "the close-up lasts while the warehouse is open";
        CQelSLEventGenerator::SobUpdate(0xFFFFFFFF, 0x4000, 5);
        const auto* closeUp = static_cast<CQelCameraNpcController*>(camera.FindController(3));
        EXPECT_TRUE(closeUp == nullptr || closeUp->GetState() == CQelCameraNpcController::NPC_END)
            << "the close-up ends with the visit";
        EXPECT_EQ(world->slGlobal.GetNpcFacingHandle(), 0xFFFFFFFFu);
        // The server hears once that the avatar no longer faces her: first the facing, then its end.
        ASSERT_EQ(facings.packets.size(), 2u);
        EXPECT_EQ(facings.Opcode(1), UG_CHAR_TARGET_FACING);
        EXPECT_EQ(facings.packets[1], (std::vector<std::uint8_t>{0xB6, 0x0F, 0x01, 0x12, 0, 0, 0}));
        g_pSLPacketGenerator = kept;
        CQelSLEventGenerator::SobDelete(kBarNpc);
        camera.Destroy();
    }
}

} // namespace
