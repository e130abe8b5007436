// The item procedures seen as the requests they send and what they show:
// identification, one-click equipping, deletion after the confirmation, the
// repair cost, the drop confirmation, and the system-effect texts.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SkillTable.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

namespace {

using namespace invtest;
using Bytes = std::vector<std::uint8_t>;

// Filled by the alarm hooks that ItemProcTest links. Those lambdas capture nothing, so what they
// record has to live at namespace scope and outlast a single test; SetUp empties both lists so
// that no case sees another's alarms.
std::vector<std::string> g_procKeys;
// The questions asked through the alarm manager's door, with the item record each carries.
std::vector<std::pair<std::string, sMsgVyrItemInfo>> g_procBoxes;

// Puts a known inventory in place, then catches both ways a procedure can answer: requests end up
// in the recording sender, alarms and questions in the two lists above. A test calls the
// procedure, reads its return value, and compares Last() or the lists with what should have come
// out.
class ItemProcTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The arguments are handle, item, container, slot and, for the potion, a stack of 10. Bags
        // 100 to 102 fill bag slots 0 to 2. The contents of bag slot 0 lie in container 1 and
        // those of bag slot 1 in container 2, so a procedure given bag 0, slot 3 has to send 1, 3.
        // Bag 102 stays empty for the delete test.
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(101, kBag8, CONTAINER_TYPE_BAGSLOT, 1);
        Listed(102, kBag8, CONTAINER_TYPE_BAGSLOT, 2);
        Listed(200, kPotion, 1, 3, 10);
        Listed(201, kRing, 1, 4);
        Listed(202, kRing, 1, 5);
        Listed(203, kSword, 2, 0);
        Listed(204, kSocketed, 2, 1);
        Listed(205, kBead, 1, 6);
        // The staff lies in equip slot 0, the slot the sword is later sent to, and is the one worn
        // item whose repair the cost test expects.
        Listed(300, kStaff, CONTAINER_TYPE_EQUIP, 0);
        MakeAvatar();
        global.SetGamePacketGenerator(&game);
        CVyrAlarmLink::SHooks alarms;
        alarms.pKeyAlarm = [](const std::string& key, int) { g_procKeys.push_back(key); };
        // The item record is read inside the hook and kept by value, so the list does not depend
        // on the box data after the call. A box without data is stored with an empty record
        // instead of being read through a null pointer.
        alarms.pFormattedKeyBox = [](const std::string& key, int, sMsgBoxData* data, std::span<const SVyrFormatArg>) {
            g_procBoxes.emplace_back(key, data ? sMsgVyrItemInfo::Read(data) : sMsgVyrItemInfo{});
        };
        CVyrAlarmLink::Link(alarms);
        g_procKeys.clear();
        g_procBoxes.clear();
    }
    // The alarm hooks and the packet generator are taken away before the base fixture shuts down.
    // The generator is a member of this fixture, so its pointer must not stay registered once the
    // test object is gone.
    void TearDown() override
    {
        CVyrAlarmLink::UnLink();
        global.SetGamePacketGenerator(nullptr);
        InventoryFixture::TearDown();
    }
    // Returns the newest packet and drops all recorded ones, so the next call sees just what was
    // sent since. Nothing sent gives an empty list, which is how the tests show that a refusal
    // sends no request.
    Bytes Last()
    {
        Bytes last = sender.packets.empty() ? Bytes{} : sender.packets.back();
        sender.packets.clear();
        // No server answers here, so the packet locks are released by hand under these reply
        // numbers. A lock left over from one request could otherwise hold back the next one of the
        // same kind. A test of a further request kind may need its reply number added.
        for (int reply : {5096, 5098, 5102, 5099})
            API_GetSLPacketLockManager()->Unlock(reply);
        return last;
    }

    CVyrGlobal global;
    sltest::RecordingSender sender;
    // Writes into the sender, so it is declared after it: members are built in order of
    // declaration and destroyed in reverse, and the sender outlives the generator.
    CGamePacketGenerator game{&sender};
};

