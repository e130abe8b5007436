// The game's event mappers: which triggers of a set can start on an event,
// built from the triggers and the tables or loaded from their file forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrParser.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMBindStone.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFLink.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItem.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMMob.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMNPC.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMObject.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMRB.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSideIcon.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/TableWriter.h"
#include "tools/trigger/EvtMapperWriter.h"
#include "tools/trigger/TSScriptWriter.h"

using table_test::LoadXmlText;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;
using vyr_trigger::CEvtMapperWriter;
using vyr_trigger::CTSScriptWriter;
using LIST = std::vector<unsigned short>;

namespace {

// The event a trigger starts on: the keyword of its class and the properties to write into it, as
// script text.
struct sEVENT {
    const char* type;
    std::vector<std::pair<std::string, std::string>> properties;
};

// Triggers parsed from script text: each with its event in the start
// container, or (`container` 1) in a later one, or with no group 0.
class CTriggerSet
{
public:
    CTriggerSet() { m_factory.RegisterEntityType(); }
    // The factory that made the triggers deletes them. The body runs before the members are
    // destroyed, so the factory is still there.
    ~CTriggerSet()
    {
        for (auto& [id, trigger] : m_mapTrigger) {
            CQelTSScrObject* object = trigger;
            m_factory.DeleteObj(object);
        }
    }

    // Writes, parses and keeps one trigger. Each tid may be added once per set, since the
    // destructor deletes what the map holds and a second Add would replace the pointer. A failed
    // ASSERT leaves Add but not the calling test.
    void Add(unsigned short tid, const sEVENT& event, int container = 0, int group = 0)
    {
        CTSScriptWriter w;
        w.Open("CQelTSTrigger").Prop("tid", tid).Open("CQelTSGroup").Prop("gid", group);
        // A later container needs a start container before it; this one is left without an event,
        // so the trigger's event is found outside the start.
        if (container != 0)
            w.Open("CVyrTSContStart").Prop("cid", 0).Close();
        w.Open(container == 0 ? "CVyrTSContStart" : "CVyrTSContGAct").Prop("cid", container).Open(event.type);
        for (const auto& [name, value] : event.properties)
            w.Prop(name, value);
        // Ends the event, its container, the group and the trigger, in that order.
        w.Close().Close().Close().Close();
        CQelTSScrParser parser(&m_factory);
        std::vector<CQelTSScrObject*> roots;
        ASSERT_TRUE(parser.Parsing("t.t", w.Text().data(), static_cast<int>(w.Text().size()), roots)) << w.Text();
        ASSERT_EQ(roots.size(), 1u);
        // The cast holds because the script written above has a CQelTSTrigger as its one root.
        m_mapTrigger[tid] = static_cast<CQelTSTrigger*>(roots[0]);
    }

