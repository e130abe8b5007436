// The tab strip: the selected tab widened within the room the others leave,
// the line filling the rest, orientation, the selection signal (raised after
// the caption let the pointer go), disabled colours, and the interface sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "gui/widgets/CTabButton_Item.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Records each selection as the new index and the previous one. The handler looks the tab up
// through strip, so strip must be set before the signal can be raised.
struct TabSelections {
    void OnChanged(int index, int previous)
    {
        log.emplace_back(index, previous);
        // Read inside the handler, because the test asks whether the capture was gone while the
        // signal was being raised, not afterwards. It starts false, so a signal that never comes
        // fails the test as well.
        captureFree = strip->GetTab(index)->GetCaption()->IsMouseCaptured() == false;
    }
    gui::CTabButton* strip = nullptr;
    std::vector<std::pair<int, int>> log;
    bool captureFree = false;
};

class GuiTabButton : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        // Checked before any setup. GoogleTest runs TearDown after a skipped SetUp too, with
        // m_manager still null.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // Drops the fonts the manager holds, so that Initialize loads the table laid out just
        // above; the layout therefore has to come first.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        m_manager = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, 1024, 768));
    }
    void TearDown() override
    {
        // The widgets go with their manager, and they give their fonts back as they go, so this
        // must come before the font manager and the engine are shut down.
        m_manager.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // A caption of the given fit width (margins of 3 included): glyph advances add
    // up, so a change-making search over a few glyphs finds one.
    std::wstring CaptionOfWidth(int width)
    {
        gui::CStaticBox probe(CRectangle(0, 0, 400, 20), nullptr, nullptr, 0, 0);
        probe.SetMargin(3, 3, 0);
        const std::wstring glyphs = L"0almriW.|";
        std::vector<int> advance;
        // Measuring three glyphs and one cancels the margins: 3a + m less a + m is 2a, and half of
        // that is the advance a.
        for (wchar_t c : glyphs) {
            probe.SetText(std::wstring(3, c).c_str());
            const int three = probe.GetFitWidthToString();
            probe.SetText(std::wstring(1, c).c_str());
            advance.push_back((three - probe.GetFitWidthToString()) / 2);
        }
        // The measured text must be the first entry of glyphs, since advance[0] is subtracted to
        // leave the margins alone.
        probe.SetText(L"0");
        const int margins = probe.GetFitWidthToString() - advance[0];
        const int target = width - margins;
        // from[w] holds the last glyph of some text exactly w wide, or -1 when no text has that
        // width. The 0 at from[0] only marks the empty text as reachable. The width asked for must
        // not be less than the margins.
        std::vector<int> from(size_t(target + 1), -1);
        from[0] = 0;
        // Glyphs may repeat, and the first that fits wins. With advances of 5 and 3 and a target
        // of 8, from[3] is glyph 1, and from[8] is glyph 0 because 8 - 5 = 3 is reachable.
        for (int w = 1; w <= target; ++w)
            for (size_t g = 0; g < glyphs.size() && from[size_t(w)] < 0; ++g)
                if (advance[g] > 0 && advance[g] <= w && from[size_t(w - advance[g])] >= 0)
                    from[size_t(w)] = int(g);
        // Walks back from the target, taking off one advance at a time: 8, 3, 0 in that example.
        // An unreachable target leaves the text empty.
        std::wstring text;
        for (int w = target; w > 0 && from[size_t(w)] >= 0; w -= advance[size_t(from[size_t(w)])])
            text += glyphs[size_t(from[size_t(w)])];
        probe.SetText(text.c_str());
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a string.
        EXPECT_EQ(probe.GetFitWidthToString(), width) << "no caption of that width in this font";
        return text;
    }
    std::vector<int> Lefts(const gui::CTabButton& strip)
    {
        std::vector<int> lefts;
        for (int i = 0; i < strip.GetButtonCount(); ++i)
            lefts.push_back(strip.GetTab(i)->GetCaption()->GetPosition().left);
        return lefts;
    }

    // Held by pointer so that SetUp can create it after the fonts and TearDown can destroy it
    // before them.
    std::unique_ptr<gui::CGUIManager> m_manager;
};

