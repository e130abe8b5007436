// Head names: which text and colours each kind of object shows, the monster
// name that only a working power-reading device or its record reveals, and
// the shared-target slots that mark a new object.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace headnametest {

// What the last call put on a head name, with a counter for each of the two overloads, so a test
// can tell which one was used.
struct ShownName {
    std::wstring name;
    unsigned int color = 0;
    std::wstring guild;
    unsigned int guildColor = 0;
    std::wstring title;
    unsigned int titleColor = 0;
    int calls = 0;
    int plainCalls = 0;
};

// Stands in for the visible side of an object and records what it is told to show. Null strings
// are stored as empty ones, so expectations can compare text without a null check.
class NameProxy : public CQelSobProxy
{
public:
    void SetNameColor(const wchar_t* name, unsigned int color, const wchar_t* guild, unsigned int guildColor,
                      const wchar_t* title, unsigned int titleColor) override
    {
        // The right side is completed before the assignment, so both counters are read from the
        // old value. The order of the values must match the fields of ShownName.
        shown = {name ? name : L"",   color,      guild ? guild : L"", guildColor,
                 title ? title : L"", titleColor, shown.calls + 1,     shown.plainCalls};
    }
    void SetNameColor(const wchar_t* name, unsigned int color) override
    {
        // Guild and title keep what an earlier full call left, since this overload says nothing
        // about them.
        shown.name = name ? name : L"";
        shown.color = color;
        ++shown.plainCalls;
    }
    void SetNickNameColor(const wchar_t* nick, unsigned int color) override
    {
        nickName = nick ? nick : L"";
        nickColor = color;
        ++nickCalls;
    }
    ShownName shown;
    std::wstring nickName;
    unsigned int nickColor = 0;
    int nickCalls = 0;
};

// Has to be the serial in the avatar info as well as that of the created object; SetUp uses it for
// both.
constexpr std::uint32_t kAvatar = 70;

// Gives each test an avatar of level 10, the level from which all monster name colours below are
// counted.
class HeadNameTest : public sltest::ObjectsFixture
{
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        // Set before the avatar is created, so the serial is already known to anything that looks
        // for the avatar during creation.
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        Logic_SetLevel(avatar, 10);
    }
    // The cast result is used unchecked, so the object must exist and its attribute must really be
    // of the requested type.
    template <class Attr>
    static Attr& AttrOf(CQelSob* sob)
    {
        return *dynamic_cast<Attr*>(sob->GetSobAttr());
    }
    // The object takes the new proxy and the test does not delete it; the returned reference is
    // good only while the object keeps that proxy.
    static NameProxy& ProxyOf(CQelSob* sob)
    {
        auto* proxy = new NameProxy;
        sob->SetSobProxy(proxy);
        return *proxy;
    }
    CQelSob* Player(std::uint32_t serial)
    {
        return CQelSLEventGenerator::SobPlayerCreate(2, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
    }
    // Without a brief there is no record to name the monster, so the name is written into its
    // attribute afterwards.
    CQelSob* Monster(std::uint32_t serial, unsigned char level)
    {
        CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
        AttrOf<CQelSobLifeAttr>(monster).m_wstrName = L"Grub";
        Logic_SetLevel(monster, level);
        return monster;
    }
    // Puts a device of the given durability into equipment slot 5. The serial is fixed at 500, so
    // call it once per test.
    void WearPowerReader(std::uint8_t durability)
    {
        CQelSob* device = CQelSobFactory::CreateSobFactroy(7);
        device->SetClassID(7);
        // The serial must be set before AddObject, because the manager hands the device out by it,
        // as the monster test does when it looks up 500.
        device->SetSerialID(500);
        manager.AddObject(7, device);
        device->Create();
        static_cast<CQelSobItem*>(device)->GetItemAttr()->m_byDurability = durability;
        // Writes the serial straight into the slot without an item message, so nothing else reacts
        // to the change.
        avatar->GetInventory()->SetEquipItem(5, 500);
    }

    CQelSLGlobal global;
    CQelSobAvatar* avatar = nullptr;
};

