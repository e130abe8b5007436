// The bag window's slot effects, from the server's replies on: a gamble
// capsule's replacement plays its movie in the slot and the movie's end raises
// the item-created effect; a vehicle capsule's use greys its slot until the
// release; an identification plays the particle at the slot; an item taken into
// another dialog greys its slot until it is given back.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CParticle.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CParticleBox_Generic.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/widgets/CParticleSystem.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/BagScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiSetupFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// These are the table ids. The prize has a row in the table but is not in the bag at the start,
// because it arrives with the replacement.
constexpr std::uint32_t kFxBag = 1000, kFxGamble = 3100, kFxPrize = 3200, kFxVehicle = 3300, kFxRing = 3400;
// Serials name single items, and the events and replies use them. The bag's serial 500 has nothing
// to do with the result code 500 below.
constexpr std::uint32_t kFxBagSerial = 500, kFxGambleSerial = 0x7E02, kFxPrizeSerial = 0x7E03,
                        kFxVehicleSerial = 0x7E04, kFxRingSerial = 0x7E05;
constexpr std::uint16_t kFxOk = 500;
// Three different slots, all below the bag's size of 16, so an effect that lands in the wrong slot
// shows up.
constexpr std::uint8_t kFxGambleSlot = 3, kFxVehicleSlot = 5, kFxRingSlot = 9;

// The messages the window raises for others.
class BagEffectsHeard : public RWS::CEventHandler
{
public:
    // Listens from construction on, and the destructor unlinks the same two messages so that none
    // reaches a destroyed listener.
    BagEffectsHeard()
    {
        LinkMsg(g_EventItemCreatedEffect, nullptr, 0x8000);
        LinkMsg(g_EventCapsuleLockItemWithoutBag, nullptr, 0x8000);
    }
    ~BagEffectsHeard() override
    {
        UnLinkMsg(g_EventItemCreatedEffect);
        UnLinkMsg(g_EventCapsuleLockItemWithoutBag);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The data is stored by value, because the tests read it after the message has been
        // handled.
        if (msg.Id == g_EventItemCreatedEffect)
            created.push_back(*static_cast<const SVyrEventItemCreatedEffect*>(msg.pData));
        else if (msg.Id == g_EventCapsuleLockItemWithoutBag)
            locks.push_back(*static_cast<const SVyrEventCapsuleLockWithoutBag*>(msg.pData));
    }
    std::vector<SVyrEventItemCreatedEffect> created;
    std::vector<SVyrEventCapsuleLockWithoutBag> locks;
};

// Writes the packet's body to bytes and hands them to the client's own handler, so a test covers
// the reading of the reply as well as the window's answer. The bytes are copied because the
// handler takes a mutable pointer, and they live only until it returns.
template <class Packet>
void BagFxFeed(void (*handler)(void*, int), const Packet& packet)
{
    const CQelBodyWriter body = packet.Body();
    std::vector<std::uint8_t> bytes(body.Data(), body.Data() + body.Size());
    handler(bytes.data(), static_cast<int>(bytes.size()));
}

