/*
 * Fills travel packet layouts with known values and hands them to CheckLayout, which writes the
 * body, compares it with the table, reads it back and tries the shorter bodies. A table row is an
 * offset, a byte count and the number expected there, read low byte first. Values such as
 * 0x71727374 have four different bytes, so a swapped field or a wrong byte order shows up as a
 * mismatch. The opcodes at offset 0 stand as plain numbers, so a changed opcode constant fails
 * here instead of changing both sides of the comparison.
 */
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>

namespace travelpackets_test {

using wire_test::CheckLayout;
using wire_test::Written;

// Gives a float's 32-bit pattern, widened to the 64-bit value a table row holds, so floats are
// compared bit for bit. 1.5f becomes 0x3FC00000.
std::uint64_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

TEST(VyrTravelPackets, TheTeleportReplyMatchesItsTable)
{
    sGU_CHAR_TELEPORT_RES teleport;
    teleport.wResultCode = 0x0102;
    teleport.vNewLoc = {{1.5f, -2.25f, 3.125f}};
    teleport.vNewDir = {{0.5f, 0.0f, -0.75f}};
    teleport.bOtherServer = 0x01;
    teleport.worldId = 0xA0B0C0D0;
    // The five bytes at 28 have no field set above and must go out as zeros. They push
    // bOtherServer to 33 and leave worldId unaligned at 34.
    CheckLayout(teleport, 38,
                {{0, 2, 5054},
                 {2, 2, 0x0102},
                 {4, 4, Bits(1.5f)},
                 {8, 4, Bits(-2.25f)},
                 {12, 4, Bits(3.125f)},
                 {16, 4, Bits(0.5f)},
                 {20, 4, Bits(0.0f)},
                 {24, 4, Bits(-0.75f)},
                 {28, 5, 0},
                 {33, 1, 0x01},
                 {34, 4, 0xA0B0C0D0}});
}

// The indices follow their count; a count past the body keeps the indices present.
TEST(VyrTravelPackets, ThePortalListCarriesItsIndicesAfterTheirCount)
{
    sGU_PORTAL_INFO portals;
    for (std::uint8_t portal : {7, 3, 12})
        portals.aPortalID.Add(portal);
    // The last argument is 3 because opcode and count alone make a readable body. Bodies of 0 to 2
    // bytes must be refused, while those of 3 to 5 bytes would only hold fewer indices.
    CheckLayout(portals, 6, {{0, 2, 5496}, {2, 1, 3}, {3, 1, 7}, {4, 1, 3}, {5, 1, 12}}, 3);

    std::vector<std::uint8_t> claimsMore = Written(portals);
    // Byte 2 is the count. It now claims five indices while three bytes follow, and the read must
    // still succeed with those three.
    claimsMore[2] = 5;
    sGU_PORTAL_INFO back;
    CQelBodyReader reader(claimsMore);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(std::vector<std::uint8_t>(back.aPortalID.begin(), back.aPortalID.end()),
              (std::vector<std::uint8_t>{7, 3, 12}));
}

TEST(VyrTravelPackets, PortalAndBusRepliesMatchTheirTables)
{
    sGU_PORTAL_ADD_RES added;
    added.wResultCode = 0x1112;
    added.portalID = 0x13;
    // Four zero bytes lie between the result code and the portal index, here and in the next
    // reply, so the index is at 8 and not at 4.
    CheckLayout(added, 9, {{0, 2, 5497}, {2, 2, 0x1112}, {4, 4, 0}, {8, 1, 0x13}});

    sGU_PORTAL_RES travelled;
    travelled.wResultCode = 0x2122;
    travelled.portalID = 0x23;
    CheckLayout(travelled, 9, {{0, 2, 5498}, {2, 2, 0x2122}, {4, 4, 0}, {8, 1, 0x23}});

    sGU_RIDE_ON_BUS_RES on;
    on.hTarget = 0x31323334;
    on.wResultCode = 0x3536;
    CheckLayout(on, 8, {{0, 2, 5522}, {2, 4, 0x31323334}, {6, 2, 0x3536}});

    sGU_RIDE_OFF_BUS_RES off;
    off.wResultCode = 0x4142;
    CheckLayout(off, 4, {{0, 2, 5523}, {2, 2, 0x4142}});
}

TEST(VyrTravelPackets, BusLocationsMatchTheirTables)
{
    sGU_BUS_LOCATION_NFY location;
    location.hSubject = 0x51525354;
    location.tblidxBus = 0x55565758;
    location.fCurLocX = 10.5f;
    location.fCurLocZ = -20.25f;
    location.fCurDirX = 0.125f;
    location.fCurDirZ = -1.0f;
    CheckLayout(location, 26,
                {{0, 2, 5425},
                 {2, 4, 0x51525354},
                 {6, 4, 0x55565758},
                 {10, 4, Bits(10.5f)},
                 {14, 4, Bits(-20.25f)},
                 {18, 4, Bits(0.125f)},
                 {22, 4, Bits(-1.0f)}});

    sGU_BUS_LOCATION_ERASED_NFY erased;
    erased.hSubject = 0x61626364;
    CheckLayout(erased, 6, {{0, 2, 5426}, {2, 4, 0x61626364}});

    // This notice is its opcode alone, so the default object is the whole test and the refused
    // bodies are those of 0 and 1 bytes.
    CheckLayout(sGU_BUS_LOCATION_RESET_ALL_NFY{}, 2, {{0, 2, 5427}});
}

TEST(VyrTravelPackets, TeleportProposalsAndConfirmsMatchTheirTables)
{
    sGU_TELEPORT_PROPOSAL_NFY proposal;
    proposal.dwValue1 = 0x71727374;
    proposal.dwValue2 = 0x75767778;
    proposal.byKind = 0x79;
    proposal.abyKindTail.bytes = {0x7A, 0x7B, 0x7C};
    // The 17 letters fill the name to its last unit and leave no closing 0. From offset 14 they
    // take 34 bytes, which ends the body at 48; the last letter, index 16, is at 14 + 32 = 46.
    const std::u16string name = u"ABCDEFGHIJKLMNOPQ";
    std::copy(name.begin(), name.end(), proposal.awchName.units.begin());
    CheckLayout(proposal, 48,
                {{0, 2, 5376},
                 {2, 4, 0x71727374},
                 {6, 4, 0x75767778},
                 {10, 1, 0x79},
                 {11, 1, 0x7A},
                 {12, 1, 0x7B},
                 {13, 1, 0x7C},
                 {14, 2, u'A'},
                 {16, 2, u'B'},
                 {44, 2, u'P'},
                 {46, 2, u'Q'}});

    sGU_TELEPORT_CONFIRM_RES confirm;
    confirm.wResultCode = 0x8182;
    confirm.byValue = 0x83;
    confirm.abyReplyTail.bytes = {0x84, 0x85};
    CheckLayout(confirm, 7, {{0, 2, 5377}, {2, 2, 0x8182}, {4, 1, 0x83}, {5, 1, 0x84}, {6, 1, 0x85}});
}

TEST(VyrTravelPackets, ADynamicObjectsStateFollowsItsBrief)
{
    sGU_DYNAMIC_OBJECT_UPDATE_STATE update;
    update.handle = 0x91929394;
    update.dynamicObjBrief.bytes = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9};
    const std::uint8_t state[] = {0xB1, 0xB2, 0xB3};
    update.dynamicObjState.Set(state);
    // A row holds at most 8 bytes, so the nine brief bytes are split into a row of eight and a row
    // of one. Read low byte first, A1 to A8 give 0xA8A7A6A5A4A3A2A1. The state has no count before
    // it: it starts at 15 and runs to the end of the body, so 15 bytes are already enough to read.
    CheckLayout(update, 18,
                {{0, 2, 5389},
                 {2, 4, 0x91929394},
                 {6, 8, 0xA8A7A6A5A4A3A2A1},
                 {14, 1, 0xA9},
                 {15, 1, 0xB1},
                 {16, 1, 0xB2},
                 {17, 1, 0xB3}},
                15);
}

TEST(VyrTravelPackets, TheTravelRequestsMatchTheirTables)
{
    sUG_PORTAL_REQ portal;
    portal.handle = 0xF1F2F3F4;
    portal.byPoint = 0xF5;
    CheckLayout(portal, 7, {{0, 2, 4121}, {2, 4, 0xF1F2F3F4}, {6, 1, 0xF5}});

    sUG_TELEPORT_CONFIRM_REQ answer;
    answer.bTeleport = 1;
    answer.byTeleportIndex = 0x0C;
    CheckLayout(answer, 4, {{0, 2, 4192}, {2, 1, 1}, {3, 1, 0x0C}});

    sUG_PORTAL_ADD_REQ add;
    add.handle = 0xE1E2E3E4;
    CheckLayout(add, 6, {{0, 2, 4120}, {2, 4, 0xE1E2E3E4}});

    sUG_WORLD_MAP_STATUS status;
    status.bOpen = 1;
    // The four bytes after bOpen are not set here and must be written as zeros.
    CheckLayout(status, 7, {{0, 2, 4216}, {2, 1, 1}, {3, 4, 0}});
}

} // namespace travelpackets_test
