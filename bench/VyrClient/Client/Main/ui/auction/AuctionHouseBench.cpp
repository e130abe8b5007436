// The auction house's list: a site of ten sales filled and drawn, and a site
// turned with the arrow buttons. The goals are given for a list of 1,000 rows
// (filled in 20 ms, scrolled in 1 ms a frame); the window holds no such list:
// it shows ten sales a site, the server sends at most ten records a reply and
// every site turned to is a fresh list request, so no list of 1,000 rows
// exists to fill or scroll. What is measured is what the window repeats: a
// site filled and drawn, against the fill goal (the whole list the window can
// hold within 20 ms; "scaled_goal_ms" is that goal scaled to ten rows, which a
// page's fixed cost, its rows' texts rendered, does not scale with), and a turn
// (the press that sends the request, its reply and the frame) against the
// scroll goal, with the game's fonts loaded so the rows' texts are drawn
// ("draws" a frame).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "port/bgfx/NoopLog.h"
#include "port/gpu/rwgpu.h"
#include "shared/tables/TableContainer.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/AuctionHousePackets.h"
#include "tools/tables/TableWriter.h"

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

constexpr int kRows = CAuctionHouseGui::kRows;
constexpr std::uint32_t kNpc = 0xC01;
constexpr std::uint32_t kFirstItem = 41;
// The 1,000 sales of the goal, ten a site.
constexpr std::uint32_t kSites = 100;

class AuctionWorld : public dlgtest::GuiFixture
{
public:
    AuctionWorld()
    {
        SetUp();
        ok = gui_test::LoadGameFonts() && vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".") && LoadItems();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        avatar = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            info.sCharPf.charId = 77;
            info.sCharPf.byLevel = 30;
        });
        global->SetGamePacketGenerator(&game);
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
        window = new CAuctionHouseGui("AuctionHouseGui");
        ok = ok && window->Create();
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CAuctionHouseGui::kDialogId, window,
                                                    &CAuctionHouseGui::SwitchDialog);
        // The auctioneer opens it, and the window asks for its first site.
        CVyrEventGenerator::NPCDialogOpen(kNpc, CAuctionHouseGui::kDialogId);
        ok = ok && CDialogManager::GetInstance()->IsOpenDialog(CAuctionHouseGui::kDialogId) && ListRequests() == 1;
        for (int i = 0; i < kRows; ++i) {
            vyr::netpeer::DemoSale sale;
            sale.id = 1000 + static_cast<std::uint64_t>(i);
            sale.item = kFirstItem + static_cast<std::uint32_t>(i);
            sale.rank = static_cast<std::uint8_t>(1 + i % 4);
            sale.grade = static_cast<std::uint8_t>(i % 3);
            sale.level = static_cast<std::uint8_t>(10 + i);
            sale.price = 125000 + 3711 * static_cast<std::uint32_t>(i);
            sale.secondsLeft = 3600 * (i + 1);
            sale.seller = u"Vendedor" + std::u16string(1, char16_t(u'A' + i));
            records[static_cast<std::size_t>(i)] = vyr::netpeer::AuctionHouseData(sale);
        }
    }
    ~AuctionWorld() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CAuctionHouseGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        global->SetGamePacketGenerator(nullptr);
        g_pPacketLocker = keptLocks;
        avatar.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        TearDown();
        gui::g_FontMgr.Terminate();
    }
    void TestBody() override {}
    // A site's records and its reply as the game's handlers raise them (the
    // reply frees the request's lock first), then the frame drawn and handed
    // to the device, as the client's loop does: its uploads, draws and the
    // textures let go go with it, not kept for a frame that never ends, and
    // so does the no-op device's log of draws, which no real device keeps.
    void ShowSite(std::uint32_t site)
    {
        for (const vyr::netpeer::Bytes& record : records)
            CQelSLEventGenerator::AuctionHouseListData(record.data() + 2);
        locks.Unlock(GU_AUCTION_HOUSE_LIST_RES);
        CQelSLEventGenerator::AuctionHouseListRes(site, kSites, static_cast<std::uint8_t>(kRows), 0);
        CQelPLGuiManager::GetInstance()->Render();
        rwgpuPresent();
        bgfx::noopLogClear();
    }
    // A left click in the middle of a button, through the GUI manager.
    static void Press(const gui::CButton* button)
    {
        gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
        const CRectangle at = button->GetScreenRect();
        const int x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
        manager->OnMouseMove(0, x, y);
        manager->OnMouseDown(0, x, y, 0, false);
        manager->OnMouseUp(0, x, y, 0);
    }
    int ListRequests() const
    {
        int n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == UG_OSKARUDAISIJYOU_LIST_REQ ? 1 : 0;
        return n;
    }
    int Filled() const
    {
        int n = 0;
        for (int i = 0; i < kRows; ++i)
            n += window->Row(i).HoldsItem() ? 1 : 0;
        return n;
    }

    bool ok = false;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> avatar;
    CAuctionHouseGui* window = nullptr;
    std::array<vyr::netpeer::Bytes, kRows> records;