TEST_F(HeadNameTest, TheAvatarShowsGuildAndTitleAndThePartyColourOnceInAParty)
{
    NameProxy& proxy = ProxyOf(avatar);
    auto& attr = AttrOf<CQelSobPlayerAttr>(avatar);
    attr.m_wstrName = L"Kael";
    attr.SetTitleName(L"Hero");
    avatar->GetGuild()->SetGuildName(L"Dawn");

    // Changing the attributes does not by itself reach the proxy here; each stage calls this
    // function to push the current values out.
    Logic_SetHeadNameColor(avatar);
    EXPECT_EQ(proxy.shown.name, L"Kael");
    EXPECT_EQ(proxy.shown.color, 0x53B9FFu);
    EXPECT_EQ(proxy.shown.guild, L"Dawn");
    EXPECT_EQ(proxy.shown.guildColor, 0x7AF4FFu);
    EXPECT_EQ(proxy.shown.title, L"Hero");
    EXPECT_EQ(proxy.shown.titleColor, 0x05FF9Du);

    // A party name alone is enough to count as being in a party, so no member has to be added.
    avatar->GetParty()->SetPartyName(L"Band");
    // The title text stays set; only the switch changes, which is why the empty title below proves
    // that the switch is obeyed.
    attr.m_byTitleHidden = 1;
    Logic_SetHeadNameColor(avatar);
    EXPECT_EQ(proxy.shown.color, 0xBEE751u);
    EXPECT_EQ(proxy.shown.title, L"") << "a switched-off title is not shown even when set";
}

// The row with both party and free battle decides the order: it must give the party colour
// 0xBEE751, not 0x0000FF.
TEST_F(HeadNameTest, APlayersColourFollowsPartyBeforeFreeBattle)
{
    struct Case {
        const char* name;
        bool member;
        std::uint8_t freeBattle;
        unsigned int color;
    };
    const Case cases[] = {
        {"stranger", false, 0, 0x53B9FF},
        {"free battle", false, 1, 0x0000FF},
        {"party member in free battle", true, 1, 0xBEE751},
        {"party member", true, 0, 0xBEE751},
    };
    std::uint32_t serial = 200;
    for (const Case& c : cases) {
        // Each row gets a fresh player, 201 to 204, so a member added for one row cannot colour
        // the player of another.
        CQelSob* player = Player(++serial);
        NameProxy& proxy = ProxyOf(player);
        AttrOf<CQelSobPlayerAttr>(player).m_byFreePvpZone = c.freeBattle;
        static_cast<CQelSobPlayer*>(player)->SetGuildName(L"Dusk");
        if (c.member)
            CQelSLEventGenerator::PartyMemberAdd(serial, L"Mate", 0, 0, 1, 100, 100, 50, 50, 1, 1, 0.0f, 0.0f, 0.0f);
        Logic_SetHeadNameColor(player);
        EXPECT_EQ(proxy.shown.color, c.color) << c.name;
        EXPECT_EQ(proxy.shown.guild, L"Dusk") << c.name;
    }
}

