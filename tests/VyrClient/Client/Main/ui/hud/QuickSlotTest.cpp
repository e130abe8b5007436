// The quick slot bar's store: what the server's list fills, the requests a
// change sends, which row each key set acts on, the cool-down share the touch
// buttons draw, drops between slots, and where an object is assigned.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobActionSkillIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsMsg.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/tables/SkillTable.h"
#include "core/RwsEventHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "shared/tables/ItemTable.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ActionTable.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "tests/support/WrittenOnce.h"

namespace {

// An action's class doubles as the key it is filed under in the object manager, so AddObject and
// RemoveObject have to be given the same value. The hold and lock tables further down write it as
// a plain 14.
constexpr int kActionClass = 14;

// The alarm hook set in SetUp captures nothing, so the keys it records need a home with static
// lifetime. The list therefore outlives a test, and SetUp clears it to keep one test's alarms out
// of the next.
std::vector<std::string> g_alarms;

// An action of the avatar's: its object in the object manager, its record and
// its slot icon (class 21).
class Owner : public CQelSob
{
public:
    // Hands out the pointer without passing ownership. It is null until the struct that holds both
    // object and icon has joined them.
    CQelSobIcon* GetIcon() const override { return pIcon; }
    CQelSobIcon* pIcon = nullptr;
};

// The members point at one another by address (icon to owner, owner to attr, attr to record), so
// an Action has to stay where it was built. A slot also keeps a pointer to the icon, so the Action
// must live as long as a slot is used with it.
struct Action {
    // The two numbers play different parts: the serial names the object inside the client, the
    // tblidx is what the requests carry. Action(900, 500) is put on a slot as 900 and sent as 500.
    // With containerSlot left at -1 the avatar's skill container is not touched.
    Action(std::uint32_t serial, std::uint32_t tblidx, int containerSlot = -1)
    {
        record.tblidx = tblidx;
        attr.m_uiTblidx = tblidx;
        attr.m_pActionTbl = &record;
        owner.SetSerialID(serial);
        owner.SetClassID(kActionClass);
        owner.SetSobAttr(&attr);
        owner.pIcon = &icon;
        icon.SetClassID(21);
        icon.SetSobObj(&owner);
        // Registered once serial, class, attribute and icon are in place, so a lookup cannot find
        // a half-built object.
        CQelSobManager::GetInstance()->AddObject(kActionClass, &owner);
        if (containerSlot >= 0)
            Skills()->SetActionSkillSerial(containerSlot, serial);
        // Remembered so that the destructor gives back a container slot only if this object took
        // one.
        slot = containerSlot;
    }
    ~Action()
    {
        // The container belongs to the avatar and outlives this object, so its slot is put back to
        // 0xFFFFFFFF rather than left naming a serial that is about to go.
        if (slot >= 0)
            Skills()->SetActionSkillSerial(slot, 0xFFFFFFFF);
        CQelSobManager::GetInstance()->RemoveObject(kActionClass, &owner);
        // attr is a member of this struct, so the owner lets go of it before the two are
        // destroyed.
        owner.SetSobAttr(nullptr);
    }
    // Goes through the global avatar on each call. An Action with a container slot can therefore
    // be built only after the fixture's SetUp has made the world, and must be gone before TearDown
    // drops it.
    static CQelAvatarSkillContainer* Skills()
    {
        return CQelSLGlobal::GetInstance()->GetSobAvatar()->GetSkillContainer();
    }
    std::uint32_t Serial() const { return owner.GetSerialID(); }

