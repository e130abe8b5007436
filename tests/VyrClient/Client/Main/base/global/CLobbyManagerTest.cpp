// Lobby manager: bounded farm, channel and character lists, removal order,
// deletion countdown and clean-up.
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

// The lobby records are packed: a field is read by value (the assertions
// would bind a reference to a misaligned member) and the name by copy.
template <class T>
T Field(T value)
{
    return value;
}

// The array takes its length in 16-bit units from the field itself, so a change of the field's
// size is followed here. The length is the distance from the start to the first zero, so the field
// has to hold a terminator.
std::u16string NameOf(const sLOBBY_CHARACTER* c)
{
    char16_t name[sizeof c->tSummary.awchName / sizeof(char16_t)];
    std::memcpy(name, &c->tSummary.awchName, sizeof name);
    return std::u16string(name, std::char_traits<char16_t>::find(name, std::size(name), u'\0') - name);
}

// Copies up to 33 units, one more than the 32 a lobby shows, so a test can hand over a name that
// is too long. Status 1 and load 77 are the values FarmsNamesAndRefresh looks for.
sVYR_GAME_SERVER_FARM_INFO Farm(std::uint8_t id, const std::u16string& name)
{
    sVYR_GAME_SERVER_FARM_INFO f;
    f.serverFarmId = id;
    for (size_t i = 0; i < name.size() && i < 33; ++i)
        f.wszGameServerFarmName[i] = name[i];
    f.byServerStatus = 1;
    f.dwLoad = 77;
    return f;
}

// Only the first unit of the name is set, to a letter derived from the id: 5 gives F and 10 gives
// K. Ids 26 apart share a letter, so the tests tell characters apart by charId.
sPC_SUMMARY Pc(std::uint32_t id)
{
    sPC_SUMMARY s;
    s.charId = id;
    s.awchName[0] = u'A' + static_cast<char16_t>(id % 26);
    return s;
}

// Each test gets a manager of its own, so no lobby carries over. If creation fails, the fatal
// assertion in SetUp keeps the test body from running on a null instance.
class Lobby : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CLobbyManager::CreateInstance()); }
    void TearDown() override { CLobbyManager::DestoryInstance(); }
    CLobbyManager& M() { return *CLobbyManager::GetInstance(); }
};

