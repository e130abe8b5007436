/*
 * Checks the layouts of the three direct play packets, from a filled one to one that is just its
 * opcode.
 */
#include "VyrShared/VyrWire/packets/VyrDirectPlayPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace directplaypackets_test {

using wire_test::CheckLayout;

TEST(VyrDirectPlayPackets, EveryLayoutMatchesItsTable)
{
    sGU_CHAR_DIRECT_PLAY play;
    play.byPlayFlag = 0x01;
    play.tblidxDirectionLink = 0xA1A2A3A4;
    play.byOptionBits = 0x03;
    // The four bytes at 2 are not set above and go out as zeros.
    CheckLayout(play, 12, {{0, 2, 5057}, {2, 4, 0}, {6, 1, 0x01}, {7, 4, 0xA1A2A3A4}, {11, 1, 0x03}});

    sGU_CHAR_DIRECT_PLAY_CANCEL_NFY cancel;
    cancel.hSubject = 0xB1B2B3B4;
    CheckLayout(cancel, 6, {{0, 2, 5050}, {2, 4, 0xB1B2B3B4}});

    CheckLayout(sGU_CHAR_DIRECT_PLAY_END{}, 2, {{0, 2, 5051}});
}

} // namespace directplaypackets_test