    sACTION_TBLDAT record{};
    CQelSobActionSkillAttr attr;
    Owner owner;
    CQelSobIcon icon;
    int slot = -1;
};

// The bar under test talks to a recording sender instead of a server: its requests go through the
// global packet generator into sender.packets, where the tests read them back by index and byte.
// Alarms go to g_alarms in the same way.
class QuickSlotTest : public dlgtest::GuiFixture
{
protected:
    // The bar is made last, when the avatar, the packet generator, the alarm hook and the icon
    // drag manager it works with are all in place.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        CVyrAlarmLink::SHooks hooks;
        hooks.pKeyAlarm = [](const std::string& key, int) { g_alarms.push_back(key); };
        CVyrAlarmLink::Link(hooks);
        g_alarms.clear();
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        bar = std::make_unique<CQuickSlotGui>("QuickSlotGui");
    }
    // Undoes SetUp from the end: the bar goes first, while its partners still exist. The global
    // generator pointer is cleared here because it refers to a member of this fixture, which is
    // destroyed after TearDown.
    void TearDown() override
    {
        bar.reset();
        CIconMoveManager::DeleteInstance();
        CVyrAlarmLink::UnLink();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The server's list as the simulation keeps it.
    void Keep(std::initializer_list<SQuickSlotKept> records)
    {
        _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info.bSetQuickSlotInfo = 1;
        // The count starts again at zero, so a call replaces the earlier list instead of adding to
        // it. The loop then uses it as write index and final count in one. A record reads object,
        // slot id, type: {500, 13, 3} is object 500 on id 13 with type 3. The list has to fit
        // abyQuickSlotInfo.
        info.byQuickSlotInfoCount = 0;
        for (const SQuickSlotKept& r : records)
            VyrKeepQuickSlot(info.abyQuickSlotInfo[info.byQuickSlotInfoCount++], r.uiObject, r.bySlot, r.byType,
                             r.uiObject);
    }
    // Loads an empty list, because the bar takes no icon before a list has been loaded. Whatever
    // that sent is then thrown away, so the packet counts in a test start from zero.
    void Load()
    {
        Keep({});
        bar->LoadQuickSlot();
        sender.packets.clear();
    }
    // Reads four bytes with the lowest first: 500 is 0x1F4 and lies in the packet as F4 01 00 00.
    // The top byte is widened before its shift because a value of 128 or more moved up by 24 would
    // not fit an int. The caller answers for at + 3 being inside the packet.
    std::uint32_t U32(std::size_t packet, std::size_t at) const
    {
        const auto& p = sender.packets[packet];
        return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<std::uint32_t>(p[at + 3]) << 24;
    }
    // A set request is ten bytes: two of opcode, four of tblidx from offset 2, the slot id at 6,
    // the type at 7 and two closing bytes. ExpectSet(0, 500, 4, 3) asks that the first packet put
    // record 500 with type 3 on id 4.
    void ExpectSet(std::size_t packet, std::uint32_t tblidx, int id, int type) const
    {
        // The three ASSERTs come first because the reads below index straight into the packet. A
        // failed one leaves this helper only; the calling test carries on with its next line.
        ASSERT_LT(packet, sender.packets.size());
        ASSERT_EQ(sender.Opcode(packet), 4100);
        ASSERT_EQ(sender.packets[packet].size(), 10u);
        EXPECT_EQ(U32(packet, 2), tblidx);
        EXPECT_EQ(sender.packets[packet][6], id);
        EXPECT_EQ(sender.packets[packet][7], type);
        EXPECT_EQ(sender.packets[packet][8], 255) << "no place for a skill or action";
        EXPECT_EQ(sender.packets[packet][9], 255);
    }
    // A clear is three bytes, the opcode and the slot id. It does not say what was on the slot.
    void ExpectUnset(std::size_t packet, int id) const
    {
        ASSERT_LT(packet, sender.packets.size());
        ASSERT_EQ(sender.Opcode(packet), 4101);
        ASSERT_EQ(sender.packets[packet].size(), 3u);
        EXPECT_EQ(sender.packets[packet][2], id);
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    // Keeps the address of sender, so sender has to stay declared above it.
    CGamePacketGenerator game{&sender};
    // Declared last and reset in TearDown, so that it never outlives the sender and generator it
    // sends through.
    std::unique_ptr<CQuickSlotGui> bar;
};

TEST_F(QuickSlotTest, TheServersListFillsTheSlotsAndWhatIsGoneIsClearedOnTheServer)
{
    // Container slot 0 gives the avatar this action, which lets the load turn the list's 500 into
    // serial 900.
    Action wave(900, 500, 0);
    bar->SetIconToQuickSlot(0, 3, wave.Serial(), &wave.icon);
    EXPECT_TRUE(bar->GetSlot(0, 3).IsEmpty()) << "nothing is kept before the list is loaded";

    // Ids run through the bars twelve at a time, id = bar * 12 + slot. 13 is bar 1 slot 1, while
    // 60 would be bar 5, and the four bars end at id 47. 600 is an action the avatar does not
    // have, and 0xABCD with type 0 is an item that no object stands for.
    Keep({{500, 13, 3}, {600, 2, 3}, {0xABCD, 5, 0}, {500, 60, 3}});
    bar->LoadQuickSlot();
    EXPECT_TRUE(bar->IsLoaded());
    const CQuickSlotItem& kept = bar->GetSlot(1, 1);
    ASSERT_FALSE(kept.IsEmpty()) << "id 13 is bar 1 slot 1";
    EXPECT_EQ(kept.GetFirstSerialID(), wave.Serial());
    EXPECT_EQ(kept.GetFirstIcon(), &wave.icon);
    EXPECT_EQ(kept.m_iIconClass, 21);
    EXPECT_EQ(kept.m_bySlotId, 13);
    EXPECT_TRUE(bar->GetSlot(0, 2).IsEmpty());
    EXPECT_TRUE(bar->GetSlot(0, 5).IsEmpty());
    // The action the character lacks and the item no serial names: each
    // cleared on the server; id 60 is past the bar and kept as deleted.
    ASSERT_EQ(sender.packets.size(), 2u);
    // The clears come in the order of the list, id 2 before id 5.
    ExpectUnset(0, 2);
    ExpectUnset(1, 5);
}

TEST_F(QuickSlotTest, AChangeSendsTheSlotsRequestAndAnEmptiedSlotItsClear)
{
    Load();
    Action wave(900, 500);
    // Serial, the place it comes from, the target slot id. The request below must carry the table
    // index 500, not the serial 900.
    bar->IconPutDownProc(wave.Serial(), 7, 4); // from the skill window onto slot 4
    ASSERT_EQ(sender.packets.size(), 1u);
    ExpectSet(0, 500, 4, 3);
    EXPECT_EQ(bar->GetSlot(0, 4).GetFirstSerialID(), wave.Serial());

    // kNone stands in for a serial, so no single object is named and the whole slot is expected to
    // empty.
    bar->UnsetIconFromQuickSlot(0, 4, CQuickSlotGui::kNone, 1);
    EXPECT_TRUE(bar->GetSlot(0, 4).IsEmpty());
    ASSERT_EQ(sender.packets.size(), 2u);
    ExpectUnset(1, 4);
    bar->UnsetIconFromQuickSlot(0, 60, CQuickSlotGui::kNone, 1);
    EXPECT_EQ(sender.packets.size(), 2u) << "an id past the bar sends nothing";
}

TEST_F(QuickSlotTest, EachKeySetActsOnItsRowAndNoneOnARowNotShown)
{
    Load();
    // (visible rows, key set) -> displayed row, -1 for none: the first set
    // always acts on the bottom row, which shows the current bar.
    const struct {
        // The row follows from rows - 1 - set, with a negative result meaning none. Three rows and
        // set 1 give 3 - 1 - 1 = 1; one row and set 2 give -2, so the table holds -1.
        int rows, set, row;
    } cases[] = {{1, 0, 0}, {1, 1, -1}, {1, 2, -1}, {2, 0, 1}, {2, 1, 0}, {2, 2, -1}, {3, 0, 2}, {3, 1, 1}, {3, 2, 0}};
    for (const auto& c : cases) {
        bar->SetVisibleRowCount(c.rows);
        EXPECT_EQ(bar->RowOfKeySet(c.set), c.row) << c.rows << " rows, set " << c.set;
        using Key = int (CQuickSlotGui::*)(unsigned int);
        // The three pairs of handlers are put in arrays indexed by key set, so that one loop body
        // can run the whole table.
        const Key down[] = {&CQuickSlotGui::ActionMapQuickSlotDown, &CQuickSlotGui::ActionMapQuickSlotExDown,
                            &CQuickSlotGui::ActionMapQuickSlotEx2Down};
        const Key up[] = {&CQuickSlotGui::ActionMapQuickSlotUp, &CQuickSlotGui::ActionMapQuickSlotExUp,
                          &CQuickSlotGui::ActionMapQuickSlotEx2Up};
        // The handler must return 1 even where the set has no row, as with one row and set 1; that
        // no slot reacted is checked through IsKeyHeld.
        EXPECT_EQ((bar.get()->*down[c.set])(7), 1);
        // Walks the full three rows of twelve, shown or not, so a key landing on a wrong or hidden
        // row is caught too. With two rows, set 0 and key 7 only position 1 * 12 + 7 = 19 may be
        // held.
        for (int p = 0; p < 36; ++p)
            EXPECT_EQ(bar->IsKeyHeld(p), c.row >= 0 && p == c.row * 12 + 7) << c.rows << " rows, set " << c.set;
        (bar.get()->*up[c.set])(7);
        // After the release nothing may stay held, or the next case would start with a key down.
        for (int p = 0; p < 36; ++p)
            EXPECT_FALSE(bar->IsKeyHeld(p));
    }
    // With three rows and bar 0 current the rows show bars 2, 1, 0.
    EXPECT_EQ(bar->BarOfRow(0), 2);
    // The bottom row shows the current bar and each row above it the next one, so bar 0 on row 2
    // puts bar 2 on row 0.
    EXPECT_EQ(bar->BarOfRow(2), 0);
    // false steps back by one bar, and the bottom row has to follow the wrap from 0 to 3.
    bar->ChangeBar(false);
    EXPECT_EQ(bar->GetCurrentBar(), 3) << "0 wraps to 3";
    EXPECT_EQ(bar->BarOfRow(2), 3);
}

TEST_F(QuickSlotTest, ACoolingSlotReportsTheShareOfItsCoolDownLeft)
{
    Load();
    Action wave(900, 500);
    bar->SetIconToQuickSlot(0, 0, wave.Serial(), &wave.icon);
    EXPECT_FLOAT_EQ(bar->GetSlotCoolRestante(0), 0.0f) << "not cooling";
    // The icon's cooling time is what the simulation's frames have added.
    const struct {
        // The share is (max - cooled) / max, held at zero from below: 10 and 5 give 0.5, and 10
        // and 12 give 0 rather than -0.2. A max of 0 must give 0 and not a division by zero. The
        // last row has the numbers of a half-done cool-down but a usable state, and the state
        // wins.
        std::uint8_t state;
        float max, cooled, share;
    } cases[] = {{ICON_STATE_COOLING, 10.0f, 0.0f, 1.0f},
                 {ICON_STATE_COOLING, 10.0f, 5.0f, 0.5f},
                 {ICON_STATE_COOLING, 10.0f, 12.0f, 0.0f},
                 {ICON_STATE_COOLING, 0.0f, 0.0f, 0.0f},
                 {ICON_STATE_USEABLE, 10.0f, 5.0f, 0.0f}};
    for (const auto& c : cases) {
        wave.icon.SetIconState(c.state, c.max, c.cooled);
        EXPECT_FLOAT_EQ(bar->GetSlotCoolRestante(0), c.share) << c.max << " " << c.cooled;
    }
    // Index 12 is the first one past the buttons 0 to 11, and has to answer with zero rather than
    // read on.
    EXPECT_FLOAT_EQ(bar->GetSlotCoolRestante(12), 0.0f) << "past the twelve buttons";
    EXPECT_EQ(bar->IsSlotVacio(0), 0);
    EXPECT_EQ(bar->IsSlotVacio(1), 1);
}

TEST_F(QuickSlotTest, ADropBetweenSlotsSwapsThemAndARefusedOneShowsWhy)
{
    Load();
    // Two actions with different serials and table indices, so that a swap can be told apart both
    // in the slots and in the packets.
    Action wave(900, 500), bow(901, 501);
    bar->SetIconToQuickSlot(0, 0, wave.Serial(), &wave.icon);
    bar->SetIconToQuickSlot(0, 1, bow.Serial(), &bow.icon);

    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    // The drop takes its source from the drag in progress, so the pick-up has to come first. Here
    // it says that the icon left place 6, the bar itself, at slot 0.
    ASSERT_EQ(drag->IconMovePickUp(wave.Serial(), 6, 0, 0, nullptr), 1);
    bar->IconPutDownProc(wave.Serial(), 6, 1);
    EXPECT_EQ(bar->GetSlot(0, 1).GetFirstSerialID(), wave.Serial());
    EXPECT_EQ(bar->GetSlot(0, 0).GetFirstSerialID(), bow.Serial());
    EXPECT_EQ(bar->GetSlot(0, 0).m_bySlotId, 0) << "each slot keeps its own id";
    // A swap changes both slots, so both are sent, the source before the target: slot 0 now holds
    // 501 and slot 1 holds 500.
    ASSERT_EQ(sender.packets.size(), 2u);
    ExpectSet(0, 501, 0, 3);
    ExpectSet(1, 500, 1, 3);
    EXPECT_FALSE(drag->IsPickedUp()) << "the drop ends the drag";

    // Onto an empty slot: the source is cleared on the server.
    sender.packets.clear();
    // The swap above moved the icon to slot 1, so that is the source index now.
    ASSERT_EQ(drag->IconMovePickUp(wave.Serial(), 6, 1, 0, nullptr), 1);
    bar->IconPutDownProc(wave.Serial(), 6, 5);
    ASSERT_EQ(sender.packets.size(), 2u);
    ExpectUnset(0, 1);
    ExpectSet(1, 500, 5, 3);

    // Each row has one reason to be refused. The first uses place 7, from which a drop was
    // accepted in an earlier test, but locks the bar; the second leaves the bar open and comes
    // from a place it does not accept.
    const struct {
        const char* what;
        bool lock;
        std::uint32_t place;
        const char* alarm;
    } refused[] = {{"locked", true, 7, "DST_QUICKSLOT_IS_LOCK"},
                   {"from the warehouse", false, 3, "DST_ITEM_CAN_NOT_MOVE_THERE"}};
    for (const auto& r : refused) {
        // Packets and alarms are cleared per row, since the checks below ask for no request and
        // exactly one alarm.
        sender.packets.clear();
        g_alarms.clear();
        bar->SetLock(r.lock);
        bar->IconPutDownProc(bow.Serial(), r.place, 7);
        EXPECT_TRUE(sender.packets.empty()) << r.what;
        EXPECT_TRUE(bar->GetSlot(0, 7).IsEmpty()) << r.what;
        ASSERT_EQ(g_alarms.size(), 1u) << r.what;
        EXPECT_EQ(g_alarms[0], r.alarm) << r.what;
    }
    g_alarms.clear();
    bar->SetLock(true);
    // The touch assignment obeys the same lock, reports it with 0 and raises the same alarm. The
    // identical call after unlocking returns 1, which shows that the lock was the only thing in
    // its way.
    EXPECT_EQ(bar->AsignarAtajoMovil(bow.Serial(), 7, 7), 0);
    ASSERT_EQ(g_alarms.size(), 1u);
    EXPECT_EQ(g_alarms[0], "DST_QUICKSLOT_IS_LOCK");
    bar->SetLock(false);
    EXPECT_EQ(bar->AsignarAtajoMovil(bow.Serial(), 7, 7), 1);
    EXPECT_EQ(bar->GetSlot(0, 7).GetFirstSerialID(), bow.Serial());
}

TEST_F(QuickSlotTest, TheTouchWindowsSayWhereAnObjectIsAssigned)
{
    Load();
    Action wave(900, 500);
    const struct {
        const char* what;
        int current;
        // Bars and slots count from 0 here but from 1 in the text, so {2, 9} reads as "barra 3:
        // 10". Slots of the current bar are listed without a bar number and come first.
        std::vector<std::pair<int, int>> at; // (bar, slot)
        // Concerns slot index 9 only: with 1 it is written as 0, otherwise as 10.
        int zeroForTenth;
        // One bit for a slot, bit s for slot s: slots 0 and 2 give 1 + 4 = 5. An object found only
        // on another bar leaves the mask at 0 although the text still names it.
        std::uint32_t mask; // of the current bar
        const wchar_t* text;
    } cases[] = {
        {"two slots of the current bar", 0, {{0, 0}, {0, 2}}, 0, 5, L"En atajo: 1, 3"},
        {"the tenth key is 0", 0, {{2, 9}}, 1, 0, L"En atajo: barra 3: 0"},
        {"the tenth key as 10", 0, {{2, 9}}, 0, 0, L"En atajo: barra 3: 10"},
        {"current bar and another", 1, {{1, 1}, {3, 4}}, 0, 2, L"En atajo: 2; barra 4: 5"},
        {"nowhere", 0, {}, 0, 0, L"Sin atajo"},
    };
    for (const auto& c : cases) {
        bar->ClearQuickSlot();
        // Steps forward until the wanted bar is current. The four bars wrap round, so this ends
        // after three steps at most.
        while (bar->GetCurrentBar() != c.current)
            bar->ChangeBar(true);
        for (const auto& [b, s] : c.at)
            bar->SetIconToQuickSlot(b, s, wave.Serial(), &wave.icon);
        EXPECT_EQ(bar->MascaraAtajosMovil(wave.Serial(), -1), c.mask) << c.what;
        EXPECT_EQ(bar->TextoAtajosMovil(wave.Serial(), c.zeroForTenth), c.text) << c.what;
    }
    // -1 asks about the current bar. A missing serial and bar 4, one past the last bar, must both
    // give an empty mask.
    EXPECT_EQ(bar->MascaraAtajosMovil(CQuickSlotGui::kNone, -1), 0u);
    EXPECT_EQ(bar->MascaraAtajosMovil(wave.Serial(), 4), 0u);
}

TEST_F(QuickSlotTest, TheBarGrowsByRowsAndShowsTheCurrentBarsNumber)
{
    // Puts the dialog scripts into the working directory before Create is called. The tests that
    // look only at the store never create the dialog and do without this.
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    // The cast gives null both for a missing component and for one of another type, and the ASSERT
    // below stops the test in either case.
    auto* number = dynamic_cast<gui::CStaticBox*>(bar->GetComponent("stbNum"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), L"1");
    // 1 moves to the next bar and 0 to the previous one. The label counts from 1, so the run is 1,
    // 2, back to 1, then round to 4.
    bar->ActionMapQuickSlotChange(1);
    EXPECT_EQ(number->GetText(), L"2");
    bar->ActionMapQuickSlotChange(0);
    bar->ActionMapQuickSlotChange(0);
    EXPECT_EQ(number->GetText(), L"4") << "bar 0 wraps to bar 3";
    for (int rows : {1, 2, 3}) {
        bar->SetVisibleRowCount(rows);
        // A row adds 36 pixels to a fixed 3: 39, 75 and 111 for one to three rows. The number's
        // distance from the top grows by the same 36 (12, 48, 84), which keeps it on the bottom
        // row.
        EXPECT_EQ(bar->GetRoot()->GetScreenRect().GetHeight(), 36 * rows + 3) << rows;
        EXPECT_EQ(number->GetScreenRect().top - bar->GetRoot()->GetScreenRect().top, 36 * rows - 24) << rows;
    }
    // Slots start at x = 1 and y = 3 and repeat every 35 pixels across and 36 down. Row 2, slot 11
    // is therefore at 1 + 35 * 11 = 386 and 3 + 36 * 2 = 75. The mouse tests build their click
    // points on the same step.
    const CRectangle last = CQuickSlotGui::SlotRect(2, 11);
    EXPECT_EQ(last.left, 386);
    EXPECT_EQ(last.top, 75);
    EXPECT_EQ(last.GetWidth(), 32);
    bar->OnPaint();
    bar->Destroy();
}

// Whoever hears the new key bindings after the ordinary handlers finds the bar's key names already rewritten.
class KeyNameProbe : public RWS::CEventHandler
{
public:
    // The other listeners in these tests link at 0x8000; the lower 0x7800 is what puts the probe
    // behind them.
    explicit KeyNameProbe(const CQuickSlotGui& bar) : m_bar(bar) { LinkMsg(g_EventActionMapLoadInfo, nullptr, 0x7800); }
    ~KeyNameProbe() override { UnLinkMsg(g_EventActionMapLoadInfo); }
    // Copies the label while the message is still being passed round. A look at the label
    // afterwards could not tell whether the bar was early enough. The bar must have been created
    // by then, for the label pointer is used unchecked.
    void HandleEvents(RWS::CMsg&) override { seen = m_bar.GetKeyLabel(0)->GetText(); }
    std::wstring seen;

private:
    // Only a reference, so the probe has to be gone before the bar object is.
    const CQuickSlotGui& m_bar;
};

TEST_F(QuickSlotTest, TheKeyNamesFollowNewBindingsBeforeTheLaterHandlersHearThem)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    CInputActionMap map;
    ASSERT_EQ(bar->Create(), 1);
    const std::wstring before = bar->GetKeyLabel(0)->GetText();
    KeyNameProbe probe(*bar);
    // Zeroed first, then one binding is filled in and byCount says so.
    SQelEventActionMapLoadInfo info{};
    info.byCount = 1;
    info.asData[0] = {40, 0x51};
    RWS::CMsg msg(g_EventActionMapLoadInfo, &info);
    // The action map gets the message by a direct call before it is sent round, so it knows the
    // new key by the time the bar rewrites its labels.
    map.HandleEvents(msg); // the action map is first in line
    RWS::_SendMsg(msg);
    const std::wstring after = bar->GetKeyLabel(0)->GetText();
    // Without a real change the comparison with the probe would hold even if the bar had been
    // late, so this has to be settled first.
    ASSERT_NE(after, before) << "the first slot's key changed";
    EXPECT_EQ(probe.seen, after);
    bar->Destroy();
}

// The mouse: a slot's tooltip while the pointer is over it, a left press and
// release picks its icon up and one on another slot drops it there.
TEST_F(QuickSlotTest, TheMouseShowsASlotsTooltipAndDragsItsIconToAnotherSlot)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    // Hovering over a slot works through the info window manager, so it is made before the mouse
    // is used and deleted at the end, after the bar's Destroy.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    Action wave(900, 500);
    bar->SetIconToQuickSlot(0, 0, wave.Serial(), &wave.icon);
    CInfoWndManager* info = CInfoWndManager::GetInstance();