    const CQelTSEvtMapper::TRIGGER_MAP& Triggers() const { return m_mapTrigger; }

private:
    CVyrTSEntityFactory m_factory;
    CQelTSEvtMapper::TRIGGER_MAP m_mapTrigger;
};

// Turns the null that FindTSList gives for "no list" into a list holding 0xDEAD, so that it cannot
// be mistaken for a list that exists but is empty. No trigger in these tests has that id.
LIST Found(const CQelTSEvtMapper& mapper, unsigned int key, const std::string& name)
{
    const auto* list = mapper.FindTSList(key, name);
    return list ? *list : LIST{0xDEAD};
}

std::string Bytes(const std::string& name)
{
    return TempFolder::Read(name);
}

bool LoadBytes(CQelTSEvtMapper& mapper, const std::string& bytes)
{
    return mapper.Load(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

TEST(TSMapper, NameListMappersListTriggersByTheirStartEvent)
{
    CTriggerSet set;
    set.Add(1, {"CVyrTSBindStone", {}});
    set.Add(2, {"CVyrTSBindStone", {}}, 1);    // not the start container
    set.Add(3, {"CVyrTSBindStone", {}}, 0, 1); // no group 0
    set.Add(4, {"CVyrTSTolvar", {}});
    set.Add(9, {"CVyrTSBindStone", {}});
    CVyrTSEMBindStone mapper;
    EXPECT_TRUE(mapper.AddBuildData("quest", set.Triggers(), nullptr, nullptr));
    EXPECT_EQ(Found(mapper, 0, "quest"), (LIST{1, 9}));
    // Compares the pointers, not the contents: both keys have to lead to the very same list.
    EXPECT_EQ(mapper.FindTSList(12345, "quest"), mapper.FindTSList(0, "quest")) << "the key is ignored";
    EXPECT_EQ(mapper.FindTSList(0, "pctrigger"), nullptr);
    CQelTSEvtMapper::TRIGGER_MAP none;
    mapper.AddBuildData("pctrigger", none, nullptr, nullptr);
    EXPECT_EQ(Found(mapper, 0, "pctrigger"), LIST{}) << "built, if empty";
    // Building a name a second time appends to its list and does not replace it, hence the doubled
    // ids. Call DelBuildData first to start afresh.
    mapper.AddBuildData("quest", set.Triggers(), nullptr, nullptr);
    EXPECT_EQ(Found(mapper, 0, "quest"), (LIST{1, 9, 1, 9}));

    TempFolder folder;
    ASSERT_TRUE(mapper.Save("bind.bin"));
    // Names in byte order: "pctrigger" with no ids, then "quest".
    const std::string fixture("\x02\x00\x00\x00"
                              "\x09\x00\x00\x00pctrigger\x00\x00\x00\x00"
                              "\x05\x00\x00\x00quest\x04\x00\x00\x00\x01\x00\x09\x00\x01\x00\x09\x00",
                              4 + 4 + 9 + 4 + 4 + 5 + 4 + 8);
    // The file has 42 bytes: a count of names, then for each name its length, its characters, a
    // count of ids and the ids. Counts and lengths take 4 bytes and ids 2, low byte first. The
    // explicit length of the fixture is needed because a zero byte would end a plain C string.
    EXPECT_EQ(Bytes("bind.bin"), fixture);
    // The tool's writer and the mapper's Save must agree byte for byte, as the other tests use the
    // writer to make their input.
    EXPECT_EQ(CEvtMapperWriter::WriteNameList({{"pctrigger", {}}, {"quest", {1, 9, 1, 9}}}), fixture);
    CVyrTSEMBindStone loaded;
    ASSERT_TRUE(loaded.Load("bind.bin"));
    EXPECT_EQ(loaded.GetNameMap(), mapper.GetNameMap());
    EXPECT_TRUE(mapper.DelBuildData("quest"));
    // Deleting a name that is already gone still succeeds.
    EXPECT_TRUE(mapper.DelBuildData("quest"));
    EXPECT_EQ(mapper.FindTSList(0, "quest"), nullptr);
}

TEST(TSMapper, EachNameListMapperListsOnlyItsOwnEvent)
{
    // Ties a mapper's keyword to the one event class it may list. `type` serves as the trigger id
    // as well, so the types have to differ from row to row.
    struct sROW {
        const char* mapper;
        const char* event;
        unsigned short type;
    } rows[] = {
        {"CVyrTSEMBindStone", "CVyrTSBindStone", 13},       {"CVyrTSEMTolvar", "CVyrTSTolvar", 17},
        {"CVyrTSEMColRgn", "CVyrTSColRgn", 10},             {"CVyrTSEMDialogOpen", "CVyrTSDialogOpen", 28},
        {"CVyrTSEMFreeBattle", "CVyrTSFreeBattle", 21},     {"CVyrTSEMQuiboMix", "CVyrTSQuiboMix", 19},
        {"CVyrTSEMItemIdentity", "CVyrTSItemIdentity", 22}, {"CVyrTSEMItemUpgrade", "CVyrTSItemUpgrade", 15},
        {"CVyrTSEMLevelCheck", "CVyrTSLevelCheck", 30},     {"CVyrTSEMParty", "CVyrTSParty", 24},
        {"CVyrTSEMPrivateShop", "CVyrTSPrivateShop", 20},   {"CVyrTSEMQuest", "CVyrTSQuest", 29},
        {"CVyrTSEMSearchQuest", "CVyrTSSearchQuest", 14},   {"CVyrTSEMSlotMachine", "CVyrTSSlotMachine", 18},
        {"CVyrTSEMTeleport", "CVyrTSTeleport", 16},         {"CVyrTSEMUseMail", "CVyrTSUseMail", 23},
    };
    // One trigger a row, its id the event's type.
    CTriggerSet set;
    for (const sROW& row : rows)
        set.Add(row.type, {row.event, {}});
    CVyrTSCtrlFactory controls;
    controls.RegisterCtrlType();
    // Each mapper is offered the triggers of all the rows, so one that also accepted a neighbour's
    // event would show an extra id.
    for (const sROW& row : rows) {
        CQelTSControlObject* object = controls.CreateObj(row.mapper);
        ASSERT_NE(object, nullptr) << row.mapper;
        EXPECT_TRUE(object->IsDerivedClass("CQelTSEvtMapper")) << row.mapper;
        // Checked before the cast below: CreateObj returns the base class, and the keyword alone
        // decides what was made.
        EXPECT_TRUE(object->IsDerivedClass(row.mapper)) << row.mapper;
        auto* mapper = static_cast<CQelTSEvtMapper*>(object);
        EXPECT_TRUE(mapper->AddBuildData("quest", set.Triggers(), nullptr, nullptr)) << row.mapper;
        EXPECT_EQ(Found(*mapper, row.type, "quest"), LIST{row.type}) << row.mapper;
        EXPECT_EQ(mapper->FindTSList(0, "pctrigger"), nullptr) << row.mapper;
        // The mapper came from the factory and is handed back to it within its own round.
        controls.DeleteObj(object);
    }
}

TEST(TSMapper, NameListBuffersThatDoNotFitLeaveTheMapperEmpty)
{
    const std::string zero("\0\0\0\0", 4);
    const std::string good = CEvtMapperWriter::WriteNameList({{"quest", {7}}});
    std::string nameWithTail;
    CEvtMapperWriter::Int32(nameWithTail, 1);
    // The name takes 8 bytes but has a zero after "quest". The reader has to step over all 8 to
    // find the ids, yet file them under the part before the zero.
    CEvtMapperWriter::Name(nameWithTail, std::string("quest\0xy", 8));
    CEvtMapperWriter::Ids(nameWithTail, {4});
    std::string negative;
    CEvtMapperWriter::Int32(negative, 1);
    // A negative length for the name.
    CEvtMapperWriter::Int32(negative, -3);
    std::string hugeIds;
    CEvtMapperWriter::Int32(hugeIds, 1);
    CEvtMapperWriter::Name(hugeIds, "quest");
    // 0x40000000 ids of 2 bytes make 0x80000000 bytes, one more than a signed 32-bit int can hold,
    // so a size check done in that type would go wrong.
    CEvtMapperWriter::Int32(hugeIds, 0x40000000);
    struct sCASE {
        std::string bytes;
        bool ok;
        LIST quest;
    } cases[] = {
        {zero, true, {0xDEAD}},    {good, true, {7}},           {good.substr(0, good.size() - 1), false, {0xDEAD}},
        {nameWithTail, true, {4}}, {negative, false, {0xDEAD}}, {hugeIds, false, {0xDEAD}},
    };
    // A count of zero names is a valid, empty file. The good buffer cut by one byte ends in the
    // middle of its single id and must be refused as a whole.
    for (const sCASE& c : cases) {
        CVyrTSEMBindStone mapper;
        CQelTSEvtMapper::TRIGGER_MAP none;
        // Puts something into the mapper first, so that the last check shows it cleared by failed
        // loads as well as by good ones.
        mapper.AddBuildData("pctrigger", none, nullptr, nullptr);
        EXPECT_EQ(LoadBytes(mapper, c.bytes), c.ok) << c.bytes.size();
        EXPECT_EQ(Found(mapper, 0, "quest"), c.quest) << c.bytes.size();
        EXPECT_EQ(mapper.FindTSList(0, "pctrigger"), nullptr) << "a load replaces what was there";
    }
}

TEST(TSMapper, EntityKeyedMappersListUnderTheEventsKey)
{
    CTriggerSet set;
    set.Add(1, {"CVyrTSItemUse", {{"idx", "500"}}});
    set.Add(2, {"CVyrTSItemEquip", {{"idx", "500"}}});
    // Has the same idx as the two item events, but a skill is no item, so it must not appear under
    // key 500.
    set.Add(3, {"CVyrTSSkillUse", {{"idx", "500"}}});
    set.Add(4, {"CVyrTSScoutUse", {{"idx", "7"}}});
    set.Add(5, {"CVyrTSClickSideIcon", {{"sitype", "3"}}});
    CVyrTSEMItem items;
    items.AddBuildData("quest", set.Triggers(), nullptr, nullptr);
    EXPECT_EQ(Found(items, 500, "quest"), (LIST{1, 2}));
    EXPECT_EQ(Found(items, 7, "quest"), (LIST{4}));
    // No table is passed here, so the keys come from the events alone, and a key that no event
    // names has no list at all, not an empty one.
    EXPECT_EQ(items.FindTSList(8, "quest"), nullptr);
    CVyrTSEMSideIcon icons;
    icons.AddBuildData("pctrigger", set.Triggers(), nullptr, nullptr);
    EXPECT_EQ(Found(icons, 3, "pctrigger"), (LIST{5}));
    EXPECT_EQ(icons.GetTable().size(), 1u);
}

// This mapper keeps two kinds of lists: one for each battle idx and one under ALL_BATTLES that
// gathers them. Save writes the second kind alone, in the name list form.
TEST(TSMapper, RankBattleFilesCarryOnlyTheAllBattlesLists)
{
    CTriggerSet set;
    set.Add(1, {"CVyrTSRB", {{"idx", "4"}}});
    set.Add(2, {"CVyrTSRB", {{"idx", "5"}}});
    CVyrTSEMRB mapper;
    CQelTSEvtMapper::TRIGGER_MAP none;
    mapper.AddBuildData("pctrigger", none, nullptr, nullptr);
    // Differs from the plain name list mappers, where building from an empty set leaves an empty
    // list under the name.
    EXPECT_EQ(mapper.FindTSList(CVyrTSEMRB::ALL_BATTLES, "pctrigger"), nullptr) << "no battle trigger, no list";
    mapper.AddBuildData("quest", set.Triggers(), nullptr, nullptr);
    EXPECT_EQ(Found(mapper, 4, "quest"), (LIST{1}));
    // Trigger 1 is for battle 4 and trigger 2 for battle 5, so both appear here but just one under
    // its own key.
    EXPECT_EQ(Found(mapper, CVyrTSEMRB::ALL_BATTLES, "quest"), (LIST{1, 2}));
    TempFolder folder;
    ASSERT_TRUE(mapper.Save("rb.bin"));
    EXPECT_EQ(Bytes("rb.bin"), CEvtMapperWriter::WriteNameList({{"quest", {1, 2}}}));
    CVyrTSEMRB loaded;
    ASSERT_TRUE(loaded.Load("rb.bin"));
    EXPECT_EQ(Found(loaded, CVyrTSEMRB::ALL_BATTLES, "quest"), (LIST{1, 2}));
    EXPECT_EQ(loaded.FindTSList(4, "quest"), nullptr) << "the keyed lists are not in the file";
    ASSERT_TRUE(mapper.Load("rb.bin"));
    // After a load the keyed lists still come from the last build, so they need not match the file
    // just read.
    EXPECT_EQ(Found(mapper, 4, "quest"), (LIST{1})) << "a load leaves the keyed lists";
}

// A full disk fails the save of every mapper form, which would otherwise be
// reported as saved with a cut file.
TEST(TSMapper, ASaveThatCannotBeWrittenWholeFails)
{
    // On Linux this device can be opened, but writing to it fails for want of space. Elsewhere it
    // may not exist, and the test is skipped.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no full device here";
    // The first two mappers are left empty, so their files are tiny. With buffered output such a
    // write can fail as late as the flush or close, so Save has to check that far.
    CVyrTSEMNPC keyed;
    CVyrTSEMRB battles;
    CVyrTSEMFLink links;
    const std::string fixture = CEvtMapperWriter::WriteFLinks({{1201, {{1200}, {1202}}}});
    ASSERT_TRUE(LoadBytes(links, fixture));
    const struct {
        const char* form;
        CQelTSEvtMapper* mapper;
    } cases[] = {{"keyed table", &keyed}, {"name lists", &battles}, {"follow links", &links}};
    for (const auto& c : cases)
        EXPECT_FALSE(c.mapper->Save("/dev/full")) << c.form;
    TempFolder folder;
    // The same mappers save to an ordinary file, which shows that the failures above came from the
    // device and not from their contents.
    for (const auto& c : cases)
        EXPECT_TRUE(c.mapper->Save("saved.bin")) << c.form;
}

TEST(TSMapper, TableKeyedMappersGiveEveryTableKeyAList)
{
    CNPCTable npcs;
    // Flags 20 and 21 share bits that 1 lacks, which is why NPCs 10 and 12 become keys and 11 does
    // not.
    ASSERT_TRUE(
        LoadXmlText(npcs, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able", "Function_Bit_Flag"},
                                                        {{"10", "1", "20"}, {"11", "1", "1"}, {"12", "1", "21"}}})));
    CMobTable mobs;
    ASSERT_TRUE(LoadXmlText(
        mobs, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able", "Mob_Group"},
                                            {{"1001", "1", "7"}, {"1002", "1", "7"}, {"1003", "1", "9"}}})));
    CObjectTable objects;
    ASSERT_TRUE(LoadXmlText(objects, CTableWriter::ToXml(TableData{{"Tblidx"}, {{"5"}, {"6"}, {"8"}}})));

    CTriggerSet set;
    // Ids are separated by semicolons, and one at the end adds no further id. This trigger goes
    // under each of its ids that is a key.
    set.Add(1, {"CVyrTSClickNPC", {{"npcidx", "10;11;"}}});
    set.Add(2, {"CVyrTSClickNPC", {{"npcidx", "11"}}});
    set.Add(3, {"CVyrTSClickMob", {{"mgidx", "7"}}});
    // Triggers 4, 5 and 6 differ in their world: 1, 2 and none. Two of them name object 5 and two
    // name object 6, so the world has to decide who is listed.
    set.Add(4, {"CVyrTSClickObject", {{"widx", "1"}, {"objidx", "5;6"}}});
    set.Add(5, {"CVyrTSColObject", {{"widx", "2"}, {"objidx", "5"}}});
    set.Add(6, {"CVyrTSColObject", {{"objidx", "6"}}});
    set.Add(7, {"CVyrTSClickNPC", {{"npcidx", "10"}}});

    CVyrTSEMNPC npc;
    npc.AddBuildData("quest", set.Triggers(), &npcs, nullptr);
    npc.AddBuildData("pctrigger", set.Triggers(), &npcs, nullptr);
    EXPECT_EQ(Found(npc, 10, "quest"), (LIST{1, 7}));
    EXPECT_EQ(Found(npc, 12, "quest"), LIST{}) << "a flagged NPC no trigger names";
    // Triggers 1 and 2 both name NPC 11, but the table decides the keys, so they gain nothing from
    // it.
    EXPECT_EQ(npc.FindTSList(11, "quest"), nullptr) << "an NPC without the flag";
    // Removes one name from under the keys; the lists of "quest" under the same keys stay.
    npc.DelBuildData("pctrigger");
    EXPECT_EQ(npc.FindTSList(10, "pctrigger"), nullptr);
    EXPECT_EQ(Found(npc, 10, "quest"), (LIST{1, 7}));

    CVyrTSEMMob mob;
    mob.AddBuildData("quest", set.Triggers(), &mobs, nullptr);
    EXPECT_EQ(mob.GetTable().size(), 2u) << "group 7 twice is one key";
    EXPECT_EQ(Found(mob, 7, "quest"), (LIST{3}));
    EXPECT_EQ(Found(mob, 9, "quest"), LIST{});
    mob.AddBuildData("quest", set.Triggers(), &mobs, nullptr);
    // As with the name lists, a second build appends.
    EXPECT_EQ(Found(mob, 7, "quest"), (LIST{3, 3}));

    std::uint32_t world = 1;
    CVyrTSEMObject inWorld;
    // Takes the world by pointer. Under object 5, trigger 4 matches world 1 while trigger 5 wants
    // world 2; under object 6, trigger 6 has no world and is left out.
    inWorld.AddBuildData("quest", set.Triggers(), &objects, &world);
    EXPECT_EQ(Found(inWorld, 5, "quest"), (LIST{4}));
    EXPECT_EQ(Found(inWorld, 6, "quest"), (LIST{4}));
    EXPECT_EQ(Found(inWorld, 8, "quest"), LIST{});
    // A null world does not mean every world: trigger 4, which names object 6 in world 1, is not
    // listed either.
    CVyrTSEMObject noWorld;
    noWorld.AddBuildData("quest", set.Triggers(), &objects, nullptr);
    EXPECT_EQ(Found(noWorld, 6, "quest"), LIST{}) << "an event without a world matches none";
}

