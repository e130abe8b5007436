/*
 * Checks the layouts of the free battle packets and of the two free PvP zone notices. Each is
 * filled, written and compared with its offsets, widths and values through CheckLayout.
 */
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>

using wire_test::CheckLayout;

TEST(VyrFreeBattlePackets, TheChallengeAndTheRepliesMatchTheirTables)
{
    sUG_FREEBATTLE_CHALLENGE_REQ challenge;
    challenge.hTarget = 0x01020304;
    CheckLayout(challenge, 6, {{0, 2, 4098}, {2, 4, 0x01020304}});

    sGU_FREEBATTLE_CHALLENGE_RES reply;
    reply.wResultCode = 501;
    // The handle before the result is left unset and goes out as four zero bytes, so the result
    // lies at 6.
    CheckLayout(reply, 8, {{0, 2, 5209}, {2, 4, 0}, {6, 2, 501}});
    sGU_FREEBATTLE_ACCEPT_REQ ask;
    ask.hChallenger = 0x11121314;
    CheckLayout(ask, 6, {{0, 2, 5210}, {2, 4, 0x11121314}});
    sGU_FREEBATTLE_CANCEL_NFY cancel;
    cancel.wResultCode = 500;
    CheckLayout(cancel, 4, {{0, 2, 5211}, {2, 2, 500}});
    sGU_FREEBATTLE_START_NFY start;
    start.hTarget = 0x21222324;
    // The three values have exact binary forms, and the table compares their bit patterns, so no
    // rounding tolerance is needed; 1.5f is 0x3FC00000.
    start.fX = 1.5f;
    start.fY = -2.0f;
    start.fZ = 30.25f;
    CheckLayout(start, 18,
                {{0, 2, 5212},
                 {2, 4, 0x21222324},
                 {6, 4, std::bit_cast<std::uint32_t>(1.5f)},
                 {10, 4, std::bit_cast<std::uint32_t>(-2.0f)},
                 {14, 4, std::bit_cast<std::uint32_t>(30.25f)}});
    sGU_FREEBATTLE_END_NFY end;
    end.byOutcome = 1;
    CheckLayout(end, 3, {{0, 2, 5215}, {2, 1, 1}});
    sGU_WORLD_FREE_PVP_ZONE_ENTERED_NFY entered;
    entered.hObject = 0x31323334;
    CheckLayout(entered, 6, {{0, 2, 5557}, {2, 4, 0x31323334}});
    sGU_WORLD_FREE_PVP_ZONE_LEFT_NFY left;
    left.hObject = 0x41424344;
    CheckLayout(left, 6, {{0, 2, 5558}, {2, 4, 0x41424344}});
}