// The fixture builds one main bag window over a bag with a capsule, a vehicle and a ring. Tests
// send replies or events in, advance time with bag.Update, and check the slots as well as the
// messages caught by the listener. The resources, tables and items must all be there before the
// window is created and filled.
class BagEffectsTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The game's common page holds the slots' overlays and the cooling sweep.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_dialogs_tools::BagScriptWriter::WriteBagWindows("."));
        // Pages added here are taken out again in TearDown, since the surface manager is not owned
        // by the fixture.
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        // The demo's particle script, whose ItemEffect group is the identification's sparks.
        ASSERT_TRUE(vyr_guiscript::WriteGuiSetupFiles("."));
        // The particle script is loaded before the window is created, so that the window's
        // particle box can find its group.
        ASSERT_TRUE(gui::CParticleDoc::GetInstance()->Load(".\\gui\\particle\\VYR_2DParticle.2ps"));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\particle\\VYR_2DParticle.srf");
        // The gamble capsule's opening: three frames, the last one ends it.
        vyr_guiscript::FlashMovieWriter boom(64, 64, 10.0f);
        // At 10 frames a second, one frame lasts 0.1 seconds, which is the step the tests pass to
        // bag.Update.
        boom.AddImage(200, 120, 20);
        // All three frames show the same image. The action's frame index counts from 0, so 2 is
        // the third frame, the one that sends MovieEnd.
        ASSERT_TRUE(boom.Map({0, 0, 0}).Action(2, "fscommand MovieEnd").Write("flash_cuadros/qvt_boom_capsula"));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability", "Icon_Name"},
            {{std::to_string(kFxBag), "1", "27", "255", "1", "16", "10", "bolsa.png"},
             {std::to_string(kFxGamble), "1", "40", "255", "1", "0", "1", "capsula.png"},
             {std::to_string(kFxPrize), "1", "10", "255", "1", "0", "1", "premio.png"},
             {std::to_string(kFxVehicle), "1", "34", "255", "1", "0", "1", "moto.png"},
             {std::to_string(kFxRing), "1", "5", "255", "1", "0", "10", "anillo.png"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The listener is made before the items and the window, so it misses nothing they raise.
        // In return, a test sees an empty list only if SetUp raised nothing.
        listener = std::make_unique<BagEffectsHeard>();
        // The bag itself goes in first, then its contents.
        Add(kFxBagSerial, kFxBag, CONTAINER_TYPE_BAGSLOT, 0);
        Add(kFxGambleSerial, kFxGamble, CONTAINER_TYPE_BAG1, kFxGambleSlot);
        Add(kFxVehicleSerial, kFxVehicle, CONTAINER_TYPE_BAG1, kFxVehicleSlot);
        Add(kFxRingSerial, kFxRing, CONTAINER_TYPE_BAG1, kFxRingSlot);
        // The serial and index tell the window which bag it shows. Index 0 is the main bag, whose
        // contents lie in CONTAINER_TYPE_BAG1.
        bag.SetBagSerial(kFxBagSerial);
        bag.SetBagIndex(0);
        ASSERT_TRUE(bag.Create());
        // The main bag places its movies when it moves.
        bag.SetPosition(100, 80);
        // The items arrived before the window was created, so this redraw brings them into the
        // slots.
        bag.UpdateData();
    }
    void TearDown() override
    {
        // The window goes first, while the listener, the items and the dialog manager still exist.
        // The table pointer is cleared once the world is gone, and the pages are removed before
        // the base fixture closes the GUI.
        bag.Destroy();
        listener.reset();
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->RemovePage("gui\\particle\\VYR_2DParticle.srf");
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->RemovePage("gui\\GameCommon.srf");
        GuiFixture::TearDown();
    }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, int container, std::uint8_t slot)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, static_cast<std::uint8_t>(container), slot, 1, 0,
                                         0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
    }
    // Builds the item record that a server reply carries, always in CONTAINER_TYPE_BAG1 with a
    // stack of one. The caller gives only the id, the slot and whether the item still needs
    // identifying.
    static SItemData Record(std::uint32_t tblidx, std::uint8_t slot, bool unidentified = false)
    {
        SItemData item;
        item.itemTblidx = tblidx;
        item.byPlace = CONTAINER_TYPE_BAG1;
        item.byPosition = slot;
        item.byStackcount = 1;
        item.byCurrentDurability = 9;
        item.bNeedToIdentify = unidentified ? 1 : 0;
        return item;
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CBasicBagGui bag;
    std::unique_ptr<BagEffectsHeard> listener;
    // Valid only between SetUp and TearDown, which frees the listener.
    BagEffectsHeard& heard() { return *listener; }
};

