// The character selection screen over its written scripts: the cards from the
// lobby, the initial pick, and the Play, Delete, Log-out and drag answers.
#include "tests/VyrClient/Client/Main/ui/lobby/LobbyDialogFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

namespace {

// Runs the selection dialog over a real lobby for farm 3 filled with made-up characters. The
// Characters helper fills the lobby and then hands the dialog message 4, which makes it read the
// list again. Message and Enter call HandleEvents directly, while a recorder gathers the lobby
// events and message boxes raised in answer. The fake machine stores requests without acting on
// them, so leaving the screen shows as SELECT_EXIT in changes plus the state reserved for
// afterwards. Its static members outlive a test, which is why SetUp resets them.
struct CharSelectMachine {
    static inline int state = CHAR_STAGE_STATE_SELECT_IDLE;
    static inline int reserved = CHAR_STAGE_STATE_NONE;
    static inline std::vector<int> changes;
    static void Change(int s) { changes.push_back(s); }
    static void Reservate(int s) { reserved = s; }
    static int Current() { return state; }
    static int Reserved() { return reserved; }
};

// The tests fill this by position, so the order of the members matters: {name, 1, false, 1} sets
// rename. Members left out keep their defaults, a level 1 character with no flags.
struct CharSelectRecord {
    const char16_t* name;
    std::uint8_t level = 1;
    bool reserved = false;
    std::uint8_t rename = 0;
    std::uint8_t tutorial = 0;
};

class CharSelectTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        CharSelectMachine::state = CHAR_STAGE_STATE_SELECT_IDLE;
        CharSelectMachine::reserved = CHAR_STAGE_STATE_NONE;
        CharSelectMachine::changes.clear();
        SVyrStageStateLink link{&CharSelectMachine::Change, &CharSelectMachine::Reservate, &CharSelectMachine::Current,
                                &CharSelectMachine::Reserved};
        Vyr_LinkCharStageState(link);
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        sVYR_GAME_SERVER_FARM_INFO farm;
        // The farm is made known before it is selected, and Lobby() asks for the same number. All
        // three have to agree or the tests would fill a lobby other than the selected one.
        farm.serverFarmId = 3;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
        global->SetLobbyPacketGenerator(&lobbySender);
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelect("."));
        recorder =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventLobbyMessage, &g_EventMsgBoxShow});
        recorder->onMessage = [this](RWS::CMsg& msg) { Collect(msg); };
        dialog = new CCharSelectGui("CharSelect");
        ASSERT_EQ(dialog->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    void TearDown() override
    {
        recorder.reset();
        global->SetLobbyPacketGenerator(nullptr);
        // Taken out of the manager before it is deleted, so the manager keeps no pointer to a dead
        // dialog. The lobby manager goes after the dialog that reads from it.
        CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
        dialog->Destroy();
        delete dialog;
        CLobbyManager::DestoryInstance();
        Vyr_LinkCharStageState({});
        GuiFixture::TearDown();
    }
    // Tells two event types apart by id: whatever is not a lobby event is cast to a message box.
    // An event added to the recorder needs its own branch here, or its data would be read as the
    // wrong type. Texts are copied into strings, since the pointers belong to the sender.
    void Collect(RWS::CMsg& msg)
    {
        if (msg.Id == g_EventLobbyMessage.GetRegisteredMsgs()) {
            const auto* m = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
            lobbyEvents.emplace_back(m->byMessage, m->fValue);
        } else {
            const auto* m = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
            boxes.emplace_back(m->pcKey, m->pwcText);
        }
    }
    CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(3); }
    // Record i becomes the character with id 100 + i, and selected is an index into the same
    // order, with 255 for no selection. A name must fit the summary's fixed field, as its length
    // is not checked here.
    void Characters(const std::vector<CharSelectRecord>& records, std::uint8_t selected = 255)
    {
        // Ids are reused from call to call, so a deletion reserved by an earlier call is cancelled
        // first. Without this a later case could start with a character still marked. The range
        // covers the eight ids that a full list uses.
        for (std::uint32_t id = 100; id < 108; ++id)
            Lobby()->CancelDeleteCharacter(id);
        // Holds at least one element, so the pointer handed over is valid even for an empty list;
        // the count passed with it stays 0.
        std::vector<sPC_SUMMARY> summaries(std::max<std::size_t>(records.size(), 1));
        for (std::size_t i = 0; i < records.size(); ++i) {
            summaries[i].charId = static_cast<std::uint32_t>(100 + i);
            // Copies the characters without a terminator; the rest of the field keeps its initial
            // content.
            std::memcpy(summaries[i].awchName, records[i].name,
                        std::char_traits<char16_t>::length(records[i].name) * sizeof(char16_t));
            summaries[i].byLevel = records[i].level;
            summaries[i].bNeedNameChange = records[i].rename;
            summaries[i].bTutorialFlag = records[i].tutorial;
        }
        Lobby()->SetCharacterInfo(static_cast<std::uint8_t>(records.size()), summaries.data());
        // Reservations name characters by id, so they come after the list that brings those ids
        // in. The time is in seconds, one hour here.
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].reserved)
                Lobby()->SetReserveDeleteCharacter(static_cast<std::uint32_t>(100 + i), 3600.0f);
        Lobby()->SetSelectedCharacterIndex(selected);
        // Sent last, so the dialog reads the list, the reservations and the selection in their
        // final form.
        Message(4);
    }
    void Message(std::uint8_t type)
    {
        SVyrEventLobbyMessage data{type, 0.0f, 0};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        dialog->HandleEvents(msg);
    }
    void Enter(int state)
    {
        SVyrCharStageStateEnter data{static_cast<std::uint8_t>(state)};
        RWS::CMsg msg(g_EventCharStageStateEnter, &data);
        dialog->HandleEvents(msg);
    }
    std::wstring Card(int i) { return dialog->GetCardName(i)->GetText(); }
    std::wstring DeleteLabel() { return dialog->GetDeleteButton()->GetTextComponent()->GetText(); }
    int Top(int i) { return dialog->GetCard(i)->GetPosition().top; }

    lobbytest::SentPackets net;
    CLobbyPacketGenerator lobbySender{&net};
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::pair<int, float>> lobbyEvents;
    std::vector<std::pair<std::string, std::wstring>> boxes;
    CCharSelectGui* dialog = nullptr;
};