    // (1, 3) is the very first pixel of slot 0. Slot 1 covers 32 pixels from x = 36, so 40 falls
    // inside it, and (0, 0) lies in the margin left of and above the slots.
    EXPECT_EQ(CQuickSlotGui::GetQuickSlotIdx(1, 3), 0);
    EXPECT_EQ(CQuickSlotGui::GetQuickSlotIdx(40, 20), 1);
    EXPECT_EQ(CQuickSlotGui::GetQuickSlotIdx(0, 0), -1) << "the gap before the first slot";
    bar->OnMouseMove(0, 10, 10);
    EXPECT_EQ(bar->GetHoverPosition(), 0);
    EXPECT_EQ(info->GetRequestGui(), 4) << "the tooltip belongs to the bar";
    // x = 45 is inside slot 1, which holds nothing, so the hover ends instead of moving there and
    // the tooltip request goes back to 255.
    bar->OnMouseMove(0, 45, 10);
    EXPECT_EQ(bar->GetHoverPosition(), -1) << "an empty slot has no tooltip";
    EXPECT_EQ(info->GetRequestGui(), 255);

    // Press and release at one point, with button 0, the left one. What the click does depends on
    // whether an icon is already in hand.
    const auto click = [&](int x, int y) {
        CKey key;
        key.m_nID = 0;
        key.m_fX = static_cast<float>(x);
        key.m_fY = static_cast<float>(y);
        bar->OnMouseDown(key);
        bar->OnMouseUp(key);
    };
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    click(10, 10);
    ASSERT_TRUE(drag->IsPickedUp());
    EXPECT_EQ(drag->GetSrcPlace(), 6u);
    EXPECT_EQ(drag->GetSrcSlotIdx(), 0u);
    // x = 10 + 105 = 115 falls in slot 3, which starts at 106. With the icon in hand this second
    // click is the drop.
    click(10 + 35 * 3, 10);
    EXPECT_FALSE(drag->IsPickedUp());
    EXPECT_EQ(bar->GetSlot(0, 3).GetFirstSerialID(), wave.Serial());
    EXPECT_TRUE(bar->GetSlot(0, 0).IsEmpty());
    // The move is sent as two requests, first the clear of the source and then the set of the
    // target.
    ASSERT_EQ(sender.packets.size(), 2u);
    ExpectUnset(0, 0);
    ExpectSet(1, 500, 3, 3);
    bar->Destroy();
    CInfoWndManager::DeleteInstance();
}

} // namespace

