// The five bag windows open, every slot holding a stack, drawn as the GUI's
// frame draws them (goal: 1 ms a frame for all five).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGuiRenderer.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/BagScriptWriter.h"

namespace {

constexpr std::uint32_t kBagItem = 1000, kPotionItem = 3000, kFirstBagSerial = 500, kFirstPotionSerial = 0x7000;

class BagWorld : public dlgtest::GuiFixture
{
public:
    BagWorld()
    {
        SetUp();
        ok = vyr_dialogs_tools::BagScriptWriter::WriteBagWindows(".");
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability"},
            {{std::to_string(kBagItem), "1", "27", "255", "1", "32", "10"},
             {std::to_string(kPotionItem), "1", "10", "255", "20", "0", "1"}}};
        ok = ok && dlgtest::WriteTable("CItemTable", "table_item_data", items) &&
             dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}});
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        avatar = std::make_unique<dlgtest::AvatarWorld>();
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        std::uint32_t potion = kFirstPotionSerial;
        for (int bag = 0; bag < kBags; ++bag) {
            const int slots = bag == 0 ? 16 : 32;
            CQelSLEventGenerator::SobItemAdd(70, kFirstBagSerial + bag, kBagItem, &options, CONTAINER_TYPE_BAGSLOT,
                                             std::uint8_t(bag), 1, 0, 0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
            for (int slot = 0; slot < slots; ++slot)
                CQelSLEventGenerator::SobItemAdd(70, potion++, kPotionItem, &options,
                                                 std::uint8_t(CONTAINER_TYPE_BAG1 + bag), std::uint8_t(slot),
                                                 std::uint8_t(1 + slot % 20), 0, 0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
        }
        windows[0] = std::make_unique<CBasicBagGui>();
        for (int bag = 1; bag < kBags; ++bag)
            windows[bag] = std::make_unique<CBagSpaceGui<32>>();
        for (int bag = 0; bag < kBags; ++bag) {
            CBagBaseGui& window = *windows[bag];
            window.SetBagSerial(kFirstBagSerial + bag);
            window.SetBagIndex(bag);
            ok = ok && window.Create();
            CDialogManager::GetInstance()->RegistDialog(window.GetDialogId(), &window, &CBagBaseGui::SwitchDialog);
            CDialogManager::GetInstance()->OpenDialog(window.GetDialogId(), CBagBaseGui::kNone, 0);
            window.UpdateData();
            open += CDialogManager::GetInstance()->IsOpenDialog(window.GetDialogId());
        }
    }
    ~BagWorld() override
    {
        for (auto& window : windows) {
            CDialogManager::GetInstance()->UnRegistDialog(window->GetDialogId());
            window->Destroy();
        }
        avatar.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        TearDown();
    }
    void TestBody() override {}

    static constexpr int kBags = 5;
    bool ok = false;
    int open = 0;
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> avatar;
    std::array<std::unique_ptr<CBagBaseGui>, kBags> windows;
};

void BM_FiveBagWindowsDrawn(benchmark::State& state)
{
    BagWorld world;
    if (!world.ok) {
        state.SkipWithError("the bag windows did not stand");
        return;
    }
    int slots = 0, stacks = 0;
    for (auto& window : world.windows) {
        slots += window->GetSlotCount();
        for (int slot = 0; slot < window->GetSlotCount(); ++slot)
            stacks += !window->StackText(slot).empty();
    }
    for (auto _ : state)
        CQelPLGuiManager::GetInstance()->Render();
    state.counters["open_windows"] = world.open;
    state.counters["slots"] = slots;
    state.counters["stacks_shown"] = stacks;
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_FiveBagWindowsDrawn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
