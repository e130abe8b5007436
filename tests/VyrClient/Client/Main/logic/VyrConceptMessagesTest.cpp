// The dialog-mode and world-concept refusal alarms, heard through the alarm link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"

namespace {

// The alarm hook captures nothing, so it reaches the list through this function. The list lives as
// long as the process and is shared by the tests.
std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    return heard;
}

// Stands in for the alarm display: it links a hook that records each key in order and leaves out
// the number passed with it. The tests call the message functions and compare the recorded keys.
class ConceptMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keys left by an earlier test would otherwise count here.
        Heard().clear();
        CVyrAlarmLink::SHooks hooks;
        hooks.pKeyAlarm = [](const std::string& key, int) { Heard().push_back(key); };
        CVyrAlarmLink::Link(hooks);
    }
    void TearDown() override { CVyrAlarmLink::UnLink(); }
};

// The position in the list is the mode: 1 and 2 share the identification alarm, and 4 to 7 share
// the chat one.
TEST_F(ConceptMessagesTest, EveryDialogModeHasItsAlarmAndOthersOnlyAssert)
{
    const std::vector<std::string> expected = {
        "DST_DIALOG_MODE_ITEM_REPAIR",   "DST_DIALOG_MODE_ITEM_IDENTIFICATION", "DST_DIALOG_MODE_ITEM_IDENTIFICATION",
        "DST_DIALOG_MODE_NARRATION",     "DST_DIALOG_MODE_CHAT_RESIZING",       "DST_DIALOG_MODE_CHAT_RESIZING",
        "DST_DIALOG_MODE_CHAT_RESIZING", "DST_DIALOG_MODE_CHAT_RESIZING",
    };
    for (int mode = 0; mode <= 7; ++mode)
        Logic_DialogModeMessage(mode);
    EXPECT_EQ(Heard(), expected);
    // Capturing starts after the valid modes, so the text found below comes from the two calls
    // outside the range. Neither adds a key.
    rwstest::ReportCapture reports;
    Logic_DialogModeMessage(8);
    Logic_DialogModeMessage(-1);
    EXPECT_EQ(Heard().size(), expected.size());
    EXPECT_NE(reports.Text().find("Wrong dialog mode : 8"), std::string::npos);
}

TEST_F(ConceptMessagesTest, TheActiveConceptOfAGradeNamesItsRefusal)
{
    // The function takes only a grade and finds the concept object by itself, so it has to cope
    // with there being none.
    EXPECT_EQ(Logic_GetWarnningWorldConceptActionMessageIndex(0x10000), "") << "no world concept object";
    CQelWorldConcept concepts;
    // The tutorial's maker is linked before the concept is added below.
    CQelWorldConceptTutorial::LinkMaker();
    Logic_WarnningWorldConceptActionMessage(0x10000);
    EXPECT_TRUE(Heard().empty()) << "nothing active";
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    EXPECT_EQ(Logic_GetWarnningWorldConceptActionMessageIndex(0x10000), "DST_WORLD_CONCEPT_TUTORIAL");
    EXPECT_EQ(Logic_GetWarnningWorldConceptActionMessageIndex(0x20000), "") << "another grade";
    // 0x30000 has the bits of both grades, yet it does not match the active 0x10000: a grade is
    // compared as a whole and not as a mask.
    EXPECT_EQ(Logic_GetWarnningWorldConceptActionMessageIndex(0x30000), "") << "not a grade";
    Logic_WarnningWorldConceptActionMessage(0x10000);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"DST_WORLD_CONCEPT_TUTORIAL"}));
}

} // namespace
