// The item-service replies at an NPC, fed as bytes through the registered
// handlers into a running simulation: each success changes the item as the
// server says; each refusal shows its result and changes nothing.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tools/netpeer/ItemPackets.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace invtest;
using vyr::netpeer::Bytes;

// The bag at bag-bar slot 0 and what lies in it.
enum : std::uint32_t {
    kServiceBag = 100,
    kUnidentifiedSword = 0x901, // slot 0
    kEmptySocket = 0x902,       // slot 1
    kBeadStack = 0x903,         // slot 2, three beads
    kFilledSocket = 0x904,      // slot 3, a bead in
    kOldStaff = 0x905,          // slot 4
    // SetUp does not list this one. It arrives with the create packet of the "exchanged" row, so
    // finding it in slot 4 shows that the create packet was applied after the reply.
    kExchangedStaff = 0x906,    // comes into slot 4
};
// The restrict state of a socket with a bead in it. SetUp gives it to the filled socket, and
// InsertBeadReply sends it on success, so both sockets are compared against the same value.
constexpr std::uint8_t kBagInserted = 120;

// Works for a packet type whose Body() gives a CQelBodyWriter. The bytes are copied out because
// the writer is a local and ends with this call.
template <class Packet>
Bytes ServiceBody(const Packet& p)
{
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

// What the items of the bag look like, as the rows compare them.
struct ServiceLook {
    // The defaults are the untouched state that SetUp builds. A change to an item in SetUp needs
    // the same change here, or the rows that expect no change fail.
    bool swordUnidentified = true;
    std::uint8_t swordGrade = 0;
    std::uint8_t emptySocketRestrict = 0;
    std::uint8_t beads = 3;
    std::uint8_t filledSocketRestrict = kBagInserted;
    bool oldStaffThere = true;
    // The serial the bag holds at position 4, apart from whether the staff object still exists. A
    // delete that frees the object but leaves the slot pointing at it would show here.
    std::uint32_t slot4 = kOldStaff;
};

class ItemServicePacketTest : public InventoryFixture
{
protected:
    // The test body calls this again for each row, so whatever it sets up must be undone by
    // TearDown or reset here, as keys is. The recorder comes last, so alarms raised while the bag
    // is built are not counted.
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(kServiceBag, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        sITEM_PROFILE sword = Profile(kUnidentifiedSword, kSword, CONTAINER_TYPE_BAG1, 0);
        // The flag in the profile comes out as m_uiUnidentified on the item, which Look reads.
        // Without it the sword would start identified and the first row would prove nothing about
        // that flag.
        sword.bNeedToIdentify = 1;
        Listed(sword);
        Listed(kEmptySocket, kSocketed, CONTAINER_TYPE_BAG1, 1);
        Listed(kBeadStack, kBead, CONTAINER_TYPE_BAG1, 2, 3);
        sITEM_PROFILE filled = Profile(kFilledSocket, kSocketed, CONTAINER_TYPE_BAG1, 3);
        filled.byRestrictState = kBagInserted;
        Listed(filled);
        Listed(kOldStaff, kStaff, CONTAINER_TYPE_BAG1, 4);
        MakeAvatar();
        RegisterPacketHandler();
        keys.clear();
        alarms = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSysMsg});
        // The recorder listens to g_EventSysMsg alone, so pData can be cast without looking at the
        // message's Id. The lambda writes into this fixture's keys, so TearDown drops the recorder
        // before the fixture goes.
        alarms->onMessage = [this](RWS::CMsg& msg) {
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        };
    }
    // Undoes SetUp in reverse: first the listener, then the handlers, then the simulation they
    // feed.
    void TearDown() override
    {
        alarms.reset();
        UnRegisterPacketHandler();
        InventoryFixture::TearDown();
    }
    // Reads the state back from the live items after the replies have run. The sword, both
    // sockets, the bead stack and the bag must still exist, as their pointers are used at once;
    // the old staff is the one item a row may remove.
    static ServiceLook Look()
    {
        ServiceLook look;
        const CQelSobItemAttr* sword = Item(kUnidentifiedSword)->GetItemAttr();
        look.swordUnidentified = sword->m_uiUnidentified != 0;
        look.swordGrade = sword->m_byGrade;
        look.emptySocketRestrict = Item(kEmptySocket)->GetItemAttr()->m_byRestrictState;
        look.beads = Item(kBeadStack)->GetItemAttr()->m_byStackCount;
        look.filledSocketRestrict = Item(kFilledSocket)->GetItemAttr()->m_byRestrictState;
        look.oldStaffThere = Item(kOldStaff) != nullptr;
        // An empty position answers 0xFFFFFFFF, which is what the "taken apart" row expects.
        look.slot4 = Item(kServiceBag)->GetChildSerial(4);
        return look;
    }

    std::unique_ptr<sltest::Recorder> alarms;
    std::vector<std::string> keys;
};

