// The dojo war's side icon and view: a stage of the avatar's own war is shown
// and written to the chat, a normal stage only within twelve hours, another
// dojo's stage or an unknown one hides the icon.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <ctime>

#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideViewGui.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Sends dojo stages as g_EventDojoStateNotify messages and checks what the side icon, its view and
// the chat make of them. Stage() builds and sends the message, the column's dojo icon and view
// react, and a recorder gathers the chat texts in lines. The avatar's war belongs to kOwnDojo, so
// a stage with another number stands for a foreign war. Start times are worked out from the
// present time, because the twelve-hour window moves with the clock.
constexpr std::uint32_t kOwnDojo = 12;

class DojoSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        LoadTexts({{"DST_DOJO_SCRAMBLE_STATE_NORMAL", L"La guerra empieza a las %d:%02d"},
                   {"DST_DOJO_SCRAMBLE_STATE_NORMAL2", L"La guerra empieza a las %d"},
                   {"DST_DOJO_SCRAMBLE_STATE_STANDBY", L"Los bandos esperan"},
                   {"DST_DOJO_SCRAMBLE_STATE_END", L"La guerra ha terminado"}});
        world = std::make_unique<dlgtest::AvatarWorld>();
        world->avatar->GetDojo()->GetScramble()->uiScrambleDojo = kOwnDojo;
        // The makers are linked before column.Create(), which needs them to build the icons and
        // views. The link is static and outlives the column, so TearDown empties it again.
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        icon = column.GetSideIcon(SIDEICON_DOJO);
        view = dynamic_cast<CDojoSideViewGui*>(column.GetSideView(SIDEVIEW_DOJO));
        // The dynamic_cast gives null for a view of another type, so this check covers a missing
        // view as well as a wrong one.
        ASSERT_TRUE(icon && view);
        chat = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage});
        // The message text is copied into a wstring, so lines stays valid after the sender's
        // payload is gone.
        chat->onMessage = [this](RWS::CMsg& msg) {
            lines.push_back(static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage);
        };
    }
    void TearDown() override
    {
        // The recorder goes first, since its handler writes into this fixture. The column follows
        // while the avatar's world still exists, and the makers are unlinked once no column uses
        // them.
        chat.reset();
        column.Destroy();
        CSideIconGui::LinkMakers({});
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    static void Stage(std::uint32_t dojo, std::uint8_t state, std::uint64_t time = 0)
    {
        // The payload lives on this stack frame and the message holds just its address. This works
        // because the handlers run inside _SendMsg, which is also why tests can check the result
        // on the next line.
        SQelEventDojoMessageNotify payload{dojo, state, time};
        RWS::CMsg msg(g_EventDojoStateNotify, &payload);
        RWS::_SendMsg(msg);
    }
    std::wstring Shown() const { return view->GetMessageBox()->GetText(); }
    // About `hours` ahead, at a whole local hour plus `minute`.
    static std::uint64_t AheadAt(int hours, int minute)
    {
        std::time_t t = std::time(nullptr) + hours * 3600;
        std::tm local{};
        localtime_r(&t, &local);
        // Cutting off minutes and seconds moves the time back by less than an hour. Run at
        // 14:20:35, AheadAt(11, 0) first reaches 01:20:35 and then gives 01:00:00, about 10 hours
        // 39 minutes ahead. A result for 11 hours therefore lies between 10 and 11 hours away,
        // inside the window.
        t -= local.tm_min * 60 + local.tm_sec;
        return static_cast<std::uint64_t>(t + minute * 60);
    }
    // The expected hour depends on the time zone and the moment of the run, so it is computed from
    // the same timestamp instead of being written as a constant.
    static int LocalHour(std::uint64_t time)
    {
        const std::time_t t = static_cast<std::time_t>(time);
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_hour;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CSideIconGui column{"SideIconGui"};
    // Both pointers are borrowed from the column and are not deleted here; they are good until
    // column.Destroy().
    CSideIconBase* icon = nullptr;
    CDojoSideViewGui* view = nullptr;
    std::unique_ptr<sltest::Recorder> chat;
    // Grows over the whole test, so its size counts every recorded chat message since SetUp, not
    // those of the last stage.
    std::vector<std::wstring> lines;
};

TEST_F(DojoSideTest, TheAvatarsWarIsShownOpenedAndWrittenToTheChat)
{
    EXPECT_FALSE(icon->IsShownFlag());
    Stage(kOwnDojo, 3);
    EXPECT_TRUE(icon->IsShownFlag());
    EXPECT_TRUE(view->IsShow()) << "the view opens by itself";
    EXPECT_EQ(Shown(), L"Los bandos esperan");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"Los bandos esperan");
    EXPECT_EQ(view->GetViewHeight(), 38 + 30) << "the message's bottom plus 30";
    // Another dojo's war hides the icon and says nothing; the end is told to all.
    Stage(kOwnDojo + 1, 3);
    EXPECT_FALSE(icon->IsShownFlag());
    EXPECT_EQ(lines.size(), 1u);
    Stage(kOwnDojo + 1, 7);
    EXPECT_TRUE(icon->IsShownFlag());
    EXPECT_EQ(Shown(), L"La guerra ha terminado");
    testing::internal::CaptureStdout();
    // The dojo is the avatar's own, which leaves the unknown state 9 as the reason for hiding the
    // icon. The two chat lines counted below are the standby and the end text; state 9 adds none.
    Stage(kOwnDojo, 9);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid dojo state : 9"), std::string::npos) << out;
    EXPECT_FALSE(icon->IsShownFlag());
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(DojoSideTest, ANormalStageIsToldWithinTwelveHoursByItsHourOrItsHourAndMinute)
{
    // With minute 0 the shorter text with the hour alone is used. The half past case below takes
    // the other one, whose %02d prints the minute as two digits.
    const std::uint64_t onTheHour = AheadAt(11, 0);
    Stage(kOwnDojo, 0, onTheHour);
    EXPECT_TRUE(icon->IsShownFlag());
    EXPECT_EQ(Shown(), L"La guerra empieza a las " + std::to_wstring(LocalHour(onTheHour)));
    const std::uint64_t halfPast = AheadAt(10, 30);
    Stage(kOwnDojo, 0, halfPast);
    EXPECT_EQ(Shown(), L"La guerra empieza a las " + std::to_wstring(LocalHour(halfPast)) + L":30");
    EXPECT_EQ(lines.size(), 2u);
    // One time lies beyond the window and the other an hour in the past, so both of its ends are
    // tried. Neither may show the icon or write to the chat.
    for (std::uint64_t when : {static_cast<std::uint64_t>(std::time(nullptr)) + 13 * 3600,
                               static_cast<std::uint64_t>(std::time(nullptr)) - 3600}) {
        Stage(kOwnDojo, 0, when);
        EXPECT_FALSE(icon->IsShownFlag());
    }
    EXPECT_EQ(lines.size(), 2u) << "nothing more in the chat";
}

} // namespace