TEST_F(BagEffectsTest, AGambleCapsulesReplacementPlaysItsMovieInTheSlotAndItsEndRaisesTheCreatedEffect)
{
    sGU_ITEM_REPLACE replace;
    replace.hOldItem = kFxGambleSerial;
    replace.hNewItem = kFxPrizeSerial;
    replace.byOldPlace = CONTAINER_TYPE_BAG1;
    replace.byOldPos = kFxGambleSlot;
    // The new item's record names the same slot as the old item, so the prize takes the capsule's
    // place.
    replace.sItemData = Record(kFxPrize, kFxGambleSlot);
    BagFxFeed(&PacketHandler_GSItemReplace, replace);

    ASSERT_TRUE(bag.IsMoviePlaying(kFxGambleSlot));
    gui::CFlash* movie = bag.GetSlotMovie(kFxGambleSlot);
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->IsVisible());
    // Slot 3 of the main bag lies at (139, 61)-(171, 93): the 64 x 64 movie is centred on it.
    const CRectangle at = movie->GetPosition();
    // The slot's centre is ((139 + 171) / 2, (61 + 93) / 2) = (155, 77). Half the movie's size is
    // 32, so it spans 123 to 187 and 45 to 109. These are window coordinates, without the window's
    // own (100, 80).
    EXPECT_EQ(at.left, 123);
    EXPECT_EQ(at.top, 45);
    EXPECT_EQ(at.right, 187);
    EXPECT_EQ(at.bottom, 109);
    EXPECT_FALSE(bag.IsMoviePlaying(kFxVehicleSlot));
    // An idle slot has a movie component too, so a pointer that isn't null says nothing about
    // playing.
    EXPECT_FALSE(bag.GetSlotMovie(kFxVehicleSlot)->IsVisible());
    EXPECT_TRUE(heard().created.empty()) << "not before the movie ends";

    // On its second frame the movie still plays; its third ends it.
    bag.Update(0.1f);
    EXPECT_TRUE(heard().created.empty());
    EXPECT_TRUE(bag.IsMoviePlaying(kFxGambleSlot));
    // Stops at the first created message, and after three more frames at the latest, so a movie
    // that never ends fails the assert below instead of hanging the test.
    for (int frame = 0; frame < 3 && heard().created.empty(); ++frame)
        bag.Update(0.1f);
    ASSERT_EQ(heard().created.size(), 1u);
    // The message carries the new serial, not that of the capsule whose opening started the movie.
    EXPECT_EQ(heard().created[0].hSerial, kFxPrizeSerial) << "the prize now in the slot";
    EXPECT_EQ(heard().created[0].byBagIdx, 0);
    EXPECT_EQ(heard().created[0].bySlotIdx, kFxGambleSlot);
    EXPECT_FALSE(bag.IsMoviePlaying(kFxGambleSlot));
    EXPECT_FALSE(movie->IsVisible());
    // An unloaded movie is not advanced: no second end.
    bag.Update(0.1f);
    bag.Update(0.1f);
    EXPECT_EQ(heard().created.size(), 1u);
}

TEST_F(BagEffectsTest, AMoviesEndNamesItsOwnSlotAndAForeignOneNone)
{
    // The end is reported directly, with no movie played, so the slot can only be found from the
    // component passed in.
    bag.OnMovieEnd(bag.GetSlotMovie(kFxRingSlot));
    ASSERT_EQ(heard().created.size(), 1u);
    EXPECT_EQ(heard().created[0].hSerial, kFxRingSerial);
    EXPECT_EQ(heard().created[0].bySlotIdx, kFxRingSlot);
    // An empty slot's movie names no item; a component that is none of the movies raises nothing.
    bag.OnMovieEnd(bag.GetSlotMovie(0));
    ASSERT_EQ(heard().created.size(), 2u);
    // All bits set stands for no item. The message is still raised, and it still names the slot.
    EXPECT_EQ(heard().created[1].hSerial, 0xFFFFFFFFu);
    EXPECT_EQ(heard().created[1].bySlotIdx, 0);
    // The particle box belongs to the same window but is not a slot's movie, so it must be ignored
    // just like null.
    bag.OnMovieEnd(bag.GetParticleBox());
    bag.OnMovieEnd(nullptr);
    EXPECT_EQ(heard().created.size(), 2u);
}

TEST_F(BagEffectsTest, AMovieThatCannotBeLoadedPlaysNothing)
{
    // Each call fails for one reason only: a movie that was not written, no name at all, and a
    // serial that is not in the bag although the movie's name is that of the one written in SetUp.
    bag.BoomEffectProc(kFxRingSerial, "QVT_Boom_nada.swf");
    bag.BoomEffectProc(kFxRingSerial, nullptr);
    bag.BoomEffectProc(0x1234, "QVT_Boom_capsula.swf");
    EXPECT_FALSE(bag.IsMoviePlaying(kFxRingSlot));
    // Half a second is five frames, more than the three-frame movie needs, so a movie started by
    // mistake would have raised its message by now.
    bag.Update(0.5f);
    EXPECT_TRUE(heard().created.empty());
}