// The item data is the same for a refusal as for a success: identified, grade 4. A handler that
// applied it without looking at the result would turn the sword's grade from 0 to 4 and fail the
// "identify refused" row.
Bytes IdentifyReply(std::uint16_t result)
{
    sGU_SHOP_ITEM_IDENTIFY_RES p;
    p.wResultCode = result;
    p.byPlace = CONTAINER_TYPE_BAG1;
    p.byPos = 0;
    p.sItemData.itemTblidx = kSword;
    p.sItemData.byPlace = CONTAINER_TYPE_BAG1;
    p.sItemData.byPosition = 0;
    p.sItemData.byStackcount = 1;
    p.sItemData.byCurrentDurability = 9;
    p.sItemData.bNeedToIdentify = 0;
    p.sItemData.byGrade = 4;
    return ServiceBody(p);
}

// Success (500) sends restrict state 120 and two beads left of the three. Any other result sends 0
// and 3, the values the two items already have.
Bytes InsertBeadReply(std::uint16_t result)
{
    sGU_ITEM_SOCKET_INSERT_BEAD_RES p;
    p.wResultCode = result;
    p.byItemPlace = CONTAINER_TYPE_BAG1;
    p.byItemPos = 1;
    p.byRestrictState = result == 500 ? kBagInserted : 0;
    p.byBeadPlace = CONTAINER_TYPE_BAG1;
    p.byBeadPos = 2;
    p.byBeadRemainStack = result == 500 ? 2 : 3;
    return ServiceBody(p);
}

// Carries restrict state 0 whatever the result, so a refusal that was applied by mistake would
// empty the filled socket and show as 0 against the expected 120.
Bytes DestroyBeadReply(std::uint16_t result)
{
    sGU_ITEM_SOCKET_DESTROY_BEAD_RES p;
    p.wResultCode = result;
    p.byItemPlace = CONTAINER_TYPE_BAG1;
    p.byItemPos = 3;
    p.byRestrictState = 0;
    return ServiceBody(p);
}

// Names the staff twice, by its place and by its handle; both must match what SetUp listed in slot
// 4.
Bytes DisassembleReply(std::uint16_t result)
{
    sGU_ITEM_DISASSEMBLE_RES p;
    p.wResultCode = result;
    p.byPlace = CONTAINER_TYPE_BAG1;
    p.byPos = 4;
    p.hItem = kOldStaff;
    return ServiceBody(p);
}

Bytes RenewReply(std::uint16_t result)
{
    sGU_DURATION_RENEW_RES p;
    p.wResultCode = result;
    return ServiceBody(p);
}

// The reply carries no item. The swap itself comes in separate delete and create packets, which
// the "exchanged" row adds.
Bytes ExchangeReply(std::uint16_t result)
{
    sGU_ITEM_EXCHANGE_RES p;
    p.wResultCode = result;
    return ServiceBody(p);
}

// Turns a result code into the key the alarm carries. The reply's name is the fallback for a code
// that has no name of its own, so it must be the name of the reply under test.
std::string ResultKey(std::uint16_t result, const char* reply)
{
    return Logic_GetResultCodeString(result, reply);
}

