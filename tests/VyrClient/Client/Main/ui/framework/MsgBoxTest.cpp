// Message boxes through their request and answer messages: one answer per box,
// de-duplication, the popup stack, time-outs on a fixed step, deletions from outside.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CFontManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CInputBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

namespace {

// A copy of one answer message, taken while the message is handled, so a test can still read it
// once the box and its data are gone. An answer that carries no data leaves firstWord at 0 and
// text empty.
struct MsgBoxAnswer {
    int result;
    std::string key;
    std::uint32_t firstWord;
    std::wstring text;
};

// Tests send requests through CVyrEventGenerator and read the effect at both ends: the boxes the
// manager holds, and the answers that come back as g_EventMsgBoxResult messages. Each test starts
// with a new manager and an empty answer list.
class MsgBoxTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The page goes into the working directory as a file, so it has to be there before the
        // first request. The test of refused requests deletes gui/MsgBox.frm again to make a box
        // fail to load.
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
        // The two time texts are put together for a timed box: a question with 4 seconds left
        // reads "question (quedan 4 s)". The test of the remaining time counts characters in that
        // result, so changing these texts changes its offset too.
        LoadTexts({{"DST_MSG_BTN_OK", L"OK"},
                   {"DST_MSG_BTN_CANCEL", L"Cancel"},
                   {"DST_MSG_BOX_TITLE", L"Notice"},
                   {"DST_MSG_REMAIN_TIME", L" (quedan %s)"},
                   {"DST_TIME_SECOND", L" s"},
                   {"DST_MSG_MUST_INPUT_MESSAGE", L"Type something"},
                   {"DST_BTN_A", L"A"},
                   {"DST_BTN_B", L"B"},
                   {"DST_BTN_C", L"C"}});
        CMsgBoxManager::CreateInstance();
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxResult});
        // Runs inside the sending of the answer, so everything the message points at is copied
        // here. The tests compare the copies much later, often after the box was removed.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            auto* p = static_cast<SVyrEventMsgBoxResult*>(msg.pData);
            MsgBoxAnswer a{p->iResult, p->pcKey, 0, {}};
            // A request made without data can give an answer without data, so the pointer is
            // tested before it is read.
            if (p->pData) {
                // Reads back the same four bytes that Data() writes, by memcpy because the key
                // data is a plain byte buffer.
                std::memcpy(&a.firstWord, p->pData->acKeyData, 4);
                if (p->pData->pwcText)
                    a.text = p->pData->pwcText;
            }
            answers.push_back(a);
        };
    }
    void TearDown() override
    {
        // The recorder goes first: its callback writes into this fixture's answers, and whatever
        // the manager sends while it is taken down should not be recorded.
        recorder.reset();
        CMsgBoxManager::DeleteInstance();
        GuiFixture::TearDown();
    }
    // Every button gets the shown value 1.0, since a value of 0 creates no button. The key decides
    // the kind: the OK and Cancel keys give the box's own two buttons, other keys give custom
    // ones.
    static std::list<sMsgBoxCustomBtn> Buttons(std::initializer_list<const char*> keys)
    {
        std::list<sMsgBoxCustomBtn> list;
        for (const char* k : keys)
            list.push_back({1.0f, k, ""});
        return list;
    }
    // Marks a request with a number in the first four bytes of its key data. Finding that number
    // as firstWord in an answer proves whose data the answer carries.
    static sMsgBoxData Data(std::uint32_t first)
    {
        sMsgBoxData d;
        std::memcpy(d.acKeyData, &first, 4);
        return d;
    }
    // Sends the request as the game does, then looks the box up by its key. The result is null
    // when no box was made. When a duplicate was refused it is the box already there, and with
    // several boxes under one key it is the last one found. The manager owns the box: the pointer
    // must not be used after the Frame() that removes it.
    CMsgBoxGui* Show(const char* key, std::list<sMsgBoxCustomBtn> buttons, int popup = 0, float time = 0.0f,
                     sMsgBoxData* data = nullptr, int input = 0, int allowDuplicate = 0, int update = 0)
    {
        // The button list is taken by value so that its address is good for the length of this
        // call, even when the caller passed a temporary.
        CVyrEventGenerator::MsgBoxShow(key, L"question", popup, input, time, data, &buttons, allowDuplicate, update);
        return CMsgBoxManager::GetInstance()->GetMsgBox(key);
    }
    // One update of the whole gui. Answered boxes are removed here and time limits run down here,
    // so a test that expects a box to be gone calls it first.
    void Frame(float seconds = 1.0f / 30) { CQelPLGuiManager::GetInstance()->Update(seconds); }
    // Counts normal boxes and popups together. An answered box still counts until the next update
    // removes it.
    std::size_t BoxCount() const
    {
        return CMsgBoxManager::GetInstance()->GetNormalBoxes().size() +
               CMsgBoxManager::GetInstance()->GetPopupBoxes().size();
    }

    std::vector<MsgBoxAnswer> answers;
    std::unique_ptr<sltest::Recorder> recorder;
};