TEST_F(BagEffectsTest, AVehicleCapsulesUseGreysItsSlotUntilTheRelease)
{
    sGU_ITEM_USE_RES use;
    use.wResultCode = kFxOk;
    // The reply names the item by table id, place and slot, without a serial. The window has to
    // find the serial for its lock message itself.
    use.tblidxItem = kFxVehicle;
    use.byPlace = CONTAINER_TYPE_BAG1;
    use.byPos = kFxVehicleSlot;
    BagFxFeed(&PacketHandler_GSItemUseRes, use);
    EXPECT_TRUE(bag.IsSlotDisabled(kFxVehicleSlot));
    EXPECT_EQ(bag.GetCapsuleLockedSlot(), kFxVehicleSlot);
    ASSERT_EQ(heard().locks.size(), 1u);
    EXPECT_EQ(heard().locks[0].bLock, 1);
    // Despite its name, uiBagSlotIdx carries the item's serial here, not a slot number.
    EXPECT_EQ(heard().locks[0].uiBagSlotIdx, kFxVehicleSerial);
    EXPECT_FALSE(bag.IsEnableBagChildPickUp(kFxVehicleSlot)) << "a locked capsule is not picked up";

    // A lock for another bag leaves this one as it is; the release frees the slot whatever it names.
    CVyrEventGenerator::CapsuleLockItem(1, 2, kFxRingSlot, 1);
    EXPECT_FALSE(bag.IsSlotDisabled(kFxRingSlot));
    // The first argument is 0 for a release. It names slot 0 and bag -1, yet slot 5 is freed,
    // because the window goes by the locked slot it remembers.
    CVyrEventGenerator::CapsuleLockItem(0, 2, 0, -1);
    EXPECT_FALSE(bag.IsSlotDisabled(kFxVehicleSlot));
    EXPECT_EQ(bag.GetCapsuleLockedSlot(), -1);
    ASSERT_EQ(heard().locks.size(), 2u);
    EXPECT_EQ(heard().locks[1].bLock, 0);
    // The release tells others the same serial as the lock did, so they can match the two.
    EXPECT_EQ(heard().locks[1].uiBagSlotIdx, kFxVehicleSerial);
    CVyrEventGenerator::CapsuleLockItem(0, 2, 0, -1);
    EXPECT_EQ(heard().locks.size(), 2u) << "nothing locked, nothing to release";
}

TEST_F(BagEffectsTest, AnIdentificationPlaysTheParticleAtTheSlotsCentre)
{
    // Counts the particle systems that are playing. The comparison turns each answer into 0 or 1
    // before it is added.
    const auto playing = [this] {
        int n = 0;
        for (const auto& system : bag.GetParticleBox()->GetImpl()->GetSystems())
            n += system->IsPlaying() != 0;
        return n;
    };
    ASSERT_NE(bag.GetParticleBox(), nullptr);
    // With no systems at all the count would be 0 whatever happened, so the group's presence is
    // checked first.
    ASSERT_FALSE(bag.GetParticleBox()->GetImpl()->GetSystems().empty()) << "the ItemEffect group";
    EXPECT_EQ(playing(), 0);
    // By serial: the ring in slot 9, (59, 141)-(91, 173), centre (75, 157).
    sGU_ITEM_IDENTIFY_RES identify;
    identify.hItem = kFxRingSerial;
    identify.wResultCode = kFxOk;
    identify.sItemData = Record(kFxRing, kFxRingSlot);
    BagFxFeed(&PacketHandler_GSItemIdentificationRes, identify);
    EXPECT_GT(playing(), 0);
    CRectangle at = bag.GetParticleBox()->GetPosition();
    // The box's top left corner is put on the slot's centre: (59 + 91) / 2 = 75 and (141 + 173) /
    // 2 = 157.
    EXPECT_EQ(at.left, 75);
    EXPECT_EQ(at.top, 157);
    // The sparks rise from there, on the screen: the window stands at (100, 80).
    bag.Update(0.2f);
    int sparks = 0;
    for (const auto& system : bag.GetParticleBox()->GetImpl()->GetSystems())
        for (const gui::CParticle& spark : system->GetParticles()) {
            ++sparks;
            // Unlike the box, the particles are in screen coordinates: 75 + 100 = 175 across and
            // 157 + 80 = 237 down. The tolerance of 20 allows for their drift in the 0.2 seconds
            // played.
            EXPECT_NEAR(spark.m_Position.x, 175.0f, 20.0f);
            EXPECT_NEAR(spark.m_Position.y, 237.0f, 20.0f);
            EXPECT_GT(spark.m_Surface.m_DrawShot.rtRect.GetWidth(), 0) << "drawn with its surface";
        }
    // The checks inside the loops pass silently when there are no particles, so their number is
    // checked as well.
    EXPECT_GT(sparks, 3);
    // By place: bag 1's slot 3 (the prize's), centre (155, 77); another bag's place moves nothing.
    CVyrEventGenerator::ItemIdentifyEffect(0, 0, CONTAINER_TYPE_BAG2, kFxGambleSlot);
    // GetPosition's result is held as a copy, so it must be read again after each event.
    at = bag.GetParticleBox()->GetPosition();
    EXPECT_EQ(at.left, 75);
    CVyrEventGenerator::ItemIdentifyEffect(0, 0, CONTAINER_TYPE_BAG1, kFxGambleSlot);
    at = bag.GetParticleBox()->GetPosition();
    // Slot 3 runs from 139 to 171 and from 61 to 93, which gives the centre (155, 77). The ring's
    // place is left behind, so one box serves all slots.
    EXPECT_EQ(at.left, 155);
    EXPECT_EQ(at.top, 77);
}