TEST_F(GuiTabButton, TheSelectedTabWidensWithinTheRoomTheOthersLeave)
{
    auto* strip = new gui::CTabButton(CRectangle(0, 0, 300, 20), m_manager.get(), nullptr);
    strip->SetUnselTabWidth(60, 0);
    for (int width : {40, 90, 200})
        strip->AddTab(CaptionOfWidth(width).c_str(), 1);
    // The two unselected tabs take 60 each, which leaves 300 - 2 * 60 = 180 for the selected one.
    EXPECT_EQ(strip->GetSelectedWidthLimit(), 180);
    // The caption needs 200 and gets 180, so it carries a tooltip; the tab ends at 120 + 180 = 300
    // and the line has no room.
    strip->SelectTab(2, 1);
    EXPECT_EQ(Lefts(*strip), (std::vector<int>{0, 60, 120}));
    EXPECT_EQ(strip->GetTab(2)->GetItemWidth(), 180);
    EXPECT_FALSE(strip->GetTab(2)->GetCaption()->GetToolTip().empty());
    EXPECT_EQ(strip->GetLine().m_DrawShot.rtRect.left, 300);
    EXPECT_EQ(strip->GetLine().m_DrawShot.rtRect.GetWidth(), 0);
    // A caption of 90 fits, so its tooltip goes. Tab 2 shrinks back to 60 and covers 150 to 210,
    // and the line takes the remaining 90 pixels.
    strip->SelectTab(1, 1);
    EXPECT_EQ(Lefts(*strip), (std::vector<int>{0, 60, 150}));
    EXPECT_EQ(strip->GetTab(1)->GetItemWidth(), 90);
    EXPECT_TRUE(strip->GetTab(1)->GetCaption()->GetToolTip().empty());
    EXPECT_EQ(strip->GetTab(2)->GetItemWidth(), 60);
    EXPECT_FALSE(strip->GetTab(2)->GetCaption()->GetToolTip().empty());
    EXPECT_EQ(strip->GetLine().m_DrawShot.rtRect.left, 210);
    EXPECT_EQ(strip->GetLine().m_DrawShot.rtRect.right, 300);
}

TEST_F(GuiTabButton, RightOrientedTabsEndAtTheRightEdge)
{
    auto* strip = new gui::CTabButton(m_manager.get(), nullptr);
    gui::CComponentOptions options;
    // A list of pairs rather than a map, because tabtext is given twice, once for each tab.
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{{"width", "300"},
                                                                                      {"height", "20"},
                                                                                      {"tab_unsel_width", "60"},
                                                                                      {"tabtext", "uno"},
                                                                                      {"tabtext", "dos"},
                                                                                      {"left_oriented", "false"},
                                                                                      {"initindex", "0"}})
        options.AddOption(name, value);
    strip->SigSetOptions().Call(options);
    EXPECT_EQ(strip->GetSelectedButtonIndex(), 0);
    EXPECT_EQ(strip->GetTab(1)->GetCaption()->GetPosition().right, 300);
    EXPECT_EQ(strip->GetLine().m_DrawShot.rtRect.right, strip->GetTab(0)->GetCaption()->GetPosition().left);
    // Clearing also forgets the selection: the next tab gets index 0 again, and adding it does not
    // select it.
    strip->ClearTab();
    EXPECT_EQ(strip->AddTab(L"otra", 1), 0);
    EXPECT_EQ(strip->GetSelectedButtonIndex(), -1);
}

TEST_F(GuiTabButton, ReleaseOverTheTabSelectsWithTheCaptureAlreadyGone)
{
    auto* strip = new gui::CTabButton(CRectangle(100, 100, 400, 120), m_manager.get(), nullptr);
    strip->SetUnselTabWidth(60, 0);
    strip->AddTab(L"uno", 0);
    strip->AddTab(L"dos", 1);
    TabSelections selections;
    selections.strip = strip;
    // Declared after selections, so the slot is destroyed before the object its handler writes to.
    gui::CSlot slot = strip->SigSelectChanged().Connect(&selections, &TabSelections::OnChanged);
    // The strip starts at 100 with tabs 60 wide, so 170 falls on tab 1 and 130 on tab 0. Nothing
    // is selected yet, which is why the later signal reports -1 as the previous index.
    m_manager->OnMouseDown(0, 170, 110, 0, false);
    m_manager->OnMouseUp(0, 130, 110, 0);
    EXPECT_TRUE(selections.log.empty()) << "a press dragged to another tab selects nothing";
    m_manager->OnMouseDown(0, 170, 110, 0, false);
    m_manager->OnMouseUp(0, 170, 110, 0);
    EXPECT_EQ(selections.log, (std::vector<std::pair<int, int>>{{1, -1}}));
    EXPECT_TRUE(selections.captureFree);
    strip->SelectTab(1, 1);
    strip->SelectTab(0, 0);
    EXPECT_EQ(selections.log.size(), 1u) << "reselecting, or selecting quietly, raises nothing";
}

