// The party and guild notice: its colour by type, up within a hundredth of a
// second, five seconds shown, two faded out, replaced by a newer notice, and
// moved with the screen.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/hud/notify/CGroupNotifyGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/HudScriptWriter.h"

namespace {

class GroupNoticeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteGroupNotify("."));
        ASSERT_TRUE(notice.Create());
    }
    void TearDown() override
    {
        notice.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    unsigned char Alpha() const { return notice.GetText()->GetAlpha(); }
    // Frames of `step` seconds for `seconds` in all.
    void Run(float seconds, float step = 0.05f)
    {
        for (float t = 0.0f; t + step / 2 < seconds; t += step)
            notice.Update(step);
    }

    CGroupNotifyGui notice{"GroupNotifyGui"};
};

TEST_F(GroupNoticeTest, PartyAndGuildNoticesHaveTheirColoursAndAnUnknownTypeShowsNothing)
{
    const struct {
        std::uint8_t type;
        unsigned int colour; // 0x00BBGGRR
    } cases[] = {{0, 81 | 231 << 8 | 190u << 16}, {1, 255 | 156 << 8 | 90u << 16}};
    for (const auto& c : cases) {
        CVyrEventGenerator::GroupNotify(c.type, L"Reunión a las nueve");
        EXPECT_TRUE(notice.IsShow());
        EXPECT_EQ(notice.GetText()->GetTextColor(), c.colour) << int(c.type);
        EXPECT_EQ(notice.GetText()->GetText(), L"Reunión a las nueve");
    }
    Run(8.0f);
    ASSERT_FALSE(notice.IsShow());
    testing::internal::CaptureStdout();
    CVyrEventGenerator::GroupNotify(2, L"nada");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid group notify type : \x02"), std::string::npos) << out;
    EXPECT_FALSE(notice.IsShow());
}

TEST_F(GroupNoticeTest, UpAtOnceFiveSecondsShownTwoFadedThenOffTheUpdateList)
{
    CVyrEventGenerator::GroupNotify(0, L"uno");
    EXPECT_EQ(Alpha(), 0);
    notice.Update(0.005f);
    EXPECT_EQ(Alpha(), 127) << "halfway through the hundredth of a second";
    notice.Update(0.005f);
    EXPECT_EQ(Alpha(), 255);
    Run(4.9f, 0.1f);
    EXPECT_EQ(Alpha(), 255);
    notice.Update(0.2f); // past five seconds: the fade-out starts from 0, the rest dropped
    EXPECT_EQ(Alpha(), 255);
    notice.Update(1.0f);
    EXPECT_EQ(Alpha(), 127) << "255 - 127.5, cut";
    // A second notice during the fade-out: the new text, up again, five more seconds.
    CVyrEventGenerator::GroupNotify(1, L"dos");
    notice.Update(0.01f);
    EXPECT_EQ(Alpha(), 255);
    EXPECT_EQ(notice.GetText()->GetText(), L"dos");
    Run(4.9f, 0.1f);
    EXPECT_EQ(Alpha(), 255);
    Run(2.2f, 0.1f);
    EXPECT_FALSE(notice.IsShow());
    EXPECT_FALSE(notice.IsRunning());
}

TEST_F(GroupNoticeTest, ItStaysCentredAtSeventyPercentOfTheScreensHeight)
{
    EXPECT_EQ(notice.GetPosition().left, (1024 - 600) / 2);
    EXPECT_EQ(notice.GetPosition().top, static_cast<int>(768 * 0.7f));
    CVyrEventGenerator::GroupNotify(0, L"uno");
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(notice.GetPosition().left, (1280 - 600) / 2);
    EXPECT_EQ(notice.GetPosition().top, 504);
}

} // namespace