TEST_F(ItemServicePacketTest, EachReplyChangesTheItemOnlyOnSuccess)
{
    struct Case {
        const char* what;
        // Takes the result as an argument, so one row's code decides both the reply's fields and
        // which packets follow it.
        std::function<std::vector<Bytes>(std::uint16_t)> bytes; // the reply, then what the server sends with it
        std::uint16_t result;
        std::function<void(ServiceLook&)> change; // from the untouched look
        // Compared whole and in order; an empty list means that no alarm may be raised, not that
        // alarms are ignored.
        std::vector<std::string> keys;
    };
    // Two replies do not follow the common pattern. A bead taken out raises an alarm on success
    // too, and a bead put in raises one for 1312 but none for 501, while 501 on the other five
    // replies does. A renewal changes none of the compared values even when it succeeds.
    const std::vector<Case> cases = {
        {"identified",
         [](std::uint16_t r) { return std::vector<Bytes>{IdentifyReply(r)}; },
         500,
         [](ServiceLook& l) {
             l.swordUnidentified = false;
             l.swordGrade = 4;
         },
         {}},
        {"bead in",
         [](std::uint16_t r) { return std::vector<Bytes>{InsertBeadReply(r)}; },
         500,
         [](ServiceLook& l) {
             l.emptySocketRestrict = kBagInserted;
             l.beads = 2;
         },
         {}},
        {"bead out",
         [](std::uint16_t r) { return std::vector<Bytes>{DestroyBeadReply(r)}; },
         500,
         [](ServiceLook& l) { l.filledSocketRestrict = 0; },
         {"DST_ITEM_BEAD_DESTROY_SUCCESS"}},
        {"taken apart",
         [](std::uint16_t r) { return std::vector<Bytes>{DisassembleReply(r)}; },
         500,
         [](ServiceLook& l) {
             l.oldStaffThere = false;
             l.slot4 = 0xFFFFFFFF;
         },
         {}},
        {"exchanged",
         [](std::uint16_t r) {
             std::vector<Bytes> all{ExchangeReply(r)};
             if (r == 500) {
                 // The delete must go before the create, since both name position 4 of the same
                 // bag. With a refusal neither is sent, and the old staff has to stay where it is.
                 all.push_back(vyr::netpeer::ItemDelete(kOldStaff, CONTAINER_TYPE_BAG1, 4));
                 all.push_back(vyr::netpeer::ItemCreate(
                     {.handle = kExchangedStaff, .tblidx = kStaff, .place = CONTAINER_TYPE_BAG1, .pos = 4}, true));
             }
             return all;
         },
         500,
         [](ServiceLook& l) {
             l.oldStaffThere = false;
             l.slot4 = kExchangedStaff;
         },
         {}},
        {"identify refused",
         [](std::uint16_t r) { return std::vector<Bytes>{IdentifyReply(r)}; },
         501,
         [](ServiceLook&) {},
         {ResultKey(501, "GU_SHOP_ITEM_IDENTIFY_RES")}},
        {"bead in refused with an alarm",
         [](std::uint16_t r) { return std::vector<Bytes>{InsertBeadReply(r)}; },
         1312,
         [](ServiceLook&) {},
         {ResultKey(1312, "GU_ITEM_SOCKET_INSERT_BEAD_RES")}},
        {"bead in failed quietly",
         [](std::uint16_t r) { return std::vector<Bytes>{InsertBeadReply(r)}; },
         501,
         [](ServiceLook&) {},
         {}},
        {"bead out refused",
         [](std::uint16_t r) { return std::vector<Bytes>{DestroyBeadReply(r)}; },
         501,
         [](ServiceLook&) {},
         {ResultKey(501, "GU_ITEM_SOCKET_DESTROY_BEAD_RES")}},
        {"take apart refused",
         [](std::uint16_t r) { return std::vector<Bytes>{DisassembleReply(r)}; },
         501,
         [](ServiceLook&) {},
         {ResultKey(501, "GU_ITEM_DISASSEMBLE_RES")}},
        {"renewed", [](std::uint16_t r) { return std::vector<Bytes>{RenewReply(r)}; }, 500, [](ServiceLook&) {}, {}},
        {"renewal refused",
         [](std::uint16_t r) { return std::vector<Bytes>{RenewReply(r)}; },
         501,
         [](ServiceLook&) {},
         {ResultKey(501, "GU_DURATION_RENEW_RES")}},
        {"exchange refused",
         [](std::uint16_t r) { return std::vector<Bytes>{ExchangeReply(r)}; },
         501,
         [](ServiceLook&) {},
         {ResultKey(501, "GU_ITEM_EXCHANGE_RES")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once before the body, so the loop tears down first and then
        // builds afresh. The last row's fixture is left standing for gtest's own TearDown. Thus no
        // row sees the items or alarms of the one before.
        TearDown();
        SetUp();
        ServiceLook expected;
        c.change(expected);
        // The packets go through the handlers one after the other, and the items are read after
        // the last one. The state between the delete and the create of an exchange is therefore
        // not checked.
        for (const Bytes& body : c.bytes(c.result))
            prottest::DispatchExact(body);
        const ServiceLook got = Look();
        EXPECT_EQ(got.swordUnidentified, expected.swordUnidentified);
        EXPECT_EQ(got.swordGrade, expected.swordGrade);
        EXPECT_EQ(got.emptySocketRestrict, expected.emptySocketRestrict);
        EXPECT_EQ(got.beads, expected.beads);
        EXPECT_EQ(got.filledSocketRestrict, expected.filledSocketRestrict);
        EXPECT_EQ(got.oldStaffThere, expected.oldStaffThere);
        EXPECT_EQ(got.slot4, expected.slot4);
        EXPECT_EQ(keys, c.keys);
    }
}

} // namespace