TEST_F(CharSelectTest, TheCardsFollowTheCharacterCount)
{
    // With no characters the create card stands alone and there is nothing to play or delete. One
    // card of 88 pixels centred in 768 starts at 340.
    Characters({});
    EXPECT_EQ(dialog->GetCardCount(), 1);
    EXPECT_EQ(Card(0), L"+  Crear personaje");
    EXPECT_EQ(Top(0), (768 - 88) / 2);
    EXPECT_FALSE(dialog->GetHighlight()->IsVisible());
    EXPECT_FALSE(dialog->GetPlayButton()->IsVisible());
    EXPECT_FALSE(dialog->GetDeleteButton()->IsVisible());
    EXPECT_TRUE(dialog->GetLogOutButton()->IsVisible());

    LoadTexts({{"DST_HUMAN_FIGHTER", L"Luchador"}});
    // Seven characters leave room for the create card as the eighth. With eight characters below,
    // the count stays at eight and the last card is a character, so creation is no longer offered.
    const std::vector<CharSelectRecord> seven(7, CharSelectRecord{u"Kael", 12});
    Characters(seven, 0);
    EXPECT_EQ(dialog->GetCardCount(), 8);
    EXPECT_EQ(Card(7), L"+  Crear personaje");
    EXPECT_EQ(dialog->GetCardLine(0)->GetText(), L"Nivel 12 - Luchador");
    EXPECT_TRUE(dialog->GetHighlight()->IsVisible());

    // Set before Characters, since message 4 is what lays the cards out again. Eight cards of 88
    // pixels make the 704 in the sum below.
    global->m_iClientHeight = 720;
    const std::vector<CharSelectRecord> eight(8, CharSelectRecord{u"Kael"});
    Characters(eight, 0);
    EXPECT_EQ(dialog->GetCardCount(), 8);
    EXPECT_EQ(Card(7), L"Kael");
    EXPECT_EQ(Top(0), 16); // (720 - 704) / 2 = 8, raised to 16
}