TEST_F(ItemProcTest, OnlyAnUnidentifiedItemIsSentForIdentification)
{
    EXPECT_FALSE(Logic_ItemIdentificationProc(0, 3));
    EXPECT_EQ(g_procKeys, std::vector<std::string>{"DST_ITEM_IS_IDENTIFIED_ALREADY"});
    EXPECT_EQ(Last(), Bytes{});
    // The same potion is asked for twice with just this flag changed, so the different answers
    // come from the flag and not from the item or its place. Bag 0, slot 3 then goes out as
    // container 1, slot 3.
    Item(200)->GetItemAttr()->m_uiUnidentified = 1;
    EXPECT_TRUE(Logic_ItemIdentificationProc(0, 3));
    EXPECT_EQ(Last(), (Bytes{0xDE, 0x0F, 1, 3}));
    EXPECT_FALSE(Logic_ItemIdentificationProc(0, 7)) << "an empty slot";
}

// Rings go to the first ring finger while it is free, then to the second; a
// sword takes the hand even while the staff is in it.
TEST_F(ItemProcTest, OneClickEquipsIntoTheFirstFittingSlot)
{
    EXPECT_TRUE(Logic_ItemDirectEquipProc(201, PLACE_BAGCHILD, 4));
    // After the two leading bytes come the source, container 1 slot 4, and the target, equip
    // container 6 slot 10.
    EXPECT_EQ(Last(), (Bytes{0xD6, 0x0F, 1, 4, 6, 10}));
    // Plays the server's answer, since the request alone moves nothing. With ring 201 now in equip
    // slot 10, the second ring has to go to slot 11; without this move the first finger would
    // still be free.
    CQelSLEventGenerator::SobAvatarItemMove(kAvatar, 201, 1, 4, 0xFFFFFFFF, CONTAINER_TYPE_EQUIP, 10);
    EXPECT_TRUE(Logic_ItemDirectEquipProc(202, PLACE_BAGCHILD, 5));
    EXPECT_EQ(Last(), (Bytes{0xD6, 0x0F, 1, 5, 6, 11}));
    // The call names slot 0 but no bag. The container 2 in the packet therefore has to be found
    // through handle 203, the sword's place in the second bag.
    EXPECT_TRUE(Logic_ItemDirectEquipProc(203, PLACE_BAGCHILD, 0));
    EXPECT_EQ(Last(), (Bytes{0xD6, 0x0F, 2, 0, 6, 0}));
    EXPECT_FALSE(Logic_ItemDirectEquipProc(200, PLACE_BAGCHILD, 3)) << "a potion is not worn";
    EXPECT_EQ(Last(), Bytes{});
}

// The bead goes in as the bead, the socketed item as the target; an item
// that takes no bead, or holds one, sends nothing.
TEST_F(ItemProcTest, TheBeadOfTheBeadDialogGoesIntoASocketedItem)
{
    // No move hooks are linked yet, so there is no bead dialog to ask and the procedure has to
    // stop before it sends anything.
    EXPECT_FALSE(Logic_ItemBeadProc(1, 1)) << "no bead chosen";
    EXPECT_EQ(Last(), Bytes{});
    CVyrItemMoveLink::SHooks hooks;
    hooks.pBeadItem = [] { return std::uint32_t(205); };
    CVyrItemMoveLink::Link(hooks);
    EXPECT_TRUE(Logic_ItemBeadProc(1, 1));
    // Two places follow the leading bytes: the bead 205 at container 1, slot 6, then the target at
    // container 2, slot 1. The target was passed as bag 1, slot 1, so the bag index grows by one
    // while the slot stays.
    EXPECT_EQ(Last(), (Bytes{0xCB, 0x10, 1, 6, 2, 1}));
    EXPECT_FALSE(Logic_ItemBeadProc(0, 3)) << "a potion takes no bead";
    // Restrict state 120 marks an item that already holds a bead; the next test uses the same
    // value to have a bead to break.
    Item(204)->GetItemAttr()->m_byRestrictState = 120;
    EXPECT_FALSE(Logic_ItemBeadProc(1, 1)) << "a bead is in already";
    EXPECT_EQ(Last(), Bytes{});
    // The hooks are not owned by the fixture, so a test that links them has to unlink them, or the
    // next one would find bead 205 still chosen. The checks above are EXPECTs, so a failed one
    // still gets here.
    CVyrItemMoveLink::UnLink();
}