private:
    // Ten items with names, so every row shows an icon and a name to draw.
    bool LoadItems()
    {
        vyr_tables::TableData items{{"Tblidx", "Validity_Able", "Name", "Icon_Name"}, {}};
        vyr_tables::TextData texts;
        for (int i = 0; i < kRows; ++i) {
            const std::uint32_t tblidx = kFirstItem + static_cast<std::uint32_t>(i);
            items.rows.push_back({std::to_string(tblidx), "1", std::to_string(9000 + i), "pocion.png"});
            texts.categories[3].push_back(
                {9000u + static_cast<std::uint32_t>(i), "Pocion de vida grande " + std::to_string(i + 1)});
        }
        tables = std::make_unique<CTableContainer>();
        const bool loaded = dlgtest::WriteTable("CItemTable", "table_item_data", items) &&
                            vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                                vyr_tables::CTableWriter::TextToBinary(texts)) &&
                            dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                          {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}});
        g_pTableContainer = tables.get();
        return loaded;
    }
};

void BM_AuctionHousePageFilled(benchmark::State& state)
{
    AuctionWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the auction house did not open with its list request");
        return;
    }
    world.ShowSite(1);
    const int filled = world.Filled();
    if (filled != kRows) {
        state.SkipWithError("a site of ten records did not fill its ten rows");
        return;
    }
    if (world.window->Row(kRows - 1).nameStatic->GetText().rfind(L"Pocion de vida grande 10", 0) != 0) {
        state.SkipWithError("the rows show no item names to draw");
        return;
    }
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    for (auto _ : state) {
        // A request empties the rows before its reply comes; none is sent here.
        world.window->DeleteItems();
        world.ShowSite(1);
    }
    state.counters["rows"] = filled;
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 20.0;
    state.counters["scaled_goal_ms"] = 20.0 * kRows / 1000.0;
}
BENCHMARK(BM_AuctionHousePageFilled)->Unit(benchmark::kMicrosecond);

// The arrow pressed, the request it sends, the site's reply and the frame;
// forward to the last site and back, as a scroll runs down the list and up.
void BM_AuctionHousePageTurn(benchmark::State& state)
{
    AuctionWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the auction house did not open with its list request");
        return;
    }
    world.ShowSite(1);
    world.sender.packets.clear();
    AuctionWorld::Press(world.window->NextButton());
    if (world.ListRequests() != 1 || world.window->Site() != 2 || world.Filled() != 0) {
        state.SkipWithError("the next arrow did not ask for the next site");
        return;
    }
    world.ShowSite(2);
    if (world.Filled() != kRows || world.window->Site() != 2) {
        state.SkipWithError("the next site's reply did not fill its ten rows");
        return;
    }
    world.sender.packets.clear();
    int sent = 0;
    std::int64_t turns = 0;
    bool forward = true;
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    for (auto _ : state) {
        const std::uint32_t site = world.window->Site();
        if ((forward && site == kSites) || (!forward && site == 1))
            forward = !forward;
        AuctionWorld::Press(forward ? world.window->NextButton() : world.window->PrevButton());
        world.ShowSite(forward ? site + 1 : site - 1);
        sent += world.ListRequests();
        world.sender.packets.clear();
        ++turns;
    }
    if (sent != turns || world.Filled() != kRows) {
        state.SkipWithError("a press sent no list request or its reply left rows empty");
        return;
    }
    state.counters["rows"] = world.Filled();
    state.counters["sites"] = kSites;
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_AuctionHousePageTurn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