// Another player takes its character id, guild name and title from its brief;
// its guild's new name and its own new name follow it by serial and by id.
TEST_F(HeadNameTest, APlayerKeepsItsBriefsIdGuildAndTitleAndFollowsRenames)
{
    std::vector<std::int32_t> effects;
    // Listening starts before the player is created, because the title message is sent during
    // creation.
    sltest::Recorder titles({&g_EventSobEventTitleEffect});
    titles.onMessage = [&](RWS::CMsg& msg) { effects.push_back(static_cast<SQelEventTitleEffect*>(msg.pData)->bCreate); };
    sPC_BRIEF brief{};
    brief.charId = 77;
    const std::u16string guild = u"Halcones";
    // The copy brings no terminator; the zero-initialised brief supplies it.
    std::copy(guild.begin(), guild.end(), brief.wszGuildName);
    const std::u16string name = u"Viejo";
    std::copy(name.begin(), name.end(), brief.awchName);
    CQelSob* sob = CQelSLEventGenerator::SobPlayerCreate(2, 300, {}, {0, 0, 1}, &brief, nullptr, 0);
    ASSERT_NE(sob, nullptr);
    auto* player = static_cast<CQelSobPlayer*>(sob);
    EXPECT_EQ(player->GetCharID(), 77u);
    EXPECT_EQ(std::wstring(player->GetGuildName()), L"Halcones");
    // Comparing the whole list also rules out an effect that is first switched on and then off.
    EXPECT_EQ(effects, std::vector<std::int32_t>{0}) << "no title: the effect is switched off";
    NameProxy& proxy = ProxyOf(sob);

    CQelSLEventGenerator::ChangeGuildName(300, L"Garzas");
    EXPECT_EQ(proxy.shown.guild, L"Garzas") << "the head name follows at once";
    CQelSLEventGenerator::ChangeGuildName(301, L"Otros");
    EXPECT_EQ(std::wstring(player->GetGuildName()), L"Garzas") << "another serial's guild";
    // A null name clears the guild, and the head name is refreshed for this case too.
    CQelSLEventGenerator::ChangeGuildName(300, nullptr);
    EXPECT_EQ(std::wstring(player->GetGuildName()), L"");
    EXPECT_EQ(proxy.shown.guild, L"");

    // The old name matches but the id 78 does not, so this fails if the handler ever matches by
    // name instead of by character id.
    CQelSLEventGenerator::ChangeCharName(78, L"Ajeno", L"Viejo");
    EXPECT_EQ(AttrOf<CQelSobPlayerAttr>(sob).m_wstrName, L"Viejo") << "another character's new name";
    CQelSLEventGenerator::ChangeCharName(77, L"Nuevo", L"Viejo");
    EXPECT_EQ(AttrOf<CQelSobPlayerAttr>(sob).m_wstrName, L"Nuevo");
    EXPECT_EQ(proxy.shown.name, L"Nuevo");
}

