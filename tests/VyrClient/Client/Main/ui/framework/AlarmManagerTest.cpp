// Alarm definitions written by the writer drive the outputs of a key.
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"

#include <functional>

namespace {

using dlgtest::MessagesFixture;
using vyr_dialogs_tools::AlarmButton;
using vyr_dialogs_tools::AlarmRecord;

struct AlarmShown {
    std::vector<std::wstring> system, notice, notify, timeFixed;
    struct Box {
        std::string key;
        std::wstring text;
        int popup, input, allowDuplicate, update;
        float time;
        std::vector<std::string> buttons;
    };
    std::vector<Box> boxes;
};

class AlarmManagerTest : public MessagesFixture
{
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSayMessage, &g_EventNotify, &g_EventTimeFixedNotify, &g_EventMsgBoxShow});
        recorder->onMessage = [this](RWS::CMsg& msg) { Collect(msg); };
    }
    void TearDown() override
    {
        recorder.reset();
        MessagesFixture::TearDown();
    }
    void Collect(RWS::CMsg& msg)
    {
        if (msg.Id == g_EventSayMessage.GetRegisteredMsgs()) {
            auto* p = static_cast<SVyrEventSayMessage*>(msg.pData);
            (std::wstring(p->pwcUserName) == L"System" ? shown.system : shown.notice).push_back(p->pwcMessage);
        } else if (msg.Id == g_EventNotify.GetRegisteredMsgs())
            shown.notify.push_back(static_cast<SVyrEventNotify*>(msg.pData)->pwcText);
        else if (msg.Id == g_EventTimeFixedNotify.GetRegisteredMsgs())
            shown.timeFixed.push_back(static_cast<SVyrEventTimeFixedNotify*>(msg.pData)->pwcText);
        else {
            auto* p = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
            AlarmShown::Box box{p->pcKey,           p->pwcText, p->bPopup, p->bInput,
                                p->bAllowDuplicate, p->bUpdate, p->fTime,  {}};
            if (p->pButtons)
                for (const auto& b : *p->pButtons)
                    box.buttons.push_back(b.strKey);
            shown.boxes.push_back(box);
        }
    }
    void Load(const std::vector<AlarmRecord>& records)
    {
        CDisplayParser parser = LoadTexts({{"DST_X", L"the x text"},
                                           {"DST_Y", L"hello %s, you have %d"},
                                           {"DST_CHAT", L"a chat line"},
                                           {"DST_MSG_BTN_OK", L"OK"}});
        EXPECT_TRUE(LoadAlarms(parser, records));
    }

    AlarmShown shown;
    std::unique_ptr<sltest::Recorder> recorder;
};

TEST_F(AlarmManagerTest, PopupBoxWithOnlyAnOkButton)
{
    Load({{"DST_X", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}}});
    CAlarmManager::GetInstance()->AlarmMessage("DST_X", 0);
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].key, "DST_X");
    EXPECT_EQ(shown.boxes[0].text, L"the x text");
    EXPECT_EQ(shown.boxes[0].popup, 1);
    EXPECT_EQ(shown.boxes[0].buttons, std::vector<std::string>{"DST_MSG_BTN_OK"});
    EXPECT_TRUE(shown.system.empty());
}