// Breaking an inserted bead asks first, through the alarm manager, so the box gets its buttons from its
// definition and carries the item; an item without a bead asks nothing.
TEST_F(ItemProcTest, BreakingABeadAsksThroughTheAlarmsWithTheItem)
{
    EXPECT_FALSE(Logic_ItemBeadDestroyProc(1, 1)) << "no bead in it";
    EXPECT_TRUE(g_procBoxes.empty());
    Item(204)->GetItemAttr()->m_byRestrictState = 120;
    EXPECT_TRUE(Logic_ItemBeadDestroyProc(1, 1));
    // An ASSERT, because the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(g_procBoxes.size(), 1u);
    EXPECT_EQ(g_procBoxes[0].first, "DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE");
    const sMsgVyrItemInfo& asked = g_procBoxes[0].second;
    EXPECT_EQ(asked.hItem, 204u);
    EXPECT_EQ(asked.ePlace, PLACE_BAGCHILD);
    // The box carries the bag index as it was passed, 1, and not the container number 2 that a
    // packet would hold. The delete procedure takes the same kind of record and does the
    // conversion when it sends.
    EXPECT_EQ(asked.nPlaceIdx, 1);
    EXPECT_EQ(asked.nSlotIdx, 1);
}

TEST_F(ItemProcTest, ADeleteNamesWhereTheItemLiesAndRefusesWhatMustStay)
{
    // Starts at a value the procedure would not leave by chance, so the 0 checked below must have
    // been written by the call.
    int pending = 7;
    sMsgVyrItemInfo potion{200, PLACE_BAGCHILD, 0, 3};
    EXPECT_TRUE(Logic_ItemDeleteProc(&potion, &pending));
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(Last(), (Bytes{0xD8, 0x0F, 1, 3}));

    // A bag in a bag slot lies in no other bag, hence the index -1. The potion is still inside
    // although its delete was just requested: the simulation drops an item on the server's word,
    // not on the request.
    sMsgVyrItemInfo bag{100, PLACE_BAGSLOT, -1, 0};
    EXPECT_FALSE(Logic_ItemDeleteProc(&bag, &pending)) << "the bag holds the potion";
    sMsgVyrItemInfo emptyBag{102, PLACE_BAGSLOT, -1, 2};
    EXPECT_TRUE(Logic_ItemDeleteProc(&emptyBag, &pending));
    // Bag slots are container 0, so the empty bag in slot 2 goes out as 0, 2, while the potion in
    // bag 0 went out as 1, 3.
    EXPECT_EQ(Last(), (Bytes{0xD8, 0x0F, 0, 2}));

    // Restrict state 100 is the sealed one. The potion record that was accepted at the start of
    // the test is now refused, so the state is read from the item at the time of the call.
    Item(200)->GetItemAttr()->m_byRestrictState = 100;
    EXPECT_FALSE(Logic_ItemDeleteProc(&potion, &pending)) << "sealed";
    EXPECT_EQ(Last(), Bytes{});
    sMsgVyrItemInfo gone{999, PLACE_BAGCHILD, 0, 1};
    EXPECT_FALSE(Logic_ItemDeleteProc(&gone, &pending));
}

