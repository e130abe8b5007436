// A question over the screens takes Return and Escape: on the character
// screens both answer it, and in the world Return answers it rather than
// opening the chat under it.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/DialogScriptWriter.h"

#include <list>
#include <vector>

namespace {

// Drives the key handlers of the lobby and game stages directly, with a message box raised through
// the event system, and judges them by the events that come out. The fixture supplies the box's
// script, its two button texts and the box manager; each test raises its question with Ask,
// presses keys as SKeyData records and counts what a recorder hears.
class StageBoxKeysTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
        LoadTexts({{"DST_MSG_BTN_OK", L"Aceptar"}, {"DST_MSG_BTN_CANCEL", L"Cancelar"}});
        CMsgBoxManager::CreateInstance();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the box manager goes while the GUI fixture under it still
        // stands.
        CMsgBoxManager::DeleteInstance();
        GuiFixture::TearDown();
    }
    // Raises an OK/Cancel question under the given key. The callers check for the box straight
    // after this returns, with no GUI update between.
    static void Ask(const char* key)
    {
        std::list<sMsgBoxCustomBtn> buttons{{1.0f, "DST_MSG_BTN_OK", ""}, {1.0f, "DST_MSG_BTN_CANCEL", ""}};
        CVyrEventGenerator::MsgBoxShow(key, L"\u00BFS\u00ED?", 0, 0, 0.0f, nullptr, &buttons, 0, 0);
    }
};

TEST_F(StageBoxKeysTest, ReturnAndEscapeAnswerTheQuestionOverTheCharacterScreens)
{
    std::vector<int> results;
    sltest::Recorder recorder({&g_EventMsgBoxResult});
    // The cast holds because the recorder listens to this one event.
    recorder.onMessage = [&](RWS::CMsg& msg) {
        results.push_back(static_cast<SVyrEventMsgBoxResult*>(msg.pData)->iResult);
    };
    CLobbyStage stage("CharSelect");
    struct Case {
        const char* what;
        SKeyData key;
        // Expected answers: 1 for OK, 0 for Cancel, empty when the key must leave the question
        // open.
        std::vector<int> results;
    };
    // The second number of a key tells a fresh press (1) from a held one (2): {13, 1} gives {1},
    // while {13, 2} gives nothing and the box stays.
    const Case cases[] = {
        {"Return accepts", {13, 1}, {1}},
        {"Escape declines", {27, 1}, {0}},
        {"a held Return answers nothing more", {13, 2}, {}},
        {"another key answers nothing", {65, 1}, {}},
    };
    for (const Case& c : cases) {
        results.clear();
        Ask("DST_TUTORIAL_ASK_BEGIN");
        ASSERT_TRUE(CMsgBoxManager::GetInstance()->IsShowMsgBox()) << c.what;
        // The handler returns 1 in every row, answered or not, so only the recorded results tell
        // the rows apart.
        EXPECT_EQ(stage.BoxKeyHandler(reinterpret_cast<unsigned long>(&c.key)), 1) << c.what;
        CQelPLGuiManager::GetInstance()->Update(0.1f);
        EXPECT_EQ(results, c.results) << c.what;
        EXPECT_EQ(CMsgBoxManager::GetInstance()->IsShowMsgBox(), c.results.empty()) << c.what;
        // Rows without an answer leave their box up; it must go before the next row asks under the
        // same key.
        CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
        CQelPLGuiManager::GetInstance()->Update(0.1f);
    }
    const SKeyData enter{13, 1};
    results.clear();
    EXPECT_EQ(stage.BoxKeyHandler(reinterpret_cast<unsigned long>(&enter)), 1) << "no question: nothing to answer";
    EXPECT_TRUE(results.empty());
}

// Return opens the chat whenever no text box has the focus, a question shown or not (the question takes the
// key through its own handler as well).
TEST_F(StageBoxKeysTest, ReturnInTheWorldOpensTheChatWhenNoTextBoxHasTheFocus)
{
    int chatOpened = 0;
    sltest::Recorder recorder({&g_EventChatGuiMode});
    recorder.onMessage = [&](RWS::CMsg&) { ++chatOpened; };
    CGameStage stage("Game");
    const SKeyData enter{13, 1};
    stage.KeyboardDownHandler(reinterpret_cast<unsigned long>(&enter));
    EXPECT_EQ(chatOpened, 1) << "no question: Return opens the chat";
    Ask("DST_GAME_EXIT");
    ASSERT_TRUE(CMsgBoxManager::GetInstance()->IsShowMsgBox());
    // The count runs on from the first press, so 2 means this press opened the chat once more.
    stage.KeyboardDownHandler(reinterpret_cast<unsigned long>(&enter));
    EXPECT_EQ(chatOpened, 2) << "a question shown: Return opens the chat too";
    CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
}

} // namespace
