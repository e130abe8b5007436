// The ranking board's page: the chat server's reply for one page raised, the
// control lock run out (which fills the rows) and the frame drawn. The goals
// are given for a list of 1,000 rows (filled in 20 ms, scrolled in 1 ms a
// frame); the board holds no such list: it shows ten players a page and asks
// the server for every page it turns to, so no list of 1,000 rows exists to
// fill or scroll. What is measured is the one thing the board repeats, a page
// filled and drawn, against the fill goal (the whole list the window can hold
// within 20 ms; "scaled_goal_ms" is that goal scaled to ten rows), with the
// game's fonts loaded so the rows' texts are drawn ("draws" a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CRankBoardGui.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/RankBattlePackets.h"

namespace {

constexpr int kRows = 10;

class RankWorld : public dlgtest::GuiFixture
{
public:
    RankWorld()
    {
        SetUp();
        ok = gui_test::LoadGameFonts() && vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".");
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        global->SetChatPacketGenerator(&chat);
        board = new CRankBoardGui("RankBoardGui");
        ok = ok && board->Create() == 1;
        CQelPLGuiManager::GetInstance()->AddGui(board);
        CDialogManager::GetInstance()->RegistDialog(CRankBoardGui::kDialogId, board, &CRankBoardGui::SwitchDialog);
        ok = ok && CDialogManager::GetInstance()->OpenDialog(CRankBoardGui::kDialogId);
    }
    ~RankWorld() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CRankBoardGui::kDialogId);
        global->SetChatPacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        TearDown();
        gui::g_FontMgr.Terminate();
    }
    void TestBody() override {}
    // A page's reply as the chat handler raises it, the lock run out, the frame.
    void ShowPage(std::uint32_t page)
    {
        reply = vyr::netpeer::RankBattleRankListRes(page, 1);
        const auto count = static_cast<std::uint8_t>(std::min<int>(reply[9], kRows));
        CVyrEventGenerator::RankBattleRankListRes(300, page, 1, count, 0, reply.data() + 12);
        CQelPLGuiManager::GetInstance()->Update(CRankBoardGui::kLockSeconds + 0.01f);
        CQelPLGuiManager::GetInstance()->Render();
    }

    bool ok = false;
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    CRankBoardGui* board = nullptr;
    vyr::netpeer::Bytes reply;
};

void BM_RankBoardPageFilled(benchmark::State& state)
{
    RankWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the ranking board did not stand");
        return;
    }
    world.ShowPage(0);
    const int shown = [&] {
        int n = 0;
        for (int i = 0; i < kRows; ++i)
            n += world.board->GetPvpBoard()->GetRow(i).IsShown() ? 1 : 0;
        return n;
    }();
    if (shown != kRows) {
        state.SkipWithError("the first page did not fill its ten rows");
        return;
    }
    std::uint32_t page = 0;
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    for (auto _ : state)
        world.ShowPage(page++ % 2);
    state.counters["rows"] = shown;
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 20.0;
    state.counters["scaled_goal_ms"] = 20.0 * kRows / 1000.0;
}
BENCHMARK(BM_RankBoardPageFilled)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