TEST_F(CharSelectTest, TheCreateCardLeavesForCreationAndTheSelectedCardDoesNothing)
{
    Characters({{u"Kael"}, {u"Mira"}}, 0);
    // Card 0 is already selected, so the click raises no event and the list stays empty for the
    // next check.
    dialog->OnClickTarjetaMovil(dialog->GetCard(0));
    EXPECT_TRUE(lobbyEvents.empty());
    dialog->OnClickTarjetaMovil(dialog->GetCard(1));
    ASSERT_EQ(lobbyEvents.size(), 1u);
    // Event 6 carries the chosen index as a float, hence 1.0 for the second card.
    EXPECT_EQ(lobbyEvents[0], std::make_pair(6, 1.0f));
    EXPECT_EQ(dialog->GetInfoName()->GetText(), L"Mira");
    EXPECT_EQ(dialog->GetSelectedCard(), 1);
    // Two characters take cards 0 and 1, so card 2 is the create card. It reserves the creation
    // state and asks just for the exit; the reserved state is what tells where to go next.
    dialog->OnClickTarjetaMovil(dialog->GetCard(2));
    EXPECT_EQ(CharSelectMachine::reserved, CHAR_STAGE_STATE_MAKE_ENTER);
    EXPECT_EQ(CharSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SELECT_EXIT});
}

TEST_F(CharSelectTest, PlayRefusesWithTheRightAlarmAndStopsThere)
{
    struct Case {
        CharSelectRecord record;
        std::uint8_t selected;
        const char* alarm;
    };
    // Each case holds one character and one reason to refuse: no selection, a reserved deletion, a
    // pending rename.
    const Case cases[] = {
        {{u"Kael"}, 255, "DST_LOBBY_MUST_CHOICE_CHAR"},
        {{u"Kael", 1, true}, 0, "DST_LOBBY_RESERVATED_CHAR"},
        {{u"Kael", 1, false, 1}, 0, "DST_LOBBY_CAN_NOT_USE_CHAR_UNTIL_RENAME"},
    };
    for (const Case& c : cases) {
        Characters({c.record}, c.selected);
        // A new capture for each case, so an alarm from the previous one cannot satisfy the check.
        rwstest::ReportCapture reports;
        dialog->OnClickedGameStartButton(nullptr);
        EXPECT_NE(reports.Text().find(c.alarm), std::string::npos) << c.alarm;
        // Nothing past the alarm: no read of a missing record.
        EXPECT_EQ(reports.Text().find("Not exist character"), std::string::npos) << c.alarm;
        EXPECT_TRUE(net.sent.empty());
    }
    // The same missing selection that raised the first alarm now raises none, because the button
    // is ignored before the screen is idle.
    CharSelectMachine::state = CHAR_STAGE_STATE_SELECT_ENTER;
    Characters({{u"Kael"}}, 255);
    rwstest::ReportCapture reports;
    dialog->OnClickedGameStartButton(nullptr);
    EXPECT_EQ(reports.Text().find("DST_LOBBY_MUST_CHOICE_CHAR"), std::string::npos);
}