// A class change and an adult switch give another player the PC record of its
// new form: its class, model and run pace follow.
TEST_F(HeadNameTest, APlayersNewClassAndAdultFormComeFromItsPcRecord)
{
    TempFolder tmp{"vyr_player_form_", TempFolder::Stay};
    const std::string at = (tmp.Path() / "").string();
    // The two rows share race and gender and differ in class, model and pace, so a class change
    // can only find its record by the three together.
    ASSERT_TRUE(testtables::WriteTable("CPCTable", at + "table_pc_data",
                                       {{"Tblidx", "Validity_Able", "Race", "Class", "Gender", "Model_Child",
                                         "Model_Adult", "Child_Run_Speed_Origin", "Child_Run_Speed",
                                         "Adult_Run_Speed_Origin", "Adult_Run_Speed"},
                                        {{"1", "1", "0", "0", "1", "nino", "adulto", "4", "6", "5", "10"},
                                         {"2", "1", "0", "3", "1", "nino3", "adulto3", "4", "8", "5", "15"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_PC, "table_pc_data"}}, at));
    const sltest::TablesInUse inUse(tables);
    sPC_BRIEF brief{};
    // Starts from record 1, a child of class 0, which explains the first model name.
    brief.tblidx = 1;
    CQelSob* sob = CQelSLEventGenerator::SobPlayerCreate(2, 310, {}, {0, 0, 1}, &brief, nullptr, 0);
    ASSERT_NE(sob, nullptr);
    auto& attr = AttrOf<CQelSobPlayerAttr>(sob);
    ASSERT_EQ(attr.m_strModelName, "nino");
    // Race 0 and gender 1 stay as they are, and with class 3 they lead to record 2.
    CQelSLEventGenerator::SobConvertClass(310, 3);
    EXPECT_EQ(attr.m_byClass, 3);
    EXPECT_EQ(attr.m_strModelName, "nino3");
    ASSERT_NE(attr.m_pPcTbl, nullptr);
    EXPECT_EQ(attr.m_pPcTbl->tblidx, 2u);
    CQelSLEventGenerator::SobChangeAdult(310, 1);
    EXPECT_EQ(attr.m_bAdult, 1);
    EXPECT_EQ(attr.m_strModelName, "adulto3");
    // 15 is record 2's Adult_Run_Speed; the value 5 of the column beside it would show that the
    // wrong one was read.
    EXPECT_FLOAT_EQ(attr.m_fDefaultRunSpeed, 15.0f);
    // No row has class 9. The new class may be stored only after its record is found, or the class
    // would no longer agree with the model and pace.
    CQelSLEventGenerator::SobConvertClass(310, 9);
    EXPECT_EQ(attr.m_byClass, 3) << "a form without a record changes nothing";
}

// The colour depends on the level difference to the avatar's 10. Up to three levels either way
// gives 0x00FFFF, more above gives 0x0000FF and more below 0x00FF00.
TEST_F(HeadNameTest, AMonsterNameNeedsAWorkingDeviceOrItsRecordAndIsColouredByLevel)
{
    CQelSob* strong = Monster(401, 14);
    NameProxy& proxy = ProxyOf(strong);
    Logic_SetHeadNameColor(strong);
    EXPECT_EQ(proxy.shown.name, L"???");
    // The monster is four levels above the avatar, yet the colour is the middle one, so an unknown
    // name does not give its strength away.
    EXPECT_EQ(proxy.shown.color, 0x00FFFFu);

    WearPowerReader(0);
    Logic_SetHeadNameColor(strong);
    EXPECT_EQ(proxy.shown.name, L"???") << "a worn-out device reveals nothing";

    // The same device gets its durability back, which shows that durability is read at each
    // refresh and not just when the device is put on.
    static_cast<CQelSobItem*>(manager.GetSobObject(500))->GetItemAttr()->m_byDurability = 3;
    struct Case {
        unsigned char level;
        unsigned int color;
    };
    // The rows sit on both sides of each limit: 14 is +4, 13 is +3, 7 is -3 and 6 is -4 from the
    // avatar's level.
    for (const Case c : {Case{14, 0x0000FF}, Case{13, 0x00FFFF}, Case{7, 0x00FFFF}, Case{6, 0x00FF00}}) {
        Logic_SetLevel(strong, c.level);
        Logic_SetHeadNameColor(strong);
        EXPECT_EQ(proxy.shown.name, L"Grub") << int(c.level);
        EXPECT_EQ(proxy.shown.color, c.color) << int(c.level);
        EXPECT_EQ(proxy.shown.guild, L"");
        EXPECT_EQ(proxy.shown.title, L"");
    }

    // The slot is emptied so that the next name can come only from the monster's own flag.
    avatar->GetInventory()->SetEquipItem(5, 0xFFFFFFFF);
    CQelSob* known = Monster(402, 6);
    NameProxy& knownProxy = ProxyOf(known);
    AttrOf<CQelSobMonsterAttr>(known).SetNameShown(true);
    Logic_SetHeadNameColor(known);
    EXPECT_EQ(knownProxy.shown.name, L"Grub");
    EXPECT_EQ(knownProxy.shown.color, 0x00FF00u);
}

// The monster table's show-name column names a monster for everyone; a row
// without it leaves the name to the power-reading device. The name is the
// monster text table's, not the sheet's name cell, and a monster whose text
// is missing gets no head name.
TEST_F(HeadNameTest, TheMonsterTablesShowNameColumnNamesItWithoutADevice)
{
    TempFolder tmp{"vyr_mob_show_name_", TempFolder::Stay};
    const std::string at = (tmp.Path() / "").string();
    // Name holds a text id and Name_Text a decoy. Ids 5 and 6 use text 7, which exists; id 8 uses
    // text 9, which does not.
    ASSERT_TRUE(testtables::WriteTable("CMobTable", at + "table_mob_data",
                                       {{"Tblidx", "Validity_Able", "Name", "Name_Text", "Level", "Show_Name"},
                                        {{"5", "1", "7", "sheet", "6", "1"},
                                         {"6", "1", "7", "sheet", "6", "0"},
                                         {"8", "1", "9", "sheet", "6", "1"}}}));
    vyr_tables::TextData texts;
    // Category 5 is where monster names are looked up.
    texts.categories[5] = {{7, "Grul"}};
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(at + "table_text_all_data.rdf",
                                                    vyr_tables::CTableWriter::TextToBinary(texts)));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(
        tables,
        {{CTableContainer::TABLE_MOB, "table_mob_data"}, {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}},
        at));
    const sltest::TablesInUse inUse(tables);
    struct Case {
        const char* what;
        std::uint32_t tblidx;
        bool nameShown;
        std::int32_t plate;
        const wchar_t* shown;
        // The default lets the first three rows leave this out; only the last asks for a nameless
        // monster.
        std::int32_t nameless = 0;
    };
    const Case cases[] = {
        {"shown by its row", 5, true, 1, L"Grul"},
        {"left to the device", 6, false, 1, L"???"},
        {"without its text", 8, true, 0, nullptr},
        {"created nameless", 5, true, 0, nullptr, 1},
    };
    std::uint32_t serial = 410;
    for (const Case& c : cases) {
        sMOB_BRIEF brief{};
        brief.tblidx = c.tblidx;
        CQelSob* mob = CQelSLEventGenerator::SobMonsterCreate(4, serial++, {}, {0, 0, 1}, &brief, nullptr, c.nameless);
        ASSERT_NE(mob, nullptr) << c.what;
        auto& attr = AttrOf<CQelSobMonsterAttr>(mob);
        // The flag follows the row alone: it is set even for the monster without a text and the
        // one created nameless, neither of which gets a plate.
        EXPECT_EQ(attr.IsNameShown(), c.nameShown) << c.what;
        EXPECT_EQ(attr.m_bNameCreate, c.plate) << c.what;
        // Rows without a plate end here, as there is no shown name to compare.
        if (!c.shown)
            continue;
        EXPECT_EQ(attr.m_wstrName, L"Grul") << c.what << ": the text, not the sheet's cell";
        // The stored colour is still the middle one after creation; the colour by level is worked
        // out when the head name is set.
        EXPECT_EQ(attr.m_uiNameColor, 0x00FFFFu) << c.what;
        NameProxy& plate = ProxyOf(mob);
        Logic_SetHeadNameColor(mob);
        EXPECT_EQ(plate.shown.name, c.shown) << c.what;
        if (c.nameShown) {
            EXPECT_EQ(plate.shown.color, 0x00FF00u)
                << c.what << ": its record's level, more than three below the avatar's";
        }
    }
}