namespace {

// Keeps the keys of the messages the player is shown by the simulation.
class QuickSlotCoolSysMsgs : public RWS::CEventHandler
{
public:
    // Listening lasts exactly as long as the object does. The destructor has to unlink, since the
    // event system would otherwise go on calling a destroyed handler.
    QuickSlotCoolSysMsgs() { LinkMsg(g_EventSysMsg, nullptr, 0x8000); }
    ~QuickSlotCoolSysMsgs() override { UnLinkMsg(g_EventSysMsg); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The cast holds because this handler is linked to a single event with a single payload
        // type. The key is copied into the list, so it stays readable after the message is gone.
        keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    }
    std::vector<std::string> keys;
};

// A social action with the simulation's own action icon, which refuses a use
// while it cools.
struct QuickSlotCoolAction {
    QuickSlotCoolAction(std::uint32_t serial, std::uint32_t tblidx)
    {
        record.tblidx = tblidx;
        record.byAction_Type = 2;
        attr.m_uiTblidx = tblidx;
        attr.m_pActionTbl = &record;
        owner.SetSerialID(serial);
        owner.SetClassID(kActionClass);
        owner.SetSobAttr(&attr);
        owner.pIcon = &icon;
        icon.SetClassID(21);
        icon.SetSobObj(&owner);
        CQelSobManager::GetInstance()->AddObject(kActionClass, &owner);
    }
    ~QuickSlotCoolAction()
    {
        // Ends the cooling and takes the owner off the manager's update queue before the object is
        // removed. Left on the queue, it would be updated after its memory is gone.
        icon.SetIconState(ICON_STATE_USEABLE, 0.0f);
        CQelSobManager::GetInstance()->RemoveUpdateQueue(&owner);
        CQelSobManager::GetInstance()->RemoveObject(kActionClass, &owner);
        owner.SetSobAttr(nullptr);
    }
    sACTION_TBLDAT record{};
    CQelSobActionSkillAttr attr;
    Owner owner;
    CQelSobActionSkillIcon icon;
};

// A used slot shows the seconds it still waits and refuses a second use with
// the simulation's message until its cooling has run out.
TEST_F(QuickSlotTest, ACoolingSlotShowsItsSecondsLeftAndRefusesAUseUntilTheyRunOut)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    QuickSlotCoolAction wave(905, 510);
    bar->SetIconToQuickSlot(0, 2, wave.owner.GetSerialID(), &wave.icon);
    const gui::CStaticBox* seconds = bar->GetCoolLabel(2);
    ASSERT_NE(seconds, nullptr);
    // Called directly here to show the ready state; in the steps below the labels are expected to
    // follow from OnPaint alone.
    bar->UpdateCoolLabels();
    EXPECT_FALSE(seconds->IsVisible()) << "a ready slot shows no time";

    QuickSlotCoolSysMsgs seen;
    // The seconds of a 10 s cooling already counted; past its end the icon
    // is usable again, as the frame that completes it leaves it.
    const struct {
        // The label shows the time left rounded up: 0.5 s into 10 leaves 9.5 and reads 10, and 9.9
        // leaves 0.1 and still reads 1. A cooling slot therefore never shows 0; the label is
        // hidden when the cooling ends.
        float cooled;
        const wchar_t* text; // nullptr: none shown
        bool refused;
    } steps[] = {{0.0f, L"10", true}, {0.5f, L"10", true}, {3.0f, L"7", true},
                 {9.0f, L"1", true},  {9.9f, L"1", true},  {10.1f, nullptr, false}};
    for (const auto& s : steps) {
        const float cooled = s.cooled;
        if (cooled < 10.0f)
            wave.icon.SetIconState(ICON_STATE_COOLING, 10.0f, cooled);
        else
            wave.icon.SetIconState(ICON_STATE_USEABLE, 0.0f);
        bar->OnPaint();
        if (s.text) {
            EXPECT_TRUE(seconds->IsVisible()) << cooled;
            EXPECT_EQ(seconds->GetText(), s.text) << cooled;
        } else {
            EXPECT_FALSE(seconds->IsVisible()) << cooled;
        }
        // Emptied for each step, because the comparison below asks for exactly one message from
        // this one use.
        seen.keys.clear();
        bar->IconUseProc(2);
        if (s.refused)
            EXPECT_EQ(seen.keys, std::vector<std::string>{"GAME_SKILL_NOT_READY_TO_BE_CAST"}) << cooled;
        else
            EXPECT_TRUE(seen.keys.empty()) << cooled;
    }
    bar->Destroy();
}

} // namespace

namespace {

// Control and a left click empties a slot and clears it on the server; a
// locked bar says so and keeps it; a plain click still picks it up.
TEST_F(QuickSlotTest, AControlClickEmptiesASlotUnlessTheBarIsLocked)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    Action wave(900, 500);
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const struct {
        const char* what;
        // The second row has another bit set beside the 8, so the click has to be recognised by
        // that bit and not by comparing the whole value.
        int flags;
        bool lock;
        bool emptied, pickedUp;
        const char* alarm; // nullptr: none
    } cases[] = {
        {"control", 8, false, true, false, nullptr},
        {"control with other keys", 8 | 4, false, true, false, nullptr},
        {"control while locked", 8, true, false, false, "DST_QUICKSLOT_IS_LOCK"},
        {"plain click", 0, false, false, true, nullptr},
    };
    for (const auto& c : cases) {
        // Opened before the icon is set, so the lock left by the previous case cannot get in the
        // way of preparing this one. The case's own lock follows afterwards.
        bar->SetLock(false);
        bar->SetIconToQuickSlot(0, 6, wave.Serial(), &wave.icon);
        bar->SetLock(c.lock);
        // Cleared after the slot has been filled, so that what is counted below comes from the
        // click alone.
        sender.packets.clear();
        g_alarms.clear();
        CKey key;
        key.m_nID = 0;
        key.m_nCode = c.flags;
        // 10 + 210 = 220, inside slot 6, which starts at 1 + 35 * 6 = 211.
        key.m_fX = 10.0f + 35.0f * 6;
        key.m_fY = 10.0f;
        // The pointer is moved over the slot first so that a tooltip is up; only then can the test
        // see it disappear with the emptied slot.
        bar->OnMouseMove(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
        ASSERT_EQ(info->GetRequestGui(), 4) << c.what;
        bar->OnMouseDown(key);
        bar->OnMouseUp(key);
        EXPECT_EQ(bar->GetSlot(0, 6).IsEmpty(), c.emptied) << c.what;
        if (c.emptied) {
            EXPECT_EQ(info->GetRequestGui(), 255) << c.what << ": the emptied slot's tooltip goes";
        }
        EXPECT_EQ(drag->IsPickedUp(), c.pickedUp) << c.what;
        if (c.emptied) {
            ASSERT_EQ(sender.packets.size(), 1u) << c.what;
            ExpectUnset(0, 6);
        } else {
            EXPECT_TRUE(sender.packets.empty()) << c.what;
        }
        if (c.alarm) {
            EXPECT_FALSE(g_alarms.empty()) << c.what;
            // Only the key is checked here, not how often it was raised during the press and
            // release.
            for (const std::string& a : g_alarms)
                EXPECT_EQ(a, c.alarm) << c.what;
        } else {
            EXPECT_TRUE(g_alarms.empty()) << c.what;
        }
        // A plain click leaves the icon in hand and the pointer over the slot. Both are ended
        // here, or the next case's click would count as a drop.
        drag->IconMoveEnd();
        bar->OnMouseLeave(nullptr);
    }
    bar->Destroy();
    CInfoWndManager::DeleteInstance();
}

} // namespace

