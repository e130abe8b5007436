// The vehicle panel: which bag items its slot asks the server for, how the
// accepted fuel fills the slot, greys it in its bag and counts down on the
// gauge, what a ride's end keeps, and the get-off button's request.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/ui/status/CVehicleGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CProgressBar.h"
#include "shared/tables/TableContainer.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/StatusScriptWriter.h"

#include <filesystem>

#include <string>
#include <tuple>
#include <vector>

extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

enum : std::uint32_t { kVpBag = 1, kVpFuel = 2, kVpRing = 3, kVpEndlessFuel = 4 };
enum : std::uint32_t {
    kVpBagSerial = 500,
    kVpFuelSerial = 601,      // bag 1 slot 3, 1800 of 3600 seconds left
    kVpOtherFuelSerial = 602, // slot 4, 900 seconds left
    kVpRingSerial = 603,      // slot 5
    kVpHiddenSerial = 604,    // slot 6, fuel still to identify
    kVpEndlessSerial = 605,   // slot 7, fuel without a time limit
};
constexpr std::int64_t kVpNow = 1'000'000;

std::int64_t VehiclePanelNow()
{
    return kVpNow;
}

class VehiclePanelTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WriteVehicle("."));
        const CDisplayParser parser = LoadTexts({{"DST_VEHICLE_ONLY_REG_FUEL", L"Solo combustible"}});
        LoadAlarms(parser, {{"DST_VEHICLE_ONLY_REG_FUEL", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}}});
        // The one icon file: every missing icon falls back to it.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        std::filesystem::create_directories("texture/gui/icon");
        ASSERT_TRUE(
            writeBgraPng("texture/gui/icon/DEF_QEL_ICO.png", std::vector<std::uint8_t>(16 * 16 * 4, 255), 16, 16));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Max_Stack", "Bag_Size", "Use_Duration_Max", "Duration_Type",
             "Icon_Name", "Durability"},
            {{std::to_string(kVpBag), "1", "27", "1", "16", "4294967295", "0", "b.png", "9"},
             {std::to_string(kVpFuel), "1", "35", "1", "0", "3600", "1", "f.png", "9"},
             {std::to_string(kVpRing), "1", "2", "1", "0", "4294967295", "0", "r.png", "9"},
             {std::to_string(kVpEndlessFuel), "1", "35", "1", "0", "4294967295", "0", "e.png", "9"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CQelSobItemAttr::SetNowForTest(&VehiclePanelNow);
        world = std::make_unique<dlgtest::AvatarWorld>();
        Add(kVpBagSerial, kVpBag, CONTAINER_TYPE_BAGSLOT, 0, 0, 0, 0);
        Add(kVpFuelSerial, kVpFuel, CONTAINER_TYPE_BAG1, 3, 0, 1, 1800);
        Add(kVpOtherFuelSerial, kVpFuel, CONTAINER_TYPE_BAG1, 4, 0, 1, 900);
        Add(kVpRingSerial, kVpRing, CONTAINER_TYPE_BAG1, 5, 0, 0, 0);
        Add(kVpHiddenSerial, kVpFuel, CONTAINER_TYPE_BAG1, 6, 1, 1, 1800);
        Add(kVpEndlessSerial, kVpEndlessFuel, CONTAINER_TYPE_BAG1, 7, 0, 0, 0);
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
        icons = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventEnableItemIcon});
        icons->onMessage = [this](RWS::CMsg& msg) {
            const auto* e = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
            greyed.emplace_back(e->bEnable, e->ePlace, e->uiSlotIdx, e->nPlaceIdx);
        };
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        boxes->onMessage = [this](RWS::CMsg& msg) {
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
        panel = new CVehicleGui("Vehicle");
        ASSERT_TRUE(panel->Create());
        CQelPLGuiManager::GetInstance()->AddGui(panel);
        panel->SwitchDialog(true);
    }
    void TearDown() override
    {
        boxes.reset();
        icons.reset();
        g_pSLPacketGenerator = kept;
        world.reset();
        CQelSobItemAttr::SetNowForTest(nullptr);
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::int32_t unidentified, std::uint8_t durationType, std::int64_t left)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 1, 0, 9, 9, unidentified, 0, 0,
                                         nullptr, durationType, kVpNow - 100, kVpNow + left);
    }
    static void Engine(std::uint8_t type, std::uint32_t serial)
    {
        CQelSLEventGenerator::SobVehicleEngine(70, type, serial);
    }
    CQelOtherParam* Params() { return world->avatar->GetOtherParam(); }
    gui::CProgressBar* Gauge() { return static_cast<gui::CProgressBar*>(panel->GetComponent("gaugeFuel")); }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    CQelSLPacketGenerator simulation{&sender};
    CQelSLPacketGenerator* kept = nullptr;
    CVehicleGui* panel = nullptr;
    std::unique_ptr<sltest::Recorder> icons;
    std::unique_ptr<sltest::Recorder> boxes;
    // (enable, place, slot, bag) of each icon greyed or restored.
    std::vector<std::tuple<int, int, std::uint32_t, int>> greyed;
    std::vector<std::string> shown;
};

} // namespace