// NPCs and pets are named by the NPC text table, not the sheet's name cell;
// an NPC gets a name plate only when it is created to show its name and its
// text exists.
TEST_F(HeadNameTest, NpcsAndPetsAreNamedByTheNpcTextsAndAnNpcWithoutItsTextHasNoPlate)
{
    TempFolder tmp{"vyr_npc_name_", TempFolder::Stay};
    const std::string at = (tmp.Path() / "").string();
    // Both rows are alike except for their text id, 7 or 9, so any difference in the results comes
    // from the texts.
    ASSERT_TRUE(testtables::WriteTable("CNPCTable", at + "table_npc_data",
                                       {{"Tblidx", "Validity_Able", "Name", "Name_Text", "Level", "Job"},
                                        {{"20", "1", "7", "sheet", "5", "45"}, {"21", "1", "9", "sheet", "5", "45"}}}));
    vyr_tables::TextData texts;
    // Id 9 exists only in the monster category. If an NPC were named from the wrong category, row
    // 21 would come out as Grul instead of empty.
    texts.categories[6] = {{7, "Aldo"}};
    texts.categories[5] = {{9, "Grul"}};
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(at + "table_text_all_data.rdf",
                                                    vyr_tables::CTableWriter::TextToBinary(texts)));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(
        tables,
        {{CTableContainer::TABLE_NPC, "table_npc_data"}, {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}},
        at));
    const sltest::TablesInUse inUse(tables);
    struct Case {
        const char* what;
        std::uint32_t tblidx;
        std::int32_t showName;
        std::int32_t plate;
        const wchar_t* name;
    };
    // The middle row separates name from plate: the NPC knows its name although it was created not
    // to show it.
    const Case npcs[] = {
        {"shown with its text", 20, 1, 1, L"Aldo"},
        {"created without its name", 20, 0, 0, L"Aldo"},
        {"its text in another table only", 21, 1, 0, L""},
    };
    std::uint32_t serial = 420;
    for (const Case& c : npcs) {
        sNPC_BRIEF brief{};
        brief.tblidx = c.tblidx;
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, serial++, {}, {0, 0, 1}, &brief, nullptr, c.showName, 0);
        ASSERT_NE(npc, nullptr) << c.what;
        const auto& attr = AttrOf<CQelSobNpcAttr>(npc);
        EXPECT_EQ(attr.m_bNameCreate, c.plate) << c.what;
        EXPECT_EQ(attr.m_wstrName, c.name) << c.what << ": the text, not the sheet's cell";
        EXPECT_EQ(attr.m_uiNameColor, 0xFFFFFFu) << c.what;
    }
    // Pets reuse the struct, but only the id and the name are read below; the two flags in these
    // rows have no effect.
    const Case pets[] = {
        {"a pet with its text", 20, 1, 1, L"Aldo"},
        {"a pet without it", 21, 1, 1, L""},
    };
    for (const Case& c : pets) {
        sSUMMON_PET_BRIEF brief{};
        // A pet is looked up in the NPC table, which is why the same two rows serve here.
        brief.npcTblidx = c.tblidx;
        sCHARSTATE state{};
        CQelSob* pet = CQelSLEventGenerator::SobPetCreate(5, serial++, {}, {0, 0, 1}, 0, &brief, &state);
        ASSERT_NE(pet, nullptr) << c.what;
        const auto& attr = AttrOf<CQelSobPetAttr>(pet);
        EXPECT_EQ(attr.m_wstrName, c.name) << c.what << ": the text, not the sheet's cell";
        EXPECT_EQ(attr.m_uiNameColor, 0xFFFFFFu) << c.what;
    }
}