struct BagDialogRow {
    int type;
    int bag;
    bool greyed; // the ring's slot after the message
};

TEST_F(BagEffectsTest, AnItemTakenIntoAnotherDialogIsGreyedUntilItIsGivenBack)
{
    // The rows run in order on one window, and each starts from the state the last one left. Types
    // 7 and 0 come while the slot is grey and must not free it. Type 6 for bag 1 leaves the slot
    // grey, and the same type for bag 0 frees it. The last row shows that bag 2's item does not
    // grey this bag's slot. Reordering the rows changes what they prove.
    const BagDialogRow rows[] = {
        {1, 0, true}, {2, 0, false}, {3, 0, true}, {4, 0, false}, {5, 0, true},
        {7, 0, true}, {0, 0, true},  {6, 1, true}, {6, 0, false}, {5, 2, false},
    };
    for (const BagDialogRow& row : rows) {
        CVyrEventGenerator::DialogEvent(row.type, 33, 2, row.bag, kFxRingSlot, kFxRingSerial, 0xFFFFFFFF);
        EXPECT_EQ(bag.IsSlotDisabled(kFxRingSlot), row.greyed) << "type " << row.type << " for bag " << row.bag;
    }
}

} // namespace

namespace {

// An icon that starts cooling starts its slot's clockwise sweep, which follows the icon's own clock frame by
// frame over the slot and ends with the cooling; a window redrawn while the icon cools picks the sweep up.
TEST_F(BagEffectsTest, ACoolingIconSweepsItsSlotClockwiseUntilItIsUsableAgain)
{
    auto* ring = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(kFxRingSerial));
    ASSERT_NE(ring, nullptr);
    CQelSobIcon* icon = ring->GetIcon();
    ASSERT_NE(icon, nullptr);
    // The pointer is kept for the whole test. The sweep stays the same object while it starts and
    // stops, so each check reads its current state.
    const gui::CRadarEffect* sweep = bag.GetCoolingSweep(kFxRingSlot);
    ASSERT_NE(sweep, nullptr);
    EXPECT_FALSE(sweep->m_nRunning);
    // The cooling lasts 10 seconds, of which 4 have already passed.
    icon->SetIconState(ICON_STATE_COOLING, 10.0f, 4.0f);
    EXPECT_TRUE(sweep->m_nRunning) << "the cooling's start";
    EXPECT_FALSE(bag.GetCoolingSweep(kFxGambleSlot)->m_nRunning) << "another slot";
    bag.Update(0.05f);
    // Only 0.05 seconds went by in the window, yet the sweep stands at 4.0, so it takes its time
    // from the icon and does not add up the window's own steps.
    EXPECT_FLOAT_EQ(sweep->m_fLastTime, 4.0f) << "the icon's clock";
    EXPECT_EQ(sweep->m_nCurrent, 3) << "four tenths of the way round";
    const CRectangle slot = bag.GetSlotIconRect(kFxRingSlot);
    // Slots are 32 wide and high, so 16 from the left and top edges is the centre the sweep turns
    // around.
    EXPECT_EQ(sweep->m_Templates[0].nX[1], slot.left + 16) << "centred on the slot";
    EXPECT_EQ(sweep->m_Templates[0].nY[1], slot.top + 16);
    icon->SetIconState(ICON_STATE_USEABLE, 0.0f);
    EXPECT_FALSE(sweep->m_nRunning) << "usable again";
    icon->SetIconState(ICON_STATE_COOLING, 10.0f, 7.0f);
    // Stops the sweep by hand while the icon goes on cooling, which gives a window that has lost
    // its sweep.
    bag.CoolingEffectProc(kFxRingSerial, 0);
    // Fatal on purpose: if the sweep were still running, the check after the redraw would prove
    // nothing.
    ASSERT_FALSE(sweep->m_nRunning);
    bag.UpdateData();
    EXPECT_TRUE(sweep->m_nRunning) << "redrawn while the icon cools";
}

} // namespace
