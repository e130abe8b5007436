// The tutorial's side icon and view: made with the tutorial's second client
// state, first in the column and shown; a tap asks whether to end the
// tutorial and opens no view; the tutorial's end takes both.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideViewGui.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// The fixture runs the side column on freshly written HUD scripts. The test drives it with
// simulation events, then asks the column for the icon and view by type. TearDown unwinds in the
// opposite order, so the column goes while the GUI base still stands.
class TutorialSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
    }
    void TearDown() override
    {
        column.Destroy();
        // The makers are linked through the class, not the column object, so an empty list is put
        // back to keep them from reaching the next test.
        CSideIconGui::LinkMakers({});
        dlgtest::GuiFixture::TearDown();
    }
    CSideIconGui column{"SideIconGui"};
};

TEST_F(TutorialSideTest, TheTutorialsIconAsksToEndItAndGoesWithIt)
{
    EXPECT_EQ(column.GetSideIcon(SIDEICON_TUTORIAL), nullptr);
    CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TUTORIAL, 2);
    auto* icon = dynamic_cast<CTutorialSideIconGui*>(column.GetSideIcon(SIDEICON_TUTORIAL));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(dynamic_cast<CTutorialSideViewGui*>(column.GetSideView(SIDEVIEW_TUTORIAL)), nullptr);
    EXPECT_EQ(icon->GetNumber(), 0u) << "first in the column";
    EXPECT_TRUE(icon->IsShow());

    LoadAlarmBoxKeys({"DST_TUTORIAL_ASK_END"});
    std::vector<std::string> asked;
    // The recorder hears only the message box event. The key is copied into a string while the
    // message is being handled, because its data belongs to the sender.
    sltest::Recorder recorder({&g_EventMsgBoxShow});
    recorder.onMessage = [&](RWS::CMsg& msg) { asked.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pcKey); };
    icon->OnIconButtonClicked(nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"DST_TUTORIAL_ASK_END"});
    EXPECT_FALSE(column.GetSideView(SIDEVIEW_TUTORIAL)->IsShow()) << "the tap opens no view";

    // State 3 takes both from the column, so the icon pointer fetched above must not be used after
    // this call.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_TUTORIAL, 3);
    EXPECT_EQ(column.GetSideIcon(SIDEICON_TUTORIAL), nullptr);
    EXPECT_EQ(column.GetSideView(SIDEVIEW_TUTORIAL), nullptr);
}

} // namespace