TEST_F(HeadNameTest, NpcsObjectsAndNicknames)
{
    // Created without a brief, so name, nickname and nickname colour can be set by hand below.
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 300, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    NameProxy& npcProxy = ProxyOf(npc);
    auto& npcAttr = AttrOf<CQelSobNpcAttr>(npc);
    npcAttr.m_wstrName = L"Elder";
    npcAttr.m_wstrNickName = L"Sage";
    npcAttr.m_uiNickNameColor = 0x123456;
    Logic_SetHeadNameColor(npc);
    Logic_SetNickNameColor(npc);
    EXPECT_EQ(npcProxy.shown.name, L"Elder");
    EXPECT_EQ(npcProxy.shown.color, 0xFFFFFFu);
    EXPECT_EQ(npcProxy.shown.guild, L"");
    // The guild and title colours are passed on even though an NPC has neither text.
    EXPECT_EQ(npcProxy.shown.guildColor, 0x7AF4FFu);
    EXPECT_EQ(npcProxy.shown.titleColor, 0x05FF9Du);
    EXPECT_EQ(npcProxy.nickName, L"Sage");
    EXPECT_EQ(npcProxy.nickColor, 0x123456u);

    NameProxy& avatarProxy = ProxyOf(avatar);
    Logic_SetNickNameColor(avatar);
    EXPECT_EQ(avatarProxy.nickCalls, 0) << "only NPCs carry nicknames";

    // Objects of these two classes go through the overload with only name and colour, so calls has
    // to stay 0 while plainCalls becomes 1.
    for (std::uint32_t classId : {23u, 26u}) {
        CQelSob* object = CQelSobFactory::CreateSobFactroy(classId);
        object->SetClassID(classId);
        // Gives serials 623 and 626, so the two objects do not collide in the manager.
        object->SetSerialID(600 + classId);
        manager.AddObject(static_cast<int>(classId), object);
        object->Create();
        NameProxy& proxy = ProxyOf(object);
        AttrOf<CQelSobLifeAttr>(object).m_wstrName = L"Gate";
        Logic_SetHeadNameColor(object);
        EXPECT_EQ(proxy.shown.plainCalls, 1) << classId;
        EXPECT_EQ(proxy.shown.calls, 0) << classId;
        EXPECT_EQ(proxy.shown.name, L"Gate") << classId;
        EXPECT_EQ(proxy.shown.color, 0xFFFFFFu) << classId;
    }
    // Both functions must accept a null object; returning at all is the whole check.
    Logic_SetHeadNameColor(nullptr);
    Logic_SetNickNameColor(nullptr);
}