TEST_F(MsgBoxTest, ABoxAnswersExactlyOnceAndGoesAtItsNextUpdate)
{
    sMsgBoxData data = Data(77);
    CMsgBoxGui* box = Show("DST_Q", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 0, 0.0f, &data);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShow());
    EXPECT_EQ(box->GetBoxWidth(), 560);
    // The first click decides. Without the guard the second OK would add another yes, and Cancel
    // would follow it with a no for the same question.
    box->OnClickedOk();
    box->OnClickedOk();
    box->OnClickedCancel();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 1);
    EXPECT_EQ(answers[0].key, "DST_Q");
    EXPECT_EQ(answers[0].firstWord, 77u);
    // The box outlives its answer until the next update, because the click handler is still
    // running inside it when the answer is sent.
    EXPECT_EQ(BoxCount(), 1u);
    Frame();
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MsgBoxTest, ADuplicateIsRefusedWithItsOwnDataOrRefreshesTheBox)
{
    sMsgBoxData first = Data(1);
    sMsgBoxData second = Data(2);
    Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, &first);
    // Same key, with neither allowDuplicate nor update set, so the request is refused. The caller
    // still gets a no, and it carries the data of the refused request (2), not that of the open
    // box (1).
    Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, &second);
    EXPECT_EQ(BoxCount(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_EQ(answers[0].firstWord, 2u);
    sMsgBoxData third = Data(3);
    // With update set the request changes the open box instead: text and data are replaced and no
    // second box appears. The button list may be null here.
    CVyrEventGenerator::MsgBoxShow("DST_Q", L"newer", 0, 0, 0.0f, &third, nullptr, 0, 1);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_Q");
    EXPECT_EQ(box->GetText(), L"newer");
    std::uint32_t stored = 0;
    std::memcpy(&stored, box->GetData().acKeyData, 4);
    EXPECT_EQ(stored, 3u);
    EXPECT_EQ(BoxCount(), 1u);
}

TEST_F(MsgBoxTest, ThreePopupsDimEveryOtherBoxAndRestoreInTurn)
{
    // One normal box and three popups. The popup opened last is the front one, and the others,
    // popups or not, lie under it.
    CMsgBoxGui* normal = Show("DST_N", Buttons({"DST_MSG_BTN_OK"}));
    CMsgBoxGui* p1 = Show("DST_P1", Buttons({"DST_MSG_BTN_OK"}), 1);
    CMsgBoxGui* p2 = Show("DST_P2", Buttons({"DST_MSG_BTN_OK"}), 1);
    CMsgBoxGui* p3 = Show("DST_P3", Buttons({"DST_MSG_BTN_OK"}), 1);
    // Dimming sets the alpha to 100 and does not add up: the normal box lies under three popups
    // and reads the same as the one directly behind the front.
    for (CMsgBoxGui* b : {normal, p1, p2})
        EXPECT_EQ(b->GetRoot()->GetAlpha(), 100);
    EXPECT_EQ(p3->GetRoot()->GetAlpha(), 255);
    // One dimming panel shows at a time, that of the front popup. Two at once would darken the
    // screen twice.
    EXPECT_TRUE(p3->GetDimmingPanel().IsShow());
    EXPECT_FALSE(p2->GetDimmingPanel().IsShow());
    // Popups sit in a higher priority band than normal boxes, so a normal box stays behind an open
    // popup.
    EXPECT_EQ(p3->GetRoot()->GetPriority(), 56000);
    EXPECT_EQ(normal->GetRoot()->GetPriority(), 55000);
    p3->OnClickedOk();
    Frame();
    // With the front gone the next popup takes over its full alpha and its dimming panel. The
    // normal box stays dimmed because popups remain.
    EXPECT_EQ(p2->GetRoot()->GetAlpha(), 255);
    EXPECT_TRUE(p2->GetDimmingPanel().IsShow());
    EXPECT_EQ(normal->GetRoot()->GetAlpha(), 100);
    // Deleting a popup that is not the front changes nothing else.
    CMsgBoxManager::GetInstance()->DeleteMsgBox("DST_P1");
    EXPECT_EQ(p2->GetRoot()->GetAlpha(), 255);
    EXPECT_EQ(normal->GetRoot()->GetAlpha(), 100);
    // DST_P1 was deleted above, so this is the last popup, and its removal gives the normal box
    // its full alpha back.
    p2->OnClickedOk();
    Frame();
    EXPECT_EQ(normal->GetRoot()->GetAlpha(), 255);
}

TEST_F(MsgBoxTest, AConceptsEndDeletesOnlyItsOwnBoxes)
{
    const char* const keys[] = {"DST_NPC_SERVER_MSG_SHUTDOWN_NOTICE", "DST_REGEN_PLAYER_VUR", "DST_QWXJ_LEAVE_QWXJ"};
    struct Case {
        EWorldPlayConcept worldConcept;
        std::uint32_t state;
        const char* deleted; // null: none
    };
    // State 3 is the one that deletes in this table. Three concepts share the shutdown notice's
    // key, two have a key of their own, and the last row shows a concept that has no box to delete
    // even in state 3.
    const Case cases[] = {
        {WORLD_PLAY_TUTORIAL, 3, "DST_NPC_SERVER_MSG_SHUTDOWN_NOTICE"},
        {WORLD_PLAY_PARTY_DUNGEON, 3, "DST_NPC_SERVER_MSG_SHUTDOWN_NOTICE"},
        {WORLD_PLAY_ZQH, 3, "DST_NPC_SERVER_MSG_SHUTDOWN_NOTICE"},
        {WORLD_PLAY_TIME_MACHINE, 3, "DST_REGEN_PLAYER_VUR"},
        {WORLD_PLAY_QWXJ, 3, "DST_QWXJ_LEAVE_QWXJ"},
        {WORLD_PLAY_TIME_MACHINE, 2, nullptr},
        {WORLD_PLAY_TUTORIAL, 1, nullptr},
        {WORLD_PLAY_DOJO_SCRAMBLE, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.worldConcept << " state " << c.state);
        for (const char* key : keys)
            Show(key, Buttons({"DST_MSG_BTN_OK"}));
        CQelSLEventGenerator::ChangeWorldConceptState(c.worldConcept, c.state);
        for (const char* key : keys) {
            // The null test comes first, because comparing a std::string with a null pointer is
            // undefined.
            const bool gone = c.deleted && std::string(key) == c.deleted;
            EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox(key) == nullptr, gone) << key;
        }
        // Clears the boxes that the case left open. Otherwise the next case's requests would be
        // refused as duplicates and it would be checking old boxes.
        CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
    }
}