namespace {

// A bag item dropped on the bar: what a use sends nothing for is refused with
// a message and leaves the slot and the server alone; the rest is set and
// sent with the item's record.
TEST_F(QuickSlotTest, ABagItemDroppedOnTheBarIsSetAndSentUnlessItCannotBeUsedFromThere)
{
    Load();
    struct BagItem {
        sITEM_TBLDAT record{};
        CQelSobItemAttr attr;
        CQelSobItem item;
    };
    // Every refused row differs from an accepted one in a single respect: another type, or one of
    // the unidentified, restricted or time values. The two rows with duration 1 differ only in the
    // time that remains, 60 against 0.
    const struct {
        const char* what;
        std::uint8_t type;
        std::uint32_t unidentified;
        std::uint8_t restrict;
        std::uint8_t duration;
        std::int64_t remain;
        bool accepted;
    } cases[] = {
        {"a capsule needs no use record", 34, 0, 0, 0, 0, true},
        {"a capsule whose time is kept but not spent", 34, 0, 0, 1, 60, true},
        {"no use record", 1, 0, 0, 0, 0, false},
        {"unidentified", 34, 1, 0, 0, 0, false},
        {"restricted", 34, 0, 100, 0, 0, false},
        {"its time has run out", 34, 0, 0, 1, 0, false},
        {"a quest item", 40, 0, 0, 0, 0, false},
        {"a type never used from a slot", 70, 0, 0, 0, 0, false},
    };
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    for (const auto& c : cases) {
        auto bag = std::make_unique<BagItem>();
        bag->record.tblidx = 7700;
        bag->record.byItem_Type = c.type;
        // No row has a use record. Type 34 is accepted without one and type 1 is not, which is
        // what the first and third rows compare.
        bag->record.dwUse_Item_Tblidx = 0xFFFFFFFF;
        bag->attr.m_uiTblidx = 7700;
        bag->attr.m_pItemTbl = &bag->record;
        bag->attr.m_uiUnidentified = c.unidentified;
        bag->attr.m_byRestrictState = c.restrict;
        bag->attr.m_byDurationType = c.duration;
        bag->attr.m_nRemainTime = c.remain;
        bag->item.SetSobAttr(&bag->attr);
        bag->item.SetSerialID(800);
        // Bag items are filed under class 7, so the removal at the end of the loop has to name the
        // same class.
        world->sobs.AddObject(7, &bag->item);
        bar->ClearQuickSlot();
        sender.packets.clear();
        g_alarms.clear();
        // The same place, 2, is given to the pick-up and to the drop, so both describe one drag
        // out of the bag.
        ASSERT_EQ(drag->IconMovePickUp(800, 2, 0, 0, nullptr), 1) << c.what;
        bar->IconPutDownProc(800, 2, 3);
        if (c.accepted) {
            EXPECT_EQ(bar->GetSlot(0, 3).GetFirstSerialID(), 800u) << c.what;
            EXPECT_TRUE(g_alarms.empty()) << c.what;
            ASSERT_EQ(sender.packets.size(), 1u) << c.what;
            ASSERT_EQ(sender.Opcode(0), 4100) << c.what;
            EXPECT_EQ(U32(0, 2), 7700u) << c.what;
            // Id and type are read by hand instead of through ExpectSet, which wants 255 in the
            // last two bytes as for skills and actions. An item has type 0 where an action has 3.
            EXPECT_EQ(sender.packets[0][6], 3) << c.what;
            EXPECT_EQ(sender.packets[0][7], 0) << "an item: " << c.what;
            EXPECT_FALSE(drag->IsPickedUp()) << c.what;
        } else {
            EXPECT_TRUE(bar->GetSlot(0, 3).IsEmpty()) << c.what;
            EXPECT_TRUE(sender.packets.empty()) << c.what;
            EXPECT_EQ(g_alarms, std::vector<std::string>{"DST_ITEM_CAN_NOT_MOVE_THERE"}) << c.what;
        }
        // A refused drop may leave the icon in hand, so the drag is ended whatever the outcome.
        drag->IconMoveEnd();
        // The bar lets go of the icon before the item is removed and destroyed, since a slot keeps
        // a pointer to it.
        bar->ClearQuickSlot();
        world->sobs.RemoveObject(7, &bag->item);
    }
}

// A slot's object of a given class whose icon counts its uses.
struct QuickSlotHoldObject {
    // Reports itself usable at any time, so whether uses goes up depends on the bar's own decision
    // alone.
    struct Icon : CQelSobIcon {
        int IsUsePossible() override { return 1; }
        int Use(std::uint32_t, std::uint32_t, std::uint32_t, int) override { return ++uses; }
        int uses = 0;
    };
    // Both kinds of attribute exist in every object, but only the one that fits cls is attached:
    // the skill's for 12, the action's otherwise. The two bonus values therefore matter only for a
    // skill.
    QuickSlotHoldObject(std::uint32_t serial, std::uint32_t cls, std::uint32_t iconClass, bool rpAuto,
                        std::uint8_t rpType)
        : cls(cls)
    {
        skill.m_bRpBonusAuto = rpAuto;
        skill.m_byRpBonusType = rpType;
        action.attr.m_pActionTbl = &action.record;
        owner.SetSerialID(serial);
        owner.SetClassID(cls);
        // The cast gives the two branches a common base type, which the conditional needs.
        owner.SetSobAttr(cls == 12 ? static_cast<CQelSobAttr*>(&skill) : &action.attr);
        owner.pIcon = &icon;
        icon.SetClassID(iconClass);
        icon.SetSobObj(&owner);
        CQelSobManager::GetInstance()->AddObject(cls, &owner);
    }
    ~QuickSlotHoldObject()
    {
        CQelSobManager::GetInstance()->RemoveObject(cls, &owner);
        owner.SetSobAttr(nullptr);
    }
    struct {
        sACTION_TBLDAT record{};
        CQelSobActionSkillAttr attr;
    } action;
    CQelSobSkillAttr skill;
    Owner owner;
    Icon icon;
    // Kept for the destructor, which has to remove the object from the class it was added to.
    std::uint32_t cls;
};

// The RP bonus selections asked for.
struct QuickSlotRpHeard : RWS::CEventHandler {
    QuickSlotRpHeard() { LinkMsg(g_EventRpBonusSelect, nullptr, 0x8000); }
    ~QuickSlotRpHeard() override { UnLinkMsg(g_EventRpBonusSelect); }
    // Adds one per request, so a long hold that asked twice would show up as 2.
    void HandleEvents(RWS::CMsg& msg) override { selections += msg.Id == g_EventRpBonusSelect ? 1 : 0; }
    int selections = 0;
};

// Half a second on a skill's key asks for its RP bonus and the release then
// uses nothing; a tap, an item or action, or a skill without a bonus is used
// on the release. The right button's hold does the same.
TEST_F(QuickSlotTest, HoldingASkillsKeyOrRightButtonTakesItsRpBonusInsteadOfTheUse)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    const struct {
        const char* what;
        std::uint32_t cls, iconClass;
        bool rpAuto;
        std::uint8_t rpType;
        // The limit is half a second: two frames make 0.4 s and count as a tap, three make 0.6 s
        // and count as a hold. Eight frames, 1.6 s, must still ask only once.
        int frames; // of 0.2 seconds held
        int selections, uses;
    } cases[] = {
        {"a skill tapped", 12, 19, false, 0, 2, 0, 1},
        {"a skill held", 12, 19, false, 0, 3, 1, 0},
        {"a skill held long", 12, 19, false, 0, 8, 1, 0},
        {"a skill without a preset bonus", 12, 19, true, 255, 3, 0, 1},
        {"an action held", 14, 21, false, 0, 3, 0, 1},
    };
    for (const bool mouse : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mouse ? " (right button)" : " (key)"));
            QuickSlotHoldObject object(950, c.cls, c.iconClass, c.rpAuto, c.rpType);
            bar->SetIconToQuickSlot(0, 0, object.owner.GetSerialID(), &object.icon);
            // Made anew for each case, so its count starts at zero.
            QuickSlotRpHeard heard;
            CKey key;
            key.m_nID = 1;
            key.m_fX = 10.0f;
            key.m_fY = 10.0f;
            if (mouse) {
                bar->OnMouseMove(0, 10, 10);
                bar->OnMouseDown(key);
            } else {
                bar->ActionMapQuickSlotDown(0);
            }
            // The hold is timed by Update, so the frames have to run between the press and the
            // release.
            for (int f = 0; f < c.frames; ++f)
                bar->Update(0.2f);
            if (mouse)
                bar->OnMouseUp(key);
            else
                bar->ActionMapQuickSlotUp(0);
            EXPECT_EQ(heard.selections, c.selections);
            EXPECT_EQ(object.icon.uses, c.uses);
            bar->OnMouseLeave(nullptr);
            // Taken off the slot before the object goes out of scope at the end of the loop body,
            // because the slot still points at its icon.
            bar->UnsetIconFromQuickSlot(0, 0, CQuickSlotGui::kNone, 0);
        }
    }
    bar->Destroy();
}