TEST_F(HeadNameTest, SharedTargetSlotsAndTheMarkOfANewObject)
{
    EXPECT_EQ(Logic_isPartyShareTarget(900), -1);
    EXPECT_EQ(Logic_isPartyShareTarget(0xFFFFFFFF), -1) << "an empty slot names no target";
    // The target is put in slots 3 and 4, so the search has to give the lower one, 3.
    avatar->GetParty()->SetShareTargetSerial(3, 900);
    avatar->GetParty()->SetShareTargetSerial(4, 900);
    avatar->GetParty()->SetShareTargetSerial(7, 901); // outside the five slots
    EXPECT_EQ(Logic_isPartyShareTarget(900), 3);
    EXPECT_EQ(Logic_isPartyShareTarget(901), -1);
    EXPECT_EQ(Logic_GetShareTargetSerial(3), 900u);
    // An unused slot reads as 0xFFFFFFFF, which is why that value must not count as a target in
    // the search above.
    EXPECT_EQ(Logic_GetShareTargetSerial(0), 0xFFFFFFFFu);

    sltest::Recorder marks({&g_EventShareTargetSelect});
    std::vector<SQelEventShareTargetSelect> got;
    marks.onMessage = [&](RWS::CMsg& msg) { got.push_back(*static_cast<SQelEventShareTargetSelect*>(msg.pData)); };
    // A monster in no shared slot sends nothing, so the single message below belongs to 900.
    Monster(899, 1);
    EXPECT_TRUE(got.empty());
    // The slot was filled before this object existed, so creation itself has to look up the slots
    // and announce the mark.
    Monster(900, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hSerialId, 900u);
    EXPECT_EQ(got[0].byMarkSlot, 3);
}

TEST_F(HeadNameTest, ANewGuildEmblemRefreshesTheHeadName)
{
    CQelSob* player = Player(250);
    NameProxy& proxy = ProxyOf(player);
    static_cast<CQelSobPlayer*>(player)->SetGuildName(L"Ember");
    SQelEventChangeGuildEmblem emblem{250, {1, 2, 3, 4, 5, 6}};
    RWS::CMsg msg(g_EventChangeGuildEmblem, &emblem);
    RWS::_SendMsg(msg);
    // Nothing else in this test sets the head name, so the one call comes from the emblem message;
    // SetGuildName does not refresh the proxy.
    EXPECT_EQ(proxy.shown.calls, 1);
    EXPECT_EQ(proxy.shown.guild, L"Ember");
}

// A scene whose effects need no property files; it counts what is still alive.
class EffectScene : public CQelPLVisualManager
{
public:
    // Goes straight to the factory and sets the name by hand, which is what lets the tests
    // recognise an effect. Only entities really created are counted.
    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        CQelPLEntity* entity = CQelPLEntityFactory::CreateEntity(type, param);
        if (entity && name)
            entity->SetName(name);
        alive += entity ? 1 : 0;
        return entity;
    }
    // The count balances only if each entity deleted here was created through this scene.
    void DeleteEntity(CQelPLEntity* entity) override
    {
        --alive;
        CQelPLEntityFactory::DeleteEntity(entity);
    }
    int alive = 0;
};