TEST_F(MsgBoxTest, OneKeyInBothListsIsFoundNormalFirstAndThePopupLast)
{
    CMsgBoxGui* normal = Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}));
    // A popup with the same key is let in because allowDuplicate is 1. The two boxes then live in
    // different lists under one key.
    CVyrEventGenerator::MsgBoxShow("DST_Q", L"again", 1, 0, 0.0f, nullptr, nullptr, 1, 0);
    ASSERT_EQ(CMsgBoxManager::GetInstance()->GetPopupBoxes().size(), 1u);
    CMsgBoxGui* popup = CMsgBoxManager::GetInstance()->GetPopupBoxes().front();
    std::list<CMsgBoxGui*> found;
    // The list collects every match in the order searched, normal boxes before popups, while the
    // return value is the last match. A caller that asks for a single box therefore gets the
    // popup.
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox("DST_Q", &found), popup);
    EXPECT_EQ(found, (std::list<CMsgBoxGui*>{normal, popup}));
    CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox("DST_Q"), nullptr);
}

TEST_F(MsgBoxTest, TimeOutsOnAFixedStep)
{
    struct Case {
        const char* name;
        std::list<sMsgBoxCustomBtn> buttons;
        int input;
        std::wstring typed;
        int result; // -1: no answer yet
    };
    // When the time runs out a box answers yes if OK is its one button and no required input is
    // empty. Every other row answers no, so silence does not agree to a question that offered a
    // Cancel.
    const Case cases[] = {
        {"ok and cancel answer no", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 0, L"", 0},
        {"ok alone answers yes", Buttons({"DST_MSG_BTN_OK"}), 0, L"", 1},
        {"ok with an empty required input answers no", Buttons({"DST_MSG_BTN_OK"}), 1, L"", 0},
        {"ok with a typed input answers yes", Buttons({"DST_MSG_BTN_OK"}), 1, L"typed", 1},
        {"no buttons still answer no", {}, 0, L"", 0},
    };
    for (const Case& c : cases) {
        answers.clear();
        // Each case uses the same key again, so the box of the case before has to be gone by now.
        // The last Frame() of the loop sees to that.
        CMsgBoxGui* box = Show("DST_TIMED", c.buttons, 0, 10.0f, nullptr, c.input);
        ASSERT_NE(box, nullptr) << c.name;
        box->SetInputText(c.typed);
        // 270 steps of 1/30 s make 9 s, one second short of the limit: nothing may be answered
        // yet.
        for (int i = 0; i < 9 * 30; ++i)
            Frame(1.0f / 30);
        EXPECT_TRUE(answers.empty()) << c.name;
        // 301 steps in all, a little over 10 s. The one step beyond 300 takes up the rounding of
        // 1/30 in float.
        for (int i = 0; i < 31; ++i)
            Frame(1.0f / 30);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].result, c.result) << c.name;
        Frame();
        EXPECT_EQ(BoxCount(), 0u) << c.name;
    }
}