TEST_F(AlarmManagerTest, ParserCasesOfTheDefinitionFile)
{
    struct Case {
        const char* name;
        const char* text;
        bool parsed;
        bool stored;
        unsigned int type;
        std::size_t buttons;
        const char* report; // expected in the log, or null
    };
    const Case cases[] = {
        {"one group", "DST_X , 1 , 1 , 0 , 0 , 0 , 0 , 1 , DST_MSG_BTN_OK , ;", true, true, 1, 1, nullptr},
        {"comma after the tip leaves the record open", "DST_X , 1 , 1 , 0 , 0 , 0 , 0 , 1 , DST_MSG_BTN_OK , , ;", true,
         false, 0, 0, nullptr},
        {"HAS 2 adds no button", "DST_X , 1 , 1 , 0 , 0 , 0 , 0 , 2 , DST_MSG_BTN_OK , ;", true, true, 1, 0, nullptr},
        {"type 5 without buttons", "DST_X , 5 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", true, true, 5, 0, nullptr},
        {"type 0 is reported and stored", "DST_X , 0 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", true, true, 0, 0,
         "PARSE_STATE_ALARM_TYPE is invalid"},
        {"two values in TYPE stop", "DST_X , 1 2 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", false, false, 0, 0,
         "PARSE_STATE_ALARM_TYPE value input is twiced"},
        {"no display string", "DST_NOT_A_TEXT , 1 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", true, false, 0, 0, nullptr},
        {"empty id", ", 1 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", false, false, 0, 0, "PARSE_STATE_ALARM_ID is invalid"},
        {"empty type keeps 4", "DST_X , , 0 , 0 , 0 , 0 , 0 , 0 , , ;", true, true, 4, 0, nullptr},
        {"comments and two groups", "# head\nDST_X , 1 , 0 , 0 , 0 , 0 , 0 , 1 , A , TA , 1 , B , // c\n ;", true, true,
         1, 2, nullptr},
    };
    CDisplayParser parser = LoadTexts({{"DST_X", L"x"}});
    for (const Case& c : cases) {
        CAlarmManager::GetInstance()->Clear();
        rwstest::ReportCapture reports;
        EXPECT_EQ(CAlarmManager::GetInstance()->ParseText(parser, c.text, 0), c.parsed) << c.name;
        const sALARMITEM* item = CAlarmManager::GetInstance()->FindAlarm(c.text[0] == ',' ? "" : "DST_X", 0);
        EXPECT_EQ(item != nullptr, c.stored) << c.name;
        if (item && c.stored) {
            EXPECT_EQ(item->uiType, c.type) << c.name;
            EXPECT_EQ(item->listButtons.size(), c.buttons) << c.name;
        }
        if (c.report) {
            EXPECT_NE(reports.Text().find(c.report), std::string::npos) << c.name;
        }
    }
}

TEST_F(AlarmManagerTest, RecordsBeforeAStoppingErrorStay)
{
    CDisplayParser parser = LoadTexts({{"DST_X", L"x"}, {"DST_Y", L"y"}});
    EXPECT_FALSE(CAlarmManager::GetInstance()->ParseText(
        parser, "DST_X , 1 , 0 , 0 , 0 , 0 , 0 , 0 , , ;\nDST_Y , 1 1 , 0 , 0 , 0 , 0 , 0 , 0 , , ;", 0));
    EXPECT_NE(CAlarmManager::GetInstance()->FindAlarm("DST_X", 0), nullptr);
    EXPECT_EQ(CAlarmManager::GetInstance()->FindAlarm("DST_Y", 0), nullptr);
    EXPECT_FALSE(CAlarmManager::GetInstance()->ParseData(parser, "no_such.alm", 0));
}

TEST_F(AlarmManagerTest, OutputsFollowTheTypeBits)
{
    Load({{"DST_X", 0x3C, 0, 0, 0, 0, 0, {}}, {"DST_CHAT", 0, 0, 0, 0, 0, 0, {}}});
    CAlarmManager::GetInstance()->AlarmMessage("DST_X", 0);
    EXPECT_EQ(shown.system, std::vector<std::wstring>{L"the x text"});
    EXPECT_EQ(shown.notice, std::vector<std::wstring>{L"the x text"});
    EXPECT_EQ(shown.notify, std::vector<std::wstring>{L"the x text"});
    EXPECT_EQ(shown.timeFixed, std::vector<std::wstring>{L"the x text"});
    EXPECT_TRUE(shown.boxes.empty());
    shown = {};
    // Type 0 shows nothing; a key without a definition is a System line.
    CAlarmManager::GetInstance()->AlarmMessage("DST_CHAT", 0);
    EXPECT_TRUE(shown.system.empty());
    CAlarmManager::GetInstance()->AlarmMessage("DST_Y", 0);
    EXPECT_EQ(shown.system, std::vector<std::wstring>{L"hello %s, you have %d"});
}

TEST_F(AlarmManagerTest, FormattedTextsAreCheckedAndEscapedForTheBox)
{
    Load({{"DST_Y", 5, 0, 0, 0, 0, 0, {}}});
    CAlarmManager::GetInstance()->FormattedAlarmMessage("DST_Y", 0, nullptr, L"[Ana]", 3);
    EXPECT_EQ(shown.system, std::vector<std::wstring>{L"hello [Ana], you have 3"});
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].text, L"hello \xFF3B"
                                   L"Ana\xFF3D, you have 3");
    shown = {};
    // Arguments that do not fit the text show it as it stands.
    CAlarmManager::GetInstance()->FormattedAlarmMessage("DST_Y", 0, nullptr, 3, L"Ana");
    EXPECT_EQ(shown.system, std::vector<std::wstring>{L"hello %s, you have %d"});
}

