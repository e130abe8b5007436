// The mail box filled and paged. The goals are given for a list of 1,000 rows
// (filled in 20 ms, scrolled in 1 ms a frame); the mail box holds no such list:
// it shows six mails a page and the mail system calls the box full at 30 mails
// (five pages), so no list of 1,000 rows exists to fill or scroll. What is
// measured is the full box as the mail replies deliver it with its first page
// drawn, against the fill goal (the whole list the window can hold within
// 20 ms; "scaled_goal_ms" is that goal scaled to 30 rows, which a page's fixed
// cost, its rows' texts rendered, does not scale with), and a page turned and
// drawn against the scroll goal, with the game's fonts loaded so the rows'
// texts are drawn ("draws" a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/mail/CMailSlotGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/CButton.h"
#include "port/bgfx/NoopLog.h"
#include "port/gpu/rwgpu.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

constexpr std::uint32_t kMailBox = 0x90;
constexpr int kMails = static_cast<int>(CQelMailSystem::kFullMailCount);
constexpr int kRows = CMailSystemGui::kRows;
constexpr int kPages = (kMails + kRows - 1) / kRows;

// Read and unread, plain and with money, so that both fonts and every icon are drawn.
sMAIL_PROFILE MailOf(int i, std::int64_t now)
{
    sMAIL_PROFILE m{};
    m.mailID = 500u + static_cast<std::uint32_t>(i);
    m.byMailType = i % 3 == 0 ? CMailSystemMsg::MAIL_TYPE_KOLDA : CMailSystemMsg::MAIL_TYPE_BASIC;
    m.dwKolda = i % 3 == 0 ? 1500 : 0;
    m.bIsRead = static_cast<std::uint8_t>(i % 2);
    const std::u16string from = u"Remitente" + std::u16string(1, char16_t(u'a' + i % 26));
    const std::u16string text = u"Nos vemos en la plaza del mercado al caer la tarde, trae lo tuyo";
    std::copy(from.begin(), from.end(), m.wszFromName);
    std::copy(text.begin(), text.end(), m.wszText);
    m.endTime = now + 86400 * (1 + i % 10);
    return m;
}

class MailWorld : public dlgtest::GuiFixture
{
public:
    MailWorld()
    {
        SetUp();
        ok = gui_test::LoadGameFonts() && vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".");
        LoadTexts({{"DST_MAILSYSTEM_TAB_MAILBOX", L"Buzón"},
                   {"DST_MAILSYSTEM_TAB_SENDMAIL", L"Escribir"},
                   {"DST_TOLVAR_TIME_DAY", L"%d días"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        avatar = std::make_unique<dlgtest::AvatarWorld>();
        ok = ok && avatar->avatar != nullptr;
        window = new CMailSystemGui("MailSystemGui");
        ok = ok && window->Create() == 1;
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CMailSystemGui::kDialogId, window, &CMailSystemGui::SwitchDialog);
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        for (int i = 0; i < kMails; ++i)
            mails.push_back(MailOf(i, now));
        if (ok)
            Fill();
        ok = ok && CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId);
    }
    ~MailWorld() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CMailSystemGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        avatar.reset();
        CDialogManager::DestoryInstance();
        TearDown();
        gui::g_FontMgr.Terminate();
    }
    void TestBody() override {}
    // The start answer, the box's mails and the load answer, in the order the
    // server sends them on opening the box, and the frame that shows the first page.
    void Fill()
    {
        // Each opening brings the whole box again; a kept id would be a duplicate.
        avatar->avatar->GetMailSystem()->Destroy();
        CQelSLEventGenerator::MailStart(kMailBox, false, true);
        for (const sMAIL_PROFILE& mail : mails)
            CQelSLEventGenerator::MailLoadInfo(mail);
        CQelSLEventGenerator::MailLoad(kMailBox);
        EndFrame();
    }
    // The frame drawn and handed to the device, as the client's loop does: the frame's uploads and draws go
    // with it, and are not kept for a frame that never ends. The no-op device's log of every draw, which no
    // device the client draws on keeps, is let go with the frame, or it grows by the frame.
    static void EndFrame()
    {
        CQelPLGuiManager::GetInstance()->Render();
        rwgpuPresent();
        bgfx::noopLogClear();
    }
    int Shown() const
    {
        int n = 0;
        for (int i = 0; i < kRows; ++i)
            n += window->Row(i)->IsShow() ? 1 : 0;
        return n;
    }
    static void Press(gui::CButton* button) { button->SigClicked().Call(button); }

    bool ok = false;
    std::unique_ptr<dlgtest::AvatarWorld> avatar;
    CMailSystemGui* window = nullptr;
    std::vector<sMAIL_PROFILE> mails;
};

void BM_MailBoxFilled(benchmark::State& state)
{
    MailWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the mail window did not open");
        return;
    }
    const int shown = world.Shown();
    if (shown != kRows || world.window->PageCount() != static_cast<unsigned int>(kPages)) {
        state.SkipWithError("the full box did not show six rows on its first of five pages");
        return;
    }
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    const std::uint64_t uploads = gui::CTexture::AllUploads();
    for (auto _ : state)
        world.Fill();
    state.counters["uploads"] =
        static_cast<double>(gui::CTexture::AllUploads() - uploads) / static_cast<double>(state.iterations());
    state.counters["mails"] = kMails;
    state.counters["rows"] = shown;
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 20.0;
    state.counters["scaled_goal_ms"] = 20.0 * kMails / 1000.0;
}
BENCHMARK(BM_MailBoxFilled)->Unit(benchmark::kMicrosecond);

// The page buttons pressed as the player does, out to the last page and back.
void BM_MailBoxPageTurn(benchmark::State& state)
{
    MailWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the mail window did not open");
        return;
    }
    if (world.Shown() != kRows || world.window->PageCount() != static_cast<unsigned int>(kPages)) {
        state.SkipWithError("the full box did not show six rows on its first of five pages");
        return;
    }
    bool forward = true;
    benchmark::IterationCount turned = 0;
    gui::g_GuiRenderer.m_nDrawCalls = 0;
    for (auto _ : state) {
        const unsigned int page = world.window->Page();
        if ((forward && page + 1 >= world.window->PageCount()) || (!forward && page == 0))
            forward = !forward;
        MailWorld::Press(forward ? world.window->NextPage() : world.window->PrevPage());
        MailWorld::EndFrame();
        turned += world.window->Page() != page ? 1 : 0;
    }
    if (turned != state.iterations()) {
        state.SkipWithError("a press did not turn the page");
        return;
    }
    state.counters["pages"] = kPages;
    state.counters["rows"] = kRows;
    state.counters["draws"] =
        static_cast<double>(gui::g_GuiRenderer.m_nDrawCalls) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_MailBoxPageTurn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