TEST_F(MsgBoxTest, TheRemainingTimeIsReLaidOnlyWhenItsSecondChanges)
{
    CMsgBoxGui* box = Show("DST_TIMED", Buttons({"DST_MSG_BTN_CANCEL"}), 0, 5.0f);
    const int before = box->GetTextLayouts();
    for (int i = 0; i < 30; ++i)
        Frame(1.0f / 30);
    // One second has passed, so the number shown changes once, or twice where rounding falls
    // badly. Laying the text out every frame would give 30.
    EXPECT_LE(box->GetTextLayouts() - before, 2);
    // The remaining time never breaks over two lines: its spaces do not break.
    const std::wstring shown = box->GetShownText();
    // The space before the bracket is an ordinary one, so a line may break there; inside the
    // bracket the spaces are U+00A0.
    const std::size_t remain = shown.find(L"question (quedan\u00A0");
    ASSERT_NE(remain, std::wstring::npos);
    // The searched piece is 17 characters long (8 for the word, a space, the bracket, 6 for
    // "quedan", the fixed space), so what follows starts at the number.
    const std::wstring time = shown.substr(remain + 17);
    EXPECT_EQ(time.find(L' '), std::wstring::npos);
    EXPECT_TRUE(time.ends_with(L"\u00A0s)")) << time.size();
}