TEST_F(HeadNameTest, AShareTargetMarkFollowsSlotAndKindAndFreesItsSlot)
{
    // Remembers whether this call allocated the pools, so that the end of the test releases them
    // only in that case.
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    EffectScene scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    {
        // This block ends the mark while the scene is still active; its destructor needs the scene
        // to delete the last effect.
        CQelSob* target = Monster(910, 1);
        ProxyOf(target);
        // The avatar's slot 2 names the target, and the final deletion has to clear it.
        avatar->GetParty()->SetShareTargetSerial(2, 910);
        CQelShareTargetMark mark(target);
        EXPECT_FALSE(mark.IsShareTargeting());
        EXPECT_EQ(mark.GetSlot(), 255);

        // Slots count from 0 but effect names from 01: slot 2 with kind 1 gives Target_03, and
        // slot 4 with kind 2 gives Attack_05.
        mark.CreateShareTargetMark(2, 1);
        ASSERT_NE(mark.GetEffect(), nullptr);
        EXPECT_STREQ(mark.GetEffect()->GetName(), "GME_Cursor_Party_Target_03");
        CQelPLEntity* first = mark.GetEffect();
        mark.CreateShareTargetMark(2, 1);
        EXPECT_EQ(mark.GetEffect(), first) << "the same slot and kind keep their effect";
        mark.CreateShareTargetMark(4, 2);
        ASSERT_NE(mark.GetEffect(), nullptr);
        EXPECT_STREQ(mark.GetEffect()->GetName(), "GME_Cursor_Party_Attack_05");

        // Kinds 3 and 5 both drop the old effect and create none, but the slot is still taken
        // over. They differ in IsShareTargeting, which is false for 3 and true for 5.
        mark.CreateShareTargetMark(1, 3);
        EXPECT_EQ(mark.GetEffect(), nullptr);
        EXPECT_EQ(mark.GetSlot(), 1);
        EXPECT_FALSE(mark.IsShareTargeting());
        mark.CreateShareTargetMark(1, 5);
        EXPECT_EQ(mark.GetEffect(), nullptr);
        EXPECT_TRUE(mark.IsShareTargeting());
        mark.DeleteShareTargetMark();
        EXPECT_EQ(mark.GetSlot(), 1) << "a mark without effect keeps slot and kind";
        // Neither replacing the effect nor deleting a mark without one touches the avatar's slots;
        // 910 is still in slot 2.
        EXPECT_EQ(Logic_GetShareTargetSerial(2), 910u);

        sltest::ReportCapture reports;
        // The slots run from 0 to 4, so 5 is the first invalid one and is reported instead of
        // getting an effect.
        mark.CreateShareTargetMark(5, 0);
        EXPECT_EQ(mark.GetEffect(), nullptr);
        EXPECT_NE(reports.Text().find("Not Defined Share Target Slot"), std::string::npos);

        mark.CreateShareTargetMark(0, 0);
        EXPECT_STREQ(mark.GetEffect()->GetName(), "GME_Cursor_Party_Assign_01");
        mark.DeleteShareTargetMark();
        EXPECT_EQ(mark.GetEffect(), nullptr);
        EXPECT_EQ(mark.GetSlot(), 255);
        EXPECT_FALSE(mark.IsShareTargeting());
        // The mark was last shown for slot 0 while the target stood in slot 2, so the slot to free
        // is found by the target's serial and not by the mark's own slot.
        EXPECT_EQ(Logic_GetShareTargetSerial(2), 0xFFFFFFFFu) << "the avatar's slot of the target is freed";

        CQelShareTargetMark orphan(nullptr);
        sltest::ReportCapture orphanReports;
        orphan.CreateShareTargetMark(0, 0);
        EXPECT_NE(orphanReports.Text().find("m_pSobObj is NULL"), std::string::npos);
        EXPECT_EQ(orphan.GetSlot(), 255);
        EXPECT_EQ(scene.alive, 0) << "each replaced effect was deleted";
        // Leaves the mark with a living effect, so the zero after the block tests its destructor
        // and not an earlier deletion.
        mark.CreateShareTargetMark(3, 2);
    }
    EXPECT_EQ(scene.alive, 0) << "the mark's end takes its effect along";
    // Comes after the mark has ended; the scene is then taken out as the active one before the
    // local object goes away.
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
}

// Uses no fixture, so neither an avatar nor a manager is set up and the functions must cope
// without both.
TEST(HeadNameWithoutAvatar, NoAvatarMeansNoSharedTargetsAndNoMonsterName)
{
    EXPECT_EQ(Logic_isPartyShareTarget(5), -1);
    EXPECT_EQ(Logic_GetShareTargetSerial(0), 0xFFFFFFFFu);
    CQelSobMonster monster;
    // The monster does not come from the factory, so its class id has to be set by hand.
    monster.SetClassID(4);
    NameProxy proxy;
    monster.SetSobProxy(&proxy);
    Logic_SetHeadNameColor(&monster);
    EXPECT_EQ(proxy.shown.calls, 0);
    // The proxy is declared after the monster and so destroyed first; taking it off keeps the
    // monster from ending with a pointer to a dead object.
    monster.SetSobProxy(nullptr);
}

} // namespace headnametest
