// The button's road: a synthetic click through the GUI manager, a release outside,
// toggling, refused presses and the interface sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"
#include "tests/sound/SoundTestSupport.h"

namespace {
// Writes all five signals into one list, so a test can compare their order across signals and not
// just their number. Clicks are also counted apart, for tests that only ask whether a click
// happened.
struct SignalLog {
    void Attach(gui::CButton& button)
    {
        // Each connection is held through its returned slot, kept here for as long as the log
        // lives.
        slots.push_back(button.SigPressed().Connect(this, &SignalLog::Pressed));
        slots.push_back(button.SigFocused().Connect(this, &SignalLog::Focused));
        slots.push_back(button.SigClicked().Connect(this, &SignalLog::Clicked));
        slots.push_back(button.SigReleased().Connect(this, &SignalLog::Released));
        slots.push_back(button.SigToggled().Connect(this, &SignalLog::Toggled));
    }
    void Pressed(gui::CComponent*) { log.push_back("pressed"); }
    // One signal reports both gain and loss of focus. Loss gets its own word, so a full comparison
    // of the list also shows that focus was not lost on the way.
    void Focused(gui::CComponent*, bool on) { log.push_back(on ? "focused" : "unfocused"); }
    void Clicked(gui::CComponent*)
    {
        log.push_back("clicked");
        ++clicks;
    }
    void Released(gui::CComponent*) { log.push_back("released"); }
    void Toggled(gui::CComponent*, bool down) { log.push_back(down ? "toggled on" : "toggled off"); }
    std::vector<std::string> log;
    int clicks = 0;
    std::vector<gui::CSlot> slots;
};

// The interface sounds the started manager holds, oldest first (handles grow).
std::vector<std::string> PlayedSounds()
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    // Handles are filtered by the interface group, so sounds playing in other groups do not enter
    // the result.
    CQelChannelGroup* ui = sound->GetChannelGroup(CHANNEL_GROUP_UI_SOUND);
    std::vector<std::string> files;
    for (unsigned int handle : CQelSoundGlobal::m_setPlayingSoundHandle)
        if (ui->IsExistSound(handle))
            files.push_back(sound->GetSoundName(handle));
    return files;
}

// A button over a started sound manager on the silent output, the three
// interface sounds written into its sound folder.
class GuiButton : public soundtest::SoundManagerTest
{
protected:
    void SetUp() override
    {
        soundtest::SoundManagerTest::SetUp();
        for (const char* file : {"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_BUTTON_CLICK.wav",
                                 "System\\SYSTEM_Button_Disable_Alarm.wav"})
            Wave(file, 0.2);
        // The waves are written before the manager starts, and the list must be empty afterwards,
        // so that whatever a test finds later was played by its button.
        ASSERT_TRUE(Start());
        ASSERT_TRUE(PlayedSounds().empty());
    }
    // Parent of the buttons and entry point for mouse events in screen coordinates. As a fixture
    // member it outlives the logs, which are locals of the tests.
    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
};

// Builds the key for calls made straight on a button's signals. The place is relative to the
// button: 50, 15 here is the same spot as 150, 115 given to the manager. Callers pass state 1 for
// the press and 3 for the release.
CKey LeftButton(int x, int y, int state)
{
    CKey key;
    key.m_nID = 0;
    key.m_nState = state;
    key.m_fX = float(x);
    key.m_fY = float(y);
    return key;
}

TEST_F(GuiButton, SyntheticClickRaisesTheFourSignalsAndOneSlotCall)
{
    auto* button = new gui::CButton(CRectangle(100, 100, 200, 130), &m_manager, nullptr, false);
    SignalLog log;
    log.Attach(*button);
    // The signal is called directly, so no hover comes before the press. That is why "focused"
    // follows "pressed" in the list and why the focus sound is not played.
    button->SigMouseDown().Call(LeftButton(50, 15, 1));
    EXPECT_TRUE(button->IsDown());
    // The capture lasts from press to release; the last check of the test sees it given back.
    EXPECT_TRUE(button->IsMouseCaptured());
    button->SigMouseUp().Call(LeftButton(50, 15, 3));
    EXPECT_EQ(log.log, (std::vector<std::string>{"pressed", "focused", "clicked", "released"}));
    EXPECT_EQ(log.clicks, 1);
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"System\\SYSTEM_BUTTON_CLICK.wav"}));
    EXPECT_FALSE(button->IsMouseCaptured());
}

TEST_F(GuiButton, ClickThroughTheManagerHoversFirst)
{
    auto* button = new gui::CButton(CRectangle(100, 100, 200, 130), &m_manager, nullptr, false);
    SignalLog log;
    log.Attach(*button);
    // Screen coordinates this time. The manager notices the pointer over the button before it
    // delivers the press, so focus and its sound come first, the reverse of the synthetic click.
    m_manager.OnMouseDown(0, 150, 115, 0, false);
    m_manager.OnMouseUp(0, 150, 115, 0);
    EXPECT_EQ(log.log, (std::vector<std::string>{"focused", "pressed", "clicked", "released"}));
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(PlayedSounds(),
              (std::vector<std::string>{"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_BUTTON_CLICK.wav"}));
}

TEST_F(GuiButton, ReleaseOutsideCancelsTheClick)
{
    auto* button = new gui::CButton(CRectangle(100, 100, 200, 130), &m_manager, nullptr, false);
    SignalLog log;
    log.Attach(*button);
    m_manager.OnMouseDown(0, 150, 115, 0, false);
    // The point lies outside the button's 100..200 by 100..130, yet the release still reaches it
    // and lifts it without a click.
    m_manager.OnMouseUp(0, 400, 400, 0);
    EXPECT_EQ(log.clicks, 0);
    EXPECT_FALSE(button->IsDown());
    // Only the last entry is compared, which leaves open whether a loss of focus is logged before
    // it.
    EXPECT_EQ(log.log.back(), "released");
}