TEST_F(MsgBoxTest, BoxesDeletedFromOutsideAnswerNoOnce)
{
    sMsgBoxData data = Data(9);
    Show("DST_REGEN_PLAYER_VUR", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, &data);
    Show("DST_OTHER", Buttons({"DST_MSG_BTN_OK"}));
    RWS::CMsg revival(g_EventSobRevivalNotify, nullptr);
    std::uint32_t dummy = 0;
    revival.pData = &dummy;
    // The revival notice deletes the one box that asks about it. That box had no answer yet, so
    // its asker hears no with its own data, 9, and DST_OTHER stays open.
    RWS::_SendMsg(revival);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].key, "DST_REGEN_PLAYER_VUR");
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_EQ(answers[0].firstWord, 9u);
    RWS::CMsg change(g_EventGameServerChangeOut, &dummy);
    // Leaving the game server deletes what is left. No update is needed for it: outside an answer
    // a deletion takes effect at once. The second answer belongs to DST_OTHER, so the first box
    // was not answered again.
    RWS::_SendMsg(change);
    EXPECT_EQ(BoxCount(), 0u);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].key, "DST_OTHER");
}

TEST_F(MsgBoxTest, RefusedRequestsAnswerNoAndDisconnectedOnesToo)
{
    sMsgBoxData data = Data(5);
    // A request without a key cannot become a box, yet it is answered, so a caller waiting for the
    // result is not left hanging.
    CVyrEventGenerator::MsgBoxShow(nullptr, L"no key", 0, 0, 0.0f, &data, nullptr, 0, 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 0);
    global->m_bDisconnected = 1;
    CVyrEventGenerator::MsgBoxShow("DST_Q", L"x", 0, 0, 0.0f, &data, nullptr, 0, 0);
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(answers.size(), 2u);
    // Has to be reset before the next request, which would otherwise be refused for the lost
    // connection and never get as far as loading the page.
    global->m_bDisconnected = 0;
    // A message box page that does not load makes no box, and the request hears no.
    std::filesystem::remove("gui/MsgBox.frm");
    CVyrEventGenerator::MsgBoxShow("DST_Q", L"x", 0, 0, 0.0f, &data, nullptr, 0, 0);
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(answers.size(), 3u);
}

// Deletes boxes by key from inside the answer, as a dialog reacting to its question does.
class MsgBoxDeleter : public RWS::CEventHandler
{
public:
    MsgBoxDeleter() { LinkMsg(g_EventMsgBoxResult, nullptr, 0x9000); }
    // The handler lives on a test's stack, so the link must end with it. A later answer would
    // otherwise call a destroyed object.
    ~MsgBoxDeleter() override { UnLinkMsg(g_EventMsgBoxResult); }
    // Deletes by key whatever the answer was, so it hits both the box that is sending the answer
    // at that moment and the other box under the same key.
    void HandleEvents(RWS::CMsg&) override { CMsgBoxManager::GetInstance()->DeleteMsgBox("DST_Q"); }
};

TEST_F(MsgBoxTest, DeletionsDuringAnAnswerWaitForTheNextUpdate)
{
    CMsgBoxGui* box = Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}));
    // allowDuplicate is 1, so two normal boxes now share the key.
    Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, nullptr, 0, 1);
    EXPECT_EQ(BoxCount(), 2u);
    MsgBoxDeleter deleter;
    box->OnClickedOk(); // under the sanitizers a box freed inside its own answer fails here
    EXPECT_EQ(BoxCount(), 2u);
    Frame();
    EXPECT_EQ(BoxCount(), 0u);
    // The clicked box answered yes; the other, deleted unanswered inside that answer, no.
    ASSERT_EQ(answers.size(), 2u);
    // The sum leaves the order of the two answers open: one yes and one no make 1 either way.
    EXPECT_EQ(answers[0].result + answers[1].result, 1);
}