TEST_F(GuiTabButton, DisabledTabsShowTheDisabledColourAndKeepTheirSurfaces)
{
    auto* strip = new gui::CTabButton(CRectangle(0, 0, 300, 20), m_manager.get(), nullptr);
    gui::CSurface plain, selected, focused, line;
    // The red value tells which set a tab is drawn from: 10 plain, 20 selected, 30 focused. The
    // other two are copied from plain and so share its width of 4.
    plain.m_BaseShot.rtRect = CRectangle(0, 0, 4, 20);
    plain.m_BaseShot.uRed = 10;
    selected = plain;
    selected.m_BaseShot.uRed = 20;
    focused = plain;
    focused.m_BaseShot.uRed = 30;
    for (gui::CSurface* s : {&plain, &selected, &focused})
        s->m_DrawShot = s->m_BaseShot;
    strip->SetTabSurface(plain, plain, plain, selected, selected, selected, focused, focused, focused, line);
    strip->AddTab(L"uno", 1);
    strip->EnableTab(0, 0);
    EXPECT_FALSE(strip->GetTab(0)->GetCaption()->IsEnabled());
    EXPECT_EQ(strip->GetTab(0)->GetCenter().m_DrawShot.uRed, 10);
    strip->EnableTab(0, 1);
    // There is no tab 7; the call must leave the strip as it was.
    strip->EnableTab(7, 0);
    strip->SelectTab(0, 0);
    EXPECT_EQ(strip->GetTab(0)->GetCenter().m_DrawShot.uRed, 20);
    EXPECT_EQ(strip->GetTab(0)->GetLeft().m_DrawShot.rtRect.GetWidth(), 4);
    EXPECT_EQ(strip->GetTab(0)->GetCenter().m_DrawShot.rtRect.left, 4) << "the centre stretches between the caps";
}

// The sounds on the silent output, with the manager started (no fonts needed).
class GuiTabButtonSounds : public soundtest::SoundManagerTest
{
protected:
    void SetUp() override
    {
        soundtest::SoundManagerTest::SetUp();
        // The files are made before Start, under the names that TabSounds is expected to return.
        for (const char* file : {"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_TAB_CLICK.wav"})
            Wave(file, 0.2);
        ASSERT_TRUE(Start());
    }
    // Names the playing sounds that belong to the interface group. They come in the order of the
    // set of handles, and the test compares that order too.
    static std::vector<std::string> TabSounds()
    {
        CQelSoundManager* sound = CQelSoundManager::GetInstance();
        CQelChannelGroup* ui = sound->GetChannelGroup(CHANNEL_GROUP_UI_SOUND);
        std::vector<std::string> files;
        for (unsigned int handle : CQelSoundGlobal::m_setPlayingSoundHandle)
            if (ui->IsExistSound(handle))
                files.push_back(sound->GetSoundName(handle));
        return files;
    }
    // A plain member, so it is built before SetUp starts the sound manager and destroyed after
    // TearDown.
    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
};

TEST_F(GuiTabButtonSounds, EnteringAndPressingATabPlayItsSounds)
{
    auto* strip = new gui::CTabButton(CRectangle(0, 0, 300, 20), &m_manager, nullptr);
    strip->AddTab(L"uno", 1);
    // Selected beforehand and without the signal, so that the pointer enters a tab that is already
    // selected.
    strip->SelectTab(0, 0);
    m_manager.OnMouseMove(0, 10, 10);
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseUp(0, 10, 10, 0);
    EXPECT_EQ(TabSounds(),
              (std::vector<std::string>{"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_TAB_CLICK.wav"}))
        << "the selected tab still plays the focus sound";
}
} // namespace