// A tutorial step that locks the slot keys or the bar's clicks keeps them from
// using a slot; the first slot's key and use have locks of their own.
TEST_F(QuickSlotTest, TheTutorialsLocksKeepTheKeysAndClicksFromTheSlots)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    CQelWorldConcept concepts;
    // Linked before the tutorial concept is added, so that the concept can be made; the ASSERT
    // below confirms that it is running.
    CQelWorldConceptTutorial::LinkMaker();
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    ASSERT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_TUTORIAL));
    const struct {
        const char* what;
        bool keyboard;
        // The number is read together with the kind of input. For keys, 5 covers the first slot
        // and 6 the others; for the mouse, 10 covers the first slot's use and 13 the others'. Each
        // lock is also tried on a slot it does not cover, which must go on working.
        std::uint32_t lock; // 0 for none
        int slot;
        bool byKey;
        int uses;
    } cases[] = {
        {"nothing locked, a key", true, 0, 0, true, 1},
        {"the first key locked", true, 5, 0, true, 0},
        {"the first key locked, another key", true, 5, 1, true, 1},
        {"the other keys locked", true, 6, 1, true, 0},
        {"the other keys locked, the first key", true, 6, 0, true, 1},
        {"nothing locked, a right click", false, 0, 0, false, 1},
        {"the first slot's use locked", false, 10, 0, false, 0},
        {"the other slots' use locked", false, 13, 1, false, 0},
        {"the other slots' use locked, the first slot", false, 13, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuickSlotHoldObject object(951, 14, 21, false, 0);
        bar->SetIconToQuickSlot(0, c.slot, object.owner.GetSerialID(), &object.icon);
        // The world's concepts hand the tutorial its step's locks.
        const auto lock = [&](std::int32_t on) {
            if (c.lock == 0)
                return;
            // Keyboard and mouse locks are sent with the same payload type, and the event id says
            // which kind is meant.
            SQelEventTLMouseInputLockUnlock data{c.lock, on};
            RWS::CMsg msg(c.keyboard ? g_EventTLKeyboardInputLockUnlock : g_EventTLMouseInputLockUnlock, &data);
            concepts.HandleEvents(msg);
        };
        lock(1);
        if (c.byKey) {
            bar->ActionMapQuickSlotDown(static_cast<unsigned>(c.slot));
            bar->ActionMapQuickSlotUp(static_cast<unsigned>(c.slot));
        } else {
            CKey key;
            key.m_nID = 1;
            key.m_fX = 10.0f + 35.0f * static_cast<float>(c.slot);
            key.m_fY = 10.0f;
            bar->OnMouseDown(key);
            bar->OnMouseUp(key);
        }
        EXPECT_EQ(object.icon.uses, c.uses);
        // The concepts outlive the case, so its lock has to be lifted before the next one begins.
        lock(0);
        bar->UnsetIconFromQuickSlot(0, c.slot, CQuickSlotGui::kNone, 0);
    }
    // A left click picks the icon up unless the step locks the pick-up of that slot.
    const struct {
        // For the left button, 9 locks the pick-up from the first slot and 12 from the others.
        // Each is tried on both sides of that split.
        std::uint32_t lock;
        int slot;
        bool pickedUp;
    } picks[] = {{0, 0, true}, {9, 0, false}, {9, 1, true}, {12, 1, false}, {12, 0, true}};
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    for (const auto& c : picks) {
        SCOPED_TRACE("pick-up lock " + std::to_string(c.lock) + " on slot " + std::to_string(c.slot));
        QuickSlotHoldObject object(952, 14, 21, false, 0);
        bar->SetIconToQuickSlot(0, c.slot, object.owner.GetSerialID(), &object.icon);
        SQelEventTLMouseInputLockUnlock data{c.lock, 1};
        RWS::CMsg msg(g_EventTLMouseInputLockUnlock, &data);
        if (c.lock != 0)
            concepts.HandleEvents(msg);
        CKey key;
        key.m_nID = 0;
        key.m_fX = 10.0f + 35.0f * static_cast<float>(c.slot);
        key.m_fY = 10.0f;
        bar->OnMouseDown(key);
        bar->OnMouseUp(key);
        EXPECT_EQ(drag->IsPickedUp(), c.pickedUp);
        drag->IconMoveEnd();
        // The message holds a pointer to data, so changing the field is enough to send the same
        // message again as the unlock.
        data.bLock = 0;
        if (c.lock != 0)
            concepts.HandleEvents(msg);
        bar->UnsetIconFromQuickSlot(0, c.slot, CQuickSlotGui::kNone, 0);
    }
    bar->Destroy();
}

} // namespace

namespace {

// A bag stack of the test's potion kind, in the object manager.
struct QuickSlotStack {
    // Two stacks made here share table index 7710 and differ in serial, which is how a slot can
    // count them as one kind and still tell them apart.
    QuickSlotStack(std::uint32_t serial, int count)
    {
        record.tblidx = 7710;
        record.byMax_Stack = 20;
        record.byItem_Type = 34;
        record.dwUse_Item_Tblidx = 0xFFFFFFFF;
        attr.m_uiTblidx = 7710;
        attr.m_pItemTbl = &record;
        attr.m_byStackCount = static_cast<std::uint8_t>(count);
        item.SetSobAttr(&attr);
        item.SetSerialID(serial);
        CQelSobManager::GetInstance()->AddObject(7, &item);
    }
    ~QuickSlotStack()
    {
        CQelSobManager::GetInstance()->RemoveObject(7, &item);
        // The attribute is a member here, so the item lets go of it before both are destroyed.
        item.SetSobAttr(nullptr);
    }
    sITEM_TBLDAT record{};
    CQelSobItemAttr attr;
    CQelSobItem item;
};

// Hands the event to the bar alone instead of sending it round. The payload is taken by value, so
// there is a local object to point at; it lives until HandleEvents returns.
template <typename Payload>
void QuickSlotSend(CQuickSlotGui& bar, RWS::CEventId& id, Payload payload)
{
    RWS::CMsg msg(id, &payload);
    bar.HandleEvents(msg);
}

} // namespace

// An item slot counts every stack of its kind: a stack the bags gain joins it,
// a used-up one leaves it (the next stack is sent as the slot's item), and the
// last one gone empties the slot on the server.
// A slot's key name covers the slot's rectangle and its stack count the strip
// (left, bottom - 10, right + 10, bottom), both from the slot's left edge, in
// a label's own text colour.
TEST_F(QuickSlotTest, KeyNamesAndStackCountsStandOnTheirSlots)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    // A label made with nothing special gives the default text colour, so the test need not write
    // the colour down.
    gui::CStaticBox plain(CRectangle(0, 0, 10, 10), nullptr, nullptr, 0, 0);
    // Positions count through the rows: p / 12 is the row and p % 12 the slot. 0 and 35 are the
    // two ends, 4 lies in the first row, and 13 is row 1, slot 1.
    for (int p : {0, 4, 13, 35}) {
        SCOPED_TRACE(p);
        const CRectangle r = CQuickSlotGui::SlotRect(p / 12, p % 12);
        const gui::CStaticBox* key = bar->GetKeyLabel(p);
        const gui::CStaticBox* stack = bar->GetStackLabel(p);
        ASSERT_NE(key, nullptr);
        ASSERT_NE(stack, nullptr);
        const CRectangle k = key->GetPosition(), s = stack->GetPosition();
        EXPECT_EQ(std::vector<int>({k.left, k.top, k.right, k.bottom}), std::vector<int>({r.left, r.top, r.right, r.bottom}));
        // The strip runs 10 pixels past the slot on the right: for position 35, whose slot spans
        // 386 to 418, it ends at 428.
        EXPECT_EQ(std::vector<int>({s.left, s.top, s.right, s.bottom}),
                  std::vector<int>({r.left, r.bottom - 10, r.right + 10, r.bottom}));
        EXPECT_EQ(key->GetTextColor(), plain.GetTextColor());
        EXPECT_EQ(stack->GetTextColor(), plain.GetTextColor());
    }
}