TEST_F(MsgBoxTest, WidthsLayoutCustomButtonsAndPasswordKeys)
{
    CMsgBoxGui* three = Show("DST_THREE", Buttons({"DST_BTN_A", "DST_BTN_B", "DST_BTN_C"}));
    // A row of three buttons needs the wide box. One or two buttons keep it at 560.
    EXPECT_EQ(three->GetBoxWidth(), 704);
    EXPECT_EQ(three->GetCustomButtons().size(), 3u);
    CMsgBoxGui* two = Show("DST_TWO", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}));
    EXPECT_EQ(two->GetBoxWidth(), 560);
    // The OK button leads the row, 24 pixels before the Cancel button, both centred.
    const CRectangle ok = two->GetOkButton()->GetPosition();
    const CRectangle cancel = two->GetCancelButton()->GetPosition();
    // The row is 464 wide, which leaves 48 pixels on each side. Taking off the gap of 24, the two
    // buttons share 440.
    EXPECT_EQ(ok.left, (560 - 464) / 2);
    EXPECT_EQ(cancel.left, ok.right + 24);
    // The text display is at least 100 high and the next row starts 86 below that height, at 186.
    EXPECT_EQ(two->GetButtonsTop(), 100 + 86);
    // The height is the buttons' top, but at least 210, plus 90. Here 186 is raised to 210, which
    // gives 300; with an input row the top is 264 and the height 354.
    EXPECT_EQ(two->GetRoot()->GetHeight(), 300);
    CMsgBoxGui* input = Show("DST_LOBBY_DEL_CHARACTER", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, nullptr, 1);
    EXPECT_TRUE(input->IsInputPassword());
    // The input takes the place the buttons have in a box without one, and pushes them down by 78.
    EXPECT_EQ(input->GetInputTop(), 186);
    EXPECT_EQ(input->GetButtonsTop(), 264);
    EXPECT_EQ(input->GetRoot()->GetHeight(), 354);
    // A shown value of exactly 0 creates no button.
    std::list<sMsgBoxCustomBtn> hidden{{0.0f, "DST_MSG_BTN_OK", ""}, {1.0f, "DST_MSG_BTN_CANCEL", ""}};
    CMsgBoxGui* none = Show("DST_NONE", hidden);
    EXPECT_FALSE(none->GetOkButton()->IsVisible());
    EXPECT_TRUE(none->GetCancelButton()->IsVisible());
    // An empty required input shows the must-input alarm and does not answer.
    input->OnClickedOk();
    EXPECT_TRUE(answers.empty());
    input->SetInputText(L"secret");
    input->OnClickedOk();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, L"secret");
    // A custom button answers yes with its key and leaves an ordinary box open.
    three->OnClickedCustomBtn(three->GetCustomButtons().front()->pButton);
    ASSERT_EQ(answers.size(), 2u);
    // The text field of the answer carries the key of the pressed button, which is how the asker
    // tells custom choices apart.
    EXPECT_EQ(answers[1].text, L"DST_BTN_A");
    EXPECT_FALSE(three->IsAnswered());
}

TEST_F(MsgBoxTest, BoxesKeepTheirRelativePlaceOnAResize)
{
    CMsgBoxGui* box = Show("DST_Q", Buttons({"DST_MSG_BTN_OK"}));
    // A quarter across and half down the 1024 by 768 screen. The new size doubles both sides, so
    // the box must land at 512, 768 to keep that place.
    box->SetPosition(256, 384);
    SQelPLEventResize resize{2048, 1536, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(box->GetPosition().left, 512);
    EXPECT_EQ(box->GetPosition().top, 768);
}

} // namespace