// A key whose text is missing or empty shows no box, line or notice whatever its definition gives: the plain
// call logs its warning each time, the formatted calls stay silent.
TEST_F(AlarmManagerTest, AKeyWithoutTextShowsNoBoxAndThePlainCallLogsIt)
{
    CDisplayParser parser = LoadTexts({{"DST_EMPTY", L""}, {"DST_MSG_BTN_OK", L"OK"}});
    ASSERT_TRUE(LoadAlarms(parser, {{"DST_EMPTY", 0x3D, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}}}));
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    const struct {
        const char* what;
        std::string key;
        std::function<void(const std::string&)> call;
        int logged;
    } cases[] = {
        {"missing, plain, twice", "DST_ACCOUNT_SERVER_CONNECT_FAIL",
         [&](const std::string& key) {
             alarms->AlarmMessage(key);
             alarms->AlarmMessage(key);
         },
         2},
        {"empty, plain", "DST_EMPTY", [&](const std::string& key) { alarms->AlarmMessage(key); }, 1},
        {"missing, formatted", "DST_ACCOUNT_SERVER_CONNECT_FAIL",
         [&](const std::string& key) { alarms->FormattedAlarmMessage(key, 0, nullptr, 1); }, 0},
        {"empty, formatted", "DST_EMPTY",
         [&](const std::string& key) { alarms->FormattedAlarmMessage(key, 0, nullptr, 1); }, 0},
        {"empty, update", "DST_EMPTY",
         [&](const std::string& key) { alarms->UpdateFormattedAlarmMessage(key, 0, nullptr, 1); }, 0},
    };
    for (const auto& c : cases) {
        shown = {};
        rwstest::ReportCapture reports;
        c.call(c.key);
        EXPECT_TRUE(shown.boxes.empty()) << c.what;
        EXPECT_TRUE(shown.system.empty() && shown.notice.empty()) << c.what;
        EXPECT_TRUE(shown.notify.empty() && shown.timeFixed.empty()) << c.what;
        const std::string log = reports.Text();
        const std::string line = "Couldnt find text for key: " + c.key;
        int found = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++found;
        EXPECT_EQ(found, c.logged) << c.what << "\n" << log;
    }
}

// A success's result has no name and a text may come empty: neither makes an empty box, line or notice.
TEST_F(AlarmManagerTest, NoKeyOrAnEmptyTextShowsNothing)
{
    Load({{"DST_X", 0x3D, 0, 0, 0, 0, 0, {}}});
    rwstest::ReportCapture reports;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    const std::function<void()> calls[] = {
        [&] { alarms->AlarmMessage(""); },
        [&] { alarms->AlarmMessage("", 1); },
        [&] { alarms->FormattedAlarmMessage("", 1, nullptr, 500); },
        [&] { alarms->UpdateFormattedAlarmMessage("", 0, nullptr); },
        [&] { alarms->AlarmMessage(L"", 0x15, "DST_X", 0, 0, 0.0f, nullptr, nullptr); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        calls[i]();
        EXPECT_TRUE(shown.boxes.empty()) << i;
        EXPECT_TRUE(shown.system.empty()) << i;
        EXPECT_TRUE(shown.notify.empty()) << i;
    }
    EXPECT_EQ(reports.Text().find("StringID's length is zero"), std::string::npos);
    // The same calls with a key still speak.
    alarms->AlarmMessage("DST_X");
    EXPECT_EQ(shown.boxes.size(), 1u);
}

TEST_F(AlarmManagerTest, UpdatesReachOnlyBoxDefinitionsAndTimesReplace)
{
    Load({{"DST_X", 1, 0, 0, 0, 0, 0, {}}, {"DST_Y", 4, 0, 0, 0, 0, 0, {}}});
    CAlarmManager::GetInstance()->UpdateFormattedAlarmMessage("DST_Y", 0, nullptr, L"a", 1);
    EXPECT_TRUE(shown.system.empty());
    CAlarmManager::GetInstance()->UpdateFormattedAlarmMessage("DST_X", 0, nullptr);
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].update, 1);
    CAlarmManager::GetInstance()->AlarmMessage("DST_X", 0, nullptr, 10.0f);
    ASSERT_EQ(shown.boxes.size(), 2u);
    EXPECT_FLOAT_EQ(shown.boxes[1].time, 10.0f);
    // A ready text shows without any definition, duplicates allowed.
    CAlarmManager::GetInstance()->AlarmMessage(L"ready", 0x05, "DST_READY", 1, 0, 0.0f, nullptr, nullptr);
    EXPECT_EQ(shown.system.back(), L"ready");
    EXPECT_EQ(shown.boxes.back().allowDuplicate, 1);
}

} // namespace