TEST_F(QuickSlotTest, AnItemSlotFollowsTheStacksTheBagsGainAndLose)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    // Held by pointer so that each stack can be destroyed in the middle of the test, straight
    // after the bar is told that it is gone.
    auto first = std::make_unique<QuickSlotStack>(810, 5);
    auto second = std::make_unique<QuickSlotStack>(811, 3);
    ASSERT_NE(first->item.GetIcon(), nullptr);
    bar->SetIconToQuickSlot(0, 4, 810, first->item.GetIcon());
    bar->UpdateAllSlot(0);
    EXPECT_EQ(bar->GetStackLabel(4)->GetText(), L"5");
    SQelEventSobItemAdd added{};
    // The second stack has been in the object manager since it was built, but it joins the slot
    // only with this event: 5 + 3 = 8.
    added.hItemSerialId = 811;
    QuickSlotSend(*bar, g_EventSobItemAdd, added);
    EXPECT_TRUE(bar->GetSlot(0, 4).HasSerial(811));
    EXPECT_EQ(bar->GetStackLabel(4)->GetText(), L"8");

    sender.packets.clear();
    SQelEventSobItemDelete gone{};
    gone.hItemSerialId = 810;
    // Sent while the stack still exists. The bar has to drop its serial and icon during this call,
    // because the stack is destroyed on the next line.
    QuickSlotSend(*bar, g_EventSobItemDelete, gone);
    first.reset();
    EXPECT_FALSE(bar->GetSlot(0, 4).HasSerial(810)) << "no icon of a deleted item is kept";
    // Serial 810 was the slot's first item, so losing it is sent as a new set with the same kind,
    // not as a clear.
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4100);
    EXPECT_EQ(U32(0, 2), 7710u) << "the kind stays on the slot";
    EXPECT_EQ(sender.packets[0][6], 4);
    EXPECT_EQ(sender.packets[0][7], 0) << "an item";
    EXPECT_EQ(bar->GetStackLabel(4)->GetText(), L"3");
    gone.hItemSerialId = 811;
    QuickSlotSend(*bar, g_EventSobItemDelete, gone);
    second.reset();
    EXPECT_TRUE(bar->GetSlot(0, 4).IsEmpty());
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 4101);
    EXPECT_FALSE(bar->GetStackLabel(4)->IsVisible());
    // Both stacks are destroyed by now, so painting would go wrong if the slot still kept one of
    // their icons.
    bar->OnPaint();
    bar->Destroy();
}

// A control-click empties an item slot at once: its stack count goes with it.
TEST_F(QuickSlotTest, AControlClickedItemSlotLosesItsCountAtOnce)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    auto stack = std::make_unique<QuickSlotStack>(810, 5);
    bar->SetIconToQuickSlot(0, 4, 810, stack->item.GetIcon());
    bar->UpdateAllSlot(0);
    ASSERT_TRUE(bar->GetStackLabel(4)->IsVisible());
    CKey key;
    key.m_nID = 0;
    key.m_nCode = 8;
    key.m_fX = 10.0f + 35.0f * 4;
    key.m_fY = 10.0f;
    // Nothing paints or updates the bar between this click and the checks, so the count has to be
    // hidden by the click itself.
    bar->OnMouseDown(key);
    bar->OnMouseUp(key);
    EXPECT_TRUE(bar->GetSlot(0, 4).IsEmpty());
    EXPECT_FALSE(bar->GetStackLabel(4)->IsVisible()) << "no count over the emptied slot";
    bar->Destroy();
}

// While a skill is dragged every shown slot flashes where it may land, and
// its own slot is disabled until the drag ends.
TEST_F(QuickSlotTest, ADraggedSkillLightsTheSlotsItMayLandOn)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    Action wave(900, 500);
    bar->SetIconToQuickSlot(0, 0, wave.Serial(), &wave.icon);
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    ASSERT_EQ(drag->IconMovePickUp(wave.Serial(), 6, 0, 0, nullptr), 1);
    // One row is shown, so positions 0 to kSlots - 1 must flash, the source slot among them;
    // kSlots itself is the first position of the hidden second row.
    for (int p = 0; p < CQuickSlotGui::kSlots; ++p)
        EXPECT_TRUE(bar->IsFlashShown(p)) << p;
    EXPECT_FALSE(bar->IsFlashShown(CQuickSlotGui::kSlots)) << "a row not shown stays dark";
    EXPECT_EQ(bar->GetSlot(0, 0).m_iIconState, 2) << "picked up";
    drag->IconMoveEnd();
    for (int p = 0; p < CQuickSlotGui::kSlots; ++p)
        EXPECT_FALSE(bar->IsFlashShown(p)) << p;
    EXPECT_EQ(bar->GetSlot(0, 0).m_iIconState, 0);

    // Locked elsewhere, a finished drag leaves the slot disabled.
    bar->EnableStateIcon(wave.Serial(), 1);
    // 1 disables the slot's icon. The 3 that follows must not lift that, so the state stays at 1
    // and does not return to the 0 of an ordinary finished drag.
    bar->EnableStateIcon(wave.Serial(), 3);
    EXPECT_EQ(bar->GetSlot(0, 0).m_iIconState, 1);
    bar->Destroy();
}

// A skill is grayed while the avatar cannot pay for it, and its slot flashes
// while the skill waits for its target; its cool-down sweeps from the
// simulation's start to its end.
TEST_F(QuickSlotTest, ASkillSlotGraysWhatCannotBePaidFlashesInSelectModeAndSweepsItsCoolDown)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    // Graying and the sweep are checked only in tests that add this surface page, and they add it
    // before Create.
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf"));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    QuickSlotHoldObject strike(920, 12, 19, false, 0xFF);
    sSKILL_TBLDAT record{};
    record.tblidx = 2010;
    record.byRequire_Item_Type = 0xFF;
    record.wRequire_EP = 60000;
    strike.skill.m_pSkillTbl = &record;
    bar->SetIconToQuickSlot(0, 1, 920, &strike.icon);
    // The argument picks the check to run: 1 compares the EP, 4 looks at something else. Each
    // keeps its own reason for graying, so after the cost falls to 0 a run of 4 leaves the slot
    // gray and only another 1 clears it.
    bar->UpdateAllSlot(1);
    EXPECT_TRUE(bar->IsGrayed(1)) << "more EP than the avatar has";
    record.wRequire_EP = 0;
    bar->UpdateAllSlot(4);
    EXPECT_TRUE(bar->IsGrayed(1)) << "only the EP check clears the EP reason";
    bar->UpdateAllSlot(1);
    EXPECT_FALSE(bar->IsGrayed(1));

    QuickSlotSend(*bar, g_EventSkillSelectMode, SQelEventSkillSelectMode{true, 920});
    EXPECT_TRUE(bar->IsFlashShown(1));
    QuickSlotSend(*bar, g_EventSkillSelectMode, SQelEventSkillSelectMode{false, 920});
    EXPECT_FALSE(bar->IsFlashShown(1));

    // The icon is put into its cooling state before the event, so the bar finds the times there
    // when the sweep starts.
    strike.icon.SetIconState(ICON_STATE_COOLING, 10.0f, 0.0f);
    // The second value is 1 for a start and 0 for an end. The serial has to match as well: the end
    // for 921 must leave the sweep of 920 running.
    QuickSlotSend(*bar, g_EventSobCooling, SQelEventSobCooling{920, 1});
    EXPECT_TRUE(bar->IsRadarRunning(1));
    QuickSlotSend(*bar, g_EventSobCooling, SQelEventSobCooling{921, 0});
    EXPECT_TRUE(bar->IsRadarRunning(1)) << "another object's end";
    QuickSlotSend(*bar, g_EventSobCooling, SQelEventSobCooling{920, 0});
    EXPECT_FALSE(bar->IsRadarRunning(1));
    bar->Destroy();
}

// A key held while the bar grows from one row to two stays on its slot, now
// on the second row; shrinking back returns it.
TEST_F(QuickSlotTest, AHeldKeyFollowsItsSlotWhenTheBarChangesRows)
{
    Load();
    // The first key set acts on the bottom row, so with one row key 3 holds position 3. With two
    // rows the same slot is at 12 + 3 = 15, and the held state has to move there and back.
    bar->ActionMapQuickSlotDown(3);
    ASSERT_TRUE(bar->IsKeyHeld(3));
    bar->SetVisibleRowCount(2);
    EXPECT_FALSE(bar->IsKeyHeld(3));
    EXPECT_TRUE(bar->IsKeyHeld(CQuickSlotGui::kSlots + 3));
    bar->SetVisibleRowCount(1);
    EXPECT_TRUE(bar->IsKeyHeld(3));
    // The release comes after the rows have changed twice and must still find the held position.
    bar->ActionMapQuickSlotUp(3);
    EXPECT_FALSE(bar->IsKeyHeld(3));
}

// The tutorial's highlight finds bar 0 on the bottom row as the bar grows.
TEST_F(QuickSlotTest, TheRowShowingBarZeroLiesLowerAsTheBarGrows)
{
    Load();
    const struct {
        int rows;
        // Bar 0 is current and so on the bottom row, 36 pixels lower for each row above it: 36 *
        // (rows - 1).
        CPos offset;
    } rows[] = {{1, {0, 0}}, {2, {0, 36}}, {3, {0, 72}}};
    for (const auto& r : rows) {
        bar->SetVisibleRowCount(r.rows);
        EXPECT_EQ(bar->GetInitialRowPosOffset(), r.offset) << r.rows << " rows";
    }
}

namespace {

// The tutorial conditions the bar raises, in order.
struct QuickSlotConditions : RWS::CEventHandler {
    QuickSlotConditions() { LinkMsg(g_EventTLCondition, nullptr, 0x8000); }
    ~QuickSlotConditions() override { UnLinkMsg(g_EventTLCondition); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        types.push_back(static_cast<const SQelEventTLCondition*>(msg.pData)->uiCondType);
    }
    std::vector<std::uint32_t> types;
};

// A tutorial running in the world's concepts, whose step locks one input kind.
struct QuickSlotTutorial {
    QuickSlotTutorial()
    {
        CQelWorldConceptTutorial::LinkMaker();
        concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    }
    // Locks and unlocks with the same message, so a caller has to pass the same keyboard and kind
    // values again to lift a lock.
    void Lock(bool keyboard, std::uint32_t kind, bool on)
    {
        SQelEventTLMouseInputLockUnlock data{kind, on ? 1 : 0};
        RWS::CMsg msg(keyboard ? g_EventTLKeyboardInputLockUnlock : g_EventTLMouseInputLockUnlock, &data);
        concepts.HandleEvents(msg);
    }
    CQelWorldConcept concepts;
};

} // namespace