// Only identified fuel is asked for, by its bag place and slot; other items get the alarm.
TEST_F(VehiclePanelTest, OnlyIdentifiedFuelIsOfferedToTheServer)
{
    struct Row {
        std::uint32_t serial;
        bool offered;
        std::vector<std::uint8_t> body; // place, slot; empty: nothing sent
        bool alarm;
    };
    const Row rows[] = {
        {kVpFuelSerial, true, {1, 3}, false}, {kVpEndlessSerial, true, {1, 7}, false}, {kVpRingSerial, false, {}, true},
        {kVpHiddenSerial, false, {}, false},  {0xFFFFFFFF, false, {}, false},          {0x9999, false, {}, false},
    };
    for (const Row& row : rows) {
        sender.packets.clear();
        shown.clear();
        EXPECT_EQ(panel->Fuel_CanRegister(row.serial), row.offered) << row.serial;
        if (row.body.empty()) {
            EXPECT_TRUE(sender.packets.empty()) << row.serial;
        } else {
            ASSERT_EQ(sender.packets.size(), 1u) << row.serial;
            EXPECT_EQ(sender.Opcode(0), 4290) << row.serial;
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()), row.body)
                << row.serial;
        }
        EXPECT_EQ(shown == std::vector<std::string>{"DST_VEHICLE_ONLY_REG_FUEL"}, row.alarm) << row.serial;
        EXPECT_EQ(panel->GetFuelSerial(), CRegularSlotGui::INVALID_SERIAL) << "the slot waits for the server";
    }
    // The bag's right click offers it the same way.
    sender.packets.clear();
    Engine(1, kVpFuelSerial);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4290);
}

// Accepted fuel fills the slot, is greyed in its bag and remembered; a second
// one takes its place and gives the first its icon back.
TEST_F(VehiclePanelTest, AcceptedFuelFillsTheSlotAndReplacesTheLast)
{
    Engine(2, kVpFuelSerial);
    EXPECT_EQ(panel->GetFuelSerial(), kVpFuelSerial);
    EXPECT_TRUE(panel->IsGaugeShown());
    int low = 0, high = 0;
    Gauge()->GetRange(low, high);
    EXPECT_EQ(high, 3600);
    EXPECT_EQ(Gauge()->GetPos(), 1800);
    using Icon = std::tuple<int, int, std::uint32_t, int>;
    EXPECT_EQ(greyed, (std::vector<Icon>{{0, 2, 3u, 0}}));
    EXPECT_EQ(Params()->GetRegisterFuelItem(), kVpFuelSerial);
    EXPECT_EQ(Params()->GetRegisterFuelItemTableIndex(), kVpFuel);

    greyed.clear();
    Engine(2, kVpOtherFuelSerial);
    EXPECT_EQ(panel->GetFuelSerial(), kVpOtherFuelSerial);
    EXPECT_EQ(Gauge()->GetPos(), 900);
    EXPECT_EQ(greyed, (std::vector<Icon>{{1, 2, 3u, 0}, {0, 2, 4u, 0}}));
    EXPECT_EQ(Params()->GetRegisterFuelItem(), kVpOtherFuelSerial);

    // Fuel without a time limit sits in the slot with no gauge.
    Engine(2, kVpEndlessSerial);
    EXPECT_EQ(panel->GetFuelSerial(), kVpEndlessSerial);
    EXPECT_FALSE(panel->IsGaugeShown());
}