TEST_F(Lobby, FarmsNamesAndRefresh)
{
    // An id that was never announced gives null, and a null record is ignored.
    EXPECT_EQ(M().GetLobby(3), nullptr);
    M().SetServerInfo(nullptr);
    const auto f32 = Farm(3, std::u16string(32, u'x'));
    M().SetServerInfo(&f32);
    CLobby* l = M().GetLobby(3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(std::wstring(l->GetServerFarmName()), std::wstring(32, L'x'));
    EXPECT_EQ(l->GetServerStatus(), 1);
    EXPECT_EQ(l->GetServerLoad(), 77u);
    const auto f33 = Farm(3, std::u16string(33, u'y'));
    // The same farm id updates the lobby in place: the count stays 1, and the pointer taken before
    // the second call reads the new name, cut from 33 to 32 characters.
    M().SetServerInfo(&f33);
    EXPECT_EQ(M().GetLobbyCount(), 1u);
    EXPECT_EQ(std::wstring(l->GetServerFarmName()), std::wstring(32, L'y'));
    // A pair is combined; an unpaired surrogate ends the name.
    const auto fp = Farm(4, u"a\U0001F600b\xD800z");
    M().SetServerInfo(&fp);
    EXPECT_EQ(std::wstring(M().GetLobby(4)->GetServerFarmName()), std::wstring(L"a\U0001F600b"));
    l->RefreshServerInfo(2, 5);
    EXPECT_EQ(l->GetServerLoad(), 5u);
    M().ClearLobby();
    // The lobby is looked up again instead of through l, which must not be used once the list is
    // cleared.
    EXPECT_EQ(M().GetLobby(3), nullptr);
    EXPECT_EQ(M().GetSelectedServerHandle(), 255);
    EXPECT_TRUE(M().IsFistAcceptServer());
}

TEST_F(Lobby, ChannelAndCharacterLimits)
{
    const auto f = Farm(1, u"f");
    M().SetServerInfo(&f);
    CLobby* l = M().GetLobby(1);
    sVYR_GAME_SERVER_CHANNEL_INFO ch[11];
    // Eleven records are prepared, one more than a lobby holds.
    for (int i = 0; i < 11; ++i)
        ch[i].serverChannelId = static_cast<std::uint8_t>(i);
    l->SetChannelInfo(10, ch);
    EXPECT_EQ(l->GetChannelCount(), 10);
    l->SetChannelInfo(11, ch);
    EXPECT_EQ(l->GetChannelCount(), 10);
    // A null array changes nothing, even with a count that would fit.
    l->SetChannelInfo(3, nullptr);
    EXPECT_EQ(l->GetChannelCount(), 10);

    sPC_SUMMARY pcs[9];
    for (int i = 0; i < 9; ++i)
        pcs[i] = Pc(100 + i);
    // Nine characters are refused as a whole, not cut to eight: the count stays 0. The eight of
    // the next call then fill the list, so adding a ninth fails.
    l->SetCharacterInfo(9, pcs);
    EXPECT_EQ(l->GetCharacterCount(), 0);
    l->SetCharacterInfo(8, pcs);
    EXPECT_EQ(l->GetCharacterCount(), 8);
    EXPECT_FALSE(l->AddCharacter(&pcs[8]));
    EXPECT_EQ(l->GetCharacter(0xFFFFFFFF), nullptr);
    EXPECT_NE(l->GetCharacter(107), nullptr);
}

TEST_F(Lobby, RemoveKeepsOrder)
{
    const auto f = Farm(1, u"f");
    M().SetServerInfo(&f);
    CLobby* l = M().GetLobby(1);
    for (std::uint32_t i = 0; i < 5; ++i) {
        const sPC_SUMMARY pc = Pc(10 + i);
        ASSERT_TRUE(l->AddCharacter(&pc));
    }
    // The result is the index the character had: ids 10 to 14 sit at 0 to 4, so 12 was at 2. Those
    // behind it move up by one.
    EXPECT_EQ(l->RemoveCharacter(12), 2);
    EXPECT_EQ(l->GetCharacterCount(), 4);
    const std::uint32_t order[] = {10, 11, 13, 14};
    for (std::uint8_t i = 0; i < 4; ++i)
        EXPECT_EQ(Field(l->GetCharacterByIndex(i)->tSummary.charId), order[i]);
    // An index past the four characters still gives a record, an unused one whose id reads
    // 0xFFFFFFFF.
    EXPECT_EQ(Field(l->GetCharacterByIndex(7)->tSummary.charId), 0xFFFFFFFFu);
    EXPECT_EQ(l->RemoveCharacter(99), 255);
    // The id that unused records carry must not match one of them, or the count would drop without
    // a character leaving. 255 means nothing was removed.
    EXPECT_EQ(l->RemoveCharacter(0xFFFFFFFF), 255);
    EXPECT_EQ(l->GetCharacterCount(), 4);
}

TEST_F(Lobby, DeletionWaitCountsDownAndCleansUp)
{
    const auto f = Farm(1, u"f");
    M().SetServerInfo(&f);
    CLobby* l = M().GetLobby(1);
    sPC_SUMMARY pcs[3] = {Pc(1), Pc(2), Pc(3)};
    l->SetCharacterInfo(3, pcs);
    sDELETE_WAIT_CHARACTER_INFO waits[8];
    // The wait is given in milliseconds and kept in seconds: 2500 becomes 2.5. It is matched by
    // character id.
    waits[1] = {2, 2500};
    waits[2] = {99, 1000}; // belongs to no character of this list
    l->SetDeletingCharcterInfo(waits);
    EXPECT_FLOAT_EQ(Field(l->GetCharacter(2)->fTime_util_Deletion), 2.5f);
    EXPECT_EQ(Field(l->GetCharacter(3)->bReservatedDelete), 0);
    // Three steps of one second take 2.5 to 1.5, 0.5 and then 0, not to -0.5. The character is
    // still listed afterwards; the clean-up call is what removes it.
    for (int i = 0; i < 3; ++i)
        M().Update(1.0f);
    EXPECT_EQ(Field(l->GetCharacter(2)->fTime_util_Deletion), 0.0f);
    M().CleanUp_Deleted_Character();
    EXPECT_EQ(l->GetCharacterCount(), 2);
    EXPECT_EQ(l->GetCharacter(2), nullptr);
    // The five seconds that follow exceed the reserved one, so character 3 survives only because
    // the cancellation took the reservation back.
    l->SetReserveDeleteCharacter(3, 1.0f);
    l->CancelDeleteCharacter(3);
    M().Update(5.0f);
    M().CleanUp_Deleted_Character();
    EXPECT_NE(l->GetCharacter(3), nullptr);
}

TEST_F(Lobby, RenameStopsAtSixteenUnits)
{
    const auto f = Farm(1, u"f");
    M().SetServerInfo(&f);
    CLobby* l = M().GetLobby(1);
    const sPC_SUMMARY pc = Pc(5);
    ASSERT_TRUE(l->AddCharacter(&pc));
    // Twenty letters are cut to sixteen units.
    l->Rename(5, L"abcdefghijklmnopqrst");
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"abcdefghijklmnop");
    l->Rename(5, L"abcdefghijklmno\U0001F600"); // the pair does not fit in the last unit
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"abcdefghijklmno");
    l->Rename(5, L"abcdefghijklmno\U0001F600p"); // left out, the next character fills the last unit
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"abcdefghijklmnop");
    l->Rename(5, L"abcdefghijklmn\U0001F600p"); // two units left: the pair fits and fills them
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"abcdefghijklmn\U0001F600");
    // The lone surrogate is written as a cast because a universal character name cannot spell one.
    // It ends the name, so the y behind it is lost as well.
    const wchar_t bad[] = {L'x', static_cast<wchar_t>(0xD800), L'y', 0};
    l->Rename(5, bad);
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"x");
    // A null name leaves the former one in place.
    l->Rename(5, nullptr);
    EXPECT_EQ(NameOf(l->GetCharacter(5)), u"x");
}

} // namespace