// The touch Play button enters through the least loaded channel: a character
// whose summary carries the tutorial flag goes in without the tutorial
// question, any other is asked first.
TEST_F(CharSelectTest, PlayAsksTheTutorialQuestionOnlyWithoutTheSummarysFlag)
{
    sVYR_GAME_SERVER_CHANNEL_INFO channels[2];
    for (std::uint8_t i = 0; i < 2; ++i) {
        channels[i].serverFarmId = 3;
        channels[i].serverChannelId = static_cast<std::uint8_t>(i + 1);
        // Channel 1 gets 60 and channel 2 gets 10 against the same 100, so the expected choice is
        // not simply the first in the list.
        vyr_channel::Set(channels[i], 0, 100, i == 0 ? 60u : 10u);
    }
    Lobby()->SetChannelInfo(2, channels);
    const struct {
        std::uint8_t flag;
        bool asked;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        // Both cases share one fixture. The packet sent in the first would fail the emptiness
        // check of the second if it stayed.
        net.sent.clear();
        CharSelectMachine::changes.clear();
        CAlarmManager::GetInstance()->Clear();
        Characters({{u"Kael", 1, false, 0, c.flag}}, 0);
        // The character list as the lobby raises it, which builds the channel rows.
        CVyrEventGenerator::LobbyEvent(1, 0, 0);
        rwstest::ReportCapture reports;
        ASSERT_TRUE(dialog->GetPlayButton());
        // Fires the button's own signal instead of calling the handler, so the connection between
        // the two is tested as well.
        dialog->GetPlayButton()->SigClicked().Call(dialog->GetPlayButton());
        EXPECT_EQ(reports.Text().find("DST_TUTORIAL_ASK_BEGIN") != std::string::npos, c.asked);
        if (c.asked) {
            EXPECT_TRUE(net.sent.empty());
        } else {
            // The wait check for the second channel, the least loaded.
            ASSERT_EQ(net.sent.size(), 1u);
            // The number comes low byte first: 0xDA, 0x07 is 0x07DA, or 2010. The last byte is the
            // channel's id, 2, and not its index, 1.
            EXPECT_EQ(net.sent[0], (std::vector<std::uint8_t>{0xDA, 0x07, 2}));
            EXPECT_EQ(CharSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ});
        }
    }
}

TEST_F(CharSelectTest, TheDeleteBoxAsksForTheOwnCodeAndKeepsTheNameOutOfTheMarkup)
{
    LoadTexts({{"DST_HUMAN_FIGHTER", L"Luchador"}});
    // The first name contains the markup for a line break, which must not act as one inside the
    // box. The second character is already reserved for deletion.
    Characters({{u"Ka[br]el"}, {u"Mira", 3, true}}, 0);
    EXPECT_EQ(DeleteLabel(), L"Borrar");
    dialog->OnClickBorrarMovil(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "DST_LOBBY_DEL_CHARACTER");
    EXPECT_EQ(boxes[0].second.find(L"580317942"), std::wstring::npos);
    EXPECT_EQ(boxes[0].second.find(L"Ka[br]el"), std::wstring::npos);
    // The brackets of the name turn into the full-width signs U+FF3B and U+FF3D, while the
    // dialog's own [br][br] stays markup. The literal is split because a hex escape takes in every
    // hex digit that follows, and the b and e after the signs are hex digits.
    EXPECT_NE(boxes[0].second.find(L"Borrar a Ka\xFF3B"
                                   L"br\xFF3D"
                                   L"el[br][br]"),
              std::wstring::npos);

    // Selecting the reserved character turns the same button from deletion into recovery, with
    // another label and another box key.
    dialog->OnClickTarjetaMovil(dialog->GetCard(1));
    EXPECT_EQ(DeleteLabel(), L"Recuperar");
    EXPECT_EQ(dialog->GetCardLine(1)->GetText(), L"Nivel 3 - Luchador (por borrar)");
    dialog->OnClickBorrarMovil(nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].first, "DST_LOBBY_RECOVERY_CHAR");
}

TEST_F(CharSelectTest, EnteringSelectionPicksTheLastPlayedCharacterOnce)
{
    // The last played name is stored under 1000 as UTF-8, while the character list holds UTF-16.
    // It has to be decoded before it can match the third character.
    ASSERT_TRUE(GetQelStorageManager()->SetData(1000, "Tor\xC3\xA9"));
    Characters({{u"Kael"}, {u"Mira"}, {u"Tor\u00E9"}});
    Enter(CHAR_STAGE_STATE_SELECT_ENTER);
    EXPECT_EQ(Lobby()->GetSelectedCharacterIndex(), 2);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->GetInfoName()->GetText(), L"Tor\u00E9");
    // The second entry finds no selection again but the same stored name. It picks index 0 and not
    // 2, which shows that the stored name is used once and the first character is the fallback.
    Lobby()->SetSelectedCharacterIndex(255);
    Enter(CHAR_STAGE_STATE_SELECT_ENTER);
    EXPECT_EQ(Lobby()->GetSelectedCharacterIndex(), 0);
    // This fixture's TearDown does not touch the storage, so the test overwrites its own entry.
    GetQelStorageManager()->SetData(1000, "");
}