// The expected sum is the pay for the staff alone, so the sword and rings lying in the bags must
// not count. Both sides use the same pay rule; the test checks which items and which durability
// values go into it, not the price itself.
TEST_F(ItemProcTest, TheRepairOfEverythingWornAddsEachItemsPay)
{
    const CQelSobItemAttr* staff = Item(300)->GetItemAttr();
    EXPECT_EQ(Logic_AllRepairCost(),
              Vyr_GetRepairPay(staff->GetItemTbl()->dwCost, staff->m_byMaxDurability, staff->m_byDurability));
}

} // namespace

namespace {

// The effect texts over the written tables: none for no effect, a marker for
// a missing record, and an effect of a kind not shown is left out.
TEST_F(ItemProcTest, SystemEffectTextsNameMissingRecordsAndLeaveOutHiddenKinds)
{
    // The starting text shows whether a call wrote to it. No effect leaves it alone, while an
    // unknown index replaces it with the marker; both return false, so a caller cannot tell them
    // apart by the result.
    std::wstring text = L"kept";
    EXPECT_FALSE(Logic_GetSystemEffectText(0xFFFFFFFF, 5.0f, text, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(text, L"kept");
    EXPECT_FALSE(Logic_GetSystemEffectText(999, 5.0f, text, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(text, L" (999) SystemEffectError");
    int show = 7;
    text = L"kept";
    // True here means that the record was found, not that there is something to show. A caller
    // that wants hidden effects left out has to pass the last pointer and read it; with null the
    // text is built regardless.
    EXPECT_TRUE(Logic_GetSystemEffectText(8, 5.0f, text, 0, nullptr, nullptr, &show));
    EXPECT_EQ(show, 0) << "an effect of active kind 0 is not shown";
    EXPECT_EQ(text, L"kept");
    EXPECT_TRUE(Logic_GetSystemEffectText(8, 5.0f, text, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(text, L" ") << "no description text";
}

} // namespace

namespace {

// What the pDraggedIcon hook below reports. The test changes these between calls to play one drag
// after another without linking the hook again.
std::uint32_t g_dragSerial = 0, g_dragPlace = 0, g_dragSlot = 0;
bool g_dragging = false;

// A drop out of the inventory asks first, with a box that names the stack,
// and refuses what is not an item being dragged or comes from the guild.
TEST_F(ItemProcTest, ADropOutOfTheInventoryAsksFirstOrSaysWhyNot)
{
    CVyrEventHandler clientEvents;
    // Checked before the hooks are linked, so an early return here leaves none of them behind.
    ASSERT_TRUE(clientEvents.Create());
    CVyrItemMoveLink::SHooks hooks;
    hooks.pDraggedIcon = [](std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) {
        *serial = g_dragSerial;
        *place = g_dragPlace;
        *slot = g_dragSlot;
        return g_dragging;
    };
    CVyrItemMoveLink::Link(hooks);
    g_dragging = false;
    Logic_ItemDropConfirmProc();
    g_dragging = true;
    g_dragSerial = 203;
    // The sword is a real item and is being dragged, so the place alone causes this refusal.
    g_dragPlace = PLACE_GUILD_WAREHOUSE;
    Logic_ItemDropConfirmProc();
    g_dragPlace = PLACE_BAGCHILD;
    g_dragSlot = 3;
    // The potion is a stack of 10 and gets the stack question; the single sword after it gets the
    // plain one.
    g_dragSerial = 200;
    Logic_ItemDropConfirmProc();
    g_dragSerial = 203;
    g_dragSlot = 0;
    Logic_ItemDropConfirmProc();
    std::vector<std::string> boxes;
    std::vector<sMsgVyrItemInfo> asked;
    for (const auto& [key, info] : g_procBoxes) {
        boxes.push_back(key);
        asked.push_back(info);
    }
    // Results are copied out and the hooks unlinked before the checks, because the ASSERT_EQ below
    // ends the test at once when it fails and would skip any cleanup after it.
    CVyrItemMoveLink::UnLink();
    clientEvents.Destroy();
    EXPECT_EQ(g_procKeys,
              (std::vector<std::string>{"DST_ITEM_CAN_NOT_DISCARD_NOT_PICKUP", "DST_GUILD_WAREHOUSE_CAN_NOT_DISCARD"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"DST_STACKITEM_CONFIRM_DROP", "DST_ITEM_CONFIRM_DROP"}));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].hItem, 200u);
    // The drag hook gives handle, place and slot but no bag. The index in the record is therefore
    // looked up from the item: container 1 gives 0 for the potion, container 2 gives 1 for the
    // sword.
    EXPECT_EQ(asked[0].nPlaceIdx, 0) << "the basic bag";
    EXPECT_EQ(asked[0].nSlotIdx, 3);
    EXPECT_EQ(asked[1].nPlaceIdx, 1);
}

} // namespace

namespace {

// During a scramble the dojo's seal item (the dojo record's controller, here
// the potion) is kept: the delete says why and sends nothing; any other item,
// an unidentified one, or the same item outside a scramble goes.
class ItemDeleteScrambleTest : public ItemProcTest
{
protected:
    static constexpr std::uint32_t kScrambleDojo = 4;

    void WriteMoreTables(const std::filesystem::path& data) override
    {
        // One dojo row ties dojo 4 to the potion's table index. The rule goes by the kind of item,
        // so item 200 is the seal through its table record and not through its handle.
        const vyr_tables::TableData dojos{{"Tblidx", "Controller_Tblidx"},
                                          {{std::to_string(kScrambleDojo), std::to_string(kPotion)}}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms(
            (data / "table_dojo_data").string(), *vyr_tables::FindTableSchema("CDojoTable"), dojos, kTableKey));
    }
};

TEST_F(ItemDeleteScrambleTest, TheScramblesSealItemStaysWhileTheScrambleRuns)
{
    std::vector<std::string> said;
    // This refusal is a system message event, not an alarm through the link, so it needs its own
    // recorder and would not show up in g_procKeys.
    sltest::Recorder messages({&g_EventSysMsg});
    messages.onMessage = [&](RWS::CMsg& msg) {
        said.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    // Set before the scramble starts: the first delete still goes through, which shows that the
    // dojo alone does not protect the item and the active play concept is needed too.
    avatar->GetDojo()->GetScramble()->uiScrambleDojo = kScrambleDojo;
    int pending = 0;
    sMsgVyrItemInfo potion{200, PLACE_BAGCHILD, 0, 3};
    sMsgVyrItemInfo ring{201, PLACE_BAGCHILD, 0, 4};

    EXPECT_TRUE(Logic_ItemDeleteProc(&potion, &pending)) << "no scramble yet";
    EXPECT_EQ(Last(), (Bytes{0xD8, 0x0F, 1, 3}));

    CQelWorldConcept::GetInstance()->AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    ASSERT_TRUE(CQelWorldConcept::GetInstance()->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE));
    EXPECT_FALSE(Logic_ItemDeleteProc(&potion, &pending)) << "the seal item";
    EXPECT_EQ(Last(), Bytes{});
    EXPECT_EQ(said, std::vector<std::string>{"DST_WORLD_CONCEPT_DOJO_SCRAMBLE"});
    EXPECT_TRUE(Logic_ItemDeleteProc(&ring, &pending)) << "another item";
    EXPECT_EQ(Last(), (Bytes{0xD8, 0x0F, 1, 4}));
    Item(200)->GetItemAttr()->m_uiUnidentified = 1;
    EXPECT_TRUE(Logic_ItemDeleteProc(&potion, &pending)) << "not yet known as the seal";

    Item(200)->GetItemAttr()->m_uiUnidentified = 0;
    // Dojo 9 has no row in the table, so the seal item cannot be determined. The ring, which could
    // be deleted a moment ago, is now refused: in doubt the item is kept.
    avatar->GetDojo()->GetScramble()->uiScrambleDojo = 9;
    EXPECT_FALSE(Logic_ItemDeleteProc(&ring, &pending)) << "a scramble dojo without a record";
}

} // namespace

namespace {

// Every key reads as itself, widened, so a case sees which key was asked.
const wchar_t* EffectKeyAsText(const char* key)
{
    // One buffer serves all keys, so the returned pointer shows the newest key and each call
    // overwrites the last. Callers have to copy the text before they ask for another. The widening
    // is char by char, which suits plain ASCII keys.
    static std::wstring text;
    text.assign(key, key + std::strlen(key));
    return text.c_str();
}

// The effects' descriptions over tables of their own: which value form each
// effect code takes, the attack kinds' prefixes and colours, and the kinds
// left out.
class SystemEffectTextTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Logic_LinkDisplayText(&EffectKeyAsText);
    }
    void TearDown() override
    {
        // The text function is set outside the fixture, so it is taken back here to keep other
        // tests from reading keys as texts.
        Logic_LinkDisplayText(nullptr);
        InventoryFixture::TearDown();
    }
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::FindTableSchema;
        using vyr_tables::TableData;
        vyr_tables::TextData texts;
        // Category 8 holds the effect descriptions; the Effect_Info_Text column below points to
        // these ids. Text 107 has no number in it, to show that a value is then not forced in.
        texts.categories[8] = {{101, "Golpe de %d"}, {102, "Lanza %d antes"},  {103, "Alcance +%d"},
                               {104, "Cura %d"},     {105, "Espera %d menos"}, {106, "Gasta %d menos"},
                               {107, "Sin valor"}};
        ASSERT_TRUE(CTableWriter::WriteAllTextForms((data / "table_text_all_data").string(), texts, kTableKey));
        // Pairs of effects share one text, such as 11 and 12 or 16 and 17, so a different result
        // within a pair comes from the effect code and the skill. Kind 3 takes its percent sign
        // from the caller, and kind 2 is the one not shown.
        const TableData effects{{"Tblidx", "Name", "Active_Effect_Type", "Effect_Info_Text"},
                                {{"10", "ACTIVE_DIRECT_DAMAGE", "1", "101"},
                                 {"11", "PASSIVE_SKILL_CASTING_TIME_DOWN", "1", "102"},
                                 {"12", "ACTIVE_POISON_KEEPTIME_DOWN", "1", "102"},
                                 {"13", "PASSIVE_APPLY_AREA_SIZE_UP", "1", "103"},
                                 {"14", "ACTIVE_ATTACK_RANGE_DOWN", "1", "103"},
                                 {"15", "ACTIVE_DIRECT_HEAL", "3", "104"},
                                 {"16", "PASSIVE_SKILL_COOL_TIME_DOWN", "1", "105"},
                                 {"17", "PASSIVE_SKILL_KEEP_TIME_UP", "1", "105"},
                                 {"18", "PASSIVE_REQUIRE_EP_DOWN", "1", "106"},
                                 {"19", "PASSIVE_MOVE_SPEED", "2", "104"},
                                 {"20", "PASSIVE_DASH", "1", "107"}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_system_effect_data").string(),
                                                *FindTableSchema("CSystemEffectTable"), effects, kTableKey));
    }
    // Everything but type and root is zero. A root of 0xFFFFFFFF makes a root skill; any other
    // value, such as 77, makes one derived from that skill.
    static sSKILL_TBLDAT Skill(std::uint8_t type, std::uint32_t root)
    {
        sSKILL_TBLDAT skill{};
        skill.bySkill_Type = type;
        skill.dwRoot_Skill = root;
        return skill;
    }
};

TEST_F(SystemEffectTextTest, EachEffectCodeTakesItsValueForm)
{
    // kUntouched is a colour none of the attack kinds use. If it is still there after the call,
    // the procedure left the caller's colour alone.
    constexpr std::uint32_t kNone = 0xFFFFFFFF, kUntouched = 0x123456;
    const sSKILL_TBLDAT physical = Skill(1, kNone), energy = Skill(2, kNone), state = Skill(3, kNone),
                        other = Skill(4, kNone), rooted = Skill(1, 77);
    // Taken from the same time formatter the effect texts are expected to use, so the cases do not
    // depend on how 90 seconds are worded.
    const std::wstring ninety = Logic_GetTimeString(90.0f);
    // Values lose their fraction instead of being rounded: 120.9 reads as 120 and 12.7 as 12. Cool
    // time 16 reads as a time for a derived skill but as a percentage for a root skill, and cost
    // 18 changes from a plain number to a percentage in the same way.
    const struct {
        const char* name;
        unsigned int index;
        float value;
        unsigned char percent;
        const sSKILL_TBLDAT* skill;
        std::wstring text;
        unsigned int colour;
    } cases[] = {
        {"energy attack", 10, 120.9f, 0, &energy, L"DST_SYSTEMEFFECT_ENERGYGolpe de 120", 0x50FAAC},
        {"physical attack", 10, 3.0f, 0, &physical, L"DST_SYSTEMEFFECT_PHYSICALGolpe de 3", 0x44A8FF},
        {"state attack", 10, 3.0f, 0, &state, L"DST_SYSTEMEFFECT_STATEGolpe de 3", 0x4BDAFF},
        {"attack of another kind", 10, 3.0f, 0, &other, L"Golpe de 3", kUntouched},
        {"attack without a skill", 10, 3.0f, 0, nullptr, L"Golpe de 3", kUntouched},
        {"casting time", 11, 90.0f, 0, nullptr, L"Lanza " + ninety + L" antes", kUntouched},
        {"a bad state's keep time", 12, 90.0f, 0, nullptr, L"Lanza " + ninety + L" antes", kUntouched},
        {"area in meters", 13, 5.0f, 0, nullptr, L"Alcance +5DST_SYSTEMEFFECT_METER", kUntouched},
        {"range in meters, percent kept for a kind 1", 14, 5.0f, 1, nullptr, L"Alcance +5DST_SYSTEMEFFECT_METER",
         kUntouched},
        {"a share", 15, 12.7f, 1, nullptr, L"Cura 12%", kUntouched},
        {"a plain value", 15, 12.7f, 0, nullptr, L"Cura 12", kUntouched},
        {"cool time of a derived skill", 16, 90.0f, 0, &rooted, L"Espera " + ninety + L" menos", kUntouched},
        {"cool time of a root skill", 16, 9.0f, 0, &physical, L"Espera 9% menos", kUntouched},
        {"keep time without a skill", 17, 9.0f, 0, nullptr, L"Espera 9% menos", kUntouched},
        {"energy cost of a derived skill", 18, 9.0f, 0, &rooted, L"Gasta 9 menos", kUntouched},
        {"energy cost of a root skill", 18, 9.0f, 0, &physical, L"Gasta 9% menos", kUntouched},
        {"a description without a number", 20, 9.0f, 1, nullptr, L"Sin valor", kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Text, colour and show flag start fresh in every round, so no case can pass on what an
        // earlier one left behind.
        std::wstring text;
        unsigned int colour = kUntouched;
        int show = 7;
        EXPECT_TRUE(Logic_GetSystemEffectText(c.index, c.value, text, c.percent, c.skill, &colour, &show));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(show, 1);
    }
}

TEST_F(SystemEffectTextTest, AKindNotShownIsLeftOutOnlyWhenTheCallerAsks)
{
    std::wstring text = L"kept";
    int show = 7;
    EXPECT_TRUE(Logic_GetSystemEffectText(19, 4.0f, text, 0, nullptr, nullptr, &show));
    EXPECT_EQ(show, 0);
    EXPECT_EQ(text, L"kept");
    // The same hidden effect with no show pointer: the caller has not asked about visibility, so
    // it gets the text, with 4.0 written as 4.
    EXPECT_TRUE(Logic_GetSystemEffectText(19, 4.0f, text, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(text, L"Cura 4");
}

} // namespace
