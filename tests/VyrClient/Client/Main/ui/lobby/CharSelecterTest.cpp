// The desktop slot list: free slots lead to creation, the selected slot is
// unclickable, and the per-frame countdown rounds minutes up.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/lobby/CCharSelecterGui.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

// Tests the eight-slot list over a lobby for farm 4 that holds three characters, with a fake
// machine that reports SELECT_IDLE throughout. Messages are passed straight to the list: type 4
// makes it read the characters again and type 6 marks the slot given in its value. The countdown
// text needs no message, as Update takes the remaining time from the lobby's record.
struct CharSelecterMachine {
    static inline int reserved = 0;
    static inline std::vector<int> changes;
    static void Change(int s) { changes.push_back(s); }
    static void Reservate(int s) { reserved = s; }
    static int Current() { return CHAR_STAGE_STATE_SELECT_IDLE; }
};

class CharSelecterTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        LoadTexts({{"DST_LOBBY_LEFT_DELETE_TIME", L"Quedan"},
                   {"DST_TIME_SECOND", L"s"},
                   {"DST_TIME_MINUTE", L"min"},
                   {"DST_TIME_AN_HOUR", L"h"},
                   {"DST_TIME_DAY", L"d"}});
        CharSelecterMachine::reserved = 0;
        CharSelecterMachine::changes.clear();
        Vyr_LinkCharStageState(
            {&CharSelecterMachine::Change, &CharSelecterMachine::Reservate, &CharSelecterMachine::Current});
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 4;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(4);
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelecter("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharInfo("."));
        list = std::make_unique<CCharSelecterGui>("CharSelecter");
        ASSERT_EQ(list->Create(), 1);
    }
    void TearDown() override
    {
        // The list is destroyed before the lobby manager, whose characters it reads.
        list->Destroy();
        list.reset();
        CLobbyManager::DestoryInstance();
        Vyr_LinkCharStageState({});
        GuiFixture::TearDown();
    }
    CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(4); }
    // Slot i gets id i + 1 and level 10 + i, so id 2 is found at index 1. The 8 bytes copied are
    // the four UTF-16 characters of the name without a terminator.
    void Three(std::uint8_t race = 0)
    {
        sPC_SUMMARY s[3];
        for (int i = 0; i < 3; ++i) {
            s[i].charId = static_cast<std::uint32_t>(i + 1);
            std::memcpy(s[i].awchName, u"Kael", 8);
            s[i].byLevel = static_cast<std::uint8_t>(10 + i);
            s[i].byRace = race;
        }
        Lobby()->SetCharacterInfo(3, s);
    }
    void Message(std::uint8_t type, float value = 0)
    {
        SVyrEventLobbyMessage data{type, value, 0};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        list->HandleEvents(msg);
    }
    std::unique_ptr<CCharSelecterGui> list;
};

TEST_F(CharSelecterTest, FreeSlotsLeadToCreationAndTheSelectedSlotIsNotClickable)
{
    Three();
    Message(4);
    EXPECT_EQ(list->GetSlot(1).pDetail->GetText(), L"11 Lv");
    // Three characters fill slots 0 to 2, so 3 to 7 must be free and show the caption that offers
    // creation.
    for (int i = 3; i < 8; ++i) {
        EXPECT_EQ(list->GetSlot(i).bHaveChar, 0) << i;
        EXPECT_TRUE(list->GetSlot(i).pMakeCaption->IsVisible()) << i;
    }
    list->OnClickCharButton(list->GetSlot(5).pBtnChar);
    EXPECT_EQ(CharSelecterMachine::reserved, CHAR_STAGE_STATE_MAKE_ENTER);
    EXPECT_EQ(CharSelecterMachine::changes, std::vector<int>{CHAR_STAGE_STATE_SELECT_EXIT});

    // The value is the selected slot's index: slot 2 stops taking clicks and the others keep
    // taking them. With 255 nothing is selected, so slot 2 must become clickable again.
    Message(6, 2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list->GetSlot(i).pBtnChar->IsClickEnable() != 0, i != 2) << i;
    Message(6, 255);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(list->GetSlot(i).pBtnChar->IsClickEnable(), 0) << i;
    EXPECT_TRUE(list->GetDelButton()->IsVisible());
    EXPECT_FALSE(list->GetRecoveryButton()->IsVisible());
}

TEST_F(CharSelecterTest, TheCountdownReadsItsUnitEachFrame)
{
    // Only minutes round up: 61 s is 1.02 minutes and reads 2. The others cut the fraction: 59.9 s
    // reads 59, 7199 s is 1.99 hours and reads 1, and 90000 s is 1.04 days and reads 1.
    const struct {
        float seconds;
        const wchar_t* text;
    } cases[] = {
        {59.9f, L"Quedan 59 s"},   {61.0f, L"Quedan 2 min"}, {7199.0f, L"Quedan 1 h"},
        {90000.0f, L"Quedan 1 d"}, {0.0f, L"Quedan 0 s"},
    };
    Three();
    // Reserved by id 2 but selected by index 1; both mean the second character. Its slot swaps the
    // normal button for the reserved one, and recovery is offered.
    Lobby()->SetReserveDeleteCharacter(2, 10.0f);
    Lobby()->SetSelectedCharacterIndex(1);
    Message(4);
    EXPECT_TRUE(list->GetSlot(1).pBtnReservated->IsVisible());
    EXPECT_FALSE(list->GetSlot(1).pBtnChar->IsVisible());
    EXPECT_TRUE(list->GetRecoveryButton()->IsVisible());
    for (const auto& c : cases) {
        // Writes the time straight into the lobby's record and sends no message, so the new text
        // can come only from Update.
        Lobby()->GetCharacterByIndex(1)->fTime_util_Deletion = c.seconds;
        list->Update(0.016f);
        EXPECT_EQ(list->GetSlot(1).pDetail->GetText(), c.text) << c.seconds;
    }
}

TEST_F(CharSelecterTest, AnUnknownRaceKeepsTheIconAndIsReported)
{
    // Race 1 is loaded first to give the slot a known icon. Race 3 is past the known 0 to 2, so
    // the width must still be 26 afterwards.
    Three(1);
    Message(4);
    const int width = list->GetSlot(0).surRace.GetWidth();
    EXPECT_EQ(width, 26); // the vurevo icon of the written page
    Three(3);
    rwstest::ReportCapture reports;
    Message(4);
    EXPECT_NE(reports.Text().find("Invalid race type : 3"), std::string::npos);
    EXPECT_EQ(list->GetSlot(0).surRace.GetWidth(), width);
}

} // namespace
