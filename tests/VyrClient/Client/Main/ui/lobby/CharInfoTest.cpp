// The character panel: money, place and countdown texts, and a rename that
// reaches the name line only for the character shown.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>
#include <string>

#include "VyrClient/Client/Main/ui/lobby/CCharacterInfoGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

// The panel is not registered with the GUI manager; the tests hand it lobby messages directly and
// read its labels. Characters are put into the lobby of farm 2 first, because a message names just
// an index or an id and the panel looks up the rest.
class CharInfoTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        LoadTexts({{"DST_KOLDA", L"kolda"},
                   {"DST_LOBBY_NO_HAVE_KOLDA", L"sin kolda"},
                   {"DST_LOBBY_DEFAULT_POSITION_VUREVO", L"Aldea vurevo"},
                   {"DST_LOBBY_UNTIL_DEL_CHAR", L"%d %s"},
                   {"DST_TIME_MINUTE", L"min"}});
        ASSERT_TRUE(CLobbyManager::CreateInstance());
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 2;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(2);
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharInfo("."));
        panel = std::make_unique<CCharacterInfoGui>("CharInfo");
        ASSERT_EQ(panel->Create(), 1);
    }
    // The panel goes first, while the lobby manager and the GUI it was built on still exist.
    void TearDown() override
    {
        panel->Destroy();
        panel.reset();
        CLobbyManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(2); }
    // Type 6 takes the index of the character to show in `value`, with 255 for none. Type 5 takes
    // the id of a renamed character in `id`.
    void Message(std::uint8_t type, float value, std::uint32_t id = 0)
    {
        SVyrEventLobbyMessage data{type, value, id};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        panel->HandleEvents(msg);
    }
    std::unique_ptr<CCharacterInfoGui> panel;
};

TEST_F(CharInfoTest, MoneyPlaceAndCountdownFollowTheSelection)
{
    sPC_SUMMARY s[2];
    s[0].charId = 1;
    // Four UTF-16 units of two bytes each.
    std::memcpy(s[0].awchName, u"Kael", 8);
    s[0].dwMoney = 1234567;
    s[0].byRace = 1;
    s[0].byLevel = 30;
    // Mira gets no money or level; the record's initial values have to read as having none.
    s[1].charId = 2;
    std::memcpy(s[1].awchName, u"Mira", 8);
    Lobby()->SetCharacterInfo(2, s);
    // The first argument is a character id, not an index: Kael, at index 0 with id 1, gets the
    // countdown. 61 seconds come out as "1 min".
    Lobby()->SetReserveDeleteCharacter(1, 61.0f);
    Message(6, 0);
    EXPECT_EQ(panel->GetKolda()->GetText(), L"1,234,567 kolda");
    EXPECT_EQ(panel->GetPosition()->GetText(), L"Aldea vurevo");
    EXPECT_EQ(panel->GetLevel()->GetText(), L"30");
    EXPECT_EQ(panel->GetDelInfo()->GetText(), L"1 min");
    EXPECT_TRUE(panel->GetDelInfo()->IsVisible());
    Message(6, 1);
    EXPECT_EQ(panel->GetKolda()->GetText(), L"sin kolda");
    // The countdown shown for Kael must be hidden again, since Mira has no deletion pending.
    EXPECT_FALSE(panel->GetDelInfo()->IsVisible());
    Message(6, 255);
    // Showing no character has to empty the lines, or the last one's texts would remain.
    EXPECT_EQ(panel->GetName()->GetText(), L"");
    EXPECT_EQ(panel->GetKolda()->GetText(), L"");
}

TEST_F(CharInfoTest, ARenameReachesTheNameLineOnlyForTheShownCharacter)
{
    sPC_SUMMARY s[2];
    s[0].charId = 1;
    std::memcpy(s[0].awchName, u"Kael", 8);
    s[1].charId = 2;
    std::memcpy(s[1].awchName, u"Mira", 8);
    Lobby()->SetCharacterInfo(2, s);
    Lobby()->SetSelectedCharacterIndex(0);
    Message(6, 0);
    // Mira is renamed while Kael is on display, so the message's id does not match and the name
    // line must stay.
    Lobby()->Rename(2, L"Nora");
    Message(5, 0, 2);
    EXPECT_EQ(panel->GetName()->GetText(), L"Kael");
    Lobby()->Rename(1, L"Kaelo");
    Message(5, 0, 1);
    EXPECT_EQ(panel->GetName()->GetText(), L"Kaelo");
}

TEST(LobbyTextTest, TheCountdownTruncatesToItsUnit)
{
    // Each value sits just below or above a change of unit, and the fraction is dropped, not
    // rounded: 3599 / 60 is 59.98 and gives 59 minutes, 7199 / 3600 is 1.99 and gives 1 hour,
    // 90000 / 86400 is 1.04 and gives 1 day.
    const struct {
        float seconds;
        int number;
        const char* unit;
    } cases[] = {
        {59.9f, 59, "DST_TIME_SECOND"},   {61.0f, 1, "DST_TIME_MINUTE"}, {3599.0f, 59, "DST_TIME_MINUTE"},
        {7199.0f, 1, "DST_TIME_AN_HOUR"}, {90000.0f, 1, "DST_TIME_DAY"},
    };
    for (const auto& c : cases) {
        const SLobbyCountdown got = LobbyCountdown(c.seconds);
        EXPECT_EQ(got.iNumber, c.number) << c.seconds;
        // Compares the key's characters, since equal literals need not share an address.
        EXPECT_STREQ(got.pcUnitKey, c.unit) << c.seconds;
    }
    EXPECT_EQ(Logic_FormatKold(0), L"0");
    // 999 and 1000 lie on either side of the first separator.
    EXPECT_EQ(Logic_FormatKold(999), L"999");
    EXPECT_EQ(Logic_FormatKold(1000), L"1,000");
    // The largest 32-bit unsigned amount; read as signed it would come out negative.
    EXPECT_EQ(Logic_FormatKold(4294967295u), L"4,294,967,295");
}

} // namespace