TEST_F(CharSelectTest, TheLastPlayedNameIsReadLeniently)
{
    // A byte that does not complete a sequence becomes the character of the same value, and
    // reading goes on right after it: in the fourth case E2 gives U+00E2, then the bracket and the
    // x are read as usual. The limit counts decoded characters, cutting twenty letters to sixteen.
    const std::pair<const char*, std::wstring> cases[] = {
        {"Tor\xC3\xA9", L"Tor\u00E9"},
        {"\xE2\x82\xAC!", L"\u20AC!"},
        {"A\xC3", L"A\u00C3"},                         // cut sequence: its byte stands alone
        {"\xE2(x", L"\u00E2(x"},                       // bad continuation
        {"abcdefghijklmnopqrst", L"abcdefghijklmnop"}, // sixteen characters kept
    };
    for (const auto& [in, want] : cases)
        EXPECT_EQ(CCharSelectGui::MultiByteToWideChar(in), want) << in;
}

TEST_F(CharSelectTest, DragTurnsTheModelAndTheWheelZooms)
{
    CKey down;
    // The drag starts at x 200. The first move stays there and raises nothing, the second gives 10
    // * 1.5 = 15. The mouse-up ends the drag, so the move to 250 adds no message.
    down.m_fX = 200.0f;
    dialog->OnMouseDown(down);
    dialog->OnMouseMove(0, 200, 10);
    dialog->OnMouseMove(0, 210, 10);
    dialog->OnCaptureMouseUp(down);
    dialog->OnMouseMove(0, 250, 10);
    ASSERT_EQ(lobbyEvents.size(), 1u);
    EXPECT_EQ(lobbyEvents[0], std::make_pair(17, 15.0f));
    CPos at;
    dialog->OnCaptureWheelMove(0, -120, at); // hidden: nothing
    dialog->Show(true);
    // A negative wheel step raises event 19 and a positive one 18. With the drag's message that
    // makes three, the step made while hidden not among them.
    dialog->OnCaptureWheelMove(0, -120, at);
    dialog->OnCaptureWheelMove(0, 120, at);
    ASSERT_EQ(lobbyEvents.size(), 3u);
    EXPECT_EQ(lobbyEvents[1].first, 19);
    EXPECT_EQ(lobbyEvents[2].first, 18);
}

TEST_F(CharSelectTest, LogOutAsksThenLeavesForTheLogin)
{
    dialog->OnClickedExitButton(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "MOVIL_CERRAR_SESION");
    // Result 2 cancels and 1 confirms. The box's key comes back with the result, which lets the
    // dialog tell this answer from those of its other boxes.
    SVyrEventMsgBoxResult cancel{2, "MOVIL_CERRAR_SESION", nullptr};
    RWS::CMsg no(g_EventMsgBoxResult, &cancel);
    dialog->HandleEvents(no);
    EXPECT_TRUE(net.sent.empty());
    SVyrEventMsgBoxResult ok{1, "MOVIL_CERRAR_SESION", nullptr};
    RWS::CMsg yes(g_EventMsgBoxResult, &ok);
    dialog->HandleEvents(yes);
    ASSERT_EQ(net.sent.size(), 1u);
    // The request is two bytes of packet number and one byte, 0. As with creation, the target is
    // reserved and just the exit is requested.
    EXPECT_EQ(net.sent[0].size(), 3u);
    EXPECT_EQ(net.sent[0][2], 0);
    EXPECT_EQ(CharSelectMachine::reserved, CHAR_STAGE_STATE_RETURN_LOGIN);
    EXPECT_EQ(CharSelectMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SELECT_EXIT});
}

} // namespace