namespace {

TEST_F(MsgBoxTest, TheInputBoxMasksCarriesAndReturnsTheAnswer)
{
    struct Case {
        const char* key;
        bool masked;
    };
    const Case cases[] = {{"DST_LOBBY_DEL_CHARACTER", true}, {"DST_LOBBY_RECOVERY_CHAR", true}, {"DST_ASK", false}};
    for (const Case& c : cases) {
        answers.clear();
        CMsgBoxGui* box = Show(c.key, Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 0, 0.0f, nullptr, 1);
        ASSERT_NE(box, nullptr) << c.key;
        gui::CInputBox* input = box->GetInputBox();
        EXPECT_TRUE(input->IsVisible()) << c.key;
        EXPECT_EQ(input->GetLength(), 0) << c.key;
        input->SetText(L"Kaelen");
        // A masked input must show something else than what was typed, and an open one exactly
        // that, so the comparison itself has to equal the flag.
        EXPECT_EQ(input->GetDisplayText() != L"Kaelen", c.masked) << c.key;
        // The return key answers as OK does, with the typed text.
        input->SigReturnPressed().Call();
        ASSERT_EQ(answers.size(), 1u) << c.key;
        EXPECT_EQ(answers[0].result, 1) << c.key;
        EXPECT_EQ(answers[0].text, L"Kaelen") << c.key;
        Frame();
    }
    // A new box starts with an empty input, so an old answer is never sent again.
    answers.clear();
    CMsgBoxGui* again = Show("DST_ASK", Buttons({"DST_MSG_BTN_OK"}), 0, 0.0f, nullptr, 1);
    // The key was used a moment ago with a typed name. If that text had survived, return would
    // send it; with the input empty the box refuses and stays open.
    again->GetInputBox()->SigReturnPressed().Call();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(again->IsAnswered());
}

TEST_F(MsgBoxTest, TheQuestionsRowsGrowTheBox)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    vyr_guiscript::GuiFontTableWriter table;
    gui_test::AddGameFonts(table);
    gui_test::LayOutGameFonts(table);
    // The fixture's fonts are replaced by real ones, because the rows of a text can be counted
    // only when its glyphs have sizes.
    gui::g_FontMgr.Terminate();
    ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    std::wstring question;
    for (int i = 0; i < 12; ++i)
        question += L"The channel you asked for is full, wait a moment or choose another one.[br]";
    std::list<sMsgBoxCustomBtn> buttons = Buttons({"DST_MSG_BTN_OK"});
    CVyrEventGenerator::MsgBoxShow("DST_LONG", question.c_str(), 0, 1, 0.0f, nullptr, &buttons, 0, 0);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_LONG");
    ASSERT_NE(box, nullptr);
    const int h = box->GetHtmlDisplay()->GetHeight();
    EXPECT_GT(h, 100);
    EXPECT_LE(box->GetHtmlDisplay()->GetWidth(), 560 - 56);
    // The rows below follow the display's real height h instead of the least height of 100: input
    // at h + 86, buttons 78 further down at h + 164.
    EXPECT_EQ(box->GetInputTop(), h + 86);
    EXPECT_EQ(box->GetInputBox()->GetPosition().top, h + 96);
    EXPECT_EQ(box->GetButtonsTop(), h + 164);
    // The floor of 210 has no effect here, since h is above 100 and h + 164 is above 264. It
    // counts for short boxes without an input.
    EXPECT_EQ(box->GetRoot()->GetHeight(), std::max(h + 164, 210) + 90);
    // A short question keeps the display's least height.
    CVyrEventGenerator::MsgBoxShow("DST_SHORT", L"Leave?", 0, 0, 0.0f, nullptr, &buttons, 0, 0);
    CMsgBoxGui* shortBox = CMsgBoxManager::GetInstance()->GetMsgBox("DST_SHORT");
    ASSERT_NE(shortBox, nullptr);
    EXPECT_EQ(shortBox->GetHtmlDisplay()->GetHeight(), 100);
    EXPECT_EQ(shortBox->GetRoot()->GetHeight(), 300);
    // The boxes go before the fonts their texts were laid out with. TearDown() deletes the manager
    // once more, so that call has to work with none there.
    CMsgBoxManager::DeleteInstance();
    gui::g_FontMgr.Terminate();
}

} // namespace