TEST_F(GuiButton, ToggleButtonKeepsItsStateBetweenClicks)
{
    // The last argument makes it a toggle button. Its state then outlasts the release, and
    // SigToggled takes the place of SigClicked between "pressed" and "released".
    auto* button = new gui::CButton(CRectangle(0, 0, 50, 20), &m_manager, nullptr, true);
    SignalLog log;
    log.Attach(*button);
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseUp(0, 10, 10, 0);
    EXPECT_TRUE(button->IsDown());
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    m_manager.OnMouseUp(0, 10, 10, 0);
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(log.clicks, 0);
    // "focused" appears once because the pointer stays on the button between the two clicks.
    EXPECT_EQ(log.log, (std::vector<std::string>{"focused", "pressed", "toggled on", "released", "pressed",
                                                 "toggled off", "released"}));
    // Toggle flips the state from code, with no mouse event; the button was up, so it ends down.
    button->Toggle();
    EXPECT_TRUE(button->IsDown());
}

TEST_F(GuiButton, DisabledClickingRefusesWithItsSound)
{
    auto* button = new gui::CButton(CRectangle(0, 0, 50, 20), &m_manager, nullptr, false);
    SignalLog log;
    log.Attach(*button);
    // Blank surfaces are enough, since the checks compare which list is current and not what it
    // holds.
    gui::CSurface up, disabled;
    button->AddSurfaceUp(up);
    button->AddSurfaceDisabled(disabled);
    button->ClickEnable(0);
    EXPECT_EQ(button->GetCurrentSurfaces(), button->GetSurfaceDisable());
    m_manager.OnMouseDown(0, 10, 10, 0, false);
    // The hover still counts on a refusing button, but the press raises no signal at all. In the
    // sounds the alarm stands where the click sound would be.
    EXPECT_EQ(log.log, (std::vector<std::string>{"focused"}));
    EXPECT_EQ(PlayedSounds(),
              (std::vector<std::string>{"System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_Button_Disable_Alarm.wav"}));
    // Having focus does not bring up the focus look while clicking is disabled.
    EXPECT_EQ(button->GetCurrentSurfaces(), button->GetSurfaceDisable());
    button->ClickEnable(1);
    // The pointer never left, so enabling goes straight to the focus look and not to the up look.
    EXPECT_EQ(button->GetCurrentSurfaces(), button->GetSurfaceFocus());
}

// The dressed constructors: each look in its list at the button's screen place, the caption
// coloured by state and pushed by the given offset while pressed.
TEST_F(GuiButton, DressedConstructorsTakeTheirLooksColoursAndPressedOffset)
{
    // Each look is one pixel further in than the one before, so a look stored in the wrong list
    // shows up as a wrong place. For example, down at 1, 1, 99, 29 on a button at 100, 100 is
    // drawn at 101, 101, 199, 129.
    gui::CSurface up, down, focus, disable;
    up.m_BaseShot.rtRect = CRectangle(0, 0, 100, 30);
    down.m_BaseShot.rtRect = CRectangle(1, 1, 99, 29);
    focus.m_BaseShot.rtRect = CRectangle(2, 2, 98, 28);
    disable.m_BaseShot.rtRect = CRectangle(3, 3, 97, 27);
    // Picks between the constructor taking a wide caption and the one taking a narrow caption;
    // both must end with the same wide text.
    struct Case {
        bool wide;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wide ? "wide caption" : "narrow caption");
        gui::CButton* button =
            c.wide ? new gui::CButton(CRectangle(100, 100, 200, 130), L"OK", up, down, focus, disable, 0x0000FF,
                                      0x00FF00, 0xFF0000, 0x808080, 3, 4, &m_manager, nullptr, false)
                   : new gui::CButton(CRectangle(100, 100, 200, 130), "OK", up, down, focus, disable, 0x0000FF,
                                      0x00FF00, 0xFF0000, 0x808080, 3, 4, &m_manager, nullptr, false);
        gui::CStaticBox* caption = button->GetTextComponent();
        EXPECT_TRUE(caption->IsVisible());
        EXPECT_EQ(caption->GetText(), L"OK");
        const std::pair<std::list<gui::CSurface>*, CRectangle> looks[] = {
            {button->GetSurfaceUp(), CRectangle(100, 100, 200, 130)},
            {button->GetSurfaceDown(), CRectangle(101, 101, 199, 129)},
            {button->GetSurfaceFocus(), CRectangle(102, 102, 198, 128)},
            {button->GetSurfaceDisable(), CRectangle(103, 103, 197, 127)}};
        for (const auto& [list, place] : looks) {
            // Checked before front(), which is undefined on an empty list.
            ASSERT_EQ(list->size(), 1u);
            EXPECT_EQ(list->front().m_DrawShot.rtRect, place);
        }
        button->SetDown(false);
        EXPECT_EQ(caption->GetTextColor(), 0x0000FFu) << "up colour";
        button->SetDown(true);
        EXPECT_EQ(caption->GetTextColor(), 0x00FF00u) << "down colour";
        // 3 and 4 are the pressed offset handed to the constructor, read while the button is still
        // down.
        EXPECT_EQ(caption->GetPosition().left, 3);
        EXPECT_EQ(caption->GetPosition().top, 4);
        // The button is not lifted first, so this also shows that the disable colour wins over the
        // down colour.
        button->ClickEnable(0);
        EXPECT_EQ(caption->GetTextColor(), 0x808080u) << "disable colour";
        delete button;
    }
}

} // namespace