// The gauge counts down with the frames, never below zero; a ride that ends
// with time left keeps the fuel, one that ends at zero forgets it.
TEST_F(VehiclePanelTest, TheGaugeCountsDownAndTheRideEndKeepsFuelWithTimeLeft)
{
    Engine(2, kVpOtherFuelSerial);
    struct Step {
        float elapsed;
        float left;
        int pos;
    };
    const Step steps[] = {{450.0f, 450.0f, 450}, {0.5f, 449.5f, 449}, {1000.0f, 0.0f, 0}, {10.0f, 0.0f, 0}};
    Engine(5, 0xFFFFFFFF);
    EXPECT_EQ(panel->GetFuelSerial(), kVpOtherFuelSerial) << "time left: the fuel stays";
    for (const Step& s : steps) {
        panel->Update(s.elapsed);
        EXPECT_FLOAT_EQ(panel->GetFuelTime(), s.left) << s.elapsed;
        EXPECT_EQ(Gauge()->GetPos(), s.pos) << s.elapsed;
    }
    EXPECT_FALSE(panel->GetGaugeTip().empty());
    greyed.clear();
    Engine(5, 0xFFFFFFFF);
    EXPECT_EQ(panel->GetFuelSerial(), CRegularSlotGui::INVALID_SERIAL) << "spent: the fuel goes";
    EXPECT_EQ(greyed, (std::vector<std::tuple<int, int, std::uint32_t, int>>{{1, 2, 4u, 0}}));
    EXPECT_EQ(Params()->GetRegisterFuelItem(), 0xFFFFFFFFu);
}

// A panel made for the next ride asks again for the fuel the avatar remembers,
// and forgets fuel that is no longer in a bag.
TEST_F(VehiclePanelTest, TheNextRideOffersTheRememberedFuelAgain)
{
    struct Row {
        std::uint32_t remembered;
        std::size_t requests;
        std::uint32_t after;
    };
    const Row rows[] = {{kVpFuelSerial, 1, kVpFuelSerial}, {0x9999, 0, 0xFFFFFFFF}, {0xFFFFFFFF, 0, 0xFFFFFFFF}};
    for (const Row& row : rows) {
        Params()->SetRegisterFuelItem(row.remembered);
        sender.packets.clear();
        CVehicleGui next("Vehicle2");
        ASSERT_TRUE(next.Create());
        EXPECT_EQ(sender.packets.size(), row.requests) << row.remembered;
        if (row.requests == 1) {
            EXPECT_EQ(sender.Opcode(0), 4290);
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()),
                      (std::vector<std::uint8_t>{1, 3}));
        }
        EXPECT_EQ(Params()->GetRegisterFuelItem(), row.after) << row.remembered;
    }
}

// The get-off button asks the server to end the ride.
TEST_F(VehiclePanelTest, TheGetOffButtonAsksToEndTheRide)
{
    auto* exit = static_cast<gui::CButton*>(panel->GetComponent("btnStart"));
    ASSERT_NE(exit, nullptr);
    exit->SigClicked().Call(exit);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4187);
    EXPECT_EQ(sender.packets[0].size(), 2u);
}

// The layout moves the panel for the window's size (to the foot's middle of a 1280 x 720 one): the
// fuel's icon and the gauge's back are drawn where the panel stands, not where its page put it.
TEST_F(VehiclePanelTest, TheFuelIconAndGaugeFollowThePanelWhenItMoves)
{
    Engine(2, kVpFuelSerial);
    gui::CComponent* root = panel->GetComponent("dlgMain");
    ASSERT_NE(root, nullptr);
    for (const auto& [x, y] : {std::pair{578, 530}, std::pair{12, 40}}) {
        root->SetPosition(x, y);
        const CRectangle icon = panel->GetFuelSlot().GetIconSurface().GetRect();
        EXPECT_EQ(icon.left, x + 43) << x;
        EXPECT_EQ(icon.top, y + 6) << x;
        const CRectangle back = panel->GetGaugeBack().GetRect();
        EXPECT_EQ(back.left, x + 23) << x;
        EXPECT_EQ(back.top, y + 47) << x;
    }
}