namespace {

TEST_F(MsgBoxTest, ReturnAndEscapeAnswerTheBoxAsItsButtonsAllow)
{
    struct Case {
        const char* name;
        std::list<sMsgBoxCustomBtn> buttons;
        int input;
        bool accept;
        int result; // -1: no answer, the box stays
    };
    // Escape takes Cancel, or the lone OK of a notice, and otherwise closes the box with a no.
    // Return takes the OK or the lone Cancel, but does not choose between custom buttons or step
    // over an empty required input.
    const Case cases[] = {
        {"return takes ok", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 0, true, 1},
        {"escape takes cancel", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 0, false, 0},
        {"escape on a notice takes its ok", Buttons({"DST_MSG_BTN_OK"}), 0, false, 1},
        {"return on a lone cancel takes it", Buttons({"DST_MSG_BTN_CANCEL"}), 0, true, 0},
        {"a box without buttons answers return", {}, 0, true, 1},
        {"a box without buttons answers escape", {}, 0, false, 1},
        {"custom choices wait for a click on return", Buttons({"DST_BTN_A", "DST_BTN_B"}), 0, true, -1},
        {"custom choices close on escape", Buttons({"DST_BTN_A", "DST_BTN_B"}), 0, false, 0},
        {"an empty required input refuses return", Buttons({"DST_MSG_BTN_OK"}), 1, true, -1},
        {"an empty required input closes on escape", Buttons({"DST_MSG_BTN_OK"}), 1, false, 0},
    };
    for (const Case& c : cases) {
        answers.clear();
        ASSERT_NE(Show("DST_KEYED", c.buttons, 0, 0.0f, nullptr, c.input), nullptr) << c.name;
        // True means that a box took the key, not that it answered: the rows with -1 return true
        // as well. With no box open the result is false.
        EXPECT_TRUE(CMsgBoxManager::GetInstance()->AnswerTopBox(c.accept)) << c.name;
        Frame();
        if (c.result < 0) {
            EXPECT_TRUE(answers.empty()) << c.name;
            EXPECT_EQ(BoxCount(), 1u) << c.name;
            // This box refused the key and is still open, so it is removed by hand. The no that
            // this may send is cleared at the start of the next case.
            CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
            Frame();
            continue;
        }
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].result, c.result) << c.name;
        EXPECT_EQ(BoxCount(), 0u) << c.name;
    }
    EXPECT_FALSE(CMsgBoxManager::GetInstance()->AnswerTopBox(false));
}

TEST_F(MsgBoxTest, EveryUntimedBoxCanBeClosed)
{
    CMsgBoxGui* bare = Show("DST_BARE", {});
    ASSERT_NE(bare, nullptr);
    // Without a button and without a time limit nothing could close the box, so it is given an OK.
    EXPECT_TRUE(bare->GetOkButton()->IsVisible());
    bare->OnClickedOk();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 1);
    // One that closes by itself keeps its bare look.
    CMsgBoxGui* timed = Show("DST_TIMED_BARE", {}, 0, 5.0f);
    EXPECT_FALSE(timed->GetOkButton()->IsVisible());
    // A question about something can be refused: escape does not agree to it.
    sMsgBoxData item = Data(9);
    // This request carries data, and it gets a Cancel next to the OK. As a popup it also lies
    // above the two boxes opened before, so the escape below reaches it first.
    CMsgBoxGui* question = Show("DST_BARE_QUESTION", {}, 1, 0.0f, &item);
    EXPECT_TRUE(question->GetOkButton()->IsVisible());
    EXPECT_TRUE(question->GetCancelButton()->IsVisible());
    answers.clear();
    ASSERT_TRUE(CMsgBoxManager::GetInstance()->AnswerTopBox(false));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].key, "DST_BARE_QUESTION");
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_EQ(answers[0].firstWord, 9u);
}

TEST_F(MsgBoxTest, KeysAnswerThePopupOnTopThenTheNewestBox)
{
    Show("DST_OLD", Buttons({"DST_MSG_BTN_OK"}));
    Show("DST_NEW", Buttons({"DST_MSG_BTN_OK"}));
    Show("DST_POP", Buttons({"DST_MSG_BTN_OK", "DST_MSG_BTN_CANCEL"}), 1);
    // The popup goes first although its list is apart from the others; then the normal boxes from
    // the newest to the oldest.
    const char* order[] = {"DST_POP", "DST_NEW", "DST_OLD"};
    for (const char* key : order) {
        answers.clear();
        ASSERT_TRUE(CMsgBoxManager::GetInstance()->AnswerTopBox(false)) << key;
        ASSERT_EQ(answers.size(), 1u) << key;
        EXPECT_EQ(answers[0].key, key);
        // Takes the answered box away, so that the next key finds the one below it.
        Frame();
    }
    EXPECT_EQ(BoxCount(), 0u);
}

} // namespace
