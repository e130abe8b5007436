// The tournament bracket board drawn with its individual bracket full. The goal
// is given for a bracket of 64 (2 ms a frame); the chat server's individual list
// fills two groups of 16, so the board's largest bracket, 32 entries with
// their results, is what is drawn, against the same 2 ms. A page shows one
// group of 16 (its movie, the result lines drawn into it, and the names along
// its foot). The figure is the GUI's whole frame on the recording renderer with
// the game's fonts loaded (without them a name box draws nothing): every quad
// the board hands the GUI renderer becomes an engine draw, counted a frame
// ("draws", against "draws_without_board" with the board closed); the bench
// refuses to time a board that draws fewer than its movie and its names.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentInfoGroup.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/TournamentPackets.h"

namespace {

namespace np = vyr::netpeer;

constexpr int kEntries = 32;

class BracketWorld : public dlgtest::GuiFixture
{
public:
    BracketWorld()
    {
        SetUp();
        // Without the game's fonts a name box has no text to draw.
        ok = gui_test::LoadGameFonts() && vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".");
        LoadTexts({{"DST_TOLVAR_TEAMINFO_MATCH_NAME_COMMON", L"Ronda de %d, combate %d"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        global->SetChatPacketGenerator(&chat);
        CQVTTournamentGui::ClearCaches();
        board = new CQVTTournamentGui("TolvarTournamentGui");
        ok = ok && board->Create() == 1;
        CQelPLGuiManager::GetInstance()->AddGui(board);
        CDialogManager::GetInstance()->RegistDialog(CQVTTournamentGui::kDialogId, board,
                                                    &CQVTTournamentGui::SwitchDialog);
        CDialogManager::GetInstance()->OpenDialog(CQVTTournamentGui::kDialogId);
        // Every entry named; each first-round fight decided.
        std::vector<np::TournamentEntry> demo = np::DemoTournamentEntries(), entries;
        std::vector<np::TournamentResult> results;
        for (int i = 0; i < kEntries; ++i) {
            np::TournamentEntry e = demo[static_cast<std::size_t>(i) % demo.size()];
            e.id = static_cast<std::uint16_t>(100 + i);
            entries.push_back(e);
        }
        for (int fight = 0; fight < kEntries / 2; ++fight) {
            const auto a = static_cast<std::uint16_t>(100 + 2 * fight), b = static_cast<std::uint16_t>(a + 1);
            results.push_back({4, static_cast<std::uint8_t>(fight), 2, a, a, b, 1, 0});
        }
        np::TournamentBlock block;
        const std::uint16_t at = block.AddEntries(entries);
        const std::uint16_t resultsAt = block.AddResults(results);
        bytes = block.Bytes();
        bytes.resize(0x7FFF, 0);
        CVyrEventGenerator::TolvarTournamentIndividualList(at, static_cast<std::uint8_t>(results.size()), resultsAt,
                                                           reinterpret_cast<sVARIABLE_DATA*>(bytes.data()));
        open = CDialogManager::GetInstance()->IsOpenDialog(CQVTTournamentGui::kDialogId);
    }
    ~BracketWorld() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CQVTTournamentGui::kDialogId);
        global->SetChatPacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        CQVTTournamentGui::ClearCaches();
        TearDown();
        gui::g_FontMgr.Terminate();
    }
    void TestBody() override {}

    bool ok = false;
    int open = 0;
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    CQVTTournamentGui* board = nullptr;
    std::vector<std::uint8_t> bytes;
};

void BM_TournamentBracketDrawn(benchmark::State& state)
{
    BracketWorld world;
    if (!world.ok) {
        state.SkipWithError("the bracket board did not stand");
        return;
    }
    const auto drawsOfAFrame = [] {
        gui::g_GuiRenderer.m_nDrawCalls = 0;
        CQelPLGuiManager::GetInstance()->Render();
        return gui::g_GuiRenderer.m_nDrawCalls;
    };
    CDialogManager::GetInstance()->CloseDialog(CQVTTournamentGui::kDialogId);
    const int without = drawsOfAFrame();
    CDialogManager::GetInstance()->OpenDialog(CQVTTournamentGui::kDialogId);
    const int with = drawsOfAFrame();
    // The page shown is the first group's: its movie with the names along its foot.
    int named = 0;
    for (gui::CComponent* child : world.board->GetGroupA()->GetFlash()->GetChildren())
        if (auto* box = dynamic_cast<gui::CStaticBox*>(child); box && box->IsVisible() && !box->GetText().empty())
            ++named;
    if (named == 0 || with < without + named + 1) {
        const std::string why = "the open board drew " + std::to_string(with) + " quads, " + std::to_string(without) +
                                " without it: fewer than its movie and " + std::to_string(named) + " names";
        state.SkipWithError(why.c_str());
        return;
    }
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    for (auto _ : state)
        CQelPLGuiManager::GetInstance()->Render();
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["draws_without_board"] = without;
    state.counters["names_shown"] = named;
    state.counters["open"] = world.open;
    state.counters["entries_known"] = static_cast<double>(CQVTTournamentGui::m_mapIndividualEntryInfo.size());
    state.counters["results"] = world.board->GetIndividualResultCount();
    state.counters["fights"] = world.board->GetGroupA()->GetFightCount() + world.board->GetGroupB()->GetFightCount() +
                               world.board->GetFinalGroup()->GetFightCount();
    state.counters["goal_ms"] = 2.0;
}
BENCHMARK(BM_TournamentBracketDrawn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
