// The friend list filled with the most friends the chat server's list carries
// (200) and scrolled one notch a frame. The goals are given for 1,000 rows
// (filled in 20 ms, scrolled in 1 ms a frame); this list stops at 200, so its
// whole list is held to the fill's goal ("scaled_goal_ms" is that goal scaled
// to 200 rows) and the scroll's is kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/community/CFriendListGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "gui/widgets/CScrollBar.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

constexpr int kFriends = SQelEventFriendListInfo::kMaxEntries;

class FriendWorld : public dlgtest::GuiFixture
{
public:
    FriendWorld()
    {
        SetUp();
        ok = vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".");
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        avatar = std::make_unique<dlgtest::AvatarWorld>();
        window = new CFriendListGui();
        ok = ok && window->Create() == 1;
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CFriendListGui::kDialogId, window, &CFriendListGui::SwitchDialog);
        CDialogManager::GetInstance()->OpenDialog(CFriendListGui::kDialogId);
        for (int i = 0; i < kFriends; ++i) {
            sFRIEND_FULL_INFO entry{};
            entry.charID = 1000u + static_cast<std::uint32_t>(i);
            const std::u16string name =
                u"Amigo" + std::u16string(1, char16_t(u'a' + i % 26)) + std::u16string(1, char16_t(u'a' + i / 26 % 26));
            std::copy(name.begin(), name.end(), entry.wchName);
            friends.push_back(entry);
        }
    }
    ~FriendWorld() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CFriendListGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        avatar.reset();
        CDialogManager::DestoryInstance();
        TearDown();
    }
    void TestBody() override {}
    // The list message as the chat handler raises it, and the frame that shows it.
    void Fill()
    {
        CQelSLEventGenerator::FriendListInfo(static_cast<std::uint8_t>(friends.size()), friends.data());
        window->List().OnPaint();
    }

    bool ok = false;
    std::unique_ptr<dlgtest::AvatarWorld> avatar;
    CFriendListGui* window = nullptr;
    std::vector<sFRIEND_FULL_INFO> friends;
};

void BM_FriendListFill(benchmark::State& state)
{
    FriendWorld world;
    if (!world.ok) {
        state.SkipWithError("the friend list did not stand");
        return;
    }
    for (auto _ : state)
        world.Fill();
    state.counters["rows"] = kFriends;
    state.counters["scroll_max"] = world.window->Scroll()->GetMaxValue();
    state.counters["goal_ms"] = 20.0;
    state.counters["scaled_goal_ms"] = 20.0 * kFriends / 1000.0;
}
BENCHMARK(BM_FriendListFill)->Unit(benchmark::kMillisecond);

// One wheel notch and the paint that rebinds the rows, down and back up the list.
void BM_FriendListScroll(benchmark::State& state)
{
    FriendWorld world;
    if (!world.ok) {
        state.SkipWithError("the friend list did not stand");
        return;
    }
    world.Fill();
    const int most = world.window->Scroll()->GetMaxValue();
    short delta = -120;
    CPos at{0, 0};
    for (auto _ : state) {
        const int value = world.window->Scroll()->GetValue();
        if ((delta < 0 && value >= most) || (delta > 0 && value <= 0))
            delta = static_cast<short>(-delta);
        world.window->OnCaptureWheelMove(0, delta, at);
        world.window->List().OnPaint();
        CQelPLGuiManager::GetInstance()->Render();
    }
    state.counters["rows"] = kFriends;
    state.counters["scroll_max"] = most;
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_FriendListScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