// Here a quest id leads to two lists of quest ids, and GetNextQuestID answers with the first id of
// the second list, or 0xFFFF when there is none.
TEST(TSMapper, FollowLinksAnswerTheNextQuest)
{
    const std::string fixture = CEvtMapperWriter::WriteFLinks({{1201, {{1200}, {1202, 1203}}}, {1300, {{5}, {}}}});
    // The form's bytes as they stand: count, then quest id, first list, second list.
    EXPECT_EQ(fixture.substr(0, 12), std::string("\x02\x00\x00\x00\xB1\x04\x01\x00\x00\x00\xB0\x04", 12));
    CVyrTSEMFLink links;
    ASSERT_TRUE(LoadBytes(links, fixture));
    // 1202 is the first id of the second list; 1203 behind it is not looked at.
    EXPECT_EQ(links.GetNextQuestID(1201), 1202);
    // 1200 appears inside the record of 1201 but has no record of its own.
    EXPECT_EQ(links.GetNextQuestID(1200), 0xFFFF);
    EXPECT_EQ(links.GetNextQuestID(1300), 0xFFFF) << "a second count of 0";
    // This mapper holds no trigger lists, so the common lookup finds nothing even for a quest that
    // has a record.
    EXPECT_EQ(links.FindTSList(1201, "quest"), nullptr);
    TempFolder folder;
    ASSERT_TRUE(links.Save("flink.bin"));
    EXPECT_EQ(Bytes("flink.bin"), fixture);
    // The quest id is passed as text, in the place where other mappers take a name.
    EXPECT_TRUE(links.DelBuildData("1201"));
    EXPECT_EQ(links.GetNextQuestID(1201), 0xFFFF);

    std::string twice = CEvtMapperWriter::WriteFLinks({{0, {{}, {8}}}});
    // Makes a file with two records for quest 0: the count of the first buffer is raised to 2, and
    // the second is added without its own 4-byte count.
    twice[0] = 2;
    twice += CEvtMapperWriter::WriteFLinks({{0, {{}, {9}}}}).substr(4);
    ASSERT_TRUE(LoadBytes(links, twice));
    EXPECT_EQ(links.GetNextQuestID(0), 8) << "the first record of a quest wins";
    links.DelBuildData("abc");
    EXPECT_EQ(links.GetNextQuestID(0), 0xFFFF) << "no digits name quest 0";

    // Fills the mapper again, so that the empty file after it has something to clear.
    ASSERT_TRUE(LoadBytes(links, fixture));
    EXPECT_TRUE(LoadBytes(links, std::string("\0\0\0\0", 4)));
    EXPECT_TRUE(links.GetFLinks().empty());
    ASSERT_TRUE(LoadBytes(links, fixture));
    // The missing byte belongs to the last count, that of the empty second list of quest 1300. The
    // whole load fails and keeps not even the complete record of 1201.
    EXPECT_FALSE(LoadBytes(links, fixture.substr(0, fixture.size() - 1)));
    EXPECT_TRUE(links.GetFLinks().empty());
    std::string huge;
    CEvtMapperWriter::Int32(huge, 1);
    CEvtMapperWriter::UInt16(huge, 3);
    // 0x7FFFFFFF ids of 2 bytes come to 0xFFFFFFFE, which is -2 in a signed 32-bit int. A check
    // that compared that product with the bytes left would let it through.
    CEvtMapperWriter::Int32(huge, 0x7FFFFFFF);
    EXPECT_FALSE(LoadBytes(links, huge));
}

TEST(TSMapper, FactoriesHoldTheGamesTypes)
{
    CVyrTSCtrlFactory controls;
    controls.RegisterCtrlType();
    // Registering or removing a control type changes this number, and the 5 for the UI types below
    // works the same way.
    EXPECT_EQ(controls.GetTypes().size(), 27u);
    CQelTSControlObject* quest = controls.CreateObj("CVyrTSQCtrl");
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->IsDerivedClass("CVyrTSTCtrl"));
    controls.DeleteObj(quest);
    CQelTSControlObject* links = controls.CreateObj("CVyrTSEMFLink");
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->IsDerivedClass("CQelTSEvtMapper"));
    EXPECT_TRUE(static_cast<CVyrTSEMFLink*>(links)->GetFLinks().empty());
    controls.DeleteObj(links);
    vyrts_test::CStdoutCapture capture;
    // A keyword that is not registered gives null and no object of some base type, so callers have
    // to check the result.
    EXPECT_EQ(controls.CreateObj("CVyrTSCQCtrl"), nullptr);
    capture.Text();
    CVyrTSUIFactory ui;
    ui.RegisterUIType();
    EXPECT_EQ(ui.GetTypes().size(), 5u);
}