// The cool-down sweep is drawn by the frames the GUI manager runs: once the
// bar is made it follows its icon's cooling on every pass of the update list.
TEST_F(QuickSlotTest, TheCoolDownSweepAdvancesWithTheGuiManagersFrames)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf"));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    QuickSlotHoldObject strike(920, 12, 19, false, 0xFF);
    bar->SetIconToQuickSlot(0, 1, 920, &strike.icon);
    strike.icon.SetIconState(ICON_STATE_COOLING, 10.0f, 0.0f);
    QuickSlotSend(*bar, g_EventSobCooling, SQelEventSobCooling{920, 1});
    ASSERT_TRUE(bar->IsRadarRunning(1));
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    for (const float cooled : {1.0f, 2.5f, 6.0f}) {
        strike.icon.SetIconState(ICON_STATE_COOLING, 10.0f, cooled);
        // The frame lasts 0.1 s, yet the sweep must show 1.0, 2.5 and 6.0. It has to take the time
        // from the icon and not add up the frames itself.
        guis->Update(0.1f);
        EXPECT_FLOAT_EQ(bar->GetRadarTime(1), cooled);
    }
    bar->Destroy();
    // Another pass after Destroy: the bar must no longer be on the update list, which
    // GetUpdateCount reports as -1.
    guis->Update(0.1f);
    EXPECT_EQ(guis->GetUpdateCount(bar.get()), -1) << "a destroyed bar leaves the list";
}

// A skill set into or taken out of bar 0's first slot tells the tutorial, unless
// its step locks the drop there; other slots and other icons tell nothing.
TEST_F(QuickSlotTest, ASkillInTheFirstSlotTellsTheTutorial)
{
    Load();
    QuickSlotTutorial tutorial;
    const struct {
        const char* what;
        int bar, slot;
        std::uint32_t iconClass;
        bool dropLocked;
        // One condition is expected for setting the icon and another for removing it, so a skill
        // on the first slot gives {5, 5}.
        std::vector<std::uint32_t> told; // set, then removed
    } cases[] = {
        {"a skill on the first slot", 0, 0, 19, false, {5, 5}},
        {"an action on the first slot", 0, 0, 21, false, {}},
        {"a skill on another slot", 0, 1, 19, false, {}},
        {"a skill on bar 1's first slot", 1, 0, 19, false, {}},
        {"the first slot's drop locked", 0, 0, 19, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Icon class 19 goes with object class 12, the skill, and 21 with 14, the action.
        QuickSlotHoldObject object(953, c.iconClass == 19 ? 12 : 14, c.iconClass, false, 0);
        // Made before the icon is set, so that the condition raised by the set is heard too.
        QuickSlotConditions heard;
        // Mouse lock 8 covers the drop on the first slot. It stays on through the set and the
        // removal, and silences both.
        tutorial.Lock(false, 8, c.dropLocked);
        bar->SetIconToQuickSlot(c.bar, c.slot, object.owner.GetSerialID(), &object.icon);
        bar->UnsetIconFromQuickSlot(c.bar, c.slot, CQuickSlotGui::kNone, 0);
        EXPECT_EQ(heard.types, c.told);
        tutorial.Lock(false, 8, false);
    }
}

// The tutorial's step may lock the bar buttons or the bar keys.
TEST_F(QuickSlotTest, TheTutorialsLocksKeepTheBarFromChanging)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    Load();
    QuickSlotTutorial tutorial;
    const struct {
        const char* what;
        bool keyboard;
        // Mouse lock 7 holds the bar's buttons and keyboard lock 4 its keys. Each is also tried
        // with the other way of changing, which must still work.
        std::uint32_t lock; // 0 for none
        bool byKey;
        int bar;
    } cases[] = {
        {"nothing locked, the button", false, 0, false, 1},
        {"nothing locked, the key", true, 0, true, 1},
        {"the buttons locked", false, 7, false, 0},
        {"the buttons locked, the key", false, 7, true, 1},
        {"the keys locked", true, 4, true, 0},
        {"the keys locked, the button", true, 4, false, 1},
    };
    auto* next = dynamic_cast<gui::CButton*>(bar->GetComponent("btnSlotNext"));
    ASSERT_NE(next, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lock)
            tutorial.Lock(c.keyboard, c.lock, true);
        if (c.byKey)
            bar->ActionMapQuickSlotChange(1);
        else
            next->SigClicked().Call(next);
        EXPECT_EQ(bar->GetCurrentBar(), c.bar);
        if (c.lock)
            tutorial.Lock(c.keyboard, c.lock, false);
        // Back to bar 0 by the key. The lock has to be lifted first: with the keys still locked
        // the bar would not move and this loop would not end.
        while (bar->GetCurrentBar() != 0)
            bar->ActionMapQuickSlotChange(0);
    }
    bar->Destroy();
}

// The dialogs placed on the bar follow it when it grows: the dialog manager
// lays them out again and the bar stands on the same bottom line.
TEST_F(QuickSlotTest, AChangeOfRowsLaysTheDialogsOutAgain)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CVyrGlobal::GetInstance()->m_iClientWidth = 1024;
    CVyrGlobal::GetInstance()->m_iClientHeight = 768;
    ASSERT_EQ(bar->Create(), 1);
    // Registered with the dialog manager so that laying out the dialogs moves the bar as well. 4
    // is also the number under which the bar asks for its tooltips.
    CDialogManager::GetInstance()->RegistDialog(4, bar.get(), &CQuickSlotGui::SwitchDialog);
    Load();
    CDialogManager::GetInstance()->LocationDialogs(1024, 768);
    // Taken after the first layout, as the line the bar has to keep. From here it may only grow
    // upwards.
    const int bottom = bar->GetPosition().bottom;
    // Starts with three rows, so the first step grows the bar and the next two shrink it: 111, 75
    // and 39 pixels high.
    for (int rows : {3, 2, 1}) {
        bar->SetVisibleRowCount(rows);
        EXPECT_EQ(bar->GetPosition().GetHeight(), 36 * rows + 3) << rows;
        EXPECT_EQ(bar->GetPosition().bottom, bottom) << rows;
    }
    bar->Destroy();
    CDialogManager::DestoryInstance();
}

// While the mouse holds a slot down its key does nothing, the bar keeps the
// pointer, and a release anywhere, on the bar or off it, ends the hold.
TEST_F(QuickSlotTest, ASlotTheMouseHoldsIgnoresItsKeyUntilTheButtonIsReleasedAnywhere)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_EQ(bar->Create(), 1);
    bar->SwitchDialog(true);
    Load();
    const struct {
        const char* what;
        int button;
        // 10 is the pressed slot itself, -200 lies off the bar to the left, and 45 + 140 = 185 is
        // in slot 5, which starts at 176.
        int releaseX; // where the button comes up
    } cases[] = {
        {"the left button, released on its slot", 0, 10},
        {"the left button, released off the bar", 0, -200},
        {"the right button, released off the bar", 1, -200},
        {"the right button, released on another slot", 1, 45 + 35 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuickSlotHoldObject object(954, 14, 21, false, 0);
        bar->SetIconToQuickSlot(0, 0, object.owner.GetSerialID(), &object.icon);
        CKey key;
        key.m_nID = c.button;
        key.m_fX = 10.0f;
        key.m_fY = 10.0f;
        bar->OnMouseDown(key);
        EXPECT_EQ(bar->GetPressedPosition(), 0);
        // The capture is what lets the bar hear of a release that happens outside it.
        EXPECT_TRUE(bar->GetRoot()->IsMouseCaptured());
        // The key goes down and up while the button is still held. The slot must neither count as
        // held nor be used.
        bar->ActionMapQuickSlotDown(0);
        EXPECT_FALSE(bar->IsKeyHeld(0)) << "the mouse holds the slot";
        bar->ActionMapQuickSlotUp(0);
        EXPECT_EQ(object.icon.uses, 0);
        key.m_fX = static_cast<float>(c.releaseX);
        bar->OnMouseUp(key);
        EXPECT_EQ(bar->GetPressedPosition(), -1);
        EXPECT_FALSE(bar->GetRoot()->IsMouseCaptured());
        // A left release on the slot picks the icon up, so the drag is ended before the key is
        // tried.
        CIconMoveManager::GetInstance()->IconMoveEnd();
        bar->ActionMapQuickSlotDown(0);
        bar->ActionMapQuickSlotUp(0);
        // The count has run since the start of the case, so exactly 1 also shows that the mouse
        // release used nothing, even with the right button.
        EXPECT_EQ(object.icon.uses, 1) << "the key works again";
        bar->UnsetIconFromQuickSlot(0, 0, CQuickSlotGui::kNone, 0);
    }
    bar->Destroy();
}
